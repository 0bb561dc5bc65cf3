#pragma once
// The program's open and save dialogs. A command describes the dialog it wants (title, initial
// name or pattern, filters) with SetFileDialogRequest and then asks UiServices::chooseDatasetFile,
// so that tests answer the question through their recording services and can check what was
// asked. A request is used once; without one the dialog is the project file's.
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

struct FileDialogRequest {
    std::string title;
    std::string initial;  // a pattern such as "*.pro", or a file name to start from
    // Description and patterns, e.g. {"Korvane Data (*.pro)", "*.pro;*.gas"}.
    std::vector<std::pair<std::string, std::string>> filters;
};

// The project-file request: "Open Existing Korvane File", "*.pro".
FileDialogRequest ProjectFileRequest();

void SetFileDialogRequest(FileDialogRequest request);
// The request in force (the project file's when none was set); TakeFileDialogRequest also puts the
// default back.
const FileDialogRequest& CurrentFileDialogRequest();
FileDialogRequest TakeFileDialogRequest();
// The request the last dialog was run with (what the user, or a test, was asked).
const FileDialogRequest& LastFileDialogRequest();

// One Qt name filter: the description without its own "(...)" and the patterns, ';' becoming ' '
// and "*.*" becoming "*": {"Korvane Data (*.pro)", "*.pro;*.gas"} gives "Korvane Data (*.pro *.gas)".
std::string QtNameFilter(const std::string& description, const std::string& patterns);

// The commands' way to ask: sets `request` and runs the dialog through UiServices; the chosen
// path, or nothing when cancelled (an empty choice counts as cancelled).
std::optional<std::string> ChooseFile(bool save, FileDialogRequest request);

// Runs the dialog of the request in force, starting in g_DataPath; the chosen path, or nothing when
// cancelled. The folder of the choice becomes g_DataPath.
std::optional<std::string> RunFileDialog(QWidget* parent, bool save);

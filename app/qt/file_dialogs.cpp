#include "app/qt/file_dialogs.h"

#include "model/settings/ini_settings.h"
#include "platform/ui_services.h"

#include <QFileDialog>
#include <QStringList>

#include <filesystem>

namespace {

FileDialogRequest& PendingRequest()
{
    static FileDialogRequest request = ProjectFileRequest();
    return request;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    return text;
}

bool IsPattern(const std::string& text) { return text.find('*') != std::string::npos; }

}  // namespace

FileDialogRequest ProjectFileRequest()
{
    return {"Open Existing Korvane File", "*.pro", {{"Korvane Data (*.pro)", "*.pro"}, {"All Files (*.*)", "*.*"}}};
}

void SetFileDialogRequest(FileDialogRequest request) { PendingRequest() = std::move(request); }

const FileDialogRequest& CurrentFileDialogRequest() { return PendingRequest(); }

static FileDialogRequest& LastRequest()
{
    static FileDialogRequest request;
    return request;
}

FileDialogRequest TakeFileDialogRequest()
{
    FileDialogRequest request = std::move(PendingRequest());
    PendingRequest() = ProjectFileRequest();
    LastRequest() = request;
    return request;
}

const FileDialogRequest& LastFileDialogRequest() { return LastRequest(); }

std::string QtNameFilter(const std::string& description, const std::string& patterns)
{
    std::string name = description.substr(0, description.find('('));
    std::string list = patterns;
    ReplaceAll(list, ";", " ");
    ReplaceAll(list, "*.*", "*");
    return Trimmed(name) + " (" + Trimmed(list) + ")";
}

std::optional<std::string> RunFileDialog(QWidget* parent, bool save)
{
    const FileDialogRequest request = TakeFileDialogRequest();
    QStringList filters;
    for (const auto& [description, patterns] : request.filters)
        filters << QString::fromStdString(QtNameFilter(description, patterns));

    QFileDialog dialog(parent, QString::fromStdString(request.title), QString::fromStdString(g_DataPath));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.initial.empty() && !IsPattern(request.initial))
        dialog.selectFile(QString::fromStdString(request.initial));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    const std::string chosen = dialog.selectedFiles().front().toStdString();
    const std::filesystem::path folder = std::filesystem::path(chosen).parent_path();
    if (!folder.empty())
        g_DataPath = folder.string() + "/";
    return chosen;
}

std::optional<std::string> ChooseFile(bool save, FileDialogRequest request)
{
    SetFileDialogRequest(std::move(request));
    std::optional<std::string> choice = Ui().chooseDatasetFile(save);
    if (choice && choice->empty())
        return std::nullopt;
    return choice;
}

#include "model/commands/project_checks.h"

#include "model/store/model_state.h"
#include "model/store/setting_values.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <cstdio>
#include <cstring>
#include <memory>

bool ProbeTempFile() { return ProbeWritableFolder(g_WorkDir); }

std::string SaveKeepsText()
{
    // Stepped, the question is asked for the edits: say that the forecast itself is not what a
    // save keeps.
    return g_CurrentTime > 0.0f ? "\nA save keeps the project's data and your edits, not the forecast's steps." : "";
}

bool AskSaveProject(const std::string& path, const std::function<bool()>& saveProject)
{
    if (g_ProjectSaved)
        return true;
    const std::string name = path.empty() ? kUntitledProjectName : path;
    switch (ShowMessageBox("Save project file " + name + " first?" + SaveKeepsText(), "Korvane",
                           BoxYesNoCancel | BoxIconQuestion)) {
    case AnswerYes:
        // Going on after a save that wrote nothing would drop the changes the user chose to keep.
        return saveProject && saveProject();
    case AnswerNo: return true;
    default: return false;
    }
}

long DumpComparison(const std::string& folder)
{
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
    File in(std::fopen((AsFolder(folder) + "camp110c.txt").c_str(), "r"), &std::fclose);
    if (!in)
        return -1;
    File out(std::fopen((AsFolder(folder) + "cmp110bc.txt").c_str(), "w"), &std::fclose);
    if (!out)
        return -1;
    constexpr long MaxLines = 10'000'000;
    char line[200];
    long copied = 0;
    while (copied < MaxLines && std::fgets(line, sizeof line, in.get())) {
        std::size_t length = std::strlen(line);
        // The rest of a line longer than 199 characters is dropped.
        if (length == sizeof line - 1 && line[length - 1] != '\n') {
            int c;
            while ((c = std::fgetc(in.get())) != EOF && c != '\n')
                ;
        }
        std::size_t body = std::strcspn(line, "\r\n");
        bool blank = std::strspn(line, " \t") >= body;
        if (blank)
            continue;
        std::fwrite(line, 1, body, out.get());
        std::fputc('\n', out.get());
        if (++copied % 100 == 0) {
            char count[32];
            std::snprintf(count, sizeof count, "%7ld", copied);
            Ui().showToolbarText(count);
        }
    }
    return copied;
}

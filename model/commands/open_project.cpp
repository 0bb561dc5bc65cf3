#include "model/commands/open_project.h"

#include "model/commands/project_file_check.h"
#include "model/files/project_reader.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/store/store_hooks.h"
#include "platform/counting_allocator.h"
#include "platform/ui_services.h"

void RunOpeningSolves()
{
    auto forecast = CurrentStoreHooks().runForecast;
    if (!forecast)
        return;
    // The opening solves of a large network take a while of their own after the read.
    ScopedProgress progress("Solving the network", "Korvane Status");
    forecast();
    forecast();
}

int OpenProjectCommand(int showState)
{
    static bool firstOpen = true;
    if (firstOpen)
        Ui().createChildWindows();
    if (const std::string refusal = ProjectFileRefusal(g_ProjectPath); !refusal.empty()) {
        ShowMessageBox(refusal, "Korvane Warning", BoxOk | BoxIconInformation);
        return -1;
    }
    NewProjectData();
    ResetRunState();
    if (const int read = ReadProjectFile(0); read != 0) {
        if (read == kProjectReadAborted)
            return 0;  // the user stopped it: no question, the model is cleared as for a refusal
        const int answer = ShowMessageBox(
            "Unable to read data file:\nThe first line is not 'SOURCE KORVANE'\nor the file is corrupt.\n",
            "Korvane Warning", BoxRetryCancel | BoxIconInformation);
        if (answer != AnswerRetry)
            return 0;
        NewProjectData();
        ResetRunState();
        if (const int retried = ReadProjectFile(1); retried != 0) {
            if (retried == kProjectReadAborted)
                return 0;
            ShowMessageBox("Unable to read the data file.", "Korvane Warning", BoxOk | BoxIconInformation);
            return 0;
        }
    }
    Ui().enableProjectCommands(true);
    Ui().showChildWindows(showState);
    firstOpen = false;
    RunOpeningSolves();
    Ui().refreshDisplays(AppView::All);
    MarkProjectSaved();
    // The file's text, the old project's records and the solves' scratch are freed by now.
    ReturnFreedMemory();
    return 1;
}

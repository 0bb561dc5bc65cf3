#include "app/frame/project_commands.h"

#include "app/app_windows.h"
#include "app/charts/plot_window.h"
#include "app/charts/result_chart_window.h"
#include "app/commands.h"
#include "app/frame/child_windows.h"
#include "app/frame/command_table.h"
#include "app/frame/frame_title.h"
#include "app/frame/frame_window.h"
#include "app/frame/path_names.h"
#include "app/frame/recent_files.h"
#include "app/frame/view_refresh.h"
#include "app/progress/user_input_gate.h"
#include "app/qt/file_dialogs.h"
#include "app/qt/wait_cursor.h"
#include "app/toolbar/step_commands.h"
#include "app/toolbar/toolbar_strip.h"
#include "app/views/list_window.h"
#include "app/views/refresh_displays.h"
#include "engine/forecast/step_back.h"
#include "model/commands/new_project.h"
#include "model/commands/open_project.h"
#include "model/commands/project_checks.h"
#include "model/commands/shutdown.h"
#include "model/files/project_writer.h"
#include "model/history/history_file.h"
#include "model/history/history_player.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

constexpr const char* kCaption = "Korvane";
constexpr const char* kDefaultProjectName = "Default.pro";
// Commands enabled with a project beside the list EnableProjectCommands names: they too work on
// the project in memory.
constexpr int kMoreProjectCommands[] = {Cmd::UndoTimestep, Cmd::CopyStatusWindow, Cmd::DumpResults,
                                        Cmd::RestartFile,  Cmd::SaveIprCurves,    Cmd::AutoDevelop};

// The project written to its file, no question asked (the caller asked what was needed). True when
// it was written.
bool WriteProject() { return SaveData(1) == 1; }

// Saves the project when a question about unsaved changes is answered Yes: to its file, or
// through Save As when it has no name yet. True when it was written.
bool SaveCurrentProject()
{
    if (g_ProjectPath.empty())
        return SaveProjectAsCommand();
    return WriteProject();
}

void SetEnabled(int id, bool enabled)
{
    if (FrameWindow* frame = Frame())
        frame->setCommandEnabled(id, enabled);
}

FileDialogRequest ProjectRequest(const char* title, const std::string& initial = "*.pro")
{
    return {title, initial, {{"Korvane Data (*.pro)", "*.pro"}, {"All Files (*.*)", "*.*"}}};
}

FileDialogRequest HistoryRequest(const char* title)
{
    return {title, "*.hst", {{"Korvane History (*.hst)", "*.hst"}, {"All Files (*.*)", "*.*"}}};
}

// A fresh run of a new or re-read project: nothing to step back to, no DATE record written yet,
// and no chart of the last run.
void StartRun()
{
    ClearStepBack();
    ForgetRecordedTime();
    if (PlotWindow* plot = HistoryPlotWindow())
        plot->startNewRun();
}

void SetCaption() { RefreshFrameTitle(); }

// A window brought to the front takes the keyboard with it; the keyboard goes back to the
// toolbar's step cell, where start-up and every step leave it, so that a step typed next is not
// written into a grid cell instead.
void KeyboardToToolBar()
{
    if (ToolBarStrip* bar = ToolBar()) {
        bar->updateStepButtons();
        bar->setFocus(Qt::OtherFocusReason);
    }
}

void BringWellsToTop()
{
    if (PlacedSubWindow* wells = SubWindowOf(App().wells)) {
        App().mdiArea->setActiveSubWindow(wells);
        wells->raise();
    }
}

// The program with no project open: the model emptied, the windows hidden, the commands that
// work on a project (Save, Save As, Close, Re-Load, the steps) off, and no file named, so that
// nothing can be saved over a real file.
void EnterNoProjectState()
{
    ProbeTempFile();
    NewProjectData();
    ResetRunState();
    StartRun();
    HideChildWindows();
    EnableProjectCommands(false);
    for (int id : {Cmd::StepBackMenu, Cmd::StepForwardMenu, Cmd::ResumeHistory, Cmd::UndoTimestep})
        SetEnabled(id, false);
    g_ProjectLoaded = 0;
    if (ToolBarStrip* bar = ToolBar()) {
        bar->showStepButtons(false);
        bar->refreshStatus();
    }
    g_ProjectSaved = 1;
    g_ProjectPath.clear();
    SetCaption();
    // The production history goes with its project: no name, dates or curves of it stay to print.
    RepaintViews(AppView::ProductionPlot);
}

}  // namespace

void EnableProjectCommands(bool enable)
{
    for (int id : ProjectCommandIds())
        SetEnabled(id, enable);
    for (int id : kMoreProjectCommands)
        SetEnabled(id, enable);
    if (!enable)
        SetEnabled(Cmd::UpdatePlot, false);
    if (ToolBarStrip* bar = ToolBar())
        bar->showStepButtons(true);
}

void NewProjectMenuCommand()
{
    if (!CreateChildWindows())
        return;
    if (g_ProjectSaved == 0) {
        if (!g_ProjectPath.empty()) {
            const int answer = ShowMessageBox(
                FormatText("Save %s, before creating a new project file?", g_ProjectPath.c_str()) + SaveKeepsText(),
                kCaption, BoxYesNoCancel | BoxIconQuestion);
            // A save that wrote nothing (it failed, or was cancelled) keeps the project.
            if (answer == AnswerCancel || (answer == AnswerYes && !WriteProject()))
                return;
        } else {
            const int answer = ShowMessageBox("Save [untitled] before creating a new project file?", kCaption,
                                              BoxYesNoCancel | BoxIconQuestion);
            if (answer == AnswerCancel || (answer == AnswerYes && !SaveProjectAsCommand()))
                return;
        }
    }
    WaitCursor wait;
    EnableProjectCommands(true);
    ShowChildWindows();
    {
        // The opening solves let the windows repaint; no command starts meanwhile.
        BusyScope busy;
        NewProjectCommand();
    }
    // As after Open, so that New, Open and Re-Load start the same run from the same state.
    StartRun();
    ResetListingScrollRanges();
    g_ProjectLoaded = 1;
    RepaintViews(AppView::All);

    SetEnabled(Cmd::ResumeHistory, false);
    SetEnabled(Cmd::SaveHistoryAs, true);
    SendFrameCommand(Cmd::StandardLayout);
    KeyboardToToolBar();
}

bool OpenProjectFile(const std::string& path)
{
    if (!CreateChildWindows())
        return false;
    const std::string previous = g_ProjectPath;
    g_ProjectPath = path;
    const int loaded = [] {
        // The read and the opening solves let the windows repaint; no command starts meanwhile.
        BusyScope busy;
        WaitCursor wait;
        return OpenProjectCommand(0);
    }();
    if (loaded == -1) {
        // Refused before anything was cleared: the project that was open stays as it was.
        g_ProjectPath = previous;
        return false;
    }
    if (loaded != 1) {
        // The model was cleared for the read that failed; what is left of it is no project.
        EnterNoProjectState();
        RepaintViews(AppView::All);
        return false;
    }
    StartRun();
    BringTopWindowToFront();
    ApplyFirstRunLayout();
    g_ProjectLoaded = 1;
    SetEnabled(Cmd::SaveHistoryAs, true);
    g_ProjectSaved = 1;
    RepaintViews(AppView::All);
    KeyboardToToolBar();
    return true;
}

void OpenProjectMenuCommand()
{
    if (!AskSaveProject(g_ProjectPath, SaveCurrentProject))
        return;
    const std::optional<std::string> choice = ChooseFile(false, ProjectRequest("Open Existing Korvane File"));
    if (!choice)
        return;
    const std::string previous = g_ProjectPath;
    g_ProjectPath = *choice;
    UpdateRecentFiles();
    g_ProjectPath = previous;  // until the open succeeds, the open project keeps its name
    OpenProjectFile(*choice);
}

void OpenRecentFileCommand(int index)
{
    if (index < 0 || index >= RecentFileCount)
        return;
    const std::string path = g_RecentFiles[static_cast<std::size_t>(index)];
    if (path.empty() || path == NoRecentFile)
        return;
    if (!AskSaveProject(g_ProjectPath, SaveCurrentProject))
        return;
    OpenProjectFile(path);
}

namespace {

bool ConfirmSteppedSave()
{
    if (g_CurrentTime <= 0.0f)
        return true;
    return ShowMessageBox(kSteppedSaveText, kSteppedSaveCaption, BoxOkCancel | BoxIconInformation) == AnswerOk;
}

}  // namespace

void SaveProjectCommand()
{
    if (g_ProjectPath.empty()) {
        SaveProjectAsMenuCommand();
        return;
    }
    if (!ConfirmSteppedSave())
        return;
    WaitCursor wait;
    WriteProject();
    PaintToolBarStatus();
    RefreshFrameTitle();
}

void SaveProjectAsMenuCommand()
{
    if (ConfirmSteppedSave())
        SaveProjectAsCommand();
}

bool SaveProjectAsCommand(const std::string& initial)
{
    const std::optional<std::string> choice = ChooseFile(true, ProjectRequest("Save Korvane File as", initial));
    if (!choice)
        return false;
    g_ProjectPath = ForceExtension(*choice, ".pro");
    UpdateRecentFiles();
    int written = 0;
    {
        WaitCursor wait;
        written = SaveData(1);
    }
    ProbeTempFile();
    RepaintViews(AppView::All);
    WriteIniSettings(SettingsFolder());
    return written == 1;
}

void CloseProjectCommand()
{
    if (!AskSaveProject(g_ProjectPath, SaveCurrentProject))
        return;
    EnterNoProjectState();
}

void ReloadProjectMenuCommand()
{
    if (g_ProjectPath.empty()) {
        const int answer = ShowMessageBox("Save [untitled] before re-starting?", kCaption, BoxYesNoCancel);
        if (answer == AnswerCancel)
            return;
        if (answer == AnswerNo) {
            g_ProjectSaved = 1;
            SendFrameCommand(Cmd::NewProject);
            return;
        }
        // Nothing was saved: there is no file to read again, and the project stays as it is.
        if (!SaveProjectAsCommand())
            return;
    }
    if (!AskSaveProject(g_ProjectPath, SaveCurrentProject))
        return;

    // Reading the project's file again is opening it: the same refusals, Retry and solves, so the
    // windows show what Open shows. A file refused keeps the project in memory as it was.
    const std::string path = g_ProjectPath;
    if (!OpenProjectFile(path))
        return;
    BringWellsToTop();
    KeyboardToToolBar();
}

void RunHistoryCommand(bool onActiveProject)
{
    if (!CreateChildWindows())
        return;
    if (!onActiveProject && !AskSaveProject(g_ProjectPath, SaveCurrentProject))
        return;
    const std::optional<std::string> choice = ChooseFile(false, HistoryRequest("Open Korvane History File"));
    if (!choice)
        return;  // the project in memory stays, with its file
    g_HistoryPath = *choice;
    // The history names its own project file, which the replay reads and keeps as the project's.
    if (!onActiveProject)
        g_ProjectPath.clear();

    WaitCursor wait;
    ProbeTempFile();
    if (!onActiveProject) {
        NewProjectData();
        ResetRunState();
        StartRun();
    }
    g_ProjectLoaded = 1;
    // Out of the way while the history replays; unlike the user's hiding it, the next message
    // shows it again.
    HideStatusChild();
    // At time 0 the history's own project is read; on the active project its records are replayed
    // from just after the start.
    constexpr float kActiveProjectTime = 0.01f;
    readhist(onActiveProject ? kActiveProjectTime : 0.0f);
    EnableProjectCommands(true);
    ShowChildWindows();
    SetEnabled(Cmd::ResumeHistory, true);
    SetEnabled(Cmd::SaveHistoryAs, true);
    ProbeTempFile();
    RepaintViews(AppView::All);
}

void SaveHistoryAsCommand()
{
    const std::optional<std::string> choice = ChooseFile(true, HistoryRequest("Save Korvane History File as"));
    if (!choice)
        return;
    g_HistoryPath = ForceExtension(*choice, ".hst");
    WriteHistoryFile();
    ProbeTempFile();
}

void ResumeHistoryCommand()
{
    readhist(g_CurrentTime);
    ProbeTempFile();
}

bool ExitProgram(bool askMaximised)
{
    if (FrameWindow* frame = Frame(); frame && frame->shutDown())
        return true;
    if (askMaximised) {
        QMdiSubWindow* active = App().mdiArea ? App().mdiArea->activeSubWindow() : nullptr;
        if (active && active->isMaximized()
            && ShowMessageBox("Close entire Application?", kCaption, BoxYesNo | BoxIconQuestion) == AnswerNo)
            return false;
    }
    // The charts' looks are kept for the next run, whatever is answered below.
    SaveChartSettings();
    // Asked whenever there are edits not yet saved, stepped or not. A project without a name is
    // offered as "Default.pro", and Yes lets the user choose where it goes, starting from that
    // name; a Save As cancelled keeps the program running.
    const bool unnamed = g_ProjectPath.empty();
    const auto save = [unnamed] { return unnamed ? SaveProjectAsCommand(kDefaultProjectName) : SaveCurrentProject(); };
    if (!AskSaveProject(unnamed ? std::string(kDefaultProjectName) : g_ProjectPath, save))
        return false;
    ShutdownDataStore();
    return true;
}

#include "app/frame/project_commands.h"

#include "app/app_windows.h"
#include "app/commands.h"
#include "app/frame/child_windows.h"
#include "app/frame/command_table.h"
#include "app/frame/frame_title.h"
#include "app/frame/frame_window.h"
#include "app/frame/path_names.h"
#include "app/frame/recent_files.h"
#include "app/frame/view_refresh.h"
#include "app/progress/user_input_gate.h"
#include "app/toolbar/forecast_runner.h"
#include "app/toolbar/step_commands.h"
#include "app/toolbar/toolbar_strip.h"
#include "app/views/list_window.h"
#include "app/views/refresh_displays.h"
#include "engine/forecast/step_back.h"
#include "model/commands/open_project.h"
#include "model/commands/project_checks.h"
#include "model/files/project_reader.h"
#include "model/files/project_writer.h"
#include "model/history/history_file.h"
#include "model/history/history_player.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/wait_cursor.h"
#include "platform/ui_services.h"
#include "reports/charts/result_chart_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

constexpr const char* kCaption = "Korvane";
constexpr const char* kNewProjectStartDate = "12/31/2010";
constexpr const char* kDefaultProjectName = "Default.pro";
// Commands enabled with a project beside the list EnableProjectCommands names: they too work on
// the project in memory.
constexpr int kMoreProjectCommands[] = {Cmd::UndoTimestep, Cmd::CopyStatusWindow, Cmd::DumpResults,
                                        Cmd::RestartFile,  Cmd::SaveIprCurves,    Cmd::AutoDevelop};

// Saves the project when a question about unsaved changes is answered Yes: to its file, or
// through Save As when it has no name yet. True when it was written.
bool SaveCurrentProject()
{
    if (g_ProjectPath.empty())
        return SaveProjectAsCommand();
    return SaveData(0) == 1;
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

// A fresh run of a new or re-read project: nothing to step back to, no DATE record written yet.
void StartRun()
{
    ClearStepBack();
    ForgetRecordedTime();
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

// A new project's reservoir, well and three nodes laid out apart, in the order the gas flows, so
// that the diagram shows each with its labels clear of the others. (The model's default places
// the nodes of a level a few pixels apart, for nodes added one by one.)
void SpreadNewProjectItems()
{
    struct Place {
        float x, y;
    };
    constexpr Place kReservoir{0.3f, 0.1f}, kWell{0.3f, 0.35f};
    constexpr Place kLevel1[] = {{0.3f, 0.6f}, {0.7f, 0.6f}};
    constexpr Place kLevel2{0.5f, 0.85f};
    g_ReservoirBlock->x[0] = kReservoir.x;
    g_ReservoirBlock->y[0] = kReservoir.y;
    g_WellBlock->x[0] = kWell.x;
    g_WellBlock->y[0] = kWell.y;
    for (int node = 0; node < std::min(g_NodeCounts[1], 2); ++node) {
        g_NodeBlocks[1]->x[node] = kLevel1[node].x;
        g_NodeBlocks[1]->y[node] = kLevel1[node].y;
    }
    if (g_NodeCounts[2] > 0) {
        g_NodeBlocks[2]->x[0] = kLevel2.x;
        g_NodeBlocks[2]->y[0] = kLevel2.y;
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

void NewProjectCommand()
{
    if (!CreateChildWindows())
        return;
    if (g_CurrentTime == 0.0f && g_ProjectSaved == 0) {
        if (!g_ProjectPath.empty()) {
            const int answer =
                ShowMessageBox(FormatText("Save %s, before creating a new project file?", g_ProjectPath.c_str()),
                               kCaption, BoxYesNoCancel | BoxIconQuestion);
            // A save that wrote nothing (it failed, or was cancelled) keeps the project.
            if (answer == AnswerCancel || (answer == AnswerYes && SaveData(0) != 1))
                return;
        } else {
            const int answer = ShowMessageBox("Save [untitled] before creating a new project file?", kCaption,
                                              BoxYesNoCancel | BoxIconQuestion);
            if (answer == AnswerCancel || (answer == AnswerYes && !SaveProjectAsCommand()))
                return;
        }
    }
    WaitCursor wait;
    g_ProjectPath.clear();
    EnableProjectCommands(true);
    ShowChildWindows();
    ProbeTempFile();
    NewProjectData();
    ResetRunState();
    StartRun();
    ResetListingScrollRanges();

    g_WellBlock->deliverabilityModel[0] = 1;
    g_WellBlock->grphData[0] = 1;
    SpreadNewProjectItems();
    SetStartDate(kNewProjectStartDate);
    g_StepLength = 0.0f;
    RunForecastFromUi();
    g_ProjectLoaded = 1;
    RepaintViews(AppView::All);

    SetEnabled(Cmd::ResumeHistory, false);
    SetEnabled(Cmd::SaveHistoryAs, true);
    g_ProjectSaved = 1;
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
    if (g_CurrentTime == 0.0f && !AskSaveProject(g_ProjectPath, SaveCurrentProject))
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
    // Asked whatever the time.
    if (!AskSaveProject(g_ProjectPath, SaveCurrentProject))
        return;
    OpenProjectFile(path);
}

void SaveProjectCommand()
{
    if (g_ProjectPath.empty()) {
        SaveProjectAsCommand();
        return;
    }
    WaitCursor wait;
    SaveData(0);
    PaintToolBarStatus();
    RefreshFrameTitle();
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
        written = SaveData(0);
    }
    ProbeTempFile();
    RepaintViews(AppView::All);
    WriteIniSettings(SettingsFolder());
    return written == 1;
}

void CloseProjectCommand()
{
    if (g_CurrentTime == 0.0f && !AskSaveProject(g_ProjectPath, SaveCurrentProject))
        return;
    EnterNoProjectState();
}

void ReloadProjectCommand()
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
    if (g_CurrentTime == 0.0f && !AskSaveProject(g_ProjectPath, SaveCurrentProject))
        return;

    WaitCursor wait;
    NewProjectData();
    ResetRunState();
    StartRun();
    if (ReadProjectFile(0) != 0) {
        ShowMessageBox("Problem Reading Dataset", kCaption, BoxOk | BoxIconInformation);
        // The emptied model must not be saved over the file that could not be read.
        EnterNoProjectState();
        RepaintViews(AppView::All);
        return;
    }
    EnableProjectCommands(true);
    ShowChildWindows();
    g_StepLength = 0.0f;
    RunForecastFromUi();
    g_ProjectLoaded = 1;
    RepaintViews(AppView::All);
    SetEnabled(Cmd::SaveHistoryAs, true);
    BringWellsToTop();
    KeyboardToToolBar();
    g_ProjectSaved = 1;
}

void RunHistoryCommand(bool onActiveProject)
{
    if (!CreateChildWindows())
        return;
    if (!onActiveProject && g_CurrentTime == 0.0f && !AskSaveProject(g_ProjectPath, SaveCurrentProject))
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
    if (g_CurrentTime == 0.0f) {
        // A project without a name is offered as "Default.pro", and Yes lets the user choose where
        // it goes, starting from that name; a Save As cancelled keeps the program running.
        const bool unnamed = g_ProjectPath.empty();
        const auto save = [unnamed] {
            return unnamed ? SaveProjectAsCommand(kDefaultProjectName) : SaveCurrentProject();
        };
        if (!AskSaveProject(unnamed ? std::string(kDefaultProjectName) : g_ProjectPath, save))
            return false;
    }
    ShutdownDataStore();
    return true;
}

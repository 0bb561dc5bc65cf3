#include "app/frame/startup.h"

#include "app/app_windows.h"
#include "app/commands.h"
#include "app/frame/child_windows.h"
#include "app/frame/frame_window.h"
#include "app/frame/path_names.h"
#include "app/frame/project_commands.h"
#include "app/frame/qt_ui_services.h"
#include "app/frame/report_commands.h"
#include "app/progress/user_input_gate.h"
#include "app/resources/window_icons.h"
#include "app/toolbar/forecast_runner.h"
#include "app/toolbar/toolbar_strip.h"
#include "engine/forecast/engine_store_hooks.h"
#include "engine/forecast/run_forecast.h"
#include "engine/logs/run_logs.h"
#include "model/files/project_writer.h"
#include "model/listings/grid_commit.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/start_semaphore.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <csignal>

namespace {

constexpr const char* kPlacementsReplacedCaption = "Window Layout";
constexpr const char* kPlacementsReplacedText =
    "The window positions kept in korvane.ini do not fit this screen.\nThe windows are given the "
    "standard layout instead; it is kept when the program closes.";

// Dialog layouts are designed for an 800 x 600 desktop.
constexpr double kDesignWidth = 800.0;
constexpr double kDesignHeight = 600.0;

void SetScreenScale()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    g_ScreenScaleX = desktop.width() / kDesignWidth;
    g_ScreenScaleY = desktop.height() / kDesignHeight;
}

std::string ProgramFolder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    return folder.isEmpty() ? std::string("./") : folder.toStdString() + "/";
}

}  // namespace

Program::Program() = default;

Program::~Program()
{
    // A run that ended without the exit path (a test, a failed start) still leaves nothing behind.
    if (g_WellBlock) {
        CloseRunLogs();
        ReleaseDataStore();
    }
    m_frame.reset();
    g_ProjectLoaded = 0;
    g_DateRecordDue = 1;
    SetStoreHooks(m_previousHooks);
    if (m_services)
        SetUiServices(m_previousServices);
}

std::unique_ptr<Program> StartProgram(const QStringList& arguments, UiServices* prompts)
{
    std::vector<std::string> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(QFile::encodeName(argument).toStdString());
    return StartProgram(bytes, prompts);
}

std::unique_ptr<Program> StartProgram(const std::vector<std::string>& arguments, UiServices* prompts)
{
    // A save that passes a file-size limit (ulimit -f, a quota) then fails with EFBIG and is
    // reported, its temporary removed, instead of the signal ending the program with the work.
    std::signal(SIGXFSZ, SIG_IGN);
    auto program = std::make_unique<Program>();
    program->m_services = std::make_unique<QtUiServices>(prompts);
    program->m_previousServices = SetUiServices(program->m_services.get());
    program->m_previousHooks = CurrentStoreHooks();
    InstallUserInputGate();

    program->m_guard = std::make_unique<CStartSemaphore>();
    if (!program->m_guard->Create(StartSemaphoreName)) {
        ShowMessageBox(AnotherCopyRunningText, "Korvane Warning", BoxOk | BoxIconError);
        return nullptr;
    }
    SetScreenScale();

    // The menus exist before the settings are read, so the check marks they set land on them.
    program->m_frame = std::make_unique<FrameWindow>();
    program->m_frame->setWindowIcon(WindowIcon(WindowIconKind::Frame));
    g_ProgramFolder = ProgramFolder();
    if (ReadIniSettings(SettingsFolder()) != 0) {
        ShowMessageBox(IniReadFailureMessage(SettingsFolder()), SettingsReadCaption, BoxOk | BoxIconError);
        return nullptr;
    }
    SetFirstRunLayoutDue(!IniKeptWindowPlaces());
    program->m_frame->syncDecimalPlaces();

    // The engine's hooks first: allocating the store fills the keyword tables through them.
    InstallEngineStoreHooks();
    InstallForecastHooks();
    InstallForecastRunner();
    InstallResultDumpWriter();
    AllocateDataStore();
    g_ProjectLoaded = 0;
    g_DateRecordDue = 1;

    FrameWindow& frame = *program->m_frame;
    frame.updateRecentFileItems();
    EnableProjectCommands(false);
    frame.toolBar()->showStepButtons(false);
    for (int id : {Cmd::StepForwardMenu, Cmd::StepBackMenu, Cmd::ResumeHistory, Cmd::UndoTimestep})
        frame.setCommandEnabled(id, false);
    // Placements kept for another screen (or written by hand) could put the frame out of reach or
    // let one child hide the others: the standard layout replaces them, once, for the next exit
    // keeps the new ones.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && !PlacementsFitScreen(screen->availableGeometry())) {
        UseStandardPlacements();
        ShowMessageBox(kPlacementsReplacedText, kPlacementsReplacedCaption, BoxOk | BoxIconInformation);
    }
    ApplyFramePlacement(g_WindowPlacements[static_cast<std::size_t>(PlacedWindow::Frame)]);
    frame.toolBar()->setFocus(Qt::OtherFocusReason);

    if (!arguments.empty() && !arguments.front().empty())
        OpenProjectFile(ProjectPathArgument(arguments.front()));
    return program;
}

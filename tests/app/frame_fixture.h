#pragma once
// The program started as a user starts it, offscreen: settings, lock file and work folder in
// folders of the test's own, every message box and file dialog answered by a RecordingUiServices,
// and outside programs recorded instead of started.
#include "app/app_windows.h"
#include "app/commands.h"
#include "app/frame/frame_window.h"
#include "app/frame/startup.h"
#include "app/qt/launcher.h"
#include "app/toolbar/forecast_runner.h"
#include "app/toolbar/step_commands.h"
#include "app/toolbar/toolbar_strip.h"
#include "app/views/list_window.h"
#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "model/history/history_player.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"
#include "platform/instance_lock.h"
#include "platform/recording_ui_services.h"
#include "tests/platform/temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>
#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Launch {
    std::string program;
    std::vector<std::string> arguments;
};

class RecordingLauncher : public Launcher {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments) override
    {
        launches.push_back({program, arguments});
        return starts;
    }
    std::vector<Launch> launches;
    bool starts = true;
};

inline std::string ExampleProjectPath(const std::string& name)
{
    return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name;
}

// Counts the network solves the windows run while it lives; the engine still solves each time.
class SolveCounter {
public:
    SolveCounter() : m_engine(SetForecastSolver(Count)) { s_count = 0; }
    ~SolveCounter() { SetForecastSolver(m_engine); }
    SolveCounter(const SolveCounter&) = delete;
    SolveCounter& operator=(const SolveCounter&) = delete;
    int count() const { return s_count; }

private:
    static void Count()
    {
        ++s_count;
        RunForecast();
    }
    static inline int s_count = 0;
    ForecastSolver m_engine;
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("KORVANE_CONFIG_DIR", QByteArray::fromStdString(config.path()));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path()));
        SetInstanceLockFolder(config.path());
        m_previousLauncher = SetLauncher(&launcher);
        // The run state a fresh process starts with.
        g_CurrentTime = 0.0f;
        g_StepLength = 0.0f;
        g_ToolbarStep = 0.0f;
        g_StepBackDepth = 0;
        g_StatusHiddenByUser = false;
        ForgetRecordedTime();
        writeIni("");
    }

    void TearDown() override
    {
        EXPECT_EQ(prompts.pendingAnswers(), 0u) << "answers were scripted for message boxes that never came";
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetLauncher(m_previousLauncher);
        SetInstanceLockFolder("");
        qunsetenv("KORVANE_CONFIG_DIR");
        qunsetenv("XDG_DATA_HOME");
    }

    // korvane.ini with the work folder set and `more` lines of section "Korvane" added.
    void writeIni(const std::string& more)
    {
        config.write("korvane.ini",
                     "[Colors]\r\nblack=0,0,0\r\n[Paths]\r\nWorkDir=" + work.path() + "\r\n[Korvane]\r\n" + more);
    }

    void start(QStringList arguments = {})
    {
        program = StartProgram(arguments, &prompts);
        ASSERT_TRUE(program) << "start-up stopped";
        settle();
    }

    FrameWindow& frame() const { return *program->frame(); }
    // A command that opens, closes, creates or re-reads a project changes which windows show and
    // what they hold: the event loop then runs and the whole frame is painted, as on a screen, so
    // that a window left pointing at what the command took away fails the test that made it so.
    void command(int id) const
    {
        frame().command(id);
        if (ChangesProject(id))
            settle();
    }
    // Runs the posted events (deferred deletions included) and paints the frame with every child.
    void settle() const
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (program && program->frame()) {
            EXPECT_FALSE(frame().grab().isNull());
        }
    }
    static bool ChangesProject(int id)
    {
        switch (id) {
        case Cmd::NewProject:
        case Cmd::OpenProject:
        case Cmd::CloseProject:
        case Cmd::ReloadProject:
        case Cmd::RunHistory:
        case Cmd::RunHistoryActive: return true;
        default: return id >= Cmd::RecentFirst && id <= Cmd::RecentLast;
        }
    }
    QAction* action(int id) const { return frame().action(id); }

    // Opens a project through the Open command, the file dialog answered with `path`.
    void openProject(const std::string& path)
    {
        prompts.fileChoices.push_back(path);
        command(Cmd::OpenProject);
    }

    // The captions and texts of the boxes shown since the last clear, one per line.
    std::string boxes() const
    {
        std::string text;
        for (const ShownBox& box : prompts.boxes())
            text += box.caption + ": " + box.text + "\n";
        return text;
    }

    TempFolder config;
    TempFolder data;
    TempFolder work;
    RecordingUiServices prompts;
    RecordingLauncher launcher;
    std::unique_ptr<Program> program;

private:
    Launcher* m_previousLauncher = nullptr;
};

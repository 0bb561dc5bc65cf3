// The project commands and their questions: New, Save As, Re-load, Close, Exit (asked only at time
// 0), the children's placements kept from one run to the next, the standard layout, and ids the
// frame does not handle reaching the active child.
#include "tests/app/frame_fixture.h"

#include "app/frame/child_windows.h"
#include "app/frame/standard_layout.h"
#include "app/qt/file_dialogs.h"
#include "app/views/list_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::string SaveQuestion(const std::string& path) { return "Save project file " + path + " first?"; }

std::string ReadExample(const std::string& name)
{
    std::ifstream in(ExampleProjectPath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ProjectCommandsTest : public FrameTest {
protected:
    // The program as it starts: no project, and no command that works on one.
    void ExpectNoProjectState()
    {
        EXPECT_EQ(g_ProjectLoaded, 0);
        for (int id : {Cmd::SaveProject, Cmd::SaveProjectAs, Cmd::CloseProject, Cmd::ReloadProject,
                       Cmd::StepForwardMenu, Cmd::StepBackMenu})
            EXPECT_FALSE(action(id)->isEnabled()) << "command " << id;
        EXPECT_FALSE(frame().toolBar()->stepForwardButton()->isVisible());
        EXPECT_FALSE(SubWindowOf(App().wells)->isVisible());
    }

    // minimal.pro copied into the work folder, so that saving it touches nothing of the sources.
    std::string copyOfMinimal()
    {
        const std::string path = work.path() + "minimal.pro";
        std::filesystem::copy_file(ExampleProjectPath("minimal.pro"), path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }
};

TEST_F(ProjectCommandsTest, ExitAtTimeZeroAsksToSaveAndCancelKeepsRunning)
{
    start();
    const std::string path = copyOfMinimal();
    openProject(path);
    ASSERT_EQ(g_ProjectLoaded, 1);
    g_ProjectSaved = 0;  // an edit
    prompts.clearRecord();

    prompts.queueAnswer(AnswerCancel);
    command(Cmd::Exit);
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].text, SaveQuestion(path));
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane");
    EXPECT_EQ(prompts.boxes()[0].style, BoxYesNoCancel | BoxIconQuestion);
    EXPECT_FALSE(frame().shutDown());
    EXPECT_NE(g_WellBlock, nullptr);

    // Closing the frame takes the same road, and so does command 2, which never skips the question.
    prompts.queueAnswer(AnswerCancel);
    EXPECT_FALSE(frame().close());
    EXPECT_FALSE(frame().shutDown());
    prompts.queueAnswer(AnswerCancel);
    command(Cmd::Quit);
    EXPECT_FALSE(frame().shutDown());
    EXPECT_EQ(prompts.boxes().size(), 3u);

    prompts.queueAnswer(AnswerNo);
    command(Cmd::Exit);
    EXPECT_TRUE(frame().shutDown());
    EXPECT_EQ(g_WellBlock, nullptr);
    EXPECT_NE(config.read("korvane.ini").find("OldFile0=" + path), std::string::npos);
}

// A step is no edit: a project only stepped has nothing for a save to keep.
TEST_F(ProjectCommandsTest, ExitAfterAStepAloneDoesNotAsk)
{
    start();
    openProject(copyOfMinimal());
    g_ToolbarStep = g_StepUnitDays;
    command(Cmd::StepForward);
    ASSERT_GT(g_CurrentTime, 0.0f);
    ASSERT_EQ(g_ProjectSaved, 1);
    prompts.clearRecord();
    command(Cmd::Exit);
    EXPECT_EQ(boxes(), "");
    EXPECT_TRUE(frame().shutDown());
}

TEST_F(ProjectCommandsTest, ExitOfAnUnnamedProjectNamesDefaultPro)
{
    start();
    command(Cmd::NewProject);
    ASSERT_EQ(g_ProjectLoaded, 1);
    g_ProjectSaved = 0;
    prompts.clearRecord();
    prompts.queueAnswer(AnswerCancel);
    command(Cmd::Exit);
    ASSERT_EQ(prompts.boxes().size(), 1u);
    EXPECT_EQ(prompts.boxes()[0].text, SaveQuestion("Default.pro"));
    // Still running, and still without a name.
    EXPECT_EQ(g_ProjectPath, "");
}

// A new project's changes are lost by every command that replaces or leaves the project, unless
// they are offered for saving; the project has no file yet, so Yes goes through Save As, and a
// Save As cancelled keeps the project and the program as they are.
TEST_F(ProjectCommandsTest, AnUnnamedProjectsChangesAreOfferedForSavingThroughSaveAs)
{
    const std::string recent = copyOfMinimal();
    struct Case {
        int command;
        std::string question;
    } cases[] = {
        {Cmd::OpenProject, "Save project file [untitled] first?"},
        {Cmd::RecentFirst, "Save project file [untitled] first?"},
        {Cmd::CloseProject, "Save project file [untitled] first?"},
        {Cmd::RunHistory, "Save project file [untitled] first?"},
        {Cmd::NewProject, "Save [untitled] before creating a new project file?"},
        {Cmd::Exit, "Save project file Default.pro first?"},
    };
    constexpr float kEditedMaximum = 3.25f;
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question + " of command " + std::to_string(c.command));
        g_RecentFiles[0] = recent;
        command(Cmd::NewProject);
        ASSERT_EQ(g_ProjectPath, "");
        g_WellBlock->rteMaxWell[0] = kEditedMaximum;
        g_ProjectSaved = 0;

        // Yes, then the Save As dialog cancelled: nothing written, nothing replaced.
        prompts.clearRecord();
        prompts.queueAnswer(AnswerYes);
        prompts.fileChoices.push_back(std::nullopt);
        command(c.command);
        ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
        EXPECT_EQ(prompts.boxes()[0].text, c.question);
        EXPECT_EQ(LastFileDialogRequest().title, "Save Korvane File as");
        EXPECT_FALSE(frame().shutDown());
        EXPECT_EQ(g_ProjectLoaded, 1);
        EXPECT_EQ(g_WellBlock->rteMaxWell[0], kEditedMaximum);
        EXPECT_EQ(g_ProjectSaved, 0);
        EXPECT_TRUE(prompts.fileChoices.empty()) << "no further dialog";
        prompts.fileChoices.clear();
    }

    // Yes and a name: the project is written there, and the program goes on to close.
    prompts.clearRecord();
    prompts.queueAnswer(AnswerYes);
    prompts.fileChoices.push_back(work.path() + "kept");
    command(Cmd::Exit);
    EXPECT_EQ(LastFileDialogRequest().initial, "Default.pro");
    const std::string kept = work.read("kept.pro");
    const std::size_t maximum = kept.find("RTEMAXWELL");
    ASSERT_NE(maximum, std::string::npos) << kept;
    EXPECT_NE(kept.substr(maximum, kept.find('\n', maximum) - maximum).find("3.250"), std::string::npos);
    EXPECT_TRUE(frame().shutDown());
}

TEST_F(ProjectCommandsTest, ASaveThatFailsKeepsTheProjectOpen)
{
    start();
    const std::string path = copyOfMinimal();
    openProject(path);
    g_ProjectSaved = 0;
    // The file's folder is gone: the save fails, and Close must not drop the changes.
    g_ProjectPath = work.path() + "gone/minimal.pro";
    prompts.clearRecord();
    prompts.queueAnswer(AnswerYes);
    command(Cmd::CloseProject);
    ASSERT_EQ(prompts.boxes().size(), 2u) << boxes();
    EXPECT_EQ(prompts.boxes()[1].caption, "SaveData Error");
    EXPECT_EQ(g_ProjectLoaded, 1);
    EXPECT_EQ(g_ProjectSaved, 0);

    prompts.clearRecord();
    prompts.queueAnswer(AnswerYes);
    command(Cmd::NewProject);
    EXPECT_EQ(g_ProjectPath, work.path() + "gone/minimal.pro") << "New did not replace the project";
}

// After steps, Save and Save As first say truly what a save writes: the project as it started, with
// its edits. Cancel leaves the file as it was; OK writes it with its own start date and pressure.
TEST_F(ProjectCommandsTest, ASaveAfterStepsSaysWhatItWritesAndCancelWritesNothing)
{
    start();
    const std::string path = copyOfMinimal();
    openProject(path);
    g_ToolbarStep = g_StepUnitDays;
    command(Cmd::StepForward);
    command(Cmd::StepForward);
    ASSERT_GT(g_CurrentTime, 0.0f);
    for (const int save : {Cmd::SaveProject, Cmd::SaveProjectAs}) {
        SCOPED_TRACE(save == Cmd::SaveProject ? "Save" : "Save As");
        std::filesystem::remove(path);
        prompts.clearRecord();
        prompts.queueAnswer(AnswerCancel);
        command(save);
        ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
        EXPECT_EQ(prompts.boxes()[0].caption, "Save a Stepped Project");
        EXPECT_EQ(prompts.boxes()[0].text.find("replace"), std::string::npos) << "a save replaces nothing";
        EXPECT_NE(prompts.boxes()[0].text.find("start date, its starting pressures"), std::string::npos);
        EXPECT_FALSE(work.exists("minimal.pro")) << "Cancel wrote the file";

        prompts.clearRecord();
        prompts.queueAnswer(AnswerOk);
        if (save == Cmd::SaveProjectAs)
            prompts.fileChoices.push_back(path);
        command(save);
        EXPECT_EQ(prompts.boxes().size(), 1u) << "one question, not two: " << boxes();
        const std::string saved = work.read("minimal.pro");
        EXPECT_NE(saved.find("DATESTART 01/01/2024"), std::string::npos);
        EXPECT_NE(saved.find("3000"), std::string::npos) << "the starting reservoir pressure";
    }
}

TEST_F(ProjectCommandsTest, ExitWithAMaximisedWindowAsksToCloseTheProgram)
{
    start();
    openProject(copyOfMinimal());
    PlacedSubWindow* wells = SubWindowOf(App().wells);
    frame().mdiArea()->setActiveSubWindow(wells);
    wells->showMaximized();
    prompts.clearRecord();
    prompts.queueAnswer(AnswerNo);
    command(Cmd::Exit);
    ASSERT_EQ(prompts.boxes().size(), 1u);
    EXPECT_EQ(prompts.boxes()[0].text, "Close entire Application?");
    EXPECT_EQ(prompts.boxes()[0].style, BoxYesNo | BoxIconQuestion);
    EXPECT_FALSE(frame().shutDown());
}

TEST_F(ProjectCommandsTest, NewProjectAsksAboutUnsavedWorkAndLaysTheWindowsOut)
{
    start();
    command(Cmd::NewProject);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(g_WellCount, 1);
    EXPECT_EQ(g_WellBlock->deliverabilityModel[0], 1);
    EXPECT_EQ(g_StartDate, "12/31/2010");
    const QRect wells = SubWindowOf(App().wells)->geometry();
    EXPECT_EQ(wells.topLeft(), QPoint(1, 1));
    EXPECT_EQ(wells.height(), 12 * 1 + 61);

    g_ProjectSaved = 0;
    prompts.queueAnswer(AnswerCancel);
    command(Cmd::NewProject);
    ASSERT_EQ(prompts.boxes().size(), 1u);
    EXPECT_EQ(prompts.boxes()[0].text, "Save [untitled] before creating a new project file?");
    EXPECT_EQ(g_ProjectSaved, 0);  // cancelled: nothing changed
}

TEST_F(ProjectCommandsTest, SaveAsAddsTheExtensionAndRemembersTheFile)
{
    start();
    openProject(copyOfMinimal());
    const std::string target = work.path() + "renamed";
    prompts.fileChoices.push_back(target);
    command(Cmd::SaveProjectAs);
    EXPECT_EQ(LastFileDialogRequest().title, "Save Korvane File as");
    EXPECT_EQ(g_ProjectPath, target + ".pro");
    EXPECT_TRUE(std::filesystem::exists(target + ".pro"));
    EXPECT_EQ(g_RecentFiles[0], target + ".pro");
    EXPECT_EQ(g_ProjectSaved, 1);

    // A cancelled dialog changes nothing.
    command(Cmd::SaveProjectAs);
    EXPECT_EQ(g_ProjectPath, target + ".pro");
}

// Re-Load reads the project's file as Open reads it. A file replaced by one that plainly is no
// project (random bytes, or far too large) is refused before anything is cleared: the project in
// memory stays open, under its name.
TEST_F(ProjectCommandsTest, ReloadRefusesAFileThatIsNoLongerAProjectAndKeepsTheProject)
{
    struct Case {
        std::function<void(const std::string&)> make;
        const char* why;
    };
    const Case cases[] = {
        {[](const std::string& p) { std::ofstream(p, std::ios::trunc) << "\x01\x02 not a project"; },
         "no keyword of a project was found at its start"},
        // Sparse: 300 MB on the file system's books, nothing written.
        {[](const std::string& p) { std::filesystem::resize_file(p, 300u << 20); },
         "it holds 300 MB, far more than a project can"},
    };
    start();
    const std::string path = copyOfMinimal();
    openProject(path);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    const int wells = g_WellCount;
    for (const Case& c : cases) {
        c.make(path);
        const auto onDisk = std::filesystem::file_size(path);
        prompts.clearRecord();
        command(Cmd::ReloadProject);
        EXPECT_EQ(boxes(),
                  "Korvane Warning: " + path + "\nis not a Korvane project file (" + c.why
                      + "), so it was not opened.\n");
        EXPECT_EQ(g_ProjectPath, path) << c.why;
        EXPECT_EQ(g_ProjectLoaded, 1) << c.why;
        EXPECT_EQ(g_WellCount, wells) << c.why;
        EXPECT_TRUE(action(Cmd::SaveProject)->isEnabled()) << c.why;
        EXPECT_TRUE(frame().toolBar()->stepForwardButton()->isVisible()) << c.why;
        EXPECT_EQ(std::filesystem::file_size(path), onDisk) << c.why;
    }
}

// A file that looks like a damaged project is read as Open reads it, with the offer to read it
// leniently; cancelled, what the failed read left is no project: nothing is left to save, and the
// file is never written over.
TEST_F(ProjectCommandsTest, ReloadOfAFileThatNoLongerReadsForgetsItsPath)
{
    start();
    const std::string path = copyOfMinimal();
    openProject(path);
    const std::string damaged = "damaged header\r\nDATESTART 01/01/2024\r\n";
    work.write("minimal.pro", damaged);
    prompts.clearRecord();
    prompts.queueAnswer(AnswerCancel);
    command(Cmd::ReloadProject);
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Warning");
    EXPECT_EQ(prompts.boxes()[0].style, BoxRetryCancel | BoxIconInformation);
    EXPECT_EQ(g_ProjectPath, "");
    ExpectNoProjectState();
    command(Cmd::SaveProject);
    command(Cmd::SaveProjectAs);
    EXPECT_EQ(prompts.callCount("chooseDatasetFile 1"), 0);
    EXPECT_EQ(work.read("minimal.pro"), damaged);
}

// An open that fails once the model was cleared for it leaves no project behind with the commands
// of one: nothing can be saved over a real file, nothing stepped.
TEST_F(ProjectCommandsTest, AFailedOpenAfterAProjectWasOpenLeavesNoProject)
{
    start();
    openProject(copyOfMinimal());
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    // Keywords, so it is taken for a damaged project, but no first line the reader accepts.
    work.write("broken.pro", "damaged header\r\nDATESTART 01/01/2024\r\n");
    prompts.clearRecord();
    prompts.queueAnswer(AnswerCancel);
    openProject(work.path() + "broken.pro");
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].style, BoxRetryCancel | BoxIconInformation);
    EXPECT_EQ(g_ProjectPath, "");
    ExpectNoProjectState();
    command(Cmd::SaveProject);
    EXPECT_EQ(prompts.callCount("chooseDatasetFile 1"), 0);
    EXPECT_EQ(work.read("broken.pro"), "damaged header\r\nDATESTART 01/01/2024\r\n");
    EXPECT_EQ(work.read("minimal.pro"), ReadExample("minimal.pro"));
}

// A file that is plainly no project is refused at once, with one message and no Retry, before
// the project that is open is touched: it stays open, under its own name, and can be saved.
TEST_F(ProjectCommandsTest, AFileThatIsNoProjectIsRefusedAndTheOpenProjectKept)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* why;
    };
    const Case cases[] = {
        {"binary.pro",
         [](const std::string& p) {
             std::ofstream(p) << std::string("\x7f"
                                             "ELF\x02\x01\x01\0\0\0",
                                             10);
         },
         "it holds binary data"},
        {"notes.pro",
         [](const std::string& p) {
             std::ofstream out(p);
             for (int line = 0; line < 20000; ++line)
                 out << "Minutes of the meeting, item " << line << ": nothing to report\n";
         },
         "no keyword of a project was found at its start"},
        // Sparse: 300 MB on the file system's books, nothing written.
        {"huge.pro", [](const std::string& p) { std::filesystem::resize_file((std::ofstream(p), p), 300u << 20); },
         "it holds 300 MB, far more than a project can"},
        {"folder.pro", [](const std::string& p) { std::filesystem::create_directory(p); }, "it is a folder"},
        {"pipe.pro", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); },
         "it is a named pipe, a socket or a device, not a file"},
    };
    start();
    const std::string path = copyOfMinimal();
    openProject(path);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    const int wells = g_WellCount;
    for (const Case& c : cases) {
        const std::string refused = work.path() + c.name;
        c.make(refused);
        prompts.clearRecord();
        // Should the open of the pipe wait for a writer, the test frees it.
        std::atomic<bool> done = false;
        std::thread guard([&] {
            for (int tenth = 0; tenth < 100 && !done; ++tenth)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!done)
                ::close(::open(refused.c_str(), O_WRONLY | O_NONBLOCK));
        });
        openProject(refused);
        done = true;
        guard.join();
        ASSERT_EQ(prompts.boxes().size(), 1u) << c.name << "\n" << boxes();
        EXPECT_EQ(prompts.boxes()[0].text,
                  refused + "\nis not a Korvane project file (" + c.why + "), so it was not opened.");
        EXPECT_EQ(prompts.boxes()[0].style, BoxOk | BoxIconInformation);
        EXPECT_EQ(g_ProjectPath, path) << c.name;
        EXPECT_EQ(g_ProjectLoaded, 1) << c.name;
        EXPECT_EQ(g_WellCount, wells) << c.name;
        EXPECT_TRUE(action(Cmd::SaveProject)->isEnabled()) << c.name;
    }
}

// A project file the user made read-only is never replaced, though its folder would allow it:
// Save says so and offers Save As; No leaves everything as it was.
TEST_F(ProjectCommandsTest, SaveLeavesAReadOnlyProjectFileAndOffersSaveAs)
{
    start();
    const std::string path = copyOfMinimal();
    openProject(path);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    const std::string before = work.read("minimal.pro");
    constexpr auto kReadOnly =
        std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    std::filesystem::permissions(path, kReadOnly);
    g_ProjectSaved = 0;

    prompts.clearRecord();
    prompts.queueAnswer(AnswerNo);
    command(Cmd::SaveProject);
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "SaveData Error");
    EXPECT_EQ(prompts.boxes()[0].text,
              path
                  + "\r\nis read-only, so the project was not saved to it and the file is "
                    "as it was.\r\nSave the project under another name?");
    EXPECT_EQ(prompts.boxes()[0].style, BoxYesNo | BoxIconQuestion);
    EXPECT_EQ(g_ProjectSaved, 0);
    EXPECT_EQ(g_ProjectPath, path);

    prompts.clearRecord();
    prompts.queueAnswer(AnswerYes);
    prompts.fileChoices.push_back(work.path() + "copy.pro");
    command(Cmd::SaveProject);
    EXPECT_EQ(prompts.callCount("chooseDatasetFile 1"), 1) << boxes();
    EXPECT_EQ(g_ProjectPath, work.path() + "copy.pro");
    EXPECT_EQ(g_ProjectSaved, 1);
    EXPECT_TRUE(work.exists("copy.pro"));
    EXPECT_EQ(work.read("minimal.pro"), before);
    EXPECT_EQ(std::filesystem::status(path).permissions(), kReadOnly);
    EXPECT_FALSE(work.exists(".minimal.pro.saving"));
}

// Under a file-size limit a save fails as any other: the program goes on with the work, says why,
// and leaves neither a changed file nor a temporary.
TEST_F(ProjectCommandsTest, ASaveBeyondTheFileSizeLimitIsReportedNotFatal)
{
    start();
    const std::string path = copyOfMinimal();
    openProject(path);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    const std::string before = work.read("minimal.pro");
    g_ProjectSaved = 0;
    prompts.clearRecord();
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 256;
    ASSERT_LT(small.rlim_cur, before.size());
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    command(Cmd::SaveProject);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "SaveData Error");
    EXPECT_NE(prompts.boxes()[0].text.find("File too large"), std::string::npos) << boxes();
    EXPECT_EQ(g_ProjectSaved, 0);
    EXPECT_EQ(work.read("minimal.pro"), before);
    EXPECT_FALSE(work.exists(".minimal.pro.saving"));
}

// A foreign network file opens as the project its import makes, solved with the engine's
// compressor and pipeline curves; it has no name, so Save asks where and the file stays as it was.
TEST_F(ProjectCommandsTest, OpeningAForeignNetworkFileOpensItsImport)
{
    start();
    const std::string path = work.path() + "gathering_network.inp";
    std::filesystem::copy_file(std::string(KORVANE_SOURCE_DIR) + "/tests/data/imports/gathering_network.inp", path);
    const std::string before = work.read("gathering_network.inp");
    openProject(path);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    EXPECT_EQ(g_WellCount, 2);
    EXPECT_EQ(g_NodeCounts[1], 4);
    EXPECT_STREQ(g_NodeBlocks[1]->name[2], "C1");
    EXPECT_EQ(g_NodeCurveMain[1]->curveCount[2], 12);
    EXPECT_EQ(g_ProjectPath, "");
    command(Cmd::SaveProject);
    EXPECT_EQ(prompts.callCount("chooseDatasetFile 1"), 1);
    EXPECT_EQ(work.read("gathering_network.inp"), before);
}

TEST_F(ProjectCommandsTest, CloseProjectAsksAtTimeZeroAndHidesTheWindows)
{
    start();
    const std::string path = copyOfMinimal();
    openProject(path);
    g_ProjectSaved = 0;
    prompts.clearRecord();
    prompts.queueAnswer(AnswerCancel);
    command(Cmd::CloseProject);
    EXPECT_EQ(boxes(), "Korvane: " + SaveQuestion(path) + "\n");
    EXPECT_EQ(g_ProjectLoaded, 1);

    prompts.queueAnswer(AnswerNo);
    command(Cmd::CloseProject);
    EXPECT_EQ(g_ProjectLoaded, 0);
    EXPECT_EQ(g_ProjectPath, "");
    EXPECT_FALSE(SubWindowOf(App().wells)->isVisible());
    EXPECT_FALSE(frame().toolBar()->stepForwardButton()->isVisible());
}

TEST_F(ProjectCommandsTest, PlacementsAreSavedOnExitAndRestoredNextTime)
{
    start();
    openProject(copyOfMinimal());
    PlacedSubWindow* wells = SubWindowOf(App().wells);
    wells->showNormal();
    wells->setGeometry(10, 20, 400, 150);
    PlacedSubWindow* nodes = SubWindowOf(App().nodeListing);
    nodes->showNormal();
    nodes->setGeometry(30, 200, 500, 120);
    nodes->showMinimized();
    PlacedSubWindow* reservoirs = SubWindowOf(App().reservoirs);
    reservoirs->showNormal();
    reservoirs->setGeometry(15, 330, 450, 90);
    command(Cmd::Exit);
    ASSERT_TRUE(frame().shutDown());
    const std::string ini = config.read("korvane.ini");
    EXPECT_NE(ini.find("Wells=10,20,410,170,0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Nodes=30,200,530,320,1"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Reservoir=15,330,465,420,0"), std::string::npos) << ini;

    program.reset();
    start();
    openProject(work.path() + "minimal.pro");
    EXPECT_EQ(SubWindowOf(App().wells)->geometry(), QRect(10, 20, 400, 150));
    EXPECT_TRUE(SubWindowOf(App().nodeListing)->isMinimized());
    EXPECT_EQ(SubWindowOf(App().nodeListing)->normalGeometry(), QRect(30, 200, 500, 120));
    EXPECT_EQ(SubWindowOf(App().reservoirs)->geometry(), QRect(15, 330, 450, 90));
}

TEST(StandardLayout, WindowsAreAsHighAsTheirRows)
{
    int nodes[kLevelSlots] = {};
    nodes[1] = 2;
    nodes[2] = 1;
    StandardLayoutPlacements layout = ComputeStandardLayout(3, nodes, 0, 900);
    EXPECT_EQ(layout.wells.bottom - layout.wells.top, 97);
    EXPECT_EQ(layout.wells.right - layout.wells.left, 900);
    EXPECT_EQ(layout.nodes.top, layout.wells.bottom + 5);
    EXPECT_EQ(layout.nodes.bottom - layout.nodes.top, 108);  // 2 + (1 + heading) rows
    EXPECT_EQ(layout.reservoirs.bottom - layout.reservoirs.top, 50);
    EXPECT_EQ(layout.reservoirs.right - layout.reservoirs.left, 800);

    layout = ComputeStandardLayout(25, nodes, 4, 2000);
    EXPECT_EQ(layout.wells.bottom - layout.wells.top, 301);
    EXPECT_EQ(layout.wells.right - layout.wells.left, 1100);
    EXPECT_EQ(layout.reservoirs.bottom - layout.reservoirs.top, 12 * 4 + 50);

    // The largest project: the listings stop at 20 rows, and the three windows stay within reach.
    int many[kLevelSlots] = {};
    for (int level = 1; level <= kMaxLevels; ++level)
        many[level] = kMaxNodesPerLevel;
    layout = ComputeStandardLayout(kMaxWells, many, kMaxReservoirs, 1280);
    EXPECT_EQ(layout.wells.bottom - layout.wells.top, 301);
    EXPECT_EQ(layout.nodes.bottom - layout.nodes.top, 12 * 20 + 60);
    EXPECT_EQ(layout.reservoirs.bottom - layout.reservoirs.top, 12 * 20 + 50);
    EXPECT_LT(layout.reservoirs.bottom, 1000);
}

class RecordingChild : public ListWindow {
public:
    void draw(QPainter&) override {}
    bool command(int id) override
    {
        received.push_back(id);
        return true;
    }
    std::vector<int> received;
};

TEST_F(ProjectCommandsTest, IdsTheFrameDoesNotHandleGoToTheActiveChild)
{
    start();
    auto* child = new RecordingChild;
    QMdiSubWindow* window = frame().mdiArea()->addSubWindow(child);
    window->show();
    frame().mdiArea()->setActiveSubWindow(window);
    command(Cmd::Cut);
    command(Cmd::Delete);
    command(Cmd::NewProject + 100000);
    EXPECT_EQ(child->received, (std::vector<int>{Cmd::Cut, Cmd::Delete, Cmd::NewProject + 100000}));
}

}  // namespace

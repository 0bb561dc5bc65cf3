// The frame's title names the open project and marks unsaved changes, as desktop programs do.
#include "tests/app/frame_fixture.h"

#include "app/app_windows.h"
#include "app/frame/frame_title.h"
#include "app/frame/project_commands.h"
#include "model/edit/diagram_edits.h"
#include "model/history/grid_edits.h"
#include "model/listings/grid_commit.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

#include <filesystem>

namespace {

TEST(FrameTitleText, NamesTheProjectFileOrUntitled)
{
    EXPECT_EQ(FrameTitleText(false, "/data/field.pro"), "Korvane");
    EXPECT_EQ(FrameTitleText(true, "/data/field.pro"), "field.pro[*] - Korvane");
    EXPECT_EQ(FrameTitleText(true, "C:\\data\\field.pro"), "field.pro[*] - Korvane");
    EXPECT_EQ(FrameTitleText(true, ""), "[untitled][*] - Korvane");
}

TEST_F(FrameTest, TitleNamesTheOpenProjectAndMarksUnsavedChanges)
{
    start();
    EXPECT_EQ(frame().windowTitle(), "Korvane");

    const std::string path = work.path() + "/field one.pro";
    std::filesystem::copy_file(ExampleProjectPath("minimal.pro"), path);
    openProject(path);
    EXPECT_EQ(frame().windowTitle(), "field one.pro[*] - Korvane");
    EXPECT_FALSE(frame().isWindowModified());

    // A step is no edit: a save would write the same project.
    command(Cmd::StepForwardMenu);
    EXPECT_FALSE(frame().isWindowModified());

    command(Cmd::CloseProject);
    EXPECT_EQ(frame().windowTitle(), "Korvane");
}

// The mark follows the unsaved edits exactly: every edit sets it at once, whatever window made it;
// only a save (or an open, or a new project) clears it; steps, graphs and maximised windows move
// it neither way.
TEST_F(FrameTest, TheUnsavedMarkFollowsTheEditsAndNothingElse)
{
    start();
    const std::string path = work.path() + "field.pro";
    std::filesystem::copy_file(ExampleProjectPath("brackwater_field.pro"), path);
    std::filesystem::copy_file(ExampleProjectPath("deep_well_lift.vfp"), work.path() + "deep_well_lift.vfp");
    openProject(path);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    EXPECT_FALSE(frame().isWindowModified());
    g_ToolbarStep = g_StepUnitDays;

    const struct {
        const char* what;
        std::function<void()> act;
        bool modified;
    } steps[] = {
        {"a step", [&] { command(Cmd::StepForwardMenu); }, false},
        {"a maximised window",
         [&] {
             if (QMdiSubWindow* child = App().mdiArea->subWindowList().value(0))
                 child->showMaximized();
         },
         false},
        {"a grid edit", [&] { CommitWellCell(0, WellColumnMaximum, 11.0f); }, true},
        {"another step", [&] { command(Cmd::StepForwardMenu); }, true},
        {"the window restored",
         [&] {
             if (QMdiSubWindow* child = App().mdiArea->subWindowList().value(0))
                 child->showNormal();
         },
         true},
        {"a save", [&] { command(Cmd::SaveProject); }, false},
        {"a diagram move",
         [&] {
             MoveItemTo({ItemNode, 1, 0}, 0.3f, 0.3f);
         },
         true},
    };
    for (const auto& step : steps) {
        step.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(frame().isWindowModified(), step.modified) << step.what;
        EXPECT_EQ(frame().windowTitle().contains("field.pro[*]"), true) << step.what;
    }
}

// Exit asks to save after an edit, whether or not the forecast was stepped since; a step alone
// asks nothing. The question says what a save keeps.
TEST_F(FrameTest, ExitAsksForEditsAndNotForSteps)
{
    start();
    const std::string path = work.path() + "field.pro";
    std::filesystem::copy_file(ExampleProjectPath("minimal.pro"), path);
    openProject(path);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    g_ToolbarStep = g_StepUnitDays;
    command(Cmd::StepForwardMenu);
    ASSERT_GT(g_CurrentTime, 0.0f);
    prompts.clearRecord();
    EXPECT_TRUE(ExitProgram(false));
    EXPECT_TRUE(prompts.boxes().empty()) << boxes();
}

TEST_F(FrameTest, ExitAfterAnEditAndAStepAsks)
{
    start();
    const std::string path = work.path() + "field.pro";
    std::filesystem::copy_file(ExampleProjectPath("minimal.pro"), path);
    openProject(path);
    ASSERT_EQ(g_ProjectLoaded, 1) << boxes();
    CommitWellCell(0, WellColumnMaximum, 4.5f);
    g_ToolbarStep = g_StepUnitDays;
    command(Cmd::StepForwardMenu);
    ASSERT_GT(g_CurrentTime, 0.0f);
    prompts.clearRecord();
    prompts.queueAnswer(AnswerCancel);
    EXPECT_FALSE(ExitProgram(false));
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].text,
              "Save project file " + path
                  + " first?\nA save keeps the project's data and your edits, not the "
                    "forecast's steps.");
}

}  // namespace

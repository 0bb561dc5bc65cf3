#include "model/commands/project_checks.h"

#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"
#include "platform/recording_ui_services.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

namespace {

class ProjectChecks : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(m_ui.pendingAnswers(), 0u) << "answers were scripted for message boxes that never came";
        g_ProjectSaved = 1;
    }

    RecordingUiServices m_ui;
    ScopedUiServices m_installed{m_ui};
    int m_saves = 0;
    bool m_saveWrites = true;
    std::function<bool()> m_save = [this] {
        ++m_saves;
        return m_saveWrites;
    };
};

}  // namespace

TEST_F(ProjectChecks, SavedProjectsAreNotAskedAbout)
{
    g_ProjectSaved = 1;
    EXPECT_TRUE(AskSaveProject("/data/a.pro", m_save));
    EXPECT_TRUE(m_ui.boxes().empty());
}

TEST_F(ProjectChecks, UnsavedWithoutANameIsOfferedForSavingToo)
{
    g_ProjectSaved = 0;
    m_ui.queueAnswer(AnswerYes);
    EXPECT_TRUE(AskSaveProject("", m_save));
    EXPECT_EQ(m_saves, 1);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, "Save project file [untitled] first?");

    m_ui.queueAnswer(AnswerCancel);
    EXPECT_FALSE(AskSaveProject("", m_save));
    EXPECT_EQ(m_saves, 1);
}

TEST_F(ProjectChecks, ASaveThatWroteNothingKeepsTheProject)
{
    // A Save As the user cancelled, or a write that failed: the changes must not be dropped.
    g_ProjectSaved = 0;
    m_saveWrites = false;
    for (const char* path : {"", "/data/a.pro"}) {
        m_ui.queueAnswer(AnswerYes);
        EXPECT_FALSE(AskSaveProject(path, m_save)) << path;
    }
    EXPECT_EQ(m_saves, 2);
}

TEST_F(ProjectChecks, TheAnswerDecides)
{
    g_ProjectSaved = 0;
    struct Case {
        int answer;
        bool result;
        int saves;
    } cases[] = {{AnswerYes, true, 1}, {AnswerNo, true, 0}, {AnswerCancel, false, 0}};
    for (const Case& c : cases) {
        m_saves = 0;
        m_ui.clearRecord();
        m_ui.queueAnswer(c.answer);
        EXPECT_EQ(AskSaveProject("/data/a.pro", m_save), c.result) << c.answer;
        EXPECT_EQ(m_saves, c.saves) << c.answer;
        ASSERT_EQ(m_ui.boxes().size(), 1u);
        EXPECT_EQ(m_ui.boxes()[0].text, "Save project file /data/a.pro first?");
        EXPECT_EQ(m_ui.boxes()[0].caption, "Korvane");
        EXPECT_EQ(m_ui.boxes()[0].style, BoxYesNoCancel | BoxIconQuestion);
    }
}

TEST_F(ProjectChecks, ProbeTheWorkingFolder)
{
    TempFolder folder;
    const std::string saved = g_WorkDir;
    g_WorkDir = folder.path();
    EXPECT_TRUE(ProbeTempFile());
    g_WorkDir = folder.path() + "missing/";
    EXPECT_FALSE(ProbeTempFile());
    g_WorkDir = saved;
}

TEST_F(ProjectChecks, DumpComparisonCopiesNonBlankLines)
{
    TempFolder folder;
    std::string input = "first\n\n   \nsecond\r\n" + std::string(250, 'L') + "\nlast";
    for (int i = 0; i < 200; ++i)
        input += "\nrow";
    folder.write("camp110c.txt", input);
    EXPECT_EQ(DumpComparison(folder.path()), 204);
    std::string expected = "first\nsecond\n" + std::string(199, 'L') + "\nlast\n";
    for (int i = 0; i < 200; ++i)
        expected += "row\n";
    EXPECT_EQ(folder.read("cmp110bc.txt"), expected);
    EXPECT_EQ(m_ui.callCount("showToolbarText     100"), 1);
    EXPECT_EQ(m_ui.callCount("showToolbarText     200"), 1);
    EXPECT_EQ(DumpComparison(folder.path() + "none/"), -1);
}

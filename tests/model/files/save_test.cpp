// Saving a project: through a symbolic link the file it leads to is written and the link kept; a
// failed save says why, from the system's reason, and keeps the old file; a temporary file left
// by a killed save is removed by the next save.
#include "tests/model/files/project_file_fixture.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using ProjectSaveTest = ProjectFileTest;

int FilesIn(const std::string& folder)
{
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++entries;
    }
    return entries;
}

TEST_F(ProjectSaveTest, SaveThroughALinkWritesWhatItLeadsToAndKeepsTheLink)
{
    ASSERT_EQ(readPath(ExamplePath("minimal.pro")), 0);
    std::filesystem::create_directory(folder.path() + "projects");
    folder.write("projects/field.pro", "the old file\r\n");
    std::filesystem::create_symlink("projects/field.pro", folder.path() + "field.pro");
    g_ProjectPath = folder.path() + "field.pro";
    g_ProjectSaved = 0;
    EXPECT_EQ(SaveData(1), 1);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(g_ProjectSaved, 1);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "field.pro"));
    EXPECT_EQ(folder.read("projects/field.pro"), ComposeProjectText());
    EXPECT_EQ(FilesIn(folder.path() + "projects"), 1);
    // The saved file reads back through the link.
    ASSERT_EQ(readPath(folder.path() + "field.pro"), 0);
    EXPECT_EQ(g_WellCount, 1);
}

TEST_F(ProjectSaveTest, FailedSaveSaysWhyAndKeepsTheOldFile)
{
    ASSERT_EQ(readPath(ExamplePath("minimal.pro")), 0);
    folder.write("plain", "a file, not a folder");
    folder.write("old.pro", "the old file\r\n");
    struct Case {
        const char* what;
        std::string path;
        std::string reason;
        bool sizeLimit = false;  // the file-size limit stops the write halfway, as a full disk does
    } cases[] = {
        {"a folder that is a file", folder.path() + "plain/new.pro", "Not a directory"},
        {"a write stopped halfway", folder.path() + "old.pro", "File too large", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.clearRecord();
        g_ProjectPath = c.path;
        g_ProjectSaved = 0;
        int saved = 0;
        if (c.sizeLimit) {
            rlimit limit{};
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
            const rlimit kept = limit;
            auto previous = std::signal(SIGXFSZ, SIG_IGN);
            limit.rlim_cur = 64;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
            saved = SaveData(1);
            ::setrlimit(RLIMIT_FSIZE, &kept);
            std::signal(SIGXFSZ, previous);
        } else {
            saved = SaveData(1);
        }
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(g_ProjectSaved, 0);
        ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
        EXPECT_EQ(ui.boxes()[0].caption, "SaveData Error");
        const std::string& text = ui.boxes()[0].text;
        EXPECT_EQ(text.rfind("The project could not be saved to\r\n" + c.path + "\r\n", 0), 0u) << text;
        EXPECT_NE(text.find(": " + c.reason + ".\r\nThe file on disk is as it was."), std::string::npos) << text;
        EXPECT_EQ(folder.read("old.pro"), "the old file\r\n");
        EXPECT_EQ(FilesIn(folder.path()), 2);  // plain and old.pro: no temporary left
    }
}

TEST_F(ProjectSaveTest, SaveIntoAReadOnlyFolderSaysPermission)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    ASSERT_EQ(readPath(ExamplePath("minimal.pro")), 0);
    folder.write("old.pro", "the old file\r\n");
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    g_ProjectPath = folder.path() + "old.pro";
    EXPECT_EQ(SaveData(1), 0);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(boxTextContains(": Permission denied.\r\n")) << boxesShown();
    EXPECT_EQ(folder.read("old.pro"), "the old file\r\n");
}

TEST_F(ProjectSaveTest, TemporaryLeftByAKilledSaveIsRemovedByTheNextSave)
{
    ASSERT_EQ(readPath(ExamplePath("minimal.pro")), 0);
    folder.write("field.pro", "the old file\r\n");
    folder.write(".field.pro.saving", "SOURCE Korvane\r\nWELLNAME HALF");  // cut short by the kill
    g_ProjectPath = folder.path() + "field.pro";
    EXPECT_EQ(SaveData(1), 1);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(folder.read("field.pro"), ComposeProjectText());
    EXPECT_FALSE(folder.exists(".field.pro.saving"));
    EXPECT_EQ(FilesIn(folder.path()), 1);
}

}  // namespace

namespace {

// The lift-table name the save at `path` writes for the first well.
std::string SavedLiftTableName(const std::string& path)
{
    const std::string text = ReadFileText(path);
    const std::string keyword = "USEIPR&VFPFILE\r\n";
    const std::size_t at = text.find(keyword);
    if (at == std::string::npos)
        return "";
    const std::size_t start = at + keyword.size();
    return text.substr(start, text.find("\r\n", start) - start);
}

}  // namespace

// A project saved into another folder (Save As) names a lift table it names relative to its own
// folder from the new one, so that the saved project reads the same table; a name that reaches the
// table from the new folder as well, and a whole path, are kept as they stand.
TEST_F(ProjectSaveTest, SaveAsIntoAnotherFolderKeepsTheLiftTablesFound)
{
    std::filesystem::create_directories(folder.path() + "field/tables");
    std::filesystem::create_directories(folder.path() + "copies/march");
    std::filesystem::copy_file(ExamplePath("deep_well_lift.vfp"), folder.path() + "field/tables/lift.vfp");
    const std::string text = "SOURCE Korvane\nWELLNAME V\nASGNRES R\nWELLDEPTH 14400\nUSEIPR&VFPFILE\ntables/lift.vfp\n"
                             "RESNAME R\nPRSRES 3000\nOGIPMMCF 10\nYIELD 1\n";
    ASSERT_EQ(readText(CrLf(text), 0, "field/project.pro"), 0);
    ASSERT_TRUE(ui.boxes().empty()) << boxesShown();
    ASSERT_NE(g_WellVfpTables[0], nullptr);

    struct Step {
        const char* to;    // the Save As, under the test's folder
        const char* name;  // the name it writes
    } steps[] = {
        {"copies/march/saved.pro", "../../field/tables/lift.vfp"},
        {"copies/march/again.pro", "../../field/tables/lift.vfp"},  // a second save there
        {"copies/other.pro", "../field/tables/lift.vfp"},
        {"field/back.pro", "../field/tables/lift.vfp"},  // it reaches the table from there too
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.to);
        g_ProjectPath = folder.path() + step.to;
        ASSERT_EQ(SaveData(1), 1);
        EXPECT_EQ(SavedLiftTableName(g_ProjectPath), step.name);
        // The saved project reads the same table, and is then saved as it reads.
        const std::string saved = ReadFileText(g_ProjectPath);
        ASSERT_EQ(readPath(folder.path() + step.to), 0);
        EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
        EXPECT_NE(g_WellVfpTables[0], nullptr);
        EXPECT_EQ(ComposeProjectText(), saved);
    }

    const std::string whole = folder.path() + "field/tables/lift.vfp";
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\nWELLNAME V\nASGNRES R\nWELLDEPTH 14400\nUSEIPR&VFPFILE\n" + whole
                            + "\nRESNAME R\nPRSRES 3000\nOGIPMMCF 10\nYIELD 1\n"),
                       0, "field/whole.pro"),
              0);
    g_ProjectPath = folder.path() + "copies/whole.pro";
    ASSERT_EQ(SaveData(1), 1);
    EXPECT_EQ(SavedLiftTableName(g_ProjectPath), whole);
}

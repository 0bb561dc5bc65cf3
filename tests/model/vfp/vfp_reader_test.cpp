// The lift-table reader: axes, continuation lines, comments, the row layouts of gas and liquid
// tables, and the two messages.
#include "model/files/lift_table_names.h"
#include "model/vfp/vfp_reader.h"
#include "tests/model/files/project_file_fixture.h"

namespace {

using VfpReaderTest = ProjectFileTest;

std::string VfpPath(const std::string& name) { return TestDataPath("vfp/" + name); }

TEST_F(VfpReaderTest, GasTableReadsEveryTubingHeadPressure)
{
    ASSERT_EQ(ReadVfpFile(VfpPath("gas_twelve_thp.vfp"), 3), 1);
    EXPECT_TRUE(ui.boxes().empty());
    const VfpTable* t = g_WellVfpTables[3];
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->datum, 9500.5);
    EXPECT_EQ(t->rateKind, 1);
    EXPECT_EQ(t->countQgas, 3);  // "100 200 >" continued by "300"
    EXPECT_DOUBLE_EQ(t->qgas[2], 300.0);
    EXPECT_EQ(t->countThp, 12);
    EXPECT_DOUBLE_EQ(t->thp[11], 1200.0);
    // The twelfth pressure of each row is read (earlier versions stopped at eleven), and a comment
    // between the rows shifts nothing.
    EXPECT_DOUBLE_EQ(t->pressure[0][0][0][0], 1000.0);
    EXPECT_DOUBLE_EQ(t->pressure[0][0][0][11], 1011.0);
    EXPECT_DOUBLE_EQ(t->pressure[0][0][1][0], 2000.0);
    EXPECT_DOUBLE_EQ(t->pressure[0][0][2][11], 3011.0);
}

TEST_F(VfpReaderTest, LiquidTableIsStoredByGlrWaterCutAndRate)
{
    ASSERT_EQ(ReadVfpFile(VfpPath("liquid.vfp"), 0), 1);
    const VfpTable* t = g_WellVfpTables[0];
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rateKind, 0);
    EXPECT_EQ(t->countQliq, 2);
    EXPECT_EQ(t->countWcut, 3);
    // Row (rate 2, GLR 1, WCUT 3) holds 100 + 0 + 2 and 107.
    EXPECT_DOUBLE_EQ(t->pressure[0][2][1][0], 102.0);
    EXPECT_DOUBLE_EQ(t->pressure[0][2][1][1], 107.0);
    EXPECT_DOUBLE_EQ(t->pressure[1][0][0][0], 10.0);
}

TEST_F(VfpReaderTest, TableWithoutAnAxisIsRejected)
{
    ASSERT_EQ(ReadVfpFile(VfpPath("no_thp.vfp"), 5), 1);
    EXPECT_EQ(g_WellVfpTables[5], nullptr);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, "the data inside your VFP file does not match the correct format");
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Warning");
}

TEST_F(VfpReaderTest, MissingFileLeavesTheWellWithoutATable)
{
    ASSERT_EQ(ReadVfpFile(VfpPath("gas_twelve_thp.vfp"), 2), 1);
    ASSERT_NE(g_WellVfpTables[2], nullptr);
    EXPECT_EQ(ReadVfpFile(VfpPath("none.vfp"), 2), 0);
    EXPECT_EQ(g_WellVfpTables[2], nullptr);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "VFP Target filename " + VfpPath("none.vfp") + " does not exist, please check this file");
}

TEST_F(VfpReaderTest, BackslashPathsAndLongLines)
{
    // A name as a Windows project holds it, relative to the project's folder.
    ASSERT_EQ(ReadVfpFile("sub\\long_lines.vfp", 1, TestDataPath("vfp/")), 1);
    EXPECT_TRUE(ui.boxes().empty());
    const VfpTable* t = g_WellVfpTables[1];
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->countQgas, 10);
    EXPECT_DOUBLE_EQ(t->qgas[9], 99.0);  // after 300 blanks, past any 255-character limit
    EXPECT_DOUBLE_EQ(t->pressure[0][0][9][1], 2.0);
}

TEST_F(VfpReaderTest, ProjectWellReadsItsTableBesideTheProject)
{
    folder.write("lift.vfp", ReadFileText(VfpPath("gas_twelve_thp.vfp")));
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\nWELLNAME V\nASGNRES R\nWELLDEPTH 8000\nUSEIPR&VFPFILE\nlift.vfp\n"
                            "RESNAME R\nPRSRES 3000\nOGIPMMCF 10\nYIELD 1\n")),
              0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_NE(g_WellVfpTables[0], nullptr);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[0].tbgMd, 8000.0f);
    EXPECT_EQ(g_WellVfpFileNames[0], "lift.vfp");
}

// A relative lift-table name is the project's: with a file of the same name in the folder the
// program was started from, the project's own table is read (it was the other one), and a save
// keeps the name as it stands.
TEST_F(VfpReaderTest, ProjectsOwnTableIsReadBeforeOneOfTheSameNameInTheWorkingFolder)
{
    folder.write("lift.vfp", ReadFileText(VfpPath("gas_twelve_thp.vfp")));
    const TempFolder start;
    start.write("lift.vfp", ReadFileText(VfpPath("sub/long_lines.vfp")));
    const std::filesystem::path keptCurrent = std::filesystem::current_path();
    std::filesystem::current_path(start.path());
    const int read = readText(CrLf("SOURCE Korvane\nWELLNAME V\nASGNRES R\nWELLDEPTH 8000\nUSEIPR&VFPFILE\n"
                                   "lift.vfp\nRESNAME R\nPRSRES 3000\nOGIPMMCF 10\nYIELD 1\n"));
    const std::string savedName = LiftTableNameFrom("lift.vfp", folder.path(), folder.path());
    std::filesystem::current_path(keptCurrent);
    ASSERT_EQ(read, 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    const VfpTable* t = g_WellVfpTables[0];
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->countThp, 12);  // gas_twelve_thp.vfp, not long_lines.vfp
    EXPECT_EQ(t->countQgas, 3);
    EXPECT_EQ(savedName, "lift.vfp");
}

// A lift table holding a number no well calculation can use ("nan", "inf", or 1e39, beyond what the
// rates and pressures are held in) took it as it stood; an axis cut at it would lay every later row
// against the wrong rates. The table is not taken, and the lines are named in a Data Input Error box,
// the project reader's own when a project is read.
TEST_F(VfpReaderTest, NumbersATableCannotUseAreRefusedAndTheTableIsNotTaken)
{
    const std::string good = ReadFileText(VfpPath("gas_twelve_thp.vfp"));
    struct Case {
        const char* what;
        std::string from;  // the text replaced
        std::string to;
        int line;           // the number of the line named
        std::string shown;  // and its text, continued
    } cases[] = {
        {"nan in the rates", "QGAS 100 200 >", "QGAS 100 nan >", 3, "QGAS 100 nan 300"},
        {"inf in the tubing-head pressures", "THP 100 200 300", "THP 100 inf 300", 7,
         "THP 100 inf 300 400 500 600 700 800 900 1000 1100 1200"},
        {"1e39 in a pressure row", "2000 2001 2002", "2000 1e39 2002", 12,
         "1 1 2 2000 1e39 2002 2003 2004 2005 2006 2007 2008 2009 2010 2011"},
        {"-inf as the datum", "BHPTAB 7 9500.5", "BHPTAB 7 -inf", 2, "BHPTAB 7 -inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = good;
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        folder.write("bad.vfp", text);
        const std::string& shown = c.shown;

        ui.clearRecord();
        ASSERT_EQ(ReadVfpFile(folder.path() + "bad.vfp", 2), 1);
        EXPECT_EQ(g_WellVfpTables[2], nullptr);
        ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
        EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
        EXPECT_TRUE(boxTextContains("  line " + std::to_string(c.line) + ": " + shown)) << boxesShown();

        const std::string project = CrLf("SOURCE Korvane 9/14/2023\nWELLNAME W1\nASGNRES R1\nUSEIPR&VFPFILE\nbad.vfp\n"
                                         "RESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nYIELD 10\n");
        ASSERT_EQ(readText(project), 0);
        EXPECT_EQ(g_WellVfpTables[0], nullptr);
        ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
        EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
        EXPECT_TRUE(boxTextContains("  line " + std::to_string(c.line) + " of bad.vfp: " + shown
                                    + " (the lift table of well W1 is not taken)\n"))
            << boxesShown();
    }
    // The same table with its numbers as they were is taken.
    folder.write("good.vfp", good);
    ui.clearRecord();
    ASSERT_EQ(ReadVfpFile(folder.path() + "good.vfp", 2), 1);
    EXPECT_NE(g_WellVfpTables[2], nullptr);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
}

}  // namespace

#include "engine/wells/sensitivity_import.h"
#include "model/util/file_size_limit.h"
#include "tests/engine/wells/well_curve_fixture.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string kFixture = std::string(KORVANE_TEST_DATA) + "/imports/sensitivity_intersections.rpt";

class SensitivityImportTest : public WellCurveTest {
protected:
    // A report of the block alone: the marker, six lines, the key row, one line, the data rows.
    std::string Report(const std::string& keyRow, const std::string& rows)
    {
        std::string text = "header\n                             *** SENSITIVITY INTERSECTIONS ***\n";
        for (int i = 0; i < 6; ++i)
            text += "  text\n";
        text += keyRow + "\n  ------\n" + rows;
        folder.write("report.rpt", text);
        return folder.path() + "report.rpt";
    }

    TempFolder folder;
};

// The fixture's three columns (keys 1200, 400 and 800 psig): a row repeating a pressure replaces
// the one before it, the zero-pressure row is dropped, rates come in Mscf/d, and the text line
// ends the data (the row after it is not read).
TEST_F(SensitivityImportTest, FixtureReportGivesThreeCurves)
{
    EXPECT_EQ(ImportSensitivityCurves(kWell, kFixture), SensitivityImport::Imported);
    ASSERT_EQ(CurveCount(), 3);
    EXPECT_EQ(Key(0), 1200.0f);
    EXPECT_EQ(Key(1), 800.0f);
    EXPECT_EQ(Key(2), 400.0f);
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{3000.0f, 1.5f}, {2500.0f, 1.1f}, {2000.0f, 0.8f}, {1500.0f, 0.0f}}));
    EXPECT_EQ(Points(2), (std::vector<WellPoint>{{3000.0f, 3.2f}, {2500.0f, 2.5f}, {2000.0f, 1.9f}, {1500.0f, 1.2f}}));
    EXPECT_TRUE(ui.boxes().empty());
}

// Twenty columns on a well without curves: fifteen curves, the last five columns dropped.
TEST_F(SensitivityImportTest, TwentyColumnsGiveFifteenCurves)
{
    std::string keys, row = "  2000.0";
    for (int k = 1; k <= 20; ++k) {
        keys += " " + std::to_string(100 * k) + ".0";
        row += " " + std::to_string(1000 * k) + ".0";
    }
    EXPECT_EQ(ImportSensitivityCurves(kWell, Report(keys, row + "\n")), SensitivityImport::Imported);
    ASSERT_EQ(CurveCount(), 15);
    EXPECT_EQ(Key(0), 1500.0f);
    EXPECT_EQ(Key(14), 100.0f);
    EXPECT_EQ(Points(14), (std::vector<WellPoint>{{2000.0f, 1.0f}}));
    // The five columns left out are named.
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_NE(ui.boxes()[0].text.find("were not imported: 1600 1700 1800 1900 2000"), std::string::npos)
        << ui.boxes()[0].text;
}

// A well with three curves keeps a cleared slot before the new curves when the user agrees.
TEST_F(SensitivityImportTest, AddingToAWellLeavesAClearedGap)
{
    SetCurve(0, 900.0f, {{3000.0f, 6.0f}});
    SetCurve(1, 700.0f, {{3000.0f, 7.0f}});
    SetCurve(2, 600.0f, {{3000.0f, 8.0f}});
    SetCurve(3, 550.0f, {{1.0f, 1.0f}});  // stale data in the slot past the curves
    g_WellCurveHead->curveCount[kWell] = 3;
    ui.queueAnswer(AnswerOk);
    EXPECT_EQ(ImportSensitivityCurves(kWell, kFixture), SensitivityImport::Imported);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Warning");
    ASSERT_EQ(CurveCount(), 7);  // 3, the gap and 3 new
    EXPECT_EQ(Key(0), 1200.0f);
    EXPECT_EQ(Key(5), 400.0f);
    EXPECT_EQ(Key(6), 0.0f);  // the gap, emptied, sorts last
    EXPECT_TRUE(Points(6).empty());
}

TEST_F(SensitivityImportTest, CancelLeavesTheWellAsItWas)
{
    SetCurve(0, 900.0f, {{3000.0f, 6.0f}});
    ui.queueAnswer(AnswerCancel);
    EXPECT_EQ(ImportSensitivityCurves(kWell, kFixture), SensitivityImport::Cancelled);
    ASSERT_EQ(CurveCount(), 1);
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{3000.0f, 6.0f}}));
}

// A file without the block: the user is told, and Yes opens the help's start page.
TEST_F(SensitivityImportTest, FileWithoutTheBlockIsRefused)
{
    folder.write("other.rpt", "   *** SENSITIVITY ***\n1 2 3\n");
    ui.queueAnswer(AnswerYes);
    EXPECT_EQ(ImportSensitivityCurves(kWell, folder.path() + "other.rpt"), SensitivityImport::NoData);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "This file does not contain the proper data\nPress YES to go to the help file on this subject");
    EXPECT_EQ(ui.boxes()[0].caption, "OpenFlow Import File Error");
    EXPECT_EQ(ui.callCount("showHelpTopic "), 1);
    EXPECT_EQ(CurveCount(), 0);
}

// Malformed lines: a key row without numbers gives nothing to import; a data row with fewer rates
// than columns cannot say which is missing (its rates would slide onto the curves before them), so
// it is refused by name; a text line ends the data.
TEST_F(SensitivityImportTest, MalformedLines)
{
    EXPECT_EQ(ImportSensitivityCurves(kWell, Report("  keys   missing", "  2000.0 100.0\n")),
              SensitivityImport::NoData);
    EXPECT_EQ(CurveCount(), 0);
    ui.clearRecord();
    EXPECT_EQ(ImportSensitivityCurves(
                  kWell, Report("  600.0  300.0", "  2000.0 100.0 50.0\n  2500.0 100.0\n  bad\n  1000 5 5\n")),
              SensitivityImport::Imported);
    ASSERT_EQ(CurveCount(), 2);
    EXPECT_EQ(Points(1), (std::vector<WellPoint>{{2000.0f, 0.05f}}));
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{2000.0f, 0.1f}}));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_NE(ui.boxes()[0].text.find("line 12:   2500.0 100.0  (2 values where the pressure and 2 rates are due)"),
              std::string::npos)
        << ui.boxes()[0].text;
}

// Values no well's curve can hold: negative or huge pressures and rates leave their row out, by
// name; a negative sensitivity value leaves the whole block out.
TEST_F(SensitivityImportTest, ValuesOutOfRangeAreRefusedByName)
{
    const char* const refused[] = {"  1500.0  1e38  700.0", "  1200.0  -5.0  7", "  -100.0  500.0  600.0",
                                   "  40000.0  500.0  600.0", "  900.0  500.0  600.0  700.0"};
    std::string rows = "  2000.0  1900.0  1500.0\n";
    for (const char* row : refused)
        rows += std::string(row) + "\n";
    EXPECT_EQ(ImportSensitivityCurves(kWell, Report("  600.0  300.0", rows)), SensitivityImport::Imported);
    ASSERT_EQ(CurveCount(), 2);
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{2000.0f, 1.9f}}));
    ASSERT_EQ(ui.boxes().size(), 1u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(ui.boxes()[0].text.find("line " + std::to_string(12 + i) + ": " + refused[i]), std::string::npos)
            << ui.boxes()[0].text;

    ui.clearRecord();
    EXPECT_EQ(ImportSensitivityCurves(kWell, Report("  600.0  -300.0", "  2000.0 100.0 50.0\n")),
              SensitivityImport::NoData);
    EXPECT_EQ(CurveCount(), 2);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_NE(ui.boxes()[0].text.find("line 9:   600.0  -300.0"), std::string::npos) << ui.boxes()[0].text;
}

// A line longer than any buffer is read whole: its last rate is not cut short.
TEST_F(SensitivityImportTest, LongLinesAreReadWhole)
{
    const std::string pad(600, ' ');
    EXPECT_EQ(ImportSensitivityCurves(kWell, Report("  600.0", "  2000.0" + pad + "25000.0\n")),
              SensitivityImport::Imported);
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{2000.0f, 25.0f}}));
    EXPECT_TRUE(ui.boxes().empty());
}

// A well whose curve slots are full gets nothing and is told so, never "imported".
TEST_F(SensitivityImportTest, AWellWithoutRoomIsTold)
{
    for (int curve = 0; curve < 14; ++curve)
        SetCurve(curve, 100.0f * static_cast<float>(curve + 1), {{3000.0f, 1.0f}});
    g_WellCurveHead->curveCount[kWell] = 14;
    EXPECT_EQ(ImportSensitivityCurves(kWell, kFixture), SensitivityImport::NoRoom);
    EXPECT_EQ(CurveCount(), 14);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_NE(ui.boxes()[0].text.find("no curve was imported"), std::string::npos) << ui.boxes()[0].text;
}

// A value with a letter or a comma inside would read as part of a number or as 0 and put a point
// out of line: its row is left out and named, and the other rows are imported.
TEST_F(SensitivityImportTest, RowsWithAValueThatIsNotANumberAreRefusedByName)
{
    const char* const refused[] = {"  1500.0  1O00.0  700.0", "  1200.0  x  7",       "  1000.0  2,500  600.0",
                                   "  900.0  500.0  nan",     "  800.0  4e99  300.0", "  7OO.0  100.0  50.0"};
    std::string rows = "  2000.0  1900.0  1500.0\n";
    for (const char* row : refused)
        rows += std::string(row) + "\n";
    rows += "  500.0  400.0  200.0\n";
    EXPECT_EQ(ImportSensitivityCurves(kWell, Report("  600.0  300.0", rows)), SensitivityImport::Imported);
    ASSERT_EQ(CurveCount(), 2);
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{2000.0f, 1.9f}, {500.0f, 0.4f}}));
    EXPECT_EQ(Points(1), (std::vector<WellPoint>{{2000.0f, 1.5f}, {500.0f, 0.2f}}));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(ui.boxes()[0].text.find("line " + std::to_string(12 + i) + ": " + refused[i]), std::string::npos)
            << ui.boxes()[0].text;

    // A key row with such a value imports nothing, and says which line it is.
    ui.clearRecord();
    EXPECT_EQ(ImportSensitivityCurves(kWell, Report("  600.0  3OO.0", "  2000.0 100.0 50.0\n")),
              SensitivityImport::NoData);
    EXPECT_EQ(CurveCount(), 2);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_NE(ui.boxes()[0].text.find("line 9:   600.0  3OO.0"), std::string::npos) << ui.boxes()[0].text;
}

// A file that cannot be read is named with the reason; the well is unchanged.
TEST_F(SensitivityImportTest, UnreadableFileIsNamed)
{
    EXPECT_EQ(ImportSensitivityCurves(kWell, folder.path() + "missing.rpt"), SensitivityImport::Unreadable);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_NE(ui.boxes()[0].text.find("missing.rpt cannot be read: it does not exist"), std::string::npos)
        << ui.boxes()[0].text;
    EXPECT_EQ(CurveCount(), 0);

    // Over the size a file of a project may have (a sparse file: nothing is written).
    folder.write("huge.rpt", "");
    std::filesystem::resize_file(folder.path() + "huge.rpt", kProjectFileSizeLimit + 1);
    ui.clearRecord();
    EXPECT_EQ(ImportSensitivityCurves(kWell, folder.path() + "huge.rpt"), SensitivityImport::Unreadable);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_NE(ui.boxes()[0].text.find(kFileTooLargeReason), std::string::npos) << ui.boxes()[0].text;
}

}  // namespace

// The well dialog's plot and sub-dialogs: a well test typed and merged, Ctrl-click merging a point,
// a dragged point, clicks adding rate-table rows up to the rows the grid holds, the capital and the
// rate deflaters, the import and the export.
#include "tests/app/well_dialog_test_fixture.h"

#include "app/dialogs/curve_plot.h"
#include "app/dialogs/well_sub_dialogs.h"
#include "app/qt/file_dialogs.h"
#include "engine/wells/well_entry.h"
#include "model/files/project_writer.h"
#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"
#include "model/vfp/vfp_reader.h"

#include <QTest>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using namespace WellDialogId;

// A test typed into the well-test utility joins the curve whose key lies within 50 psi; one far
// from every key makes a curve of its own. The well dialog shows the merged curves at once.
TEST_F(WellDialogTest, WellTestTypedAndMerged)
{
    const auto dialog = openAt("N-01");
    const int well = g_CurrentWell;
    ASSERT_EQ(g_WellCurveHead->curveCount[well], 2);
    ASSERT_EQ(g_WellCurveHead->psep[well][0], 800.0f);
    Choose(Find<QComboBox>(dialog.get(), CurveCombo), 0);
    const int points = g_WellCurveHead->pointCount[well][0];
    RunModal(
        "WELLTESTDATA",
        [&](QDialog& test) {
            EXPECT_EQ(test.windowTitle(), "Well Test Importing Utility");
            Type(Find<QLineEdit>(&test, WellSubDialogId::TestRate), "9.5");
            Type(Find<QLineEdit>(&test, WellSubDialogId::TestTubingPressure), "830");
            Type(Find<QLineEdit>(&test, WellSubDialogId::TestReservoirPressure), "3400");
            Click(Find<QPushButton>(&test, WellSubDialogId::TestApply));
            EXPECT_EQ(g_WellCurveHead->pointCount[well][0], points + 1);
            // Shown in the well dialog before the next test is typed.
            EXPECT_EQ(g_CurrentWellCurve, 0);
            EXPECT_EQ(Find<QLineEdit>(dialog.get(), FirstRow + 1)->text(), "3400");
            EXPECT_EQ(dialog->plot()->curves()[0].points.size(), static_cast<std::size_t>(points + 1));
            Type(Find<QLineEdit>(&test, WellSubDialogId::TestTubingPressure), "100");
            Click(Find<QPushButton>(&test, WellSubDialogId::TestApply));
            Click(Find<QPushButton>(&test, WellSubDialogId::TestDone));
        },
        [&] { Click(Find<QPushButton>(dialog.get(), MatchPoints)); });
    Settle();
    const WellCurveHead& head = *g_WellCurveHead;
    ASSERT_EQ(head.curveCount[well], 3);
    EXPECT_EQ(head.psep[well][0], 800.0f);
    EXPECT_EQ(head.psep[well][2], 100.0f);
    for (int c = 0; c < 3; ++c)
        for (int j = 1; j < head.pointCount[well][c]; ++j)
            EXPECT_GE(g_WellCurveRates->value[well][c][j - 1], g_WellCurveRates->value[well][c][j]) << c << " " << j;
    EXPECT_EQ(Find<QComboBox>(dialog.get(), CurveCombo)->count(), 3);
    EXPECT_EQ(boxes(), "");
    dialog->reject();
}

// A test is merged only when all three of its boxes hold numbers: a refused box (a rate "abc", a
// tubing pressure "1.2.3" that would have made a curve keyed 1.2, a box left empty) is named in the
// message and the well's curves stay as they were, so the well's OK saves nothing of it.
TEST_F(WellDialogTest, ARefusedWellTestMergesNothing)
{
    const auto dialog = openAt("N-01");
    const int well = g_CurrentWell;
    const WellCurveHead head = *g_WellCurveHead;
    const auto rates = std::make_unique<WellCurvePoints>(*g_WellCurveRates);
    const auto pressures = std::make_unique<WellCurvePoints>(*g_WellCurvePressures);
    const struct {
        const char* rate;
        const char* tubing;
        const char* reservoir;
        const char* named;  // the refused box's field in the message
    } cases[] = {
        {"abc", "830", "3400", "Rate MM/D (x scale): \"abc\" is not a number"},
        {"9.5", "1.2.3", "3400", "Flowing Tbg Press psig (Curve val): \"1.2.3\" is not a number"},
        {"9.5", "830", "", "Reservoir Pressure  psig (y scale): \"\" is empty"},
        {"-2", "830", "3400", "Rate MM/D (x scale): \"-2\" is below 0"},
    };
    RunModal(
        "WELLTESTDATA",
        [&](QDialog& test) {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.named);
                ui.clearRecord();
                Type(Find<QLineEdit>(&test, WellSubDialogId::TestRate), c.rate);
                Type(Find<QLineEdit>(&test, WellSubDialogId::TestTubingPressure), c.tubing);
                Type(Find<QLineEdit>(&test, WellSubDialogId::TestReservoirPressure), c.reservoir);
                Click(Find<QPushButton>(&test, WellSubDialogId::TestApply));
                ASSERT_EQ(ui.boxes().size(), 1u) << boxes();
                EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
                EXPECT_NE(ui.boxes()[0].text.find(c.named), std::string::npos) << boxes();
                EXPECT_EQ(g_WellCurveHead->curveCount[well], head.curveCount[well]);
            }
            Click(Find<QPushButton>(&test, WellSubDialogId::TestDone));
        },
        [&] { Click(Find<QPushButton>(dialog.get(), MatchPoints)); });
    Settle();
    ui.clearRecord();
    Click(Find<QPushButton>(dialog.get(), kOkId));
    Settle();
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(std::memcmp(g_WellCurveHead, &head, sizeof head), 0) << "no curve or point was added";
    EXPECT_EQ(std::memcmp(g_WellCurveRates, rates.get(), sizeof *rates), 0);
    EXPECT_EQ(std::memcmp(g_WellCurvePressures, pressures.get(), sizeof *pressures), 0);
}

// Ctrl-click in the plot merges the point under the mouse into the current curve.
TEST_F(WellDialogTest, CtrlClickMergesThePoint)
{
    const auto dialog = openAt("N-01");
    const int well = g_CurrentWell;
    Choose(Find<QComboBox>(dialog.get(), CurveCombo), 0);
    CurvePlot* plot = dialog->plot();
    ASSERT_TRUE(plot->scaled());
    const int points = g_WellCurveHead->pointCount[well][0];
    const QPoint at = plot->pixelOf({7.0, 2600.0});
    QTest::mouseClick(plot, Qt::LeftButton, Qt::ControlModifier, at);
    ASSERT_EQ(g_WellCurveHead->pointCount[well][0], points + 1);
    const QPointF merged = plot->valueAt(at);
    bool found = false;
    for (int j = 0; j <= points; ++j)
        found = found
            || (g_WellCurveRates->value[well][0][j] == static_cast<float>(merged.x())
                && g_WellCurvePressures->value[well][0][j] == static_cast<float>(merged.y()));
    EXPECT_TRUE(found);
    EXPECT_FALSE(plot->dragging());
    dialog->reject();
}

// A point dragged in the plot takes the values under the mouse; the curve stays ordered by rate.
TEST_F(WellDialogTest, DraggedPointMovesTheCurve)
{
    const auto dialog = openAt("N-01");
    const int well = g_CurrentWell;
    CurvePlot* plot = dialog->plot();
    const QPoint from = plot->pixelOf({g_WellCurveRates->value[well][0][1], g_WellCurvePressures->value[well][0][1]});
    const QPoint to = from + QPoint(-12, -20);
    QTest::mousePress(plot, Qt::LeftButton, {}, from);
    ASSERT_TRUE(plot->dragging());
    QTest::mouseMove(plot, to);
    EXPECT_GE(ui.callCountStartingWith("showToolbarText q"), 1);
    QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
    const QPointF dropped = plot->valueAt(to);
    EXPECT_EQ(g_WellCurveRates->value[well][0][1], static_cast<float>(dropped.x()));
    EXPECT_EQ(g_WellCurvePressures->value[well][0][1], static_cast<float>(dropped.y()));
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), FirstRow + 1)->text(), FormattedNumber(dropped.y(), 6.0));
    dialog->reject();
}

// Under the rate-over-time model a click adds a row of (years, rate); the table takes no more rows
// than the grid shows, and a click on a full table says so.
TEST_F(WellDialogTest, RateClicksStopAtTheGridRows)
{
    const auto dialog = openAt("C-02");
    const int well = g_CurrentWell;
    TypeRows(dialog.get(), {});
    Click(Find<QPushButton>(dialog.get(), Apply));
    Settle();
    ASSERT_EQ(g_WellRateTime->well[well].rowCount, 0);
    CurvePlot* plot = dialog->plot();
    ASSERT_TRUE(plot->scaled());  // an empty table is drawn over 20 years to be clicked in
    for (int i = 0; i < kWellGridRows; ++i) {
        const QPointF value(0.5 + 0.8 * i, 1.0);
        QTest::mouseClick(plot, Qt::LeftButton, {}, plot->pixelOf(value));
        Settle();
    }
    EXPECT_EQ(g_WellRateTime->well[well].rowCount, kWellGridRows);
    EXPECT_EQ(boxes(), "");
    QTest::mouseClick(plot, Qt::LeftButton, {}, plot->pixelOf({plot->ranges().xMax * 0.9, 1.0}));
    Settle();
    EXPECT_EQ(g_WellRateTime->well[well].rowCount, kWellGridRows);
    EXPECT_EQ(boxes(), "Korvane Warning: No more rate-table rows can be added (at most 22).\n");
    // Every row clicked in is in the grid, and so survives the next read.
    EXPECT_FALSE(Find<QLineEdit>(dialog.get(), FirstRow + kWellGridRows - 1)->text().isEmpty());
    Click(Find<QPushButton>(dialog.get(), kOkId));
    EXPECT_EQ(g_WellRateTime->well[well].rowCount, kWellGridRows);
}

// The capital and the rate deflaters store on OK; a table read from the project keeps every row.
TEST_F(WellDialogTest, CapitalAndDeflaters)
{
    const auto dialog = openAt("C-02");
    const int well = g_CurrentWell;
    RunModal(
        "CAPITAL",
        [&](QDialog& capital) {
            EXPECT_EQ(capital.windowTitle(), "Item Capital Expenditure");
            Type(Find<QLineEdit>(&capital, WellSubDialogId::Capital), "1250.5");
            Click(Find<QPushButton>(&capital, kOkId));
        },
        [&] { Click(Find<QPushButton>(dialog.get(), Capital)); });
    EXPECT_EQ(g_WellBlock->wellCapital[well], 1250.5f);

    // A table of 14 rows, as a project file may hold.
    DeclineRecord& decline = g_WellBlock->decline[well];
    decline.rowCount = 14;
    for (int r = 0; r < 14; ++r) {
        decline.volume[r] = 0.05f * r;
        decline.depth[r] = 0.02f * r;
    }
    RunModal(
        "DECLINEDATA",
        [&](QDialog& table) {
            EXPECT_EQ(table.windowTitle(), "Well Rate Deflaters");
            EXPECT_EQ(Find<QLineEdit>(&table, WellSubDialogId::FirstDeclineVolumeRow + 13)->text(), "65.0");
            Type(Find<QLineEdit>(&table, WellSubDialogId::FirstDeclineFactorRow + 1), "3");
            Click(Find<QPushButton>(&table, kOkId));
        },
        [&] { Click(Find<QPushButton>(dialog.get(), RateDecline)); });
    EXPECT_EQ(decline.rowCount, 14);
    EXPECT_FLOAT_EQ(decline.depth[1], 0.03f);
    EXPECT_FLOAT_EQ(decline.volume[13], 0.65f);
    EXPECT_EQ(g_WellBlock->declineSwitch[well], 1);

    RunModal(
        "DECLINEDATA",
        [&](QDialog& table) {
            for (int r = 0; r < kDeclineGridRows; ++r)
                Type(Find<QLineEdit>(&table, WellSubDialogId::FirstDeclineVolumeRow + r), "");
            Click(Find<QPushButton>(&table, kOkId));
        },
        [&] { Click(Find<QPushButton>(dialog.get(), RateDecline)); });
    EXPECT_EQ(decline.rowCount, 0);
    EXPECT_EQ(g_WellBlock->declineSwitch[well], 0);
    dialog->reject();
}

// The example's deflaters for C-02, fractions in the file, show as the percentages they are; a
// percentage outside 0 to 100 is refused as the data dialogs refuse a box, the dialog staying open
// with nothing stored; corrected, it stores the fraction.
TEST_F(WellDialogTest, DeflatersShowPercentagesAndRefuseOthers)
{
    const auto dialog = openAt("C-02");
    const int well = g_CurrentWell;
    const DeclineRecord& decline = g_WellBlock->decline[well];
    ASSERT_EQ(decline.rowCount, 4);
    using namespace WellSubDialogId;
    RunModal(
        "DECLINEDATA",
        [&](QDialog& table) {
            const char* volumes[] = {"0.0", "20.0", "50.0", "80.0"};
            const char* factors[] = {"0.0", "5.0", "25.0", "60.0"};
            for (int r = 0; r < 4; ++r) {
                EXPECT_EQ(Find<QLineEdit>(&table, FirstDeclineVolumeRow + r)->text(), volumes[r]) << r;
                EXPECT_EQ(Find<QLineEdit>(&table, FirstDeclineFactorRow + r)->text(), factors[r]) << r;
            }
            Type(Find<QLineEdit>(&table, FirstDeclineVolumeRow + 4), "95");
            Type(Find<QLineEdit>(&table, FirstDeclineFactorRow + 4), "150");
            Click(Find<QPushButton>(&table, kOkId));
            EXPECT_TRUE(table.isVisible());
            EXPECT_EQ(boxes(),
                      "Data Input Error: These boxes do not hold a number their field takes, and keep the "
                      "value they held:\n"
                      "  Deflate Calculated Rate by ..(%), row 5: \"150\" is outside 0 to 100\n\n");
            EXPECT_EQ(decline.rowCount, 4);
            Type(Find<QLineEdit>(&table, FirstDeclineFactorRow + 4), "90");
            Click(Find<QPushButton>(&table, kOkId));
        },
        [&] { Click(Find<QPushButton>(dialog.get(), RateDecline)); });
    ASSERT_EQ(decline.rowCount, 5);
    EXPECT_FLOAT_EQ(decline.volume[1], 0.2f);
    EXPECT_FLOAT_EQ(decline.depth[3], 0.6f);
    EXPECT_FLOAT_EQ(decline.volume[4], 0.95f);
    EXPECT_FLOAT_EQ(decline.depth[4], 0.9f);
    dialog->reject();
}

// "Import" loads the intersections of a nodal-analysis report as curves of the well; "Export"
// writes every curve of every well to delivxyz.xls in the working folder.
TEST_F(WellDialogTest, ImportAndExport)
{
    const std::string report = folder.path() + "sens.rpt";
    {
        std::ofstream out(report);
        out << "header\n" << std::string(29, ' ') << "*** SENSITIVITY INTERSECTIONS ***\n";
        for (int i = 0; i < 6; ++i)
            out << "\n";
        out << "  300.0  600.0\n"
            << "-----\n"
            << " 3000.0  5000.0  4000.0\n"
            << " 2000.0  3000.0  2500.0\n"
            << " end\n";
    }
    const auto dialog = openAt("N-02");
    const int well = g_CurrentWell;
    ui.fileChoices.push_back(report);
    ui.queueAnswer(AnswerOk);  // adding to the well's curves
    Click(Find<QPushButton>(dialog.get(), Import));
    EXPECT_EQ(CurrentFileDialogRequest().title, "Open Deliverability Import File");
    EXPECT_EQ(CurrentFileDialogRequest().filters.size(), 3u);
    ASSERT_EQ(g_WellCurveHead->curveCount[well], 3);
    EXPECT_EQ(g_WellCurveHead->psep[well][0], 600.0f);
    EXPECT_EQ(g_WellCurveHead->psep[well][1], 450.0f);
    EXPECT_EQ(g_WellCurveHead->psep[well][2], 300.0f);
    EXPECT_EQ(g_WellCurveRates->value[well][0][0], 4.0f);
    EXPECT_EQ(Find<QComboBox>(dialog.get(), CurveCombo)->count(), 3);

    g_WorkDir = folder.path();
    ui.clearRecord();
    Click(Find<QPushButton>(dialog.get(), Export));
    EXPECT_EQ(boxes(), "Status: Export to delivexyz.xls complete\n");
    std::ifstream in(folder.path() + "delivxyz.xls");
    std::string header, first;
    std::getline(in, header);
    std::getline(in, first);
    EXPECT_EQ(header, "wellname \tftp \tpr \tqg\r");
    EXPECT_EQ(first.substr(0, 16), "N-01            ");
    dialog->reject();
}

}  // namespace

namespace {

// "..." picks a lift-table file: one in the project's folder is kept by its name relative to the
// project and read at once; a file that cannot be read is refused on OK. Cancel puts back the
// table of the file the well had.
TEST_F(WellDialogTest, VfpFileChosenAndCancelled)
{
    std::ifstream in(ExampleProject("deep_well_lift.vfp"));
    std::stringstream lift;
    lift << in.rdbuf();
    std::string other = lift.str();
    const std::size_t datum = other.find("BHPTAB 1 14400.0");
    ASSERT_NE(datum, std::string::npos);
    other.replace(datum, 16, "BHPTAB 1 12000.0");
    folder.write("deep_well_lift.vfp", lift.str());
    folder.write("other lift.vfp", other);
    g_ProjectPath = folder.path() + "brackwater_field.pro";
    const int well = SelectWell("D-03");
    ASSERT_NE(g_WellVfpTables[well], nullptr);
    const auto loaded = std::make_unique<VfpTable>(*g_WellVfpTables[well]);

    const auto dialog = openAt("D-03");
    ui.fileChoices.push_back(folder.path() + "other lift.vfp");
    Click(Find<QPushButton>(dialog.get(), VfpBrowse));
    EXPECT_EQ(CurrentFileDialogRequest().title, "Select VIP FORMAT VFP File");
    EXPECT_EQ(g_WellVfpFileNames[well], "other lift.vfp");
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), VfpFile)->text(), "other lift.vfp");
    ASSERT_NE(g_WellVfpTables[well], nullptr);
    EXPECT_EQ(g_WellVfpTables[well]->datum, 12000.0);
    EXPECT_EQ(boxes(), "");

    Type(Find<QLineEdit>(dialog.get(), VfpFile), "missing.vfp");
    Click(Find<QPushButton>(dialog.get(), kOkId));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(boxes().find("missing.vfp"), std::string::npos);
    EXPECT_EQ(g_WellVfpTables[well], nullptr);

    dialog->reject();
    EXPECT_EQ(g_WellVfpFileNames[well], "deep_well_lift.vfp");
    ASSERT_NE(g_WellVfpTables[well], nullptr);
    EXPECT_EQ(std::memcmp(g_WellVfpTables[well], loaded.get(), sizeof(VfpTable)), 0);
}

// A lift-table path of any length is kept whole: typed, read, shown again and saved as typed; Cancel
// puts back the file the well had, and its table.
TEST_F(WellDialogTest, LongVfpPathIsKeptWholeAndCancelPutsBackTheWellsOwn)
{
    // A file five folders below the project's, named relative to the project: 319 characters.
    std::string path;
    for (char c = 'a'; c <= 'e'; ++c)
        path += std::string(50, c) + "/";
    std::filesystem::create_directories(folder.path() + path);
    path += std::string(60, 'f') + ".vfp";
    std::filesystem::copy_file(ExampleProject("deep_well_lift.vfp"), folder.path() + "deep_well_lift.vfp");
    std::filesystem::copy_file(ExampleProject("deep_well_lift.vfp"), folder.path() + path);
    g_ProjectPath = folder.path() + "brackwater_field.pro";
    const int well = SelectWell("D-03");
    const ModelImage before = ModelImage::Take();

    auto dialog = openAt("D-03");
    Type(Find<QLineEdit>(dialog.get(), VfpFile), QString::fromStdString(path));
    Click(Find<QPushButton>(dialog.get(), Apply));
    Settle();
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(g_WellVfpFileNames[well], path);
    dialog->reject();
    EXPECT_EQ(g_WellVfpFileNames[well], "deep_well_lift.vfp");
    EXPECT_EQ(before.firstDifference(ModelImage::Take()), "");

    dialog = openAt("D-03");
    Type(Find<QLineEdit>(dialog.get(), VfpFile), QString::fromStdString(path));
    Click(Find<QPushButton>(dialog.get(), kOkId));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(g_WellVfpFileNames[well], path);
    EXPECT_NE(g_WellVfpTables[well], nullptr);
    dialog = openAt("D-03");
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), VfpFile)->text().toStdString(), path);
    dialog->reject();

    const std::string saved = ComposeProjectText();
    EXPECT_NE(saved.find("USEIPR&VFPFILE\r\n" + path + "\r\n"), std::string::npos);
    folder.write("brackwater_field.pro", saved);
    ASSERT_EQ(open(folder.path() + "brackwater_field.pro"), 0);
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(g_WellVfpFileNames[SelectWell("D-03")], path);
    EXPECT_NE(g_WellVfpTables[SelectWell("D-03")], nullptr);
}

}  // namespace

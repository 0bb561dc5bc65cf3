// The equipment dialogs of the node dialog: what each shows and stores on OK, the refusals and
// questions with their captions (a refused OK leaves the record as it was and the dialog open), the
// matching utility's tuning, and the help topics.
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/co2_removal_dialog.h"
#include "app/dialogs/compressor_dialog.h"
#include "app/dialogs/dew_point_dialog.h"
#include "app/dialogs/dialog_openers.h"
#include "app/dialogs/line_dialogs.h"
#include "app/dialogs/line_form.h"
#include "app/dialogs/line_loop_dialog.h"
#include "app/dialogs/ngl_plant_dialog.h"
#include "app/dialogs/node_dialog.h"
#include "app/dialogs/pipeline_match_dialog.h"
#include "app/dialogs/refrigeration_dialog.h"
#include "app/dialogs/split_dialog.h"
#include "engine/equipment/compressor_table.h"
#include "engine/equipment/pipeline_match.h"
#include "model/edit/entry_checks.h"
#include "model/files/project_writer.h"
#include "model/store/equipment_defaults.h"
#include "model/store/node_curves.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>
#include <functional>
#include <memory>

namespace {

using namespace LineFormId;

class EquipmentDialogsTest : public DialogTest {
protected:
    template <typename Dialog>
    static std::unique_ptr<Dialog> Open(const char* node)
    {
        SelectNode(node);
        auto dialog = std::make_unique<Dialog>();
        dialog->show();
        return dialog;
    }

    // Presses OK; true when the dialog closed with it.
    static bool PressOk(QDialog& dialog)
    {
        Click(Find<QPushButton>(&dialog, kOkId));
        return !dialog.isVisible() && dialog.result() == QDialog::Accepted;
    }
};

// ---- compressor ---------------------------------------------------------------------------------

// The example's compressor node opened from the node dialog, its horsepower changed: the curves are
// rebuilt from the machine, the defaults of the next compressor follow, and when the node dialog
// ends the network is solved with the new curves.
TEST_F(EquipmentDialogsTest, CompressorHorsepowerRebuildsTheCurvesAndTheNetworkIsSolved)
{
    const ObjectRef cs1 = SelectNode("CS1");
    const float inletBefore = g_NodeBlocks[cs1.level]->inletPressure[cs1.index];
    RunModal(
        "NodeData",
        [&](QDialog& node) {
            RunModal(
                "COMPDATA",
                [&](QDialog& compressor) {
                    EXPECT_EQ(compressor.windowTitle(), "Compressor Description");
                    EXPECT_EQ(Find<QLineEdit>(&compressor, CompressorDialogId::Horsepower)->text(), "4500");
                    Type(Find<QLineEdit>(&compressor, CompressorDialogId::Horsepower), "1200");
                    EXPECT_TRUE(PressOk(compressor));
                },
                [&] { Click(Find<QPushButton>(&node, NodeDialogId::Equipment)); });
            Click(Find<QPushButton>(&node, kOkId));
        },
        [] { EXPECT_EQ(OpenNodeDialog(nullptr), QDialog::Accepted); });

    const CompressorData& c = NodeRecord(cs1.level, cs1.index)->compressor;
    EXPECT_EQ(c.maxHorsepower, 1200.0f);
    EXPECT_EQ(g_CompressorDefaults.maxHorsepower, 1200.0f);
    // Outlet pressures 1200 down by 100 to a last curve at the step: 12 curves, lowest key first.
    const NodeCurveMain& main = *g_NodeCurveMain[cs1.level];
    ASSERT_EQ(main.curveCount[cs1.index], 12);
    EXPECT_EQ(main.prsOut[cs1.index][0], 100.0f);
    EXPECT_EQ(main.prsOut[cs1.index][11], 1200.0f);
    // At the highest rate the inlet pressure is the machine's: Pd over its ratio at that rate.
    const CompressorConstants machine = MakeCompressorConstants(c);
    const float q = main.rate[cs1.index][11][0];
    EXPECT_FLOAT_EQ(g_NodeCurvePressures[cs1.level]->inletPrs[cs1.index][11][0],
                    1200.0f / CompressorRatioAtRate(machine, q));
    EXPECT_NE(g_NodeBlocks[cs1.level]->inletPressure[cs1.index], inletBefore);
    // No history record replays a compressor's data: the history says so before the solve.
    EXPECT_EQ(history(),
              (std::vector<std::string>{"NOTRECORDED the curves of node CS1",
                                        "NOTRECORDED the equipment data of node CS1", "RESOLVE"}));
}

// The method shown is the method built with; machines in parallel changed write an ITEMS card.
TEST_F(EquipmentDialogsTest, CompressorMethodAndItemsCard)
{
    const auto dialog = Open<CompressorDialog>("CS1");
    Click(Find<QRadioButton>(dialog.get(), CompressorDialogId::Adiabatic));
    Type(Find<QLineEdit>(dialog.get(), CompressorDialogId::NumberInParallel), "2");
    Choose(Find<QComboBox>(dialog.get(), CompressorDialogId::Manufacturer), 2);
    EXPECT_TRUE(PressOk(*dialog));
    const CompressorData& c = NodeRecord(2, 0)->compressor;
    EXPECT_EQ(c.polytropicModel, 0);
    EXPECT_EQ(g_CompressorDefaults.polytropicModel, 0);
    EXPECT_EQ(c.numberInParallel, 2.0f);
    EXPECT_EQ(history(), (std::vector<std::string>{"CS1 ITEMS   2.000"}));
}

// The ranges' groups say their units.
TEST_F(EquipmentDialogsTest, CompressorRangesShowTheirUnits)
{
    const auto dialog = Open<CompressorDialog>("CS1");
    QStringList titles;
    for (const QGroupBox* group : dialog->findChildren<QGroupBox*>())
        titles << group->title();
    EXPECT_TRUE(titles.contains("Rates (MMscf/d)")) << titles.join(", ").toStdString();
    EXPECT_TRUE(titles.contains("Outlet Pressures (psig)")) << titles.join(", ").toStdString();
    dialog->reject();
}

// Recycle times are typed in years and kept in months; a blank row is skipped.
TEST_F(EquipmentDialogsTest, CompressorRecycleRows)
{
    const auto dialog = Open<CompressorDialog>("CS1");
    using namespace CompressorDialogId;
    Type(Find<QLineEdit>(dialog.get(), FirstRecycleTime), "0");
    Type(Find<QLineEdit>(dialog.get(), FirstRecycleVolume), "5");
    Type(Find<QLineEdit>(dialog.get(), FirstRecycleTime + 2), "1.5");
    Type(Find<QLineEdit>(dialog.get(), FirstRecycleVolume + 2), "3");
    EXPECT_TRUE(PressOk(*dialog));
    const CompressorData& c = NodeRecord(2, 0)->compressor;
    ASSERT_EQ(c.recycleRows, 2);
    EXPECT_EQ(c.recycleTime[1], 18.0f);
    EXPECT_EQ(c.recycleVolume[1], 3.0f);
}

// OK without edits on a compressor read without curves keeps the table it was given when read:
// the boxes show the record to the digits the table depends on.
TEST_F(EquipmentDialogsTest, CompressorOkWithoutEditsKeepsTheTable)
{
    ASSERT_EQ(open(std::string(KORVANE_TEST_DATA) + "/projects/compressor_without_curves.pro"), 0);
    const ObjectRef n1 = SelectNode("N1");
    const NodeCurves table = NodeCurvesOf(n1.level, n1.index);
    EXPECT_GT(table.count, 0);
    const auto dialog = Open<CompressorDialog>("N1");
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_TRUE(NodeCurvesOf(n1.level, n1.index) == table);
}

// The example's CS1 holds two curves the user entered. An OK without an edit leaves them and the
// record as read, and asks nothing.
TEST_F(EquipmentDialogsTest, CompressorOkWithoutEditKeepsTheEnteredCurves)
{
    const ObjectRef cs1 = SelectNode("CS1");
    const NodeCurves entered = NodeCurvesOf(cs1.level, cs1.index);
    ASSERT_EQ(entered.count, 2);
    const CompressorData saved = NodeRecord(cs1.level, cs1.index)->compressor;
    const auto dialog = Open<CompressorDialog>("CS1");
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_EQ(boxes(), "");
    EXPECT_TRUE(NodeCurvesOf(cs1.level, cs1.index) == entered);
    EXPECT_EQ(std::memcmp(&NodeRecord(cs1.level, cs1.index)->compressor, &saved, sizeof saved), 0);
    EXPECT_TRUE(history().empty());
}

struct RebuildCase {
    int answer;
    bool rebuilt;
};

// An edit that changes what the curves are built from asks before it replaces entered curves: Yes
// builds them from the machine, No keeps them and stores the machine. Curves built from the record
// are rebuilt at the next edit without a question.
TEST_F(EquipmentDialogsTest, CompressorEditAsksBeforeReplacingEnteredCurves)
{
    const std::string question = "Compressor Description: The performance curves of CS1 were entered, not built "
                                 "from its compressor data.\nReplace them by the curves the compressor data give?"
                                 "\n(No keeps the curves and stores the data.)\n";
    for (const RebuildCase& c : {RebuildCase{AnswerYes, true}, RebuildCase{AnswerNo, false}}) {
        SCOPED_TRACE(c.answer);
        ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
        ui.clearRecord();
        const ObjectRef cs1 = SelectNode("CS1");
        const NodeCurves entered = NodeCurvesOf(cs1.level, cs1.index);
        const auto dialog = Open<CompressorDialog>("CS1");
        Type(Find<QLineEdit>(dialog.get(), CompressorDialogId::Horsepower), "1800");
        ui.queueAnswer(c.answer);
        EXPECT_TRUE(PressOk(*dialog));
        EXPECT_EQ(boxes(), question);
        EXPECT_EQ(NodeRecord(cs1.level, cs1.index)->compressor.maxHorsepower, 1800.0f);
        EXPECT_EQ(g_CompressorDefaults.maxHorsepower, 1800.0f);
        const NodeCurves now = NodeCurvesOf(cs1.level, cs1.index);
        EXPECT_EQ(now == entered, !c.rebuilt);
        if (c.rebuilt) {
            EXPECT_EQ(now.count, 12);  // outlet pressures 100 to 1200 by 100
            ui.clearRecord();
            const auto again = Open<CompressorDialog>("CS1");
            Type(Find<QLineEdit>(again.get(), CompressorDialogId::Horsepower), "2000");
            EXPECT_TRUE(PressOk(*again));
            EXPECT_EQ(boxes(), "");
            EXPECT_FALSE(NodeCurvesOf(cs1.level, cs1.index) == now);
        }
    }
}

// Only the machines in parallel or the recycle rows changed: the curves (built for one machine) stay
// and nothing is asked.
TEST_F(EquipmentDialogsTest, CompressorMachinesAloneKeepTheCurves)
{
    const ObjectRef cs1 = SelectNode("CS1");
    const NodeCurves entered = NodeCurvesOf(cs1.level, cs1.index);
    const auto dialog = Open<CompressorDialog>("CS1");
    Type(Find<QLineEdit>(dialog.get(), CompressorDialogId::NumberInParallel), "2");
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_EQ(boxes(), "");
    EXPECT_TRUE(NodeCurvesOf(cs1.level, cs1.index) == entered);
    EXPECT_EQ(NodeRecord(cs1.level, cs1.index)->compressor.numberInParallel, 2.0f);
}

// ---- pipeline and jumper ------------------------------------------------------------------------

// OK without edits leaves the line as it was: 8.071 in and 0.0006 in are not rounded by the boxes,
// and the table it builds is the one the line held since the project was read.
TEST_F(EquipmentDialogsTest, PipelineOkWithoutEditsKeepsTheRecord)
{
    const ObjectRef pl1a = SelectNode("PL1A");
    const PipelineData saved = NodeRecord(pl1a.level, pl1a.index)->pipeline;
    const NodeCurves table = NodeCurvesOf(pl1a.level, pl1a.index);
    EXPECT_GT(table.count, 0);
    const auto dialog = Open<PipelineDialog>("PL1A");
    EXPECT_EQ(dialog->windowTitle(), "Pipeline Description");
    EXPECT_EQ(Find<QLabel>(dialog.get(), LineDialogId::RunsTo)->text(), "SALES");
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), InsideDiameter)->text(), "8.071");
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), Roughness)->text(), "0.000600");
    // Counts and rates with the digits their units need, not eight or nine decimals.
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), NumberInParallel)->text(), FormattedNumber(saved.numberInParallel, 6.2));
    EXPECT_LE(Find<QLineEdit>(dialog.get(), NumberInParallel)->text().size(), 5);
    for (int id : {RateMin, RateStep, RateMax}) {
        const QString rate = Find<QLineEdit>(dialog.get(), id)->text();
        EXPECT_EQ(rate.size() - rate.indexOf('.') - 1, 2) << rate.toStdString();
    }
    EXPECT_TRUE(Find<QRadioButton>(dialog.get(), FirstEquationRadio + 3)->isChecked());  // AGA
    EXPECT_EQ(Find<QLabel>(dialog.get(), RoughnessLabel)->text(), "Roughness (in)");
    ui.queueAnswer(AnswerOk);  // the elevation warning of AGA
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_EQ(std::memcmp(&NodeRecord(pl1a.level, pl1a.index)->pipeline, &saved, sizeof saved), 0);
    EXPECT_TRUE(NodeCurvesOf(pl1a.level, pl1a.index) == table);
}

// The same for the jumper, its second node left as it is.
TEST_F(EquipmentDialogsTest, JumperOkWithoutEditsKeepsTheTable)
{
    const ObjectRef jumper = SelectNode("JMP");
    const NodeCurves table = NodeCurvesOf(jumper.level, jumper.index);
    EXPECT_GT(table.count, 0);
    const auto dialog = Open<JumperDialog>("JMP");
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_TRUE(NodeCurvesOf(jumper.level, jumper.index) == table);
}

struct LineRebuildCase {
    const char* node;
    bool jumper;
    int answer;  // to the question about the entered curves
    bool rebuilt;
};

// A line whose curves the user entered (here: the first point of the table it built, moved) keeps
// them at an OK without an edit, without a question; an edit of the line asks before it replaces
// them, as the compressor does: Yes builds them from the line, No keeps them and stores the line.
TEST_F(EquipmentDialogsTest, LineEditAsksBeforeReplacingEnteredCurves)
{
    const std::string depth = " Korvane Warning: Be aware that only the Cullendar and Smith and 2 phase correlations\n "
                              "use the depth change parameter, Hit CANCEL to change, OK to ignore\n";
    const auto question = [](const char* caption, const char* node, const char* data) {
        return std::string(caption) + ": The performance curves of " + node + " were entered, not built from its "
            + data + " data.\nReplace them by the curves the " + data
            + " data give?\n(No keeps the curves and stores the data.)\n";
    };
    const LineRebuildCase cases[] = {
        {"PL1A", false, AnswerYes, true},
        {"PL1A", false, AnswerNo, false},
        {"JMP", true, AnswerYes, true},
        {"JMP", true, AnswerNo, false},
    };
    for (const LineRebuildCase& c : cases) {
        SCOPED_TRACE(std::string(c.node) + (c.answer == AnswerYes ? " yes" : " no"));
        ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
        g_HistoryCount = 0;  // the wells the opening drilled
        const ObjectRef line = SelectNode(c.node);
        const NodeCurves built = NodeCurvesOf(line.level, line.index);
        ASSERT_GT(built.count, 0);
        NodeCurves entered = built;
        entered.inlet[0][0] += 25.0f;
        PutNodeCurves(line.level, line.index, entered);
        const NodeTypeData record = *NodeRecord(line.level, line.index);
        const auto openDialog = [&]() -> std::unique_ptr<QDialog> {
            if (c.jumper)
                return Open<JumperDialog>(c.node);
            return Open<PipelineDialog>(c.node);
        };

        ui.clearRecord();
        if (!c.jumper)
            ui.queueAnswer(AnswerOk);  // the elevation warning of AGA, once for the line as read
        const std::unique_ptr<QDialog> unedited = openDialog();
        EXPECT_TRUE(PressOk(*unedited));
        EXPECT_EQ(boxes(), c.jumper ? "" : depth);
        EXPECT_TRUE(NodeCurvesOf(line.level, line.index) == entered);
        EXPECT_EQ(std::memcmp(NodeRecord(line.level, line.index), &record, sizeof record), 0);
        EXPECT_TRUE(history().empty());

        ui.clearRecord();
        const std::unique_ptr<QDialog> edited = openDialog();
        Type(Find<QLineEdit>(edited.get(), Length), "40000");
        ui.queueAnswer(c.answer);
        EXPECT_TRUE(PressOk(*edited));
        EXPECT_EQ(boxes(),
                  question(c.jumper ? "Jumper Description" : "Pipeline Description", c.node,
                           c.jumper ? "jumper" : "pipeline"));
        const NodeTypeData& now = *NodeRecord(line.level, line.index);
        EXPECT_EQ(c.jumper ? now.jumper.length : now.pipeline.length, 40000.0f);
        const NodeCurves after = NodeCurvesOf(line.level, line.index);
        EXPECT_EQ(after == entered, !c.rebuilt);
        if (c.rebuilt) {
            EXPECT_FALSE(after == built);  // another length: another drop
            // Curves the line built are rebuilt at the next edit without a question.
            ui.clearRecord();
            const std::unique_ptr<QDialog> again = openDialog();
            Type(Find<QLineEdit>(again.get(), Length), "30000");
            EXPECT_TRUE(PressOk(*again));
            EXPECT_EQ(boxes(), "");
            EXPECT_FALSE(NodeCurvesOf(line.level, line.index) == after);
        }
    }
}

struct LineCheckCase {
    const char* note;
    int equation;
    const char* roughness;
    const char* gravity;
    const char* elevation;
    std::vector<int> answers;
    std::string boxes;
    bool accepted;
};

// Each refusal and question with its caption; a refused OK stores nothing and keeps the dialog.
TEST_F(EquipmentDialogsTest, PipelineChecks)
{
    const std::string roughness =
        " Korvane Warning: your entry for roughness looks too high\n please decrease it to less than 0.1 and try "
        "again\n";
    const std::string efficiency =
        " Korvane Warning: your entry for efficiency looks too low\n please increase it to at least .1 and try again\n";
    const std::string gravity =
        "Data Validation : Hydrocarbon Gas gravity seems higher than normal.\r\nDo you want to correct it?\n";
    const std::string depth = " Korvane Warning: Be aware that only the Cullendar and Smith and 2 phase correlations\n "
                              "use the depth change parameter, Hit CANCEL to change, OK to ignore\n";
    const LineCheckCase cases[] = {
        {"AGA roughness too high", 3, "0.15", "0.65", "-10", {}, roughness, false},
        {"Panhandle A efficiency too low", 1, "0.05", "0.65", "-10", {}, efficiency, false},
        {"heavy gas, keep it", 4, "0.0018", "1.3", "0", {AnswerNo}, gravity, true},
        {"heavy gas, correct it", 4, "0.0018", "1.3", "0", {AnswerYes}, gravity, false},
        {"climb with AGA, change it", 3, "0.0018", "0.65", "100", {AnswerCancel}, depth, false},
        {"climb with AGA, ignore", 3, "0.0018", "0.65", "100", {AnswerOk}, depth, true},
        {"fall with AGA: no question", 3, "0.0018", "0.65", "-100", {}, "", true},
        {"climb with Cullender and Smith", 4, "0.0018", "0.65", "100", {}, "", true},
    };
    for (const LineCheckCase& c : cases) {
        SCOPED_TRACE(c.note);
        ui.clearRecord();
        const ObjectRef pl1a = SelectNode("PL1A");
        const PipelineData saved = NodeRecord(pl1a.level, pl1a.index)->pipeline;
        const auto dialog = Open<PipelineDialog>("PL1A");
        Click(Find<QRadioButton>(dialog.get(), FirstEquationRadio + c.equation));
        Type(Find<QLineEdit>(dialog.get(), Roughness), c.roughness);
        Type(Find<QLineEdit>(dialog.get(), Gravity), c.gravity);
        Type(Find<QLineEdit>(dialog.get(), ElevationChange), c.elevation);
        for (int answer : c.answers)
            ui.queueAnswer(answer);
        EXPECT_EQ(PressOk(*dialog), c.accepted);
        EXPECT_EQ(boxes(), c.boxes);
        const PipelineData& now = NodeRecord(pl1a.level, pl1a.index)->pipeline;
        if (c.accepted) {
            EXPECT_EQ(now.flowEquation, c.equation);
            EXPECT_EQ(g_PipelineDefaults.flowEquation, c.equation);
        } else {
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(std::memcmp(&now, &saved, sizeof saved), 0);
        }
        dialog->reject();
    }
}

// "3 Phase" enables the correlation list; its choice is stored as code 100 + its place.
TEST_F(EquipmentDialogsTest, PipelineThreePhaseCorrelation)
{
    const auto dialog = Open<PipelineDialog>("PL1B");
    auto* correlations = Find<QComboBox>(dialog.get(), Correlation);
    EXPECT_FALSE(correlations->isEnabled());
    Click(Find<QRadioButton>(dialog.get(), FirstEquationRadio + 5));
    EXPECT_TRUE(correlations->isEnabled());
    EXPECT_EQ(correlations->count(), 4);
    Choose(correlations, 1);
    EXPECT_EQ(correlations->currentText(), "Beggs&Brill");
    EXPECT_TRUE(PressOk(*dialog));
    const PipelineData& p = NodeRecord(3, 3)->pipeline;
    EXPECT_EQ(p.flowEquation, 5);
    EXPECT_EQ(p.twoPhaseCorrelation, 101);
}

// A jumper needs a second node; chosen, it becomes the node's second outlet.
TEST_F(EquipmentDialogsTest, JumperSecondNode)
{
    const ObjectRef jumper = SelectNode("JMP");
    const auto dialog = Open<JumperDialog>("JMP");
    EXPECT_EQ(dialog->windowTitle(), "Jumper Description");
    EXPECT_EQ(Find<QLabel>(dialog.get(), LineDialogId::Primary)->text(), "SPL");
    auto* secondary = Find<QComboBox>(dialog.get(), LineDialogId::Secondary);
    EXPECT_EQ(secondary->currentText(), "G5");
    EXPECT_EQ(Find<QComboBox>(dialog.get(), Correlation)->count(), 5);
    Choose(secondary, 0);  // "<none>"
    EXPECT_FALSE(PressOk(*dialog));
    EXPECT_EQ(boxes(), " Korvane Warning: No valid second node was selected\n");
    Choose(secondary, secondary->findText("G4"));
    ui.clearRecord();
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_EQ(g_NodeBlocks[jumper.level]->secondOutletNode[jumper.index], 3);
    EXPECT_EQ(NodeRecord(jumper.level, jumper.index)->jumper.farNode, 3);
    EXPECT_EQ(NodeRecord(jumper.level, jumper.index)->jumper.direction, -1);
}

// ---- pipeline matching --------------------------------------------------------------------------

// The utility tunes the length of a line to a pressure made with a known length; its OK gives the
// tuned value to the pipeline dialog, whose record changes only at its own OK.
TEST_F(EquipmentDialogsTest, MatchingTunesTheLength)
{
    const ObjectRef pl1a = SelectNode("PL1A");
    const auto pipeline = Open<PipelineDialog>("PL1A");
    LineData truth = LineDataOf(NodeRecord(pl1a.level, pl1a.index)->pipeline);
    truth.length = 40000.0f;
    const float measured = PipelineInletPressure(truth, 10.0f, 800.0f, 3.0f);
    RunModal(
        "PIPELINEMATCH",
        [&](QDialog& match) {
            using namespace PipelineMatchId;
            EXPECT_EQ(match.windowTitle(), "Pipeline Matching Utility");
            EXPECT_EQ(Find<QLineEdit>(&match, Predicted)->text(), "N/A");
            Type(Find<QLineEdit>(&match, MeasuredInlet), QString::number(measured, 'f', 3));
            Click(Find<QPushButton>(&match, FirstTuneButton + static_cast<int>(MatchParameter::Length)));
            EXPECT_EQ(boxes(), "");
            const float length = BoxNumber(ModelText(Find<QLineEdit>(&match, LineFormId::Length)->text()));
            EXPECT_NEAR(length, 40000.0f, 400.0f);
            EXPECT_NE(Find<QLineEdit>(&match, Predicted)->text(), "N/A");
            // The elevation change means nothing to AGA.
            Click(Find<QPushButton>(&match, FirstTuneButton + static_cast<int>(MatchParameter::ElevationChange)));
            EXPECT_EQ(boxes(),
                      "Solver Failed: Pressure is not sensitive to this parameter.  Confirm the Model uses "
                      "this parameter\n");
            EXPECT_EQ(Find<QLineEdit>(&match, Predicted)->text(), "N/A");
            Click(Find<QPushButton>(&match, kOkId));
        },
        [&] { Click(Find<QPushButton>(pipeline.get(), LineDialogId::Tune)); });
    EXPECT_NEAR(g_PipelineDefaults.length, 40000.0f, 400.0f);
    EXPECT_EQ(NodeRecord(pl1a.level, pl1a.index)->pipeline.length, 52800.0f);
    EXPECT_NEAR(BoxNumber(ModelText(Find<QLineEdit>(pipeline.get(), LineFormId::Length)->text())), 40000.0f, 400.0f);
    ui.queueAnswer(AnswerOk);  // the elevation warning of AGA
    EXPECT_TRUE(PressOk(*pipeline));
    EXPECT_NEAR(NodeRecord(pl1a.level, pl1a.index)->pipeline.length, 40000.0f, 400.0f);
    EXPECT_EQ(g_MatchPoint.measuredInlet, BoxNumber(QString::number(measured, 'f', 3).toStdString()));
}

// A measured inlet pressure of 0 is no pressure to match, for the prediction and for a tuning, which
// leaves the parameter as it was; Reset shows the defaults.
TEST_F(EquipmentDialogsTest, MatchingWithoutAMeasuredPressure)
{
    using namespace PipelineMatchId;
    PipelineMatchDialog match(nullptr, 3, 2);
    match.show();
    Type(Find<QLineEdit>(&match, MeasuredInlet), "0");
    Click(Find<QPushButton>(&match, Predict));
    const std::string noMeasured = "Solver Failed: There is no measured inlet pressure to match: type the inlet "
                                   "pressure measured at the match rate, a number above 0 psi\n";
    EXPECT_EQ(boxes(), noMeasured);
    EXPECT_EQ(Find<QLineEdit>(&match, Predicted)->text(), "N/A");
    const QString length = Find<QLineEdit>(&match, LineFormId::Length)->text();
    Click(Find<QPushButton>(&match, FirstTuneButton + static_cast<int>(MatchParameter::Length)));
    EXPECT_EQ(boxes(), noMeasured + noMeasured);
    EXPECT_EQ(Find<QLineEdit>(&match, LineFormId::Length)->text(), length);
    Click(Find<QPushButton>(&match, ResetDefaults));
    EXPECT_EQ(Find<QLineEdit>(&match, Predicted)->text(), "Reset");
    EXPECT_EQ(Find<QLineEdit>(&match, Error)->text(), "Reset");
    match.reject();
    EXPECT_EQ(g_PipelineDefaults.length, 52800.0f);
}

// The depth-change warning: once for a line the file gave with AGA and a climb, not at every OK;
// again whenever the user's entry makes the combination (another elevation, another equation);
// never for an equation that uses the elevation. The jumper dialog the same.
TEST_F(EquipmentDialogsTest, DepthWarningOnceForAValueAsRead)
{
    const std::string depth = " Korvane Warning: Be aware that only the Cullendar and Smith and 2 phase correlations\n "
                              "use the depth change parameter, Hit CANCEL to change, OK to ignore\n";
    // OK of the dialog after `edit`; the warning's OK answered when it is expected.
    const auto ok = [&](auto& dialog, bool warned) {
        ui.clearRecord();
        if (warned)
            ui.queueAnswer(AnswerOk);
        EXPECT_TRUE(PressOk(*dialog));
        EXPECT_EQ(boxes(), warned ? depth : "");
    };
    const auto pipeline = [&](const char* elevation, int equation, bool warned) {
        SCOPED_TRACE(std::string("pipeline ") + (elevation ? elevation : "-") + " " + std::to_string(equation));
        const auto dialog = Open<PipelineDialog>("PL1A");
        if (equation > 0)
            Click(Find<QRadioButton>(dialog.get(), FirstEquationRadio + equation));
        if (elevation)
            Type(Find<QLineEdit>(dialog.get(), ElevationChange), elevation);
        ok(dialog, warned);
    };
    // PL1A is AGA with a climb of 150 ft as the file gives it.
    pipeline(nullptr, 0, true);
    pipeline(nullptr, 0, false);
    pipeline("200", 0, true);
    pipeline(nullptr, 0, false);
    pipeline(nullptr, 4, false);  // Cullender and Smith uses it
    pipeline(nullptr, 3, true);
    pipeline(nullptr, 0, false);

    // The jumper JMP is AGA on level ground: a climb typed is warned about, once.
    const auto jumper = [&](const char* elevation, bool warned) {
        SCOPED_TRACE(std::string("jumper ") + (elevation ? elevation : "-"));
        const auto dialog = Open<JumperDialog>("JMP");
        if (elevation)
            Type(Find<QLineEdit>(dialog.get(), ElevationChange), elevation);
        ok(dialog, warned);
    };
    jumper(nullptr, false);
    jumper("50", true);
    jumper(nullptr, false);
    EXPECT_EQ(NodeRecord(SelectNode("JMP").level, SelectNode("JMP").index)->jumper.elevationChange, 50.0f);
}

// Every value of the matching utility typed, its OK, the pipeline's OK, then the project saved and
// read: the seven line parameters come back as typed. The match point (rate, measured inlet and
// outlet pressures, yield) stays for the next opening of the utility; the project file has no
// place for it.
TEST_F(EquipmentDialogsTest, MatchedValuesSurviveSavingAndReading)
{
    struct Typed {
        int id;
        const char* text;
        float LineData::*field;
    };
    const Typed line[] = {
        {NumberInParallel, "1.2345", &LineData::numberInParallel},
        {InsideDiameter, "7.98125", &LineData::insideDiameter},
        {Length, "51234.5", &LineData::length},
        {ElevationChange, "-12.75", &LineData::elevationChange},
        {Roughness, "0.000713", &LineData::roughness},
        {Temperature, "75.55", &LineData::averageTemperature},
        {Gravity, "0.61234", &LineData::gasGravity},
    };
    const auto pipeline = Open<PipelineDialog>("PL1A");
    RunModal(
        "PIPELINEMATCH",
        [&](QDialog& match) {
            using namespace PipelineMatchId;
            for (const Typed& t : line)
                Type(Find<QLineEdit>(&match, t.id), t.text);
            Type(Find<QLineEdit>(&match, Rate), "12.5");
            Type(Find<QLineEdit>(&match, MeasuredInlet), "1012.5");
            Type(Find<QLineEdit>(&match, Outlet), "812.25");
            Type(Find<QLineEdit>(&match, Yield), "4.75");
            Click(Find<QPushButton>(&match, kOkId));
        },
        [&] { Click(Find<QPushButton>(pipeline.get(), LineDialogId::Tune)); });
    EXPECT_TRUE(PressOk(*pipeline));
    EXPECT_EQ(boxes(), "");  // AGA falling: nothing to warn about
    const ObjectRef pl1a = SelectNode("PL1A");
    const auto expectTyped = [&](const char* when) {
        SCOPED_TRACE(when);
        const LineData now = LineDataOf(NodeRecord(pl1a.level, pl1a.index)->pipeline);
        for (const Typed& t : line)
            EXPECT_EQ(now.*t.field, BoxNumber(t.text)) << t.text;
    };
    expectTyped("after OK");
    EXPECT_EQ(g_MatchPoint.rate, 12.5f);
    EXPECT_EQ(g_MatchPoint.measuredInlet, 1012.5f);
    EXPECT_EQ(g_MatchPoint.outlet, 812.25f);
    EXPECT_EQ(g_MatchPoint.liquidYield, 4.75f);
    const std::string text = ComposeProjectText();
    ASSERT_EQ(openText(text), 0);
    expectTyped("after saving and reading");
}

// ---- the small plant dialogs --------------------------------------------------------------------

// The split table: a first row of year 0 is kept, a later one skipped; the chosen node is the
// second outlet.
TEST_F(EquipmentDialogsTest, SplitRowsAndSecondOutlet)
{
    using namespace PlantDialogId;
    const ObjectRef spl = SelectNode("SPL");
    const auto dialog = Open<SplitDialog>("SPL");
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), FirstSplitYear + 1)->text(), "24.0");
    Type(Find<QLineEdit>(dialog.get(), FirstSplitYear + 2), "0");
    Type(Find<QLineEdit>(dialog.get(), FirstSplitVolume + 2), "9");
    Type(Find<QLineEdit>(dialog.get(), FirstSplitYear + 3), "30");
    Type(Find<QLineEdit>(dialog.get(), FirstSplitVolume + 3), "1");
    auto* to = Find<QComboBox>(dialog.get(), SplitTo);
    // PL1B is one of LL1's lines, which meet at SALES: no other gas may join it.
    Choose(to, to->findText("PL1B"));
    EXPECT_FALSE(PressOk(*dialog));
    EXPECT_EQ(boxes(),
              "Data Input Error: PL1B lies on the lines of line loop LL1 before they meet again, where no "
              "other gas may join them: the network could not be built, nor any step run.\nChoose another "
              "node for the second outlet of SPL.\n");
    const NodeBlock& b = *g_NodeBlocks[spl.level];
    EXPECT_EQ(b.splitRows[spl.index], 2);  // nothing stored
    Choose(to, to->findText("NGL1"));
    EXPECT_TRUE(PressOk(*dialog));
    ASSERT_EQ(b.splitRows[spl.index], 3);
    EXPECT_EQ(b.splitTime[spl.index][2], 30.0f);
    EXPECT_EQ(b.secondOutletLevel[spl.index], 3);
    EXPECT_EQ(b.secondOutletNode[spl.index], 0);
}

// The line loop refuses a line chosen twice and a loop without lines; its lists are filled even
// on a node that has no loop record yet.
TEST_F(EquipmentDialogsTest, LineLoopRefusals)
{
    using namespace PlantDialogId;
    const auto dialog = Open<LineLoopDialog>("LL1");
    auto* first = Find<QComboBox>(dialog.get(), FirstConnectedNode);
    auto* second = Find<QComboBox>(dialog.get(), FirstConnectedNode + 1);
    EXPECT_EQ(first->currentText(), "PL1A");
    EXPECT_EQ(Find<QPushButton>(dialog.get(), kOkId)->text(), "Done");
    Choose(second, second->findText("PL1A"));
    EXPECT_FALSE(PressOk(*dialog));
    Choose(first, 0);
    Choose(second, 0);
    EXPECT_FALSE(PressOk(*dialog));
    EXPECT_EQ(boxes(),
              "Korvane Warning: There are two of the same line defined in the list/nplease use each line "
              "only once\nKorvane Warning: LineLoops must have at least 1 connected lines\n");
    EXPECT_EQ(NodeRecord(2, 1)->lineLoop.branchCount, 2);
    Click(Find<QPushButton>(dialog.get(), kHelpId));
    EXPECT_EQ(ui.callCount("showHelpTopic LineLoopEvaluation"), 1);
    dialog->reject();

    const ObjectRef g1 = SelectNode("G1");
    g_NodeBlocks[g1.level]->nodeType[g1.index] = NodeLineLoop;
    const auto fresh = Open<LineLoopDialog>("G1");
    EXPECT_GT(Find<QComboBox>(fresh.get(), FirstConnectedNode + 9)->count(), 10);
    fresh->reject();
}

// The NGL plant's "Tied to" must name a node; its efficiencies are shown in percent and kept as
// fractions; the node's name is not written back.
TEST_F(EquipmentDialogsTest, NglPlant)
{
    using namespace PlantDialogId;
    const ObjectRef ngl = SelectNode("NGL1");
    const auto dialog = Open<NglPlantDialog>("NGL1");
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), FirstConditionEfficiency)->text(), "85.00");
    Type(Find<QLineEdit>(dialog.get(), TiedLevel), "9");
    EXPECT_FALSE(PressOk(*dialog));
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Warning");
    // The level's last node, counted from 1 as the dialog counts levels.
    const int lastNode = g_NodeCounts[2];
    Type(Find<QLineEdit>(dialog.get(), TiedLevel), "2");
    Type(Find<QLineEdit>(dialog.get(), TiedNode), QString::number(lastNode));
    Type(Find<QLineEdit>(dialog.get(), FirstConditionEfficiency + 3), "60");
    Type(Find<QLineEdit>(dialog.get(), FirstConditionRate + 3), "200");
    EXPECT_TRUE(PressOk(*dialog));
    const NglPlantData& p = NodeRecord(ngl.level, ngl.index)->nglPlant;
    EXPECT_EQ(p.fuelLevel, 2);
    EXPECT_EQ(p.fuelNode, lastNode - 1);
    EXPECT_FLOAT_EQ(p.efficiency[4], 0.60f);
    EXPECT_EQ(p.efficiencyRate[4], 200.0f);
    EXPECT_EQ(p.efficiency[1], 0.85f);
    EXPECT_EQ(p.reserved2, 5);
    EXPECT_STREQ(g_NodeBlocks[ngl.level]->name[ngl.index], "NGL1");

    // Shown again as typed.
    const auto again = Open<NglPlantDialog>("NGL1");
    EXPECT_EQ(Find<QLineEdit>(again.get(), TiedNode)->text().trimmed(), QString::number(lastNode));
    again->reject();
}

// Dew point: the shares stay percentages; help opens its page.
TEST_F(EquipmentDialogsTest, DewPoint)
{
    using namespace PlantDialogId;
    const ObjectRef dew = SelectNode("DEW1");
    const auto dialog = Open<DewPointDialog>("DEW1");
    EXPECT_EQ(Find<QComboBox>(dialog.get(), DewSendTo)->currentText(), "VENT");
    EXPECT_TRUE(Find<QRadioButton>(dialog.get(), ConstantYield)->isChecked());
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), RichPercent)->text(), "10.00");
    Type(Find<QLineEdit>(dialog.get(), RichPercent), "12.5");
    Click(Find<QPushButton>(dialog.get(), kHelpId));
    EXPECT_EQ(ui.callCount("showHelpTopic DewPointController"), 1);
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_EQ(NodeRecord(dew.level, dew.index)->dewPoint.richBypassPercent, 12.5f);
    EXPECT_EQ(NodeRecord(dew.level, dew.index)->dewPoint.bypassHeatingValue, 1150.0f);
}

// The liquids-removal dialog on a node whose record is of another kind replaces it with a fresh one.
TEST_F(EquipmentDialogsTest, RefrigerationReplacesAnotherRecord)
{
    using namespace PlantDialogId;
    const ObjectRef dew = SelectNode("DEW1");
    g_NodeBlocks[dew.level]->nodeType[dew.index] = NodeRefrPlant;
    const auto dialog = Open<RefrigerationDialog>("DEW1");
    EXPECT_EQ(g_NodeBlocks[dew.level]->recordKind[dew.index], NodeRefrPlant);
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), PassThroughBtu)->text(), "1000");
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), IncrementalYield)->text(), "10.00");
    auto* to = Find<QComboBox>(dialog.get(), LiquidsSendTo);
    Choose(to, to->findText("VENT"));
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_EQ(NodeRecord(dew.level, dew.index)->liquidsRemoval.receiverLevel, 4);
    EXPECT_EQ(NodeRecord(dew.level, dew.index)->liquidsRemoval.receiverNode, 1);
}

// The liquids go where the plant's second outlet goes: the plant itself is not offered, and a node
// whose gas comes to the plant (CO2X flows into DEW1) is refused, as it would send the liquids
// round a loop; the record is left as it was and the dialog open.
TEST_F(EquipmentDialogsTest, RefrigerationRefusesAReceiverThatClosesALoop)
{
    using namespace PlantDialogId;
    const ObjectRef dew = SelectNode("DEW1");
    g_NodeBlocks[dew.level]->nodeType[dew.index] = NodeRefrPlant;
    const auto dialog = Open<RefrigerationDialog>("DEW1");
    auto* to = Find<QComboBox>(dialog.get(), LiquidsSendTo);
    EXPECT_EQ(to->findText("DEW1"), -1);
    Choose(to, to->findText("CO2X"));
    EXPECT_FALSE(PressOk(*dialog));
    EXPECT_EQ(boxes(),
              "Data Input Error: DEW1 cannot send to CO2X: CO2X already flows into DEW1, so what it sends would go "
              "round in a loop that no delivery node ends.\nChoose another node.\n");
    EXPECT_EQ(NodeRecord(dew.level, dew.index)->liquidsRemoval.receiverLevel, 0);
    Choose(to, to->findText("SALES"));
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_EQ(NodeRecord(dew.level, dew.index)->liquidsRemoval.receiverLevel, 4);
    EXPECT_EQ(NodeRecord(dew.level, dew.index)->liquidsRemoval.receiverNode, 0);
}

// The CO2 destination is also the node's second outlet; a node without a record gets one; a
// maximum outside 0 to 100 % is refused.
TEST_F(EquipmentDialogsTest, Co2Removal)
{
    using namespace PlantDialogId;
    const ObjectRef g2 = SelectNode("G2");
    g_NodeBlocks[g2.level]->nodeType[g2.index] = NodeCo2Removal;
    const auto dialog = Open<Co2RemovalDialog>("G2");
    auto* to = Find<QComboBox>(dialog.get(), Co2SendTo);
    EXPECT_EQ(to->currentText(), "<none>");
    Choose(to, to->findText("VENT"));
    // A share of the gas sent on: a percentage from 0 to 100.
    Type(Find<QLineEdit>(dialog.get(), MaximumCo2), "150");
    EXPECT_FALSE(PressOk(*dialog));
    EXPECT_EQ(boxes(),
              "Data Input Error: These boxes do not hold a number their field takes, and keep the value they "
              "held:\n  Maximum % of CO2 in gas sent to next node: \"150\" is outside 0 to 100\n\n");
    EXPECT_EQ(NodeRecord(g2.level, g2.index), nullptr);
    Type(Find<QLineEdit>(dialog.get(), MaximumCo2), "2.5");
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_EQ(NodeRecord(g2.level, g2.index)->co2Removal.maxCo2Percent, 2.5f);
    EXPECT_EQ(g_NodeBlocks[g2.level]->secondOutletLevel[g2.index], 4);
    EXPECT_EQ(g_NodeBlocks[g2.level]->secondOutletNode[g2.index], 1);
}

// A cell of an equipment dialog's table takes what the project file takes in its field: a value
// outside it is refused, naming its column and row, the dialog stays open and nothing is stored.
TEST_F(EquipmentDialogsTest, TableCellsTakeTheirFieldsRange)
{
    using namespace PlantDialogId;
    struct Case {
        const char* node;
        std::function<std::unique_ptr<QDialog>()> open;
        int box;
        const char* typed;
        const char* refusal;
    };
    const auto compressor = [] { return std::unique_ptr<QDialog>(Open<CompressorDialog>("CS1").release()); };
    const auto pipeline = [] { return std::unique_ptr<QDialog>(Open<PipelineDialog>("PL1A").release()); };
    const auto jumper = [] { return std::unique_ptr<QDialog>(Open<JumperDialog>("JMP").release()); };
    const auto split = [] { return std::unique_ptr<QDialog>(Open<SplitDialog>("SPL").release()); };
    const Case cases[] = {
        {"CS1", compressor, CompressorDialogId::FirstRecycleVolume + 1, "-5",
         "Volume (MM/D), row 2: \"-5\" is outside 0 to 1e+06"},
        {"CS1", compressor, CompressorDialogId::FirstRecycleTime + 2, "-1",
         "Time (yrs), row 3: \"-1\" is outside 0 to 30416.7"},
        {"CS1", compressor, CompressorDialogId::RateMin, "-2", "Rates (MMscf/d), Min: \"-2\" is outside 0 to 1e+06"},
        {"CS1", compressor, CompressorDialogId::OutletMin + 2, "2e5",
         "Outlet Pressures (psig), Max: \"2e5\" is outside 0 to 100000"},
        {"PL1A", pipeline, LineFormId::RateMin + 1, "-1", "Gas Rates (MM/D), Step: \"-1\" is outside 0 to 1e+06"},
        {"JMP", jumper, LineFormId::OutletMin, "-50",
         "Outlet Pressures (psig), Minimum: \"-50\" is outside 0 to 100000"},
        {"SPL", split, FirstSplitYear + 1, "-3", "Year, row 2: \"-3\" is outside 0 to 12000"},
        {"SPL", split, FirstSplitVolume, "-0.5",
         "Volume diverted to split mm/d, row 1: \"-0.5\" is outside 0 to 1e+06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        const std::string before = ComposeProjectText();
        const std::unique_ptr<QDialog> dialog = c.open();
        ui.clearRecord();
        Type(Find<QLineEdit>(dialog.get(), c.box), c.typed);
        Click(Find<QPushButton>(dialog.get(), kOkId));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(boxes(),
                  "Data Input Error: These boxes do not hold a number their field takes, and keep the value they "
                  "held:\n  "
                      + std::string(c.refusal) + "\n\n");
        dialog->reject();
        Settle();
        EXPECT_EQ(ComposeProjectText(), before);
    }
}

// The help buttons of the line dialogs and of the matching utility.
TEST_F(EquipmentDialogsTest, HelpTopics)
{
    {
        const auto dialog = Open<PipelineDialog>("PL1A");
        Click(Find<QPushButton>(dialog.get(), kHelpId));
    }
    {
        const auto dialog = Open<JumperDialog>("JMP");
        Click(Find<QPushButton>(dialog.get(), kHelpId));
    }
    {
        PipelineMatchDialog match(nullptr, 3, 2);
        Click(Find<QPushButton>(&match, kHelpId));
    }
    EXPECT_EQ(ui.callCount("showHelpTopic Pipeline"), 1);
    EXPECT_EQ(ui.callCount("showHelpTopic Jumper"), 1);
    EXPECT_EQ(ui.callCount("showHelpTopic "), 1);
}

}  // namespace

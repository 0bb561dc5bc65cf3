// The node dialog's performance curves: a new curve from the last one, the rows read back (blank
// pressures skipped, points by rate), the curves ordered by key after OK, the curve limit, the
// deletion question, a key typed in the curve combo, and "No delta Pressure" hiding them.
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/curve_plot.h"
#include "app/dialogs/node_dialog.h"
#include "model/store/equipment_tables.h"
#include "model/store/node_curves.h"

#include <QCheckBox>
#include <QPushButton>

#include <cstring>
#include <memory>
#include <utility>

namespace {

using namespace NodeDialogId;

using Points = std::vector<std::pair<float, float>>;  // (rate, inlet pressure)

class NodeDialogCurvesTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        g1 = SelectNode("G1");
        g_NodeBlocks[g1.level]->ignoreDp[g1.index] = 0;
        g_NodeCurveMain[g1.level]->curveCount[g1.index] = 0;
    }

    void giveCurve(float key, const Points& points) const
    {
        NodeCurveMain& main = *g_NodeCurveMain[g1.level];
        const int c = main.curveCount[g1.index]++;
        main.prsOut[g1.index][c] = key;
        main.pointCount[g1.index][c] = static_cast<int>(points.size());
        for (std::size_t j = 0; j < points.size(); ++j) {
            main.rate[g1.index][c][j] = points[j].first;
            g_NodeCurvePressures[g1.level]->inletPrs[g1.index][c][j] = points[j].second;
        }
    }

    int curveCount() const { return g_NodeCurveMain[g1.level]->curveCount[g1.index]; }
    float key(int c) const { return g_NodeCurveMain[g1.level]->prsOut[g1.index][c]; }
    Points points(int c) const
    {
        Points result;
        for (int j = 0; j < g_NodeCurveMain[g1.level]->pointCount[g1.index][c]; ++j)
            result.emplace_back(g_NodeCurveMain[g1.level]->rate[g1.index][c][j],
                                g_NodeCurvePressures[g1.level]->inletPrs[g1.index][c][j]);
        return result;
    }

    std::unique_ptr<NodeDialog> open()
    {
        SelectNode("G1");
        auto dialog = std::make_unique<NodeDialog>();
        dialog->show();
        return dialog;
    }

    ObjectRef g1;
};

// A second curve from a first of key 1000 with 5 points gets key 900 and the first 2 of its points;
// after OK the curves stand by key, lowest first, and each curve's points by rate, highest first.
TEST_F(NodeDialogCurvesTest, NewCurveCopiesTheLastCurveAndOkOrdersThem)
{
    giveCurve(1000.0f, {{50, 1100}, {40, 1080}, {30, 1060}, {20, 1040}, {10, 1020}});
    const auto dialog = open();
    auto* curves = Find<QComboBox>(dialog.get(), CurveCombo);
    EXPECT_EQ(curves->currentText(), "1000.0");
    Click(Find<QPushButton>(dialog.get(), NewCurve));
    EXPECT_EQ(curveCount(), 2);
    EXPECT_EQ(curves->currentText(), "900.0");
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), FirstPressureRow + 1)->text(), "1080.0");
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), FirstPressureRow + 2)->text(), "");
    dialog->accept();
    ASSERT_EQ(curveCount(), 2);
    EXPECT_EQ(key(0), 900.0f);
    EXPECT_EQ(points(0), (Points{{50, 1100}, {40, 1080}}));
    EXPECT_EQ(key(1), 1000.0f);
    EXPECT_EQ(points(1).size(), 5u);
}

// A row whose pressure holds only blanks is skipped and later rows still count; the points are
// ordered by rate, highest first.
TEST_F(NodeDialogCurvesTest, RowsAreReadByRate)
{
    giveCurve(800.0f, {{10, 900}});
    const auto dialog = open();
    Type(Find<QLineEdit>(dialog.get(), FirstPressureRow), "500");
    Type(Find<QLineEdit>(dialog.get(), FirstRateRow), "10");
    Type(Find<QLineEdit>(dialog.get(), FirstPressureRow + 1), "  ");
    Type(Find<QLineEdit>(dialog.get(), FirstRateRow + 1), "99");
    Type(Find<QLineEdit>(dialog.get(), FirstPressureRow + 2), "300");
    Type(Find<QLineEdit>(dialog.get(), FirstRateRow + 2), "20");
    dialog->accept();
    EXPECT_EQ(points(0), (Points{{20, 300}, {10, 500}}));
}

// A key typed into the curve combo becomes the curve's key, and the curves are put in order again.
TEST_F(NodeDialogCurvesTest, TypedKeyReordersTheCurves)
{
    giveCurve(700.0f, {{10, 800}});
    giveCurve(900.0f, {{10, 1000}});
    const auto dialog = open();
    Type(Find<QComboBox>(dialog.get(), CurveCombo)->lineEdit(), "1100");
    dialog->apply();
    EXPECT_EQ(key(0), 900.0f);
    EXPECT_EQ(key(1), 1100.0f);
    EXPECT_EQ(points(1), (Points{{10, 800}}));
    EXPECT_EQ(Find<QComboBox>(dialog.get(), CurveCombo)->currentText(), "1100.0");
    dialog->reject();
}

// Picking another curve in the curve combo shows it; the curve shown before keeps its own key.
TEST_F(NodeDialogCurvesTest, PickingACurveKeepsTheKeys)
{
    giveCurve(700.0f, {{10, 800}, {5, 900}});
    giveCurve(900.0f, {{10, 1000}, {5, 1100}});
    const auto dialog = open();
    Choose(Find<QComboBox>(dialog.get(), CurveCombo), 1);
    EXPECT_EQ(g_CurrentNodeCurve, 1);
    ASSERT_EQ(curveCount(), 2);
    EXPECT_EQ(key(0), 700.0f);
    EXPECT_EQ(key(1), 900.0f);
    EXPECT_EQ(points(0), (Points{{10, 800}, {5, 900}}));
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), FirstPressureRow)->text(), "1000.0");
    dialog->reject();
}

// The curve navigation stays within the curves; a 16th curve is refused with a message.
TEST_F(NodeDialogCurvesTest, CurveStepsAndTheCurveLimit)
{
    for (int c = 0; c < kMaxCurves; ++c)
        giveCurve(100.0f * (c + 1), {{10, 200.0f * (c + 1)}});
    const auto dialog = open();
    auto* previous = Find<QPushButton>(dialog.get(), PreviousCurve);
    auto* next = Find<QPushButton>(dialog.get(), NextCurve);
    EXPECT_FALSE(previous->isEnabled());
    Click(next);
    EXPECT_EQ(g_CurrentNodeCurve, 1);
    EXPECT_TRUE(previous->isEnabled());
    Click(Find<QPushButton>(dialog.get(), NewCurve));
    EXPECT_EQ(curveCount(), kMaxCurves);
    EXPECT_EQ(boxes(), "Korvane Warning: No more curves can be added (at most 15).\n");
    dialog->reject();
}

// Deleting a curve asks first, naming its key; Cancel keeps it.
TEST_F(NodeDialogCurvesTest, DeleteCurveAsksFirst)
{
    giveCurve(1000.0f, {{10, 1100}});
    giveCurve(1200.0f, {{10, 1300}});
    const auto dialog = open();
    ui.queueAnswer(AnswerCancel);
    Click(Find<QPushButton>(dialog.get(), DeleteCurve));
    EXPECT_EQ(curveCount(), 2);
    ui.queueAnswer(AnswerOk);
    Click(Find<QPushButton>(dialog.get(), DeleteCurve));
    EXPECT_EQ(boxes(), "Delete Curve: Delete Curve 1000.0?\nDelete Curve: Delete Curve 1000.0?\n");
    ASSERT_EQ(curveCount(), 1);
    EXPECT_EQ(key(0), 1200.0f);
    EXPECT_EQ(Find<QComboBox>(dialog.get(), CurveCombo)->currentText(), "1200.0");
    dialog->accept();
}

// A compressor or pipeline whose last curve is deleted in the dialog takes at once the table its
// equipment record gives, as opening the project gives it: the compressor CS1 its machine's table
// in place of its one typed curve, the pipeline PL1A its line's table again after all its curves
// went one by one. The records keep what they held, and the network is solved with the tables.
TEST_F(NodeDialogCurvesTest, DeletingTheLastCurveGivesTheTableOfTheEquipment)
{
    for (const char* name : {"CS1", "PL1A"}) {
        SCOPED_TRACE(name);
        const ObjectRef node = SelectNode(name);
        g_NodeBlocks[node.level]->ignoreDp[node.index] = 0;
        const NodeCurves opened = NodeCurvesOf(node.level, node.index);
        ASSERT_GT(opened.count, 0);
        const NodeTypeData record = *g_NodeBlocks[node.level]->record[node.index];

        auto dialog = std::make_unique<NodeDialog>();
        dialog->show();
        for (int c = 0; c < opened.count; ++c) {
            ui.queueAnswer(AnswerOk);
            Click(Find<QPushButton>(dialog.get(), DeleteCurve));
        }
        const NodeCurves table = NodeCurvesOf(node.level, node.index);
        EXPECT_GT(table.count, 1) << "the table of the record, not an empty node";
        ASSERT_TRUE(BuildEquipmentTable(node.level, node.index));
        EXPECT_TRUE(NodeCurvesOf(node.level, node.index) == table) << "the table as the record builds it";
        EXPECT_EQ(std::memcmp(g_NodeBlocks[node.level]->record[node.index], &record, sizeof record), 0);
        EXPECT_EQ(Find<QComboBox>(dialog.get(), CurveCombo)->count(), table.count);
        Settle();
        dialog->accept();
        EXPECT_TRUE(NodeCurvesOf(node.level, node.index) == table);
        ui.clearRecord();
    }
}

// "No delta Pressure" hides the curve controls, greys the rows, empties the plot and keeps the
// curves as they were; unchecked, they come back.
TEST_F(NodeDialogCurvesTest, NoDeltaPressureHidesTheCurves)
{
    giveCurve(1000.0f, {{50, 1100}, {10, 1020}});
    const auto dialog = open();
    auto* flag = Find<QCheckBox>(dialog.get(), NoDeltaPressure);
    Click(flag);
    EXPECT_EQ(g_NodeBlocks[g1.level]->ignoreDp[g1.index], 1);
    EXPECT_FALSE(Find<QComboBox>(dialog.get(), CurveCombo)->isVisibleTo(dialog.get()));
    EXPECT_FALSE(Find<QLineEdit>(dialog.get(), FirstPressureRow)->isEnabled());
    EXPECT_TRUE(dialog->plot()->curves().empty());
    Click(flag);
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), FirstPressureRow)->text(), "1100.0");
    dialog->accept();
    EXPECT_EQ(points(0), (Points{{50, 1100}, {10, 1020}}));
}

}  // namespace

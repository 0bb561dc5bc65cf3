// Deleting one deliverability curve of a well or one performance curve of a node: later curves move
// down, the freed last one is cleared, and nothing happens for a curve the item does not have.
#include "deletion_fixture.h"

#include "model/edit/deletion.h"

namespace {

using CurveDeletion = DeletionTest;

TEST_F(CurveDeletion, WellCurvesMoveDownAndTheLastIsCleared)
{
    const int w = Find("W2").index;
    WellCurveHead& head = *g_WellCurveHead;
    ASSERT_EQ(head.curveCount[w], 2);
    const float secondKey = head.psep[w][1];
    const int secondPoints = head.pointCount[w][1];
    const float secondRate = g_WellCurveRates->value[w][1][0];
    g_CurrentWell = w;
    g_CurrentWellCurve = 0;

    ASSERT_TRUE(DeleteWellCurve());
    EXPECT_EQ(head.curveCount[w], 1);
    EXPECT_EQ(head.psep[w][0], secondKey);
    EXPECT_EQ(head.pointCount[w][0], secondPoints);
    EXPECT_EQ(g_WellCurveRates->value[w][0][0], secondRate);
    EXPECT_EQ(head.pointCount[w][1], 0);
    EXPECT_EQ(g_WellCurveRates->value[w][1][0], 0.0f);
    EXPECT_EQ(g_CurrentWellCurve, 0);

    // Deleting the last curve leaves the well with none.
    ASSERT_TRUE(DeleteWellCurve());
    EXPECT_EQ(head.curveCount[w], 0);
    EXPECT_FALSE(DeleteWellCurve());
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
}

TEST_F(CurveDeletion, ACurveTheWellDoesNotHaveIsLeftAlone)
{
    const int w = Find("W1").index;
    for (int curve : {2, 14, -1, 15})
        EXPECT_FALSE(DeleteWellCurveAt(w, curve)) << curve;
    EXPECT_EQ(g_WellCurveHead->curveCount[w], 2);
    EXPECT_FALSE(DeleteWellCurveAt(7, 0));
}

TEST_F(CurveDeletion, NodeCurvesMoveDownAndTheLastIsCleared)
{
    const ObjectRef t5 = Find("T5");
    NodeCurveMain& main = *g_NodeCurveMain[t5.level];
    NodeCurvePressures& inlet = *g_NodeCurvePressures[t5.level];
    ASSERT_EQ(main.curveCount[t5.index], 2);
    const float firstKey = main.prsOut[t5.index][0];
    const float firstInlet = inlet.inletPrs[t5.index][0][0];
    g_CurrentLevel = t5.level;
    g_CurrentNode = t5.index;
    g_CurrentNodeCurve = 1;

    ASSERT_TRUE(DeleteNodeCurve());
    EXPECT_EQ(main.curveCount[t5.index], 1);
    EXPECT_EQ(main.prsOut[t5.index][0], firstKey);
    EXPECT_EQ(inlet.inletPrs[t5.index][0][0], firstInlet);
    EXPECT_EQ(main.pointCount[t5.index][1], 0);
    EXPECT_EQ(main.prsOut[t5.index][1], 0.0f);
    EXPECT_EQ(inlet.inletPrs[t5.index][1][0], 0.0f);
    EXPECT_EQ(g_CurrentNodeCurve, 0);
    EXPECT_FALSE(DeleteNodeCurveAt(t5.level, t5.index, 1));
}

}  // namespace

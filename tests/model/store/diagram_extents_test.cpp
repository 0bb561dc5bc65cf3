#include "store_fixture.h"

#include "model/store/diagram_extents.h"

#include <cmath>
#include <limits>

TEST(DiagramHelpers, ClampXYLocation)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float x, y, expectedX, expectedY;
    };
    for (const Case& c : {Case{1.2f, -0.1f, 0.5f, 0.5f}, Case{1.0f, 0.0f, 1.0f, 0.0f}, Case{nan, 0.3f, 0.5f, 0.3f},
                          Case{0.25f, 1.1f, 0.25f, 0.5f}, Case{-0.0f, 1e-7f, -0.0f, 1e-7f}}) {
        float x = c.x, y = c.y;
        ClampXYLocation(&x, &y);
        EXPECT_EQ(x, c.expectedX);
        EXPECT_EQ(y, c.expectedY);
    }
    float y = 7.0f;
    ClampXYLocation(nullptr, &y);
    EXPECT_EQ(y, 0.5f);
}

TEST(DiagramHelpers, VisibleGridRowsFromTheListingHeight)
{
    RecordingUiServices ui;
    ScopedUiServices scoped(ui);
    struct Case {
        int height, rows;
    };
    for (const Case& c : {Case{260, 18}, Case{0, 0}, Case{25, 0}, Case{39, 1}, Case{-50, 0}}) {
        ui.listingHeight = c.height;
        EXPECT_EQ(VisibleGridRows(), c.rows) << c.height;
    }
}

using DiagramExtentsTest = StoreTest;

TEST_F(DiagramExtentsTest, ItemsInASmallCornerAreSpreadOverTheDrawing)
{
    // The new project's items lie between x 0.05 and 0.15 and y 0.1 and 0.325.
    EXPECT_EQ(ComputeNetworkExtents(0, 0), 1);
    EXPECT_FLOAT_EQ(g_DiagramExtents.xMin, 0.05f);
    EXPECT_FLOAT_EQ(g_DiagramExtents.xMax, 0.15f);
    EXPECT_EQ(ComputeNetworkExtents(1, 0), 0);
    EXPECT_FLOAT_EQ(g_WellBlock->x[0], 1.0f);
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->x[0], 0.0f);
    EXPECT_FLOAT_EQ(g_WellBlock->y[0], 0.0f);
    EXPECT_FLOAT_EQ(g_NodeBlocks[2]->y[0], 1.0f);
    EXPECT_EQ(ComputeNetworkExtents(0, 0), 0);  // now exactly the unit square
}

TEST_F(DiagramExtentsTest, NegativePositionsAreShiftedAndLargeOnesRescaled)
{
    g_WellBlock->x[0] = -1.0f;
    g_WellBlock->y[0] = 0.5f;
    g_NodeBlocks[1]->x[0] = 3.0f;
    g_NodeBlocks[1]->y[0] = 0.5f;
    g_NodeBlocks[1]->x[1] = 1.0f;
    g_NodeBlocks[1]->y[1] = 0.5f;
    g_NodeBlocks[2]->x[0] = 0.0f;
    g_NodeBlocks[2]->y[0] = 0.5f;

    EXPECT_EQ(ComputeNetworkExtents(0, 0), 1);
    EXPECT_FLOAT_EQ(g_WellBlock->x[0], 0.0f);  // shifted by 1
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->x[0], 4.0f);
    EXPECT_FLOAT_EQ(g_DiagramExtents.xRange, 4.0f);

    EXPECT_EQ(ComputeNetworkExtents(1, 0), 0);
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->x[0], 1.0f);
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->x[1], 0.5f);
    EXPECT_FLOAT_EQ(g_NodeBlocks[2]->x[0], 0.25f);
    EXPECT_FLOAT_EQ(g_DiagramExtents.xMax, 1.0f);
}

TEST_F(DiagramExtentsTest, AnAxisWithoutExtentIsNotRescaled)
{
    // Every item at y = 3: no spread, so no division by a zero extent.
    for (float* y : {&g_WellBlock->y[0], &g_NodeBlocks[1]->y[0], &g_NodeBlocks[1]->y[1], &g_NodeBlocks[2]->y[0]})
        *y = 3.0f;
    ComputeNetworkExtents(1, 0);
    for (float y : {g_WellBlock->y[0], g_NodeBlocks[1]->y[0], g_NodeBlocks[2]->y[0]})
        EXPECT_TRUE(std::isfinite(y));
    EXPECT_TRUE(std::isfinite(g_DiagramExtents.yRange));
    EXPECT_GT(g_DiagramExtents.yRange, 0.0f);
}

TEST_F(DiagramExtentsTest, BackgroundPictureKeepsPositionsAsFractions)
{
    g_NodeBlocks[1]->x[0] = 3.0f;
    EXPECT_EQ(ComputeNetworkExtents(1, 7), 1);
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->x[0], 3.0f);
    EXPECT_FLOAT_EQ(g_DiagramExtents.xRange, 1.0f);
    EXPECT_FLOAT_EQ(g_DiagramExtents.yMax, 1.0f);
}

TEST_F(DiagramExtentsTest, TitleBoxWidensTheExtentsAndIsRescaledWithThem)
{
    g_ProjectHeader->titleLineCount = 1;
    g_ProjectHeader->titleX = 2.0f;
    ComputeNetworkExtents(0, 0);
    EXPECT_FLOAT_EQ(g_DiagramExtents.xMax, 2.3f);
    const float min = g_DiagramExtents.xMin, range = g_DiagramExtents.xRange;
    EXPECT_FLOAT_EQ(range, 2.3f - min);
    ComputeNetworkExtents(1, 0);
    EXPECT_FLOAT_EQ(g_ProjectHeader->titleX, (2.0f - min) / range);
    EXPECT_FLOAT_EQ(g_NodeBlocks[1]->x[0], 0.0f);  // the leftmost node
}

TEST_F(DiagramExtentsTest, HiddenReservoirsAreRescaledWithinTheDrawing)
{
    // With reservoirs hidden, a rescale that left them out of the extents moved them outside
    // [0, 1], and the next read reset them to the middle: the layout was lost.
    g_ShowWhatFlags &= ~ShowReservoirs;
    g_ReservoirBlock->x[0] = 4.0f;
    g_ReservoirBlock->y[0] = -1.0f;
    EXPECT_EQ(ComputeNetworkExtents(1, 0), 0);
    for (float value : {g_ReservoirBlock->x[0], g_ReservoirBlock->y[0], g_WellBlock->x[0], g_WellBlock->y[0],
                        g_NodeBlocks[1]->x[0], g_NodeBlocks[2]->y[0]}) {
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
    }
    EXPECT_FLOAT_EQ(g_ReservoirBlock->x[0], 1.0f);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->y[0], 0.0f);

    // Measuring for the drawing still leaves hidden reservoirs out.
    g_ReservoirBlock->x[0] = 4.0f;
    ComputeNetworkExtents(0, 0);
    EXPECT_LT(g_DiagramExtents.xMax, 4.0f);
}

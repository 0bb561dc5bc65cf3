#include "diagram_fixture.h"

#include <cmath>
#include <limits>

using DiagramTransforms = DiagramTest;

TEST_F(DiagramTransforms, ScreenAreaOfAnEightHundredBySixHundredClient)
{
    EXPECT_EQ(g_DiagramMargin, 1);
    EXPECT_FLOAT_EQ(g_DiagramExtents.areaWidth, 690.0f);
    EXPECT_FLOAT_EQ(g_DiagramExtents.areaHeight, 510.0f);
}

TEST_F(DiagramTransforms, PrintAreaFollowsThePrinterResolution)
{
    // A letter page: 8.5 x 11 inches.
    SetPrintDrawingArea(5100, 6600, 600, 600);
    EXPECT_EQ(g_DiagramMargin, 8);
    EXPECT_FLOAT_EQ(g_DiagramExtents.areaWidth, 5100.0f - 600.0f - 8 * 90);
    EXPECT_FLOAT_EQ(g_DiagramExtents.areaHeight, 6600.0f - 600.0f - 8 * 90);
    SetPrintDrawingArea(2550, 3300, 300, 300);
    EXPECT_EQ(g_DiagramMargin, 4);
}

TEST_F(DiagramTransforms, StoredPositionsToPixels)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float position;
        int x, y;
        const char* why;
    };
    for (const Case& c : {
             Case{0.5f, 375, 285, "the middle: 690 / 2 + 30"},
             Case{0.25f, 202, 157, "510 / 4 = 127.5 is truncated"},
             Case{0.0f, 30, 30, "0 is drawn at 0.00001, on the margin"},
             Case{-2.0f, 30, 30, "below 0 likewise"},
             Case{nan, 30, 30, "not a number likewise"},
             Case{1.0f, 720, 540, "the far edge"},
         }) {
        EXPECT_EQ(WorldToScreenX(c.position), c.x) << c.why;
        EXPECT_EQ(WorldToScreenY(c.position), c.y) << c.why;
    }
}

TEST_F(DiagramTransforms, PixelsToStoredPositions)
{
    EXPECT_DOUBLE_EQ(ScreenToZoomX(375), 0.5);
    EXPECT_DOUBLE_EQ(ScreenToZoomY(285), 0.5);
    EXPECT_DOUBLE_EQ(ScreenToZoomX(30), 0.0);
    g_DiagramExtents.xMin = 0.2f;
    g_DiagramExtents.xRange = 3.0f;
    EXPECT_FLOAT_EQ(ScreenToWorldX(375), 0.2f + 1.5f);
    g_ZoomWindow = ZoomWindow{0.5, 0.5, 1.0, 1.0};
    EXPECT_DOUBLE_EQ(ScreenToZoomY(285), 0.75);
    EXPECT_FLOAT_EQ(ScreenToWorldY(285), 0.75f);
}

TEST_F(DiagramTransforms, ZeroRangesAndSpansGiveOnePixel)
{
    g_DiagramExtents.xRange = 0.0f;
    EXPECT_EQ(WorldToScreenX(0.5f), 1);
    g_DiagramExtents.yRange = 0.0f;
    EXPECT_EQ(WorldToScreenY(0.5f), 1);
    GuardDiagramExtents();
    EXPECT_FLOAT_EQ(g_DiagramExtents.xRange, 1.0f);
    EXPECT_FLOAT_EQ(g_DiagramExtents.yRange, 1.0f);

    g_ZoomWindow = ZoomWindow{0.5, 0.5, 0.5, 0.5};
    EXPECT_EQ(WorldToScreenX(0.5f), 1);
    EXPECT_EQ(WorldToScreenY(0.5f), 1);
}

TEST_F(DiagramTransforms, GuardReplacesRangesThatAreNotPositiveNumbers)
{
    g_DiagramExtents.xRange = std::numeric_limits<float>::quiet_NaN();
    g_DiagramExtents.yRange = -2.0f;
    GuardDiagramExtents();
    EXPECT_FLOAT_EQ(g_DiagramExtents.xRange, 1.0f);
    EXPECT_FLOAT_EQ(g_DiagramExtents.yRange, 1.0f);
}

TEST_F(DiagramTransforms, ClientsWithoutADrawingAreaStayFinite)
{
    // 110 x 90 leaves no area; 60 x 40 a negative one.
    for (const auto& [width, height] : {std::pair{110, 90}, std::pair{60, 40}}) {
        SetScreenDrawingArea(width, height);
        EXPECT_DOUBLE_EQ(ScreenToZoomX(50), g_ZoomWindow.x0) << width;
        EXPECT_DOUBLE_EQ(ScreenToZoomY(50), g_ZoomWindow.y0) << height;
        EXPECT_FLOAT_EQ(ScreenToWorldX(50), 0.0f);
        EXPECT_FLOAT_EQ(ScreenToWorldY(50), 0.0f);
        EXPECT_LE(std::abs(WorldToScreenX(0.7f)), 1000);
        EXPECT_LE(std::abs(WorldToScreenY(0.7f)), 1000);
    }
}

TEST_F(DiagramTransforms, HugePositionsGiveBoundedPixels)
{
    g_ZoomWindow = ZoomWindow{0.5, 0.5, 0.5 + kMinimumZoomSpan, 0.5 + kMinimumZoomSpan};
    const int x = WorldToScreenX(std::numeric_limits<float>::max());
    const int y = WorldToScreenY(std::numeric_limits<float>::infinity());
    EXPECT_GT(x, 0);
    EXPECT_GT(y, 0);
}

TEST_F(DiagramTransforms, PixelToWorldToPixelWithinOnePixel)
{
    struct View {
        ZoomWindow window;
        float xMin, xRange, yMin, yRange;
    };
    for (const View& v :
         {View{{0.0, 0.0, 1.0, 1.0}, 0.0f, 1.0f, 0.0f, 1.0f}, View{{0.25, 0.25, 0.75, 0.75}, 0.0f, 1.0f, 0.0f, 1.0f},
          View{{0.1, 0.6, 0.35, 0.85}, 0.05f, 0.1f, 0.1f, 0.225f},
          View{{0.4995, 0.25, 0.5005, 0.251}, 0.2f, 3.0f, 0.0f, 1.3f}}) {
        g_ZoomWindow = v.window;
        g_DiagramExtents.xMin = v.xMin;
        g_DiagramExtents.xRange = v.xRange;
        g_DiagramExtents.yMin = v.yMin;
        g_DiagramExtents.yRange = v.yRange;
        for (int px = 30; px < 720; ++px)
            EXPECT_LE(std::abs(WorldToScreenX(ScreenToWorldX(px)) - px), 1) << px;
        for (int py = 30; py < 540; ++py)
            EXPECT_LE(std::abs(WorldToScreenY(ScreenToWorldY(py)) - py), 1) << py;
    }
}

TEST(DiagramSegments, NearASegment)
{
    struct Case {
        int x1, y1, x2, y2;
        PixelPoint point;
        bool near;
        const char* why;
    };
    for (const Case& c : {
             Case{0, 0, 100, 0, {50, 3}, true, "3 pixels across"},
             Case{0, 0, 100, 0, {50, 4}, false, "4 across is not strictly inside"},
             Case{0, 0, 100, 0, {50, -3}, true, "either side"},
             Case{0, 0, 100, 0, {-3, 0}, true, "3 before the start"},
             Case{0, 0, 100, 0, {-4, 0}, false, "4 before the start"},
             Case{0, 0, 100, 0, {103, 0}, true, "3 beyond the end"},
             Case{0, 0, 100, 0, {104, 0}, false, "4 beyond the end"},
             Case{0, 0, 0, 0, {0, 0}, false, "a segment of no length"},
             Case{0, 0, 30, 40, {15, 20}, true, "the middle of a slanted segment"},
             Case{0, 0, 30, 40, {17, 18}, true, "2.8 across a slanted segment"},
             Case{0, 0, 30, 40, {18, 17}, false, "4.2 across it"},
             Case{0, 0, 30, 40, {33, 44}, false, "5 beyond its end"},
         })
        EXPECT_EQ(IsNearSegment(c.x1, c.y1, c.x2, c.y2, c.point), c.near) << c.why;
}

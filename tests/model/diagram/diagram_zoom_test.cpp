#include "diagram_fixture.h"

#include <cmath>
#include <random>
#include <vector>

using DiagramZoom = DiagramTest;

TEST_F(DiagramZoom, ClickHalvesTheWindowAboutThePoint)
{
    struct Case {
        PixelPoint click;
        ZoomWindow expected;
        const char* why;
    };
    for (const Case& c : {
             Case{{375, 285}, {0.25, 0.25, 0.75, 0.75}, "the middle"},
             Case{{40, 40}, {0.0, 0.0, 0.5, 0.5}, "near the top left corner: kept inside"},
             Case{{780, 590}, {0.5, 0.5, 1.0, 1.0}, "beyond the bottom right: kept inside"},
             Case{{200, 500}, {0.5, 0.0, 1.0, 0.5}, "x 0.246 kept at 0.25, y 0.922 kept at 0.75"},
         }) {
        ResetDiagramZoom();
        EXPECT_TRUE(ZoomInAtPoint(c.click)) << c.why;
        ExpectWindow(g_ZoomWindow, c.expected.y0, c.expected.x0, c.expected.y1, c.expected.x1);
        EXPECT_EQ(g_ZoomDepth, 1);
        ExpectWindow(g_ZoomStack[0], 0.0, 0.0, 1.0, 1.0);
    }
}

TEST_F(DiagramZoom, TheEleventhZoomInDoesNothing)
{
    for (int i = 0; i < kZoomStackDepth; ++i)
        EXPECT_TRUE(ZoomInAtPoint({375, 285}));
    const ZoomWindow tenth = g_ZoomWindow;
    EXPECT_NEAR(tenth.x1 - tenth.x0, 1.0 / 1024.0, 1e-15);
    EXPECT_FALSE(ZoomInAtPoint({375, 285}));
    EXPECT_FALSE(ZoomToRectangle({100, 100}, {300, 300}));
    EXPECT_EQ(g_ZoomWindow, tenth);
    EXPECT_EQ(g_ZoomDepth, kZoomStackDepth);
}

TEST_F(DiagramZoom, ZoomOutRetracesEveryZoomInExactly)
{
    std::mt19937 random(16);
    std::uniform_int_distribution<int> px(0, kClientWidth), py(0, kClientHeight);
    std::vector<ZoomWindow> before;
    for (int i = 0; i < kZoomStackDepth; ++i) {
        before.push_back(g_ZoomWindow);
        if (i % 3 == 2)
            ZoomToRectangle({px(random), py(random)}, {px(random), py(random)});
        else
            ZoomInAtPoint({px(random), py(random)});
        EXPECT_TRUE(WindowIsSound(g_ZoomWindow));
    }
    while (!before.empty()) {
        EXPECT_TRUE(ZoomOut());
        EXPECT_EQ(g_ZoomWindow, before.back());
        before.pop_back();
    }
    EXPECT_FALSE(ZoomOut());
    EXPECT_EQ(g_ZoomWindow, ZoomWindow{});
}

TEST_F(DiagramZoom, RectangleBecomesTheWindowWithCornersInAnyOrder)
{
    // x: (202 - 30) / 690 and (547 - 30) / 690; y: (157 - 30) / 510 and (412 - 30) / 510.
    for (const auto& [a, b] :
         {std::pair{PixelPoint{202, 157}, PixelPoint{547, 412}}, std::pair{PixelPoint{547, 157}, PixelPoint{202, 412}},
          std::pair{PixelPoint{547, 412}, PixelPoint{202, 157}}}) {
        ResetDiagramZoom();
        EXPECT_TRUE(ZoomToRectangle(a, b));
        ExpectWindow(g_ZoomWindow, 127.0 / 510, 172.0 / 690, 382.0 / 510, 517.0 / 690);
    }
}

TEST_F(DiagramZoom, RectangleIsClampedToTheExtents)
{
    EXPECT_TRUE(ZoomToRectangle({0, 0}, {400, 800}));
    ExpectWindow(g_ZoomWindow, 0.0, 0.0, 1.0, 370.0 / 690);
}

TEST_F(DiagramZoom, ZeroSizeRectangleKeepsTheViewButAddsAStackEntry)
{
    ZoomInAtPoint({375, 285});
    const ZoomWindow view = g_ZoomWindow;
    EXPECT_FALSE(ZoomToRectangle({200, 200}, {200, 300}));
    EXPECT_EQ(g_ZoomWindow, view);
    EXPECT_EQ(g_ZoomDepth, 2);
    EXPECT_TRUE(ZoomOut());
    EXPECT_EQ(g_ZoomWindow, view);
    EXPECT_TRUE(ZoomOut());
    EXPECT_EQ(g_ZoomWindow, ZoomWindow{});
}

TEST_F(DiagramZoom, RectangleBeyondTheExtentsIsRefusedAndNothingDividesByZero)
{
    // Both corners right of the drawing area (x > 720) clamp to x 1.0: a window of no width.
    EXPECT_FALSE(ZoomToRectangle({730, 100}, {790, 300}));
    EXPECT_EQ(g_ZoomWindow, ZoomWindow{});
    EXPECT_EQ(g_ZoomDepth, 1);
    EXPECT_EQ(WorldToScreenX(0.5f), 375);
    EXPECT_EQ(WorldToScreenY(0.5f), 285);
    // Likewise below it.
    EXPECT_FALSE(ZoomToRectangle({100, 560}, {300, 595}));
    EXPECT_EQ(g_ZoomWindow, ZoomWindow{});
}

TEST_F(DiagramZoom, WindowsNarrowerThanTheMinimumAreRefused)
{
    // Deep enough that a two-pixel rectangle spans less than the minimum.
    for (int i = 0; i < 9; ++i)
        ZoomInAtPoint({375, 285});
    const ZoomWindow view = g_ZoomWindow;
    const int depth = g_ZoomDepth;
    EXPECT_LT((view.x1 - view.x0) * 2.0 / 690, kMinimumZoomSpan);
    EXPECT_FALSE(ZoomToRectangle({300, 300}, {302, 302}));
    EXPECT_EQ(g_ZoomWindow, view);
    EXPECT_EQ(g_ZoomDepth, depth + 1);
}

TEST_F(DiagramZoom, NoDrawingAreaMakesNoWindow)
{
    SetScreenDrawingArea(100, 80);
    EXPECT_FALSE(ZoomToRectangle({10, 10}, {60, 60}));
    EXPECT_EQ(g_ZoomWindow, ZoomWindow{});
    EXPECT_TRUE(ZoomInAtPoint({10, 10}));
    EXPECT_TRUE(WindowIsSound(g_ZoomWindow));
}

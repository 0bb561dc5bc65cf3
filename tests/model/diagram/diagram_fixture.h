#pragma once
// The diagram as a fresh window of 800 x 600 pixels shows it: unit extents, the whole drawing in
// view, the screen margin. The globals are put back afterwards.
#include "model/diagram/diagram_scroll.h"
#include "model/diagram/diagram_transforms.h"
#include "model/diagram/diagram_zoom.h"
#include "model/store/diagram_extents.h"

#include <gtest/gtest.h>

inline constexpr int kClientWidth = 800;
inline constexpr int kClientHeight = 600;

class DiagramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_extents = g_DiagramExtents;
        m_margin = g_DiagramMargin;
        g_DiagramExtents = DiagramExtents{};
        SetScreenDrawingArea(kClientWidth, kClientHeight);
        ResetDiagramZoom();
    }

    void TearDown() override
    {
        g_DiagramExtents = m_extents;
        g_DiagramMargin = m_margin;
        ResetDiagramZoom();
    }

    static void ExpectWindow(const ZoomWindow& w, double y0, double x0, double y1, double x1)
    {
        EXPECT_DOUBLE_EQ(w.y0, y0);
        EXPECT_DOUBLE_EQ(w.x0, x0);
        EXPECT_DOUBLE_EQ(w.y1, y1);
        EXPECT_DOUBLE_EQ(w.x1, x1);
    }

    // The window lies in the unit square with a span of at least the minimum each way.
    static ::testing::AssertionResult WindowIsSound(const ZoomWindow& w)
    {
        if (w.x0 >= 0.0 && w.y0 >= 0.0 && w.x1 <= 1.0 && w.y1 <= 1.0 && w.x1 - w.x0 >= kMinimumZoomSpan
            && w.y1 - w.y0 >= kMinimumZoomSpan)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "window (" << w.y0 << ", " << w.x0 << ", " << w.y1 << ", " << w.x1 << ")";
    }

private:
    DiagramExtents m_extents;
    int m_margin = 0;
};

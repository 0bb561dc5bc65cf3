#include "model/diagram/diagram_transforms.h"

#include "model/diagram/diagram_zoom.h"
#include "model/store/diagram_extents.h"

#include <cmath>
#include <initializer_list>

int g_DiagramMargin = 5;

namespace {

// Positions at or below 0 are drawn at this value, so an item at the very edge stays visible.
constexpr float kSmallestDrawnPosition = 0.00001f;
constexpr int kPrinterPointsPerInch = 72;
// Pixels beyond this are off any drawing; keeping to it keeps the conversion to int defined.
constexpr double kPixelLimit = 1.0e9;

int MarginPixels() { return g_DiagramMargin * kDiagramMarginUnit; }

// Truncation toward zero, within the pixel limit (a value that is not a number gives 0).
int TruncatePixel(float value)
{
    const double v = static_cast<double>(value);
    if (!(v == v))
        return 0;
    if (v > kPixelLimit)
        return static_cast<int>(kPixelLimit);
    if (v < -kPixelLimit)
        return static_cast<int>(-kPixelLimit);
    return static_cast<int>(v);
}

// One axis of the forward transform: the position's share of the extents, placed in the window.
int WorldToScreen(float position, float minimum, float range, double w0, double w1, float size)
{
    // The window's edge and span are single precision, as the drawing has always placed items.
    const float start = static_cast<float>(w0);
    const float span = static_cast<float>(w1 - w0);
    if (range == 0.0f || span == 0.0f)
        return 1;
    if (!(position >= kSmallestDrawnPosition))
        position = kSmallestDrawnPosition;
    const float f = (position - minimum) / range;
    return TruncatePixel(size * ((f - start) / span)) + MarginPixels();
}

double ScreenToZoom(int pixel, double w0, double w1, float size)
{
    if (!(size > 0.0f))
        return w0;
    return (w1 - w0) * (static_cast<double>(pixel - MarginPixels()) / static_cast<double>(size)) + w0;
}

}  // namespace

void SetScreenDrawingArea(int clientWidth, int clientHeight)
{
    g_DiagramMargin = 1;
    g_DiagramExtents.areaWidth = static_cast<float>(clientWidth - kScreenAreaWidthAllowance);
    g_DiagramExtents.areaHeight = static_cast<float>(clientHeight - kScreenAreaHeightAllowance);
}

void SetPrintDrawingArea(int pageWidthDots, int pageHeightDots, int dotsPerInchX, int dotsPerInchY)
{
    g_DiagramMargin = dotsPerInchY / kPrinterPointsPerInch;
    const int allowance = g_DiagramMargin * kScreenAreaHeightAllowance;
    g_DiagramExtents.areaWidth = static_cast<float>(pageWidthDots - dotsPerInchX - allowance);
    g_DiagramExtents.areaHeight = static_cast<float>(pageHeightDots - dotsPerInchY - allowance);
}

void GuardDiagramExtents()
{
    for (float* range : {&g_DiagramExtents.xRange, &g_DiagramExtents.yRange})
        if (!(*range > 0.0f) || !std::isfinite(*range))
            *range = 1.0f;
}

int WorldToScreenX(float x)
{
    const DiagramExtents& e = g_DiagramExtents;
    return WorldToScreen(x, e.xMin, e.xRange, g_ZoomWindow.x0, g_ZoomWindow.x1, e.areaWidth);
}

int WorldToScreenY(float y)
{
    const DiagramExtents& e = g_DiagramExtents;
    return WorldToScreen(y, e.yMin, e.yRange, g_ZoomWindow.y0, g_ZoomWindow.y1, e.areaHeight);
}

double ScreenToZoomX(int px) { return ScreenToZoom(px, g_ZoomWindow.x0, g_ZoomWindow.x1, g_DiagramExtents.areaWidth); }

double ScreenToZoomY(int py) { return ScreenToZoom(py, g_ZoomWindow.y0, g_ZoomWindow.y1, g_DiagramExtents.areaHeight); }

float ScreenToWorldX(int px)
{
    const DiagramExtents& e = g_DiagramExtents;
    if (!(e.areaWidth > 0.0f))
        return 0.0f;
    return static_cast<float>(ScreenToZoomX(px)) * e.xRange + e.xMin;
}

float ScreenToWorldY(int py)
{
    const DiagramExtents& e = g_DiagramExtents;
    if (!(e.areaHeight > 0.0f))
        return 0.0f;
    return static_cast<float>(ScreenToZoomY(py)) * e.yRange + e.yMin;
}

bool IsNearSegment(int x1, int y1, int x2, int y2, PixelPoint point)
{
    constexpr double kNearPixels = 4.0;
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0)
        return false;
    const double px = static_cast<double>(point.x) - x1;
    const double py = static_cast<double>(point.y) - y1;
    const double along = (px * dx + py * dy) / length;
    const double across = (px * dy - py * dx) / length;
    return -kNearPixels < along && along < length + kNearPixels && -kNearPixels < across && across < kNearPixels;
}

#include "model/diagram/diagram_zoom.h"

#include <algorithm>

ZoomWindow g_ZoomWindow;
ZoomWindow g_ZoomStack[kZoomStackDepth];
int g_ZoomDepth = 0;

namespace {

// Pushes the window when the stack has room; false at the full depth, when a zoom does nothing.
bool PushZoomWindow()
{
    if (g_ZoomDepth < 0 || g_ZoomDepth >= kZoomStackDepth)
        return false;
    g_ZoomStack[g_ZoomDepth++] = g_ZoomWindow;
    return true;
}

// The centre of a halved window of half-width `half` about `centre`, kept inside [0, 1].
double KeepInside(double centre, double half)
{
    if (centre - half < 0.0)
        return half;
    if (centre + half > 1.0)
        return 1.0 - half;
    return centre;
}

bool WideEnough(const ZoomWindow& w) { return w.x1 - w.x0 >= kMinimumZoomSpan && w.y1 - w.y0 >= kMinimumZoomSpan; }

}  // namespace

void ResetDiagramZoom()
{
    g_ZoomWindow = ZoomWindow{};
    g_ZoomDepth = 0;
}

bool ZoomInAtPoint(PixelPoint click)
{
    if (!PushZoomWindow())
        return false;
    const double hx = (g_ZoomWindow.x1 - g_ZoomWindow.x0) / 4.0;
    const double hy = (g_ZoomWindow.y1 - g_ZoomWindow.y0) / 4.0;
    const double cx = KeepInside(ScreenToZoomX(click.x), hx);
    const double cy = KeepInside(ScreenToZoomY(click.y), hy);
    const ZoomWindow halved{cy - hy, cx - hx, cy + hy, cx + hx};
    if (!WideEnough(halved))
        return false;
    g_ZoomWindow = halved;
    return true;
}

bool ZoomToRectangle(PixelPoint anchor, PixelPoint corner)
{
    if (!PushZoomWindow())
        return false;
    if (anchor.x == corner.x || anchor.y == corner.y)
        return false;
    auto fraction = [](double value) { return std::clamp(value, 0.0, 1.0); };
    const double ax = fraction(ScreenToZoomX(anchor.x)), cx = fraction(ScreenToZoomX(corner.x));
    const double ay = fraction(ScreenToZoomY(anchor.y)), cy = fraction(ScreenToZoomY(corner.y));
    // A rectangle dragged wholly beyond the extents clamps to a line: no window to show.
    const ZoomWindow rectangle{std::min(ay, cy), std::min(ax, cx), std::max(ay, cy), std::max(ax, cx)};
    if (!WideEnough(rectangle))
        return false;
    g_ZoomWindow = rectangle;
    return true;
}

bool ZoomOut()
{
    if (g_ZoomDepth <= 0)
        return false;
    g_ZoomDepth = std::min(g_ZoomDepth, kZoomStackDepth);
    g_ZoomWindow = g_ZoomStack[--g_ZoomDepth];
    return true;
}

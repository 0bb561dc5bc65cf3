#include "model/diagram/diagram_scroll.h"

#include "model/diagram/diagram_zoom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLineShare = 0.1;  // of the window's span
constexpr double kPageShare = 0.9;
// Positions beyond this are no bar's; keeping to it keeps the conversion to int defined.
constexpr double kPositionLimit = 1.0e9;

// Wheel deltas not yet used up by a whole notch.
int g_WheelRemainder = 0;

int ToPosition(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(value, -kPositionLimit, kPositionLimit));
}

// The bar position of a window starting at `start` for a client of `size` pixels.
int BarPosition(int size, double start, double span) { return span > 0.0 ? ToPosition(size * start / span) : 0; }

// Moves one axis of the window [w0, w1] by the request; `size` is the client's size along it.
ScrollResult ScrollAxis(double& w0, double& w1, int code, int thumbPosition, int size)
{
    const double span = w1 - w0;
    double delta = 0.0;
    switch (code) {
    case ScrollLineUp: delta = -kLineShare * span; break;
    case ScrollLineDown: delta = kLineShare * span; break;
    case ScrollPageUp: delta = -kPageShare * span; break;
    case ScrollPageDown: delta = kPageShare * span; break;
    case ScrollThumbPosition:
    case ScrollThumbTrack:
        if (size > 0)
            delta = static_cast<double>(thumbPosition) * span / size - w0;
        break;
    default: return {};
    }
    if (delta > 0.0)
        delta = std::min(delta, 1.0 - w1);
    else if (delta < 0.0)
        delta = std::max(delta, -w0);

    ScrollResult result;
    result.handled = true;
    result.oldPosition = BarPosition(size, w0, span);
    // Rounding must not carry an edge past the extents.
    w0 = std::max(w0 + delta, 0.0);
    w1 = std::min(w1 + delta, 1.0);
    result.newPosition = BarPosition(size, w0, span);
    return result;
}

ScrollBarState BarFor(int size, double start, double span)
{
    ScrollBarState bar;
    bar.maximum = span > 0.0 ? ToPosition(size / span) : 0;
    bar.page = size;
    bar.position = BarPosition(size, start, span);
    // Nothing zoomed: the bar has nothing to scroll and is shown disabled.
    if (bar.page == bar.maximum)
        bar.maximum = 0;
    return bar;
}

}  // namespace

ScrollResult DiagramHScroll(int code, int thumbPosition, int clientWidth)
{
    return ScrollAxis(g_ZoomWindow.x0, g_ZoomWindow.x1, code, thumbPosition, clientWidth);
}

ScrollResult DiagramVScroll(int code, int thumbPosition, int clientHeight)
{
    return ScrollAxis(g_ZoomWindow.y0, g_ZoomWindow.y1, code, thumbPosition, clientHeight);
}

ScrollResult DiagramWheel(int delta, int clientHeight)
{
    // A turn the other way drops what was gathered the first way.
    if ((g_WheelRemainder > 0 && delta < 0) || (g_WheelRemainder < 0 && delta > 0))
        g_WheelRemainder = 0;
    g_WheelRemainder = std::clamp(g_WheelRemainder + delta, -100 * kWheelNotch, 100 * kWheelNotch);
    ScrollResult total;
    total.handled = true;
    total.oldPosition = BarPosition(clientHeight, g_ZoomWindow.y0, g_ZoomWindow.y1 - g_ZoomWindow.y0);
    total.newPosition = total.oldPosition;
    while (g_WheelRemainder >= kWheelNotch || g_WheelRemainder <= -kWheelNotch) {
        const bool up = g_WheelRemainder > 0;
        g_WheelRemainder += up ? -kWheelNotch : kWheelNotch;
        total.newPosition = DiagramVScroll(up ? ScrollLineUp : ScrollLineDown, 0, clientHeight).newPosition;
    }
    return total;
}

DiagramScrollBars UpdateDiagramScrollBars(int width, int height)
{
    const ZoomWindow& w = g_ZoomWindow;
    return {BarFor(width, w.x0, w.x1 - w.x0), BarFor(height, w.y0, w.y1 - w.y0)};
}

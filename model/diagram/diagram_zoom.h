#pragma once
// The diagram's zoom window and the stack of the windows it replaced. The window is the visible
// part of the drawn extents, as fractions of them: (0, 0, 1, 1) shows everything.
#include "model/diagram/diagram_transforms.h"

// Fractions of the extents, in the order top, left, bottom, right.
struct ZoomWindow {
    double y0 = 0.0;
    double x0 = 0.0;
    double y1 = 1.0;
    double x1 = 1.0;
    friend bool operator==(const ZoomWindow&, const ZoomWindow&) = default;
};

inline constexpr int kZoomStackDepth = 10;
// The narrowest window a zoom may make, as a fraction of the extents: ten halvings (1/1024) stay
// above it, and the pixel arithmetic stays far inside an int at any drawing size.
inline constexpr double kMinimumZoomSpan = 1.0e-5;

extern ZoomWindow g_ZoomWindow;
extern ZoomWindow g_ZoomStack[kZoomStackDepth];
extern int g_ZoomDepth;  // windows held on the stack, 0..10

// The diagram window's creation: the whole drawing, an empty stack.
void ResetDiagramZoom();

// Zoom in by a click: below the full depth the window is pushed, then halved about the fraction
// under the click and kept inside [0, 1]. A window narrower than kMinimumZoomSpan is not made
// (the push stands, so a zoom out returns to the same view). At the full depth nothing happens.
// Returns true when the window changed.
bool ZoomInAtPoint(PixelPoint click);

// Zoom to the rectangle between two pixel corners (in any order): below the full depth the window
// is pushed; a rectangle of zero width or height, or one whose corners clamped to [0, 1] span less
// than kMinimumZoomSpan either way, leaves the window as it is; otherwise it becomes the window.
// At the full depth nothing happens. Returns true when the window changed.
bool ZoomToRectangle(PixelPoint anchor, PixelPoint corner);

// Zoom out: the last pushed window comes back; nothing at depth 0. Returns true when one did.
bool ZoomOut();

#pragma once
// Pixels of the network diagram and the stored positions of its items, both ways. A stored
// position is a fraction of the drawn extents (g_DiagramExtents); the zoom window (diagram_zoom.h)
// picks the part of the extents that fills the drawing area, which starts g_DiagramMargin x 30
// pixels from the window's left and top edges and is g_DiagramExtents.areaWidth x areaHeight
// pixels large.

// The drawing area's offset from the window's edges, in units of 30 pixels: 5 until the screen
// drawing sets it to 1; printing sets it from the printer's resolution.
extern int g_DiagramMargin;

inline constexpr int kDiagramMarginUnit = 30;          // pixels per unit of g_DiagramMargin
inline constexpr int kScreenAreaWidthAllowance = 110;  // client width less the drawing width
inline constexpr int kScreenAreaHeightAllowance = 90;  // client height less the drawing height

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// The screen drawing's area for a client of this size: the margin becomes 1 and the area is
// the client less 110 pixels across and 90 down (it may be 0 or less for a very small client).
void SetScreenDrawingArea(int clientWidth, int clientHeight);

// The printed drawing's area on a page of this many dots at this resolution: the margin is the
// vertical dots per inch / 72, and the area is the page less an inch and 90 margins each way.
void SetPrintDrawingArea(int pageWidthDots, int pageHeightDots, int dotsPerInchX, int dotsPerInchY);

// A zero (or not finite, or negative) range of the extents becomes 1.0, as the diagram window
// makes sure before it handles anything.
void GuardDiagramExtents();

// The pixel of a stored position. A position below 0.00001 (or not a number) is drawn at
// 0.00001; the result is truncated toward zero, then offset by the margin. X gives 1 when the x
// range or the zoom window's width is 0; Y does the same for the y range and window height.
int WorldToScreenX(float x);
int WorldToScreenY(float y);

// The fraction of the extents under a pixel. A drawing area with no width (or height) gives the
// zoom window's left (top) edge.
double ScreenToZoomX(int px);
double ScreenToZoomY(int py);

// The stored position under a pixel; 0.0 when the drawing area has no width (height).
float ScreenToWorldX(int px);
float ScreenToWorldY(int py);

// True when `point` lies within 4 pixels of the segment from (x1, y1) to (x2, y2), measured along
// it (within 4 pixels beyond either end) and across it, all bounds strict. A segment of length 0
// is never near.
bool IsNearSegment(int x1, int y1, int x2, int y2, PixelPoint point);

#pragma once
// The one rule that sizes the list windows' vertical ranges, and how far their results scroll
// across. The Wells and Reservoirs windows scroll by items; the Network Listing by the rows of its
// node grid (node_grid.h). Where each window stands is the program's to keep, not the model's.

inline constexpr int kMaxHScroll = 80;
inline constexpr int kHScrollPage = 10;

// The highest top row: items - visible rows, at least 0.
int MaxTopRow(int items, int visibleRows);

// A page up or down: max top / ceil(max top / visible) when visible > 0 and max top > visible
// (pages of equal size that end exactly at the last row), else max top.
int PageStep(int maxTop, int visibleRows);

// `top` kept within 0 .. max top.
int ClampTopRow(int top, int items, int visibleRows);

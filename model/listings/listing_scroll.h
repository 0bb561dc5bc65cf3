#pragma once
// The scroll state of the list windows and the one rule that sizes their vertical ranges. The
// Wells and Reservoirs windows scroll by items; the Network Listing by the rows of its node grid
// (node_grid.h). g_WellsTopRow and the Network Listing's top live with the model state.

extern int g_ResTopRow;     // first reservoir shown
extern int g_WellsHScroll;  // characters cut off the Wells results, 0..80
extern int g_NodesHScroll;  // characters cut off the Network Listing results, 0..80

inline constexpr int kMaxHScroll = 80;
inline constexpr int kHScrollPage = 10;

// The highest top row: items - visible rows, at least 0.
int MaxTopRow(int items, int visibleRows);

// A page up or down: max top / ceil(max top / visible) when visible > 0 and max top > visible
// (pages of equal size that end exactly at the last row), else max top.
int PageStep(int maxTop, int visibleRows);

// `top` kept within 0 .. max top.
int ClampTopRow(int top, int items, int visibleRows);

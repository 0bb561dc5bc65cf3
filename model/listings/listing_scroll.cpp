#include "model/listings/listing_scroll.h"

#include <algorithm>

int g_ResTopRow = 0;
int g_WellsHScroll = 0;
int g_NodesHScroll = 0;

int MaxTopRow(int items, int visibleRows) { return std::max(0, items - std::max(0, visibleRows)); }

int PageStep(int maxTop, int visibleRows)
{
    if (visibleRows > 0 && maxTop > visibleRows) {
        const int pages = (maxTop + visibleRows - 1) / visibleRows;
        return maxTop / pages;
    }
    return maxTop;
}

int ClampTopRow(int top, int items, int visibleRows) { return std::clamp(top, 0, MaxTopRow(items, visibleRows)); }

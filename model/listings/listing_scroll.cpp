/*
 * Scroll arithmetic for the list windows, computed only from item and visible-row counts.
 */
#include "model/listings/listing_scroll.h"

#include <algorithm>

int MaxTopRow(int items, int visibleRows) { return std::max(0, items - std::max(0, visibleRows)); }

int PageStep(int maxTop, int visibleRows)
{
    if (visibleRows > 0 && maxTop > visibleRows) {
        // For example, maxTop 25 and visible 10 give 3 pages, so each step is 25 / 3 = 8.
        const int pages = (maxTop + visibleRows - 1) / visibleRows;
        return maxTop / pages;
    }
    return maxTop;
}

int ClampTopRow(int top, int items, int visibleRows) { return std::clamp(top, 0, MaxTopRow(items, visibleRows)); }

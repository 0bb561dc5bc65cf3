#pragma once
// The project-wide tables: capital costs booked during a run, the reserve allocation table, the
// project header (title box and background map), the history records and the project keyword
// table.
#include "model/store/capacities.h"

#include <cstdint>

struct CapitalTable {
    std::int32_t count;  // entries booked, at most 360
    float cost[kMaxCapitalEntries];
    float bookingTime[kMaxCapitalEntries];  // project time in step units
    char note[kMaxCapitalEntries][kNameLength];
};
static_assert(sizeof(CapitalTable) == 14404);

// RESVALLOC: the reserve allocation fractions.
struct AllocationTable {
    std::int32_t enabled;
    std::int32_t rowCount;  // at most 30
    float ngl[kMaxAllocationRows];
    float fuel[kMaxAllocationRows];
    float flare[kMaxAllocationRows];
    float sales[kMaxAllocationRows];
};
static_assert(sizeof(AllocationTable) == 488);

// TITLE, TITLEXYLOC and BKBITMAP, and the title box measures of the diagram.
struct ProjectHeader {
    std::int32_t titleLineCount;
    float titleX;  // TITLEXYLOC
    float titleY;
    std::int32_t longestTitle;  // set by the diagram's measuring
    std::int32_t titleBoxHeight;
    std::int32_t titleMovedByUser;  // the user dragged the box since the project was read; not saved
    char title[kMaxTitleLines][kTitleLineLength];
    char backgroundBitmap[kBackgroundPathLength];  // BKBITMAP, empty when none
};

// The history: 5000 records of 255 characters, then the history keyword table.
struct HistoryRecords {
    char record[kMaxHistoryRecords][kHistoryRecordLength];
    char keyword[kHistoryKeywordCount][kHistoryKeywordLength];
};
static_assert(sizeof(HistoryRecords) == 1275000 + 260);

// The project keywords; a keyword's position is its handler index. The scratch area behind the
// table keeps the file name of the last INCLUDE line.
struct ProjectKeywordTable {
    char keyword[kProjectKeywordCount][kProjectKeywordLength];
    char includeFile[512];
};

// The library's process-wide state: its own records and the lock that every export holds.
#pragma once
#include "tavik.h"

#include <mutex>

namespace tavik {

// Every export holds this lock for its whole run. It is recursive so that an export may call
// another export (an outside routine calling WriteErrorString during a calculation, say).
std::recursive_mutex& libraryMutex();
using ExportLock = std::lock_guard<std::recursive_mutex>;

// What a calculation leaves for the wrappers and getters to read: one set per calling thread, so
// that a caller's getters read its own last result whatever other threads calculate meanwhile.
// Each set is made on its thread's first use and lives as long as the thread.
struct LibraryRecords {
    // The scalar wrappers (dppipe family) fill this record before each calculation.
    HydraulicsStructure inputCopy{};
    // Results of tavikCalc, the dppipe family, the gauge and lift-depth exports and
    // tavikTestLoadMD_TVD_PrsArrays; the tavikGet getters read it.
    MPOStructure results{};
    // The tables of tavikCalc and the dppipe family.
    PvtTableBlock pvtTables{};
    ProfileTableBlock profiles{};
    // The second set, used only by tavikCSharp.
    MPOStructure csharpResults{};
    PvtTableBlock csharpPvtTables{};
    ProfileTableBlock csharpProfiles{};
};

// The calling thread's records.
LibraryRecords& libraryRecords();

// The point count of a result, clamped to what the record can hold.
int resultCount(const MPOStructure& out);

// A double converted to int32 by truncation, saturating at the int32 range; NaN gives 0.
int32_t truncateToInt32(double value);

}  // namespace tavik

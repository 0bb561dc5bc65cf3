#include "library_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavik {

std::recursive_mutex& libraryMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

HydraulicsStructure g_LibraryInputCopy;
MPOStructure g_LibraryResults;
PvtTableBlock g_LibraryPvtTables;
ProfileTableBlock g_LibraryProfiles;
MPOStructure g_CSharpResults;
PvtTableBlock g_CSharpPvtTables;
ProfileTableBlock g_CSharpProfiles;

int resultCount(const MPOStructure& out) { return std::clamp<int>(out.count, 0, TAVIK_MAX_POINTS); }

int32_t truncateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(value), lo, hi));
}

}  // namespace tavik

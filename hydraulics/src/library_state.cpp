#include "library_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace tavik {

std::recursive_mutex& libraryMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

LibraryRecords& libraryRecords()
{
    // Heap-held: the records are large, and most threads of a program never call the library.
    static thread_local std::unique_ptr<LibraryRecords> records = std::make_unique<LibraryRecords>();
    return *records;
}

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

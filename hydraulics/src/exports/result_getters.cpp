// Getters of the calling thread's last result (the library's records of that thread).
#include "library_state.h"

#include <algorithm>
#include <cstring>

namespace tavik {

namespace {

constexpr double kUnknown = TAVIK_UNKNOWN_ITEM;

// The flow pattern as the number outside callers chart it.
double patternNumber(const char* name)
{
    static constexpr const char* kNames[] = {"LIQ", "TRANS", "SEGR", "SLUG", "DISTR", "ANNMST"};
    for (int i = 0; i < 6; ++i)
        if (std::strncmp(name, kNames[i], TAVIK_FLOW_NAME_BYTES) == 0)
            return i;
    return 0.0;
}

}  // namespace

}  // namespace tavik

namespace {

// The last result a calculation of this thread left.
const MPOStructure& lastResult() { return tavik::libraryRecords().results; }

}  // namespace

extern "C" {

TAVIK_API double tavikGetResult(const int32_t* item, int32_t* point)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    const int count = tavik::resultCount(lastResult());
    if (!item || !point || count == 0)
        return tavik::kUnknown;
    const int last = count - 1;
    int p = *point;
    if (p == 0 || p == -1) {
        p = last;
    } else if (p > last) {
        p = last;
        *point = last;
    } else if (p < 0) {
        p = 0;
    }
    const int32_t what = *item;
    if (what >= 1 && what <= TAVIK_RESULT_COLUMNS)
        return lastResult().column[what - 1][p];
    if (what == 43)
        return lastResult().Corr[p];
    if (what == 44) {
        char name[TAVIK_FLOW_NAME_BYTES + 1] = {};
        std::memcpy(name, lastResult().flow[p], TAVIK_FLOW_NAME_BYTES);
        return tavik::patternNumber(name);
    }
    return tavik::kUnknown;
}

TAVIK_API int32_t tavikGetResultArray(const int32_t* item, double* buffer)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!item || !buffer || *item < 1 || *item > TAVIK_RESULT_COLUMNS)
        return TAVIK_UNKNOWN_ITEM;
    std::copy_n(lastResult().column[*item - 1], TAVIK_MAX_POINTS, buffer);
    return tavik::resultCount(lastResult());
}

TAVIK_API int32_t tavikGetResultMD_TVD_PrsArrays(double* md, double* tvd, double* prs)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    const auto& c = lastResult().column;
    if (md)
        std::copy_n(c[TAVIK_COL_POSMD], TAVIK_MAX_POINTS - 1, md);
    if (tvd)
        std::copy_n(c[TAVIK_COL_POSTVD], TAVIK_MAX_POINTS - 1, tvd);
    if (prs)
        std::copy_n(c[TAVIK_COL_PRS], TAVIK_MAX_POINTS - 1, prs);
    return tavik::resultCount(lastResult());
}

TAVIK_API int32_t tavikGetResultMD_TVD_TempArrays(double* md, double* tvd, double* temp)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    const auto& c = lastResult().column;
    if (md)
        std::copy_n(c[TAVIK_COL_POSMD], TAVIK_MAX_POINTS, md);
    if (tvd)
        std::copy_n(c[TAVIK_COL_POSTVD], TAVIK_MAX_POINTS, tvd);
    if (temp)
        std::copy_n(c[TAVIK_COL_TEMP], TAVIK_MAX_POINTS, temp);
    return tavik::resultCount(lastResult());
}

TAVIK_API int32_t tavikGetOutString(const int32_t* item, const int32_t* point, char* dst)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!item || !point || !dst || *item != 1)
        return 0;
    const int count = tavik::resultCount(lastResult());
    const int last = std::max(count - 1, 0);
    const int p = *point == -1 ? last : std::clamp<int>(*point, 0, last);
    // The name is always handed over NUL-terminated, whatever the record holds.
    std::memcpy(dst, lastResult().flow[p], TAVIK_FLOW_NAME_BYTES - 1);
    dst[TAVIK_FLOW_NAME_BYTES - 1] = '\0';
    return TAVIK_FLOW_NAME_BYTES;
}

}  // extern "C"

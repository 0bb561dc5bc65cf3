// Copying and joining the points of result records.
#include "library_state.h"
#include "results/results.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace tavik {

namespace {

bool isPointIndex(int32_t i) { return i >= 0 && i < TAVIK_MAX_POINTS; }

}  // namespace

void copyPoint(MPOStructure& dst, int32_t i, const MPOStructure& src, int32_t j)
{
    if (!isPointIndex(i) || !isPointIndex(j))
        return;
    for (int c = 0; c < TAVIK_RESULT_COLUMNS; ++c)
        dst.column[c][i] = src.column[c][j];
    dst.Corr[i] = src.Corr[j];
    std::memmove(dst.flow[i], src.flow[j], TAVIK_FLOW_NAME_BYTES);
}

int32_t appendPoints(MPOStructure& dst, const MPOStructure& src)
{
    const int32_t dstCount = resultCount(dst);
    if (dstCount == 0)
        return 0;
    // Point 0 of `src` is where it starts: the last point of `dst`.
    const double offsetMd = dst.column[TAVIK_COL_POSMD][dstCount - 1];
    const double offsetTvd = dst.column[TAVIK_COL_POSTVD][dstCount - 1];
    const int32_t srcCount = resultCount(src);
    int32_t i = dstCount;
    for (int32_t j = 1; j < srcCount && i < TAVIK_MAX_POINTS; ++j, ++i) {
        copyPoint(dst, i, src, j);
        dst.column[TAVIK_COL_POSMD][i] = offsetMd + src.column[TAVIK_COL_POSMD][j];
        dst.column[TAVIK_COL_POSTVD][i] = offsetTvd + src.column[TAVIK_COL_POSTVD][j];
    }
    dst.count = i;
    dst.answer = src.answer;
    return i;
}

}  // namespace tavik

extern "C" {

TAVIK_API void copyMPOItem(MPOStructure* dst, int32_t i, MPOStructure* src, int32_t j)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (dst && src)
        tavik::copyPoint(*dst, i, *src, j);
}

TAVIK_API int32_t AppendMPOStructure(MPOStructure* dst, MPOStructure* src)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!dst || !src)
        return 0;
    if (dst == src) {
        // Appending a record to itself reads the points it is writing: append a copy.
        const auto copy = std::make_unique<MPOStructure>(*src);
        return tavik::appendPoints(*dst, *copy);
    }
    return tavik::appendPoints(*dst, *src);
}

TAVIK_API int32_t PrefaceMPOStructure(MPOStructure* first, MPOStructure* second)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    (void)second;
    return first ? tavik::resultCount(*first) : 0;
}

}  // extern "C"

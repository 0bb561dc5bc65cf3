// Reading one quantity of a result: at a depth, or summed, averaged or bounded over the traverse.
#include "library_state.h"
#include "results/results.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

// Points within this vertical distance of the target depth count as reaching it.
constexpr double kDepthWindow = 50.0;

}  // namespace

double resultParameter(const MPOStructure& mpo, int32_t parameter, int32_t mode, double tvd)
{
    const int count = resultCount(mpo);
    if (parameter < 1 || parameter > TAVIK_RESULT_COLUMNS || count == 0)
        return kNoValue;
    const double* value = mpo.column[parameter - 1];
    const double* md = mpo.column[TAVIK_COL_POSMD];
    const double* depth = mpo.column[TAVIK_COL_POSTVD];

    // The deepest point that lies above the target or within the window of it. Only points from
    // index 2 on are tried: the line through points k - 1 and k then stays within the traverse.
    int last = count - 1;
    int k = 0;
    if (tvd > 0.0) {
        k = std::min(1, count - 1);
        for (int i = count - 1; i >= 2; --i) {
            if (depth[i] < tvd || std::fabs(depth[i] - tvd) < kDepthWindow) {
                k = i;
                last = i - 1;
                break;
            }
        }
    }

    switch (mode) {
    case -1: {
        const double v = value[k];
        if (k == 0 || depth[k] == depth[k - 1])
            return v;
        return v + (tvd - depth[k]) * (v - value[k - 1]) / (depth[k] - depth[k - 1]);
    }
    case 0:
    case 1:
    case 4: {
        // Each step weighted by the value at the point that ends it; point 0 only bounds the first
        // step. Steps count by their length and the average is over the path's measured depth
        // from the surface (at its deeper end), so a traverse marched up from the bottom
        // integrates and averages as the same well marched down.
        double sum = 0.0;
        for (int i = 1; i <= last; ++i)
            sum += std::fabs(md[i] - md[i - 1]) * value[i];
        if (mode != 1)
            return sum;
        const double length = std::max(md[0], md[last]);
        return length != 0.0 ? sum / length : kNoValue;
    }
    case 2: {
        double largest = -99990.0;
        for (int i = 1; i <= last; ++i)
            if (value[i] > largest)
                largest = value[i];
        return largest;
    }
    case 3: {
        double smallest = 99990.0;
        for (int i = 1; i <= last; ++i)
            if (value[i] < smallest)
                smallest = value[i];
        return smallest;
    }
    default: return 0.0;
    }
}

double frictionDrop(const MPOStructure& mpo)
{
    const int count = resultCount(mpo);
    const double* md = mpo.column[TAVIK_COL_POSMD];
    const double* fgrad = mpo.column[TAVIK_COL_FGRAD];
    double drop = 0.0;
    // By step length: a traverse marched up gives the drop the same well gives marched down.
    for (int i = 1; i < count; ++i)
        drop += std::fabs(md[i] - md[i - 1]) * fgrad[i];
    return drop;
}

}  // namespace tavik

extern "C" {

TAVIK_API double GetMPOParameter(MPOStructure* mpo, int32_t parameter, int32_t mode, double tvd)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return mpo ? tavik::resultParameter(*mpo, parameter, mode, tvd) : tavik::kNoValue;
}

TAVIK_API double GetFrictionDPFromMPOStructure(MPOStructure* mpo)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return mpo ? tavik::frictionDrop(*mpo) : tavik::kNoValue;
}

}  // extern "C"

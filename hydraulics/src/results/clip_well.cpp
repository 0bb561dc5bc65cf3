// Cutting a well description at a true vertical depth: the top off, so that a traverse starts at
// a downhole gauge, or the bottom off, so that it ends above the bottom.
#include "library_state.h"
#include "results/results.h"
#include "survey/survey_lookup.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

// Keeps the first `count` entries of `depth` that `keep` accepts, in their order, with the entries
// of `carried` at the same places; the kept depths become depth - shift. Entries vacated at the
// end are zeroed. Returns the number kept.
template <typename Keep, typename... Carried>
int32_t compactDepths(double* depth, int32_t count, double shift, Keep keep, Carried*... carried)
{
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (!keep(depth[i]))
            continue;
        depth[kept] = depth[i] - shift;
        ((carried[kept] = carried[i]), ...);
        ++kept;
    }
    for (int32_t i = kept; i < count; ++i) {
        depth[i] = 0.0;
        ((carried[i] = 0), ...);
    }
    return kept;
}

// The temperature knee of a linear profile names a segment (1-based, 0 none); it follows the
// segments it counts, and goes when its segment does.
void renumberKnee(HydraulicsStructure& hs, int32_t removedAbove)
{
    int32_t& knee = hs.rescrltn[TAVIK_KNEE_SEGMENT_ENTRY];
    knee = knee > removedAbove ? knee - removedAbove : 0;
    if (knee > hs.nsegs)
        knee = 0;
}

// Restrictions in use; the entries from 40 on hold other settings and are never moved.
int32_t restrictionCount(const HydraulicsStructure& hs)
{
    return std::clamp<int32_t>(hs.nRestrictions, 0, TAVIK_MAX_RESTRICTIONS);
}

template <typename T>
void moveDown(T* array, int32_t from, int32_t count)
{
    std::copy(array + from, array + from + count, array);
}

}  // namespace

int32_t clipTopOff(HydraulicsStructure& hs, double cut)
{
    if (!surveyUsable(hs) || std::isnan(cut))
        return 0;
    const int32_t n = hs.nsegs;
    if (!(hs.tvd[n - 1] > cut) || cut <= 0.0)
        return 1;

    // Segment ends at or above the cut go; the deepest segment always stays.
    int32_t j = 0;
    while (j < n - 1 && hs.tvd[j] <= cut)
        ++j;
    // Measured depths are re-referenced to the cut itself, as the vertical depths are, so the
    // first remaining segment starts at the cut and not at the segment end above it.
    const double mdCut = mdFromTvd(hs, cut);
    const double ratio = std::min(cut / hs.tvd[n - 1], 1.0);
    hs.surtemp += (hs.tbh - hs.surtemp) * ratio;

    const int32_t remaining = n - j;
    for (int32_t i = 0; i < remaining; ++i) {
        hs.meadep[i] = hs.meadep[i + j] - mdCut;
        hs.tvd[i] = hs.tvd[i + j] - cut;
    }
    // Every per-segment property moves with its segment (length_opt is read from entry 0 only).
    moveDown(hs.tubeid, j, remaining);
    moveDown(hs.tubeod, j, remaining);
    moveDown(hs.caseid, j, remaining);
    moveDown(hs.tmpbeg, j, remaining);
    moveDown(hs.angle, j, remaining);
    moveDown(hs.rough, j, remaining);
    moveDown(hs.flow_opt, j, remaining);
    moveDown(hs.correlation, j, remaining);
    if (remaining >= 2 && (hs.meadep[0] == 0.0 || hs.tvd[0] == 0.0)) {
        hs.meadep[0] = hs.meadep[1] / 2.0;
        hs.tvd[0] = hs.tvd[1] / 2.0;
    } else if (remaining == 1) {
        hs.meadep[0] = std::max(hs.meadep[0], 1.0);
        hs.tvd[0] = std::max(hs.tvd[0], 1.0);
    }
    std::fill(hs.meadep + remaining, hs.meadep + n, 0.0);
    std::fill(hs.tvd + remaining, hs.tvd + n, 0.0);
    hs.nsegs = remaining;
    renumberKnee(hs, j);

    // Restrictions and gas-injection points above the cut are gone; the rest are re-referenced.
    const auto below = [mdCut](double md) { return md > mdCut; };
    hs.nRestrictions = compactDepths(hs.resmd, restrictionCount(hs), mdCut, below, hs.resdiam, hs.rescrltn);
    hs.Numinjdep = compactDepths(hs.glinjMdep, std::clamp<int32_t>(hs.Numinjdep, 0, TAVIK_MAX_INJECTION_POINTS), mdCut,
                                 below, hs.glglr, hs.glrate);
    return 1;
}

int32_t clipBottomOff(HydraulicsStructure& hs, double cut)
{
    if (!surveyUsable(hs) || std::isnan(cut))
        return 0;
    const int32_t n = hs.nsegs;
    if (!(cut < hs.tvd[n - 1]))
        return 1;
    if (cut <= 0.0)
        return 0;  // nothing of the well would be left

    // The segment that holds the cut becomes the last one.
    int32_t k = 0;
    for (int32_t i = n - 1; i >= 0 && n > 1; --i) {
        if (hs.tvd[i] <= cut) {
            k = hs.tvd[i] == cut ? i : i + 1;
            break;
        }
    }
    const double mdCut = mdFromTvd(hs, cut);
    const double oldBottom = hs.tvd[n - 1];
    const double segmentTop = k > 0 ? hs.tvd[k - 1] : 0.0;
    const double topTemperature = k > 0 ? hs.tmpbeg[k - 1] : hs.surtemp;
    if (hs.tvd[k] != segmentTop)
        hs.tmpbeg[k] = topTemperature + (hs.tmpbeg[k] - topTemperature) * (cut - segmentTop) / (hs.tvd[k] - segmentTop);
    hs.tbh = hs.surtemp + (hs.tbh - hs.surtemp) * cut / oldBottom;
    hs.nsegs = k + 1;
    hs.tvd[k] = cut;
    hs.meadep[k] = mdCut;
    renumberKnee(hs, 0);

    const auto above = [mdCut](double md) { return md <= mdCut; };
    hs.nRestrictions = compactDepths(hs.resmd, restrictionCount(hs), 0.0, above, hs.resdiam, hs.rescrltn);
    return 1;
}

}  // namespace tavik

extern "C" {

TAVIK_API int32_t ClipTopOffHydraulicsStructure(HydraulicsStructure* hs, double tvd)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return hs ? tavik::clipTopOff(*hs, tvd) : 0;
}

TAVIK_API int32_t ClipBottomOffHydraulicsStructure(HydraulicsStructure* hs, double tvd)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return hs ? tavik::clipBottomOff(*hs, tvd) : 0;
}

}  // extern "C"

// Survey lookups. Both directions interpolate in the same table, surface point included, so that
// a depth converted one way and back comes home, and a one-segment well is a straight line from
// the surface rather than a single value.
#include "survey/survey_lookup.h"

#include "interpolation/interpolation.h"
#include "library_state.h"
#include "report/error_report.h"
#include "results/results.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace tavik {

namespace {

double lookUp(const double* from, const double* to, int32_t nsegs, double depth)
{
    if (!(depth > 0.0))
        return 0.0;
    std::array<double, TAVIK_MAX_SEGMENTS + 1> xs{};
    std::array<double, TAVIK_MAX_SEGMENTS + 1> ys{};
    for (int32_t k = 0; k < nsegs; ++k) {
        xs[k + 1] = from[k];
        ys[k + 1] = to[k];
    }
    int16_t status = 0;
    return interpTable1D(xs.data(), ys.data(), depth, nsegs + 1, &status);
}

}  // namespace

bool surveyUsable(const HydraulicsStructure& hs) { return hs.nsegs >= 1 && hs.nsegs <= TAVIK_MAX_SEGMENTS; }

double mdFromTvd(const HydraulicsStructure& hs, double tvd) { return lookUp(hs.tvd, hs.meadep, hs.nsegs, tvd); }

double tvdFromMd(const HydraulicsStructure& hs, double md) { return lookUp(hs.meadep, hs.tvd, hs.nsegs, md); }

namespace {

// A depth that is no number is refused with a line of the error report.
bool depthRefused(const char* exportName, double depth)
{
    if (std::isfinite(depth))
        return false;
    ErrorReportScope report;
    char line[96];
    std::snprintf(line, sizeof line, "%s: input rejected: the depth is not a number\r\n", exportName);
    WriteErrorString(line);
    return true;
}

}  // namespace

}  // namespace tavik

extern "C" {

TAVIK_API double GetMDFromTVD(HydraulicsStructure* hs, double* tvd)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!hs || !tvd || !tavik::surveyUsable(*hs) || tavik::depthRefused("GetMDFromTVD", *tvd))
        return tavik::kNoValue;
    return tavik::mdFromTvd(*hs, *tvd);
}

TAVIK_API double GetTVDFromMD(HydraulicsStructure* hs, double* md)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!hs || !md || !tavik::surveyUsable(*hs) || tavik::depthRefused("GetTVDFromMD", *md))
        return tavik::kNoValue;
    return tavik::tvdFromMd(*hs, *md);
}

}  // extern "C"

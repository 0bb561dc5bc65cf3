#include "entry/survey.h"

#include "library_state.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr double kDegreesPerRadian = 57.2957795;
constexpr double kRadiansPerDegree = 0.0174532925;

}  // namespace

double segmentInclination(double segLen, double segDTVD)
{
    const double r = segLen != 0.0 ? segDTVD / segLen : 0.0;
    if (segDTVD == 0.0 && segLen > 0.0)
        return 90.001;
    if (r == 1.0 && segLen > 0.0)
        return 0.0;
    if (segLen > 0.0 && std::fabs(segLen) - std::fabs(segDTVD) > 0.0 && r > 0.0)
        return std::acos(r) * kDegreesPerRadian;
    if (r >= 0.0)
        return 0.0;
    // A vertical increment longer than the segment (an inconsistent survey) counts as straight up.
    return 180.0 - std::acos(std::min(1.0, std::fabs(r))) * kDegreesPerRadian;
}

void GetPhysicalPropertiesForTbgSegments(int32_t first, int32_t nsegs, int32_t lengthOpt, double* meadep, double* angle,
                                         double* tvd, double* totalMD, double* totalTVD, double* segmentLengths,
                                         double* segmentTvdIncrements)
{
    if (!meadep || !angle || !tvd || !totalMD || !totalTVD || !segmentLengths || !segmentTvdIncrements)
        return;
    const int32_t last = std::min<int32_t>(nsegs, TAVIK_MAX_SEGMENTS);
    for (int32_t i = std::max<int32_t>(first, 0); i < last; ++i) {
        const double previousMD = i == 0 ? 0.0 : meadep[i - 1];
        const double previousTVD = i == 0 ? 0.0 : tvd[i - 1];
        double segLen = 0.0;
        double segDTVD = 0.0;
        switch (lengthOpt) {
        case 1:  // MD and angle given
            segLen = meadep[i] - previousMD;
            segDTVD = std::cos(angle[i] * kRadiansPerDegree) * segLen;
            tvd[i] = previousTVD + segDTVD;
            break;
        case 2:  // TVD and angle given
            segDTVD = tvd[i] - previousTVD;
            segLen = std::fabs(segDTVD / std::cos(angle[i] * kRadiansPerDegree));
            meadep[i] = previousMD + segLen;
            break;
        default:  // MD and TVD given
            segLen = meadep[i] - previousMD;
            segDTVD = tvd[i] - previousTVD;
            angle[i] = segmentInclination(segLen, segDTVD);
            break;
        }
        segmentLengths[i] = segLen;
        segmentTvdIncrements[i] = segDTVD;
        *totalMD += segLen;
        *totalTVD += segDTVD;
    }
    if (*totalMD <= 1.0)
        *totalMD = 1.0;
    if (*totalTVD <= 1.0)
        *totalTVD = 1.0;
}

void cal_physctab(int32_t nsegs, int32_t lengthOpt, double* meadep, double* angle, double* tvd, double* totalMD,
                  double* totalTVD, double* segmentLengths, double* segmentTvdIncrements)
{
    if (!totalMD || !totalTVD)
        return;
    *totalMD = 0.0;
    *totalTVD = 0.0;
    GetPhysicalPropertiesForTbgSegments(0, nsegs, lengthOpt, meadep, angle, tvd, totalMD, totalTVD, segmentLengths,
                                        segmentTvdIncrements);
}

}  // namespace tavik

extern "C" {

TAVIK_API void cal_physctab(int32_t nsegs, int32_t lengthOpt, double* meadep, double* angle, double* tvd,
                            double* totalMD, double* totalTVD, double* segmentLengths, double* segmentTvdIncrements)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    tavik::cal_physctab(nsegs, lengthOpt, meadep, angle, tvd, totalMD, totalTVD, segmentLengths, segmentTvdIncrements);
}

TAVIK_API void GetPhysicalPropertiesForTbgSegments(int32_t first, int32_t nsegs, int32_t lengthOpt, double* meadep,
                                                   double* angle, double* tvd, double* totalMD, double* totalTVD,
                                                   double* segmentLengths, double* segmentTvdIncrements)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    tavik::GetPhysicalPropertiesForTbgSegments(first, nsegs, lengthOpt, meadep, angle, tvd, totalMD, totalTVD,
                                               segmentLengths, segmentTvdIncrements);
}

}  // extern "C"

// Well survey completion: from two of measured depth, true vertical depth and inclination per
// segment end, the third, with each segment's length and vertical increment.
#pragma once
#include <cstdint>

namespace tavik {

void cal_physctab(int32_t nsegs, int32_t lengthOpt, double* meadep, double* angle, double* tvd, double* totalMD,
                  double* totalTVD, double* segmentLengths, double* segmentTvdIncrements);

// Segments first..nsegs-1 (at most 100). lengthOpt 1 derives tvd, 2 derives meadep, any other
// value the angles (as 0 does). Totals accumulate; a final total of 1 ft or less becomes 1.0.
void GetPhysicalPropertiesForTbgSegments(int32_t first, int32_t nsegs, int32_t lengthOpt, double* meadep, double* angle,
                                         double* tvd, double* totalMD, double* totalTVD, double* segmentLengths,
                                         double* segmentTvdIncrements);

// Inclination (degrees from vertical) of a segment of length segLen and vertical increment
// segDTVD: 90.001 for a level segment, more than 90 for one that climbs.
double segmentInclination(double segLen, double segDTVD);

}  // namespace tavik

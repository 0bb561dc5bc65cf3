// How the wrapper family builds a HydraulicsStructure from a few scalars or a compact record.
#pragma once
#include "tavik.h"

namespace tavik {

// The defaults every wrapper that builds a record starts from: one segment, Vasquez-Beggs
// solution GOR at a 100 psia / 60 F separator, lift gas 0.68 at 139 F, step factor 1.0, tolerance
// 0.1 psi, erosional C 300, water gravity 1.07, a liquid producer. topFlag 1.0: the pressure is
// known at the top (presloc 0); any other value: at the bottom.
void applyWrapperDefaults(HydraulicsStructure& hs, double topFlag);

// The one-segment well of the dppipe family.
struct OneSegmentWell {
    double pressure, oil, gas, water, tvd, md, tubeid, rough, surtemp, tbh, spgg, api, correlation, topFlag;
};
void fillOneSegmentWell(HydraulicsStructure& hs, const OneSegmentWell& well);

// The compact records of zidodizsimple (23 values) and zidodizs1 / zidodizs1a (419 values).
void fillFromSimpleRecord(HydraulicsStructure& hs, const double* record);
void fillFromS1Record(HydraulicsStructure& hs, const double* record);

// When glinjMdep[99] is positive it is an injection TVD: glinjMdep[0] becomes the MD at that TVD
// along the survey (from the surface point MD 0, TVD 0).
void convertInjectionTvd(HydraulicsStructure& hs);

}  // namespace tavik

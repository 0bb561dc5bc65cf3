#include "exports/wrapper_fills.h"

#include "interpolation/interpolation.h"
#include "library_state.h"

#include <algorithm>
#include <array>

namespace tavik {

void applyWrapperDefaults(HydraulicsStructure& hs, double topFlag)
{
    hs.nsegs = 1;
    hs.krudep = 6700.0;
    hs.gorcorl = 2;
    hs.ovcorl = 0;
    hs.VBseppress = 100.0;
    hs.VBseptemp = 60.0;
    hs.glgrav = 0.68;
    hs.gltemp = 139.0;
    hs.a1 = 1.119276;
    hs.a2 = 0.27937;
    hs.deltafactor = 1.0;
    hs.SolveTolPsi = 0.1;
    hs.erosCfactor = 300.0;
    hs.spgw = 1.07;
    hs.PrimaryPhase = TAVIK_LIQUID_PRODUCER;
    hs.presloc = topFlag == 1.0 ? 0 : 1;
}

void fillOneSegmentWell(HydraulicsStructure& hs, const OneSegmentWell& well)
{
    applyWrapperDefaults(hs, well.topFlag);
    hs.pressure = well.pressure;
    hs.tvd[0] = well.tvd;
    hs.meadep[0] = well.md;
    hs.tubeid[0] = well.tubeid;
    hs.rough[0] = well.rough;
    hs.surtemp = well.surtemp;
    hs.tbh = well.tbh;
    hs.spgg = well.spgg;
    hs.api = well.api;
    hs.correlation[0] = truncateToInt32(well.correlation);
    hs.SpecialPVTOptions = 0;
}

void fillFromSimpleRecord(HydraulicsStructure& hs, const double* r)
{
    applyWrapperDefaults(hs, 1.0);
    hs.gor = r[0];
    hs.liquid = r[1];
    hs.pressure = r[2];
    hs.gas = r[3];
    hs.surtemp = r[4];
    hs.tbh = r[5];
    hs.meadep[0] = r[7];
    hs.tvd[0] = r[8];
    hs.tubeid[0] = r[9];
    hs.rough[0] = r[10];
    hs.correlation[0] = truncateToInt32(r[11]);
    hs.tmpbeg[0] = r[12];
    hs.wcut = r[13];
    hs.api = r[14];
    hs.spgg = r[15];
    hs.spgw = r[16];
    hs.glrate[0] = r[17];
    hs.glglr[0] = r[18];
    hs.glplift = r[19];
    hs.gaslft_opt = truncateToInt32(r[20]);
    hs.glVolOpt = truncateToInt32(r[21]);
    hs.glinjMdep[0] = r[22];
    hs.Numinjdep = 1;
    hs.SpecialPVTOptions = 30;
    hs.presloc = 0;
}

void fillFromS1Record(HydraulicsStructure& hs, const double* r)
{
    applyWrapperDefaults(hs, 1.0);
    hs.gor = r[0];
    hs.liquid = r[1];
    hs.pressure = r[2];
    hs.gas = r[3];
    hs.surtemp = r[4];
    hs.tbh = r[5];
    // A count outside 1..100 stays in the record for zidodiz to reject; only the entries that
    // exist are read.
    hs.nsegs = truncateToInt32(r[6]);
    const int32_t n = std::clamp<int32_t>(hs.nsegs, 0, TAVIK_MAX_SEGMENTS);
    const int32_t correlation = truncateToInt32(r[308]);
    for (int32_t i = 0; i < n; ++i) {
        hs.meadep[i] = r[7 + i];
        hs.tvd[i] = r[107 + i];
        hs.tubeid[i] = r[207 + i];
        hs.rough[i] = r[307];
        hs.correlation[i] = correlation;
        hs.tmpbeg[i] = r[309 + i];
    }
    hs.wcut = r[409];
    hs.api = r[410];
    hs.spgg = r[411];
    hs.spgw = r[412];
    hs.glrate[0] = r[413];
    hs.glglr[0] = r[414];
    hs.glplift = r[415];
    hs.gaslft_opt = truncateToInt32(r[416]);
    hs.glVolOpt = truncateToInt32(r[417]);
    hs.glinjMdep[0] = r[418];
    hs.Numinjdep = 1;
    hs.SpecialPVTOptions = 30;
    hs.presloc = 0;
}

void convertInjectionTvd(HydraulicsStructure& hs)
{
    const double injectionTvd = hs.glinjMdep[TAVIK_INJECTION_TVD_ENTRY];
    if (!(injectionTvd > 0.0) || hs.nsegs < 1 || hs.nsegs > TAVIK_MAX_SEGMENTS)
        return;
    std::array<double, TAVIK_MAX_SEGMENTS + 1> tvd{};
    std::array<double, TAVIK_MAX_SEGMENTS + 1> md{};
    std::copy(hs.tvd, hs.tvd + hs.nsegs, tvd.begin() + 1);
    std::copy(hs.meadep, hs.meadep + hs.nsegs, md.begin() + 1);
    int16_t status = 0;
    hs.glinjMdep[0] = interpTable1D(tvd.data(), md.data(), injectionTvd, hs.nsegs + 1, &status);
}

}  // namespace tavik

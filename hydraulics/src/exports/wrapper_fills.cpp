#include "exports/wrapper_fills.h"

#include "interpolation/interpolation.h"
#include "library_state.h"
#include "report/error_report.h"

#include <algorithm>
#include <array>
#include <cmath>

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
    // A correlation that is no number names none: zidodiz refuses the record, and the line says
    // what the caller gave rather than the 0 it became.
    if (!std::isfinite(well.correlation)) {
        ErrorReportScope report;
        WriteErrorString("one-segment well: input rejected: the correlation is not a number\r\n");
    }
    hs.correlation[0] = truncateToInt32(well.correlation);
    hs.SpecialPVTOptions = 0;
}

namespace {

// What both compact records open with, values 0-5: gor, liquid, pressure, gas, surtemp, tbh; on
// the wrapper defaults with the pressure known at the top.
void fillCompactHead(HydraulicsStructure& hs, const double* r)
{
    applyWrapperDefaults(hs, 1.0);
    hs.gor = r[0];
    hs.liquid = r[1];
    hs.pressure = r[2];
    hs.gas = r[3];
    hs.surtemp = r[4];
    hs.tbh = r[5];
}

// What both compact records close with, the ten values from `tail` on: wcut, api, spgg, spgw,
// glrate[0], glglr[0], glplift, gaslft_opt, glVolOpt, glinjMdep[0]. One injection depth, the
// record's PVT options and the pressure at the top go with them.
void fillCompactTail(HydraulicsStructure& hs, const double* tail)
{
    hs.wcut = tail[0];
    hs.api = tail[1];
    hs.spgg = tail[2];
    hs.spgw = tail[3];
    hs.glrate[0] = tail[4];
    hs.glglr[0] = tail[5];
    hs.glplift = tail[6];
    hs.gaslft_opt = truncateToInt32(tail[7]);
    hs.glVolOpt = truncateToInt32(tail[8]);
    hs.glinjMdep[0] = tail[9];
    hs.Numinjdep = 1;
    hs.SpecialPVTOptions = 30;
    hs.presloc = 0;
}

}  // namespace

void fillFromSimpleRecord(HydraulicsStructure& hs, const double* r)
{
    fillCompactHead(hs, r);
    hs.meadep[0] = r[7];
    hs.tvd[0] = r[8];
    hs.tubeid[0] = r[9];
    hs.rough[0] = r[10];
    hs.correlation[0] = truncateToInt32(r[11]);
    hs.tmpbeg[0] = r[12];
    fillCompactTail(hs, r + 13);
}

void fillFromS1Record(HydraulicsStructure& hs, const double* r)
{
    fillCompactHead(hs, r);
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
    fillCompactTail(hs, r + 409);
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

// One-segment wells described by a few scalars: dppipe, dppipeX, dppipeoilgl and QUIMHYD.
#include "entry/zidodiz.h"
#include "exports/wrapper_fills.h"
#include "library_state.h"

#include <cstring>
#include <initializer_list>
#include <memory>

namespace tavik {

namespace {

bool allGiven(std::initializer_list<const double*> pointers)
{
    for (const double* p : pointers)
        if (!p)
            return false;
    return true;
}

double runOnLibraryRecords()
{
    double answer = TAVIK_FAILED_ANSWER;
    LibraryRecords& own = libraryRecords();
    zidodiz(&own.inputCopy, &answer, &own.results, &own.pvtTables, &own.profiles, nullptr);
    return answer;
}

// The gas-well form: `gas` is the gas rate in Mscf/d and the liquid a liquid-gas ratio in
// bbl/MMscf, the units of a gas producer's record.
double gasWell(const OneSegmentWell& well, const double* spgw)
{
    HydraulicsStructure& hs = libraryRecords().inputCopy;
    std::memset(&hs, 0, sizeof hs);
    fillOneSegmentWell(hs, well);
    if (spgw)
        hs.spgw = *spgw;
    const double gas = well.gas <= 0.0 ? 1.0 : well.gas;
    const double liquidRate = well.oil + well.water;
    hs.PrimaryPhase = TAVIK_GAS_PRODUCER;
    hs.gas = gas;
    hs.liquid = liquidRate / (gas / 1000.0);
    hs.wcut = hs.liquid > 0.0 ? well.water / liquidRate * 100.0 : 0.0;
    hs.tmpbeg[0] = well.surtemp;
    hs.gaslft_opt = 0;
    return runOnLibraryRecords();
}

}  // namespace

}  // namespace tavik

using tavik::OneSegmentWell;

extern "C" {

TAVIK_API double dppipe(const double* pressure, const double* oil, const double* gas, const double* water,
                        const double* tvd, const double* md, const double* tubeid, const double* rough,
                        const double* surtemp, const double* tbh, const double* spgg, const double* api,
                        const double* correlation, const double* topFlag)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!tavik::allGiven(
            {pressure, oil, gas, water, tvd, md, tubeid, rough, surtemp, tbh, spgg, api, correlation, topFlag}))
        return TAVIK_FAILED_ANSWER;
    return tavik::gasWell({*pressure, *oil, *gas, *water, *tvd, *md, *tubeid, *rough, *surtemp, *tbh, *spgg, *api,
                           *correlation, *topFlag},
                          nullptr);
}

TAVIK_API double dppipeX(const double* pressure, const double* oil, const double* gas, const double* water,
                         const double* tvd, const double* md, const double* tubeid, const double* rough,
                         const double* surtemp, const double* tbh, const double* spgg, const double* api,
                         const double* spgw, const double* correlation, const double* topFlag)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!tavik::allGiven(
            {pressure, oil, gas, water, tvd, md, tubeid, rough, surtemp, tbh, spgg, api, spgw, correlation, topFlag}))
        return TAVIK_FAILED_ANSWER;
    return tavik::gasWell({*pressure, *oil, *gas, *water, *tvd, *md, *tubeid, *rough, *surtemp, *tbh, *spgg, *api,
                           *correlation, *topFlag},
                          spgw);
}

TAVIK_API double dppipeoilgl(const double* pressure, const double* oil, const double* gas, const double* water,
                             const double* tvd, const double* md, const double* tubeid, const double* rough,
                             const double* surtemp, const double* tbh, const double* spgg, const double* api,
                             const double* correlation, const double* topFlag, const double* liftRate,
                             const double* liftMD)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!tavik::allGiven({pressure, oil, gas, water, tvd, md, tubeid, rough, surtemp, tbh, spgg, api, correlation,
                          topFlag, liftRate, liftMD}))
        return TAVIK_FAILED_ANSWER;
    // Cleared first, so nothing of an earlier call (an injection depth the traverse marked as
    // passed, say) changes this one.
    HydraulicsStructure& hs = tavik::libraryRecords().inputCopy;
    std::memset(&hs, 0, sizeof hs);
    tavik::fillOneSegmentWell(hs,
                              {*pressure, *oil, *gas, *water, *tvd, *md, *tubeid, *rough, *surtemp, *tbh, *spgg, *api,
                               *correlation, *topFlag});
    const double oilRate = *oil <= 0.0 ? 1.0 : *oil;
    hs.PrimaryPhase = TAVIK_LIQUID_PRODUCER;
    hs.liquid = oilRate + *water;
    if (hs.liquid <= 0.0)
        hs.liquid = 1.0;
    hs.wcut = *water / hs.liquid * 100.0;
    hs.gor = *gas / oilRate * 1000.0;
    hs.gas = hs.gor;
    hs.tmpbeg[0] = *surtemp;
    hs.glrate[0] = *liftRate;
    hs.gaslft_opt = *liftRate > 0.0 ? 1 : 0;
    hs.Numinjdep = hs.gaslft_opt;
    hs.glinjMdep[0] = *liftMD;
    hs.glVolOpt = 1;
    hs.ovcorl = 1;
    hs.glgrav = 0.7;
    hs.glplift = 1350.0;
    hs.erosCfactor = 100.0;
    return tavik::runOnLibraryRecords();
}

TAVIK_API double QUIMHYD(const double* pressure, const double* oil, const double* gas, const double* water,
                         const double* tvd, const double* md, const double* tubeid, const double* rough,
                         const double* surtemp, const double* tbh, const double* spgg, const double* api,
                         const double* correlation, const double* topFlag, const double* spgw, const double* liftMD,
                         const double* liftRate)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!tavik::allGiven({pressure, oil, gas, water, tvd, md, tubeid, rough, surtemp, tbh, spgg, api, correlation,
                          topFlag, spgw, liftMD, liftRate}))
        return TAVIK_FAILED_ANSWER;
    auto hs = std::make_unique<HydraulicsStructure>();
    auto out = std::make_unique<MPOStructure>();
    auto pvt = std::make_unique<PvtTableBlock>();
    auto profile = std::make_unique<ProfileTableBlock>();
    tavik::fillOneSegmentWell(*hs,
                              {*pressure, *oil, *gas, *water, *tvd, *md, *tubeid, *rough, *surtemp, *tbh, *spgg, *api,
                               *correlation, *topFlag});
    const double oilRate = *oil <= 0.0 ? 1.0 : *oil;
    const double gasRate = *gas <= 0.0 ? 1.0 : *gas;
    hs->spgw = *spgw;
    hs->liquid = oilRate + *water;
    hs->wcut = hs->liquid > 0.0 ? *water / hs->liquid * 100.0 : 0.0;
    hs->gor = gasRate / oilRate * 1000.0;
    hs->gas = hs->gor;
    hs->tmpbeg[0] = *tbh;
    hs->glVolOpt = 1;
    if (*liftMD > 0.0 && *liftRate > 0.0) {
        hs->gaslft_opt = 1;
        hs->Numinjdep = 1;
        hs->glinjMdep[0] = *liftMD;
        hs->glrate[0] = *liftRate;
        hs->glglr[0] = hs->liquid > 0.0 ? (*liftRate + gasRate) / hs->liquid * 1000.0 : 0.0;
    }
    hs->ovcorl = 1;
    hs->erosCfactor = 100.0;
    hs->glplift = 1350.0;
    hs->glgrav = *spgg;
    double answer = TAVIK_FAILED_ANSWER;
    tavik::zidodiz(hs.get(), &answer, out.get(), pvt.get(), profile.get(), nullptr);
    return answer;
}

}  // extern "C"

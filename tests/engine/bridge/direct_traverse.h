#pragma once
// Reference traverses for the bridge and well tests: the library called directly, with a record
// filled by hand.
#include "engine/bridge/hydraulics_bridge.h"

#include <memory>

// The same traverse filled by hand in a record of its own, the way any caller of the library
// would: the reference for what the bridge sends.
inline double DirectTraverse(double pressure, double gasRate, double liquidRatio, double waterCut,
                             const WellTubing& tubing)
{
    auto hs = std::make_unique<HydraulicsStructure>();
    hs->liquid = liquidRatio;
    hs->gas = gasRate;
    hs->wcut = waterCut;
    hs->api = 30.0;
    hs->spgg = tubing.gasGravity;
    hs->spgw = 1.04;
    hs->pressure = pressure;
    hs->surtemp = tubing.wellheadTemperature;
    hs->tbh = tubing.reservoirTemperature;
    hs->tmpbeg[0] = tubing.reservoirTemperature;
    hs->meadep[0] = tubing.md;
    hs->tvd[0] = tubing.tvd;
    hs->tubeid[0] = tubing.id;
    hs->rough[0] = tubing.rough;
    hs->correlation[0] = tubing.correlation;
    hs->deltafactor = 1.0;
    hs->erosCfactor = 100.0;
    hs->SolveTolPsi = 1.0;
    hs->PrimaryPhase = 1;
    hs->OverRideWarnings = 1;
    hs->nsegs = 1;
    hs->temploc = 1;
    hs->fvfcorl = 2;
    hs->ovcorl = 1;
    auto out = std::make_unique<MPOStructure>();
    double answer = pressure;
    zidodiz(hs.get(), &answer, out.get(), nullptr, nullptr, nullptr, nullptr);
    return answer;
}

// True when the linked library runs pressure traverses (a build without one answers every call
// with its failure sentinel).
inline bool TraverseAvailable()
{
    auto hs = std::make_unique<HydraulicsStructure>();
    hs->nsegs = 1;
    hs->meadep[0] = hs->tvd[0] = 1000.0;
    hs->tubeid[0] = 2.0;
    hs->gas = 1000.0;
    hs->spgg = 0.65;
    hs->PrimaryPhase = 1;
    hs->pressure = 500.0;
    hs->correlation[0] = 1;
    auto out = std::make_unique<MPOStructure>();
    double answer = 500.0;
    return zidodiz(hs.get(), &answer, out.get(), nullptr, nullptr, nullptr, nullptr) != TAVIK_ZIDODIZ_NO_TRAVERSE;
}

#pragma once
// The entries of the well, reservoir and hydrate records that the step bookkeeping reads and
// writes under names of their own (the blocks keep them as engine work values, so a step-back
// snapshot of the blocks carries them).
#include "engine/reservoirs/reservoir_tables.h"  // ReservoirRecoverableVolume
#include "model/store/data_store.h"
#include "model/store/model_state.h"

// The sum of the reservoir's wells' negative gas rates (0 or below): the reservoir takes gas in.
inline float& ReservoirInjectionSum(int r) { return g_ReservoirBlock->rateWork[r]; }
// p/z of the reservoir now.
inline float& ReservoirPz(int r) { return g_ReservoirBlock->pressureWork[r][0]; }
// The pressure at the reservoir's reference cumulative while production is still short of it.
inline float& ReservoirReferencePressure(int r) { return g_ReservoirBlock->pressureWork[r][1]; }
// The reference cumulative is the gas produced before the start date (CUMGASTODATE).
inline float& ReservoirReferenceCumulative(int r) { return g_ReservoirBlock->cumGasToDate[r]; }
// Condensate per gas of the reservoir's production in the last sub-step, bbl/MMscf.
inline float& ReservoirCondensateRatio(int r) { return g_ReservoirBlock->balanceWork[r][1]; }

// The gas a well entry may produce in all, MMscf (9,999,999 after a run reset: no limit).
inline float& WellCumulativeLimit(int w) { return g_WellBlock->rateLimitWork[w]; }
// The energy the well entry has produced (QBTU x days).
inline float& WellEnergyCumulative(int w) { return g_WellBlock->co2Work[w]; }
// The liquid (condensate) rate that comes with the well's gas from its reservoirs; not 0 marks a
// well whose tubing carries liquids.
inline float& WellLiquidRate(int w) { return g_WellBlock->workValue[w]; }

// The gas a hydrate layer has released since the start of the run, MMscf: it stays in the gas in
// place of the reservoir under the layer (ReservoirGasInPlace).
inline double& HydrateGasReleased(HydrateRecord& h) { return h.releasedGas; }

// The back pressure each well flows against after a solve: its tubing pressure (or its node's)
// while it produces its deliverability; a well cut back by the network is read off its curves (its
// reservoir's, while they decide its rate) or its tubing at the rate it was given.
#include "engine/depletion/step_bookkeeping.h"

#include "engine/bridge/tubing_traverse_notes.h"
#include "engine/depletion/depletion_fields.h"
#include "engine/reservoirs/model_reservoir.h"
#include "engine/wells/closed_form_rates.h"
#include "engine/wells/reservoir_curves.h"
#include "engine/wells/well_curve_pressure.h"
#include "engine/wells/well_deliverability.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <cmath>

namespace {
// MMscf/d: a rate this close to the deliverability is the deliverability.
constexpr float kDeliverabilityMatch = 0.01f;
}  // namespace

bool WellHeldOffDeliverability(int well)
{
    const WellBlock& b = *g_WellBlock;
    return std::fabs(b.gasRate[well] - b.deliverableRate[well] * b.numWells[well]) > kDeliverabilityMatch;
}

void UpdateWellBackPressures()
{
    if (!g_WellBlock)
        return;
    WellBlock& b = *g_WellBlock;
    // The rates booked: what the tubing traverses find at them is kept for the step's Status lines,
    // in place of what an earlier booking of the step found.
    const TubingTraverseNotesScope booked(TubingTraverseNotes::Kept);
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < wells; ++w) {
        const float ftp = b.prsSepInit[w];
        b.backPressure[w] = b.useDnstrmPrs[w] == 1 ? WellNodePressure(w) : ftp;
        const float mult = b.numWells[w];
        const float rate = b.gasRate[w];
        if (!WellHeldOffDeliverability(w))
            continue;  // the well produces its deliverability

        const int model = b.deliverabilityModel[w];
        const int r = ModelReservoir(w);
        float pressure = 0.0f;
        bool floorAtFtp = true;
        if (ReservoirCurvesDecide(r)) {
            // The reservoir's curves gave the well its deliverability in place of its own model:
            // the back pressure is read off them. The well's own inflow, never asked for a rate,
            // may not reach the one it was given at any bottom-hole pressure (a tubing well read
            // off it came up from the 1.0 psia floor). Its zones still share the rate as their
            // inflow splits it.
            if (IsTubingModel(model) && b.rteMaxWell[w] >= 0.0f)
                SetSharesForRate(w, mult != 0.0f ? rate : 0.0001f);
            pressure = ReservoirCurvePressureAtRate(r, mult != 0.0f ? rate / mult : 0.001f);
        } else if (!IsTubingModel(model)) {
            const float pr = IsReservoirInUse(r) ? g_ReservoirBlock->currentPressure[r] : 0.0f;
            pressure = WellCurvePressureAtRate(w, pr, mult != 0.0f ? rate / mult : 0.001f);
        } else if (b.rteMaxWell[w] >= 0.0f) {
            pressure = BackPressureForRate(w, mult != 0.0f ? rate : 0.0001f);
        } else {
            // An injector is read off its tubing as it is, with no floor.
            pressure = WellheadPressureAtRate(w, mult != 0.0f ? rate / mult : 0.0001f);
            floorAtFtp = false;
        }
        if (!std::isfinite(pressure))
            continue;  // nothing to read: the well keeps its tubing pressure
        if (floorAtFtp && pressure < ftp)
            pressure = ftp;
        b.backPressure[w] = pressure;
    }
}

#pragma once
// The converged tubing-model solve of each well in the running step. The network passes of a
// step solve every well again; a well whose solve sees exactly the inputs of its last solve in
// the step (the inflow tables, wellhead pressure, tubing, yields and settings) takes that answer
// instead of searching again. The search walks down from the open-flow rate, so its answer
// depends on those inputs alone. Inputs are compared bit for bit, so a kept answer is the answer
// a search would give.
#include "engine/bridge/tubing_traverse_reuse.h"
#include "engine/wells/kept_per_well.h"
#include "model/store/capacities.h"

#include <string>
#include <vector>

// What a solve leaves behind in the well block besides its answer.
struct ConvergedWellSolve {
    float rate = 0.0f;  // Mscf/d, the solve's answer
    float flowingBhp = 0.0f;
    bool liquidsBooked = false;  // the solve set the well's rates below
    float gasRate = 0.0f;        // the last trial's liquids bookkeeping
    float oilRate = 0.0f;
    float waterRate = 0.0f;
    float share[kMaxWellZones] = {};
    std::vector<std::string> notes;  // what the solve has for the Status window
    // The tubing traverses of the search that wrote to the library's error report: a pass that
    // takes the kept answer takes them too, and the Status window counts them for it.
    std::vector<TubingTraverseInputs> reportedTraverses;
    double liftOil = 0.0;  // bbl/d, the liquids the lift table was read with at `rate`
    double liftWater = 0.0;
};

using ConvergedWellRates = KeptPerWell<ConvergedWellSolve>;

// The solves of the running step (one forecast at a time, on one thread).
ConvergedWellRates& ConvergedWellRatesOfStep();

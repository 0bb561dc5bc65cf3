#pragma once
// The production inflow tables of each well built in the running step. The passes of a step read
// a well's tables many times (its solve, its shares when it is held or cut back, its back
// pressure) while its reservoirs stand still; a build whose inputs are those of the well's last
// build in the step copies that build's work block instead of working the equations again.
#include "engine/wells/kept_per_well.h"
#include "model/store/capacities.h"

#include <array>

// The whole inflow work block as a build leaves it.
using InflowWorkBlock = std::array<float, kWellInflowWorkWords>;
using InflowTableReuse = KeptPerWell<InflowWorkBlock>;

// The builds of the running step (one forecast at a time, on one thread).
InflowTableReuse& InflowTablesOfStep();

// The engine's names for the generated carbon-dioxide grids, which the hydraulics library
// compiles too: one set of values for both.
#include "engine/properties/co2_tables.h"

#include "hydraulics/data/co2_grid_data.h"

static_assert(co2_grid::kValues == kCO2TableValues, "the generated grids are the size the engine reads");

const double (&kCO2DensityTable)[kCO2TableValues] = co2_grid::kDensity;
const double (&kCO2ViscosityTable)[kCO2TableValues] = co2_grid::kViscosity;
const double (&kCO2ZFactorTable)[kCO2TableValues] = co2_grid::kZFactor;

// The library's names for the generated carbon-dioxide grids.
#include "fluid/co2_grids.h"

#include "../../data/co2_grid_data.h"

static_assert(co2_grid::kValues == kCo2Values, "the generated grids are the size the library reads");

const double (&kCo2Viscosity)[kCo2Values] = co2_grid::kViscosity;
const double (&kCo2Density)[kCo2Values] = co2_grid::kDensity;
const double (&kCo2ZFactor)[kCo2Values] = co2_grid::kZFactor;

#pragma once
// The flowing bottom-hole pressure that a well's tubing needs to lift a rate against its wellhead
// pressure: from the well's lift table when it has one, else the dry-gas traverse, else (a well
// making liquids) the multiphase traverse of the hydraulics library, with the liquid-loading check.
#include "engine/bridge/hydraulics_bridge.h"

#include <string>
#include <vector>

// The pressure a loaded well answers with: above every inflow pressure, so it does not flow.
inline constexpr double kLoadedWellPressure = 99999.0;

// True when the well makes oil and water and its tubing is solved multiphase (the per-well
// engine flag): a reservoir it produces from yields condensate at its current pressure.
bool WellMakesLiquids(int well);

// Bottom-hole pressure, psi, of `well` with `tubing` at wellhead pressure p_wh and the rates (gas
// Mscf/d, oil and water bbl/d). Status 1: the well is loaded (the rate is at or below its minimum
// unloading rate) and kLoadedWellPressure is returned; else 0. A lift table with an empty axis
// answers kLoadedWellPressure too (status 0). A negative tvd runs the traverse up from p_wh.
double BottomHolePressure(int well, const WellTubing& tubing, double wellheadPressure, double gasRate, double oilRate,
                          double waterRate, int* status);

// The rate, Mscf/d, that BottomHolePressure holds a well to when `CheckForLoading` is on: Turner's
// minimum unloading rate at the wellhead pressure (Turner, Hubbard and Dukler, 1969, JPT 21(11),
// with the coefficients as published), at or below which the well is loaded. 0 when the well is
// not held to one: the check is off, the well has a lift table, makes no liquid at these rates, or
// its reservoirs yield none.
double MinimumUnloadingRate(int well, const WellTubing& tubing, double wellheadPressure, double oilRate,
                            double waterRate);

// The status messages of the well's gas-rate lift table for a query at these rates, one for each
// axis queried more than one interval beyond the table (LiftTableQueryWarnings); none without
// such a table.
std::vector<std::string> LiftTableWarningsAt(int well, double wellheadPressure, double gasRate, double oilRate,
                                             double waterRate);

#pragma once
// The nodal solve of a well with tubing: the gas rate where the pressure its reservoirs deliver at
// the bottom of the hole (the inflow table) meets the pressure its tubing needs there to lift that
// rate against the wellhead pressure.

struct WellTubing;

// Whether the producing solve books the liquids the well's reservoirs yield with its trial rates.
bool SolveBooksLiquids(int well);

// Whether the producing solve's tubing traverses carry those liquids: they are booked and the well's
// tubing is not solved dry (correlation 12 without a lift table lifts the gas alone).
bool SolveTraverseCarriesLiquids(int well, const WellTubing& tubing);

// The producing well's rate, Mscf/d, on its production inflow table (every tubing model). A well
// with NUMWELLS 0 gives 0. Sets the well's flowing bottom-hole pressure and each connection's
// share; with the loading check on, a well on the loading side of its tubing curve gives 0.
float SolveCommingledWellRate(int well);

// The injection well's rate, Mscf/d (negative), on its injection inflow table; 0 when its passes
// run out. Sets the well's flowing bottom-hole pressure.
float SolveWellRate(int well);

// The wellhead pressure the producing solve works against: the pressure of the node the well flows
// to (pressure mode 1), the FTP as a fraction of the inflow table's top pressure (mode 2, not
// below the node's pressure) or the FTP; at least 1.0.
float SolveWellheadPressure(int well);

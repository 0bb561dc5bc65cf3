#pragma once
// The rows of the live rate chart: for each time the forecast books after the start, the gas and
// oil rates of every plotted well, node and reservoir (30 series at most, 360 rows at most).

// Stores the row of the current time: a booked state at the time of the last row (a re-solve, or
// the drilling re-solve of a step) replaces that row, a later time adds one. Nothing at the start
// (time 0), with no room left, or for a time before the last row's. True when a row was stored.
bool StoreResultRow();

#pragma once
// The bookkeeping at the start of a sub-step of `step` days, before the reservoir pressures are
// brought up to date: the reservoirs held to their recoverable gas, then the node and well
// cumulatives. The step driver passes the sub-step it is running.

// For every reservoir: the sub-step's gas is booked into its cumulative, but the gas produced since
// discovery (CUMGASTODATE and this run's) never past its recoverable volume while it produces (the
// wells on it are scaled back and its zone shut in); its remaining gas and %Rec (of all the gas
// produced since discovery), oil and water cumulatives follow. Returns 1 when a reservoir was held to its limit.
int CheckReservoirRecoveryLimits(double step);

// Every well connection to reservoir r has its share times `factor`: a commingled well's gas rate
// becomes the sum of its shares, and a well of another model whose first reservoir is r (the one
// it books to) has its gas rate times `factor`; either's oil, water, CO2 and energy follow its gas.
void ScaleZoneRates(int r, double factor);

// The well's oil, water, CO2 and energy (and the liquids its tubing carries) times `kept`, as its
// gas rate was.
void ScaleWellStreams(int w, double kept);

// Node gas, energy and oil cumulatives of every node of every level with nodes. When `wellsCut`
// (a reservoir was held to its recoverable volume), each node books only the share of its gas
// that its wells still produce after their cut.
void AccumulateNodeCumulatives(double step, bool wellsCut);

// Well gas, energy and oil cumulatives; a well that passes its cumulative limit ends at the limit
// with no rates.
void AccumulateWellCumulatives(double step);

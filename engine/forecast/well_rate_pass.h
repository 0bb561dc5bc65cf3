#pragma once
// The well-rate pass: every well's deliverability and gas rate for the current network state,
// before each network pass; and the well-curve look-ups it and the bookkeeping share.

// The model a well is given while its reservoir carries a deliverability record of its own.
inline constexpr int kReservoirDeliverabilityModel = 9;

// Every well in order. Returns 0.
int CalcWellRates();
// The same for one well; returns its gas rate, MMscf/d.
double CalcWellRate(int well);

// After a cut of the well to `rate`: its back pressure, streams and reservoir shares follow.
void ApplyWellCutBackShares(int well, float rate);

// The well's oil rate, bbl/d, for its gas rate: the reservoir's C3 and C4 yields when its C3 yield
// is set, else its condensate yield at its current pressure; never below 0.
void UpdateWellOilRate(int well);

// The reservoir's deliverability record read at its cumulative gas produced and then, across the
// curves' tubing pressures, at pwf; 0 with status 2 when the reservoir pressure is not above pwf.
float ReservoirDeliverabilityRate(float pwf, int reservoir, int* status);

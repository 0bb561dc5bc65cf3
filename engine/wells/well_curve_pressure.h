#pragma once
// Reading a well's deliverability curves backwards: the back pressure at which they give a rate.
// The curves are those of EvalWellCurves (closed_form_rates.h), one per tubing pressure.

// The back pressure at which the well's deliverability curves give `rate` (one well of the entry)
// at reservoir pressure pr: the inverse of EvalWellCurves, along its straight lines (no rate is pr
// itself). Beyond the rate at the lowest key, that key's tubing pressure; never above pr, never
// below 0.
float WellCurvePressureAtRate(int well, float pr, float rate);

// The tubing pressure at which the curves give the rate x at the reservoir pressure y, read across
// the reservoir pressures at which each curve gives x (the pairs taken largest first and read
// straight on past their ends): with x = 0, where the curves' no-flow points lie. Never above y.
float InvertWellCurves(int well, float x, float y);

#pragma once
// Reading a well's deliverability curves backwards: the back pressure at which they give a rate.
// The curves are those of EvalWellCurves (closed_form_rates.h), one per tubing pressure.

// The back pressure at which the well's deliverability curves give `rate` (one well of the entry)
// at reservoir pressure pr: the inverse of EvalWellCurves. Outside the curves' range the nearer
// end's tubing pressure; never above pr, never below 0.
float WellCurvePressureAtRate(int well, float pr, float rate);

// The same look-up for the rate x at the pressure y, the pairs taken largest first and read
// straight on past their ends; never above y.
float InvertWellCurves(int well, float x, float y);

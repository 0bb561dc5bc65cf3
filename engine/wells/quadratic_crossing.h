#pragma once
// Where two curves, each known at three points, cross: the refining step of the nodal solve.

struct CurveCrossing {
    double rate;
    double pressure;
};

// Fits a quadratic through the three inflow points (rates q, pressures p) and one through the three
// outflow points, and walks Newton steps on their difference from the middle of the inflow
// rates' span (at most 19 steps, until the difference is within 1e-4 of the mean pressure). The
// answer is the rate and the inflow pressure there. Three inflow (or outflow) rates that are not
// distinct give the first outflow point unchanged.
CurveCrossing QuadraticCrossing(const double inflowRate[3], const double inflowPressure[3], const double outflowRate[3],
                                const double outflowPressure[3]);

// table[i] := start - i x step for i = 0..n-1; a step of 0 spreads the values from start down to
// 0. Returns 1.
int FillDescending(float* table, int n, float start, float step);

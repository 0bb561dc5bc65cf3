#pragma once
#include "model/store/capacities.h"
// The deliverability models that need only pressures: the back-pressure (C and n) equation, the
// quadratic (A and B) equation on the reservoir's pseudo-pressures, the well's deliverability
// curves and its rate stream.

// Back-pressure equation, MMscf/d: C (pr^2 - pwf^2)^n / 1000 with pr the reservoir's current
// pressure and C in Mscf/d/psi^2n; 0 when pwf is not below pr, when n is not above 0 or when the
// reservoir pressure is not above 0.
float CandNRate(float pwf, int well, int reservoir);

// The gas pseudo-pressure m(p) of `reservoir` at gauge pressure p from its ReservoirGasTable
// (straight lines, the last segment extended above the table). 0 for a reservoir outside the
// store or a table not yet built.
float ReservoirPseudoPressure(int reservoir, float pressure);

// Quadratic deliverability, in the rate unit of the well's A and B (Mscf/d): with dm = m(pr) -
// m(pwf), the root of A q + B q^2 = dm; dm / A when B is not above 0. 0 when dm <= 0 or when A
// and B give no finite rate.
float ABRate(float pwf, int well, int reservoir);

// The well's deliverability curves read at the reservoir pressure pr, then across their keys at
// the back pressure pwf. Status: 2 when pr < pwf (the rate is then 0) or when a single curve's key
// differs from pr, else the status of the last table lookup (1 extrapolated, -1 no data).
// At or above the reservoir pressure the rate is 0; above the highest key it falls on a straight
// line from that key's rate to 0 at pr; it is never negative.
float EvalWellCurves(float pwf, float pr, int well, int* status);

// Each of the well's curves read at the reservoir pressure pr: its key (tubing pressure) and its
// rate there, in the curves' order; returns the number of curves. Status as EvalWellCurves'.
int WellCurveRatesAt(int well, float pr, float keys[kMaxCurves], float values[kMaxCurves], int* status);
// The index of the curve of the highest key among `curves`.
int HighestCurve(const float keys[kMaxCurves], int curves);

// The back pressure the well flows against: the inlet pressure of its node in pressure mode 1;
// otherwise its FTP when above 0, else the higher of |FTP| and the node's inlet pressure.
float WellBackPressure(int well);

// The inlet pressure of the node the well flows to; 0 when the well is unlinked.
float WellNodePressure(int well);

// The rate of the well's rate stream at the current time, MMscf/d: 0 after the table's last time,
// the table read by steps when rate streams are held flat, else linearly; in pressure mode 0 an
// FTP below the node's pressure gives 0 (and, once the well has flowed in this solve, for the rest
// of the solve: rate_stream_shut_ins.h); the sign follows the well's maximum rate (a producer
// never injects, an injector never produces).
float RateStreamRate(int well);

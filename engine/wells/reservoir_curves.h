#pragma once
// A reservoir's deliverability record: one curve of rate against the gas produced since discovery
// per tubing pressure. While the record is in use it decides the rates of the reservoir's wells in
// place of their own models, and so also the back pressure a well held below it flows against.

#include "model/store/reservoir_block.h"

// Whether the reservoir's record is in use: its wells then take their rates from its curves.
bool ReservoirCurvesDecide(int reservoir);

// The rate of each curve (MMscf/d, one well) at the reservoir's gas produced since discovery, with
// the curve's tubing pressure, sorted by tubing pressure from the highest down. Returns the number
// of curves; `status` is the last curve's interpolation status.
int ReservoirCurveRatesAt(int reservoir, float keys[kMaxDeliverabilityCurves], float rates[kMaxDeliverabilityCurves],
                          int* status);

// The rate the curves (as ReservoirCurveRatesAt gives them, more than one) give at back pressure
// pwf below the reservoir pressure: across their tubing pressures, the end pieces carried on; 0
// where the reading fails or gives none.
float RateAcrossReservoirCurves(const float* keys, const float* rates, int curves, float pwf, int* status);

// The back pressure at which the reservoir's curves give `rate` (MMscf/d, one well), read off the
// same rates across the tubing pressures as the deliverability reads them: the highest pressure
// below the reservoir pressure that gives it. A rate below all the curves give up to the reservoir
// pressure takes the reservoir pressure (no drawdown flows nothing); one above all they give takes
// the pressure of their highest rate. Not a number when nothing is to be read: no curves, a single
// curve (its rate holds at every back pressure), or no reservoir pressure.
float ReservoirCurvePressureAtRate(int reservoir, float rate);

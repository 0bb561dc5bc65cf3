/*
 * Finds where two three-point curves cross by fitting a Lagrange quadratic to each and running
 * Newton's method on their difference, and fills evenly spaced descending tables. Both functions
 * read only their arguments and write only their results.
 */
#include "engine/wells/quadratic_crossing.h"

#include <cmath>

namespace {

// Each Lagrange denominator is a difference of two rates, so a repeated rate would divide by zero.
bool Distinct(const double x[3]) { return x[0] != x[1] && x[1] != x[2] && x[0] != x[2]; }

// The Lagrange quadratic through three points, with its slope.
struct Quadratic {
    const double* x;
    const double* y;

    double value(double at) const
    {
        return y[0] * (at - x[1]) * (at - x[2]) / ((x[0] - x[1]) * (x[0] - x[2]))
            + y[1] * (at - x[0]) * (at - x[2]) / ((x[1] - x[0]) * (x[1] - x[2]))
            + y[2] * (at - x[0]) * (at - x[1]) / ((x[2] - x[0]) * (x[2] - x[1]));
    }
    // Each basis term (at - a)(at - b) differentiates to 2 at - a - b; the denominators are the
    // same as in value().
    double slope(double at) const
    {
        return y[0] * (2.0 * at - x[1] - x[2]) / ((x[0] - x[1]) * (x[0] - x[2]))
            + y[1] * (2.0 * at - x[0] - x[2]) / ((x[1] - x[0]) * (x[1] - x[2]))
            + y[2] * (2.0 * at - x[0] - x[1]) / ((x[2] - x[0]) * (x[2] - x[1]));
    }
};

}  // namespace

CurveCrossing QuadraticCrossing(const double inflowRate[3], const double inflowPressure[3], const double outflowRate[3],
                                const double outflowPressure[3])
{
    if (!Distinct(inflowRate) || !Distinct(outflowRate))
        return {outflowRate[0], outflowPressure[0]};
    const Quadratic inflow{inflowRate, inflowPressure};
    const Quadratic outflow{outflowRate, outflowPressure};
    double meanPressure = 0.0;
    for (int i = 0; i < 3; ++i)
        meanPressure += inflowPressure[i] + outflowPressure[i];
    meanPressure /= 6.0;
    // The tolerance is relative to the mean of all six pressures; a zero mean falls back to an
    // absolute 1e-4.
    const double scale = meanPressure != 0.0 ? std::fabs(meanPressure) : 1.0;

    // Newton starts at the middle of the inflow rates' span: rates 100, 300, 200 start at 200.
    double rate = 0.5
        * (std::fmin(std::fmin(inflowRate[0], inflowRate[1]), inflowRate[2])
           + std::fmax(std::fmax(inflowRate[0], inflowRate[1]), inflowRate[2]));
    for (int step = 0; step < 19; ++step) {
        const double difference = inflow.value(rate) - outflow.value(rate);
        if (std::fabs(difference) / scale < 1e-4)
            break;
        const double slope = inflow.slope(rate) - outflow.slope(rate);
        // A flat or non-finite slope gives no Newton step, so the current rate is kept.
        if (slope == 0.0 || !std::isfinite(slope))
            break;
        const double next = rate - difference / slope;
        if (!std::isfinite(next))
            break;
        rate = next;
    }
    // After 19 steps without converging, the last rate is still returned, with the inflow curve's
    // pressure there.
    return {rate, inflow.value(rate)};
}

int FillDescending(float* table, int n, float start, float step)
{
    // With step 0, start 1000 and n 5 give a step of 250: 1000, 750, 500, 250, 0. With n 1,
    // table[0] is start.
    if (step == 0.0f && n > 1)
        step = start / static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i)
        table[i] = start - static_cast<float>(i) * step;
    return 1;
}

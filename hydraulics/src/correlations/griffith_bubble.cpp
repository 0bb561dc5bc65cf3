#include "correlations/griffith_bubble.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr double kLimitIntercept = 1.071;
constexpr double kLimitSlope = 0.2218;  // s^2/ft
constexpr double kLeastLimit = 0.13;
constexpr double kSlipVelocity = 0.8;  // ft/s

}  // namespace

double griffithBubbleLimit(double mixtureVelocity, double diameter)
{
    const double vm = mixtureVelocity;
    double lb = diameter > 0.0 ? kLimitIntercept - kLimitSlope * vm * vm / diameter : kLeastLimit;
    if (lb < kLeastLimit)
        lb = kLeastLimit;
    return lb;
}

double griffithBubbleHoldup(double mixtureVelocity, double superficialGasVelocity)
{
    constexpr double vs = kSlipVelocity;
    const double a = 1.0 + mixtureVelocity / vs;
    return 1.0 - 0.5 * (a - std::sqrt(std::max(0.0, a * a - 4.0 * superficialGasVelocity / vs)));
}

}  // namespace tavik

#include "correlations/chart_lookup.h"

#include "correlations/friction_factor.h"
#include "interpolation/interpolation.h"

#include <cstdint>

namespace tavik {

double chartValue(const double* xs, const double* ys, int count, double x)
{
    const int32_t points = count;
    int32_t status = 0;
    return flagr(xs, ys, x, kChartDegree, &points, &status);
}

double moodyFriction(double reynolds, double relativeRoughness) { return frfact(reynolds, relativeRoughness); }

}  // namespace tavik

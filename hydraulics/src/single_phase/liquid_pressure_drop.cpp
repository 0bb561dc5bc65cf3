// Oilfield forms of Darcy-Weisbach (turbulent) and Hagen-Poiseuille (laminar) for liquid in a pipe
// or a concentric or eccentric annulus.
#include "single_phase/liquid_pressure_drop.h"

#include "correlations/friction_factor.h"
#include "library_state.h"

#include <cmath>
#include <initializer_list>

namespace tavik {

namespace {

constexpr double kFailed = TAVIK_FAILED_ANSWER;
constexpr double kTurbulentReynolds = 1200.0;

}  // namespace

double DPLiquid(double isAnnulus, double rate, double D, double d, double L, double mu, double sg, double roughness,
                double offset)
{
    for (double v : {isAnnulus, rate, D, d, L, mu, sg, roughness, offset})
        if (!std::isfinite(v))
            return kFailed;
    if (D <= 0.0 || mu <= 0.0)
        return kFailed;
    const double sign = rate < 0.0 ? -1.0 : 1.0;
    const double q = std::fabs(rate);

    if (isAnnulus == 0.0) {
        const double re = 92.2 * q * sg / (D * mu);
        if (re > kTurbulentReynolds) {
            const double f = frfact(re, roughness / D);
            return sign * 1.146e-5 * sg * L * q * q * f / std::pow(D, 5);
        }
        return sign * 7.95e-6 * mu * L * q / std::pow(D, 4);
    }

    if (d < 0.0 || d >= D)
        return kFailed;
    const double areaTerm = D * D - d * d;
    const double gap = D - d;
    const double re = 92.2 * q * sg / (std::sqrt(areaTerm) * mu);
    const double k = std::pow(D / gap, 0.1);
    if (re > kTurbulentReynolds) {
        const double e = 1.5 * std::pow((D - offset) / gap, 2) + 1.0;
        const double f = frfact(re, roughness / D);
        return sign * 1.146e-5 * sg * L * q * q * f / (std::pow(e, 0.25) * areaTerm * areaTerm * gap * k);
    }
    const double e = 1.5 * std::pow(2.0 * offset / gap, 2) + 1.0;
    return sign * 7.95e-6 * mu * L * q * k / (gap * gap * areaTerm * e);
}

}  // namespace tavik

extern "C" TAVIK_API double DPLiquid(const double* isAnnulus, const double* rate, const double* pipeID,
                                     const double* innerOD, const double* length, const double* viscosity,
                                     const double* specificGravity, const double* roughness, const double* offset)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    for (const double* p : {isAnnulus, rate, pipeID, innerOD, length, viscosity, specificGravity, roughness, offset})
        if (!p)
            return TAVIK_FAILED_ANSWER;
    return tavik::DPLiquid(*isAnnulus, *rate, *pipeID, *innerOD, *length, *viscosity, *specificGravity, *roughness,
                           *offset);
}

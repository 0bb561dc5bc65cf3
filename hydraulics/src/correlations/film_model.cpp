// The film-and-level model: an annular film-core momentum balance after Wallis (1969, One-
// Dimensional Two-Phase Flow, McGraw-Hill: entrainment and interfacial factor) with Fanning wall
// factors (0.046 Re^-0.2; 16/Re laminar). The residual is the balance
// tau_f S_f / A_f - tau_i S_i (1/A_f + 1/A_c) + (rhoL - rho_c) g sin(theta) = 0 times A_f A_c.
// No correlation number calls it; it is kept as part of the library's routine set.
#include "correlations/film_model.h"

#include "field_units.h"

#include <cmath>

namespace tavik {

namespace {

double geometryLimit(const FilmModelFluid& f, double h)
{
    if (f.inclination < 0.0 || f.inclination == 90.0)
        return 0.0;
    return LevelLimit(f.rhoL, f.rhoG, f.vsl, f.d, f.inclination, h);
}

bool filmPossible(const FilmModelFluid& f, double h) { return f.d / 2.0 + geometryLimit(f, h) - h * f.d <= f.d / 2.0; }

}  // namespace

double FilmWallShear(double fanning, double density, double velocity)
{
    return fanning * density * velocity * std::fabs(velocity) / 2.0;
}

double FilmInterfacialFactor(double x) { return (1.0 + 300.0 * x) * 0.05; }

double FilmFanningFactor(double re)
{
    if (!(re > 0.0))
        return 0.0;
    return re > 2300.0 ? 0.046 * std::pow(re, -0.2) : 16.0 / re;
}

double FilmFixedInterfacialFactor() { return 0.01422; }

double LevelLimit(double r1, double r2, double v, double a, double angleDegrees, double b)
{
    const double root = std::sqrt(kFilmGravity * a * b);
    if (!(root > 0.0) || r1 == r2)
        return 0.0;
    return (0.4612 * std::cos(angleDegrees * kFilmPi / 180.0) * v / root * r1 / (r1 - r2) + 0.0052) * a;
}

double FilmEntrainment(const FilmModelFluid& f)
{
    if (!(f.sigma > 0.0) || !(f.rhoL > 0.0) || !(f.rhoG >= 0.0))
        return 0.0;
    const double e = 1.0 - std::exp(-0.125 * (1.0e4 * f.vsg * f.muG / f.sigma * std::sqrt(f.rhoG / f.rhoL) - 1.5));
    return e >= 0.0 && e <= 1.0 ? e : 0.0;
}

double FilmRatio(double a, double b, double c, double d, double e)
{
    const double den = (a - c) * d * e;
    return den != 0.0 ? a * b * b / den : 0.0;
}

double FilmProductRatio(double a, double b, double c, double d) { return d != 0.0 ? a * b * c / d : 0.0; }

double FilmDensityRatio(double a, double b, double c, double d, double e, double t1, double t2)
{
    const double den = b * e * e * (t1 + field_units::kRankineOffset);
    return den != 0.0 ? a * c * d * d * (t2 + field_units::kRankineOffset) / den : 0.0;
}

double FilmModelResidual(const FilmModelFluid& f, double h, double mode)
{
    const double area = kFilmPi / 4.0 * f.d * f.d;
    const double theta = f.inclination * kFilmPi / 180.0;
    const bool layered = std::fabs(f.inclination) <= f.thresholdAngle;
    const double e = FilmEntrainment(f);

    // Film geometry: the core is what the film and the level limit leave.
    const double core = f.d / 2.0 + geometryLimit(f, h) - h * f.d;
    if (core > f.d / 2.0 || !(core > 0.0))
        return 0.0;
    const double coreArea = kFilmPi / 4.0 * (2.0 * core) * (2.0 * core);
    const double filmArea = area - coreArea;
    if (!(filmArea > 0.0))
        return 0.0;
    const double filmPerimeter = kFilmPi * f.d;
    const double interfacePerimeter = 2.0 * kFilmPi * core;
    const double gasWallPerimeter = 0.0;

    const double filmVelocity = f.vsl * (1.0 - e) * area / filmArea;
    const double coreVelocity = (f.vsl * e + f.vsg) * area / coreArea;
    const double coreDensity = e * f.rhoL + (1.0 - e) * f.rhoG;
    const double coreViscosity = e * f.muL + (1.0 - e) * f.muG;

    const double filmFanning = FilmFanningFactor(f.rhoL * filmVelocity * (4.0 * filmArea / filmPerimeter) / f.muL);
    const double coreFanning = FilmFanningFactor(
        coreDensity * coreVelocity * (4.0 * coreArea / (gasWallPerimeter + interfacePerimeter)) / coreViscosity);
    // A layer below the threshold angle takes the fixed factor; a film (or a layer option that
    // names none) Wallis' factor of the film thickness.
    const double interfacial =
        layered && (f.option == 1 || f.option == 2) ? FilmFixedInterfacialFactor() : FilmInterfacialFactor(h);

    const double filmShear = FilmWallShear(filmFanning, f.rhoL, filmVelocity);
    const double coreShear = FilmWallShear(coreFanning, coreDensity, coreVelocity);
    const double interfaceShear = FilmWallShear(interfacial, coreDensity, coreVelocity - filmVelocity);
    const double residual = coreShear * gasWallPerimeter * filmArea - filmShear * filmPerimeter * coreArea
        + interfaceShear * interfacePerimeter * area
        - std::sin(theta) * (f.rhoL - coreDensity) * kFilmGravity * filmArea * coreArea;
    if (mode == 1.0)
        return std::cbrt(residual);
    if (mode == 2.0 || mode == 3.0)
        return residual;
    if (mode == 4.0)
        return interfaceShear / ((f.rhoL - f.rhoG) * kFilmGravity * f.d);
    return 0.0;
}

double FilmModelGradient(const FilmModelFluid& fluid, double h)
{
    if (!filmPossible(fluid, h))
        return 0.0;
    const double bound = h < 0.1 ? 60.0 : (h <= 0.25 ? 50.0 : 30.0);
    FilmModelFluid f = fluid;
    auto residual = [&](double vsg, double mode) {
        f.vsg = vsg;
        return FilmModelResidual(f, h, mode);
    };
    // Step down from the bound until the balance changes sign.
    double upper = bound - 0.01;
    double rUpper = residual(upper, 2.0);
    double lower = upper;
    bool bracketed = false;
    for (int step = 0; step < 1000 && !bracketed; ++step) {
        lower = upper - 0.15;
        if (lower <= 0.0)
            lower = 0.01;
        const double rLower = residual(lower, 2.0);
        if ((rLower > 0.0) != (rUpper > 0.0)) {
            bracketed = true;
            break;
        }
        if (lower == 0.01)
            break;
        upper = lower;
        rUpper = rLower;
    }
    if (!bracketed)
        return 0.0;
    // Bisection on the balance.
    double rLow = residual(lower, 3.0);
    double mid = 0.5 * (lower + upper);
    for (int pass = 0; pass < 100; ++pass) {
        mid = 0.5 * (lower + upper);
        const double r = residual(mid, 3.0);
        if (upper - lower <= 1.0e-5 && std::fabs(r) <= 1.0e-5)
            break;
        if ((r > 0.0) == (rLow > 0.0)) {
            lower = mid;
            rLow = r;
        } else {
            upper = mid;
        }
    }
    return residual(mid, 4.0);
}

double FilmModelSearch(const FilmModelFluid& f)
{
    if (f.inclination < 0.0)
        return FilmModelGradient(f, 0.065);
    // The thinnest film the geometry allows.
    double lower = 0.0005;
    if (f.inclination < 90.0)
        for (int step = 0; step < 500 && !filmPossible(f, lower); ++step)
            lower += 0.001;
    // Golden section for the least value between that film and 0.4.
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = lower, b = 0.4;
    double x1 = b - ratio * (b - a), x2 = a + ratio * (b - a);
    double f1 = FilmModelGradient(f, x1), f2 = FilmModelGradient(f, x2);
    for (int pass = 0; pass < 25 && b - a >= 0.001; ++pass) {
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - ratio * (b - a);
            f1 = FilmModelGradient(f, x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + ratio * (b - a);
            f2 = FilmModelGradient(f, x2);
        }
    }
    return FilmModelGradient(f, 0.5 * (a + b));
}

}  // namespace tavik

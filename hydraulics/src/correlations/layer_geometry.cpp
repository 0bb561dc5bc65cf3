// Liquid-layer geometry of stratified flow (Taitel & Dukler 1976, AIChE J. 22(1):47, in terms of
// the layer height) and the wetted-wall angle (start value after Grolman, Commandeur & de Graaf
// 1996; the circular-segment relation of the holdup).
#include "correlations/layer_geometry.h"

#include "correlations/film_model.h"

#include <algorithm>
#include <cmath>

namespace tavik {

LayerGeometry LiquidLayerGeometry(double h, double d)
{
    LayerGeometry g;
    const double x = std::clamp(2.0 * h - 1.0, -1.0, 1.0);
    const double angle = std::acos(x);
    const double chord = std::sqrt(1.0 - x * x);
    const double area = kFilmPi / 4.0 * d * d;
    g.gasWallPerimeter = d * angle;
    g.liquidWallPerimeter = d * (kFilmPi - angle);
    g.interfaceChord = d * chord;
    g.gasArea = (angle - x * chord) * area / kFilmPi;
    g.liquidArea = area - g.gasArea;
    return g;
}

double WettedWallAngle(double rhoL, double rhoG, double d, double x, double y, double holdup)
{
    const double hl = std::clamp(holdup, 1.0e-9, 1.0);
    double start = kFilmPi * 0.52 * std::pow(hl, 0.374);
    const double base = rhoL / ((rhoL - rhoG) * kFilmGravity * d);
    const double froude = (1.0 - x) * y;
    if (base > 0.0 && froude > 0.0)
        start += kFilmPi * 0.26 * std::pow(base, 0.58) * std::pow(froude, 1.16) * std::pow(hl, -1.16);
    // Newton's method kept inside the bracket [0, 2 pi] where the relation changes sign: a step
    // that would leave it bisects instead (the start value can lie far off for thin layers).
    double lo = 0.0, hi = 2.0 * kFilmPi;
    double delta = std::clamp(start, lo, hi);
    for (int pass = 0; pass < 100; ++pass) {
        const double f = delta - std::sin(delta) - 2.0 * kFilmPi * hl;
        if (f < 0.0)
            lo = delta;
        else
            hi = delta;
        const double slope = 1.0 - std::cos(delta);
        double next = slope > 0.0 ? delta - f / slope : 0.5 * (lo + hi);
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        const bool done = std::fabs(next - delta) < 0.001 * std::fabs(delta);
        delta = next;
        if (done)
            break;
    }
    return delta;
}

}  // namespace tavik

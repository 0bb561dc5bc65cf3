// Prints the Beggs-Brill answer for each step read from standard input, so that an outside
// implementation can be compared with ours on the same conditions.
//
// Input, one step a line, oilfield units: angle (degrees from vertical), diameter (in), absolute
// roughness (in), pressure (psia), vsL and vsg (ft/s), rhoL and rhog (lbm/ft3), muL and mug (cp),
// surface tension (dyn/cm).
// Output, one line a step: holdup, total gradient (psi/ft, positive against the flow), friction,
// elevation and acceleration gradients (psi/ft) and the flow-pattern code.
#include "correlations/beggs_brill.h"

#include <cmath>
#include <cstdio>
#include <iostream>

int main()
{
    double angle, diameter, roughness, pressure, vsl, vsg, rhoL, rhoG, muL, muG, sigma;
    while (std::cin >> angle >> diameter >> roughness >> pressure >> vsl >> vsg >> rhoL >> rhoG >> muL >> muG
           >> sigma) {
        tavik::SegmentGradientArgs s;
        s.angle = angle;
        s.diameter = diameter / 12.0;
        s.relativeRoughness = roughness / diameter;
        s.pressure = pressure;
        s.mixtureVelocity = vsl + vsg;
        s.noSlipHoldup = s.mixtureVelocity > 0.0 ? vsl / s.mixtureVelocity : 1.0;
        s.liquidDensity = rhoL;
        s.gasDensity = rhoG;
        s.liquidViscosity = muL;
        s.gasViscosity = muG;
        s.surfaceTension = sigma;
        const double x25 = std::pow(rhoL / sigma, 0.25);
        s.liquidVelocityNumber = 1.938 * vsl * x25;
        s.gasVelocityNumber = 1.938 * vsg * x25;
        s.diameterNumber = 120.872 * s.diameter * std::sqrt(rhoL / sigma);
        const tavik::GradientResult r = tavik::BeggsBrillGradient(s);
        std::printf("%.10g %.10g %.10g %.10g %.10g %d\n", r.holdup, -r.total, r.friction, r.elevation, r.acceleration,
                    static_cast<int>(r.pattern));
    }
    return 0;
}

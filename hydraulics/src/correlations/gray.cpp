// Gray (1974), "Vertical Flow Correlation in Gas Wells", in the user manual for API RP 14B,
// Subsurface Controlled Subsurface Safety Valve Sizing Computer Program (American Petroleum
// Institute, 1978), as summarised in Brill & Mukherjee, "Multiphase Flow in Wells", SPE
// Monograph 17 (1999). From surface rates the method works out the condensate that drops out
// below the dew point, the gas that stays (with the vaporised condensate as an equivalent gas),
// the in-situ volumes, the holdup HL = (R + exp(-2.314 (N1 (1 + 205/N2))^B)) / (R + 1) and an
// effective roughness set by the liquid film, ke = 28.5 sigma / (rhons vm^2). The friction factor
// is the Darcy factor of the fully rough wall, 1.325 / (ln(d/ke) + 1.309)^2, which is
// 1 / (2 log10(3.7 d/ke))^2.
//
// The step's representative pressure is its mean pressure as the traverse iterates it: the
// published method estimates it from the start pressure with a fixed 3 % rise, which marches
// down and back up to different answers.
#include "correlations/gray.h"

#include "field_units.h"
#include "fluid/gas_properties.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr double kGravity = 32.17;
constexpr double kAirDensity = 0.0763;  // lbm/scf
constexpr double kCubicFeetPerBarrel = 5.61;
constexpr double kLeastSurfaceTension = 1e-6;  // lbm/s^2
constexpr double kLargestX = 1e11;

enum class GrayForm { Original, Modified };

GradientResult gray(const SegmentGradientArgs& s, const GasWellRates& rates, GrayForm form)
{
    GradientResult r;
    r.pattern = kPatternSegregated;
    const double dl = s.stepLength;
    const double pressure = s.pressure;
    if (dl <= 0.0 || !(pressure > 0.0) || !(s.diameter > 0.0)) {
        // No length to act over (or no state to act on): no gradient.
        r.holdup = std::clamp(s.noSlipHoldup, 0.0, 1.0);
        r.converged = dl <= 0.0;
        return r;
    }
    const double d = s.diameter;
    const double t = s.temperature;
    const double sinPhi = s.stepTvd / dl;
    const double k = d * s.relativeRoughness;  // ft
    const double kMin = 0.355 * k;

    double qg = rates.gasRate + 1e-5;
    if (form == GrayForm::Original)
        qg = std::fabs(qg);
    const double qgs = qg / 0.0864;                                                // scf/s
    const double qo = rates.condensateRatio * kCubicFeetPerBarrel * qg / 86400.0;  // ft3/s
    const double qw = rates.waterRatio * kCubicFeetPerBarrel * qg / 86400.0;
    const double gammaG = s.gasGravity;
    double gammaO = 141.5 / (s.api + 131.5);
    const double rhoO = 62.4 * gammaO;
    const double rhoW = 62.4 * s.spgw;
    const double area = 0.78539816 * d * d;

    // Condensation below the dew point.
    double a = 2.65, b = 1.72, c = 19650.0;
    const double p1 = gammaO > 0.7645 ? 6.38e8 : 8.78e7;
    const double p2 = gammaO > 0.7645 ? 4.794e8 : 5.814e7;
    if (gammaO <= 0.756) {
        if (gammaO <= 0.69)
            c = 0.0;
        gammaO = std::max(gammaO, 0.69001);
    } else {
        a = 13.03;
        b = 9.57;
        gammaO = std::min(gammaO, 0.7883);
    }
    const double pp = pressure * 144.0;  // lbf/ft2
    const double tr = t + field_units::kRankineOffset;
    const double td = tr - 585.0 + c * std::pow(gammaO - 0.69, 2.05);
    const double dew = std::max(0.0, p1 * gammaO - p2 - 100.0 * td * td);
    const double pd = (std::sqrt(dew) + 1000.0) * 144.0;
    double qc = 0.0;
    if (pd != 180000.0) {
        const double y = (pp - 180000.0) / (pd - 180000.0);
        if (1.0 - y * y > 0.0)
            qc = std::max(0.0, (1.0 - y * y) * (a * gammaO - b - (tr - 710.0) * (0.0593 - 0.07 * gammaO)) * qo * 0.681);
    }

    // The gas, with the condensate still in it as 200 scf of gas per ft3 of condensate.
    const double vapour = 200.0 * (qo - qc) + qgs;
    const double gammaMix =
        vapour != 0.0 ? (rhoO * (qo - qc) + gammaG * kAirDensity * qgs) / (kAirDensity * vapour) : gammaG;
    double z = 1.0;
    double temperature = t, zPressure = pressure, gravity = gammaG;
    calcZFactor(&temperature, &zPressure, &gravity, &z);
    const double rhoG = gammaMix * kAirDensity * 520.0 * pp / (z * 2120.0 * tr);
    const double qgi = vapour * 2120.0 * z * tr / (pp * 520.0);
    const double flow = qgi + qc + qw;
    const double rhoNs = flow != 0.0 ? (rhoW * qw + rhoO * qc + rhoG * qgi) / flow : rhoG;

    double rhoL = 0.0, hl = 0.0, ke = k, vm = qgi / area;
    if (qc + qw > 0.0) {
        rhoL = (rhoW * qw + rhoO * qc) / (qc + qw);
        const double base = std::max((pd - pp) / (pd - 2120.0), 1e-6);
        const double sigmaO = std::pow(base, 2.5) * (0.044 - 0.00013 * t);
        const double sigmaW = (0.174 - 0.000208 * t) * (2.115 - 0.119 * std::log(pp));
        double sigma = (0.617 * qw * sigmaW + qc * sigmaO) / (0.617 * qw + qc);
        if (!(sigma > 0.0))
            sigma = kLeastSurfaceTension;
        vm = flow / area;
        double n1 = rhoNs * rhoNs * std::pow(vm, 4.0) / (kGravity * sigma * (rhoL - rhoG));
        if (!(n1 >= 0.0) || !std::isfinite(n1))
            n1 = 1e10;
        const double n2 = kGravity * d * d * (rhoL - rhoG) / sigma;
        const double ratio = qgi != 0.0 ? (qc + qw) / qgi : 0.0;
        const double exponent = 0.0814 * (1.0 - 0.0554 * std::log(1.0 + 730.0 * ratio / (ratio + 1.0)));
        double x = (1.0 + 205.0 / n2) * n1;
        // A negative group (gas heavier than the liquid) has no holdup of its own: it takes the
        // no-slip end of the curve, as a very large group does.
        if (!(x >= 0.0) || x > kLargestX)
            x = kLargestX;
        hl = (std::exp(-2.314 * std::pow(x, exponent)) + ratio) / (ratio + 1.0);
        ke = rhoNs * vm * vm > 0.0 ? 28.5 * sigma / (rhoNs * vm * vm) : k;
        if (ratio < 0.007)
            ke = k + ratio * (ke - k) / 0.007;
        ke = std::max(ke, kMin);
    }
    hl = std::clamp(hl, 0.0, 1.0);
    r.holdup = hl;
    r.elevation = (hl * rhoL + (1.0 - hl) * rhoG) * sinPhi / 144.0;

    // A wall with no roughness at all is taken as drawn tubing (1e-6 d), so the fully rough
    // law keeps a finite factor.
    ke = std::max(ke, 1e-6 * d);
    const double w = rhoW * qw + rhoO * qo + gammaG * kAirDensity * qgs;  // lbm/s
    double roughTerm = std::log(d / ke) + 1.309;
    roughTerm *= roughTerm;
    if (form == GrayForm::Original)
        roughTerm = std::max(roughTerm, 1.0);
    r.friction = 1.325 * w * w / (d * 2.0 * kGravity * area * area) / (rhoNs * roughTerm) / 144.0;

    // Kinetic term of the accelerating gas, held at 0.95 like the other methods'.
    double ek = w * vm / (pressure * 144.0 * kGravity * area);
    if (ek > kKineticCap) {
        ek = kKineticCap;
        r.kineticCap = true;
    }
    r.acceleration = std::max(0.0, (r.elevation + r.friction) * ek / (1.0 - ek));
    r.total = -(r.elevation + r.friction + r.acceleration);
    return r;
}

}  // namespace

GasWellRates gasWellRatesOf(const SegmentGradientArgs& s)
{
    GasWellRates rates;
    if (s.primaryPhase == 1 || s.primaryPhase == 3) {
        rates.gasRate = s.gas / 1000.0;
        rates.waterRatio = s.wcut * 0.01 * s.liquid;
        rates.condensateRatio = s.liquid - rates.waterRatio;
        return rates;
    }
    rates.gasRate = s.liquid * std::fabs(s.gas) / 1.0e6;
    if (rates.gasRate <= 0.0)
        rates.gasRate = 0.001;
    rates.waterRatio = (s.liquid / rates.gasRate) * s.wcut * 0.01;
    rates.condensateRatio = s.liquid / rates.gasRate - rates.waterRatio;
    return rates;
}

GradientResult GrayGradient(const SegmentGradientArgs& s, const GasWellRates& rates)
{
    return gray(s, rates, GrayForm::Original);
}

GradientResult GrayGradient(const SegmentGradientArgs& s) { return GrayGradient(s, gasWellRatesOf(s)); }

GradientResult ModifiedGrayGradient(const SegmentGradientArgs& s, const GasWellRates& rates)
{
    return gray(s, rates, GrayForm::Modified);
}

GradientResult ModifiedGrayGradient(const SegmentGradientArgs& s) { return ModifiedGrayGradient(s, gasWellRatesOf(s)); }

namespace {

GasWellRates ratesOfCall(const CorrelationCall& call)
{
    return {call.gasRateMMscfd, call.condensateTerm, call.waterTerm};
}

}  // namespace

void GrayRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(GrayGradient(step, ratesOfCall(call)), step, call);
}

void ModifiedGrayRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(ModifiedGrayGradient(step, ratesOfCall(call)), step, call);
}

}  // namespace tavik

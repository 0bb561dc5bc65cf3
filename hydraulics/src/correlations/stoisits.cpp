// The Stoisits mechanistic model (correlation 11). Flow pattern after Barnea (1986, "Transition
// from annular flow and from dispersed bubble flow - unified models for the whole range of pipe
// inclinations", Int. J. Multiphase Flow 12(5):733) with Taitel, Barnea & Dukler (1980, AIChE J.
// 26(3):345); below 60 degrees from vertical a slug-unit model (Taylor-bubble and slug gas
// fractions 0.85 and 0.275, slug length 20 d, Brotz's film velocity) and a Wallis (1969) annular
// film-core model; at 60 degrees and more the Beggs & Brill (1973, JPT 25(5):607) holdup.
//
// Friction bases: `frfact` is a Darcy factor. The bubble-size criteria and the annular model are
// written with Fanning factors (0.046 Re^-0.2, 0.079 Re^-0.25, Wallis' interfacial factor), so
// the Darcy factor is divided by 4 where they need it and the interfacial Fanning factor is
// multiplied by 4 in the Darcy-form gradient f rho v^2 / (9273.6 d). The power-law option returns
// a Fanning factor and is multiplied by 4 the same way.
#include "correlations/stoisits.h"

#include "correlations/friction_factor.h"
#include "correlations/power_law_friction.h"
#include "report/error_report.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavik {

namespace {

constexpr double kG = 32.2;
constexpr int kMaxPasses = 200;
constexpr int32_t kPatternDispersedBubble = 3;
constexpr int32_t kPatternIntermittent = 4;
constexpr int32_t kPatternAnnular = 5;
constexpr int32_t kEmulsionOption = 31;

// Slug-unit constants: gas fractions of the Taylor-bubble region and of the liquid slug.
constexpr double kBubbleGas = 0.85;
constexpr double kSlugGas = 0.275;

struct Phases : NoSlipTerms {
    double muL, muG;
    double noSlipDensity() const { return rhoL * lambdaL + rhoG * (1.0 - lambdaL); }
    double noSlipViscosity() const { return muL * lambdaL + muG * (1.0 - lambdaL); }
};

// Dimensionless film thickness h with 4 (h - h^2) = alphaL.
bool solveFilmThickness(double alpha, double& h)
{
    h = 0.001;
    double step = 0.05;
    int32_t up = 1;
    int32_t down = 1;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const double film = 4.0 * (h - h * h);
        if (std::fabs(film - alpha) < 1.0e-6)
            return true;
        StepBracketSearch(h, step, alpha, film, up, down);
    }
    return false;
}

// Beggs & Brill's holdup for one pattern (3 distributed, 4 intermittent, 5 segregated), with
// the inclination correction, the 1e-5 floor and 1 ceiling and the optional Palmer factors.
double beggsBrillHoldup(int32_t pattern, const Phases& ph, double froude, double velocityNumber, double thetahDegrees,
                        int32_t holdupCorrection)
{
    double a = 1.065, b = 0.5824, c = 0.0609;
    if (pattern == kPatternAnnular)
        a = 0.98, b = 0.4846, c = 0.0868;
    if (pattern == kPatternIntermittent)
        a = 0.845, b = 0.5351, c = 0.0173;
    const double lambdaL = ph.lambdaL;
    double horizontal = froude > 0.0 ? a * std::pow(lambdaL, b) / std::pow(froude, c) : 1.0;
    if (lambdaL > horizontal)
        horizontal = lambdaL;
    if (thetahDegrees == 0.0)
        return std::clamp(horizontal, 1.0e-5, 1.0);

    double ce = 0.0, cf = 0.0, cg = 0.0, ch = 0.0;
    bool corrected = true;
    if (thetahDegrees < 0.0)
        ce = 4.70, cf = -0.3692, cg = 0.1244, ch = -0.5056;
    else if (pattern == kPatternAnnular)
        ce = 0.011, cf = -3.768, cg = 3.539, ch = -1.614;
    else if (pattern == kPatternIntermittent)
        ce = 2.96, cf = 0.305, cg = -0.4473, ch = 0.0978;
    else
        corrected = false;
    double cc = 0.0;
    if (corrected && velocityNumber > 0.0 && froude > 0.0) {
        const double argument = ce * std::pow(lambdaL, cf) * std::pow(velocityNumber, cg) * std::pow(froude, ch);
        if (argument > 0.0 && std::isfinite(argument))
            cc = (1.0 - lambdaL) * std::log(argument);
    }
    if (cc < 0.0)
        cc = 0.0;
    const double s18 = std::sin(1.8 * thetahDegrees * kPiCorrelation / 180.0);
    double psi = 1.0 + cc * (s18 - 0.333 * s18 * s18 * s18);
    if (psi < 0.0)
        psi = 0.0;
    double hl = horizontal * psi;
    if (hl > 1.0)
        hl = 1.0;
    if (hl <= 0.0)
        hl = 1.0e-5;
    if (holdupCorrection != 0) {
        if (thetahDegrees < 0.0)
            hl *= 0.541;
        else if (thetahDegrees > 0.0)
            hl *= 0.918;
    }
    return hl;
}

// Beggs & Brill's two-phase friction ratio exp(S), S held at 7 at most (its denominator has a
// root near ln y = -8.5).
double frictionRatio(double lambdaL, double hl)
{
    if (!(hl > 0.0) || !(lambdaL > 0.0))
        return 1.0;
    const double y = lambdaL / (hl * hl);
    double s = 0.0;
    if (y > 1.0 && y < 1.2) {
        s = std::log(2.2 * y - 1.2);
    } else {
        const double ly = std::log(y);
        s = ly / (-0.0523 + 3.182 * ly - 0.8725 * ly * ly + 0.01853 * std::pow(ly, 4));
    }
    if (!(s < 7.0))
        s = 7.0;
    return std::exp(s);
}

void capKineticTerm(GradientResult& r, double ek)
{
    r.kineticCap = false;
    if (!(ek <= kKineticCap)) {
        r.kineticCap = true;
        ek = kKineticCap;
    }
    closeWithKineticTerm(r, ek);
}

double kineticPressure(double p) { return p > 0.0 ? kG * 144.0 * p : 0.0; }

// No-slip gradient: dispersed bubbles travel with the liquid.
GradientResult dispersedBubble(const SegmentGradientArgs& s, const Phases& ph, double sinT)
{
    GradientResult r;
    r.pattern = kPatternDispersedBubble;
    r.holdup = ph.lambdaL;
    const double rhon = ph.noSlipDensity();
    const double mun = ph.noSlipViscosity();
    r.reynolds = mun > 0.0 ? kReynoldsFactor * rhon * ph.vm * ph.d / mun : 0.0;
    r.friction = frictionGradient(frfact(r.reynolds, s.relativeRoughness), rhon, ph.vm, ph.d);
    r.elevation = sinT * rhon / 144.0;
    closeWithKineticTerm(r, 0.0);
    return r;
}

GradientResult slugUnit(const SegmentGradientArgs& s, const Phases& ph, double sinT, double sigmaP)
{
    GradientResult r;
    r.pattern = kPatternIntermittent;
    const double d = ph.d;
    const double slugLength = 20.0 * d;
    const double filmVelocity = 9.916 * std::sqrt(kG * d * (1.0 - std::sqrt(kBubbleGas)));
    const double bubbleVelocity = 1.24 * ph.vm + 0.35 * std::sqrt(kG * d);
    const double slugLiquidVelocity =
        bubbleVelocity - (bubbleVelocity + filmVelocity) * (1.0 - kBubbleGas) / (1.0 - kSlugGas);
    const double slugReynolds = kReynoldsFactor * ph.rhoL * (ph.vsl / (1.0 - kSlugGas)) * d / ph.muL;
    const double c = slugReynolds <= 5000.0 ? 1.18 + 0.35 * slugReynolds / 5000.0 : 1.53;
    const double rise = std::pow(kG * sigmaP * (ph.rhoL - ph.rhoG) / (ph.rhoL * ph.rhoL), 0.25);
    const double slugGasVelocity = c * rise + slugLiquidVelocity;
    const double bubbleGasVelocity = bubbleVelocity - (bubbleVelocity - slugGasVelocity) * kSlugGas / kBubbleGas;
    double beta = (ph.vsg - kSlugGas * slugGasVelocity) / (kBubbleGas * bubbleGasVelocity - kSlugGas * slugGasVelocity);
    if (!std::isfinite(beta))
        beta = 0.0;
    double gasFraction = 0.0;
    if (beta <= 0.0) {
        // Less gas than one liquid slug carries: no Taylor bubble, the gas rises through the
        // liquid at the slug's gas velocity (equal to the slug unit's fraction at beta = 0).
        beta = 0.0;
        gasFraction = slugGasVelocity > 0.0 ? std::clamp(ph.vsg / slugGasVelocity, 0.0, kSlugGas) : kSlugGas;
    } else {
        beta = std::min(beta, 0.999);  // the bubble never fills the whole unit
        gasFraction = kBubbleGas * beta + kSlugGas * (1.0 - beta);
    }
    r.holdup = std::clamp(1.0 - gasFraction, 0.0, 1.0);
    const double slipDensity = ph.rhoL * r.holdup + ph.rhoG * (1.0 - r.holdup);

    const double bubbleFriction = 1.0 / std::pow(-2.0 * std::log10((1.0 - std::sqrt(kBubbleGas)) / 7.4), 2.0);
    const double slugDensity = kSlugGas * ph.rhoG + (1.0 - kSlugGas) * ph.rhoL;
    const double slugViscosity = kSlugGas * ph.muG + (1.0 - kSlugGas) * ph.muL;
    r.reynolds = std::fabs(d * slugDensity * slugLiquidVelocity * (1.0 - kSlugGas) * kReynoldsFactor / slugViscosity);
    const double slugFriction = frfact(r.reynolds, s.relativeRoughness);
    const double unitLength = slugLength / (1.0 - beta);
    r.friction = slugLength / (kFrictionFactor * d)
        * (ph.rhoG * beta * bubbleFriction * bubbleGasVelocity * bubbleGasVelocity
               / (std::sqrt(kBubbleGas) * (1.0 - beta))
           + (1.0 - kSlugGas) * ph.rhoL * slugFriction * slugLiquidVelocity * slugLiquidVelocity)
        / unitLength;
    r.elevation = sinT * slipDensity / 144.0;
    const double kp = kineticPressure(s.pressure);
    const double ek =
        kp > 0.0 ? ph.rhoL * filmVelocity * (1.0 - kBubbleGas) * (filmVelocity + slugLiquidVelocity) / kp : 10.0;
    capKineticTerm(r, ek);
    return r;
}

GradientResult annular(const SegmentGradientArgs& s, const Phases& ph, double sinT, double alpha, double filmThickness)
{
    GradientResult r;
    r.pattern = kPatternAnnular;
    const double d = ph.d;
    const double sigma = s.surfaceTension;
    const double entrainmentNumber = 3048.0 * ph.vsg * ph.muG / sigma * std::sqrt(ph.rhoG / ph.rhoL);
    double e = 1.0 - std::exp(-0.125 * (entrainmentNumber - 1.5));
    if (!std::isfinite(e))
        e = 0.0;
    e = std::clamp(e, 0.0, 1.0);  // below phi = 1.5 nothing is entrained

    const double area = kPiCorrelation * d * d / 4.0;
    const double liquidFlow = ph.vsl * area;
    const double gasFlow = ph.vsg * area;
    const double coreLiquid = e * liquidFlow / (e * liquidFlow + gasFlow);
    const double coreDensity = coreLiquid * ph.rhoL + (1.0 - coreLiquid) * ph.rhoG;
    const double coreViscosity = coreLiquid * ph.muL + (1.0 - coreLiquid) * ph.muG;
    const double delta = filmThickness * d;
    const double inner = d - 2.0 * delta;
    const double coreArea = area - (1.0 - e) * (area - kPiCorrelation * inner * inner / 4.0);
    const double coreVelocity = (e * liquidFlow * ph.rhoL + gasFlow * ph.rhoG) / (coreDensity * coreArea);

    const double superficialGasFriction = 0.079 * std::pow(ph.muG * 0.000672 / ph.rhoG / (ph.vsg * d), 0.25);
    const double interfacialFanning = (1.0 + 300.0 * filmThickness) * superficialGasFriction;

    r.holdup = std::clamp(alpha + (1.0 - alpha) * coreLiquid, 0.0, 1.0);
    r.reynolds = d * coreDensity * coreVelocity * kReynoldsFactor / coreViscosity;
    r.friction = frictionGradient(4.0 * interfacialFanning, coreDensity, coreVelocity, d);
    r.elevation = sinT * coreDensity / 144.0;
    const double kp = kineticPressure(s.pressure);
    capKineticTerm(r, kp > 0.0 ? coreVelocity * coreVelocity * coreDensity / kp : 10.0);
    return r;
}

// Single phase, and two-phase flow 60 degrees or more from vertical.
GradientResult tail(const SegmentGradientArgs& s, const Phases& ph, double sinT, int32_t pattern, double hl)
{
    GradientResult r;
    r.pattern = pattern;
    r.holdup = hl;
    const double rhon = ph.noSlipDensity();
    const double rhos = ph.rhoL * hl + ph.rhoG * (1.0 - hl);
    const double mun = ph.noSlipViscosity();
    r.reynolds = mun > 0.0 ? kReynoldsFactor * rhon * ph.vm * ph.d / mun : 0.0;
    double f = 0.0;
    if (s.specialPvtOptions == kEmulsionOption) {
        double n = 1.0, k = 0.015;
        EmulsionRheology(s.wcut, n, k);
        const PowerLawFrictionResult power = PowerLawFriction(rhon, ph.vm, ph.d, s.relativeRoughness, n, k);
        f = 4.0 * power.fanning;
        r.reynolds = power.reynolds;
    } else {
        f = frfact(r.reynolds, s.relativeRoughness);
    }
    if (pattern > kPatternGas)
        f *= frictionRatio(ph.lambdaL, hl);
    r.friction = frictionGradient(f, rhon, ph.vm, ph.d);
    r.elevation = sinT * rhos / 144.0;
    const double kp = kineticPressure(s.pressure);
    capKineticTerm(r, kp > 0.0 ? rhos * ph.vm * ph.vsg / kp : 10.0);
    return r;
}

}  // namespace

double StoisitsFilmBalance(double a, double x2)
{
    return (1.0 + 75.0 * a) / (std::pow(1.0 - a, 2.5) * a) - x2 / (a * a * a);
}

bool StoisitsFilmFraction(double x2, double y, double& alpha)
{
    // F falls without bound towards 0 and F(0.24) >= Y: the root lies between.
    double lo = 0.0;
    double hi = 0.24;
    alpha = 0.12;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        alpha = 0.5 * (lo + hi);
        const double f = StoisitsFilmBalance(alpha, x2) - y;
        if (!std::isfinite(f))
            return false;
        if (f < 0.0)
            lo = alpha;
        else
            hi = alpha;
        if (hi - lo < 0.001 * alpha) {
            alpha = 0.5 * (lo + hi);
            return true;
        }
    }
    return false;
}

void StepBracketSearch(double& x, double& step, double value, double target, int32_t& upFlag, int32_t& downFlag)
{
    if (value == target)
        return;
    if (value < target) {
        if (downFlag < 1) {
            step /= 2.0;
            downFlag = 1;
        }
        x -= step;
        upFlag = -1;
    } else {
        if (upFlag < 1) {
            step /= 2.0;
            upFlag = 1;
        }
        x += step;
        downFlag = -1;
    }
}

GradientResult DPMECH(const SegmentGradientArgs& s)
{
    const Phases ph{noSlipTerms(s), s.liquidViscosity, s.gasViscosity};

    const double thetah = 90.0 - s.angle;
    const double t = thetah * kPiCorrelation / 180.0;
    const double sinT = std::sin(t);
    const double froude = ph.d > 0.0 ? ph.vm * ph.vm / (kG * ph.d) : 0.0;

    if (ph.lambdaL > 0.99999)
        return tail(s, ph, sinT, kPatternLiquid, ph.lambdaL);
    if (ph.lambdaL < 1.0e-5)
        return tail(s, ph, sinT, kPatternGas, ph.lambdaL);

    const double sigmaP = 0.0022046 * s.surfaceTension;
    const double densityDifference = ph.rhoL - ph.rhoG;
    // Without flow, a density contrast or a surface tension no bubble or film criterion applies.
    if (!(ph.vm > 0.0) || !(ph.d > 0.0) || !(densityDifference > 0.0) || !(sigmaP > 0.0) || !(ph.muL > 0.0)
        || !(ph.muG > 0.0) || !(ph.rhoG > 0.0))
        return dispersedBubble(s, ph, sinT);

    // Dispersed bubble: bubbles broken below the size at which they deform or migrate.
    const double rhon = ph.noSlipDensity();
    const double mun = ph.noSlipViscosity();
    const double re = kReynoldsFactor * rhon * ph.vm * ph.d / mun;
    const double fanning = frfact(re, s.relativeRoughness) / 4.0;
    const double criticalDeformation = 2.0 * std::sqrt(0.4 * sigmaP / (densityDifference * kG));
    const double cosT = std::fabs(std::cos(t));
    const double criticalMigration = cosT > 0.0
        ? 0.375 * ph.rhoL / densityDifference * fanning * ph.vm * ph.vm / (cosT * kG)
        : std::numeric_limits<double>::infinity();
    const double largestBubble = (0.725 + 4.15 * std::sqrt(ph.vsg / ph.vm)) * std::pow(sigmaP / ph.rhoL, 0.6)
        * std::pow(2.0 * fanning * ph.vm * ph.vm * ph.vm / ph.d, -0.4);
    int32_t regime = kPatternIntermittent;
    bool converged = true;
    double alpha = 0.0;
    // Bubbles pack no closer than a gas fraction of 0.52 (Barnea 1986): more gas is never
    // dispersed bubble flow.
    const bool packable = ph.vsg / ph.vm <= 0.52;
    if (packable && criticalDeformation > largestBubble && criticalMigration > largestBubble) {
        regime = kPatternDispersedBubble;
    } else {
        // Annular when the film is thinner than the blockage limit and stable (Barnea 1986).
        constexpr double cl = 0.046, nl = 0.2, cg = 0.079, ng = 0.25;
        const double nuL = 0.000672 * ph.muL / ph.rhoL;
        const double nuG = 0.000672 * ph.muG / ph.rhoG;
        const double liquidGradient =
            4.0 * cl / ph.d * std::pow(nuL / (ph.vsl * ph.d), nl) * ph.rhoL * ph.vsl * ph.vsl / 2.0;
        const double gasGradient =
            4.0 * cg / ph.d * std::pow(nuG / (ph.vsg * ph.d), ng) * ph.rhoG * ph.vsg * ph.vsg / 2.0;
        const double x2 = liquidGradient / gasGradient;
        const double y = densityDifference * kG * sinT / gasGradient;
        if (StoisitsFilmBalance(0.24, x2) >= y) {
            if (!StoisitsFilmFraction(x2, y, alpha)) {
                converged = false;
                WriteErrorString("In subroutine DPMECH, have not converged on a\r\nsteady state value for ALPHAL in "
                                 "the test for\r\nannular flow after 200 iterations\r\n");
            }
            if ((2.0 - 1.5 * alpha) / (alpha * alpha * alpha * (1.0 - 1.5 * alpha)) * x2 > y)
                regime = kPatternAnnular;
        }
    }

    GradientResult r;
    if (s.angle >= 60.0) {
        const double hl = beggsBrillHoldup(regime, ph, froude, s.liquidVelocityNumber, thetah, s.holdupCorrection);
        r = tail(s, ph, sinT, regime, hl);
    } else if (regime == kPatternDispersedBubble) {
        r = dispersedBubble(s, ph, sinT);
    } else if (regime == kPatternIntermittent) {
        r = slugUnit(s, ph, sinT, sigmaP);
    } else {
        double h = 0.0;
        if (!(alpha > 0.0)) {
            converged = false;
            WriteErrorString("In subrouting DPMECH, have not converged on a\r\nvalue for the actual value of ALPHAL "
                             "after 200 iterations\r\n");
        }
        if (!solveFilmThickness(alpha, h)) {
            converged = false;
            WriteErrorString("In subroutine DPMECH, have not converged on a\r\nvalue for dimensionless film "
                             "thickness after\r\n200 iterations\r\n");
        }
        r = annular(s, ph, sinT, alpha, h);
    }
    r.converged = r.converged && converged;
    return r;
}

void StoisitsRoutine(SegmentGradientArgs& step, CorrelationCall& call) { publishGradient(DPMECH(step), step, call); }

}  // namespace tavik

// Beggs & Brill (1973), "A Study of Two-Phase Flow in Inclined Pipes", JPT 25(5):607, with the
// revised flow-pattern boundaries L1-L4 of Brill & Beggs, "Two-Phase Flow in Pipes" (1977 and
// later editions):
//  - segregated, intermittent or distributed by the Froude number against L1-L4, with the
//    transition band L2 <= NFr < L3 blending the segregated and intermittent holdups;
//  - the horizontal holdup a lambdaL^b / NFr^c (never below lambdaL) times the inclination
//    factor 1 + C (sin 1.8t - 0.333 sin^3 1.8t);
//  - friction on the no-slip density and viscosity with the Darcy (Moody) factor of `frfact`
//    scaled by exp(S), S the two-phase friction ratio of the paper (held at most 7).
// Where the transition band and the distributed region overlap (just above lambdaL = 0.01) the
// flow is distributed, without a blend.
#include "correlations/beggs_brill.h"

#include "correlations/chart_lookup.h"
#include "correlations/gradient_memo.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

constexpr double kGravity = 32.2;  // ft/s2, in the Froude number

struct HoldupCoefficients {
    double a, b, c;
};

constexpr HoldupCoefficients kSegregated{0.98, 0.4846, 0.0868};
constexpr HoldupCoefficients kIntermittent{0.845, 0.5351, 0.0173};
constexpr HoldupCoefficients kDistributed{1.065, 0.5824, 0.0609};

// Palmer's factors on the Beggs & Brill holdup, which he found overpredicted in inclined flow
// (C. M. Palmer, M.S. thesis, U. of Tulsa, 1975; cited by Mukherjee & Brill, "Liquid Holdup
// Correlations for Inclined Two-Phase Flow", JPT 35(5), 1983, SPE 10923).
constexpr double kPalmerUphill = 0.918;
constexpr double kPalmerDownhill = 0.541;

struct InclinationCoefficients {
    double e, f, g, h;
};

constexpr InclinationCoefficients kSegregatedUphill{0.011, -3.768, 3.539, -1.614};
constexpr InclinationCoefficients kIntermittentUphill{2.96, 0.305, -0.4473, 0.0978};
constexpr InclinationCoefficients kDownhill{4.70, -0.3692, 0.1244, -0.5056};

// The logarithms the holdup fits are written in: every power law becomes one exponential.
struct LogNumbers {
    double lambdaL;  // ln lambdaL
    double froude;   // ln NFr (-infinity without flow)
    double nlv;      // ln NLv
};

// The holdup of one pattern at the step's inclination (thetah degrees from horizontal).
double patternHoldup(int pattern, double lambdaL, const LogNumbers& ln, double thetah, int correction,
                     GradientMemo* memo)
{
    const HoldupCoefficients& k = pattern == kPatternSegregated ? kSegregated
        : pattern == kPatternSlug                               ? kIntermittent
                                                                : kDistributed;
    // a lambdaL^b / NFr^c; a stagnant column holds its liquid.
    double horizontal = std::isfinite(ln.froude) ? k.a * std::exp(k.b * ln.lambdaL - k.c * ln.froude) : 1.0;
    if (lambdaL > horizontal)
        horizontal = lambdaL;
    // At low Froude numbers the fit passes 1; no pipe holds more than its volume of liquid.
    if (thetah == 0.0)
        return std::min(horizontal, 1.0);

    double c = 0.0;
    if (thetah < 0.0 || pattern != kPatternBubble) {
        const InclinationCoefficients& m = thetah < 0.0 ? kDownhill
            : pattern == kPatternSegregated             ? kSegregatedUphill
                                                        : kIntermittentUphill;
        // ln(e lambdaL^f NLv^g NFr^h)
        const double argument =
            repeatLog(memo ? &memo->inclinationLog : nullptr, m.e) + m.f * ln.lambdaL + m.g * ln.nlv + m.h * ln.froude;
        if (std::isfinite(argument))
            c = (1.0 - lambdaL) * argument;
        if (c < 0.0)
            c = 0.0;
    }
    const double s = repeatSin(memo ? &memo->inclinationSine : nullptr, 1.8 * thetah * kPiCorrelation / 180.0);
    const double psi = std::max(0.0, 1.0 + c * (s - 0.333 * s * s * s));
    double hl = horizontal * psi;
    if (hl > 1.0)
        hl = 1.0;
    if (hl <= 0.0)
        hl = 1e-5;
    if (correction != 0) {
        if (thetah < 0.0)
            hl *= kPalmerDownhill;
        else if (thetah > 0.0)
            hl *= kPalmerUphill;
    }
    return hl;
}

// The two-phase friction ratio S of the paper, y = lambdaL / HL^2.
double frictionRatioExponent(double y)
{
    if (y > 1.0 && y < 1.2)
        return std::log(2.2 * y - 1.2);
    const double x = std::log(y);
    const double s = x / (-0.0523 + 3.182 * x - 0.8725 * x * x + 0.01853 * x * x * x * x);
    return std::min(s, 7.0);
}

}  // namespace

GradientResult beggsBrillFamilyGradient(const SegmentGradientArgs& s, const BeggsBrillVariant& variant)
{
    GradientResult r;
    const double vm = s.mixtureVelocity;
    const double lambdaL = s.noSlipHoldup;
    const double vsg = vm - vm * lambdaL;
    const double d = s.diameter;
    const double thetah = 90.0 - s.angle;
    const double froude = d > 0.0 ? vm * vm / (kGravity * d) : 0.0;

    r.pattern = kPatternSegregated;
    if (lambdaL > variant.liquidLimit)
        r.pattern = kPatternLiquid;
    else if (lambdaL < variant.gasLimit)
        r.pattern = kPatternGas;

    if (r.pattern == kPatternLiquid || r.pattern == kPatternGas) {
        r.holdup = std::clamp(lambdaL, 0.0, 1.0);
    } else {
        LogNumbers ln;
        ln.lambdaL = std::log(lambdaL);
        ln.froude = std::log(froude);
        ln.nlv = std::log(s.liquidVelocityNumber);
        const double l2 = 0.0009252 * std::exp(-2.46842 * ln.lambdaL);
        const double l3 = 0.1 * std::exp(-1.45155 * ln.lambdaL);
        const double ld = lambdaL > 0.4 ? 0.5 * std::exp(-6.738 * ln.lambdaL)    // L4
                                        : 316.0 * std::exp(0.302 * ln.lambdaL);  // L1
        const bool transition = l2 <= froude && froude < l3;
        if (l3 <= froude && froude < ld)
            r.pattern = kPatternSlug;
        if (froude >= ld)
            r.pattern = kPatternBubble;

        bool noSlip = false;
        const bool level = variant.levelHoldup && s.angle == 90.0;
        const double levelHoldup = level ? variant.levelHoldup(s, noSlip) : 0.0;
        if (noSlip) {
            r.holdup = lambdaL;
        } else if (transition && r.pattern == kPatternSegregated) {
            const double segregated = level
                ? levelHoldup
                : patternHoldup(kPatternSegregated, lambdaL, ln, thetah, s.holdupCorrection, s.memo);
            const double intermittent =
                level ? levelHoldup : patternHoldup(kPatternSlug, lambdaL, ln, thetah, s.holdupCorrection, s.memo);
            const double a = (l3 - froude) / (l3 - l2);
            r.holdup = a * segregated + (1.0 - a) * intermittent;
            r.pattern = kPatternTransition;
        } else {
            r.holdup = level ? levelHoldup : patternHoldup(r.pattern, lambdaL, ln, thetah, s.holdupCorrection, s.memo);
        }
    }

    const double hl = r.holdup;
    const double rhoL = s.liquidDensity;
    const double rhoG = s.gasDensity;
    const double noSlipDensity = rhoL * lambdaL + rhoG * (1.0 - lambdaL);
    const double slipDensity = rhoL * hl + rhoG * (1.0 - hl);
    const double noSlipViscosity = s.liquidViscosity * lambdaL + s.gasViscosity * (1.0 - lambdaL);
    r.reynolds = noSlipViscosity > 0.0 ? kReynoldsFactor * noSlipDensity * vm * d / noSlipViscosity : 0.0;
    double f = moodyFriction(r.reynolds, s.relativeRoughness);
    if (r.pattern != kPatternLiquid && r.pattern != kPatternGas && hl > 0.0)
        f *= std::exp(frictionRatioExponent(lambdaL / (hl * hl)));
    r.friction = frictionGradient(f, noSlipDensity, vm, d);
    r.elevation = elevationGradient(slipDensity, s.angle, s.memo);
    closeWithKineticEnergy(r, slipDensity, vm, vsg, s.pressure);
    return r;
}

GradientResult BeggsBrillGradient(const SegmentGradientArgs& s)
{
    return beggsBrillFamilyGradient(s, BeggsBrillVariant{});
}

void BeggsBrillRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(BeggsBrillGradient(step), step, call);
}

}  // namespace tavik

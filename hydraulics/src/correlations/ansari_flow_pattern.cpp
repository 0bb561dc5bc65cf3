// The flow-pattern map of the Ansari model (Ansari, Sylvester, Sarica, Shoham & Brill 1994,
// "A Comprehensive Mechanistic Model for Upward Two-Phase Flow in Wellbores", SPE Production &
// Facilities 9(2):143): Taitel-Barnea-Dukler's bubble/slug and annular boundaries and Barnea's
// dispersed-bubble boundary with the 0.52 packing limit. Barnea's bubble-size criterion is
// written with the Fanning factor, so the Darcy `frfact` is divided by 4.
#include "correlations/ansari_models.h"

#include "correlations/friction_factor.h"

#include <cmath>

namespace tavik::ansari {

namespace {

constexpr double kPackingLimit = 0.52;

struct Boundaries {
    double bubbleGas = -1.0;  // vsg of the bubble/slug boundary at vsL 0.001; -1 when bubble flow cannot exist
    double annularGas = 5.0;  // vsg of the annular boundary
    double packedGas = 0.0;   // vsg of the dispersed-bubble boundary at the gas fraction 0.52
};

double swarmTerm(const Fluid& f)
{
    const double base = kG * f.sigma * (f.rhoL - f.rhoG) / (f.rhoL * f.rhoL);
    return base > 0.0 ? 1.15 * std::pow(base, 0.25) : 1.15;
}

int AnsariPatternBoundaries(const Fluid& f, Boundaries& b)
{
    const double inclination = f.theta * 180.0 / 3.1416;
    const double smallestPipe = 19.0 * std::sqrt((f.rhoL - f.rhoG) * f.sigma / (f.rhoL * f.rhoL * kG));
    b.bubbleGas =
        inclination > 70.0 && 0.95 * smallestPipe < f.d ? (swarmTerm(f) * std::sin(f.theta) + 0.001) / 3.0 : -1.0;
    const double base = std::sin(f.theta) * kG * f.sigma * (f.rhoL - f.rhoG);
    b.annularGas = base > 0.0 ? 3.1 * std::pow(base, 0.25) / std::sqrt(f.rhoG) : 5.0;
    Fluid packed = f;
    packed.vsg = 0.2;
    double vsl = 0.0;
    double vsg = 0.0;
    const int status = AnsariDispersedBubbleBoundary(packed, kPackingLimit, vsl, vsg);
    b.packedGas = vsg;
    return status;
}

}  // namespace

int AnsariDispersedBubbleBoundary(const Fluid& f, double gasFraction, double& vsl, double& vsg)
{
    const double k = 2.0 * std::sqrt(0.4 * f.sigma / ((f.rhoL - f.rhoG) * kG)) * std::pow(f.rhoL / f.sigma, 0.6)
        * std::pow(2.0 / f.d, 0.4);
    double vm = f.vsg + 1.5;
    double next = vm;
    int status = kBoundaryNotConverged;
    for (int pass = 0; pass < 200; ++pass) {
        double lg = gasFraction;
        if (gasFraction <= 0.0)
            lg = vm > 0.0 ? f.vsg / vm : 0.0;
        const double density = f.rhoL * (1.0 - lg) + f.rhoG * lg;
        const double viscosity = f.muL * (1.0 - lg) + f.muG * lg;
        const double re = f.d * density * vm / viscosity;
        const double fanning = frfact(re, f.roughness) / 4.0;
        next = std::pow((0.725 + 4.15 * std::sqrt(lg)) / (k * std::pow(fanning, 0.4)), 0.8333);
        if (!std::isfinite(next))
            break;
        const double ratio = next / vm;
        if (ratio >= 0.99 && ratio <= 1.01) {
            status = kSuccess;
            break;
        }
        vm = next;
    }
    vm = 0.5 * (next + vm);
    if (gasFraction > 0.0) {
        vsg = gasFraction * vm;
        vsl = (1.0 - gasFraction) * vm;
    } else {
        // At a given vsg the boundary's liquid velocity is the mixture velocity less the gas.
        vsg = f.vsg;
        vsl = vm - f.vsg;
    }
    return status;
}

int AnsariFlowPattern(const Fluid& f, int32_t& pattern)
{
    pattern = kNone;
    if (f.vsl == 0.0) {
        pattern = kGas;
        return kSuccess;
    }
    if (f.vsg == 0.0) {
        pattern = kLiquid;
        return kSuccess;
    }
    const double inclination = f.theta * 180.0 / 3.1416;
    if (inclination < -90.0 || inclination > 90.0)
        return kFailure;
    if (inclination < 0.0) {
        pattern = kGas;
        return kSuccess;
    }
    Boundaries b;
    AnsariPatternBoundaries(f, b);
    if (f.vsg >= b.annularGas) {
        pattern = kAnnular;
    } else if (f.vsg > b.packedGas) {
        pattern = f.vsl >= f.vsg / kPackingLimit - f.vsg ? kDispersedBubble : kSlug;
    } else {
        double vslBoundary = 0.0;
        double vsg = 0.0;
        AnsariDispersedBubbleBoundary(f, 0.0, vslBoundary, vsg);
        if (f.vsl >= vslBoundary) {
            pattern = kDispersedBubble;
        } else if (b.bubbleGas <= 0.0) {
            pattern = kSlug;
        } else {
            const double bubbleBoundary = (std::sin(f.theta) * swarmTerm(f) + f.vsl) / 3.0;
            pattern = f.vsg > bubbleBoundary ? kSlug : kBubble;
        }
    }
    return kSuccess;
}

}  // namespace tavik::ansari

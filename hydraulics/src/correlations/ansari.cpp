// The Ansari mechanistic model for upward flow in wells (Ansari, Sylvester, Sarica, Shoham &
// Brill 1994, SPE Production & Facilities 9(2):143): a flow-pattern map and bubble, slug and
// annular sub-models, computed in SI units and converted back to psi/ft.
//
// The model covers upward flow only. Downward flow, and any step where a sub-model fails, is
// answered by the homogeneous no-slip gradient of the common form (Darcy `frfact`, 9273.6), so a
// traverse never reads a gradient in Pa/m or a zero one; a failure is flagged as not converged.
#include "correlations/ansari.h"

#include "correlations/ansari_models.h"
#include "correlations/friction_factor.h"
#include "field_units.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

// Field units to the SI units the model works in, and its gradients back.
constexpr double kMetresPerFoot = 0.3048;
constexpr double kPascalsPerAtmosphere = 101325.0;
constexpr double kDensityToSi = 16.0184;       // lbm/ft3 to kg/m3
constexpr double kViscosityToSi = 0.001;       // cp to Pa s
constexpr double kSurfaceTensionToSi = 0.001;  // dyn/cm to N/m
constexpr double kPaPerMetreToPsiPerFoot = field_units::kStandardPressure / kPascalsPerAtmosphere * kMetresPerFoot;

// Homogeneous no-slip gradient (field units).
GradientResult homogeneous(const SegmentGradientArgs& s)
{
    GradientResult r;
    r.pattern = ansari::kDispersedBubble;
    const double lambdaL = std::clamp(s.noSlipHoldup, 0.0, 1.0);
    r.holdup = lambdaL;
    const double vm = s.mixtureVelocity;
    const double density = s.liquidDensity * lambdaL + s.gasDensity * (1.0 - lambdaL);
    const double viscosity = s.liquidViscosity * lambdaL + s.gasViscosity * (1.0 - lambdaL);
    r.reynolds = viscosity > 0.0 ? kReynoldsFactor * density * std::fabs(vm) * s.diameter / viscosity : 0.0;
    r.friction = frictionGradient(frfact(r.reynolds, s.relativeRoughness), density, vm, s.diameter);
    r.elevation = elevationGradient(density, s.angle, s.memo);
    closeWithKineticEnergy(r, density, vm, vm * (1.0 - lambdaL), s.pressure);
    return r;
}

GradientResult toFieldUnits(const ansari::Gradients& g)
{
    GradientResult r;
    r.pattern = g.pattern;
    r.holdup = std::clamp(g.holdup, 0.0, 1.0);
    r.reynolds = g.reynolds;
    r.kineticCap = g.kineticCap;
    r.elevation = g.elevation * kPaPerMetreToPsiPerFoot;
    r.friction = g.friction * kPaPerMetreToPsiPerFoot;
    r.acceleration = g.acceleration * kPaPerMetreToPsiPerFoot;
    r.total = -g.total * kPaPerMetreToPsiPerFoot;
    return r;
}

GradientResult failed(const SegmentGradientArgs& s)
{
    GradientResult r = homogeneous(s);
    r.converged = false;
    return r;
}

}  // namespace

GradientResult AnsariGradient(const SegmentGradientArgs& s)
{
    using namespace ansari;
    Fluid f;
    f.theta = (90.0 - s.angle) * kPiCorrelation / 180.0;
    f.d = s.diameter * kMetresPerFoot;
    f.roughness = s.relativeRoughness;
    f.p = s.pressure * kPascalsPerAtmosphere / field_units::kStandardPressure;
    const double vm = s.mixtureVelocity * kMetresPerFoot;
    const double lambdaL = s.noSlipHoldup;
    f.rhoG = s.gasDensity * kDensityToSi;
    f.rhoL = s.liquidDensity * kDensityToSi;
    if (f.rhoG > f.rhoL)
        f.rhoL = f.rhoG + 10.0;
    f.muG = s.gasViscosity * kViscosityToSi;
    f.muL = s.liquidViscosity * kViscosityToSi;
    f.sigma = s.surfaceTension * kSurfaceTensionToSi;
    f.vsl = vm * lambdaL;
    f.vsg = vm - f.vsl;

    Gradients g;
    if (lambdaL > 0.99999) {
        g.pattern = kLiquid;
        g.holdup = 1.0;
        AnsariSinglePhase(f, f.vsl, f.rhoL, f.muL, g);
        return toFieldUnits(g);
    }
    if (lambdaL < 1.0e-5) {
        g.pattern = kGas;
        g.holdup = 0.0;
        AnsariSinglePhase(f, f.vsg, f.rhoG, f.muG, g);
        return toFieldUnits(g);
    }
    // Downward flow, no flow, or a state the sub-models cannot take.
    if (f.theta < 0.0 || !(vm > 0.0) || !(f.d > 0.0) || !(f.sigma > 0.0) || !(f.muL > 0.0) || !(f.muG > 0.0)
        || !(f.rhoG > 0.0))
        return homogeneous(s);

    int32_t pattern = kNone;
    if (AnsariFlowPattern(f, pattern) == kFailure)
        return failed(s);
    int status = kSuccess;
    switch (pattern) {
    case kGas:
        g.pattern = kGas;
        g.holdup = 0.0;
        status = AnsariSinglePhase(f, f.vsg, f.rhoG, f.muG, g);
        break;
    case kLiquid:
        g.pattern = kLiquid;
        g.holdup = 1.0;
        status = AnsariSinglePhase(f, f.vsl, f.rhoL, f.muL, g);
        break;
    case kAnnular:
        status = AnsariAnnular(f, g);
        if (status == kSuccess && g.pattern == kSlug)
            status = AnsariSlug(f, g);
        break;
    case kSlug: status = AnsariSlug(f, g); break;
    case kBubble:
    case kDispersedBubble: status = AnsariBubble(f, pattern, g); break;
    default: status = kFailure; break;
    }
    if (status != kSuccess)
        return failed(s);
    return toFieldUnits(g);
}

void AnsariRoutine(SegmentGradientArgs& step, CorrelationCall& call)
{
    publishGradient(AnsariGradient(step), step, call);
}

}  // namespace tavik

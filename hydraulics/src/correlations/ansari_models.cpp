// The single-phase, bubble, slug and annular sub-models of the Ansari model (Ansari et al. 1994,
// SPE Production & Facilities 9(2):143; as presented in Brill & Mukherjee, "Multiphase Flow in
// Wells", SPE Monograph 17, 1999, section 4.3.2).
// Friction bases: `frfact` gives the Darcy factor, used as f rho v^2 / (2 d); the annular model's
// core and film factors are Fanning factors (frfact / 4, 16/Re), used as 4 f rho v^2 / (2 d).
#include "correlations/ansari_models.h"

#include "correlations/friction_factor.h"

#include <algorithm>
#include <cmath>

namespace tavik::ansari {

namespace {

constexpr double kSwarmExponent = 0.5;

double slugGasFraction(double vsg, double vm) { return vsg / (2.65 * vm + 0.425); }

}  // namespace

double bubbleRiseVelocity(const Fluid& f)
{
    const double base = f.sigma * kG * (f.rhoL - f.rhoG) / (f.rhoL * f.rhoL);
    return base > 0.0 ? 1.53 * std::pow(base, 0.25) : 0.0;
}

double zigrangSylvesterFriction(double re, double e)
{
    if (!(re > 0.0))
        return 0.0;
    if (re <= 2000.0)
        return 64.0 / re;
    const double x = std::log10(e / 3.7 - 5.02 / re * std::log10(e / 3.7 + 13.0 / re));
    return 0.25 / (x * x);
}

int AnsariSinglePhase(const Fluid& f, double v, double rho, double mu, Gradients& out)
{
    out.elevation = std::sin(f.theta) * rho * kG;
    out.reynolds = mu > 0.0 ? f.d * rho * v / mu : 0.0;
    out.friction = f.d > 0.0 ? 0.5 * rho * frfact(out.reynolds, f.roughness) * v * v / f.d : 0.0;
    double ek = f.p > 0.0 ? rho * v * v / f.p : 1.0;
    out.kineticCap = false;
    if (ek > 0.95) {
        ek = 0.95;
        out.kineticCap = true;
    }
    out.total = (out.elevation + out.friction) / (1.0 - ek);
    out.acceleration = out.total * ek;
    return kSuccess;
}

int AnsariBubble(const Fluid& f, int32_t pattern, Gradients& out)
{
    const double vm = f.vm();
    const double lambda = f.vsl / vm;
    const double mixtureViscosity = f.muL * lambda + f.muG * (1.0 - lambda);
    double hl = lambda;
    if (pattern == kBubble) {
        ResidualInputs in;
        in.vm = vm;
        in.vsg = f.vsg;
        in.vinf = bubbleRiseVelocity(f);
        double fh = 0.0, df = 0.0;
        AnsariResidual(ResidualMode::BubbleHoldup, 0.999, in, fh, df);
        if (lambda >= 0.999 || fh >= 0.0) {
            // So little gas that the holdup lies between 0.999 and 1.
            hl = std::max(lambda, 0.999);
        } else if (AnsariRootSafe(ResidualMode::BubbleHoldup, lambda, 0.999, 0.001, in, hl) != kSuccess) {
            return kFailure;
        }
    }
    out.holdup = hl;
    out.pattern = pattern;
    const double slipDensity = f.rhoL * hl + f.rhoG * (1.0 - hl);
    out.elevation = std::sin(f.theta) * slipDensity * kG;
    out.reynolds = vm * slipDensity * f.d / mixtureViscosity;
    out.friction = 0.5 * slipDensity * zigrangSylvesterFriction(out.reynolds, f.roughness) * vm * vm / f.d;
    out.acceleration = 0.0;
    out.total = out.elevation + out.friction;
    return kSuccess;
}

int AnsariSlug(const Fluid& f, Gradients& out)
{
    const double vm = f.vm();
    const double d = f.d;
    const double slugLength = 30.0 * d;
    const double sinTheta = std::sin(f.theta);
    const double bubbleVelocity = 1.2 * vm + 0.35 * std::sqrt(kG * d * (f.rhoL - f.rhoG) / f.rhoL);
    const double aLS = slugGasFraction(f.vsg, vm);
    const double rise = bubbleRiseVelocity(f);

    ResidualInputs in;
    in.vm = vm;
    in.vsl = f.vsl;
    in.vsg = f.vsg;
    in.vinf = rise;
    in.vTB = bubbleVelocity;
    in.aLS = aLS;
    in.d = d;
    double aTB = 0.0;
    if (AnsariRootSafe(ResidualMode::TaylorBubble, 0.7, 0.9999, 1.0e-6, in, aTB) != kSuccess)
        return kFailure;

    const double filmVelocity = 9.916 * std::sqrt(kG * d * (1.0 - std::sqrt(aTB)));
    const double vLLS = bubbleVelocity - (1.0 - aTB) * (bubbleVelocity + filmVelocity) / (1.0 - aLS);
    double vGLS = 1.2 * vm + rise * std::pow(1.0 - aLS, kSwarmExponent);
    if (aLS > 0.25)
        vGLS = vLLS;
    const double beta1 = ((1.0 - aLS) * vLLS - f.vsl) / ((1.0 - aLS) * vLLS + (1.0 - aTB) * filmVelocity);
    const double beta2 =
        (f.vsg - aLS * vGLS) / (aTB * (vGLS * aLS / aTB + (1.0 - aLS / aTB) * bubbleVelocity) - aLS * vGLS);
    double beta = 0.5 * (beta1 + beta2);
    if (!(std::fabs(beta1 - beta2) <= 0.1) || !(beta > 0.0) || !(beta < 1.0))
        return kFailure;
    double bubbleLength = slugLength / (1.0 - beta) - slugLength;

    in.vGLS = vGLS;
    in.filmTerm = f.muL / ((f.rhoL - f.rhoG) * kG);
    double delta = 0.0;
    if (AnsariRootSafe(ResidualMode::SlugFilm, 1.0e-5, 0.499 * d, 1.0e-6, in, delta) != kSuccess)
        return kFailure;
    const double aF = (1.0 - 2.0 * delta / d) * (1.0 - 2.0 * delta / d);
    const double filmEnd =
        (((bubbleVelocity * aF - (bubbleVelocity - vGLS) * aLS) / aF) * aF - vm) / (1.0 - aF) + bubbleVelocity;

    double bubbleGas = aTB;
    double bubbleDensity = f.rhoG;
    if (filmEnd * filmEnd / 19.62 > 0.75 * bubbleLength) {
        // Developing film: the film length from the quadratic of the film's free fall.
        const double a = (f.vsg - vGLS * aLS) / bubbleVelocity;
        const double b = 1.0 - f.vsg / bubbleVelocity;
        const double c = (1.0 - aLS) * (bubbleVelocity - vLLS);
        const double linear = (-2.0 * b * a * slugLength - 2.0 * c * c / kG) / (b * b);
        const double constant = (a * slugLength / b) * (a * slugLength / b);
        const double discriminant = linear * linear - 4.0 * constant;
        if (!(discriminant > 0.0))
            return kFailure;
        const double length = 0.5 * (-linear + std::sqrt(discriminant));
        if (!(length > 0.0))
            return kFailure;
        bubbleGas = std::clamp(1.0 - 2.0 * c / std::sqrt(19.62 * length), 0.0, 1.0);
        bubbleLength = length;
        beta = length / (length + slugLength);
        bubbleDensity = f.rhoL * (1.0 - bubbleGas) + f.rhoG * bubbleGas;
    }
    const double unitGas = (1.0 - beta) * aLS + beta * bubbleGas;
    out.holdup = std::clamp(1.0 - unitGas, 0.0, 1.0);
    out.pattern = kSlug;
    const double slugDensity = f.rhoG * aLS + f.rhoL * (1.0 - aLS);
    out.elevation = (beta * bubbleDensity + (1.0 - beta) * slugDensity) * kG * sinTheta;
    const double slugMixture = (1.0 - aLS) * vLLS + aLS * vGLS;
    const double slugGasShare = aLS * vGLS / slugMixture;
    out.reynolds = slugDensity * slugMixture * d / (f.muG * slugGasShare + f.muL * (1.0 - slugGasShare));
    out.friction =
        (1.0 - beta) * frfact(out.reynolds, f.roughness) * slugMixture * slugMixture * slugDensity / (2.0 * d);
    out.acceleration = 0.0;
    out.total = out.elevation + out.friction;
    return kSuccess;
}

int AnsariAnnular(const Fluid& f, Gradients& out)
{
    const double d = f.d;
    const double sinTheta = std::sin(f.theta);
    const double w = std::sqrt(f.rhoG / f.rhoL) * 10000.0 * f.vsg * f.muG / f.sigma;
    const double exponent = -0.125 * (w - 1.5);
    double e = exponent >= -100.0 ? 1.0 - std::exp(exponent) : 1.0;
    e = std::clamp(e, 0.0, 1.0);
    const double z = e > 0.9 ? 300.0 : 24.0 * std::pow(f.rhoL / f.rhoG, 0.33333333);
    const double coreGas = f.vsg / (e * f.vsl + f.vsg);
    const double coreVelocity = e * f.vsl + f.vsg;
    const double coreDensity = f.rhoL * (1.0 - coreGas) + f.rhoG * coreGas;
    const double coreViscosity = f.muL * (1.0 - coreGas) + f.muG * coreGas;
    const double coreFanning = frfact(coreDensity * coreVelocity * d / coreViscosity, f.roughness) / 4.0;
    const double liquidReynolds = f.rhoL * f.vsl * d / f.muL;
    const double liquidFanning =
        liquidReynolds > 2000.0 ? frfact(liquidReynolds, f.roughness) / 4.0 : 16.0 / liquidReynolds;
    const double coreGradient = 4.0 * coreFanning * coreDensity * coreVelocity * coreVelocity / (2.0 * d);
    const double liquidGradient = 4.0 * liquidFanning * f.rhoL * f.vsl * f.vsl / (2.0 * d);

    ResidualInputs in;
    in.xm = (1.0 - e) * liquidGradient / coreGradient;
    in.ym = sinTheta * kG * (f.rhoL - coreDensity) / coreGradient;
    in.z = z;
    double h = 0.0;
    double hl = 1.0 - coreGas;
    if (e < 0.9999) {
        if (AnsariRootSafe(ResidualMode::AnnularFilm, 1.0e-6, 0.499, 1.0e-6, in, h) != kSuccess)
            return kFailure;
        hl = 4.0 * h * (1.0 - h) + (1.0 - 2.0 * h) * (1.0 - 2.0 * h) * (1.0 - coreGas);
    }
    out.reynolds = liquidReynolds;
    if (hl > 0.24) {
        out.pattern = kSlug;  // the film bridges the pipe
        return kSuccess;
    }
    if (h > 0.0) {
        // AnsariAnnularStability: a film too thick for its shear is unstable (Barnea 1986).
        double stability = 0.0, slope = 0.0;
        AnsariResidual(ResidualMode::AnnularStability, h, in, stability, slope);
        if (stability >= 0.0) {
            out.pattern = kSlug;
            return kSuccess;
        }
    }
    out.pattern = kAnnular;
    out.holdup = hl;
    const double coreFactor = (1.0 + z * h) / std::pow(1.0 - 2.0 * h, 5.0);
    out.elevation = sinTheta * kG * coreDensity;
    out.friction = coreGradient * coreFactor;
    out.acceleration = 0.0;
    out.total = out.elevation + out.friction;
    return kSuccess;
}

}  // namespace tavik::ansari

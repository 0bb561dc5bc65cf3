// The residual functions of the Ansari model and their safeguarded Newton solver (the "rtsafe"
// of Press et al., Numerical Recipes, 2nd ed., section 9.4). Derivatives are analytic. The
// solver stops on the step size alone (or an exact zero): the residuals have units of their own
// (m^3 for the slug film), so a residual tolerance would mean something different in each mode.
#include "correlations/ansari_models.h"

#include <cmath>

namespace tavik::ansari {

namespace {

// Bubble-swarm exponent of the holdup (Ansari et al. 1994 take Harmathy's rise velocity times
// HL^0.5).
constexpr double kSwarmExponent = 0.5;

void bubbleHoldup(double hl, const ResidualInputs& in, double& f, double& df)
{
    const double gasVelocity = in.vsg / (1.0 - hl);
    f = 1.2 * in.vm + in.vinf * std::pow(hl, kSwarmExponent) - gasVelocity;
    df = kSwarmExponent * in.vinf * std::pow(hl, kSwarmExponent - 1.0) - in.vsg / ((1.0 - hl) * (1.0 - hl));
}

// Bubble fraction of the slug unit from the liquid balance minus that from the gas balance.
void taylorBubble(double a, const ResidualInputs& in, double& f, double& df)
{
    const double root = std::sqrt(a);
    const double gd = kG * in.d;
    const double film = 9.916 * std::sqrt(gd * (1.0 - root));
    const double dFilm = -9.916 * std::sqrt(gd) / (4.0 * root * std::sqrt(1.0 - root));
    const double slugLiquid = 1.0 - in.aLS;
    const double vLLS = in.vTB - (in.vTB + film) * (1.0 - a) / slugLiquid;
    const double dvLLS = -(dFilm * (1.0 - a) - (in.vTB + film)) / slugLiquid;
    double vGLS = 1.2 * in.vm + in.vinf * std::pow(slugLiquid, kSwarmExponent);
    double dvGLS = 0.0;
    if (in.aLS > 0.25) {
        vGLS = vLLS;
        dvGLS = dvLLS;
    }
    const double vGTB = (1.0 - in.aLS / a) * in.vTB + vGLS * in.aLS / a;
    const double dvGTB = in.aLS / (a * a) * in.vTB + dvGLS * in.aLS / a - vGLS * in.aLS / (a * a);
    const double n1 = vLLS * slugLiquid - in.vsl;
    const double d1 = film * (1.0 - a) + vLLS * slugLiquid;
    const double dn1 = dvLLS * slugLiquid;
    const double dd1 = dFilm * (1.0 - a) - film + dvLLS * slugLiquid;
    const double n2 = in.vsg - in.aLS * vGLS;
    const double d2 = a * vGTB - in.aLS * vGLS;
    const double dn2 = -in.aLS * dvGLS;
    const double dd2 = vGTB + a * dvGTB - in.aLS * dvGLS;
    f = n1 / d1 - n2 / d2;
    df = (dn1 * d1 - n1 * dd1) / (d1 * d1) - (dn2 * d2 - n2 * dd2) / (d2 * d2);
}

// Film thickness delta of the Taylor-bubble region from the film's laminar momentum balance.
void slugFilm(double delta, const ResidualInputs& in, double& f, double& df)
{
    const double aLS = in.vsg / (2.65 * in.vm + 0.425);
    const double core = 1.0 - 2.0 * delta / in.d;
    const double aF = core * core;
    const double dAF = -4.0 / in.d * core;
    // vF (1 - aF) = vTB aF - (vTB - vGLS) aLS - vm
    const double filmFlow = in.vTB * aF - (in.vTB - in.vGLS) * aLS - in.vm;
    f = delta * delta * delta - 0.75 * in.d * in.filmTerm * filmFlow;
    df = 3.0 * delta * delta - 0.75 * in.d * in.filmTerm * in.vTB * dAF;
}

// Annular film balance with a = 4 h (1 - h), the film's share of the area.
void annularFilm(double h, const ResidualInputs& in, double& f, double& df)
{
    const double a = 4.0 * h * (1.0 - h);
    const double da = 4.0 * (1.0 - 2.0 * h);
    const double wall = std::pow(1.0 - a, 2.5);
    const double shear = (1.0 + in.z * h) / (a * wall);
    f = in.ym - shear + in.xm / (a * a * a);
    const double dShear =
        in.z / (a * wall) + (1.0 + in.z * h) * (-1.0 / (a * a * wall) + 2.5 / (a * std::pow(1.0 - a, 3.5))) * da;
    df = -dShear - 3.0 * in.xm / (a * a * a * a) * da;
}

// Barnea's film stability: F = YM - (2 - 1.5 a) XM / (a^3 (1 - 1.5 a)), a = 1 - (1 - 2h)^2.
void annularStability(double h, const ResidualInputs& in, double& f, double& df)
{
    double a = 1.0 - (1.0 - 2.0 * h) * (1.0 - 2.0 * h);
    if (1.0 / a == 1.5) {
        h += 0.001;
        a = 1.0 - (1.0 - 2.0 * h) * (1.0 - 2.0 * h);
    }
    const double da = 4.0 * (1.0 - 2.0 * h);
    const double numerator = 2.0 - 1.5 * a;
    const double denominator = a * a * a * (1.0 - 1.5 * a);
    const double dDenominator = 3.0 * a * a * (1.0 - 1.5 * a) - 1.5 * a * a * a;
    const double g = numerator / denominator;
    const double dg = (-1.5 * denominator - numerator * dDenominator) / (denominator * denominator);
    f = in.ym - g * in.xm;
    df = -in.xm * dg * da;
}

}  // namespace

void AnsariResidual(ResidualMode mode, double x, const ResidualInputs& in, double& f, double& df)
{
    f = 0.0;
    df = 0.0;
    switch (mode) {
    case ResidualMode::BubbleHoldup: bubbleHoldup(x, in, f, df); break;
    case ResidualMode::TaylorBubble: taylorBubble(x, in, f, df); break;
    case ResidualMode::SlugFilm: slugFilm(x, in, f, df); break;
    case ResidualMode::AnnularFilm: annularFilm(x, in, f, df); break;
    case ResidualMode::AnnularStability: annularStability(x, in, f, df); break;
    }
}

int AnsariRootSafe(ResidualMode mode, double x1, double x2, double tolerance, const ResidualInputs& in, double& root)
{
    double fl = 0.0, fh = 0.0, df = 0.0;
    AnsariResidual(mode, x1, in, fl, df);
    AnsariResidual(mode, x2, in, fh, df);
    root = 0.5 * (x1 + x2);
    if (!std::isfinite(fl) || !std::isfinite(fh))
        return kFailure;
    if (fl == 0.0) {
        root = x1;
        return kSuccess;
    }
    if (fh == 0.0) {
        root = x2;
        return kSuccess;
    }
    if ((fl > 0.0) == (fh > 0.0))
        return kFailure;
    double xl = fl < 0.0 ? x1 : x2;
    double xh = fl < 0.0 ? x2 : x1;
    double dxOld = std::fabs(x2 - x1);
    double dx = dxOld;
    double f = 0.0;
    AnsariResidual(mode, root, in, f, df);
    for (int pass = 0; pass < 100; ++pass) {
        if (!std::isfinite(f))
            return kFailure;
        if (f == 0.0)
            return kSuccess;
        const bool outside = ((root - xh) * df - f) * ((root - xl) * df - f) > 0.0;
        if (outside || std::fabs(2.0 * f) > std::fabs(dxOld * df)) {
            dxOld = dx;
            dx = 0.5 * (xh - xl);
            root = xl + dx;
        } else {
            dxOld = dx;
            dx = f / df;
            root -= dx;
        }
        if (std::fabs(dx) < tolerance)
            return kSuccess;
        AnsariResidual(mode, root, in, f, df);
        if (f < 0.0)
            xl = root;
        else
            xh = root;
    }
    return kFailure;
}

}  // namespace tavik::ansari

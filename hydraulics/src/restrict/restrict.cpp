// Restriction pressure drop. The orifice model iterates the gas expansion factor of the throat;
// the critical formula is p_up = a R^b qL / S^c (R scf/bbl, qL bbl/d, S bore in 64ths of an inch)
// with the constants of Gilbert (1954), Ros (1960), Baxendell (1958) or Achong (1961).
#include "restrict/restrict.h"

#include "chokes/restriction.h"
#include "field_units.h"
#include "library_state.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr double kNoDrop = TAVIK_FAILED_ANSWER;  // the drop of a failed or refused calculation
constexpr double kClosedBoreDrop = 25000.0;
constexpr double kCriticalRatio = 0.55;  // downstream / upstream below this is critical
constexpr int kMaxPasses = 100;

RestrictResult failed() { return {0.0, kNoDrop, 0}; }

bool inputUsable(double qg, double qL, double d, double D, double T, double z, double gg, double p)
{
    for (double v : {qg, qL, d, D, T, z, gg, p})
        if (!std::isfinite(v))
            return false;
    // Bg = 14.7 T z / (520 p) must be a volume, and rates and sizes must not be negative.
    return p > 0.0 && T * z > 0.0 && qg >= 0.0 && qL >= 0.0 && d > 0.0 && gg >= 0.0;
}

}  // namespace

RestrictResult restrictionDrop(const HydraulicsStructure& hs, double qg, double d, double D, double T, double z,
                               double gg, int32_t method, int32_t direction, double p)
{
    if (d == 0.0)
        return {1.0, kClosedBoreDrop, 0};
    double qL = hs.PrimaryPhase == TAVIK_LIQUID_PRODUCER || hs.PrimaryPhase == TAVIK_LIQUID_INJECTOR
        ? hs.liquid
        : qg * hs.liquid / 1e6;
    if (!inputUsable(qg, qL, d, D, T, z, gg, p))
        return failed();
    const double sign = direction == -1 ? -1.0 : 1.0;

    const double Bg = (field_units::kStandardPressure / p) * T * z / 520.0;  // ft3/scf
    if (qg * Bg / 5.615 + qL == 0.0)
        return {1.0, 0.0, 0};

    RestrictResult r{1.0, kNoDrop, 0};
    const double area = 0.005454154 * d * d;  // ft2
    const double vsg = qg * Bg / (area * 86400.0);
    const double vsl = qL * 5.615 / (area * 86400.0);
    if (vsg >= 1100.0 || vsl >= 4000.0 || D <= 0.0)
        r.critical = 1;
    const double lambdaG = vsg / (vsl + vsg);
    double glr = qg;
    if (qL == 0.0)
        qL = 1.0;
    else
        glr = qg / qL;

    if (!r.critical) {
        // A bore as wide as the pipe restricts nothing (a wider one would make the drop negative).
        const double beta4 = std::min(std::pow(d / D, 4.0), 1.0);
        double expansion = 999.9;
        double previous = 0.0;
        double p2 = sign * 1.0 + p;
        double dpGas = 0.0;
        int passes = 0;
        while (std::fabs(previous - expansion) >= 0.001 && passes < kMaxPasses) {
            ++passes;
            previous = expansion;
            const double rho = (1.0 - lambdaG) * 62.4 * 0.85 + p2 * 29.0 * gg * lambdaG / (z * 10.72 * T);
            const double q = ((vsg + vsl) / 5.615) * area * 86400.0;  // bbl/d
            const double v = q / (d * d * 8083.0 * 0.9);
            const double base = (1.0 - beta4) * rho * v * v;
            const double s = 0.9 / (expansion * 0.9);
            r.drop = ((s * s - 1.0) * lambdaG + 1.0) * base;
            dpGas = s * s * base;
            p2 = sign * r.drop + p;
            if (p2 <= 0.0)
                p2 = 0.1;
            const double reference = sign > 0.0 ? p2 : p;
            expansion = 1.0 - (dpGas / reference) * (1.0 / 1.25) * (0.35 * beta4 + 0.41);
            expansion = std::clamp(expansion, 0.65, 1.0);
        }
        if (std::fabs(previous - expansion) >= 0.001)
            return failed();
        const double ratio = sign > 0.0 ? p / (p + dpGas) : (p - dpGas) / p;
        if (ratio < kCriticalRatio)
            r.critical = 1;
    }

    if (r.critical) {
        double other = kCriticalRatio * p;
        if (sign > 0.0) {
            const GilbertCoefficients k = chokeCoefficients(method);
            other = k.a * std::pow(glr, k.b) * qL / std::pow(64.0 * d, k.c);
        }
        r.drop = std::fabs(p - other);
    }
    return r;
}

}  // namespace tavik

// `restrict` is a keyword of C99 but not of C++: this file and its callers are C++.
extern "C" TAVIK_API double restrict(HydraulicsStructure* hs, double qg, double d, double D, double T, double z,
                                     double gg, int32_t method, int32_t direction, double p, double* dp, int32_t* flag)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    tavik::RestrictResult r{0.0, TAVIK_FAILED_ANSWER, 0};
    if (hs)
        r = tavik::restrictionDrop(*hs, qg, d, D, T, z, gg, method, direction, p);
    if (dp)
        *dp = r.drop;
    if (flag)
        *flag = r.critical;
    return r.answer;
}

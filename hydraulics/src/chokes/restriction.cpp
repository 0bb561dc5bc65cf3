// The choke calculation: given the pressure on one side of a restriction, the pressure on
// the other side, the drop across it and whether the flow is critical.
#include "chokes/restriction.h"
#include "field_units.h"

#include <cmath>

namespace tavik {

ChokeFlow chokeFlow(double Qo, double Qw, double Qg)
{
    // Rates of exactly 0 count as 0.001 so that no ratio divides by zero.
    const auto nonZero = [](double q) { return q == 0.0 ? 0.001 : q; };
    ChokeFlow flow;
    flow.liquid = nonZero(Qo) + nonZero(Qw);
    if (flow.liquid == 0.0) {
        flow.liquid = 1.0;
        flow.glr = nonZero(Qg);
    } else {
        flow.glr = nonZero(Qg) / flow.liquid;
    }
    return flow;
}

bool answersGaugePressure(double Qo, double Qw, double Qg, int32_t direction, int32_t critical)
{
    return direction != -1 && critical == 1 && chokeFlow(Qo, Qw, Qg).glr < kGasChokeGlr;
}

namespace {

struct ChokeOutputs {
    double* pressureOut;
    double* drop;
    int32_t* critical;
    int32_t* status;
};

struct ChokeInputs {
    double size;
    double pipeDiameter;
    double Qo, Qw, Qg;
    double T;
    double Bo, Bw;
    double gasGravity;
    double liquidGravity;
    double oilGravity;
    double p;
    GilbertCoefficients coefficients;
    int32_t ratioFlag;
    double area;
    double bean;  // size in 64ths of an inch
};

// Critical liquid capacity (bbl/d) at an inlet pressure; no gas gives an unlimited capacity.
double gilbertCapacity(const ChokeInputs& in, double inletPressure, double glr)
{
    if (glr == 0.0)
        return 1000000.0;
    const GilbertCoefficients& c = in.coefficients;
    return std::pow(in.bean, c.c) * inletPressure / (c.a * std::pow(1000.0 * glr, c.b));
}

// The subcritical orifice drop of the no-slip mixture at pressure `p` (psia). The solution
// gas is taken at the call's own gas gravity: the separator-corrected gravity does not
// replace it.
double orificeDrop(const ChokeInputs& in, double p)
{
    const double beta = in.size / in.pipeDiameter;
    const double z = chokeZFactor(in.T - field_units::kRankineOffset, p, in.gasGravity);
    const double api = 141.5 / in.oilGravity - 131.5;
    const double rs =
        chokeSolutionGor(p, in.T - field_units::kRankineOffset, in.gasGravity, api, 1000.0 * in.Qg / in.Qo) / 1000.0;
    const double bg = (field_units::kStandardPressure / p) * z * in.T / 520.0;
    const double qo = in.Qo * 5.615 * in.Bo / 86400.0;
    const double qw = in.Qw * 5.615 * in.Bw / 86400.0;
    const double qg = (in.Qg - in.Qo * rs) * 1000.0 * bg / 86400.0;
    const double ql = qo + qw;
    const double vm = (qg + ql) / in.area;
    const double lambdaL = (ql + qg) != 0.0 ? ql / (ql + qg) : 1.0;
    const double cd = 0.233 + 6.672 * beta - 11.661 * beta * beta + 0.00084 * (ql != 0.0 ? qg / ql : 0.0);
    const double rhoL = 62.4 * in.liquidGravity;
    const double rhoG = p * 29.0 * in.gasGravity / (10.72 * in.T * z);
    const double rhoM = rhoL * lambdaL + rhoG * (1.0 - lambdaL);
    if (cd == 0.0)
        return 0.0;
    return 0.0001078 * rhoM * vm * vm / cd;
}

double gasFraction(const ChokeInputs& in, double p)
{
    return calcChokeGasFraction(p, in.T, in.Qo, in.Qw, in.Qg, in.Bo, in.Bw, in.gasGravity, in.oilGravity, in.area);
}

double criticalRatioAt(const ChokeInputs& in, double p)
{
    // The ideal ratio does not depend on the flow, so the gas fraction is needed only for
    // the two-phase ratio.
    if (in.ratioFlag != 1)
        return idealCriticalRatio(kChokeK);
    return twoPhaseCriticalRatio(gasFraction(in, p), kChokeK);
}

// Direction -1: p is the inlet pressure; the outlet pressure is sought.
void knownInlet(const ChokeInputs& in, const ChokeOutputs& out, double ql, double glr)
{
    const double p = in.p;
    const double y = criticalRatioAt(in, p);
    const double pc = p * y;

    if (glr >= kGasChokeGlr) {
        const double z = chokeZFactor(in.T - field_units::kRankineOffset, p, in.gasGravity);
        const double qmax = chokeGasRate(in.size, p, y, in.gasGravity, in.T, z);
        if (qmax < in.Qg) {
            *out.pressureOut = pc;
            *out.drop = p - pc;
            *out.critical = 1;
            *out.status = 1;
            return;
        }
        // Subcritical: bisection on the outlet pressure between the critical pressure and p;
        // the rate falls as the outlet pressure rises.
        double lo = pc;
        double hi = p;
        double previous = p - 1.0;
        for (int pass = 0; pass < 99; ++pass) {
            const double p2 = 0.5 * (lo + hi);
            const double q = chokeGasRate(in.size, p, p2 / p, in.gasGravity, in.T, z);
            if (q > in.Qg)
                lo = p2;
            else
                hi = p2;
            if (std::fabs(p2 - previous) < 1.0) {
                *out.pressureOut = p2;
                *out.drop = std::fabs(p - p2);
                *out.critical = 0;
                *out.status = 0;
                return;
            }
            previous = p2;
        }
        *out.drop = kChokeUnsolved;
        *out.status = 1;
        return;
    }

    const double qc = gilbertCapacity(in, p, glr);
    if (qc <= ql) {
        *out.critical = 1;
        *out.pressureOut = pc;
        *out.drop = std::fabs(p - pc);
        *out.status = 1;
        return;
    }
    *out.critical = 0;
    double pout = p - orificeDrop(in, p);
    if (pout < pc)
        pout = pc;
    else if (pout < 0.1)
        pout = 1.0;
    *out.pressureOut = pout;
    *out.drop = std::fabs(p - pout);
    *out.status = pout < 0.26 ? 1 : 0;
}

// Any other direction: p is the outlet pressure; the inlet pressure is sought.
void knownOutlet(const ChokeInputs& in, const ChokeOutputs& out, double ql, double glr)
{
    const double p = in.p;
    double y = 0.55;
    bool settled = false;
    for (int pass = 0; pass < 19; ++pass) {
        const double next = criticalRatioAt(in, p / y);
        if (std::fabs(next - y) < 0.0001) {
            y = next;
            settled = true;
            break;
        }
        y = next;
    }
    if (!settled)
        y = idealCriticalRatio(kChokeK);
    const double pu = p / y;

    if (glr >= kGasChokeGlr) {
        double lo = p;
        double hi = 30000.0;
        for (int pass = 0; pass < 99; ++pass) {
            const double pm = 0.5 * (lo + hi);
            if (pm > kChokeUnsolved)
                break;
            double r = p / pm;
            const double yc = criticalRatioAt(in, pm);
            if (yc > r) {
                r = yc;
                *out.critical = 1;
            } else {
                *out.critical = 0;
            }
            const double z = chokeZFactor(in.T - field_units::kRankineOffset, pm, in.gasGravity);
            const double q = chokeGasRate(in.size, pm, r, in.gasGravity, in.T, z);
            if (std::fabs(q - in.Qg) < 1.0) {
                *out.pressureOut = pm;
                *out.drop = std::fabs(p - pm);
                *out.status = 0;
                return;
            }
            if (q <= in.Qg)
                lo = pm;
            else
                hi = pm;
        }
        *out.pressureOut = kChokeUnsolved;
        *out.drop = kChokeUnsolved;
        *out.status = 1;
        return;
    }

    const double qc = gilbertCapacity(in, pu, glr);
    if (qc <= ql) {
        const GilbertCoefficients& c = in.coefficients;
        *out.critical = 1;
        *out.pressureOut = c.a * ql * std::pow(1000.0 * glr, c.b) / std::pow(in.bean, c.c);
        *out.drop = std::fabs(p - *out.pressureOut);
        *out.status = 0;
        return;
    }

    *out.critical = 0;
    double p1 = 2.0 * p;
    double next = p1;
    for (int pass = 0; pass < 24; ++pass) {
        next = p + orificeDrop(in, p1);
        if (next < 1.0)
            next = 1.0;
        if (next > pu)
            next = pu;
        if (std::fabs(next - p1) < 0.01) {
            *out.pressureOut = next > p ? next : p;
            *out.drop = next > p ? next - p : 0.0;
            *out.status = 0;
            return;
        }
        p1 = next;
    }
    *out.pressureOut = next > p ? next : p;
    *out.drop = next > p ? next - p : 0.0;
    *out.status = 1;
}

}  // namespace
}  // namespace tavik

extern "C" int32_t restriction(double size, double pipeDiameter, double Qo, double Qw, double Qg, double T, double Bo,
                               double Bw, double gasGravity, double liquidGravity, double oilGravity,
                               double waterGravity, double p, int32_t method, int32_t direction, int32_t ratioFlag,
                               double* pressureOut, double* drop, int32_t* critical, int32_t* status)
{
    using namespace tavik;
    (void)waterGravity;
    double scratchPressure = 0.0, scratchDrop = 0.0;
    int32_t scratchCritical = 0, scratchStatus = 0;
    const ChokeOutputs out{pressureOut ? pressureOut : &scratchPressure, drop ? drop : &scratchDrop,
                           critical ? critical : &scratchCritical, status ? status : &scratchStatus};

    if (Qo == 0.0 && Qg == 0.0) {
        *out.pressureOut = p;
        *out.drop = 0.0;
        *out.critical = 0;
        *out.status = 0;
    }
    // Inputs that make the calculation meaningless: a clear "not solved" with no arithmetic.
    const bool usable = std::isfinite(size) && std::isfinite(pipeDiameter) && pipeDiameter > 0.0 && std::isfinite(p)
        && p > 0.0 && std::isfinite(T) && T > 0.0 && std::isfinite(Qo) && std::isfinite(Qw) && std::isfinite(Qg)
        && oilGravity > 0.0 && gasGravity > 0.0;
    const double area = 0.005454154 * size * size;
    if (!(area > 0.0) || !usable) {
        *out.drop = kChokeUnsolved;
        *out.status = 1;
        return *out.status;
    }

    ChokeInputs in{};
    in.size = size;
    in.pipeDiameter = pipeDiameter;
    in.Qo = Qo == 0.0 ? 0.001 : Qo;
    in.Qw = Qw == 0.0 ? 0.001 : Qw;
    in.Qg = Qg == 0.0 ? 0.001 : Qg;
    in.T = T;
    in.Bo = Bo;
    in.Bw = Bw;
    in.gasGravity = gasGravity;
    in.liquidGravity = liquidGravity;
    in.oilGravity = oilGravity;
    in.p = p;
    in.coefficients = chokeCoefficients(method);
    in.ratioFlag = ratioFlag;
    in.area = area;
    in.bean = 64.0 * size;

    const ChokeFlow flow = chokeFlow(Qo, Qw, Qg);
    const double ql = flow.liquid;
    const double glr = flow.glr;

    if (direction == -1)
        knownInlet(in, out, ql, glr);
    else
        knownOutlet(in, out, ql, glr);

    if (*out.pressureOut < 0.0)
        *out.pressureOut = 1.0;
    return *out.status;
}

extern "C" int32_t restrictionVB(RestrictionRecord* record, double* pressureOut, double* drop, double* critical)
{
    if (!record)
        return 1;
    const int32_t status = restriction(
        record->size, record->pipeDiameter, record->Qo, record->Qw, record->Qg, record->T, record->Bo, record->Bw,
        record->gasGravity, record->liquidGravity, record->oilGravity, record->waterGravity, record->p, record->method,
        record->direction, record->ratioFlag, &record->pressureOut, &record->drop, &record->critical, &record->status);
    if (pressureOut)
        *pressureOut = record->pressureOut;
    if (drop)
        *drop = record->drop;
    if (critical)
        *critical = record->critical ? 1.0 : 0.0;
    return status;
}

#include "engine/pipelines/cullender_smith.h"

#include "engine/properties/gas_properties.h"
#include "model/util/field_units.h"
#include "model/util/status_messages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kTolerance = 0.003;
constexpr int kMaxPasses = 41;
constexpr int kDampedPass = 10;

// What the integrand needs of one call.
struct TraverseGas {
    double gCapped;  // gravity of the pseudo-criticals and the viscosity
    double gMixed;   // gravity of the elevation and Reynolds terms
    double Tpc, Ppc, yCO2;
    double q;      // MMscf/d, positive
    double ratio;  // tvd / md
    double F2;     // 2666.5 s q^2 / D^5
    double diameter, relativeRoughness;
};

// The Cullender-Smith integrand (p/(T z)) / ((p/(T z))^2 (tvd/md) + F2 f), or T z / p at no rate.
double Integrand(const TraverseGas& gas, double p, double T_F, bool floorViscosity)
{
    const double T_R = T_F + kRankineOffset;
    const double z = GasZFactor(T_R, gas.Tpc, p, gas.Ppc, gas.yCO2);
    if (gas.q == 0.0)
        return T_R * z / p;
    double mu = GasViscosity(T_F, p, gas.gCapped, z, gas.yCO2);
    if (floorViscosity && mu == 0.0)
        mu = 0.001;
    const double Re = 20011.0 * gas.gMixed * gas.q / mu / gas.diameter;
    const double f = PipeFrictionFactor(Re, gas.relativeRoughness);
    const double a = p / T_R / z;
    return a / (a * a * gas.ratio + gas.F2 * f);
}

// Whether the gas can reach the 1.0 psia floor at all: on a traverse whose pressure falls both by
// the column and by the friction (a rate of the other sign along a line that rises, as up a well),
// the integrand keeps one sign, so the length the whole fall from p1 to the floor takes, in the
// units of the elevation term, bounds every length the traverse can cover. A line longer than
// that cannot pass the rate from p1: no pressure at the other end answers it. Composite Simpson's
// rule, the temperature moving with the pressure as in the passes.
bool CarriedToFloor(const TraverseGas& gas, double p1, double T1, double T2, double EL)
{
    constexpr int kIntervals = 60;  // even, for Simpson's rule
    constexpr double kFloor = 1.0;
    if (!(p1 > kFloor))
        return false;
    const double h = (kFloor - p1) / kIntervals;
    double sum = 0.0;
    for (int k = 0; k <= kIntervals; ++k) {
        const double fraction = static_cast<double>(k) / kIntervals;
        const double I = Integrand(gas, p1 + k * h, T1 + fraction * (T2 - T1), k > 0);
        const double weight = k == 0 || k == kIntervals ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
        sum += weight * I;
    }
    const double reach = sum * h / 3.0;
    return !std::isfinite(reach) || reach >= EL;
}

}  // namespace

double PipeFrictionFactor(double Re, double e)
{
    if (!(Re > 0.0))
        return 0.0;
    double f = 0.0;
    if (Re > 1.0e6) {
        const double root = 1.0 / (1.73716 - 2.0 * std::log10(2.0 * e));
        f = root * root;
    } else if (Re >= 2000.0) {
        double current = 0.079 * std::pow(Re, -0.25);
        double next = current;
        for (int pass = 0; pass < 10; ++pass) {
            const double root = 1.0 / (1.74 - 2.0 * std::log10(2.0 * e + 18.7 / (Re * std::sqrt(current))));
            next = root * root;
            const bool settled = std::fabs(current - next) <= 0.001;
            current = (current + next) / 2.0;
            if (settled)
                break;
        }
        f = next;
    } else {
        f = 64.0 / Re;
    }
    return f * 0.25;
}

GasTraverse CullenderSmithTraverse(double p1, double q, double tvd, double md, double D, double roughness, double T1,
                                   double T2, double g, double y)
{
    if (!(p1 >= 1.0))
        p1 = 1.0;
    q /= 1000.0;
    const double s = q > 0.0 ? 1.0 : -1.0;
    q = std::fabs(q);
    if (!(D > 0.0))
        return {0.0, true, 0, false};
    if (md == 0.0 || (q == 0.0 && tvd == 0.0))
        return {p1, true, 0, false};

    TraverseGas gas{};
    gas.gCapped = std::min(g, 1.1);
    const float gSingle = static_cast<float>(gas.gCapped);
    gas.Tpc = TpcFromGravity(gSingle);
    gas.Ppc = PpcFromGravity(gSingle);
    gas.gMixed = y > 0.0 ? MixWithCO2Value(g, y) : g;
    gas.yCO2 = y;
    gas.q = q;
    gas.ratio = tvd / md;
    gas.F2 = 2666.5 * s * q * q / std::pow(D, 5.0);
    gas.diameter = D;
    gas.relativeRoughness = roughness / D;
    const double EL = gas.gMixed * (q != 0.0 ? md : tvd) / 53.34;

    const double S0 = 0.125 * Integrand(gas, p1, T1, false);
    static constexpr double kWeights[3] = {0.375, 0.375, 0.125};  // Simpson's 3/8 rule with S0
    // A producing rate down a falling line: above the pressure where the gas column gains what the
    // friction loses, the integrand turns negative through a pole, and no answer lies there. A
    // guess past it is pulled back halfway to `below`, a pressure the answer lies above. (Read
    // through the pole, the step ran off to the cap and settled there: a line that loses a
    // fraction of a psi answered 25,000 psia.)
    const bool poleAbove = s > 0.0 && gas.ratio < 0.0 && S0 > 0.0;
    double below = p1;
    double guess = p1 + 100.0;
    int pass = 1;
    for (; pass <= kMaxPasses; ++pass) {
        if (guess < 1.0)
            guess = 1.0;
        const double dp = (guess - p1) / 3.0;
        const double dT = (T2 - T1) / 3.0;
        double S = S0;
        double I3 = 0.0;
        bool pastPole = false;
        for (int k = 1; k <= 3; ++k) {
            const double I = Integrand(gas, p1 + k * dp, T1 + k * dT, true);
            S += kWeights[k - 1] * I;
            I3 = I;
            pastPole = pastPole || !(I > 0.0);
        }
        if (poleAbove && guess > p1) {
            if (pastPole) {
                guess = (below + guess) / 2.0;
                continue;
            }
            if ((guess - p1) * S < EL)
                below = guess;
        }
        double next = guess + (EL - (guess - p1) * S) / I3;
        if (!std::isfinite(next))
            return {guess, false, pass, false};  // the integrand has no value here: keep the last pressure
        next = std::min(next, kTraversePressureCap);
        const double r = std::fabs(next - guess) / guess;
        if (pass == kDampedPass)
            next = (next + guess) / 2.0;
        const bool held = s > 0.0 && next < p1;
        if (held) {
            // A producing rate never gives a pressure below the known one. On a line that falls,
            // the gas column may outweigh the friction at the known pressure: each pass from there
            // asks for a lower pressure again, so a guess held there twice running has settled.
            if (guess == p1)
                return {p1, true, pass, false};
            next = p1;
        }
        guess = next;
        if (r < kTolerance) {
            // An injection that no pressure can carry settles below vacuum: no traverse.
            if (guess < 1.0)
                return {1.0, false, pass, true};
            // Settled on the cap: the iteration was stopped there, it found no pressure (a rate the
            // line cannot carry within the cap, or a guess run off through a pole).
            if (guess >= kTraversePressureCap)
                return {kTraversePressureCap, false, pass, false};
            return {guess, true, pass, false};
        }
    }
    return {std::max(guess, 1.0), false, kMaxPasses,
            s < 0.0 && gas.ratio <= 0.0 && !CarriedToFloor(gas, p1, T1, T2, EL)};
}

std::string GasTraverseProblem(const GasTraverse& traverse, double p_known, double q, std::string_view subject)
{
    // Kept within a Status line, the subject's name cut short if it must be.
    char text[StatusLineChars];
    const std::string who = subject.empty() ? std::string() : std::string(subject) + ": ";
    if (traverse.cannotFlow) {
        // The rate is more than the line can pass from that pressure.
        std::snprintf(text, sizeof text,
                      "%.40sthe dry gas traverse cannot flow %.2f MMscf/d from %.1f psia; %.1f psia is used",
                      who.c_str(), std::fabs(q) / 1000.0, std::max(p_known, 1.0), traverse.pressure);
    } else if (!traverse.converged) {
        std::snprintf(text, sizeof text,
                      "%.40sthe dry gas traverse did not converge; its last pressure, %.1f psia, is used", who.c_str(),
                      traverse.pressure);
    } else {
        return {};
    }
    // A line without a subject starts as a sentence.
    if (who.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

double CullenderSmithPipeline(double p_known, double q, double tvd, double md, double diameter, double roughness,
                              double T_known, double T_other, double g, double yCO2, std::string_view subject)
{
    const GasTraverse traverse =
        CullenderSmithTraverse(p_known, q, tvd, md, diameter, roughness, T_known, T_other, g, yCO2);
    const std::string problem = GasTraverseProblem(traverse, p_known, q, subject);
    if (!problem.empty())
        AddStatusMessage(problem);
    return traverse.pressure;
}

// Restrictions and chokes: the pressure change across a bean in a flowing string.
//
// Three regimes, told apart by the gas-liquid ratio and a critical-flow test:
//  - gas (GLR >= 10 Mscf/bbl): the isentropic nozzle equation, limited at the critical ratio;
//  - liquid and two-phase critical flow: p_in = a qL R^b / S^c with one of four coefficient
//    sets (Gilbert, Ros, Baxendell, Achong);
//  - liquid and two-phase subcritical flow: an orifice equation for the no-slip mixture.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tavik.h"

namespace tavik {

inline constexpr double kChokeK = 1.31;            // ratio of specific heats
inline constexpr double kChokeUnsolved = 25000.0;  // a drop or pressure that was not found
inline constexpr double kGasChokeGlr = 10.0;       // Mscf/bbl, from which the gas equation holds

// The liquid rate (bbl/d) and gas-liquid ratio (Mscf/bbl) a choke works with: rates of exactly 0
// count as 0.001, and no liquid at all as 1 bbl/d.
struct ChokeFlow {
    double liquid;
    double glr;
};
ChokeFlow chokeFlow(double Qo, double Qw, double Qg);

// Whether `restriction` answered the Gilbert-type upstream pressure, which the published
// correlations (Gilbert 1954 and the sets after it) give as a gauge pressure, psig: critical
// liquid or two-phase flow with the outlet pressure known.
bool answersGaugePressure(double Qo, double Qw, double Qg, int32_t direction, int32_t critical);

struct GilbertCoefficients {
    double a;
    double b;
    double c;
};

// Coefficient set 0-3 of p_up = a qL R^b / S^c (qL bbl/d, R scf/bbl, S 64ths of an inch, p_up
// psig); any other method counts as Gilbert. Gilbert's own form, 435 R^0.546 q / S^1.89 with R in
// Mscf/bbl (W.E. Gilbert, "Flowing and Gas-Lift Well Performance", API Drilling and Production
// Practice, 1954), is a = 435 / 1000^0.546 = 10.0 with R in scf/bbl.
GilbertCoefficients chokeCoefficients(int32_t method);

// (2/(k+1))^(k/(k-1)), the critical ratio of an ideal gas.
double idealCriticalRatio(double k);

// The two-phase critical ratio at no-slip gas fraction g.
double twoPhaseCriticalRatio(double g, double k);

// Ratio flag 1: two-phase; any other value: ideal gas.
double criticalPressureRatio(double g, double k, int32_t ratioFlag);

// No-slip gas fraction of the flow through a throat of area A (ft2) at P (psia), T (deg R).
double calcChokeGasFraction(double P, double T, double Qo, double Qw, double Qg, double Bo, double Bw,
                            double gasGravity, double oilGravity, double area);

// Gas rate (Mscf/d) through the nozzle at inlet pressure pin, outlet/inlet ratio r.
double chokeGasRate(double diameterIn, double pin, double ratio, double gasGravity, double temperatureR, double z);

// The fluid properties the chokes take from the PVT routines.
double chokeZFactor(double temperatureF, double pressure, double gasGravity);
double chokeSolutionGor(double pressure, double temperatureF, double gasGravity, double api, double gor);

}  // namespace tavik

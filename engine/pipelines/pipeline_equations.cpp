#include "engine/pipelines/pipeline_equations.h"

#include "engine/properties/gas_properties.h"
#include "model/util/field_units.h"

#include <cmath>

namespace {

constexpr double kFeetPerMile = 5280.0;

// One published equation, Q = K E (Tb/Pb)^a [(p1^2 - p2^2) / (g^gExp T L z)]^e D^c, solved for
// p1 given p2.
struct FlowEquation {
    double K, a, gExponent, e, c;
};

// Weymouth (1912) as given by Menon (2005): 433.5, (Tb/Pb)^1, g^1, 0.5, D^2.667.
constexpr FlowEquation kWeymouth{433.5, 1.0, 1.0, 0.5, 2.667};
// Panhandle A (Menon 2005): 435.87, (Tb/Pb)^1.0788, g^0.8539, 0.5394, D^2.6182.
constexpr FlowEquation kPanhandleA{435.87, 1.0788, 0.8539, 0.5394, 2.6182};
// Panhandle B (Menon 2005): 737, (Tb/Pb)^1.02, g^0.961, 0.51, D^2.53.
constexpr FlowEquation kPanhandleB{737.0, 1.02, 0.961, 0.51, 2.53};

double UpstreamPressure(const FlowEquation& eq, double p_known, double Q, double L, double D, double T_R, double g,
                        double z, double E)
{
    if (!(p_known >= 0.0) || !(D > 0.0) || !(T_R > 0.0) || !(E > 0.0) || !(g > 0.0))
        return kPanhandleFailure;
    const double X = Q / (eq.K * E * std::pow(kBaseTemperature / kBasePressure, eq.a) * std::pow(D, eq.c));
    const double F = X > 0.0 ? std::pow(X, 1.0 / eq.e) : 0.0;
    const double p2 = p_known * p_known + F * std::pow(g, eq.gExponent) * T_R * L * z;
    return p2 > 0.0 && std::isfinite(p2) ? std::sqrt(p2) : kPanhandleFailure;
}

// The engine's form: z at the known pressure, rate from MMscf/d, length from ft.
float PipelineWithZAtKnownEnd(const FlowEquation& eq, float p_known, float q, float length, float diameter, float T,
                              float g, float efficiency)
{
    const double T_R = T + kRankineOffset;
    const double z = GasZFactor(T_R, TpcFromGravity(g), p_known, PpcFromGravity(g), 0.0);
    return static_cast<float>(
        UpstreamPressure(eq, p_known, q * 1.0e6, length / kFeetPerMile, diameter, T_R, g, z, efficiency));
}

}  // namespace

double WeymouthUpstreamPressure(double p_known, double Q_scfd, double L_miles, double D_in, double T_R, double g,
                                double z, double efficiency)
{
    return UpstreamPressure(kWeymouth, p_known, Q_scfd, L_miles, D_in, T_R, g, z, efficiency);
}

double PanhandleAUpstreamPressure(double p_known, double Q_scfd, double L_miles, double D_in, double T_R, double g,
                                  double z, double efficiency)
{
    return UpstreamPressure(kPanhandleA, p_known, Q_scfd, L_miles, D_in, T_R, g, z, efficiency);
}

double PanhandleBUpstreamPressure(double p_known, double Q_scfd, double L_miles, double D_in, double T_R, double g,
                                  double z, double efficiency)
{
    return UpstreamPressure(kPanhandleB, p_known, Q_scfd, L_miles, D_in, T_R, g, z, efficiency);
}

double AgaTransmissionFactor(double D_in, double roughness_in) { return 4.0 * std::log10(3.7 * D_in / roughness_in); }

// AGA fully turbulent (Menon 2005): Q = 38.77 F (Tb/Pb) [(p1^2 - p2^2)/(g T L z)]^0.5
// D^2.5.
double AgaFullyTurbulentUpstreamPressure(double p_known, double Q_scfd, double L_miles, double D_in,
                                         double roughness_in, double T_R, double g, double z)
{
    if (!(p_known >= 0.0) || !(D_in > 0.0) || !(roughness_in > 0.0) || !(T_R > 0.0))
        return kAgaFailure;
    const double F = AgaTransmissionFactor(D_in, roughness_in);
    if (!(F > 0.0))
        return kAgaFailure;  // a roughness of the order of the diameter: outside the equation
    const double X = Q_scfd / (38.77 * F * (kBaseTemperature / kBasePressure) * std::pow(D_in, 2.5));
    const double p2 = p_known * p_known + X * X * T_R * L_miles * g * z;
    return p2 > 0.0 && std::isfinite(p2) ? std::sqrt(p2) : kAgaFailure;
}

float PanhandleAPipeline(float p_known, float q, int, float length, float diameter, float T, float g, float efficiency)
{
    return PipelineWithZAtKnownEnd(kPanhandleA, p_known, q, length, diameter, T, g, efficiency);
}

float PanhandleBPipeline(float p_known, float q, int, float length, float diameter, float T, float g, float efficiency)
{
    return PipelineWithZAtKnownEnd(kPanhandleB, p_known, q, length, diameter, T, g, efficiency);
}

float WeymouthPipeline(float p_known, float q, int, float length, float diameter, float T, float g, float efficiency)
{
    return PipelineWithZAtKnownEnd(kWeymouth, p_known, q, length, diameter, T, g, efficiency);
}

double AGAPipeline(double p_known, double q, double length, double diameter, double roughness, double T, double g)
{
    if (diameter < 0.0)
        diameter = 12.0;
    if (roughness <= 0.0)
        roughness = 0.0018;
    const double T_R = T + kRankineOffset;
    const double Q = q * 1.0e6;
    const double L = length / kFeetPerMile;
    const double Tpc = TpcFromGravity(g), Ppc = PpcFromGravity(g);
    if (!(p_known >= 0.0))
        return kAgaFailure;
    // First pass with z at the known end; the second with z at the mean pressure.
    const double z1 = GasZFactor(T_R, Tpc, p_known, Ppc, 0.0);
    double p1 = AgaFullyTurbulentUpstreamPressure(p_known, Q, L, diameter, roughness, T_R, g, z1);
    if (p1 == kAgaFailure)
        p1 = p_known;
    const double z2 = GasZFactor(T_R, Tpc, (p_known + p1) / 2.0, Ppc, 0.0);
    return AgaFullyTurbulentUpstreamPressure(p_known, Q, L, diameter, roughness, T_R, g, z2);
}

#pragma once
// Single-phase gas pipeline equations: the pressure at one end of a line from the pressure at the
// other and the rate. Each equation is coded in the units it is published in (Menon, "Gas Pipeline
// Hydraulics", 2005; GPSA Engineering Data Book): Q in scf/d, L in miles, D and roughness in
// inches, T in deg R, p in psia, base conditions 520 R and 14.7 psia. The engine's callers hold
// rates in MMscf/d and lengths in ft; the wrappers below convert at the call.

// Pipeline equation codes of a pipeline node (the dialog's choices); any other code means
// PipelineCullenderSmith.
enum PipelineEquation : int {
    PipelinePanhandleA = 1,
    PipelinePanhandleB = 2,
    PipelineAga = 3,
    PipelineCullenderSmith = 4,
    PipelineThreePhase = 5,
};

// The sentinels of a failed equation (a pressure that cannot be reached, or bad input).
inline constexpr double kPanhandleFailure = 99999.0;
inline constexpr double kAgaFailure = 9999.0;

inline constexpr double kBaseTemperature = 520.0;  // deg R
inline constexpr double kBasePressure = 14.7;      // psia

// The published forms, solved for the upstream pressure: p_up^2 = p_known^2 + (flow term)^(1/e)
// x (gravity term) x T_R x L x z. Q scf/d, L miles, D inches, T_R deg R. The failure sentinel is
// returned when p_up^2 is not positive or an input has no physical meaning (D, T_R or E not above
// 0, p_known below 0).
double WeymouthUpstreamPressure(double p_known, double Q_scfd, double L_miles, double D_in, double T_R, double g,
                                double z, double efficiency);
double PanhandleAUpstreamPressure(double p_known, double Q_scfd, double L_miles, double D_in, double T_R, double g,
                                  double z, double efficiency);
double PanhandleBUpstreamPressure(double p_known, double Q_scfd, double L_miles, double D_in, double T_R, double g,
                                  double z, double efficiency);
// AGA fully turbulent: transmission factor F = 4 log10(3.7 D / roughness), roughness in inches.
double AgaFullyTurbulentUpstreamPressure(double p_known, double Q_scfd, double L_miles, double D_in,
                                         double roughness_in, double T_R, double g, double z);
double AgaTransmissionFactor(double D_in, double roughness_in);

// The engine's pipeline evaluations: q MMscf/d, length ft, diameter inches, T deg F, g air = 1;
// z from GasZFactor at the known pressure (Panhandle, Weymouth) or, for AGA, at the known
// pressure and then at the mean of the known and first-pass pressures. A rate of 0 or below gives
// p_known (Panhandle, Weymouth). `flags` is not read.
float PanhandleAPipeline(float p_known, float q, int flags, float length, float diameter, float T, float g,
                         float efficiency);
float PanhandleBPipeline(float p_known, float q, int flags, float length, float diameter, float T, float g,
                         float efficiency);
float WeymouthPipeline(float p_known, float q, int flags, float length, float diameter, float T, float g,
                       float efficiency);
// A diameter below 0 is taken as 12 inches and a roughness of 0 or below as 0.0018 inches.
double AGAPipeline(double p_known, double q, double length, double diameter, double roughness, double T, double g);

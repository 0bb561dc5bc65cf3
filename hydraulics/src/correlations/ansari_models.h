// The sub-models of the Ansari mechanistic model. Everything here is in SI units: m, m/s, Pa,
// kg/m3, Pa s, N/m; gradients in Pa/m, positive against the upward flow.
#pragma once

#include <cstdint>

namespace tavik::ansari {

enum Pattern : int32_t {
    kNone = 0,
    kLiquid = 1,
    kGas = 2,
    kBubble = 3,
    kSlug = 4,
    kDispersedBubble = 5,
    kAnnular = 6,
};

// Sub-model results: 0 success, 1 failure, 3 an unconverged boundary iteration.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;
inline constexpr int kBoundaryNotConverged = 3;

inline constexpr double kG = 9.81;

struct Fluid {
    double theta = 0.0;      // inclination from the horizontal, radians
    double d = 0.0;          // m
    double roughness = 0.0;  // relative
    double p = 0.0;          // Pa
    double vsl = 0.0;        // m/s
    double vsg = 0.0;        // m/s
    double rhoL = 0.0;       // kg/m3
    double rhoG = 0.0;
    double muL = 0.0;  // Pa s
    double muG = 0.0;
    double sigma = 0.0;  // N/m
    double vm() const { return vsl + vsg; }
};

struct Gradients {
    double holdup = 0.0;
    double reynolds = 0.0;
    double elevation = 0.0;     // Pa/m
    double friction = 0.0;      // Pa/m
    double acceleration = 0.0;  // Pa/m
    double total = 0.0;         // Pa/m
    int32_t pattern = kNone;
    bool kineticCap = false;
};

// Inputs of the residual functions (each mode reads the ones it names).
struct ResidualInputs {
    double vm = 0.0, vsl = 0.0, vsg = 0.0;
    double vinf = 0.0;  // bubble-swarm rise velocity
    double vTB = 0.0;   // Taylor-bubble velocity
    double aLS = 0.0;   // gas fraction of the liquid slug
    double vGLS = 0.0;  // gas velocity in the slug
    double d = 0.0;
    double filmTerm = 0.0;               // muL / ((rhoL - rhoG) g)
    double xm = 0.0, ym = 0.0, z = 0.0;  // annular film balance
};

enum class ResidualMode : int32_t {
    BubbleHoldup = 1,      // x = HL
    TaylorBubble = 2,      // x = gas fraction of the Taylor bubble
    SlugFilm = 3,          // x = film thickness (m)
    AnnularFilm = 4,       // x = dimensionless film thickness
    AnnularStability = 5,  // x = dimensionless film thickness
};

// The residual F(x) of a mode and its derivative dF/dx.
void AnsariResidual(ResidualMode mode, double x, const ResidualInputs& in, double& f, double& df);

// Safeguarded Newton-bisection for F(x) = 0 between two ends where F changes sign (at most 100
// passes). 0 with the root, or 1 when the ends do not bracket a root or the passes run out.
int AnsariRootSafe(ResidualMode mode, double x1, double x2, double tolerance, const ResidualInputs& in, double& root);

// The bubble-swarm rise velocity 1.53 (g sigma (rhoL - rhoG) / rhoL^2)^0.25.
double bubbleRiseVelocity(const Fluid& f);

// Darcy friction factor of the bubble model: 64/Re, and Zigrang & Sylvester's explicit
// Colebrook above Re 2000.
double zigrangSylvesterFriction(double reynolds, double relativeRoughness);

int AnsariSinglePhase(const Fluid& f, double velocity, double density, double viscosity, Gradients& out);
int AnsariFlowPattern(const Fluid& f, int32_t& pattern);
int AnsariDispersedBubbleBoundary(const Fluid& f, double gasFraction, double& vsl, double& vsg);
int AnsariBubble(const Fluid& f, int32_t pattern, Gradients& out);
int AnsariSlug(const Fluid& f, Gradients& out);
// May turn the pattern into slug (4), in which case nothing else is written.
int AnsariAnnular(const Fluid& f, Gradients& out);

}  // namespace tavik::ansari

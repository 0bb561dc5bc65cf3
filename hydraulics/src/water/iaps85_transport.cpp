// Viscosity and thermal conductivity of water and steam after the IAPWS releases on the IAPS
// Formulation 1985 for the viscosity and for the thermal conductivity of ordinary water substance,
// with the densities and state derivatives of IF97. The viscosity carries no critical
// enhancement; the conductivity does.
#include "water/if97.h"
#include "water/if97_equations.h"
#include "water/if97_state.h"

#include <cmath>

namespace {

constexpr double kTStar = 647.226;      // K
constexpr double kRhoStar = 317.763;    // kg/m3
constexpr double kPStar = 221.15;       // bar
constexpr double kMuStar = 55.071e-6;   // Pa s
constexpr double kLambdaStar = 0.4945;  // W/(m K)

constexpr double kMu0[4] = {1.0, 0.978197, 0.579829, -0.202354};
// Residual viscosity H[i][j], i the power of (1/Tr - 1), j of (rhor - 1).
constexpr double kMu1[6][7] = {
    {0.5132047, 0.2151778, -0.2818107, 0.1778064, -0.0417661, 0.0, 0.0},
    {0.3205656, 0.7317883, -1.070786, 0.4605040, 0.0, -0.01578386, 0.0},
    {0.0, 1.241044, -1.263184, 0.2340379, 0.0, 0.0, 0.0},
    {0.0, 1.476783, 0.0, -0.4924179, 0.1600435, 0.0, -0.003629481},
    {-0.7782567, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {0.1885447, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
};

constexpr double kLambda0[4] = {1.0, 6.978267, 2.599096, -0.998254};
constexpr double kLambda1[5][6] = {
    {1.3293046, -0.40452437, 0.24409490, 0.018660751, -0.12961068, 0.044809953},
    {1.7018363, -2.2156845, 1.6511057, -0.76736002, 0.37283344, -0.11203160},
    {5.2246158, -10.124111, 4.9874687, -0.27297694, -0.43083393, 0.13333849},
    {8.7127675, -9.5000611, 4.3786606, -0.91783782, 0.0, 0.0},
    {-1.8525999, 0.93404690, 0.0, 0.0, 0.0, 0.0},
};

// Dimensionless viscosity mu / mu* = mu0 * mu1.
double reducedViscosity(double Tr, double rhor)
{
    // Powers by repeated multiplication, not a power call per term.
    double TrPowers[4];
    TrPowers[0] = 1.0;
    for (int i = 1; i < 4; ++i)
        TrPowers[i] = TrPowers[i - 1] * Tr;
    double sum0 = 0.0;
    for (int i = 0; i < 4; ++i)
        sum0 += kMu0[i] / TrPowers[i];
    const double mu0 = std::sqrt(Tr) / sum0;
    const double x = 1.0 / Tr - 1.0;
    const double y = rhor - 1.0;
    double yPowers[7];
    yPowers[0] = 1.0;
    for (int j = 1; j < 7; ++j)
        yPowers[j] = yPowers[j - 1] * y;
    double sum1 = 0.0;
    double xPower = 1.0;  // x^i
    for (int i = 0; i < 6; ++i, xPower *= x)
        for (int j = 0; j < 7; ++j)
            if (kMu1[i][j] != 0.0)
                sum1 += kMu1[i][j] * xPower * yPowers[j];
    return mu0 * std::exp(rhor * sum1);
}

bool inTransportDomain(double T, double p) { return T >= 273.15 && T <= 1073.15 && p > 0.0 && p <= 1000.0; }

}  // namespace

double iaps85Viscosity(double T, double rho) { return kMuStar * reducedViscosity(T / kTStar, rho / kRhoStar); }

double iaps85Conductivity(double T, double rho, double dpdT, double drhodp)
{
    const double Tr = T / kTStar;
    const double rhor = rho / kRhoStar;
    double sum0 = 0.0;
    for (int k = 0; k < 4; ++k)
        sum0 += kLambda0[k] / std::pow(Tr, k);
    const double lambda0 = std::sqrt(Tr) / sum0;
    double sum1 = 0.0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j)
            sum1 += kLambda1[i][j] * std::pow(1.0 / Tr - 1.0, i) * std::pow(rhor - 1.0, j);
    const double lambda1 = std::exp(rhor * sum1);
    // Critical enhancement, from the reduced state derivatives.
    const double dprdTr = dpdT * kTStar / kPStar;
    const double drhordpr = drhodp * kPStar / kRhoStar;
    const double mur = reducedViscosity(Tr, rhor);
    const double lambda2 = 0.0013848 / mur * std::pow(Tr / rhor, 2) * dprdTr * dprdTr
        * std::pow(std::fabs(rhor * drhordpr), 0.4678) * std::sqrt(rhor)
        * std::exp(-18.66 * (Tr - 1.0) * (Tr - 1.0) - std::pow(rhor - 1.0, 4));
    return kLambdaStar * (lambda0 * lambda1 + lambda2);
}

double if97ViscosityTP(double T, double p)
{
    if (!inTransportDomain(T, p))
        return -1.0;
    const double rho = if97DensityTP(T, p);
    if (rho <= 0.0)
        return rho;
    return iaps85Viscosity(T, rho);
}

double if97ConductivityTP(double T, double p)
{
    if (!inTransportDomain(T, p))
        return -1.0;
    const if97::StateDerivatives s = if97::stateDerivativesTP(T, p);
    if (s.rho <= 0.0)
        return s.rho;
    return iaps85Conductivity(T, s.rho, s.dpdT, s.drhodp);
}

// The quick paths of the water properties against the full formulas, to 1e-12 relative over the
// whole domain: a density computes gamma_pi (regions 1 and 2) or phi_delta (region 3) alone, from
// tables of powers, and the viscosity sums its terms from tables of powers as well. The
// verification tables of IF97 (if97_test.cpp) check the formulas themselves.
#include "water/if97.h"
#include "water/if97_equations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRelative = 1e-12;

// Temperatures across the domain (273.15 K to 1073.15 K) and pressures from 0.01 bar to 1000 bar,
// spaced evenly in the logarithm, with the states the callers meet most (hot water in wells,
// 370 K to 480 K and 10 to 700 bar) among them.
template <typename Check>
void OverTheDomain(Check check)
{
    for (int i = 0; i <= 160; ++i) {
        const double T = 273.15 + 5.0 * i;
        for (int j = 0; j <= 100; ++j) {
            const double p = 0.01 * std::pow(10.0, 0.05 * j);
            check(T, p);
        }
    }
}

TEST(If97FastPaths, DensityOfRegions1And2IsTheFullGibbsEquationsDensity)
{
    int checked = 0;
    OverTheDomain([&](double T, double p) {
        const int region = if97Region(T, p);
        if (region != 1 && region != 2)
            return;
        const double full = 1.0
            / (region == 1 ? if97Region1Property(If97Property::SpecificVolume, T, p)
                           : if97Region2Property(If97Property::SpecificVolume, T, p));
        const double fast = if97DensityTP(T, p);
        EXPECT_NEAR(fast, full, kRelative * full) << "region " << region << ", " << T << " K, " << p << " bar";
        ++checked;
    });
    EXPECT_GT(checked, 10000);
}

TEST(If97FastPaths, Region3DensityDerivativesAreTheFullHelmholtzOnes)
{
    // The region 3 density is found by Newton's method on p(rho), from phi_delta and
    // phi_deltadelta at each step: over region 3's temperatures and densities (and a little
    // beyond, where the Newton steps may go) they must give the full equation's pressure and slope.
    for (int i = 0; i <= 60; ++i) {
        const double T = 623.15 + 5.0 * i;
        for (int j = 1; j <= 160; ++j) {
            const double rho = 5.0 * j;
            const if97::HelmholtzDerivatives full = if97::region3Helmholtz(T, rho);
            const if97::PhiDelta fast = if97::region3PhiDelta(T, rho);
            // What Newton's method uses: the pressure, delta phi_delta, and its slope in density,
            // 2 delta phi_delta + delta^2 phi_deltadelta (phi_deltadelta alone crosses zero, where
            // no relative test holds).
            const double pressure = full.delta * full.fd;
            const double slope = 2.0 * full.delta * full.fd + full.delta * full.delta * full.fdd;
            EXPECT_NEAR(fast.delta * fast.fd, pressure, kRelative * std::fabs(pressure)) << T << " K, " << rho;
            // Inside the two-phase dome the slope crosses zero: it is held to the scale of its
            // two parts there.
            const double scale = std::fabs(2.0 * full.delta * full.fd) + std::fabs(full.delta * full.delta * full.fdd);
            EXPECT_NEAR(2.0 * fast.delta * fast.fd + fast.delta * fast.delta * fast.fdd, slope, kRelative * scale)
                << T << " K, " << rho << " kg/m3";
        }
    }
}

// The IAPS 1985 viscosity as the release writes it, term by term with its powers.
double ReleaseViscosity(double T, double rho)
{
    static constexpr double H0[4] = {1.0, 0.978197, 0.579829, -0.202354};
    static constexpr double H1[6][7] = {
        {0.5132047, 0.2151778, -0.2818107, 0.1778064, -0.0417661, 0.0, 0.0},
        {0.3205656, 0.7317883, -1.070786, 0.4605040, 0.0, -0.01578386, 0.0},
        {0.0, 1.241044, -1.263184, 0.2340379, 0.0, 0.0, 0.0},
        {0.0, 1.476783, 0.0, -0.4924179, 0.1600435, 0.0, -0.003629481},
        {-0.7782567, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
        {0.1885447, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    };
    const double Tr = T / 647.226;
    const double rhor = rho / 317.763;
    double sum0 = 0.0;
    for (int i = 0; i < 4; ++i)
        sum0 += H0[i] / std::pow(Tr, i);
    double sum1 = 0.0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 7; ++j)
            sum1 += H1[i][j] * std::pow(1.0 / Tr - 1.0, i) * std::pow(rhor - 1.0, j);
    return 55.071e-6 * std::sqrt(Tr) / sum0 * std::exp(rhor * sum1);
}

TEST(If97FastPaths, ViscosityIsTheReleaseFormulaAtTheDensity)
{
    int checked = 0;
    OverTheDomain([&](double T, double p) {
        const double rho = if97DensityTP(T, p);
        if (!(rho > 0.0))
            return;
        const double expected = ReleaseViscosity(T, rho);
        EXPECT_NEAR(if97ViscosityTP(T, p), expected, kRelative * expected) << T << " K, " << p << " bar";
        ++checked;
    });
    EXPECT_GT(checked, 10000);
}

}  // namespace

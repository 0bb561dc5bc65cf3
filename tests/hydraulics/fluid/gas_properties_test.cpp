// Gas z-factor, density and viscosity, and the oil-gas surface tension.
#include "fluid/co2_grids.h"
#include "fluid/gas_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(HallYarborough, AgreesWithTheStandingKatzChart)
{
    // Standing and Katz, "Density of Natural Gases", Trans. AIME 146 (1942) 140: the chart reads
    // 0.956 at Tpr 2.0, Ppr 1.5. Hall and Yarborough (1973) fit the chart within about 1 % away
    // from Tpr near 1, and the solve stops at |F| <= 1e-4 (up to 0.2 % more).
    EXPECT_NEAR(hallYarboroughZ(2.0, 1.5), 0.956, 0.012);
}

TEST(HallYarborough, SolvesTheEquationOfStateWithinItsTolerance)
{
    // The Hall-Yarborough equation solved to convergence (values of the published method at
    // Tpr 1.3, 1.5, 1.7 and 2.0): the loose solve stays within 0.3 %.
    struct Case {
        double Tpr, Ppr, z;
    };
    const Case cases[] = {
        {1.3, 0.5, 0.91763}, {1.3, 2.5, 0.63990}, {1.3, 4.5, 0.68811}, {1.5, 1.5, 0.85812},
        {1.5, 3.5, 0.76879}, {1.5, 6.5, 0.89064}, {1.7, 2.5, 0.87564}, {2.0, 5.5, 0.96978},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tpr " << c.Tpr << ", Ppr " << c.Ppr);
        EXPECT_NEAR(hallYarboroughZ(c.Tpr, c.Ppr), c.z, 0.003 * c.z);
    }
}

// The Hall-Yarborough equation F(y) and its coefficient A, from the published coefficients.
double hallYarboroughA(double Tpr)
{
    const double t = 1.0 / Tpr;
    return 0.06125 * t * std::exp(-1.2 * (1.0 - t) * (1.0 - t));
}

double hallYarboroughResidual(double Tpr, double Ppr, double y)
{
    const double t = 1.0 / Tpr;
    const double B = t * (14.76 - 9.76 * t + 4.58 * t * t);
    const double C = t * (90.7 - 242.2 * t + 42.4 * t * t);
    const double D = 2.18 + 2.82 * t;
    return -hallYarboroughA(Tpr) * Ppr + (y + y * y + y * y * y - y * y * y * y) / std::pow(1.0 - y, 3) - B * y * y
        + C * std::pow(y, D);
}

TEST(HallYarborough, SolvesTheEquationEverywhereInTheDomain)
{
    // Tpr 1.05 to 3 and Ppr up to 30: the returned z meets the stop test |F| <= 1e-4 (tighter at
    // low pressure). Newton alone from y = 0.001 overshot to y near 1 at states such as
    // (1.08, 4.2) and (1.57, 29.8), ran out of passes and answered the ideal gas.
    int unsolved = 0;
    for (int i = 0; i <= 195; ++i) {
        const double Tpr = 1.05 + 0.01 * i;
        const double A = hallYarboroughA(Tpr);
        for (int j = 1; j <= 600; ++j) {
            const double Ppr = 0.05 * j;
            const double z = hallYarboroughZ(Tpr, Ppr);
            const double residual = hallYarboroughResidual(Tpr, Ppr, A * Ppr / z);
            const double tolerance = std::min(1.0e-4, 0.002 * A * Ppr) * (1.0 + 1.0e-9);
            if (!(std::fabs(residual) <= tolerance) && ++unsolved <= 10)
                ADD_FAILURE() << "Tpr " << Tpr << " Ppr " << Ppr << " z " << z << " F " << residual;
        }
    }
    EXPECT_EQ(unsolved, 0);
}

// The root of F by bisection to the last bit: the reference for the solves started near it.
double hallYarboroughExactZ(double Tpr, double Ppr)
{
    double low = 0.0, high = 1.0;
    for (int i = 0; i < 200 && high - low > 0.0; ++i) {
        const double mid = 0.5 * (low + high);
        (hallYarboroughResidual(Tpr, Ppr, mid) < 0.0 ? low : high) = mid;
    }
    return hallYarboroughA(Tpr) * Ppr / low;
}

TEST(HallYarborough, StartedFromANeighbouringZItLandsNearTheRoot)
{
    // A traverse starts each point's solve from the last point's z. The answer still meets the
    // stop test everywhere. Away from the critical region (Tpr from 1.2), where the slope of F is
    // not small, the Newton step always taken from such a start leaves z within 0.05 % of the
    // root, where the stop test alone may leave it 0.2 % away (as from the cold start).
    int far = 0;
    for (int i = 0; i <= 39; ++i) {
        const double Tpr = 1.05 + 0.05 * i;
        const double A = hallYarboroughA(Tpr);
        for (int j = 2; j <= 300; ++j) {
            const double Ppr = 0.05 * j;
            const double zNear = hallYarboroughZ(Tpr, Ppr - 0.05);
            const double z = hallYarboroughZ(Tpr, Ppr, zNear);
            const double tolerance = std::min(1.0e-4, 0.002 * A * Ppr) * (1.0 + 1.0e-9);
            EXPECT_LE(std::fabs(hallYarboroughResidual(Tpr, Ppr, A * Ppr / z)), tolerance)
                << "Tpr " << Tpr << " Ppr " << Ppr;
            const double exact = hallYarboroughExactZ(Tpr, Ppr);
            if (Tpr >= 1.2 && std::fabs(z / exact - 1.0) > 5.0e-4 && ++far <= 10)
                ADD_FAILURE() << "Tpr " << Tpr << " Ppr " << Ppr << " z " << z << " root " << exact;
        }
    }
    EXPECT_EQ(far, 0);
}

TEST(HallYarborough, AStartOutsideTheBracketIsNotUsed)
{
    // A z that puts the start at y <= 0 or y >= 1, or is not a number, leaves the cold start and
    // its answer; a start inside the bracket but far from the root still ends at the root.
    for (const double zNear : {-1.0, 0.0, 1.0e-6, std::nan("")})
        EXPECT_EQ(hallYarboroughZ(1.5, 3.5, zNear), hallYarboroughZ(1.5, 3.5)) << zNear;
    for (const double zNear : {0.3, 5.0, 40.0})
        EXPECT_NEAR(hallYarboroughZ(1.5, 3.5, zNear), hallYarboroughExactZ(1.5, 3.5), 1.0e-4) << zNear;
}

TEST(HallYarborough, GravityOneGasAtSixtyDegreesAnd2500Psia)
{
    // Tpr 1.077, Ppr 3.839: the root of the equation is z = 0.5443 (bisection to 1e-12); the
    // unguarded solve answered 1.0 here, 84 % high.
    const double T = 60.0, p = 2500.0, gg = 1.0;
    double z = 0.0;
    calcZFactor(&T, &p, &gg, &z);
    EXPECT_NEAR(z, 0.5443, 0.003 * 0.5443);
}

TEST(HallYarborough, AgreesWithTheChartNearCriticalAndAtHighPressure)
{
    // Standing and Katz (1942) chart as digitized in the zFactor package (A. Reyes, files
    // sk_lp_tpr_105, sk_hp_tpr_105/120/170); Hall and Yarborough stray up to about 1.5 % from the
    // chart here. The first state is one the unguarded solve answered with 1.0.
    struct Reading {
        double Tpr, Ppr, z;
    };
    const Reading readings[] = {
        {1.05, 5.207, 0.688}, {1.05, 10.003, 1.231}, {1.2, 15.001, 1.642}, {1.7, 15.001, 1.439}};
    for (const Reading& r : readings) {
        SCOPED_TRACE(testing::Message() << "Tpr " << r.Tpr << ", Ppr " << r.Ppr);
        EXPECT_NEAR(hallYarboroughZ(r.Tpr, r.Ppr), r.z, 0.02);
    }
}

TEST(HallYarborough, UnusableInputGivesTheIdealGasNeverASentinel)
{
    EXPECT_EQ(hallYarboroughZ(1.5, 0.0), 1.0);
    EXPECT_EQ(hallYarboroughZ(1.5, -2.0), 1.0);
    EXPECT_EQ(hallYarboroughZ(NAN, 2.0), 1.0);
    EXPECT_EQ(hallYarboroughZ(1.5, NAN), 1.0);
    // Near atmospheric pressure z is close to 1, not the 4.8 an absolute stop test would accept.
    EXPECT_NEAR(hallYarboroughZ(1.5, 1e-4), 1.0, 1e-3);
    EXPECT_NEAR(hallYarboroughZ(1.5, 0.022), 0.997, 0.002);
}

TEST(GasZ, HighPressureCapAndCarbonDioxideBlend)
{
    const double gg = 0.7;
    const double Tpc = 169.0 + 314.0 * gg;
    const double Ppc = 708.75 - 57.5 * gg;
    EXPECT_EQ(calcGasZ(660.0, Tpc, 22000.0, Ppc, 0.0), 1.0);
    const double hydrocarbon = calcGasZ(660.0, Tpc, 2000.0, Ppc, 0.0);
    // yCO2 0 ignores the grids; outside the grids (50 F) they are ignored too.
    EXPECT_EQ(calcGasZ(510.0, Tpc, 2000.0, Ppc, 0.3), calcGasZ(510.0, Tpc, 2000.0, Ppc, 0.0));
    const double zCO2 = co2GridLookup(kCo2ZFactor, 200.0, 2000.0);
    EXPECT_NEAR(calcGasZ(660.0, Tpc, 2000.0, Ppc, 0.25), 0.25 * zCO2 + 0.75 * hydrocarbon, 1e-12);
    double z = 0.0;
    const double T = 200.0, p = 2000.0;
    calcZFactor(&T, &p, &gg, &z);
    EXPECT_DOUBLE_EQ(z, hydrocarbon);
    const double zero = 0.0;
    calcZFactor(&zero, &p, &gg, &z);
    EXPECT_EQ(z, 1.0);
}

TEST(GasViscosity, LeeGonzalezEakinWorkedExample)
{
    // Ahmed, Reservoir Engineering Handbook, the Lee-Gonzalez-Eakin example: M 20.85, 600 R,
    // 2000 psia, z 0.78 (gas density 8.3 lb/ft3): K 119.72, X 5.35, Y 1.33, viscosity 0.0173 cp.
    const double gg = 20.85 / 28.966;
    EXPECT_NEAR(calcGasViscosity(600.0, 2000.0, gg, 0.78, 0.0), 0.0173, 0.00005);
    EXPECT_EQ(calcGasViscosity(600.0, 15001.0, gg, 0.78, 0.0), 0.1);
}

TEST(GasDensity, IdealGasLimitAndBlend)
{
    // As p -> 0, z -> 1 and the density is gg 0.0764 p 520 / (14.7 T).
    const double TR = 620.0;
    const double p = 14.7;
    const double Bg = TR * 14.7 * 1.0 / (p * 520.0);
    EXPECT_NEAR(calcGasDensity(TR, p, Bg, 0.65, 0.0), 0.65 * 0.0764 * p * 520.0 / (14.7 * TR), 1e-12);
    const double base = calcGasDensity(TR, 1000.0, 0.015, 0.65, 0.0);
    const double rhoCO2 = co2GridLookup(kCo2Density, 160.0, 1000.0);
    EXPECT_NEAR(calcGasDensity(TR, 1000.0, 0.015, 0.65, 0.1), 0.9 * base + 0.1 * rhoCO2, 1e-12);
}

TEST(OilSurfaceTension, PolynomialScaledToTheReference)
{
    const double reference = 25.0;
    const struct {
        double p, sigma;
    } cases[] = {{0.0, 24.8895}, {1000.0, 11.6649}, {2000.0, 4.0968}, {3000.0, 1.1476}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_NEAR(calcOilSurfaceTension(&c.p, &reference), c.sigma, 1e-4);
    }
    const double high = 5000.0;
    EXPECT_EQ(calcOilSurfaceTension(&high, &reference), 0.1);
    const double half = 12.5;
    const double p = 1000.0;
    EXPECT_NEAR(calcOilSurfaceTension(&p, &half), calcOilSurfaceTension(&p, &reference) / 2.0, 1e-12);
}

}  // namespace

#include "engine/properties/co2_tables.h"
#include "engine/properties/gas_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

struct ChartReading {
    double Tpr, Ppr, z;
};

// Standing and Katz (Trans. AIME 146, 1942) chart, as digitized point by point from the published
// figure in the zFactor package (A. Reyes, files sk_lp_tpr_120/130/150/200). Hall and Yarborough
// fitted their equation to this chart; chart readings carry about +-0.005.
constexpr ChartReading kStandingKatz[] = {
    {1.2, 1.000, 0.779}, {1.2, 2.000, 0.554}, {1.2, 3.005, 0.534}, {1.2, 4.005, 0.607}, {1.2, 5.007, 0.695},
    {1.2, 6.005, 0.789}, {1.3, 1.002, 0.835}, {1.3, 2.009, 0.684}, {1.3, 3.008, 0.624}, {1.3, 4.001, 0.653},
    {1.3, 5.009, 0.719}, {1.3, 6.004, 0.802}, {1.5, 1.000, 0.900}, {1.5, 2.006, 0.822}, {1.5, 3.006, 0.776},
    {1.5, 4.006, 0.777}, {1.5, 5.008, 0.810}, {1.5, 6.005, 0.863}, {1.5, 8.001, 0.990}, {2.0, 1.002, 0.969},
    {2.0, 2.001, 0.947}, {2.0, 3.006, 0.937}, {2.0, 4.010, 0.939}, {2.0, 5.009, 0.955}, {2.0, 6.008, 0.986},
    {2.0, 8.005, 1.059},
};

TEST(HallYarboroughZ, MatchesStandingKatzChartWithinChartAccuracy)
{
    for (const ChartReading& c : kStandingKatz) {
        const ZFactorSolve solve = SolveHallYarborough(c.Tpr, c.Ppr);
        EXPECT_TRUE(solve.converged) << "Tpr " << c.Tpr << " Ppr " << c.Ppr;
        EXPECT_NEAR(solve.z, c.z, 0.01) << "Tpr " << c.Tpr << " Ppr " << c.Ppr;
    }
}

// The same digitization near the critical isotherm (sk_lp_tpr_105) and on the chart's
// high-pressure part (sk_hp_tpr_105/110/120/130/170, Ppr 10 to 15). There Hall and Yarborough
// stray further from the chart (up to about 1.5 %), so the check allows 0.02. At Tpr 1.05 and
// Ppr 5.207 Newton from the low-density start overshoots to y near 1 and did not settle.
constexpr ChartReading kStandingKatzHighPressure[] = {
    {1.05, 5.207, 0.688}, {1.05, 10.003, 1.231}, {1.05, 15.003, 1.751}, {1.1, 10.001, 1.209},
    {1.1, 15.000, 1.717}, {1.2, 10.305, 1.203},  {1.2, 15.001, 1.642},  {1.3, 10.361, 1.182},
    {1.3, 15.001, 1.585}, {1.7, 7.001, 0.968},   {1.7, 15.001, 1.439},
};

TEST(HallYarboroughZ, MatchesTheChartNearCriticalAndAtHighPressure)
{
    for (const ChartReading& c : kStandingKatzHighPressure) {
        const ZFactorSolve solve = SolveHallYarborough(c.Tpr, c.Ppr);
        EXPECT_TRUE(solve.converged) << "Tpr " << c.Tpr << " Ppr " << c.Ppr;
        EXPECT_NEAR(solve.z, c.z, 0.02) << "Tpr " << c.Tpr << " Ppr " << c.Ppr;
    }
}

// The Hall-Yarborough equation F(y) at reduced density y, from the published coefficients.
double HallYarboroughResidual(double Tpr, double Ppr, double y)
{
    const double t = 1.0 / Tpr;
    const double A = 0.06125 * t * std::exp(-1.2 * (1.0 - t) * (1.0 - t));
    const double B = t * (14.76 - 9.76 * t + 4.58 * t * t);
    const double C = t * (90.7 - 242.2 * t + 42.4 * t * t);
    const double D = 2.18 + 2.82 * t;
    return -A * Ppr + (y + y * y + y * y * y - y * y * y * y) / std::pow(1.0 - y, 3) - B * y * y + C * std::pow(y, D);
}

double ReducedDensity(double Tpr, double Ppr, double z)
{
    const double t = 1.0 / Tpr;
    return 0.06125 * t * std::exp(-1.2 * (1.0 - t) * (1.0 - t)) * Ppr / z;
}

// Every state of the forecast's domain (Tpr 1.05 to 3, Ppr up to 30) is solved: the returned z
// satisfies the equation to the solve's tolerance. Newton alone from y = 0.001 jumped to y near 1
// at states such as (1.08, 4.2) and (1.57, 29.8) and ran out of passes.
TEST(HallYarboroughZ, SolvesTheEquationEverywhereInTheDomain)
{
    int unsolved = 0;
    for (int i = 0; i <= 195; ++i) {
        const double Tpr = 1.05 + 0.01 * i;
        for (int j = 1; j <= 600; ++j) {
            const double Ppr = 0.05 * j;
            const ZFactorSolve solve = SolveHallYarborough(Tpr, Ppr);
            const double residual = HallYarboroughResidual(Tpr, Ppr, ReducedDensity(Tpr, Ppr, solve.z));
            if (!solve.converged || !(std::fabs(residual) < 1.0e-6)) {
                if (++unsolved <= 10)
                    ADD_FAILURE() << "Tpr " << Tpr << " Ppr " << Ppr << " z " << solve.z << " F " << residual;
            }
        }
    }
    EXPECT_EQ(unsolved, 0);
}

// A gas of gravity 1.0 at 60 F and 2,500 psia (Tpr 1.077, Ppr 3.839): the root of the equation is
// z = 0.5443 (bisection to 1e-12); plain Newton stopped at 0.485 and called it a failure.
TEST(GasZFactor, GravityOneGasAtSixtyDegreesAnd2500Psia)
{
    const long before = HallYarboroughFailureCount();
    const double z = GasZFactor(60.0 + 460.0, TpcFromGravity(1.0), 2500.0, PpcFromGravity(1.0), 0.0);
    EXPECT_NEAR(z, 0.5443, 0.0002);
    EXPECT_EQ(HallYarboroughFailureCount(), before);
}

// Above the domain the bracketed solve still finds the root; only states with no root (a
// pressure or temperature that is not a number or unbounded) fall back, and are counted.
TEST(HallYarboroughZ, ConvergesBeyondTheDomainAndFailsOnlyWithoutARoot)
{
    const double states[][2] = {{1.0, 2.0}, {1.01, 1.5}, {1.02, 3.0}, {1.05, 60.0}, {3.0, 100.0}, {20.0, 30.0}};
    for (const auto& s : states) {
        const ZFactorSolve solve = SolveHallYarborough(s[0], s[1]);
        EXPECT_TRUE(solve.converged) << "Tpr " << s[0] << " Ppr " << s[1];
    }
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& s : {std::pair{1.5, inf}, std::pair{inf, 2.0}, std::pair{nan, 2.0}}) {
        const ZFactorSolve solve = SolveHallYarborough(s.first, s.second);
        EXPECT_FALSE(solve.converged) << "Tpr " << s.first << " Ppr " << s.second;
        EXPECT_EQ(solve.z, 1.0);
    }
}

// Guo, Lyons and Ghalambor, Petroleum Production Engineering (2007), spreadsheet example of the
// Hall-Yarborough method: Tpr 1.618967, Ppr 2.891013; the converged root is 0.8362 (the book
// prints 0.8384 with a residual of -2.2e-4 left in its Newton iteration).
TEST(HallYarboroughZ, ReproducesGuoSpreadsheetExample)
{
    EXPECT_NEAR(HallYarboroughZ(1.618967, 2.891013), 0.8362, 0.0005);
}

TEST(HallYarboroughZ, LowReducedPressureIsIdealGas)
{
    EXPECT_EQ(HallYarboroughZ(1.5, 14.0 / 600.0), 1.0);
    EXPECT_EQ(HallYarboroughZ(1.5, 0.0), 1.0);
    EXPECT_EQ(HallYarboroughZ(1.5, -3.0), 1.0);
}

TEST(HallYarboroughZ, TemperaturesAtOrBelowCriticalUseTheCriticalIsotherm)
{
    EXPECT_EQ(HallYarboroughZ(1.01, 2.0), HallYarboroughZ(1.0, 2.0));
    EXPECT_EQ(HallYarboroughZ(0.7, 2.0), HallYarboroughZ(1.0, 2.0));
}

// Whatever the input, callers get a positive finite z, never the -1 of a failed solve.
TEST(HallYarboroughZ, NeverAnswersANonPositiveOrNonFiniteZ)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double temperatures[] = {-1.0, 0.0, 0.5, 1.0, 1.05, 1.2, 2.0, 3.0, nan, inf};
    const double pressures[] = {-5.0, 0.0, 0.5, 5.0, 15.0, 30.0, 60.0, 200.0, nan, inf};
    for (double Tpr : temperatures)
        for (double Ppr : pressures) {
            const double z = HallYarboroughZ(Tpr, Ppr);
            EXPECT_TRUE(std::isfinite(z) && z > 0.0) << "Tpr " << Tpr << " Ppr " << Ppr << " z " << z;
        }
}

TEST(HallYarboroughZ, FailedSolveIsReportedAndCounted)
{
    const long before = HallYarboroughFailureCount();
    const ZFactorSolve solve = SolveHallYarborough(1.0, std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(solve.converged);
    EXPECT_GT(solve.z, 0.0);
    HallYarboroughZ(1.5, std::numeric_limits<double>::infinity());
    EXPECT_GT(HallYarboroughFailureCount(), before);
}

TEST(PseudoCriticals, StandingLinearFormsAtGravity07)
{
    EXPECT_NEAR(TpcFromGravity(0.7), 388.8, 1e-9);
    EXPECT_NEAR(PpcFromGravity(0.7), 668.5, 1e-9);
}

TEST(GasZFactor, UsesReducedTemperatureAndPressure)
{
    EXPECT_DOUBLE_EQ(GasZFactor(1.5 * 400.0, 400.0, 2.0 * 650.0, 650.0, 0.0), HallYarboroughZ(1.5, 2.0));
}

TEST(GasZFactor, BlendsWithPureCO2OnTheGridOnly)
{
    const double Tpc = 380.0, Ppc = 670.0, y = 0.3;
    // 150 F and 2000 psia lie on the CO2 grid.
    const double T_R = 610.0, p = 2000.0;
    const double zHc = GasZFactor(T_R, Tpc, p, Ppc, 0.0);
    EXPECT_NEAR(GasZFactor(T_R, Tpc, p, Ppc, y), (1.0 - y) * zHc + y * CO2ZFactor(T_R, p), 1e-12);
    // 50 psia is below the grid: the hydrocarbon z unchanged.
    EXPECT_EQ(GasZFactor(T_R, Tpc, 50.0, Ppc, y), GasZFactor(T_R, Tpc, 50.0, Ppc, 0.0));
}

TEST(MixWithCO2Value, BlendsTowardCO2Gravity)
{
    EXPECT_DOUBLE_EQ(MixWithCO2Value(0.6, 0.0), 0.6);
    EXPECT_DOUBLE_EQ(MixWithCO2Value(0.6, 0.5), 0.9);
}

}  // namespace

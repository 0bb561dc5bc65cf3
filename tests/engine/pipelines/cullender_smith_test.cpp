#include "engine/pipelines/cullender_smith.h"
#include "engine/properties/gas_properties.h"
#include "model/util/status_messages.h"
#include "tests/model/store/store_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Colebrook (1939) Moody factors: Re 1e5 with e/D 1e-4 gives 0.01851; the rough-pipe law at
// Re 2e6 with e/D 6e-4 gives 0.0174 (Nikuradse), Colebrook 0.01763. The routine returns a quarter.
TEST(PipeFrictionFactor, NearColebrookAndRoughPipeLaw)
{
    EXPECT_NEAR(4.0 * PipeFrictionFactor(1e5, 1e-4), 0.01851, 0.0002);
    EXPECT_NEAR(4.0 * PipeFrictionFactor(2e6, 6e-4), 0.01763, 0.0003);
    EXPECT_DOUBLE_EQ(4.0 * PipeFrictionFactor(1000.0, 1e-4), 64.0 / 1000.0);
    EXPECT_EQ(PipeFrictionFactor(0.0, 1e-4), 0.0);
}

// The average-temperature-and-z form of the static gas column (Katz et al., Handbook of Natural
// Gas Engineering, 1959): p_ws = p_ts exp(0.01875 g H / (z T)), solved with z at the mean
// pressure. The Cullender-Smith integral agrees within its 0.3% tolerance.
TEST(CullenderSmith, StaticColumnMatchesTheAverageForm)
{
    const double pt = 2000.0, H = 10000.0, g = 0.6, T1 = 100.0, T2 = 200.0;
    const double Tbar = (T1 + T2) / 2.0 + 460.0;
    double pw = pt;
    for (int pass = 0; pass < 50; ++pass) {
        const double z = GasZFactor(Tbar, TpcFromGravity(g), (pt + pw) / 2.0, PpcFromGravity(g), 0.0);
        pw = pt * std::exp(0.01875 * g * H / (z * Tbar));
    }
    const GasTraverse t = CullenderSmithTraverse(pt, 0.0, H, H, 2.441, 0.0018, T1, T2, g, 0.0);
    EXPECT_TRUE(t.converged);
    EXPECT_NEAR(t.pressure, pw, 0.003 * pw);
}

// Flowing well, average-temperature-and-z form (Guo, Lyons and Ghalambor, Petroleum Production
// Engineering, 2007, eq. 4.10): p_wf^2 = e^s p_wh^2 + 6.67e-4 (e^s - 1) f_M q^2 z^2 T^2 / (d^5
// cos), s = 0.0375 g L cos / (z T); q Mscf/d, d in, f_M the Moody factor.
TEST(CullenderSmith, FlowingWellMatchesTheAverageForm)
{
    const double pt = 800.0, q = 2000.0, g = 0.71, L = 10000.0, d = 2.441, e = 0.0018;
    const double T1 = 150.0, T2 = 200.0, Tbar = 175.0 + 460.0;
    double pw = pt;
    for (int pass = 0; pass < 50; ++pass) {
        const double pbar = (pt + pw) / 2.0;
        const double z = GasZFactor(Tbar, TpcFromGravity(g), pbar, PpcFromGravity(g), 0.0);
        const double mu = GasViscosity(175.0, pbar, g, z, 0.0);
        const double fM = 4.0 * PipeFrictionFactor(20011.0 * g * q / 1000.0 / mu / d, e / d);
        const double s = 0.0375 * g * L / (z * Tbar);
        pw = std::sqrt(std::exp(s) * pt * pt
                       + 6.67e-4 * (std::exp(s) - 1.0) * fM * q * q * z * z * Tbar * Tbar / std::pow(d, 5.0));
    }
    const GasTraverse t = CullenderSmithTraverse(pt, q, L, L, d, e, T1, T2, g, 0.0);
    EXPECT_TRUE(t.converged);
    EXPECT_NEAR(t.pressure, pw, 0.005 * pw);
}

TEST(CullenderSmith, DegenerateLines)
{
    EXPECT_EQ(CullenderSmithPipeline(800.0, 2000.0, 5000, 5000, 0.0, 0.0018, 100, 150, 0.7, 0.0), 0.0);
    EXPECT_EQ(CullenderSmithPipeline(800.0, 2000.0, 5000, 0.0, 2.441, 0.0018, 100, 150, 0.7, 0.0), 800.0);
    EXPECT_EQ(CullenderSmithPipeline(800.0, 0.0, 0.0, 5000, 2.441, 0.0018, 100, 150, 0.7, 0.0), 800.0);
    EXPECT_EQ(CullenderSmithPipeline(0.2, 0.0, 0.0, 5000, 2.441, 0.0018, 100, 150, 0.7, 0.0), 1.0);
    EXPECT_EQ(CullenderSmithPipeline(-50.0, 0.0, 0.0, 5000, 2.441, 0.0018, 100, 150, 0.7, 0.0), 1.0);
}

TEST(CullenderSmith, ProducingNeverBelowTheKnownPressureInjectingMay)
{
    // Downhill horizontal-ish line producing: friction only adds.
    const double producing =
        CullenderSmithPipeline(1000.0, 3000.0, -2000.0, 8000.0, 2.441, 0.0018, 150, 150, 0.65, 0.0);
    EXPECT_GE(producing, 1000.0);
    // Injection down a horizontal line: the far end lies below the known one.
    const double injecting = CullenderSmithPipeline(1000.0, -3000.0, 0.0, 8000.0, 2.441, 0.0018, 150, 150, 0.65, 0.0);
    EXPECT_LT(injecting, 1000.0);
    EXPECT_GT(injecting, 0.0);
}

TEST(CullenderSmith, HeavyGasUsesCappedGravityForPropertiesOnly)
{
    // Static column: the elevation term uses the full gravity, so 1.3 weighs more than 1.1.
    const double heavy = CullenderSmithPipeline(1000.0, 0.0, 5000, 5000, 2.441, 0.0018, 100, 150, 1.3, 0.0);
    const double capped = CullenderSmithPipeline(1000.0, 0.0, 5000, 5000, 2.441, 0.0018, 100, 150, 1.1, 0.0);
    EXPECT_GT(heavy, capped);
}

TEST(CullenderSmith, AnswersAreAlwaysPressures)
{
    // Extreme rates through small pipe: capped at 25,000 psia, never a rate or NaN.
    const GasTraverse t = CullenderSmithTraverse(1000.0, 5.0e6, 10000, 10000, 1.0, 0.0018, 100, 200, 0.7, 0.0);
    EXPECT_TRUE(std::isfinite(t.pressure));
    EXPECT_LE(t.pressure, 25000.0);
    EXPECT_GE(t.pressure, 1000.0);
}

// Injecting 50 MMscf/d down half-inch pipe cannot be carried: the iteration runs away below
// vacuum. The answer is a failed traverse at the 1.0 psia floor, never a negative pressure.
class CullenderSmithMessages : public StoreTest {};

TEST_F(CullenderSmithMessages, RunawayInjectionFailsAtTheFloorAndSaysSo)
{
    const GasTraverse t = CullenderSmithTraverse(500.0, -50000.0, -8000.0, 10000.0, 0.5, 0.0018, 100, 200, 0.7, 0.0);
    EXPECT_FALSE(t.converged);
    EXPECT_EQ(t.pressure, 1.0);
    ClearStatusMessages();
    EXPECT_EQ(CullenderSmithPipeline(500.0, -50000.0, -8000.0, 10000.0, 0.5, 0.0018, 100, 200, 0.7, 0.0), 1.0);
    ASSERT_EQ(g_StatusMessages->count, 1);
    EXPECT_NE(std::string(g_StatusMessages->line[0]).find("The dry gas traverse did not converge"), std::string::npos);
}

}  // namespace

#include "engine/pipelines/cullender_smith.h"
#include "engine/properties/gas_properties.h"
#include "model/util/status_messages.h"
#include "tests/model/store/store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The average-temperature-and-z form above, for a line at any inclination: cos = tvd/md, the
// outlet pressure p_out known, the inlet pressure returned. Friction and column as the traverse
// takes them, at the mean pressure.
double AverageFormInlet(double pOut, double q, double tvd, double md, double d, double e, double T, double g)
{
    const double TR = T + 460.0, cosine = tvd / md;
    double pIn = pOut;
    for (int pass = 0; pass < 50; ++pass) {
        const double pbar = (pOut + pIn) / 2.0;
        const double z = GasZFactor(TR, TpcFromGravity(g), pbar, PpcFromGravity(g), 0.0);
        const double mu = GasViscosity(T, pbar, g, z, 0.0);
        const double fM = 4.0 * PipeFrictionFactor(20011.0 * g * q / 1000.0 / mu / d, e / d);
        const double s = 0.0375 * g * md * cosine / (z * TR);
        pIn = std::sqrt(std::exp(s) * pOut * pOut
                        + 6.67e-4 * (std::exp(s) - 1.0) / cosine * fM * q * q * z * z * TR * TR / std::pow(d, 5.0));
    }
    return pIn;
}

// A 17-inch line of 7.4 miles that falls 39 ft (a generated field's pipeline, read into its table
// from 202 to 903 psia and up to 51 MMscf/d): at the rates it carries, friction outweighs the gas
// column, and the traverse meets the average form at the corners of its table.
TEST(CullenderSmith, GentlyFallingLineMatchesTheAverageForm)
{
    const double d = 17.005, md = 39196.0, tvd = -39.0, e = 0.0006, T = 94.0, g = 0.677;
    struct Case {
        double pOut, q;
    };
    for (const Case c : {Case{202.0, 51000.0}, Case{502.4, 24000.0}, Case{903.0, 51000.0}, Case{202.0, 24000.0}}) {
        const GasTraverse t = CullenderSmithTraverse(c.pOut, c.q, tvd, md, d, e, T, T, g, 0.0);
        const double hand = AverageFormInlet(c.pOut, c.q, tvd, md, d, e, T, g);
        EXPECT_TRUE(t.converged) << c.pOut << " psia, " << c.q << " Mscf/d";
        // The drop itself, not just the pressure, within a few percent and a tenth of a psi.
        EXPECT_NEAR(t.pressure - c.pOut, hand - c.pOut, 0.03 * (hand - c.pOut) + 0.1) << c.pOut << ", " << c.q;
    }
}

// A 36-inch line of 5,523 ft that falls 92 ft, 1,175 psia at its outlet: its gas column gains
// about 3.4 psi on the way down, more than the friction of any rate its table reads loses, so the
// inlet would lie below the outlet (the average form says so). A producing rate is held to the
// outlet pressure, and the traverse settles there, converged, and says nothing.
class CullenderSmithFalling : public StoreTest {};

TEST_F(CullenderSmithFalling, ColumnOutweighingFrictionSettlesAtTheKnownPressure)
{
    const double d = 36.0, md = 5523.0, tvd = -92.0, e = 0.0006, T = 60.0, g = 0.693, pOut = 1175.0;
    ClearStatusMessages();
    for (const double q : {1.0, 33000.0, 135000.0, 169500.0}) {
        EXPECT_LT(AverageFormInlet(pOut, q, tvd, md, d, e, T, g), pOut) << q;
        const GasTraverse t = CullenderSmithTraverse(pOut, q, tvd, md, d, e, T, T, g, 0.0);
        EXPECT_TRUE(t.converged) << q;
        EXPECT_FALSE(t.cannotFlow) << q;
        EXPECT_EQ(t.pressure, pOut) << q;
        EXPECT_EQ(CullenderSmithPipeline(pOut, q, tvd, md, d, e, T, T, g, 0.0), pOut);
    }
    EXPECT_EQ(g_StatusMessages->count, 0);
}

// A 17.6-inch line of 18,295 ft that falls 14 ft (a generated field's jumper, read into its table
// from 458 to 1,159 psia and up to 55 MMscf/d). Near 13 MMscf/d at 458 psia the gas column gains
// about what the friction loses: a little above the outlet pressure the two balance, and past that
// pressure the integrand turns negative through a pole. A traverse whose first guess lay past it
// ran off to the 25,000 psia cap and settled there. Every rate lands on the average form, or on
// the outlet pressure where the column outweighs the friction, within the traverse's 0.3%.
TEST(CullenderSmith, FallingLineNearTheBalanceOfColumnAndFrictionStaysOnTheAverageForm)
{
    const double d = 17.646, md = 18295.0, tvd = -14.0, e = 0.0006, T = 70.0, g = 0.635;
    for (const double pOut : {458.0, 631.0, 807.0}) {
        for (double q = 1000.0; q <= 55000.0; q += 500.0) {
            const GasTraverse t = CullenderSmithTraverse(pOut, q, tvd, md, d, e, T, T, g, 0.0);
            const double hand = std::max(AverageFormInlet(pOut, q, tvd, md, d, e, T, g), pOut);
            EXPECT_TRUE(t.converged) << pOut << " psia, " << q << " Mscf/d";
            EXPECT_NEAR(t.pressure, hand, 0.003 * hand) << pOut << " psia, " << q << " Mscf/d";
        }
    }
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
// vacuum. The answer is the 1.0 psia floor, never a negative pressure, and the line says the rate
// cannot flow, not that an answer was missed.
class CullenderSmithMessages : public StoreTest {};

TEST_F(CullenderSmithMessages, RunawayInjectionCannotFlowAndSaysSo)
{
    const GasTraverse t = CullenderSmithTraverse(500.0, -50000.0, -8000.0, 10000.0, 0.5, 0.0018, 100, 200, 0.7, 0.0);
    EXPECT_FALSE(t.converged);
    EXPECT_TRUE(t.cannotFlow);
    EXPECT_EQ(t.pressure, 1.0);
    ClearStatusMessages();
    EXPECT_EQ(CullenderSmithPipeline(500.0, -50000.0, -8000.0, 10000.0, 0.5, 0.0018, 100, 200, 0.7, 0.0), 1.0);
    ASSERT_EQ(g_StatusMessages->count, 1);
    EXPECT_NE(std::string(g_StatusMessages->line[0])
                  .find("The dry gas traverse cannot flow 50.00 MMscf/d from 500.0 psia; 1.0 psia is used"),
              std::string::npos)
        << g_StatusMessages->line[0];
}

// A 1-inch line of 10,000 ft rising 1,000 ft, 800 psia at its outlet. Its inlet pressure climbs
// steeply with the rate: 13.25 MMscf/d needs 24,248 psia and 13.5 MMscf/d 24,960, both found
// near the 25,000 psia cap. From 13.75 MMscf/d on no pressure within the cap carries the rate, and
// the iteration settles on the cap itself: the traverse did not converge, and says so, though the
// pressure it hands back is still the cap. (The extreme rate is 5,000 MMscf/d up 10,000 ft of it.)
TEST_F(CullenderSmithMessages, SettlingOnThePressureCapDidNotConverge)
{
    const double d = 1.0, e = 0.0018, T = 80.0, g = 0.565, pOut = 800.0;
    struct Case {
        double q, tvd, md;
        double found;  // psia; 0 where the rate needs more than the cap
    };
    for (const Case c : {Case{10000.0, 1000.0, 10000.0, 15895.0}, Case{13250.0, 1000.0, 10000.0, 24248.0},
                         Case{13500.0, 1000.0, 10000.0, 24960.0}, Case{13750.0, 1000.0, 10000.0, 0.0},
                         Case{25000.0, 1000.0, 10000.0, 0.0}, Case{5.0e6, 10000.0, 10000.0, 0.0}}) {
        const GasTraverse t = CullenderSmithTraverse(pOut, c.q, c.tvd, c.md, d, e, T, T, g, 0.0);
        EXPECT_FALSE(t.cannotFlow) << c.q;
        ClearStatusMessages();
        EXPECT_EQ(CullenderSmithPipeline(pOut, c.q, c.tvd, c.md, d, e, T, T, g, 0.0), t.pressure) << c.q;
        if (c.found > 0.0) {
            EXPECT_TRUE(t.converged) << c.q;
            EXPECT_NEAR(t.pressure, c.found, 0.003 * c.found) << c.q;
            EXPECT_LT(t.pressure, kTraversePressureCap) << c.q;
            EXPECT_EQ(g_StatusMessages->count, 0) << c.q;
        } else {
            EXPECT_FALSE(t.converged) << c.q;
            EXPECT_EQ(t.pressure, kTraversePressureCap) << c.q;
            ASSERT_EQ(g_StatusMessages->count, 1) << c.q;
            EXPECT_NE(std::string(g_StatusMessages->line[0])
                          .find("The dry gas traverse did not converge; its last pressure, 25000.0 psia, is used"),
                      std::string::npos)
                << g_StatusMessages->line[0];
        }
    }
}

// A generated field's well read up its tubing (2.441 in, 13,755 ft, 250 deg F at the bottom,
// 123 at the wellhead) from a bottom-hole pressure of 3,956 psia: the tubing carries 22 MMscf/d
// to a wellhead pressure above 700 psia, and no wellhead pressure at all from 23 MMscf/d on, where
// the whole fall to vacuum is shorter than the tubing. Those rates cannot flow; the traverse has
// not failed to find a pressure that exists. From a bottom-hole pressure of 1 psia nothing flows.
TEST(CullenderSmith, RateTheTubingCannotCarryUpwardCannotFlow)
{
    const double pBottom = 3956.3457, tvd = -13755.0, md = 13756.0, d = 2.441, e = 0.0006;
    const double Tb = 250.2, Tw = 123.0, g = 0.6849, y = 0.0066;
    struct Case {
        double q;
        bool flows;
    };
    double last = pBottom;
    for (const Case c :
         {Case{10000.0, true}, Case{20000.0, true}, Case{22000.0, true}, Case{23000.0, false}, Case{28971.0, false}}) {
        const GasTraverse t = CullenderSmithTraverse(pBottom, -c.q, tvd, md, d, e, Tb, Tw, g, y);
        EXPECT_EQ(t.converged, c.flows) << c.q;
        EXPECT_EQ(t.cannotFlow, !c.flows) << c.q;
        if (c.flows) {
            EXPECT_LT(t.pressure, last) << c.q;  // more gas, less pressure left at the top
            EXPECT_GT(t.pressure, 1.0) << c.q;
            last = t.pressure;
        } else {
            EXPECT_EQ(t.pressure, 1.0) << c.q;
        }
    }
    const GasTraverse fromVacuum =
        CullenderSmithTraverse(1.0, -7701.0, -9837.0, 10249.0, d, e, 216.2, 87.0, 0.6309, 0.0);
    EXPECT_TRUE(fromVacuum.cannotFlow);
    EXPECT_EQ(fromVacuum.pressure, 1.0);
}

}  // namespace

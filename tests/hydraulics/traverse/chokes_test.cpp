// Restrictions and chokes.
#include "chokes/restriction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavik {
namespace {

struct ChokeAnswer {
    double pressureOut = 0.0;
    double drop = 0.0;
    int32_t critical = -1;
    int32_t status = -1;
};

ChokeAnswer choke(double size, double Qo, double Qw, double Qg, double p, int32_t method, int32_t direction,
                  double pipe = 2.441, double temperatureR = 580.0)
{
    ChokeAnswer a;
    restriction(size, pipe, Qo, Qw, Qg, temperatureR, 1.1, 1.0, 0.65, (0.85 + 1.0) / 2, 0.85, 1.0, p, method, direction,
                0, &a.pressureOut, &a.drop, &a.critical, &a.status);
    return a;
}

TEST(CriticalRatio, IdealGas)
{
    // (2/(k+1))^(k/(k-1)) for k = 1.31; fluids.compressible.P_critical_flow(1, 1.31) = 0.5439270.
    EXPECT_NEAR(idealCriticalRatio(1.31), 0.5439270, 1e-7);
    EXPECT_DOUBLE_EQ(criticalPressureRatio(0.3, 1.31, 0), idealCriticalRatio(1.31));
    EXPECT_DOUBLE_EQ(criticalPressureRatio(0.3, 1.31, 7), idealCriticalRatio(1.31));
    const double twoPhase = criticalPressureRatio(0.9, 1.31, 1);
    EXPECT_GT(twoPhase, 0.0);
    EXPECT_LT(twoPhase, 1.0);
}

// Gilbert (1954), "Flowing and Gas-Lift Well Performance", API Drilling and Production Practice,
// p. 143: p_wh = 435 R^0.546 q / S^1.89 (R Mscf/bbl, S 64ths). Worked example (pengtools wiki,
// "Gilbert choke equation", after Brown 1984, "The Technology of Artificial Lift Methods" vol. 4):
// 600 bbl/d, GLR 400 scf/bbl, 22/64 in bean: 460 psig upstream (474.7 psia). The line pressure
// 180 psia is below 0.7 of it, so the flow is critical. The choke answers the gauge figure, as the
// correlation is published, and says so.
TEST(Restriction, GilbertPublishedExample)
{
    // All liquid is oil; a tiny water rate stands for none.
    const double qo = 600.0, qg = 0.4 * 600.0;
    const ChokeAnswer a = choke(22.0 / 64.0, qo, 0.0, qg, 180.0, 0, 1);
    EXPECT_EQ(a.critical, 1);
    EXPECT_EQ(a.status, 0);
    // The example prints three figures; this form of the constant (10 x 1000^0.546 = 434.9 for 435)
    // gives 458.9.
    EXPECT_NEAR(a.pressureOut, 460.0, 2.0);
    EXPECT_NEAR(a.drop, a.pressureOut - 180.0, 1e-9);
    EXPECT_TRUE(answersGaugePressure(qo, 0.0, qg, 1, a.critical));
}

// Only the Gilbert-type critical answer with a known outlet is a gauge pressure: the known-inlet
// side, subcritical flow and the gas nozzle all answer psia.
TEST(Restriction, OnlyGilbertTypeCriticalFlowAnswersGaugePressure)
{
    const ChokeAnswer knownInlet = choke(0.25, 800, 200, 500, 1000.0, 0, -1);
    EXPECT_FALSE(answersGaugePressure(800, 200, 500, -1, knownInlet.critical));
    const ChokeAnswer subcritical = choke(1.5, 100, 0, 10, 500.0, 0, 1);
    EXPECT_EQ(subcritical.critical, 0);
    EXPECT_FALSE(answersGaugePressure(100, 0, 10, 1, subcritical.critical));
    const ChokeAnswer gas = choke(0.5, 1, 1, 5000, 500.0, 0, 1);
    EXPECT_FALSE(answersGaugePressure(1, 1, 5000, 1, gas.critical));
    EXPECT_TRUE(answersGaugePressure(800, 200, 500, 1, 1));
    EXPECT_TRUE(answersGaugePressure(800, 200, 500, 7, 1)) << "any direction but -1 knows the outlet";
}

// Four coefficient sets on one case: known outlet 100 psia, 800 stb/d oil, 200 bbl/d water,
// 500 Mscf/d (GLR 0.5 Mscf/bbl), 32/64 in bean. Critical inlet pressure p = a qL R^b / S^c (psig) with
// Gilbert (10, 0.546, 1.89), Ros (17.4, 0.5, 2.0), Baxendell (9.56, 0.546, 1.93) and Achong
// (3.82, 0.65, 1.88), the constants tabulated by Brill & Mukherjee, SPE Monograph 17 (1999).
TEST(Restriction, FourCoefficientSetsAtKnownOutlet)
{
    const double expected[4] = {425.50, 379.96, 354.12, 321.15};
    for (int32_t method = 0; method < 4; ++method) {
        const ChokeAnswer a = choke(0.5, 800, 200, 500, 100.0, method, 1);
        EXPECT_EQ(a.critical, 1) << method;
        EXPECT_EQ(a.status, 0) << method;
        EXPECT_NEAR(a.pressureOut, expected[method], 0.02) << method;
    }
    // A method outside 0 to 3 uses Gilbert's set.
    EXPECT_NEAR(choke(0.5, 800, 200, 500, 100.0, 7, 1).pressureOut, 425.50, 0.02);
}

TEST(Restriction, CriticalSubcriticalSwitch)
{
    // Known inlet 1,000 psia, 1,000 bbl/d at GLR 0.5: Gilbert's capacity at that inlet decides.
    // A small bean cannot pass the rate: critical, the outlet is at the critical ratio.
    const ChokeAnswer small = choke(12.0 / 64.0, 800, 200, 500, 1000.0, 0, -1);
    EXPECT_EQ(small.critical, 1);
    EXPECT_EQ(small.status, 1);
    EXPECT_NEAR(small.pressureOut, 1000.0 * idealCriticalRatio(kChokeK), 1e-9);
    // A large bean passes it with a small orifice drop: subcritical.
    const ChokeAnswer large = choke(1.0, 800, 200, 500, 1000.0, 0, -1);
    EXPECT_EQ(large.critical, 0);
    EXPECT_EQ(large.status, 0);
    EXPECT_GT(large.pressureOut, 1000.0 * idealCriticalRatio(kChokeK));
    EXPECT_LT(large.pressureOut, 1000.0);
    EXPECT_NEAR(large.drop, 1000.0 - large.pressureOut, 1e-9);
}

TEST(Restriction, SubcriticalRoundTrip)
{
    // Known inlet to outlet, then that outlet back to the inlet.
    const ChokeAnswer forward = choke(1.0, 800, 200, 500, 1000.0, 0, -1);
    ASSERT_EQ(forward.critical, 0);
    const ChokeAnswer back = choke(1.0, 800, 200, 500, forward.pressureOut, 0, 1);
    EXPECT_EQ(back.critical, 0);
    EXPECT_NEAR(back.pressureOut, 1000.0, 0.5);
}

TEST(Restriction, GasNozzleRoundTrip)
{
    // Dry gas (GLR far above 10 Mscf/bbl): a known outlet pressure gives the inlet pressure at
    // which the nozzle passes the rate, and from that inlet the outlet comes back.
    const ChokeAnswer inlet = choke(0.5, 0.0, 0.0, 3000.0, 800.0, 0, 1);
    ASSERT_EQ(inlet.status, 0);
    EXPECT_GT(inlet.pressureOut, 800.0);
    if (inlet.critical == 0) {
        const ChokeAnswer outlet = choke(0.5, 0.0, 0.0, 3000.0, inlet.pressureOut, 0, -1);
        EXPECT_EQ(outlet.status, 0);
        EXPECT_NEAR(outlet.pressureOut, 800.0, 3.0);
    }
    // Far more gas than the bean can pass at this inlet: critical, limited.
    const ChokeAnswer limited = choke(0.125, 0.0, 0.0, 50000.0, 1000.0, 0, -1);
    EXPECT_EQ(limited.critical, 1);
    EXPECT_EQ(limited.status, 1);
}

TEST(Restriction, BadInputGivesTheUnsolvedStatus)
{
    const ChokeAnswer zero = choke(0.0, 800, 200, 500, 100.0, 0, 1);
    EXPECT_EQ(zero.status, 1);
    EXPECT_DOUBLE_EQ(zero.drop, kChokeUnsolved);
    const ChokeAnswer nan = choke(0.5, 800, 200, 500, std::nan(""), 0, 1);
    EXPECT_EQ(nan.status, 1);
    EXPECT_FALSE(std::isnan(nan.drop));
    // Outlet above 20,000 psia in the gas branch: no inlet pressure within reach.
    const ChokeAnswer high = choke(0.5, 0.0, 0.0, 3000.0, 20500.0, 0, 1);
    EXPECT_EQ(high.status, 1);
    EXPECT_DOUBLE_EQ(high.pressureOut, kChokeUnsolved);
}

TEST(RestrictionVB, RecordFormReturnsTheSameAnswer)
{
    RestrictionRecord record{};
    record.size = 0.5;
    record.pipeDiameter = 2.441;
    record.Qo = 800;
    record.Qw = 200;
    record.Qg = 500;
    record.T = 580;
    record.Bo = 1.1;
    record.Bw = 1.0;
    record.gasGravity = 0.65;
    record.liquidGravity = 0.925;
    record.oilGravity = 0.85;
    record.waterGravity = 1.0;
    record.p = 100;
    record.direction = 1;
    double pressureOut = 0, drop = 0, critical = 0;
    EXPECT_EQ(restrictionVB(&record, &pressureOut, &drop, &critical), 0);
    EXPECT_NEAR(pressureOut, 425.50, 0.02);
    EXPECT_DOUBLE_EQ(pressureOut, record.pressureOut);
    EXPECT_DOUBLE_EQ(drop, record.drop);
    EXPECT_DOUBLE_EQ(critical, 1.0);
    EXPECT_EQ(restrictionVB(nullptr, &pressureOut, &drop, &critical), 1);
}

}  // namespace
}  // namespace tavik

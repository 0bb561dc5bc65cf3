// The flow balance of the plain node kinds (transfer, dew-point control, platform, NGL and LNG
// plants) and of flaring, on hand-solved networks: two wells into the node under test, which
// feeds a delivery node. Each case gives what the wells end at, and the node's inlet = outlet +
// fuel and shrinkage + flare.
#include "tests/engine/network/network_fixture.h"

#include "engine/network/node_kinds.h"

#include <cctype>
#include <ostream>
#include <string>

namespace {

struct BalanceCase {
    const char* name;
    int type;
    float gasUse, varFuel, shrinkage;
    int flare;
    float maximum;          // of the node under test
    float deliveryMaximum;  // of the delivery node it feeds
    float well0, well1;     // rates
    int priority0, priority1;
    // Hand-solved results.
    float expectWell0, expectWell1;
    float inlet, outlet;
    float burnt;  // fuel and shrinkage
    float flared;
};

void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }

// Cut-back: the excess over the capacity is NetRate(x) = x - (cap / (1 - VARFUEL) - cap +
// (1 + VARFUEL) GASUSE); SHRINKAGE is not part of it. Flaring takes that excess off before the
// node's equipment.
const BalanceCase kCases[] = {
    {"transfer passes everything", NodeTransfer, 0.0f, 0.0f, 0.0f, 0, 1000.0f, 1000.0f, 6.0f, 4.0f, 0, 1, 6.0f, 4.0f,
     10.0f, 10.0f, 0.0f, 0.0f},
    // 100 - 0.5 - 0.01 x 100 - 0.02 x 100.
    {"platform burns fuel and shrinks", NodePlatform, 0.5f, 0.01f, 0.02f, 0, 1000.0f, 1000.0f, 60.0f, 40.0f, 0, 1,
     60.0f, 40.0f, 100.0f, 96.5f, 3.5f, 0.0f},
    // Excess 100 - 50 - 0.5 = 49.5, all from the class-0 well.
    {"dew-point control cuts the lower class first", NodeDpControl, 0.5f, 0.0f, 0.0f, 0, 50.0f, 1000.0f, 60.0f, 40.0f,
     0, 1, 10.5f, 40.0f, 50.5f, 50.0f, 0.5f, 0.0f},
    // Excess 60 - 45 - (50 - 45) = 10, shared 5 and 5; the plant burns 10 % of its 50.
    {"NGL plant keeps its outlet at capacity after variable fuel", NodeNglPlant, 0.0f, 0.1f, 0.0f, 0, 45.0f, 1000.0f,
     30.0f, 30.0f, 0, 0, 25.0f, 25.0f, 50.0f, 45.0f, 5.0f, 0.0f},
    // Excess 40 - 30 = 10; the shrinkage then takes 10 % of the 30 let in.
    {"LNG plant shrinks the gas let in", NodeLngPlant, 0.0f, 0.0f, 0.1f, 0, 30.0f, 1000.0f, 20.0f, 20.0f, 0, 0, 15.0f,
     15.0f, 30.0f, 27.0f, 3.0f, 0.0f},
    // The delivery cuts the transfer's outlet by 59 - 40 = 19; the transfer passes the cut on to
    // its wells as NetRate(60 - 40) = 19, 9.5 each.
    {"a downstream cut passes through the node's fuel", NodeTransfer, 1.0f, 0.0f, 0.0f, 0, 1000.0f, 40.0f, 30.0f, 30.0f,
     0, 0, 20.5f, 20.5f, 41.0f, 40.0f, 1.0f, 0.0f},
    // 0.202 in: the fuel takes 0.2 and the shrinkage (2 % of 0.202 = 0.00404) only the 0.002 left,
    // so the outlet is 0, not -0.00204.
    {"shrinkage takes no more than the fuel leaves", NodePlatform, 0.2f, 0.0f, 0.02f, 0, 1000.0f, 1000.0f, 0.1f, 0.102f,
     0, 1, 0.1f, 0.102f, 0.202f, 0.0f, 0.202f, 0.0f},
    // 0.3 in: a fuel of 0.2 + 50 % of 0.3 = 0.35 takes the 0.3 there is, and the outlet is 0.
    {"fuel takes no more than the node receives", NodeTransfer, 0.2f, 0.5f, 0.0f, 0, 1000.0f, 1000.0f, 0.15f, 0.15f, 0,
     1, 0.15f, 0.15f, 0.3f, 0.0f, 0.3f, 0.0f},
    // Excess 100 - 50 - 0.5 = 49.5 flared; the wells are not cut.
    {"transfer flares its excess", NodeTransfer, 0.5f, 0.0f, 0.0f, 1, 50.0f, 1000.0f, 60.0f, 40.0f, 0, 1, 60.0f, 40.0f,
     100.0f, 50.0f, 0.5f, 49.5f},
    // Excess 100 - 10 - (20 - 10) = 80 flared; the 20 passed lose half to fuel.
    {"platform flaring burns fuel only on the gas it passes", NodePlatform, 0.0f, 0.5f, 0.0f, 1, 10.0f, 1000.0f, 60.0f,
     40.0f, 0, 1, 60.0f, 40.0f, 100.0f, 10.0f, 10.0f, 80.0f},
    // Excess 100 - 50 / 0.9 - 1.1 x 0.5 = 43.8944 flared; of the 56.1056 passed, 0.5 + 5.61056 +
    // 1.12211 go to fuel and shrinkage.
    {"dew-point control flaring with fuel and shrinkage", NodeDpControl, 0.5f, 0.1f, 0.02f, 1, 50.0f, 1000.0f, 60.0f,
     40.0f, 0, 1, 60.0f, 40.0f, 100.0f, 48.87289f, 7.23267f, 43.89444f},
    {"LNG plant under its capacity flares nothing", NodeLngPlant, 0.5f, 0.0f, 0.0f, 1, 50.0f, 1000.0f, 20.0f, 10.0f, 0,
     1, 20.0f, 10.0f, 30.0f, 29.5f, 0.5f, 0.0f},
    // The delivery cuts the outlet to 40; the flaring node flares the 20 instead of cutting wells.
    {"a flaring node takes a downstream cut as flare", NodeNglPlant, 0.0f, 0.0f, 0.0f, 1, 1000.0f, 40.0f, 30.0f, 30.0f,
     0, 0, 30.0f, 30.0f, 60.0f, 40.0f, 0.0f, 20.0f},
    // A cut to 40 leaves the capacity that admits the 40 / 0.98 = 40.81633 whose shrinkage leaves
    // 40: the delivery gets all it was balanced for.
    {"a downstream cut passes through the node's shrinkage", NodeTransfer, 0.0f, 0.0f, 0.02f, 0, 1000.0f, 40.0f, 30.0f,
     30.0f, 0, 0, 20.40816f, 20.40816f, 40.81633f, 40.0f, 0.81633f, 0.0f},
    // The inlet that leaves 40 is (40 + 0.5) / (1 - 0.01 - 0.02) = 41.75258; the rest is flared.
    {"a flaring node flares only what its fuel and shrinkage do not need", NodePlatform, 0.5f, 0.01f, 0.02f, 1, 1000.0f,
     40.0f, 30.0f, 30.0f, 0, 0, 30.0f, 30.0f, 60.0f, 40.0f, 1.75258f, 18.24742f},
    {"a downstream cut passes through fuel and shrinkage", NodeDpControl, 0.5f, 0.01f, 0.02f, 0, 1000.0f, 40.0f, 30.0f,
     30.0f, 0, 0, 20.87629f, 20.87629f, 41.75258f, 40.0f, 1.75258f, 0.0f},
};

class NodeBalanceTest : public NetworkTest, public ::testing::WithParamInterface<BalanceCase> {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        m_liquidYieldSwitch = g_LiquidYieldSwitch;
        g_LiquidYieldSwitch = 0;
    }

    void TearDown() override
    {
        g_LiquidYieldSwitch = m_liquidYieldSwitch;
        NetworkTest::TearDown();
    }

    // Wells (priorities p0, p1) -> node (1, 0) of `type` -> delivery (2, 0).
    void TwoWellsIntoNode(const BalanceCase& c)
    {
        AddNode(1, 0, c.type, 2, 0, c.maximum);
        NodeBlock& b = Level(1);
        b.gasUse[0] = c.gasUse;
        b.varFuel[0] = c.varFuel;
        b.shrinkage[0] = c.shrinkage;
        b.flareExcess[0] = c.flare;
        if (c.type == NodeNglPlant)
            GiveRecord(1, 0, NodeNglPlant);
        AddNode(2, 0, NodeDelivery, 0, 0, c.deliveryMaximum);
        AddWell(1, 0, c.well0, c.priority0);
        AddWell(1, 0, c.well1, c.priority1);
    }

private:
    int m_liquidYieldSwitch = 0;
};

TEST_P(NodeBalanceTest, NodeBalancesAsSolvedByHand)
{
    const BalanceCase& c = GetParam();
    TwoWellsIntoNode(c);
    // The second pass starts from the wells as the first one cut them and must not move.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        Pass();
        NodeBlock& b = Level(1);
        constexpr float tol = 2e-3f;
        EXPECT_NEAR(WellRate(0), c.expectWell0, tol);
        EXPECT_NEAR(WellRate(1), c.expectWell1, tol);
        EXPECT_NEAR(Inlet(1, 0), c.inlet, tol);
        EXPECT_NEAR(Outlet(1, 0), c.outlet, tol);
        EXPECT_NEAR(NodeFlared(b, 0), c.flared, tol);
        EXPECT_NEAR(NodeFuelUsed(b, 0) - NodeFlared(b, 0), c.burnt, tol);
        EXPECT_NEAR(NodeFuelBurnt(b, 0) + NodeShrunk(b, 0), c.burnt, tol) << "the losses the node books";
        EXPECT_NEAR(Inlet(1, 0), Outlet(1, 0) + c.burnt + c.flared, 2.0f * tol) << "inlet = outlet + losses";
        EXPECT_NEAR(Inlet(2, 0), c.outlet, tol);
        EXPECT_NEAR(NetworkImbalance(network), 0.0, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NodeBalanceTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BalanceCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

class NodeKindLiquidsTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        m_liquidYieldSwitch = g_LiquidYieldSwitch;
        g_LiquidYieldSwitch = 0;
    }

    void TearDown() override
    {
        g_LiquidYieldSwitch = m_liquidYieldSwitch;
        NetworkTest::TearDown();
    }

private:
    int m_liquidYieldSwitch = 0;
};

// A platform whose fuel (0.063 MMscf/d) burns all of the 0.0103 MMscf/d its well sends passes no
// gas and none of the well's 0.00089 MMscf/d of CO2; one whose fuel leaves gas passes all of its
// CO2 on (the fuel burns hydrocarbon gas), but never more CO2 than gas: of 0.1 MMscf/d with 0.08
// of CO2 the fuel burns the 0.02 of hydrocarbon and 0.043 of the CO2, and the 0.037 passed on is
// all CO2 (kept whole, 0.08 of CO2 would leave in 0.037 of gas).
TEST_F(NodeKindLiquidsTest, PlatformBurningAllItsGasPassesNoCo2)
{
    struct Case {
        float wellRate, wellCo2;
        float outlet, co2;
    };
    for (const Case& c :
         {Case{0.0103f, 0.00089f, 0.0f, 0.0f}, Case{1.0f, 0.08f, 0.937f, 0.08f}, Case{0.1f, 0.08f, 0.037f, 0.037f}}) {
        SCOPED_TRACE(c.wellRate);
        NetworkTest::TearDown();
        NetworkTest::SetUp();
        AddNode(1, 0, NodePlatform, 2, 0);
        Level(1).gasUse[0] = 0.063f;
        AddNode(2, 0, NodeDelivery, 0, 0);
        const int w = AddWell(1, 0, c.wellRate);
        g_WellBlock->co2Rate[w] = c.wellCo2;
        Pass();
        EXPECT_NEAR(Outlet(1, 0), c.outlet, 1e-6);
        EXPECT_NEAR(Level(1).co2Rate[0], c.co2, 1e-7);
        EXPECT_NEAR(Level(2).co2Rate[0], c.co2, 1e-7);
    }
}

// An NGL plant's record turns the liquid-yield mode on: the C3 and C4 yields of the gas (bbl per
// MMscf) join the wells' oil, the liquids leave the plant in the share of the gas it passes, and
// the yields go on per MMscf of inlet. The gas leaves with the plant's residue heating value.
TEST_F(NodeKindLiquidsTest, NglPlantCarriesTheLiquidsOfItsYields)
{
    AddNode(1, 0, NodeNglPlant, 2, 0, 45.0f);
    Level(1).varFuel[0] = 0.1f;
    GiveRecord(1, 0, NodeNglPlant).nglPlant.residueBtu = 980.0f;
    ASSERT_EQ(g_LiquidYieldSwitch, 1);
    AddNode(2, 0, NodeDelivery, 0, 0);
    g_ReservoirBlock->c3Yld[0] = 20.0f;
    g_ReservoirBlock->c4Yld[0] = 10.0f;
    g_ReservoirBlock->resShrink[0] = 0.9f;
    const int w0 = AddWell(1, 0, 30.0f);
    const int w1 = AddWell(1, 0, 30.0f);
    g_WellBlock->oilRate[w0] = 7.0f;  // its condensate, which the yields do not replace
    Pass();

    // Cut to 25 + 25 as in the table above: liquids 50 x (20 + 10) + 7, 45 / 50 of them passed on.
    EXPECT_NEAR(WellRate(w0) + WellRate(w1), 50.0f, 2e-3f);
    NodeBlock& plant = Level(1);
    EXPECT_NEAR(plant.oilRate[0], 1507.0f * 0.9f, 0.05f);
    EXPECT_FLOAT_EQ(plant.heatingValue[0], 980.0f);
    EXPECT_FLOAT_EQ(plant.waterRate[0], 0.0f);
    EXPECT_NEAR(plant.c3Yield[0], 20.0f, 1e-3f);
    EXPECT_NEAR(plant.c4Yield[0], 10.0f, 1e-3f);
    EXPECT_NEAR(plant.residueFactor[0], 0.9f, 1e-5f);
    // The delivery node reads the same liquids from the 45 MMscf/d passed to it.
    EXPECT_NEAR(Level(2).oilRate[0], 1507.0f * 0.9f, 0.05f);
    EXPECT_NEAR(Level(2).c3Yield[0], 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Level(2).heatingValue[0], 980.0f);
}

// The heating value a node passes (the rate-weighted mix of 1000 and 1100, or an NGL plant's
// residue heating value) and the one its UpdateHeatingValue() leaves: the energy rate over the
// inlet for the plain kinds, the residue heating value of its record for an NGL plant, and the
// mixed value untouched for an LNG plant.
TEST_F(NodeKindLiquidsTest, HeatingValueByKind)
{
    struct Case {
        int type;
        float passed;
        float expected;
    };
    const Case cases[] = {{NodeTransfer, 1050.0f, 1050.0f * 9.0f / 10.0f},
                          {NodePlatform, 1050.0f, 1050.0f * 9.0f / 10.0f},
                          {NodeDpControl, 1050.0f, 1050.0f * 9.0f / 10.0f},
                          {NodeNglPlant, 980.0f, 980.0f},
                          {NodeLngPlant, 1050.0f, 1050.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        g_NodeCounts[1] = g_NodeCounts[2] = 0;
        g_WellCount = 0;
        AddNode(1, 0, c.type, 2, 0);
        Level(1).gasUse[0] = 1.0f;
        if (c.type == NodeNglPlant)
            GiveRecord(1, 0, NodeNglPlant).nglPlant.residueBtu = 980.0f;
        AddNode(2, 0, NodeDelivery, 0, 0);
        g_ReservoirCount = 2;
        g_ReservoirBlock->btuCont[1] = 1100.0f;
        AddWell(1, 0, 5.0f);
        g_WellBlock->firstReservoir[AddWell(1, 0, 5.0f)] = 1;
        Pass();
        EXPECT_FLOAT_EQ(Level(1).heatingValue[0], c.passed);
        Node(1, 0).UpdateHeatingValue();
        EXPECT_NEAR(Level(1).heatingValue[0], c.expected, 1e-2f);
    }
}

}  // namespace

// The gas a jumper moves carries its share of its source end's CO2, oil, water and energy, as a
// split's second outlet carries its share of the split's: a CO2 removal past the jumper's source
// end treats only the CO2 of the gas it receives, and a delivery that receives no gas books no
// liquids.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/forecast/jumper_control.h"
#include "engine/network/network.h"
#include "engine/network/node_fields.h"
#include "engine/network/removal_nodes.h"
#include "tests/model/files/project_texts.h"

#include <cmath>
#include <string>

namespace {

constexpr int kMonths = 24;
constexpr double kRateTolerance = 2e-3;  // MMscf/d: a node's balance closes to its floats

// Two wells of 10 MMscf/d on gather G (level 1), whose gas goes on to the CO2 removal node C
// (level 2, at most 2 % CO2 sent on, the removed CO2 to V) and the sales node S (level 3). The
// jumper J links G to S; its maximum is `jumperMaximum` and G stands well above S, so the jumper
// runs at its maximum.
std::string Field(double co2Fraction, double jumperMaximum)
{
    const std::string well = "ASGNRES R1\nLINKTO G\nRTEMAXWELL 10.0\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n";
    return ProjectText(
        {kSourceAndStart, "WELLNAME W1\n" + well, "WELLNAME W2\n" + well,
         "RESNAME R1\nPRSRES 3000\nOGIPMMCF 5000000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\n"
         "GASHCCOMP "
             + std::to_string(1.0 - co2Fraction) + " 0 0 0 0 0 0 0 0 0\nGASIMPCOMP 0 0 " + std::to_string(co2Fraction)
             + " 0 0 0 0\nOGIPONLY\n",
         "GRPLEVEL1\n\nGRPNAME G\nRTEMAXGRP 100\nLINKTO C\nGATHER\nINITPRSOUT 900\n\nGRPNAME J\nRTEMAXGRP "
             + std::to_string(jumperMaximum)
             + "\nLINKTO G\nJUMPER 3 3 1 6.065 15000 0 0.0006 90 0.65 400 50 900 0 2 20 1.0 0\n"
               "INITPRSOUT 900\n",
         "GRPLEVEL2\n\nGRPNAME C\nRTEMAXGRP 100\nLINKTO S\nCO2REMOVAL 2 1 3 2 2.0\nINITPRSOUT 600\n",
         "GRPLEVEL3\n\nGRPNAME S\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 300\n\n"
         "GRPNAME V\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 300\n"});
}

class JumperStreamsTest : public ForecastTest {
protected:
    void runMonths()
    {
        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < kMonths; ++month)
            step(g_StepUnitDays);
    }
};

// Hand numbers: G has 20 MMscf/d, the jumper takes `jumper` of it to S, so C receives 20 - jumper
// with its share of the CO2, takes out what leaves 2 % in what it sends on, and S sells the rest
// with the jumper's gas.
TEST_F(JumperStreamsTest, RemovalPastTheJumperTreatsOnlyTheGasItReceives)
{
    const struct {
        double co2Fraction, jumper, removed, sales;
    } cases[] = {
        // C: 8 MMscf/d with 0.640 of CO2; (0.640 - 0.02 x 8) / 0.98 = 0.4898 removed.
        {0.08, 12.0, 0.4898, 19.5102},
        // C: 5 MMscf/d with 1.5 of CO2; (1.5 - 0.02 x 5) / 0.98 = 1.4286 removed.
        {0.30, 15.0, 1.4286, 18.5714},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("CO2 " + std::to_string(c.co2Fraction) + ", jumper " + std::to_string(c.jumper));
        ASSERT_EQ(openText(Field(c.co2Fraction, c.jumper)), 0);
        runMonths();
        const NodeBlock& level1 = *g_NodeBlocks[1];
        const NodeBlock& level2 = *g_NodeBlocks[2];
        const NodeBlock& level3 = *g_NodeBlocks[3];
        ASSERT_NEAR(level1.inletRate[0], 20.0, kRateTolerance) << "G receives both wells";
        ASSERT_NEAR(JumperRecord(1, 1)->transferRate, c.jumper, kRateTolerance) << "the jumper runs at its maximum";
        EXPECT_NEAR(level2.inletRate[0], 20.0 - c.jumper, kRateTolerance) << "C";
        EXPECT_NEAR(level3.inletRate[1], c.removed, kRateTolerance) << "the CO2 C takes out, received by V";
        EXPECT_NEAR(level3.outletRate[0], c.sales, kRateTolerance) << "sales";
        // S's CO2: what C leaves in its gas and the jumper's share of G's.
        const double co2 = c.co2Fraction * (20.0 - c.jumper) - c.removed + c.co2Fraction * c.jumper;
        EXPECT_NEAR(level3.co2Rate[0], co2, kRateTolerance) << "CO2 at sales";
        // The liquids go where the gas goes: C carries its share of the wells' oil and water, S all.
        const double oil = g_WellBlock->oilRate[0] + g_WellBlock->oilRate[1];
        const double water = g_WellBlock->waterRate[0] + g_WellBlock->waterRate[1];
        ASSERT_GT(oil, 0.0);
        ASSERT_GT(water, 0.0);
        EXPECT_NEAR(level2.oilRate[0], oil * (20.0 - c.jumper) / 20.0, 1e-4 * oil) << "oil at C";
        EXPECT_NEAR(level2.waterRate[0], water * (20.0 - c.jumper) / 20.0, 1e-4 * water) << "water at C";
        EXPECT_NEAR(level3.oilRate[0], oil, 1e-4 * oil) << "oil at sales";
        EXPECT_NEAR(level3.waterRate[0], water, 1e-4 * water) << "water at sales";
        // One heating value throughout: the jumper's gas is G's.
        EXPECT_NEAR(level3.heatingValue[0], level1.heatingValue[0], 1e-3 * level1.heatingValue[0]);
        CloseRunLogs();
    }
}

// Gather G sends all its gas by the jumper to B: A, its downstream node, receives no gas and so
// no condensate or water; B receives them all.
TEST_F(JumperStreamsTest, DeliveryThatReceivesNoGasBooksNoLiquids)
{
    const std::string well = "ASGNRES R1\nLINKTO G\nRTEMAXWELL 10.0\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n";
    const std::string project = ProjectText(
        {kSourceAndStart, "WELLNAME W1\n" + well, "WELLNAME W2\n" + well,
         "RESNAME R1\nPRSRES 3000\nOGIPMMCF 5000000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\nOGIPONLY\n",
         "GRPLEVEL1\n\nGRPNAME G\nRTEMAXGRP 100\nLINKTO A\nGATHER\nINITPRSOUT 900\n\nGRPNAME J\nRTEMAXGRP 30\n"
         "LINKTO G\nJUMPER 3 2 2 6.065 15000 0 0.0006 90 0.65 400 50 900 0 2 20 1.0 0\nINITPRSOUT 900\n",
         "GRPLEVEL2\n\nGRPNAME A\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 800\n\n"
         "GRPNAME B\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 300\n"});
    ASSERT_EQ(openText(project), 0);
    runMonths();
    const WellBlock& wells = *g_WellBlock;
    const NodeBlock& level2 = *g_NodeBlocks[2];
    ASSERT_NEAR(JumperRecord(1, 1)->transferRate, 20.0, kRateTolerance) << "the jumper takes all of G's gas";
    ASSERT_NEAR(level2.outletRate[0], 0.0, kRateTolerance) << "A receives no gas";
    const double oil = wells.oilRate[0] + wells.oilRate[1];
    const double water = wells.waterRate[0] + wells.waterRate[1];
    ASSERT_GT(oil, 0.0);
    ASSERT_GT(water, 0.0);
    EXPECT_NEAR(level2.oilRate[0], 0.0, 1e-3) << "condensate at A";
    EXPECT_NEAR(level2.waterRate[0], 0.0, 1e-3) << "water at A";
    EXPECT_NEAR(level2.oilRate[1], oil, 1e-4 * oil) << "condensate at B";
    EXPECT_NEAR(level2.waterRate[1], water, 1e-4 * water) << "water at B";
}

// Gather G's wells make gas with 8 % CO2 and 10 bbl/MMscf of condensate; H's are dry and carry no
// CO2. The jumper J takes 5 MMscf/d of G's gas to the split P, which also receives H's 10 and
// diverts 6 of the 15 it holds to B by its second outlet, sending the rest to sales A. The diverted
// gas is a share of the mix: 6/15 of the jumper's CO2, condensate and energy with 6/15 of H's.
TEST_F(JumperStreamsTest, SplitDivertsItsShareOfWhatTheJumperBrings)
{
    const std::string wellG = "ASGNRES R1\nLINKTO G\nRTEMAXWELL 5.0\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n";
    const std::string wellH = "ASGNRES R2\nLINKTO H\nRTEMAXWELL 5.0\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n";
    const std::string project = ProjectText(
        {kSourceAndStart, "WELLNAME W1\n" + wellG, "WELLNAME W2\n" + wellG, "WELLNAME W3\n" + wellH,
         "WELLNAME W4\n" + wellH,
         "RESNAME R1\nPRSRES 3000\nOGIPMMCF 5000000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\n"
         "GASHCCOMP 0.92 0 0 0 0 0 0 0 0 0\nGASIMPCOMP 0 0 0.08 0 0 0 0\nOGIPONLY\n",
         "RESNAME R2\nPRSRES 3000\nOGIPMMCF 5000000\nTEMRES 200\nSPGGAS 0.60\nBTUCONT 1100\nOGIPONLY\n",
         "GRPLEVEL1\n\nGRPNAME G\nRTEMAXGRP 100\nLINKTO A\nGATHER\nINITPRSOUT 900\n\nGRPNAME J\nRTEMAXGRP 5\n"
         "LINKTO G\nJUMPER 3 2 1 6.065 15000 0 0.0006 90 0.65 400 50 900 0 2 20 1.0 0\nINITPRSOUT 900\n\n"
         "GRPNAME H\nRTEMAXGRP 100\nLINKTO P\nGATHER\nINITPRSOUT 900\n",
         "GRPLEVEL2\n\nGRPNAME P\nRTEMAXGRP 100\nLINKTO A\nSPLIT 3 1\nSPLITTAB\nTIME DIVERTEDVOLUME\n"
         "  0.000 6.000\n  30.000 6.000\nINITPRSOUT 600\n",
         "GRPLEVEL3\n\nGRPNAME A\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 300\n\n"
         "GRPNAME B\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 300\n"});
    ASSERT_EQ(openText(project), 0);
    runMonths();
    const WellBlock& wells = *g_WellBlock;
    const NodeBlock& level1 = *g_NodeBlocks[1];
    const NodeBlock& level3 = *g_NodeBlocks[3];
    ASSERT_NEAR(level1.inletRate[0], 10.0, kRateTolerance) << "G receives its wells";
    ASSERT_NEAR(level1.inletRate[2], 10.0, kRateTolerance) << "H receives its wells";
    ASSERT_NEAR(JumperRecord(1, 1)->transferRate, 5.0, kRateTolerance) << "the jumper runs at its maximum";
    ASSERT_NEAR(level3.outletRate[1], 6.0, kRateTolerance) << "B receives the diverted gas";
    constexpr double kShare = 6.0 / 15.0;
    const double co2G = wells.co2Rate[0] + wells.co2Rate[1];
    const double oilG = wells.oilRate[0] + wells.oilRate[1];
    ASSERT_NEAR(co2G, 0.8, 1e-3);
    ASSERT_GT(oilG, 0.0);
    ASSERT_NEAR(wells.co2Rate[2] + wells.co2Rate[3], 0.0, 1e-6);
    // The jumper brings half of G's CO2 and condensate.
    EXPECT_NEAR(level3.co2Rate[1], kShare * co2G / 2.0, 1e-4) << "CO2 at B";
    EXPECT_NEAR(level3.oilRate[1], kShare * oilG / 2.0, 1e-4 * oilG) << "condensate at B";
    EXPECT_NEAR(level3.co2Rate[0], co2G - kShare * co2G / 2.0, 1e-4) << "CO2 at sales";
    EXPECT_NEAR(level3.oilRate[0], oilG - kShare * oilG / 2.0, 1e-4 * oilG) << "condensate at sales";
    const double mixHeatingValue = (5.0 * level1.heatingValue[0] + 10.0 * level1.heatingValue[2]) / 15.0;
    ASSERT_GT(std::fabs(level1.heatingValue[0] - level1.heatingValue[2]), 1.0) << "the two gases differ";
    EXPECT_NEAR(level3.heatingValue[1], mixHeatingValue, 1e-3 * mixHeatingValue) << "energy at B";
    const double energyIn = 10.0 * level1.heatingValue[0] + 10.0 * level1.heatingValue[2];
    const double energyOut = level3.outletRate[0] * level3.heatingValue[0] + 6.0 * level3.heatingValue[1];
    EXPECT_NEAR(energyOut, energyIn, 1e-3 * energyIn) << "the energy delivered is the energy made";
}

// Gather G's well makes 10 MMscf/d with 8 % CO2 and 10 bbl/MMscf of condensate; G shrinks 2 % of
// its gas and the jumper J takes all G passes on to the delivery D, whose own well brings 5 MMscf/d
// of dry gas without CO2 and which shrinks 3 % of what its own sources send it. G's shrinkage keeps
// the CO2 in the gas and leaves the condensate with the gas it takes; D's shrinkage takes D's own
// gas, not the jumper's, which joins what D's equipment passed.
TEST_F(JumperStreamsTest, JumperAroundShrinkageCarriesItsShare)
{
    ASSERT_EQ(open(std::string(KORVANE_TEST_DATA) + "/projects/jumper_around_shrinkage.pro"), 0);
    runMonths();
    const WellBlock& wells = *g_WellBlock;
    const NodeBlock& level1 = *g_NodeBlocks[1];
    const NodeBlock& level2 = *g_NodeBlocks[2];
    ASSERT_NEAR(wells.gasRate[0], 10.0, kRateTolerance);
    ASSERT_NEAR(wells.gasRate[1], 5.0, kRateTolerance);
    ASSERT_NEAR(wells.co2Rate[0], 0.8, 1e-4);
    ASSERT_NEAR(wells.co2Rate[1], 0.0, 1e-6);
    const double oil = wells.oilRate[0];
    ASSERT_NEAR(oil, 100.0, 1e-2);
    ASSERT_NEAR(JumperRecord(1, 0)->transferRate, 9.8, kRateTolerance) << "the jumper takes all G passes on";
    EXPECT_NEAR(level1.outletRate[1], 0.0, kRateTolerance) << "G sends nothing to E";
    // D: 5 - 0.15 shrunk + 9.8 by the jumper.
    EXPECT_NEAR(level2.outletRate[0], 14.65, kRateTolerance) << "D";
    EXPECT_NEAR(level2.co2Rate[0], 0.8, 1e-4) << "CO2 at D";
    EXPECT_NEAR(level2.oilRate[0], 98.0, 1e-2) << "condensate at D: 0.98 of G's";
    // Each shrinkage leaves the water of the gas it takes: 0.98 of W1's, 0.97 of W2's.
    ASSERT_GT(wells.waterRate[0], 0.0f);
    ASSERT_GT(wells.waterRate[1], 0.0f);
    EXPECT_NEAR(level2.waterRate[0], 0.98 * wells.waterRate[0] + 0.97 * wells.waterRate[1], 1e-5) << "water at D";
    EXPECT_NEAR(level2.co2Rate[1] + level2.oilRate[1] + level2.outletRate[1], 0.0, 1e-4) << "E receives nothing";
    // The energy D sends on: the jumper's 9.8 at G's heating value and D's 4.85 at its own.
    const double energy = 9.8 * level1.heatingValue[1] + 4.85 * 1100.0;
    EXPECT_NEAR(level2.outletRate[0] * level2.heatingValue[0], energy, 1e-3 * energy);
}

// The same field with an NGL plant at G, whose residue gas has 1,011 Btu/scf: the jumper takes all
// G sends on, at the residue's heating value, to D, which sends on its own 4.85 MMscf/d at 1,100
// with it.
TEST_F(JumperStreamsTest, JumperFromAnNglPlantCarriesItsResidue)
{
    ASSERT_EQ(open(std::string(KORVANE_TEST_DATA) + "/projects/jumper_from_ngl_plant.pro"), 0);
    runMonths();
    const NodeBlock& level1 = *g_NodeBlocks[1];
    const NodeBlock& level2 = *g_NodeBlocks[2];
    ASSERT_NEAR(JumperRecord(1, 0)->transferRate, 10.0, kRateTolerance) << "the jumper takes all G sends on";
    ASSERT_NEAR(level1.heatingValue[1], 1011.0, 1e-3);
    EXPECT_NEAR(level2.outletRate[0], 14.85, kRateTolerance) << "D";
    const double energy = 10.0 * 1011.0 + 4.85 * 1100.0;  // 15,445
    EXPECT_NEAR(level2.outletRate[0] * level2.heatingValue[0], energy, 1e-4 * energy);
}

}  // namespace

// The example's jumper JMP takes most of G5's gas past the CO2 removal CO2X to SPL. In months 108
// to 116 CO2X receives the rest of G5's gas with its share of G5's CO2, about 0.49 %, well below
// its 2 % maximum: it removes nothing and its receiver VENT takes no gas. Crediting CO2X with all
// of G5's CO2 showed 1.24 % there and vented 3.13 MMscf of hydrocarbon gas over those months.
TEST_F(JumperStreamsTest, ExampleCo2RemovalTreatsOnlyTheCo2ThatReachesIt)
{
    constexpr int kFirstMonth = 108;
    constexpr int kLastMonth = 116;
    constexpr double kMaximumCo2 = 0.02;
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month < kFirstMonth - 1; ++month)
        step(g_StepUnitDays);
    const auto nodeNamed = [](const std::string& name) -> CNodeSimple* {
        for (const auto& member : g_Network.Members()) {
            auto* node = dynamic_cast<CNodeSimple*>(member.get());
            if (node != nullptr && node->GetName() == name)
                return node;
        }
        return nullptr;
    };
    CNodeSimple* g5 = nodeNamed("G5");
    auto* co2x = dynamic_cast<CNodeCO2Removal*>(nodeNamed("CO2X"));
    CNodeSimple* vent = nodeNamed("VENT");
    ASSERT_NE(g5, nullptr);
    ASSERT_NE(co2x, nullptr);
    ASSERT_NE(vent, nullptr);
    for (int month = kFirstMonth; month <= kLastMonth; ++month) {
        step(g_StepUnitDays);
        SCOPED_TRACE("month " + std::to_string(month));
        const NodeBlock& gb = g5->Block();
        const NodeBlock& cb = co2x->Block();
        const double g5Gas = gb.inletRate[g5->Index()];
        const double jumper = NodeJumperOutflow(g5->Block(), g5->Index());
        const double received = cb.inletRate[co2x->Index()];
        ASSERT_GT(jumper, 0.5 * g5Gas) << "the jumper takes most of G5's gas";
        EXPECT_NEAR(received, g5Gas - jumper, kRateTolerance) << "CO2X receives the rest";
        // G5's CO2, all of it: what CO2X sends on and what the jumper took.
        const double g5Co2 = cb.co2Rate[co2x->Index()] + g5->JumperStreamSent().co2;
        const double fraction = g5Co2 / g5Gas;
        EXPECT_NEAR(fraction, 0.0049, 0.0003) << "G5's CO2";
        EXPECT_NEAR(cb.co2Rate[co2x->Index()], fraction * received, 1e-5) << "the CO2 that reaches CO2X";
        EXPECT_LT(fraction, kMaximumCo2);
        EXPECT_NEAR(co2x->RemovedCO2(), 0.0, 1e-6) << "CO2X removes nothing";
        EXPECT_NEAR(vent->Block().inletRate[vent->Index()], 0.0, 1e-6) << "VENT takes no gas";
    }
}

// A split's two outlets carry the one stream the split passes on: the diverted gas takes its share
// of the CO2, condensate, water and energy left after the split's shrinkage, and the primary outlet
// the rest, so that a primary outlet left without gas carries none of them.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/invariants/step_invariants.h"
#include "tests/model/files/project_texts.h"

#include <string>

namespace {

constexpr int kMonths = 12;
constexpr double kRateTolerance = 2e-3;  // MMscf/d: a node's balance closes to its floats

// Two wells of 10 MMscf/d with 8 % CO2 and 10 bbl/MMscf of condensate on gather G (level 1), whose
// gas goes to the split P (level 2), of `capacity` MMscf/d. P shrinks 2 % of what it receives and
// diverts `diverted` MMscf/d by its second outlet to B (at most what it has), sending the rest to A.
std::string Field(double diverted, double capacity = 100.0, const std::string& splitExtra = "")
{
    const std::string well = "ASGNRES R1\nLINKTO G\nRTEMAXWELL 10.0\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n";
    const std::string volume = std::to_string(diverted);
    return ProjectText({kSourceAndStart, "WELLNAME W1\n" + well, "WELLNAME W2\n" + well,
                        "RESNAME R1\nPRSRES 3000\nOGIPMMCF 5000000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\n"
                        "GASHCCOMP 0.92 0 0 0 0 0 0 0 0 0\nGASIMPCOMP 0 0 0.08 0 0 0 0\nOGIPONLY\n",
                        "GRPLEVEL1\n\nGRPNAME G\nRTEMAXGRP 100\nLINKTO P\nGATHER\nINITPRSOUT 900\n",
                        "GRPLEVEL2\n\nGRPNAME P\nRTEMAXGRP " + std::to_string(capacity)
                            + "\nLINKTO A\nSPLIT 3 1\nSPLITTAB\nTIME DIVERTEDVOLUME\n  0.000 " + volume + "\n  30.000 "
                            + volume + "\nINITPRSOUT 600\nSHRINKAGE 0.02\n" + splitExtra,
                        "GRPLEVEL3\n\nGRPNAME A\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 300\n\n"
                        "GRPNAME B\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 300\n"});
}

class SplitStreamsTest : public ForecastTest {
protected:
    void runMonths()
    {
        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < kMonths; ++month)
            step(g_StepUnitDays);
    }
};

// Hand numbers: P receives 20 MMscf/d with 1.6 of CO2; its shrinkage takes 0.4 and leaves the CO2
// in the 19.6 it passes on, with 0.98 of the condensate and water (the rest leaves with the gas it
// shrank). The diverted gas takes diverted / 19.6 of that stream; a table volume above 19.6 diverts
// all of it, and A receives nothing at all.
TEST_F(SplitStreamsTest, OutletsShareWhatTheSplitPassesOn)
{
    const struct {
        double table, diverted;
    } cases[] = {
        {6.0, 6.0},
        {25.0, 19.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("table volume " + std::to_string(c.table));
        ASSERT_EQ(openText(Field(c.table)), 0);
        runMonths();
        const WellBlock& wells = *g_WellBlock;
        const NodeBlock& level2 = *g_NodeBlocks[2];
        const NodeBlock& level3 = *g_NodeBlocks[3];
        ASSERT_NEAR(level2.inletRate[0], 20.0, kRateTolerance) << "P receives both wells";
        const double co2 = wells.co2Rate[0] + wells.co2Rate[1];
        const double oil = wells.oilRate[0] + wells.oilRate[1];
        const double water = wells.waterRate[0] + wells.waterRate[1];
        ASSERT_NEAR(co2, 1.6, 1e-3);
        ASSERT_GT(oil, 0.0);
        ASSERT_GT(water, 0.0);
        const double share = c.diverted / 19.6;
        EXPECT_NEAR(level3.inletRate[1], c.diverted, kRateTolerance) << "B";
        EXPECT_NEAR(level3.inletRate[0], 19.6 - c.diverted, kRateTolerance) << "A";
        EXPECT_NEAR(level3.co2Rate[1], share * co2, 1e-4) << "CO2 at B";
        EXPECT_NEAR(level3.co2Rate[0], (1.0 - share) * co2, 1e-4) << "CO2 at A";
        EXPECT_NEAR(level3.oilRate[1], share * 0.98 * oil, 1e-4 * oil) << "condensate at B";
        EXPECT_NEAR(level3.oilRate[0], (1.0 - share) * 0.98 * oil, 1e-4 * oil) << "condensate at A";
        EXPECT_NEAR(level3.waterRate[1], share * 0.98 * water, 1e-4 * water) << "water at B";
        EXPECT_NEAR(level3.waterRate[0], (1.0 - share) * 0.98 * water, 1e-4 * water) << "water at A";
        // One gas at one heating value on both outlets.
        EXPECT_NEAR(level3.heatingValue[1], level2.heatingValue[0], 1e-3 * level2.heatingValue[0]) << "B";
        CloseRunLogs();
    }
}

// P held to 12 MMscf/d and flaring its excess: the 8 over its capacity leave before its equipment,
// which shrinks 2 % of the 12 it passes (0.24), and the split diverts from the 11.76 left. Hand
// numbers: a table volume of 6 sends 6 to B and 5.76 to A; one of 15 sends all 11.76 to B and none to
// A. Flared and diverted both, the same excess left twice and drove A's gas below zero.
TEST_F(SplitStreamsTest, AFlaringSplitDivertsWhatItsFlareLeaves)
{
    const struct {
        double table, toB, toA;
    } cases[] = {
        {6.0, 6.0, 5.76},
        {15.0, 11.76, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("table volume " + std::to_string(c.table));
        ASSERT_EQ(openText(Field(c.table, 12.0, "FLAREEXCESS\n")), 0);
        const StepStart start = TakeStepStart();
        step(MonthStepDays);
        const NodeBlock& level3 = *g_NodeBlocks[3];
        EXPECT_NEAR(level3.inletRate[1], c.toB, kRateTolerance) << "B";
        EXPECT_NEAR(level3.inletRate[0], c.toA, kRateTolerance) << "A";
        EXPECT_TRUE(CheckStepInvariants(start).empty()) << "every balance closes, no flow below zero";
        CloseRunLogs();
    }
}

}  // namespace

// A node whose jumper sends on all the gas it has, its own and what another jumper brings it, sends
// nothing down its own link: not a rounding hair of gas, which the node below takes for flow. A
// line read from its performance curves stands 150 psi apart at no flow and at such a hair, so
// which of the two a run showed hung on the last bit of the rates, and a restart file (whose
// cumulatives are rounded) parted from the run it continued.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/commands/restart_file.h"
#include "tests/model/files/project_texts.h"

#include <string>

namespace {

constexpr int kMonths = 12;
// The line A at no flow: its outlet pressure (INITPRSOUT 800) less twice the rise its curve for
// that outlet gives at no rate (850 - 800). At any flow it stands at 850 and more.
constexpr float kNoFlowPressure = 800.0f - 2.0f * (850.0f - 800.0f);

// Well W1 feeds gather G, well W2 gather H (level 1). H stands at 1,200 psi and G at 900, so
// jumper J1 (H to G) brings G all of H's gas; B (level 2) takes gas at 300 psi, so jumper J2 (G to
// B) sends on all G has, W1's and H's. G's own link goes to the line A (level 2), read from two
// performance curves, and on to the delivery D (level 3). The wells' rates fall month by month, so
// the rates G adds and takes meet every rounding in a year's steps.
std::string Field()
{
    const std::string well = "RTEMAXWELL 100.0\nPSEP 500.0\nUSECNDATA\nNFACTOR 0.8\n";
    const std::string reservoir = "PRSRES 3000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\nOGIPONLY\n";
    const std::string jumper = " 6.065 1000 0 0.0006 90 0.65 400 50 900 0 2 20 1.0 0\nINITPRSOUT 900\n";
    const std::string delivery = "RTEMAXGRP 200\nLINKTO\nDELIVERY\n";
    const std::string gathers = "GRPLEVEL1\n\n"
                                "GRPNAME G\nRTEMAXGRP 200\nLINKTO A\nGATHER\nINITPRSOUT 900\n\n"
                                "GRPNAME H\nRTEMAXGRP 200\nLINKTO C\nGATHER\nINITPRSOUT 1200\n\n"
                                "GRPNAME J1\nRTEMAXGRP 200\nLINKTO G\nJUMPER 3 1 2"
        + jumper + "\nGRPNAME J2\nRTEMAXGRP 200\nLINKTO G\nJUMPER 3 2 3" + jumper;
    const std::string line = "GRPLEVEL2\n\n"
                             "GRPNAME A\nRTEMAXGRP 200\nLINKTO D\nPIPELINE\n"
                             "PIPEDATA 4 6.065 10000 0 0.0006 90 0.65 400 50 900 0 2 20 1.0 0\nINITPRSOUT 800\n"
                             "PRSOUT 800\nPERFORMANCETAB\nINLETPRS RTEG\n 850.0 0.0\n 950.0 50.0\n"
                             "PRSOUT 1000\nPERFORMANCETAB\nINLETPRS RTEG\n 1050.0 0.0\n 1150.0 50.0\n\n";
    return ProjectText(
        {kSourceAndStart, "WELLNAME W1\nASGNRES R1\nLINKTO G\nCFACTOR 0.003\n" + well,
         "WELLNAME W2\nASGNRES R2\nLINKTO H\nCFACTOR 0.002\n" + well, "RESNAME R1\nOGIPMMCF 20000\n" + reservoir,
         "RESNAME R2\nOGIPMMCF 15000\n" + reservoir, gathers,
         line + "GRPNAME C\n" + delivery + "INITPRSOUT 1100\n\nGRPNAME B\n" + delivery + "INITPRSOUT 300\n",
         "GRPLEVEL3\n\nGRPNAME D\n" + delivery + "INITPRSOUT 800\n"});
}

// Node indices within their levels.
constexpr int kG = 0, kH = 1, kA = 0, kB = 2;

class JumperSendsAllTest : public ForecastTest {
protected:
    // G sends all it has by J2 and nothing down its link; A stands at its pressure at no flow.
    static void expectNothingPassesG(const std::string& when)
    {
        SCOPED_TRACE(when);
        const NodeBlock& level1 = *g_NodeBlocks[1];
        const NodeBlock& level2 = *g_NodeBlocks[2];
        ASSERT_GT(level1.jumperRateReceived[kG], 0.0f) << "J1 brings G gas";
        ASSERT_GT(level1.jumperRateSent[kG], level1.jumperRateReceived[kG]) << "J2 takes G's own gas too";
        EXPECT_EQ(level1.outletRate[kG], 0.0f) << "G's own link";
        EXPECT_EQ(level2.inletRate[kA], 0.0f) << "A";
        EXPECT_EQ(level2.inletPressure[kA], kNoFlowPressure) << "A";
        EXPECT_EQ(level1.outletRate[kH], 0.0f) << "J1 takes all of H's gas";
        EXPECT_NEAR(level2.outletRate[kB], level1.inletRate[kG] + level1.inletRate[kH], 1e-5) << "B sells all";
    }

    void monthsExpectingNothingPassesG(const char* run)
    {
        for (int month = 1; month <= kMonths; ++month) {
            step(g_StepUnitDays);
            expectNothingPassesG(std::string(run) + " month " + std::to_string(month));
        }
    }
};

TEST_F(JumperSendsAllTest, NodeSendsNothingOnWhenItsJumperTakesAllItHas)
{
    ASSERT_EQ(openText(Field()), 0);
    expectNothingPassesG("opened");
    monthsExpectingNothingPassesG("run");
    const std::string restart = folder.path() + "restart.pro";
    ASSERT_TRUE(WriteRestartProjectFile(restart));
    monthsExpectingNothingPassesG("run continued");
    const float continued = g_NodeBlocks[2]->inletPressure[kA];
    CloseRunLogs();

    ASSERT_EQ(open(restart), 0);
    expectNothingPassesG("restart file opened");
    monthsExpectingNothingPassesG("restart file");
    EXPECT_EQ(g_NodeBlocks[2]->inletPressure[kA], continued) << "A where the run continued";
}

}  // namespace

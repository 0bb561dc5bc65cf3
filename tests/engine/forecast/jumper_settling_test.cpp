// A jumper settles on an answer the network can take, so the step is booked: its gas fits the room
// every node below its destination has.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/forecast/jumper_control.h"
#include "model/util/status_messages.h"
#include "tests/model/files/project_texts.h"
#include "tools/project_generator/project_generator.h"

#include <cstdint>
#include <string>

namespace {

constexpr int kMonths = 6;
constexpr double kRateTolerance = 2e-3;  // MMscf/d

bool AnyStepRefused()
{
    for (int i = 0; i < g_StatusMessages->count; ++i) {
        const std::string line = g_StatusMessages->line[i];
        if (line.find("did not run") != std::string::npos || line.find("not solved") != std::string::npos)
            return true;
    }
    return false;
}

class JumperSettlingTest : public ForecastTest {
protected:
    // Steps `kMonths` months one at a time; true when every one was booked.
    bool runMonths()
    {
        g_StepUnitDays = MonthStepDays;
        ClearStatusMessages();
        const float start = g_CurrentTime;
        for (int month = 0; month < kMonths; ++month)
            step(g_StepUnitDays);
        return !AnyStepRefused() && g_CurrentTime > start + (kMonths - 1) * 28.0f;
    }
};

const std::string kWell = "ASGNRES R1\nRTEMAXWELL 5.0\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n";
const std::string kReservoir = "RESNAME R1\nPRSRES 3000\nOGIPMMCF 5000000\nTEMRES 200\nSPGGAS 0.65\nOGIPONLY\n";

// Gather G (four wells of 5 MMscf/d) sends its gas to delivery A; the jumper J takes up to 30 of
// it to gather D, whose own two wells make 10. D's gas goes on through K, which takes at most 15,
// to sales S. G stands far above D, so the jumper would run at its maximum but for the room at D
// and below it.
std::string RoomBelowField(double destinationCapacity)
{
    return ProjectText(
        {kSourceAndStart, "WELLNAME W1\nLINKTO G\n" + kWell, "WELLNAME W2\nLINKTO G\n" + kWell,
         "WELLNAME W3\nLINKTO G\n" + kWell, "WELLNAME W4\nLINKTO G\n" + kWell, "WELLNAME W5\nLINKTO D\n" + kWell,
         "WELLNAME W6\nLINKTO D\n" + kWell, kReservoir,
         "GRPLEVEL1\n\nGRPNAME G\nRTEMAXGRP 100\nLINKTO A\nGATHER\nINITPRSOUT 900\n\nGRPNAME J\nRTEMAXGRP 30\n"
         "LINKTO G\nJUMPER 3 1 3 6.065 15000 0 0.0006 90 0.65 400 50 900 0 2 20 1.0 0\nINITPRSOUT 900\n\n"
         "GRPNAME D\nRTEMAXGRP "
             + std::to_string(destinationCapacity) + "\nLINKTO K\nGATHER\nINITPRSOUT 300\n",
         "GRPLEVEL2\n\nGRPNAME A\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 800\n\nGRPNAME K\nRTEMAXGRP 15\n"
         "LINKTO S\nGATHER\nINITPRSOUT 300\n",
         "GRPLEVEL3\n\nGRPNAME S\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 300\n"});
}

// Hand numbers: K has room for 15 - 10 = 5 of the jumper's gas, whatever room D has above that;
// D's wells keep their 10 and G's other 15 go to A. Filling D alone, the jumper sent K more than it
// could take: with D's room at 6 K cut D's wells by 1 a pass and the jumper took the room that
// left, until the passes ran out; with D's room at 90 nothing was left to cut and the network was
// overconstrained. Neither step was booked.
TEST_F(JumperSettlingTest, JumperFillsTheRoomBelowItsDestination)
{
    for (const double destinationCapacity : {16.0, 100.0}) {
        SCOPED_TRACE("D's capacity " + std::to_string(destinationCapacity));
        ASSERT_EQ(openText(RoomBelowField(destinationCapacity)), 0);
        const bool booked = runMonths();
        const NodeBlock& level1 = *g_NodeBlocks[1];
        const NodeBlock& level2 = *g_NodeBlocks[2];
        EXPECT_TRUE(booked) << "every step booked";
        EXPECT_NEAR(JumperRecord(1, 1)->transferRate, 5.0, kRateTolerance) << "the jumper";
        EXPECT_NEAR(level1.inletRate[2], 10.0, kRateTolerance) << "D's own wells, uncut";
        EXPECT_NEAR(level2.inletRate[1], 15.0, kRateTolerance) << "K at its limit";
        EXPECT_NEAR(level2.inletRate[0], 15.0, kRateTolerance) << "A, the rest of G's gas";
        CloseRunLogs();
    }
}

// Generated projects none of whose steps ran because their jumpers never settled, by cause: a
// jumper that filled its destination while the node below it cut the destination's wells (681),
// and a search that circled its rate with a step doubled back after every turn (6789); jumpers
// whose ends stand apart by less than their own drop at no flow, which asked for less than nothing
// and took the step down again and again, doubling it (7137: 1.26 psi apart against a 2.4 psi
// drop; 8995, either way round; 3057, beside a second jumper); two jumpers that moved each other's
// ends and stepped about their rates until the passes ran out (9646); and jumpers whose
// destination's pressure jumps from 875 to 99999 psia within 0.1 MMscf/d of their rates, where no
// rate balances the ends and the search stepped across the jump for ever (4283).
TEST_F(JumperSettlingTest, GeneratedProjectsWhoseJumpersNeverSettledStep)
{
    for (const std::uint64_t seed : {681u, 6789u, 7137u, 8995u, 3057u, 9646u, 4283u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string path = folder.path() + "generated.pro";
        ASSERT_TRUE(
            ProjectGenerator::WriteProject(ProjectGenerator::MakeProject(seed, ProjectGenerator::Size::Small), path));
        ASSERT_EQ(open(path), 0);
        EXPECT_TRUE(runMonths());
        CloseRunLogs();
    }
}

}  // namespace

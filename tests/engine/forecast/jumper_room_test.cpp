// A jumper's gas reaches the nodes below its destination as gas no cut-back there can take: only
// the destination's own wells can be cut. A jumper that brings more than a node further down has
// room for leaves that node short, and the network used to be refused as overconstrained every
// step, though a smaller jumper rate balances it. The jumper brings no more than the room the
// nodes below its destination leave after their own wells.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include "engine/forecast/jumper_control.h"
#include "engine/invariants/step_invariants.h"
#include "model/util/status_messages.h"

#include <string>

namespace {

constexpr double kCutTolerance = 0.05;  // MMscf/d: a cut-back stops within its slack of the limit

std::string Well(const std::string& name, const std::string& node)
{
    return "WELLNAME " + name + "\nASGNRES R1\nLINKTO " + node
        + "\nRTEMAXWELL 10.0\nPSEP 200.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n";
}

// W1 and W2 (10 MMscf/d each) on gather G (level 1, 900 psia), whose gas goes by H to the sales
// node E; W3 (10) on gather T (level 2, 300 psia), whose gas goes to the delivery D, limited to
// `deliveryMaximum`. The jumper J links G to T, at most 12 MMscf/d, and G stands well above T.
std::string Field(double deliveryMaximum)
{
    return ProjectText(
        {kSourceAndStart, Well("W1", "G"), Well("W2", "G"), Well("W3", "T"), kReservoirR1,
         "GRPLEVEL1\n\nGRPNAME G\nRTEMAXGRP 100\nLINKTO H\nGATHER\nINITPRSOUT 900\n\nGRPNAME J\nRTEMAXGRP 12\n"
         "LINKTO G\nJUMPER 3 2 2 6.065 15000 0 0.0006 90 0.65 400 50 900 0 2 20 1.0 0\nINITPRSOUT 900\n",
         "GRPLEVEL2\n\nGRPNAME H\nRTEMAXGRP 100\nLINKTO E\nGATHER\nINITPRSOUT 850\n\n"
         "GRPNAME T\nRTEMAXGRP 100\nLINKTO D\nGATHER\nINITPRSOUT 300\n",
         "GRPLEVEL3\n\nGRPNAME E\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 800\n\n"
         "GRPNAME D\nRTEMAXGRP "
             + std::to_string(deliveryMaximum) + "\nLINKTO\nDELIVERY\nINITPRSOUT 250\n"});
}

bool StatusSays(const std::string& words)
{
    for (int i = 0; i < g_StatusMessages->count; ++i)
        if (std::string(g_StatusMessages->line[i]).find(words) != std::string::npos)
            return true;
    return false;
}

class JumperRoomTest : public ForecastTest {};

// Hand numbers: W3 keeps its 10 while D has room for them, and the jumper brings the rest of D's
// room: 10 with D at 20, 5 with D at 15. With D at 8 (or 5) no room is left for the jumper, which
// stands at 0, and D's limit cuts W3 to 8 (or 5). G's gas the jumper leaves goes by H to E. Every
// step runs and balances.
TEST_F(JumperRoomTest, AJumperBringsNoMoreThanTheNodesBelowItsDestinationTake)
{
    const struct {
        double deliveryMaximum, jumper, w3;
    } cases[] = {
        {20.0, 10.0, 10.0},
        {15.0, 5.0, 10.0},
        {8.0, 0.0, 8.0},
        {5.0, 0.0, 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("D at " + std::to_string(c.deliveryMaximum));
        ClearStatusMessages();
        ASSERT_EQ(openText(Field(c.deliveryMaximum)), 0);
        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < 3; ++month)
            step(g_StepUnitDays);
        EXPECT_GT(g_CurrentTime, 80.0f) << "three months ran";
        EXPECT_FALSE(StatusSays("overconstrained"));
        EXPECT_FALSE(StatusSays("did not run"));
        const NodeBlock& level2 = *g_NodeBlocks[2];
        const NodeBlock& level3 = *g_NodeBlocks[3];
        const WellBlock& wells = *g_WellBlock;
        EXPECT_NEAR(JumperRecord(1, 1)->transferRate, c.jumper, kCutTolerance);
        EXPECT_NEAR(wells.gasRate[2], c.w3, kCutTolerance) << "W3";
        EXPECT_NEAR(level3.inletRate[1], std::min(c.deliveryMaximum, 12.0 + 10.0), kCutTolerance) << "D";
        EXPECT_LE(level3.inletRate[1], c.deliveryMaximum + kCutTolerance) << "D within its maximum";
        EXPECT_NEAR(level2.inletRate[0], 20.0 - c.jumper, kCutTolerance) << "H: G's gas the jumper left";
        InvariantFailures failures;
        CheckFlowInvariants("", failures);
        for (const InvariantFailure& f : failures)
            ADD_FAILURE() << f.Text();
        CloseRunLogs();
    }
}

}  // namespace

// Jumper control: the direction chosen from the pressures at the two ends, the rate stepped pass
// by pass, the limits (the jumper's maximum, the room left at the destination, the gas the source
// receives), the reset between steps, the step's "resolved" test, and the invariants that hold
// after every network pass.
#include "engine/forecast/jumper_control.h"
#include "engine/forecast/network_pass.h"

#include "model/store/equipment_defaults.h"
#include "tests/engine/network/network_fixture.h"
#include "tests/engine/network/network_invariants.h"

#include <algorithm>
#include <cstring>

#include <vector>

namespace {

constexpr bool kRefreshed = true;  // the ends' inflows are those a refresh of the network left

// Near end A = (1, 0) and far end B = (1, 1), each flowing to its own delivery node on level 2;
// the jumper J = (1, 2) is assigned to A and its second outlet is B.
class JumperTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        g_PressureSolveTolerance = 1.0f;
        AddNode(2, 0, NodeDelivery, 0, 0);
        AddNode(2, 1, NodeDelivery, 0, 0);
        // The deliveries' room, as the capacity pass of a step leaves it: the jumper fills no more
        // than the nodes below its destination take.
        NodeStepCapacity(Level(2), 0) = Level(2).maximum[0];
        NodeStepCapacity(Level(2), 1) = Level(2).maximum[1];
        AddNode(1, 0, NodeGather, 2, 0, 100.0f);
        AddNode(1, 1, NodeGather, 2, 1, 100.0f);
        AddNode(1, 2, NodeJumper, 1, 0, 50.0f);
        Level(1).secondOutletLevel[2] = 1;
        Level(1).secondOutletNode[2] = 1;
        JumperData& r = GiveRecord(1, 2, NodeJumper).jumper;
        r.farLevel = 1;
        r.farNode = 1;
        record = &r;
        g_JumperCount = 1;
    }

    NodeBlock& L1() { return Level(1); }
    // The end's pressure, gas rate and capacity as the jumper reads them.
    void SetEnd(int n, float pressure, float rate, float capacity)
    {
        NodePressure(L1(), n) = pressure;
        L1().inletRate[n] = rate;
        NodeStepCapacity(L1(), n) = capacity;
    }
    void ClearFlows()
    {
        for (int n = 0; n < 3; ++n)
            NodeJumperOutflow(L1(), n) = NodeJumperInflow(L1(), n) = 0.0f;
    }

    JumperData* record = nullptr;
};

struct LinkCase {
    const char* note;
    float pNear, pFar;
    float rateNear, rateFar;
    float capNear, capFar;
    float maximum;
    float lastRate;        // the rate the last step ended with
    int lastDirection;     // its direction (-1 none)
    int decidedDirection;  // a direction already decided in this step (-1: undecided)
    float expectedRate;
    int expectedSwitch;
    int expectedDirection;
};

TEST_F(JumperTest, OnePassOfTheControl)
{
    constexpr float kOwnCapacity = 7.0f;  // the jumper node's capacity for the gas of its own sources
    const LinkCase cases[] = {
        {"ends within a quarter psi settle at once in direction 1", 500.0f, 500.2f, 10.0f, 4.0f, 100.0f, 100.0f, 50.0f,
         0.0f, -1, -1, 0.0f, 1, 1},
        {"ends at one pressure: no flow, settled, direction open", 500.0f, 500.0f, 10.0f, 4.0f, 100.0f, 100.0f, 50.0f,
         0.0f, -1, -1, 0.0f, 1, -1},
        {"near end higher: a first step of an eighth of its gas", 600.0f, 400.0f, 40.0f, 4.0f, 100.0f, 100.0f, 50.0f,
         0.0f, -1, -1, 5.0f, 0, 1},
        {"held at the jumper's maximum and settled", 600.0f, 400.0f, 40.0f, 4.0f, 100.0f, 100.0f, 2.0f, 0.0f, -1, -1,
         2.0f, 1, 1},
        {"no more than the room left at the destination, and settled there", 600.0f, 400.0f, 40.0f, 4.5f, 100.0f, 6.0f,
         50.0f, 0.0f, -1, -1, 1.5f, 1, 1},
        {"nothing into a destination already full, and settled", 600.0f, 400.0f, 40.0f, 4.5f, 100.0f, 4.0f, 50.0f, 0.0f,
         -1, -1, 0.0f, 1, 1},
        {"no more than the source receives", 600.0f, 400.0f, 0.5f, 4.0f, 100.0f, 100.0f, 50.0f, 5.0f, 1, 1, 0.5f, 1, 1},
        {"far end higher: a quarter of its gas the other way", 400.0f, 600.0f, 10.0f, 8.0f, 100.0f, 100.0f, 50.0f, 0.0f,
         -1, -1, 2.0f, 0, 0},
        {"the last step's flow is not carried: the ends' pressures choose again", 400.0f, 600.0f, 10.0f, 8.0f, 100.0f,
         100.0f, 50.0f, 5.0f, 1, -1, 2.0f, 0, 0},
        {"the last step's flow is not carried: the search starts from an eighth of the source's gas", 600.0f, 400.0f,
         10.0f, 8.0f, 100.0f, 100.0f, 50.0f, 5.0f, 1, -1, 1.25f, 0, 1},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.note);
        ApplyJumperDefaults(*record);
        record->transferRate = c.lastRate;
        record->direction = c.lastDirection;
        ResetJumpers();
        if (c.decidedDirection != -1)
            record->direction = c.decidedDirection;
        SetEnd(0, c.pNear, c.rateNear, c.capNear);
        SetEnd(1, c.pFar, c.rateFar, c.capFar);
        L1().maximum[2] = c.maximum;
        NodeStepCapacity(L1(), 2) = kOwnCapacity;
        ClearFlows();

        EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, true)), c.expectedRate);
        EXPECT_FLOAT_EQ(record->transferRate, c.expectedRate);
        // The first search of a solve reads the pressures of the solve before: it settles nothing.
        EXPECT_EQ(record->switchState, 0);
        EXPECT_EQ(JumpersResolved(), 0);
        if (c.expectedSwitch == 1) {
            // Judged again on the same pressures, as after the network settled on the rate.
            ClearFlows();
            EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, true)), c.expectedRate);
        }
        EXPECT_EQ(record->switchState, c.expectedSwitch);
        EXPECT_EQ(record->direction, c.expectedDirection);
        EXPECT_EQ(JumpersResolved(), c.expectedSwitch == 1 ? 1 : 0);
        if (c.expectedRate > 0.0f) {
            const int source = c.expectedDirection == 1 ? 0 : 1;
            const int destination = 1 - source;
            EXPECT_FLOAT_EQ(NodeJumperOutflow(L1(), source), c.expectedRate);
            EXPECT_FLOAT_EQ(NodeJumperInflow(L1(), destination), c.expectedRate);
            EXPECT_FLOAT_EQ(NodeJumperOutflow(L1(), destination), 0.0f);
            EXPECT_FLOAT_EQ(NodeStepCapacity(L1(), 2), kOwnCapacity) << "the jumper's own entries are its own gas's";
            EXPECT_FLOAT_EQ(NodeJumperInflow(L1(), 2), 0.0f);
            EXPECT_FLOAT_EQ(NodeJumperOutflow(L1(), 2), 0.0f);
            EXPECT_FLOAT_EQ(NodePressure(L1(), 2), NodePressure(L1(), source));
            EXPECT_FLOAT_EQ(L1().outletPressure[2], NodePressure(L1(), destination));
        }
    }
}

// While the ends stand against the chosen direction the rate falls, its step doubling from the
// third fall on (doubled from the second, it grew back after every turn as fast as the turns
// halved it); a rate that would go below 0 stops at 0 and is judged there: ends that stand the
// other way leave the direction open, to be chosen again from the pressures.
TEST_F(JumperTest, FallingRateStepsAndStopsAtZero)
{
    ResetJumpers();
    record->direction = 1;
    record->transferRate = 10.0f;
    SetEnd(0, 400.0f, 20.0f, 100.0f);
    SetEnd(1, 600.0f, 8.0f, 100.0f);
    std::vector<float> rates;
    for (int pass = 0; pass < 6; ++pass) {
        ClearFlows();
        rates.push_back(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, true)));
    }
    EXPECT_EQ(rates, (std::vector<float>{9.0f, 8.0f, 7.0f, 5.0f, 1.0f, 0.0f}));
    ClearFlows();
    EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, true)), 0.0f);
    EXPECT_EQ(record->direction, -1);
    EXPECT_NE(record->switchState, 1) << "no flow this way, but the other way is still to be tried";
    ClearFlows();
    EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, true)), 2.0f);  // a quarter of the far end's 8
    EXPECT_EQ(record->direction, 0);
}

// A jumper that loses 1.2 psi at no flow (the head of its rise) between ends closer than that
// stands at no flow either way round: the other way it loses the same drop. Ends a hair apart
// against the direction chosen within the tolerance (medium seeds 5014 and 5183: 0.005 and
// 0.01 psi) once left the direction open, the next search chose the same direction and judged it
// the same, and the solve ran out of passes with the jumper never settled. Ends apart by more
// than the drop and the tolerance still send gas the higher end's way.
TEST_F(JumperTest, EndsCloserThanItsDropAtNoFlowSettleAtNoFlowEitherWayRound)
{
    constexpr float kNearPressure = 500.0f;
    constexpr float kDropAtNoFlow = 1.2f;  // psi
    const struct {
        const char* note;
        float farPressure;
        bool settled;   // at no flow
        int direction;  // once the searches are done
    } cases[] = {
        {"far end a hair above, within the tolerance", 500.1f, true, 1},
        {"far end a hair below", 499.9f, true, 1},
        {"far end above by less than the drop", 500.9f, true, 0},
        {"far end above by more than the drop and the tolerance", 502.0f, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        ResetJumpers();
        SetCurve(1, 2, 0, kNearPressure, {0.0f, 20.0f}, {kNearPressure + kDropAtNoFlow, kNearPressure + 20.0f});
        L1().initPrsOut[2] = kNearPressure;
        SetEnd(0, kNearPressure, 10.0f, 100.0f);
        SetEnd(1, c.farPressure, 8.0f, 100.0f);
        // The searches a solve makes on pressures that stay where they are (a jumper at no flow
        // does not move them).
        for (int search = 0; search < 4; ++search) {
            ClearFlows();
            CalcLoopLink(1, 2, kRefreshed, true);
        }
        EXPECT_EQ(record->direction, c.direction);
        if (c.settled) {
            EXPECT_EQ(record->switchState, 1);
            EXPECT_EQ(JumpersResolved(), 1);
            EXPECT_FLOAT_EQ(record->transferRate, 0.0f);
        } else {
            EXPECT_GT(record->transferRate, 0.0f);
        }
    }
}

TEST_F(JumperTest, RecordThatNoLongerMatchesIsLeftAlone)
{
    ResetJumpers();
    SetEnd(0, 600.0f, 40.0f, 100.0f);
    SetEnd(1, 400.0f, 4.0f, 100.0f);
    const JumperData before = *record;

    L1().secondOutletNode[2] = 0;  // relinked to the near end without the record following
    EXPECT_DOUBLE_EQ(CalcLoopLink(1, 2, kRefreshed, true), -1.0);
    L1().secondOutletNode[2] = 1;
    record->farLevel = 7;  // a far end that names no node
    L1().secondOutletLevel[2] = 7;
    EXPECT_DOUBLE_EQ(CalcLoopLink(1, 2, kRefreshed, true), -1.0);
    record->farLevel = 1;
    L1().secondOutletLevel[2] = 1;
    L1().flowToNode[2] = 2;  // assigned to itself
    EXPECT_DOUBLE_EQ(CalcLoopLink(1, 2, kRefreshed, true), -1.0);
    L1().nodeType[0] = NodeGather;
    EXPECT_DOUBLE_EQ(CalcLoopLink(1, 0, kRefreshed, true), -1.0);  // not a jumper

    EXPECT_EQ(std::memcmp(&before, record, sizeof before), 0);
    EXPECT_FLOAT_EQ(NodeJumperOutflow(L1(), 0), 0.0f);
    EXPECT_FLOAT_EQ(NodeJumperInflow(L1(), 1), 0.0f);
}

// The source limit is the gas the source has to send: its inflow less what its own equipment
// burns, shrinks and flares, with what jumpers before this one bring it and less what they take
// from it in the pass. A source
// that a refresh left with nothing sends nothing; before any refresh its block holds no inflow of
// this network and does not hold the jumper back. The jumper would send 5.5 unlimited.
TEST_F(JumperTest, SendsNoMoreThanItsSourceHas)
{
    struct Case {
        const char* note;
        float inflow, burnt, shrunk, flared;
        float takenBefore;    // by an earlier jumper of the pass
        float broughtBefore;  // to the source, by an earlier jumper of the pass
        bool refreshed;
        float expectedRate;
    };
    const Case cases[] = {
        {"the inflow limits", 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, kRefreshed, 3.0f},
        {"fuel, shrinkage and flare stay with the source", 3.0f, 0.5f, 0.2f, 0.3f, 0.0f, 0.0f, kRefreshed, 2.0f},
        {"an earlier jumper's share is gone", 3.0f, 0.0f, 0.0f, 0.0f, 2.5f, 0.0f, kRefreshed, 0.5f},
        {"gas a jumper brought can be sent on", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.5f, kRefreshed, 1.5f},
        {"nothing sends nothing", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, kRefreshed, 0.0f},
        {"all burnt sends nothing", 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, kRefreshed, 0.0f},
        {"an inflow no refresh has set does not hold it back", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, !kRefreshed, 5.5f},
        {"a gas rate held before any refresh still limits", 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, !kRefreshed, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        ApplyJumperDefaults(*record);
        ResetJumpers();
        record->direction = 1;
        record->rateStep = 5.5f;
        SetEnd(0, 600.0f, c.inflow, 100.0f);
        SetEnd(1, 400.0f, 8.0f, 100.0f);
        NodeFuelBurnt(L1(), 0) = c.burnt;
        NodeShrunk(L1(), 0) = c.shrunk;
        NodeFlared(L1(), 0) = c.flared;
        ClearFlows();
        NodeJumperOutflow(L1(), 0) = c.takenBefore;
        NodeJumperInflow(L1(), 0) = c.broughtBefore;

        EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, c.refreshed, true)), c.expectedRate);
        EXPECT_FLOAT_EQ(NodeJumperOutflow(L1(), 0), c.takenBefore + c.expectedRate);
        EXPECT_FLOAT_EQ(NodeJumperInflow(L1(), 1), c.expectedRate);
    }
}

// Two jumpers fill one destination: J from A, whose source stands far above it, held at the room
// B has left, and K from C = (1, 3), whose source stands below B and whose search lowers its rate.
// The room K gives up is J's in the same pass, up to the gas J's source has and J's maximum. Taken
// a search later, the pressures K was judged on next were those of B with that room empty, and
// the two rates crept at the smallest step (K down, J up) until the step ran out of passes.
TEST_F(JumperTest, RoomOneJumperGivesUpAtAFullDestinationGoesToTheOtherInTheSamePass)
{
    struct Case {
        const char* note;
        float sourceGas;  // at A
        float maximum;    // J's
        int kFarLevel;    // K's destination: B = (1, 1), or its own delivery (2, 2)
        int kFarNode;
        float expectedJ;
    };
    const Case cases[] = {
        {"J takes all K gave up", 40.0f, 50.0f, 1, 1, 22.0f},
        {"no more than J's source has", 21.0f, 50.0f, 1, 1, 21.0f},
        {"no more than J's maximum", 40.0f, 20.5f, 1, 1, 20.5f},
        {"room given up elsewhere is not J's", 40.0f, 50.0f, 2, 2, 20.0f},
    };
    AddNode(2, 2, NodeDelivery, 0, 0);
    NodeStepCapacity(Level(2), 2) = Level(2).maximum[2];
    AddNode(1, 3, NodeGather, 2, 2, 100.0f);
    AddNode(1, 4, NodeJumper, 1, 3, 50.0f);
    JumperData& k = GiveRecord(1, 4, NodeJumper).jumper;
    g_JumperCount = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        k.farLevel = c.kFarLevel;
        k.farNode = c.kFarNode;
        L1().secondOutletLevel[4] = c.kFarLevel;
        L1().secondOutletNode[4] = c.kFarNode;
        L1().maximum[2] = c.maximum;
        ResetJumpers();
        for (JumperData* r : {record, &k}) {
            r->switchState = 0;
            r->direction = 1;
            r->rateStep = 2.0f;
        }
        record->transferRate = 20.0f;
        k.transferRate = 10.0f;
        SetEnd(0, 800.0f, c.sourceGas, 100.0f);
        SetEnd(1, 753.0f, 80.0f, 100.0f);  // 20 MMscf/d of room
        SetEnd(3, 750.0f, 30.0f, 100.0f);
        NodePressure(Level(2), 2) = 753.0f;
        ClearJumperFlows();

        EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, true)), 20.0f) << "held at the room";
        EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 4, kRefreshed, true)), 8.0f) << "K's ends ask less";
        ShareRoomGivenUp();

        EXPECT_FLOAT_EQ(record->transferRate, c.expectedJ);
        EXPECT_FLOAT_EQ(NodeJumperOutflow(L1(), 0), c.expectedJ);
        EXPECT_FLOAT_EQ(NodeJumperInflow(L1(), 1), c.expectedJ + (c.kFarLevel == 1 ? 8.0f : 0.0f));
        EXPECT_EQ(record->switchState, c.expectedJ > 20.0f + 0.01f ? 0 : 1)
            << "a jumper moved by the room it took is judged again";
    }
}

// A climb whose doubled step overshoots the jumper's maximum is held there, unsettled: the move
// onto the limit (18 to 25 MMscf/d) is judged again once the pressures settle on it. Ends turned
// against the held rate bracket the balance between 18 (where they asked for more) and 25, and
// the search halves that gap (21.5, then 23.25 when 21.5 asks for more again); it does not fall by
// the whole doubled step to nothing and climb again.
TEST_F(JumperTest, ARateHeldAtALimitTurnsBackByTheMoveThatReachedIt)
{
    ResetJumpers();
    record->switchState = 0;
    record->direction = 1;
    record->transferRate = 18.0f;
    record->rateStep = 15.0f;
    record->positivePasses = 1;
    L1().maximum[2] = 25.0f;
    SetEnd(0, 600.0f, 40.0f, 100.0f);
    SetEnd(1, 400.0f, 4.0f, 100.0f);
    ClearFlows();
    EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, true)), 25.0f);
    EXPECT_EQ(record->switchState, 0) << "moved onto the limit: judged again on the pressures it gives";
    EXPECT_FLOAT_EQ(record->rateStep, 7.0f);

    SetEnd(0, 400.0f, 40.0f, 100.0f);
    SetEnd(1, 600.0f, 4.0f, 100.0f);
    ClearFlows();
    EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, true)), 21.5f);
    EXPECT_FLOAT_EQ(record->rateStep, 3.5f);

    SetEnd(0, 600.0f, 40.0f, 100.0f);
    SetEnd(1, 400.0f, 4.0f, 100.0f);
    ClearFlows();
    EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, true)), 23.25f);
    EXPECT_EQ(record->direction, 1);
}

// Between searches the rate is held while the network's pressures settle on it, whatever the ends
// read part way: only the limits trim it (here the source's 3 MMscf/d), and its search is left as
// it was.
TEST_F(JumperTest, AHeldRateMovesOnlyWithinItsLimits)
{
    ResetJumpers();
    record->switchState = 0;
    record->direction = 1;
    record->transferRate = 5.0f;
    record->rateStep = 2.0f;
    SetEnd(0, 400.0f, 40.0f, 100.0f);
    SetEnd(1, 600.0f, 4.0f, 100.0f);
    ClearFlows();
    EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, false)), 5.0f);
    EXPECT_FLOAT_EQ(record->rateStep, 2.0f);
    EXPECT_EQ(record->switchState, 0);

    SetEnd(0, 400.0f, 3.0f, 100.0f);
    ClearFlows();
    EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, false)), 3.0f);
    EXPECT_FLOAT_EQ(NodeJumperOutflow(L1(), 0), 3.0f);
    EXPECT_FLOAT_EQ(NodeJumperInflow(L1(), 1), 3.0f);
    EXPECT_EQ(record->switchState, 0);

    ResetJumpers();
    ClearFlows();
    EXPECT_FLOAT_EQ(static_cast<float>(CalcLoopLink(1, 2, kRefreshed, false)), 0.0f) << "undecided: nothing moves";
    EXPECT_FLOAT_EQ(NodeJumperOutflow(L1(), 1), 0.0f);
}

// The ends stand balanced within a quarter of a psi whatever the solve's tolerance: within the
// tolerance of a loose solve, the nodes about a jumper stood up to a psi from where a tight solve
// put them, and a tolerance of 0.01 psi asks for rates finer than the search finds.
TEST_F(JumperTest, EndsBalanceWithinAQuarterPsiWhateverTheTolerance)
{
    const struct {
        float tolerance, farPressure;
        bool settled;
    } cases[] = {
        {0.01f, 500.2f, true}, {0.01f, 500.3f, false}, {1.0f, 500.2f, true},
        {1.0f, 500.3f, false}, {0.4f, 500.2f, true},   {0.4f, 500.3f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tolerance << " psi, far end at " << c.farPressure);
        g_PressureSolveTolerance = c.tolerance;
        ResetJumpers();
        SetEnd(0, 500.0f, 10.0f, 100.0f);
        SetEnd(1, c.farPressure, 8.0f, 100.0f);
        for (int search = 0; search < 2; ++search) {
            ClearFlows();
            CalcLoopLink(1, 2, kRefreshed, true);
        }
        EXPECT_EQ(record->switchState == 1, c.settled);
        EXPECT_EQ(record->transferRate > 0.0f, !c.settled);
    }
}

// A jumper whose ends name no node moves nothing and is not waited for: the step's passes are
// resolved without it.
TEST_F(JumperTest, AJumperWithoutEndsIsNotWaitedFor)
{
    ResetJumpers();
    L1().flowToLevel[2] = 0;
    L1().flowToNode[2] = -1;
    EXPECT_DOUBLE_EQ(CalcLoopLink(1, 2, kRefreshed, true), -1.0);
    EXPECT_EQ(record->switchState, -1);
    EXPECT_EQ(JumpersResolved(), 1);
}

// Nothing of the solve before is kept: no file holds it, so a project read again would start
// elsewhere.
TEST_F(JumperTest, ResetStartsTheSearchFromNothing)
{
    record->switchState = 1;
    record->direction = 0;
    record->previousDirection = 1;
    record->rateStep = 0.02f;
    record->transferRate = 4.0f;
    ResetJumpers();
    EXPECT_EQ(record->switchState, -1);
    EXPECT_EQ(record->direction, -1);
    EXPECT_EQ(record->previousDirection, -1);
    EXPECT_FLOAT_EQ(record->rateStep, 1.0f);
    EXPECT_FLOAT_EQ(record->transferRate, 0.0f);
}

// The jumper node's own pressure is the first trial of its own search in each solve. A node with
// gas of its own keeps the pressure its search left whichever way the jumper moves gas, so that a
// solve started from the run's pressures and one started from a file's find the same balance; a
// node without gas of its own shows its source end's pressure. (Set to the source end's, the trial
// of a node standing 1,700 psi above it dragged its search back at every move of the jumper, and a
// restart file stepped on did not agree with the run it continued.)
TEST_F(JumperTest, TheControlLeavesTheOwnPressureOfANodeWithGasOfItsOwn)
{
    constexpr float kOwnPressure = 2064.0f;
    const struct {
        const char* note;
        float ownGas;
        float pNear, pFar;
        float expected;
    } cases[] = {
        {"own gas, near end the source", 3.0f, 600.0f, 400.0f, kOwnPressure},
        {"own gas, far end the source", 3.0f, 400.0f, 600.0f, kOwnPressure},
        {"no own gas: the near end's pressure", 0.0f, 600.0f, 400.0f, 600.0f},
        {"no own gas: the far end's pressure", 0.0f, 400.0f, 600.0f, 600.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        ApplyJumperDefaults(*record);
        ResetJumpers();
        SetEnd(0, c.pNear, 40.0f, 100.0f);
        SetEnd(1, c.pFar, 40.0f, 100.0f);
        SetEnd(2, kOwnPressure, c.ownGas, 50.0f);
        ClearFlows();
        ASSERT_GT(CalcLoopLink(1, 2, kRefreshed, true), 0.0);
        EXPECT_FLOAT_EQ(NodePressure(L1(), 2), c.expected);
        EXPECT_FLOAT_EQ(L1().outletPressure[2], std::min(c.pNear, c.pFar));
    }
}

// A second jumper J2 = (1, 3) between the same ends; the jumpers are read in level order. The
// step is resolved only when both have settled: one settled while the other still moves its rate
// would book a step on a rate still on its way.
TEST_F(JumperTest, ResolvedOnlyWhenEveryJumperWithinTheCountHasSettled)
{
    AddNode(1, 3, NodeJumper, 1, 0, 50.0f);
    Level(1).secondOutletLevel[3] = 1;
    Level(1).secondOutletNode[3] = 1;
    JumperData& second = GiveRecord(1, 3, NodeJumper).jumper;
    second.farLevel = 1;
    second.farNode = 1;
    struct Case {
        const char* note;
        int count;
        int firstSwitch;
        int secondSwitch;
        int expected;
    };
    const Case cases[] = {
        {"no jumper counted", 0, 0, 0, 1},
        {"both settled", 2, 1, 1, 1},
        {"the first settled, the second still searching", 2, 1, 0, 0},
        {"the second settled, the first still searching", 2, 0, 1, 0},
        {"the first settled, the second not yet started", 2, 1, -1, 0},
        {"none settled", 2, 0, -1, 0},
        {"the count ends the walk after the first, settled", 1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        g_JumperCount = c.count;
        record->switchState = c.firstSwitch;
        second.switchState = c.secondSwitch;
        EXPECT_EQ(JumpersResolved(), c.expected);
    }
    // A jumper that moves nothing (its far end names no node) is not waited for.
    g_JumperCount = 2;
    record->switchState = 1;
    second.switchState = 0;
    second.farLevel = 7;
    Level(1).secondOutletLevel[3] = 7;
    EXPECT_EQ(JumpersResolved(), 1);
}

// The whole pass with the jumper between two gathering nodes held by their delivery pressures
// (500 and 300 psig): after every pass the rate lies within the jumper's maximum, the room left at
// the destination and the source's gas, and the jumper carries its ends' pressures. A well on the
// jumper node itself sends its gas on to the near end, as into any node (under the node's maximum,
// as any node's gas), and the transfer goes on as before; no gas is lost on the way. The pressure
// of a jumper node with wells of its own is the one its wells flow against, solved as any node's.
class JumperPassTest : public JumperTest, public ::testing::WithParamInterface<float> {};

TEST_P(JumperPassTest, InvariantsAfterEveryPass)
{
    const float ownWell = GetParam();
    Level(2).useDnstrmPrs[0] = Level(2).useDnstrmPrs[1] = 0;
    Level(2).initPrsOut[0] = 500.0f;
    Level(2).initPrsOut[1] = 300.0f;
    L1().maximum[1] = 6.0f;
    L1().maximum[2] = 1.5f;
    AddWell(1, 0, 10.0f);
    AddWell(1, 1, 4.0f);
    if (ownWell > 0.0f)
        AddWell(1, 2, ownWell);
    BuildIfChanged();
    g_SolveControl.StartStep();
    ResetJumpers();

    int result = 1;
    for (int pass = 0; pass < 20; ++pass) {
        SCOPED_TRACE(pass);
        const float pressure[2] = {NodePressure(L1(), 0), NodePressure(L1(), 1)};
        const float rate[2] = {L1().inletRate[0], L1().inletRate[1]};
        result = NetworkPass(network);
        g_SolveControl.iteration += 1;
        ASSERT_NE(result, -1);
        ExpectRefreshInvariants(network);

        const float q = record->transferRate;
        EXPECT_GE(q, 0.0f);
        EXPECT_LE(q, L1().maximum[2]);
        if (q > 0.0f) {
            const int source = record->direction == 1 ? 0 : 1;
            const int destination = 1 - source;
            EXPECT_LE(q, NodeStepCapacity(L1(), destination) - rate[destination] + 1e-5f);
            if (rate[source] > 0.0f) {
                EXPECT_LE(q, rate[source]);
            }
            if (ownWell == 0.0f) {
                EXPECT_FLOAT_EQ(NodePressure(L1(), 2), pressure[source]);
                EXPECT_FLOAT_EQ(L1().outletPressure[2], pressure[destination]);
            }
            EXPECT_FLOAT_EQ(NodeJumperOutflow(L1(), source), q);
            EXPECT_FLOAT_EQ(NodeJumperInflow(L1(), destination), q);
        }
        if (pass > 3 && result == 0 && JumpersResolved() == 1)
            break;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(JumpersResolved(), 1);
    EXPECT_EQ(record->direction, 1);
    EXPECT_FLOAT_EQ(record->transferRate, 1.5f);
    const float passed = std::min(ownWell, L1().maximum[2]);
    EXPECT_NEAR(Outlet(1, 2), passed, 1e-3f);
    EXPECT_NEAR(Inlet(1, 0), 10.0f + passed, 1e-3f);
    EXPECT_NEAR(Inlet(2, 0), 8.5f + passed, 1e-3f);
    EXPECT_FLOAT_EQ(Inlet(2, 1), 5.5f);
    EXPECT_TRUE(ui.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(OwnWell, JumperPassTest, ::testing::Values(0.0f, 1.0f, 3.0f));

// Two jumpers in one network: J1 = (1, 2) between ends held at one pressure settles in its first
// searches, while J2 = (1, 6) between a gather at 500 psig with 40 MMscf/d and one at 300 psig
// climbs pass by pass to its maximum of 30. The passes go on until both have settled: taken as
// resolved at J1's settling, the step stopped with J2 part way up (5 or 10 of its 30 MMscf/d).
TEST_F(JumperTest, PassesGoOnUntilEveryJumperHasSettled)
{
    AddNode(2, 2, NodeDelivery, 0, 0);
    AddNode(2, 3, NodeDelivery, 0, 0);
    AddNode(1, 3, NodeGather, 2, 2, 100.0f);
    AddNode(1, 4, NodeGather, 2, 3, 100.0f);
    AddNode(1, 5, NodeGather, 2, 0, 100.0f);  // J1 stays at its level's index 2; a filler up to J2
    AddNode(1, 6, NodeJumper, 1, 3, 30.0f);
    Level(1).secondOutletLevel[6] = 1;
    Level(1).secondOutletNode[6] = 4;
    JumperData& second = GiveRecord(1, 6, NodeJumper).jumper;
    second.farLevel = 1;
    second.farNode = 4;
    g_JumperCount = 2;
    NodeBlock& deliveries = Level(2);
    for (int n = 0; n < 4; ++n)
        deliveries.useDnstrmPrs[n] = 0;
    deliveries.initPrsOut[0] = deliveries.initPrsOut[1] = 400.0f;
    deliveries.initPrsOut[2] = 500.0f;
    deliveries.initPrsOut[3] = 300.0f;
    AddWell(1, 0, 10.0f);
    AddWell(1, 1, 10.0f);
    AddWell(1, 3, 40.0f);
    AddWell(1, 4, 4.0f);
    BuildIfChanged();
    g_SolveControl.StartStep();
    ResetJumpers();

    constexpr int kPasses = 40;
    int result = 1;
    int pass = 0;
    for (; pass < kPasses; ++pass) {
        result = NetworkPass(network);
        g_SolveControl.iteration += 1;
        ASSERT_NE(result, -1);
        if (pass > 3 && result == 0 && JumpersResolved() == 1)
            break;
    }
    ASSERT_LT(pass, kPasses) << "the jumpers never settled";
    EXPECT_EQ(record->switchState, 1);
    EXPECT_FLOAT_EQ(record->transferRate, 0.0f);
    EXPECT_EQ(second.switchState, 1);
    EXPECT_FLOAT_EQ(second.transferRate, 30.0f);
    EXPECT_NEAR(Inlet(2, 2), 10.0f, 1e-3f);
    EXPECT_NEAR(Inlet(2, 3), 34.0f, 1e-3f);
    ExpectRefreshInvariants(network);
}

// The jumper reads its source's gas from the pass before. When the source's well falls below the
// jumper's settled rate between two passes (its wells rated again at other pressures), the pass that finds
// the source sending more than it received is not converged, and the next pass sends no more than
// the source has: its outlet and what its delivery node delivers never go below zero.
TEST_F(JumperTest, APassThatSendsMoreThanTheSourceNowHasIsPassedAgain)
{
    Level(2).useDnstrmPrs[0] = Level(2).useDnstrmPrs[1] = 0;
    Level(2).initPrsOut[0] = 500.0f;
    Level(2).initPrsOut[1] = 300.0f;
    L1().maximum[2] = 1.5f;
    const int sourceWell = AddWell(1, 0, 10.0f);
    AddWell(1, 1, 4.0f);
    BuildIfChanged();
    g_SolveControl.StartStep();
    ResetJumpers();
    // The first passes find the ends' pressures; the jumper then climbs to its maximum.
    for (int pass = 0; pass < 20; ++pass) {
        const int result = NetworkPass(network);
        g_SolveControl.iteration += 1;
        if (pass > 3 && result == 0 && JumpersResolved() == 1)
            break;
    }
    ASSERT_FLOAT_EQ(record->transferRate, 1.5f);

    constexpr float kDeclined = 1.0f;
    g_WellBlock->gasRate[sourceWell] = kDeclined;
    g_SolveControl.StartStep();
    EXPECT_EQ(NetworkPass(network), 1) << "the jumper sent 1.5 from a source that received 1.0";
    g_SolveControl.iteration = 1;
    EXPECT_EQ(NetworkPass(network), 0);
    EXPECT_FLOAT_EQ(record->transferRate, kDeclined);
    EXPECT_GE(Outlet(1, 0), 0.0f);
    EXPECT_GE(Outlet(2, 0), 0.0f);
    EXPECT_NEAR(Inlet(2, 1), 4.0f + kDeclined, 1e-5f);
    ExpectRefreshInvariants(network);
}

}  // namespace

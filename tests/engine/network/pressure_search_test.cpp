// The node pressure search on a node whose equipment gives a pressure that depends on the trial
// it is given: pass 0, the floor at 1 psi, the converged test, the secant, the fit and its
// guards, and nodes whose search is off.
#include "tests/engine/network/network_fixture.h"

#include <cmath>
#include <functional>

namespace {

// A node whose equipment answers computed(trial).
class FakeNode : public CNodeSimple {
public:
    FakeNode(int level, int index, std::function<double(double)> computed)
        : CNodeSimple(level, index), m_computed(std::move(computed))
    {
    }
    void ComputeInletPressure() override
    {
        float& p = NodePressure(Block(), m_index);
        p = static_cast<float>(m_computed(p));
    }
    double GetDownstreamPressure() override { return 0.0; }
    bool UsesDownstreamPressure() override { return false; }

private:
    std::function<double(double)> m_computed;
};

class PressureSearchTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        AddNode(1, 0, NodeGather, 0, 0);
        g_PressureSolveTolerance = 1.0f;
    }

    // Runs passes k = 0 .. passes-1; returns the number of passes until the last change is within
    // the tolerance (passes + 1 when never).
    int Run(FakeNode& node, int passes)
    {
        for (int k = 0; k < passes; ++k) {
            g_SolveControl.iteration = k;
            node.SolvePressure();
            if (k > 0 && NodeLastPressureChange(1, 0) <= g_PressureSolveTolerance)
                return k + 1;
        }
        return passes + 1;
    }

    float* Record() { return g_NodeIterationTable[1][0]; }
};

// Pass 0 tries the pressure the node showed when the step began and moves to the pressure its
// equipment gives: no offset below it.
TEST_F(PressureSearchTest, PassZeroTriesTheShownPressureAndTakesTheEquipmentPressure)
{
    FakeNode node(1, 0, [](double) { return 500.0; });
    NodePressure(Level(1), 0) = 480.0f;
    g_SolveControl.iteration = 0;
    node.SolvePressure();
    EXPECT_FLOAT_EQ(Pressure(1, 0), 500.0f);
    EXPECT_FLOAT_EQ(Record()[0], 480.0f);
    EXPECT_FLOAT_EQ(Record()[200], -20.0f);
    EXPECT_FLOAT_EQ(NodeLastPressureChange(1, 0), 20.0f);
    EXPECT_FLOAT_EQ(Record()[kIterationLastTrial], 500.0f);
}

TEST_F(PressureSearchTest, PressureBelowOnePsiIsRaisedFirst)
{
    FakeNode node(1, 0, [](double) { return -40.0; });
    g_SolveControl.iteration = 0;
    node.SolvePressure();
    EXPECT_FLOAT_EQ(Pressure(1, 0), 1.0f);
}

// A node whose equipment takes its downstream node's pressure shows exactly that pressure once
// settled, whatever the tolerance.
TEST_F(PressureSearchTest, NodeOnItsDownstreamPressureShowsIt)
{
    for (float tolerance : {1.0f, 0.01f}) {
        g_PressureSolveTolerance = tolerance;
        NodePressure(Level(1), 0) = 640.0f;
        FakeNode node(1, 0, [](double) { return 600.0; });
        EXPECT_EQ(Run(node, 10), 2) << tolerance;
        EXPECT_FLOAT_EQ(Pressure(1, 0), 600.0f) << tolerance;
    }
}

// With no earlier trial the percent guard keeps the pressure the equipment gives, at every
// setting; from pass 1 on it replaces a longer move by the mean of the earlier trials.
TEST_F(PressureSearchTest, PercentGuardNeverSetsAPressureToZero)
{
    for (double allowed : {5.0, 0.0, -1.0}) {
        g_PercentChangeAllowed = allowed;
        NodePressure(Level(1), 0) = 20.0f;
        FakeNode node(1, 0, [](double) { return 14.0; });
        g_SolveControl.iteration = 0;
        node.SolvePressure();
        EXPECT_FLOAT_EQ(Pressure(1, 0), 14.0f) << allowed;
    }
    g_PercentChangeAllowed = 5.0;
    NodePressure(Level(1), 0) = 300.0f;
    FakeNode steep(1, 0, [](double trial) { return 100.0 + 0.5 * trial; });  // 250 at the shown 300
    for (int k = 0; k < 2; ++k) {
        g_SolveControl.iteration = k;
        steep.SolvePressure();
    }
    // Pass 1 tried 250 and got 225; the secant's 200 is 11 % away: the mean of the earlier trials
    // (pass 0's 300) instead.
    EXPECT_FLOAT_EQ(Pressure(1, 0), 300.0f);
}

// A tighter tolerance moves the settled pressure by less than the looser tolerance.
TEST_F(PressureSearchTest, TighterToleranceMovesTheAnswerByLessThanTheLooserOne)
{
    const auto settle = [this](float tolerance, std::function<double(double)> computed) {
        g_PressureSolveTolerance = tolerance;
        NodePressure(Level(1), 0) = 400.0f;
        FakeNode node(1, 0, std::move(computed));
        EXPECT_LE(Run(node, 30), 30) << tolerance;
        return Pressure(1, 0);
    };
    const std::function<double(double)> cases[] = {
        [](double trial) { return 100.0 + 0.5 * trial; },                    // settles at 200
        [](double trial) { return 500.0 - 0.8 * trial; },                    // 277.8, the error changes sign
        [](double trial) { return 60.0 + 40.0 * std::sqrt(trial / 10.0); },  // about 250
    };
    for (const auto& computed : cases) {
        const float loose = settle(1.0f, computed);
        const float tight = settle(0.01f, computed);
        EXPECT_LT(std::fabs(loose - tight), 1.0f);
        EXPECT_NEAR(tight, computed(tight), 0.02);
    }
}

// A linear equipment answer (fixed point 200) settles in a few passes.
TEST_F(PressureSearchTest, LinearNodeConverges)
{
    NodePressure(Level(1), 0) = 300.0f;
    FakeNode node(1, 0, [](double trial) { return 100.0 + 0.5 * trial; });
    const int passes = Run(node, 30);
    EXPECT_LE(passes, 12);
    EXPECT_NEAR(Pressure(1, 0), 200.0f, 2.0f);
}

// An error that keeps its sign takes the fit once MaximumIterations passes have gone by; a
// MaximumIterations below the four points the fit needs does not break the search.
TEST_F(PressureSearchTest, FitAndItsGuardsWithAFewIterations)
{
    for (int maximum : {1, 2, 3, 4, 30}) {
        g_MaximumIterations = maximum;
        g_WarnIterations = 6;
        NodePressure(Level(1), 0) = 300.0f;
        FakeNode node(1, 0, [](double trial) { return trial + 5.0; });  // always 5 above the trial
        Run(node, 25);
        EXPECT_TRUE(std::isfinite(Pressure(1, 0))) << "MaximumIterations " << maximum;
        EXPECT_GT(Pressure(1, 0), 0.0f) << "MaximumIterations " << maximum;
    }
}

TEST_F(PressureSearchTest, NothingChangesFromPassOneHundred)
{
    FakeNode node(1, 0, [](double) { return 500.0; });
    NodePressure(Level(1), 0) = 123.0f;
    g_SolveControl.iteration = 100;
    node.SolvePressure();
    EXPECT_FLOAT_EQ(Pressure(1, 0), 123.0f);
}

// A secant step longer than 20 % of the trial goes 20 % of the way, so a node whose pressure
// answers its trial more than one for one (where taking the equipment's pressure runs away)
// still settles.
TEST_F(PressureSearchTest, LongSecantStepsAreShortenedAndSteepNodesSettle)
{
    FakeNode node(1, 0, [](double trial) { return 3.0 * trial - 600.0; });  // settles at 300
    NodePressure(Level(1), 0) = 1000.0f;
    float last = 0.0f;
    int passes = 0;
    for (int k = 0; k < 30 && passes == 0; ++k) {
        g_SolveControl.iteration = k;
        node.SolvePressure();
        if (k >= 2) {
            EXPECT_LE(std::fabs(Pressure(1, 0) - last), 0.2f * last + 1e-3f) << k;
        }
        last = Pressure(1, 0);
        if (k > 0 && NodeLastPressureChange(1, 0) <= g_PressureSolveTolerance)
            passes = k + 1;
    }
    EXPECT_GT(passes, 0);
    EXPECT_NEAR(Pressure(1, 0), 300.0f, 1.0f);
}

// A node whose gas stops after the first pass of a step (its well shut in) answers its no-flow
// pressure from then on at whatever trial: the search goes to that pressure once two trials have
// given it, rather than a fifth of the trial a pass. Seed 2's compressor L04N227 (180 psig while
// its well flowed, 965 without) crept 180, 216, 259 ... 927 and ran every step to the pass limit;
// seed 4's L05N018 did the same from 29 to 150.
TEST_F(PressureSearchTest, NodeWhoseAnswerHoldsGoesToItAtOnce)
{
    struct Case {
        double flowing;  // the answer of pass 0
        double held;     // the answer from pass 1 on, before its drift
        double drift;    // how far the held answer moves each pass, within the tolerance
    };
    for (const Case c :
         {Case{179.65, 964.70, 0.0}, Case{28.63, 150.0, 0.0}, Case{900.0, 100.0, 0.0}, Case{179.65, 964.70, 0.3}}) {
        int pass = 0;
        FakeNode node(1, 0, [&pass, c](double) {
            const int k = pass++;
            return k == 0 ? c.flowing : c.held + c.drift * k;
        });
        NodePressure(Level(1), 0) = static_cast<float>(c.held);  // settled there the step before
        EXPECT_LE(Run(node, 10), 4) << c.flowing << " to " << c.held;
        EXPECT_NEAR(Pressure(1, 0), c.held, 1.0 + 4.0 * c.drift) << c.flowing << " to " << c.held;
    }
}

// The fit begins at pass MaximumIterations, while the error keeps its sign; from pass
// WarnIterations on it is a fitted straight line rather than an interpolation.
TEST_F(PressureSearchTest, IterationSettingsNameThePassesOfTheFit)
{
    struct Case {
        int maximum;
        int warn;
        bool line;
    };
    for (const Case c : {Case{6, 30, false}, Case{9, 30, false}, Case{12, 12, true}, Case{12, 40, false}}) {
        g_MaximumIterations = c.maximum;
        g_WarnIterations = c.warn;
        g_SolveControl.pointCount = 0;
        g_SolveControl.coefficient1 = 0.0;
        NodePressure(Level(1), 0) = 20000.0f;
        FakeNode node(1, 0, [](double trial) { return 3.0 * trial - 600.0; });
        int firstFit = -1;
        for (int k = 0; k < 40 && firstFit < 0; ++k) {
            g_SolveControl.iteration = k;
            node.SolvePressure();
            if (g_SolveControl.pointCount > 0)
                firstFit = k;
        }
        EXPECT_EQ(firstFit, c.maximum) << c.maximum << " " << c.warn;
        EXPECT_EQ(g_SolveControl.coefficient1 != 0.0, c.line) << c.maximum << " " << c.warn;
    }
}

TEST_F(PressureSearchTest, NodeWithSearchOffKeepsItsEquipmentPressure)
{
    FakeNode node(1, 0, [](double) { return 432.0; });
    node.SetPressureSearch(false);
    for (int k = 0; k < 3; ++k) {
        g_SolveControl.iteration = k;
        node.SolvePressure();
        EXPECT_FLOAT_EQ(Pressure(1, 0), 432.0f);
        EXPECT_FLOAT_EQ(NodeLastPressureChange(1, 0), 0.0f);
    }
}

}  // namespace

#include "engine/network/line_loop_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "model/util/status_messages.h"
#include "tests/engine/network/line_loop_stand_in.h"
#include "tests/model/store/store_fixture.h"

namespace {

double SumOfFractions(const StandInLoop& loop)
{
    double sum = 0.0;
    for (const StandInLine& line : loop.lines)
        sum += line.fraction;
    return sum;
}

// Weymouth's flow conductance of a line, Q ~ D^(8/3) / sqrt(L) at a common pressure drop
// (Weymouth 1912; Menon, "Gas Pipeline Hydraulics", 2005, the looped-pipeline section: parallel
// lines between the same two pressures carry Q1/Q2 = (D1/D2)^(8/3) (L2/L1)^(1/2)). The engine's
// equation uses the published exponent 2.667 for 8/3, which moves the ratio by less than 1e-3
// for the diameters below.
double Conductance(const StandInLine& line)
{
    return std::pow(line.diameterIn, 8.0 / 3.0) / std::sqrt(line.lengthMiles);
}

class LineLoopSolverTest : public StoreTest {};

}  // namespace

TEST_F(LineLoopSolverTest, TwoIdenticalLinesSplitEvenly)
{
    StandInLoop loop({StandInLine{}, StandInLine{}});
    loop.lines[0].fraction = 0.8;  // an uneven start
    loop.lines[1].fraction = 0.2;
    CLineLoopSolver solver(loop);
    solver.SetUp();
    ASSERT_TRUE(solver.SolveForOutflow(50.0, 500.0));
    EXPECT_NEAR(loop.lines[0].fraction, 0.5, 1e-4);
    EXPECT_NEAR(loop.lines[1].fraction, 0.5, 1e-4);
    EXPECT_NEAR(solver.Qo(), 50.0, 1e-6);
    EXPECT_NEAR(solver.Qo(), loop.collected, 0.01);
}

// Flow divides in proportion to the lines' Weymouth conductances; every line starts at Pi.
TEST_F(LineLoopSolverTest, WeymouthSplitFollowsTheClosedForm)
{
    struct Case {
        double L1, D1, L2, D2, q, p;
        const char* note;
    };
    const Case cases[] = {
        {10.0, 12.0, 10.0, 8.0, 60.0, 600.0, "same length, diameters 12 and 8 inches"},
        {5.0, 10.0, 20.0, 10.0, 40.0, 400.0, "same diameter, lengths 5 and 20 miles: 2 to 1"},
        {8.0, 16.0, 3.0, 6.0, 150.0, 900.0, "a long big line against a short small one"},
        {10.0, 12.0, 10.0, 12.0, 0.5, 300.0, "a small flow through equal lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        StandInLine a{c.L1, c.D1}, b{c.L2, c.D2};
        StandInLoop loop({a, b});
        CLineLoopSolver solver(loop);
        solver.SetUp();
        ASSERT_TRUE(solver.SolveForOutflow(c.q, c.p));
        const double expectedRatio = Conductance(a) / Conductance(b);
        EXPECT_NEAR(loop.lines[0].fraction / loop.lines[1].fraction, expectedRatio, 1e-3 * expectedRatio);
        EXPECT_NEAR(SumOfFractions(loop), 1.0, 1e-12);
        EXPECT_GT(loop.lines[0].fraction, 0.0);
        EXPECT_GT(loop.lines[1].fraction, 0.0);
        EXPECT_NEAR(loop.lines[0].inletPressure, solver.Pi(), 0.01);
        EXPECT_NEAR(loop.lines[1].inletPressure, solver.Pi(), 0.01);
        EXPECT_GT(solver.Pi(), c.p);
        EXPECT_NEAR(solver.Qo(), loop.collected, 0.01);
    }
}

TEST_F(LineLoopSolverTest, ThreeLinesShareByConductance)
{
    StandInLoop loop({StandInLine{12.0, 12.0}, StandInLine{6.0, 8.0}, StandInLine{20.0, 16.0}});
    CLineLoopSolver solver(loop);
    solver.SetUp();
    EXPECT_EQ(solver.PathCount(), 2);
    ASSERT_TRUE(solver.SolveForOutflow(120.0, 700.0));
    double total = 0.0;
    for (const StandInLine& line : loop.lines)
        total += Conductance(line);
    for (const StandInLine& line : loop.lines) {
        EXPECT_NEAR(line.fraction, Conductance(line) / total, 1e-3);
        EXPECT_NEAR(line.inletPressure, solver.Pi(), 0.01);
    }
    EXPECT_NEAR(SumOfFractions(loop), 1.0, 1e-12);
}

TEST_F(LineLoopSolverTest, OneLineHasNoPaths)
{
    StandInLoop loop({StandInLine{10.0, 10.0}});
    CLineLoopSolver solver(loop);
    solver.SetUp();
    EXPECT_EQ(solver.PathCount(), 0);
    ASSERT_TRUE(solver.SolveForOutflow(30.0, 500.0));
    EXPECT_DOUBLE_EQ(loop.lines[0].fraction, 1.0);
    EXPECT_NEAR(solver.Pi(), loop.lines[0].inletPressure, 0.01);
    EXPECT_NEAR(solver.Qo(), 30.0, 0.01);
}

TEST_F(LineLoopSolverTest, TestRefusesANonPositiveShare)
{
    StandInLoop loop({StandInLine{}, StandInLine{}, StandInLine{}});
    CLineLoopSolver solver(loop);
    solver.SetUp();
    struct Case {
        double f0, f1;
        bool accepted;
        const char* note;
    };
    const Case cases[] = {
        {0.3, 0.3, true, "remainder 0.4"},         {-0.1, 0.5, false, "a negative path fraction"},
        {0.0, 0.5, false, "a zero path fraction"}, {0.6, 0.4, false, "a remainder of 0"},
        {0.7, 0.5, false, "a negative remainder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        loop.lines[0].fraction = c.f0;
        loop.lines[1].fraction = c.f1;
        EXPECT_EQ(solver.Test(), c.accepted);
    }
}

// Cut-back mode: the outflow is held and the inflow that delivers it is solved for; with 2 %
// of each line's gas burnt on the way the inflow is the outflow / 0.98.
TEST_F(LineLoopSolverTest, CutBackSolvesTheInflowForAnOutflow)
{
    StandInLoop loop({StandInLine{10.0, 12.0}, StandInLine{10.0, 8.0}});
    loop.fuelFraction = 0.02;
    CLineLoopSolver solver(loop);
    solver.SetUp();
    ASSERT_TRUE(solver.SolveForOutflow(60.0, 600.0));
    EXPECT_NEAR(solver.Qo(), 60.0 * 0.98, 0.01);
    ASSERT_TRUE(solver.SolveForInflow(49.0, 600.0));
    EXPECT_NEAR(solver.Qi(), 49.0 / 0.98, 0.02);
    EXPECT_NEAR(loop.collected, 49.0, 0.01);
    EXPECT_NEAR(loop.lines[0].inletPressure, loop.lines[1].inletPressure, 0.02);
}

// A loop no split can balance: one line starts far above anything the other reaches with all
// the gas. The failure is reported, and the lines go back to the last balanced split at the
// real reconvergence pressure instead of the last trial of a retry.
TEST_F(LineLoopSolverTest, AFailedBalanceIsReportedAndKeepsTheLastBalancedSplit)
{
    StandInLoop loop({StandInLine{10.0, 12.0}, StandInLine{10.0, 8.0}});
    CLineLoopSolver solver(loop);
    solver.SetName("Loop A system");
    solver.SetUp();
    ASSERT_TRUE(solver.SolveForOutflow(60.0, 600.0));
    const double balanced0 = loop.lines[0].fraction;
    const double balanced1 = loop.lines[1].fraction;

    loop.lines[0].fixedInletPressure = 50000.0;
    ClearStatusMessages();
    EXPECT_FALSE(solver.SolveForOutflow(60.0, 600.0));
    EXPECT_FALSE(solver.Converged());
    EXPECT_DOUBLE_EQ(loop.lines[0].fraction, balanced0);
    EXPECT_NEAR(loop.lines[1].fraction, balanced1, 1e-12);
    EXPECT_DOUBLE_EQ(loop.collectorPressure, 600.0);
    EXPECT_NEAR(solver.Qo(), 60.0, 1e-9);
    ASSERT_EQ(g_StatusMessages->count, 1);
    EXPECT_NE(std::string(g_StatusMessages->line[0]).find("Loop A system: the lines of the loop could not be balanced"),
              std::string::npos);

    // Failing again says nothing new; a success re-arms the message.
    EXPECT_FALSE(solver.SolveForOutflow(60.0, 600.0));
    EXPECT_EQ(g_StatusMessages->count, 1);
    loop.lines[0].fixedInletPressure = 0.0;
    EXPECT_TRUE(solver.SolveForOutflow(60.0, 600.0));
    EXPECT_TRUE(solver.Converged());
    loop.lines[0].fixedInletPressure = 50000.0;
    EXPECT_FALSE(solver.SolveForOutflow(60.0, 600.0));
    EXPECT_EQ(g_StatusMessages->count, 2);
    // The next step that fails says so again, once.
    solver.SetStepTime(30.0);
    EXPECT_FALSE(solver.SolveForOutflow(60.0, 600.0));
    EXPECT_FALSE(solver.SolveForOutflow(60.0, 600.0));
    EXPECT_EQ(g_StatusMessages->count, 3);
    // The loop's inlet is the lowest its lines give, never a pressure below them.
    EXPECT_NEAR(solver.Pi(), std::min(loop.lines[0].inletPressure, loop.lines[1].inletPressure), 1e-9);
}

// A loop whose first split is already balanced is left alone: one evaluation, no iteration.
TEST_F(LineLoopSolverTest, ABalancedLoopIsSolvedAtEntry)
{
    StandInLoop loop({StandInLine{}, StandInLine{}});
    CLineLoopSolver solver(loop);
    solver.SetUp();
    ASSERT_TRUE(solver.SolveForOutflow(20.0, 400.0));
    loop.evaluations = 0;
    ASSERT_TRUE(solver.SolveAtInflow(400.0));
    EXPECT_EQ(loop.evaluations, 1);
}

// A pressure solve at the inflow and pressure a flow solve just balanced keeps that very split:
// the collector's node sums the lines' gas after the flow solve and sends it on after the
// pressure solve, so a split moved in between (even within the solver's tolerance) would lose or
// make gas at the loop.
TEST_F(LineLoopSolverTest, APressureSolveKeepsTheSplitTheFlowSolveBalanced)
{
    struct Case {
        std::vector<StandInLine> lines;
        double q, p, fuel;
        const char* note;
    };
    const Case cases[] = {
        {{StandInLine{10.0, 12.0}, StandInLine{10.0, 8.0}}, 60.0, 600.0, 0.0, "12 and 8 inch lines"},
        {{StandInLine{5.0, 10.0}, StandInLine{20.0, 10.0}}, 40.0, 400.0, 0.0, "5 and 20 mile lines"},
        {{StandInLine{12.0, 12.0}, StandInLine{6.0, 8.0}, StandInLine{20.0, 16.0}}, 120.0, 700.0, 0.0, "three lines"},
        {{StandInLine{10.0, 12.0}, StandInLine{10.0, 8.0}}, 60.0, 600.0, 0.02, "2 % burnt on the way"},
        {{StandInLine{8.0, 16.0}, StandInLine{3.0, 6.0}}, 150.0, 900.0, 0.0, "a long big line, a short small one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        StandInLoop loop(c.lines);
        loop.fuelFraction = c.fuel;
        CLineLoopSolver solver(loop);
        solver.SetUp();
        ASSERT_TRUE(solver.SolveForOutflow(c.q, c.p));
        std::vector<double> split;
        for (const StandInLine& line : loop.lines)
            split.push_back(line.fraction);
        const double collected = loop.collected;
        const double pi = solver.Pi();
        ASSERT_TRUE(solver.SolveAtInflow(c.p));
        for (std::size_t line = 0; line < loop.lines.size(); ++line)
            EXPECT_EQ(loop.lines[line].fraction, split[line]) << "line " << line;
        EXPECT_EQ(loop.collected, collected);
        EXPECT_EQ(solver.Qo(), loop.collected);
        EXPECT_EQ(solver.Pi(), pi);
    }
}

// The split a flow solve returns is the same bit for bit whatever the loop solved before: a step
// undone and run again, or a network built afresh, gives the same numbers.
TEST_F(LineLoopSolverTest, AFlowSolveDoesNotDependOnTheSolveBefore)
{
    StandInLoop fresh({StandInLine{10.0, 12.0}, StandInLine{10.0, 8.0}, StandInLine{4.0, 6.0}});
    CLineLoopSolver first(fresh);
    first.SetUp();
    ASSERT_TRUE(first.SolveForOutflow(60.0, 600.0));

    StandInLoop used({StandInLine{10.0, 12.0}, StandInLine{10.0, 8.0}, StandInLine{4.0, 6.0}});
    CLineLoopSolver second(used);
    second.SetUp();
    ASSERT_TRUE(second.SolveForOutflow(25.0, 350.0));
    ASSERT_TRUE(second.SolveForOutflow(60.0, 600.0));

    for (std::size_t line = 0; line < fresh.lines.size(); ++line)
        EXPECT_EQ(used.lines[line].fraction, fresh.lines[line].fraction) << "line " << line;
    EXPECT_EQ(second.Pi(), first.Pi());
    EXPECT_EQ(second.Qo(), first.Qo());
}

// Two lines read from their performance curves at a 500 psia outlet, an 8.071 in and a 6.065 in
// pipeline ten miles long (the tables the pipeline equations give them): the inlet pressure is
// straight between the curve's points and held in four bytes, so the equation solver's last
// step near the balance is a share of a few 1e-5, shorter than it takes, while the lines still
// differ by more than 0.01 psi. At each of these inflows the loop is balanced all the same, on
// the split that starts both lines at one pressure (found here by bisection on the curves), and
// nothing is said in the Status window.
TEST_F(LineLoopSolverTest, ABalanceTheEquationSolverStopsShortOfIsFinished)
{
    StandInLine a, b;
    a.curve = {{0.001, 500.0},     {2.0, 500.565033},  {8.0, 508.958527},  {14.0, 526.912354}, {20.0, 553.413452},
               {26.0, 587.196106}, {32.0, 626.961914}, {38.0, 671.523315}, {44.0, 719.867981}, {50.0, 771.168457},
               {56.0, 824.764587}, {62.0, 880.13623},  {68.0, 936.875427}, {74.0, 994.662354}, {80.0, 1053.24573}};
    b.curve = {{0.001, 500.0},     {2.0, 502.482605},  {8.0, 538.230652},  {14.0, 608.916992}, {20.0, 703.112183},
               {26.0, 811.686829}, {32.0, 928.728699}, {38.0, 1050.65247}, {44.0, 1175.29626}, {50.0, 1301.33838},
               {56.0, 1427.96118}, {62.0, 1554.65967}, {68.0, 1681.13123}, {74.0, 1807.21057}, {80.0, 1932.82996}};
    // Inflows of a ten-year forecast at which the solve used to end unbalanced.
    for (const double q : {21.2835, 20.1001, 18.0995, 16.7427, 16.479, 16.2218, 15.1977, 14.943, 14.5598}) {
        SCOPED_TRACE(q);
        double low = 0.0, high = 1.0;  // line A's share: A's inlet pressure rises with it, B's falls
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (low + high);
            (CurvePressure(a.curve, mid * q) < CurvePressure(b.curve, (1.0 - mid) * q) ? low : high) = mid;
        }
        const double share = 0.5 * (low + high);

        StandInLoop loop({a, b});
        CLineLoopSolver solver(loop);
        solver.SetName("Loop A system");
        solver.SetUp();
        ClearStatusMessages();
        ASSERT_TRUE(solver.SolveForOutflow(q, 500.0));
        EXPECT_TRUE(solver.Converged());
        EXPECT_EQ(g_StatusMessages->count, 0);
        EXPECT_NEAR(loop.lines[0].fraction, share, 1e-4);
        EXPECT_NEAR(SumOfFractions(loop), 1.0, 1e-12);
        EXPECT_NEAR(loop.lines[0].inletPressure, solver.Pi(), 0.01);
        EXPECT_NEAR(loop.lines[1].inletPressure, solver.Pi(), 0.01);
        EXPECT_NEAR(solver.Pi(), CurvePressure(a.curve, share * q), 0.05);
        EXPECT_NEAR(solver.Qo(), q, 0.01);
        EXPECT_NEAR(solver.Qo(), loop.collected, 0.01);
    }
}

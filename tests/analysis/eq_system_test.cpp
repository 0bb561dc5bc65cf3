// The equation-system solver on test problems with published solutions and on the callback
// contract (kick before evaluation, DependsOn, the trial-point test, restores on failure).
#include "analysis/eq_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/debug_output.h"

using namespace Analysis;

namespace {

using Residuals = std::function<std::vector<double>(const std::vector<double>&)>;

class Unknown final : public IEqUnknown {
 public:
  explicit Unknown(double v, double ceiling = HUGE_VAL) : value(v), m_ceiling(ceiling) {}
  double GetValue() override { return value; }
  void SetValue(double v) override {
    value = std::fmin(v, m_ceiling);  // an unknown may clamp what it is given
    sets.push_back(v);
  }
  double value;
  std::vector<double> sets;

 private:
  double m_ceiling;
};

class Equation final : public IEqFunction {
 public:
  Equation(std::function<double()> f, std::function<bool(IEqUnknown*)> depends = nullptr)
      : m_f(std::move(f)), m_depends(std::move(depends)) {}
  double Evaluate() override {
    ++evaluations;
    return m_f();
  }
  bool DependsOn(IEqUnknown* u) override { return m_depends ? m_depends(u) : true; }
  int evaluations = 0;

 private:
  std::function<double()> m_f;
  std::function<bool(IEqUnknown*)> m_depends;
};

class KickRecorder final : public IEqKick {
 public:
  explicit KickRecorder(std::function<void()> action) : m_action(std::move(action)) {}
  void Kick() override {
    ++count;
    m_action();
  }
  int count = 0;

 private:
  std::function<void()> m_action;
};

class Veto : public IEqTest {
 public:
  bool Test() override { return false; }
};

// A system F(x) = 0 over plain unknowns. The kick computes all residuals from the unknowns'
// values, as a caller brings its state up to date, and each equation reads its entry.
class System {
 public:
  System(const std::vector<double>& start, Residuals F) : m_F(std::move(F)) {
    for (double s : start) unknowns.push_back(std::make_unique<Unknown>(s));
    m_residuals.assign(start.size(), 0.0);
    kick = std::make_unique<KickRecorder>([this] {
      m_residuals = m_F(Values());
      lastKicked = Values();
    });
    for (size_t i = 0; i < start.size(); ++i) {
      equations.push_back(std::make_unique<Equation>([this, i] { return m_residuals[i]; }));
      solver.AddUnknown(unknowns[i].get());
      solver.AddEquation(equations[i].get());
    }
    solver.SetKick(kick.get());
  }
  std::vector<double> Values() const {
    std::vector<double> x;
    for (const auto& u : unknowns) x.push_back(u->value);
    return x;
  }
  double MaxResidual() const {
    double m = 0.0;
    for (double r : m_F(Values())) m = std::fmax(m, std::fabs(r));
    return m;
  }
  CEqSystem solver;
  std::vector<std::unique_ptr<Unknown>> unknowns;
  std::vector<std::unique_ptr<Equation>> equations;
  std::unique_ptr<KickRecorder> kick;
  std::vector<double> lastKicked;  // the unknowns' values at the last kick

 private:
  Residuals m_F;
  std::vector<double> m_residuals;
};

// Problems from J. J. Moré, B. S. Garbow and K. E. Hillstrom, "Testing unconstrained
// optimization software", ACM TOMS 7(1), 17–41, 1981, with their standard starting points.
std::vector<double> Rosenbrock(const std::vector<double>& x) { return {10.0 * (x[1] - x[0] * x[0]), 1.0 - x[0]}; }

std::vector<double> HelicalValley(const std::vector<double>& x) {
  const double pi = std::acos(-1.0);
  double theta = x[0] != 0.0 ? std::atan(x[1] / x[0]) / (2.0 * pi) : (x[1] >= 0 ? 0.25 : -0.25);
  if (x[0] < 0.0) theta += 0.5;
  return {10.0 * (x[2] - 10.0 * theta), 10.0 * (std::sqrt(x[0] * x[0] + x[1] * x[1]) - 1.0), x[2]};
}

std::vector<double> FreudensteinRoth(const std::vector<double>& x) {
  return {-13.0 + x[0] + ((5.0 - x[1]) * x[1] - 2.0) * x[1], -29.0 + x[0] + ((x[1] + 1.0) * x[1] - 14.0) * x[1]};
}

std::vector<double> PowellBadlyScaled(const std::vector<double>& x) {
  return {1e4 * x[0] * x[1] - 1.0, std::exp(-x[0]) + std::exp(-x[1]) - 1.0001};
}

// Broyden tridiagonal function (MGH problem 30), any order.
std::vector<double> BroydenTridiagonal(const std::vector<double>& x) {
  const size_t n = x.size();
  std::vector<double> f(n);
  for (size_t i = 0; i < n; ++i) {
    const double left = i > 0 ? x[i - 1] : 0.0, right = i + 1 < n ? x[i + 1] : 0.0;
    f[i] = (3.0 - 2.0 * x[i]) * x[i] - left - 2.0 * right + 1.0;
  }
  return f;
}

// The example system of W. H. Press et al., Numerical Recipes, 2nd ed., §9.7.
std::vector<double> RecipesExample(const std::vector<double>& x) {
  return {x[0] * x[0] + x[1] * x[1] - 2.0, std::exp(x[0] - 1.0) + x[1] * x[1] * x[1] - 2.0};
}

// A small system with the known solution (1, 2, 3).
std::vector<double> KnownSolution(const std::vector<double>& x) {
  return {x[0] + x[1] + x[2] - 6.0, x[0] * x[1] - 2.0, x[1] * x[2] - 6.0};
}

std::string g_debug;
void CaptureDebug(const char* text) { g_debug += text; }

}  // namespace

TEST(EqSystem, SolvesProblemsWithKnownRoots) {
  const struct {
    const char* name;
    std::vector<double> start;
    Residuals F;
    std::vector<double> root;
    double tolerance;
  } cases[] = {
      {"Rosenbrock", {-1.2, 1.0}, Rosenbrock, {1.0, 1.0}, 1e-3},
      {"helical valley", {-1.0, 0.0, 0.0}, HelicalValley, {1.0, 0.0, 0.0}, 1e-3},
      {"Numerical Recipes example", {2.0, 0.5}, RecipesExample, {1.0, 1.0}, 1e-2},
      {"known solution", {1.5, 1.5, 2.5}, KnownSolution, {1.0, 2.0, 3.0}, 1e-2},
  };
  for (const auto& c : cases) {
    System system(c.start, c.F);
    EXPECT_TRUE(system.solver.SimpleSolve()) << c.name;
    EXPECT_LT(system.MaxResidual(), 0.01) << c.name;
    for (size_t i = 0; i < c.root.size(); ++i) EXPECT_NEAR(system.Values()[i], c.root[i], c.tolerance) << c.name;
  }
}

TEST(EqSystem, BroydenTridiagonalOfTwentyUnknowns) {
  System system(std::vector<double>(20, -1.0), BroydenTridiagonal);
  EXPECT_TRUE(system.solver.SimpleSolve());
  EXPECT_LT(system.MaxResidual(), 0.01);
}

TEST(EqSystem, ResidualToleranceIsAbsolute) {
  // Powell's badly scaled function: root (1.098e-5, 9.106). The absolute residual tolerance of
  // 0.01 ends the solve well before the root; callers must scale their residuals.
  System system({0.0, 1.0}, PowellBadlyScaled);
  EXPECT_TRUE(system.solver.SimpleSolve());
  EXPECT_LT(system.MaxResidual(), 0.01);
}

TEST(EqSystem, LocalMinimumThatIsNoRootFails) {
  // Freudenstein–Roth from (0.5, −2) heads for the local minimum (11.41, −0.8968) of ΣF², where
  // ΣF² = 48.98 (Moré, Garbow and Hillstrom): that is a failure, not a solution.
  System system({0.5, -2.0}, FreudensteinRoth);
  EXPECT_FALSE(system.solver.SimpleSolve());
  const std::vector<double> f = FreudensteinRoth(system.Values());
  EXPECT_GT(f[0] * f[0] + f[1] * f[1], 48.0);
}

TEST(EqSystem, SystemWithoutSolutionFailsAtAnEvaluatedPoint) {
  // x² + 1 = 0 has no root; its ½F² has a minimum with a tiny gradient at x = 0.
  System system({1e-5}, [](const std::vector<double>& x) { return std::vector<double>{x[0] * x[0] + 1.0}; });
  EXPECT_FALSE(system.solver.SimpleSolve());
  // The unknown is left where the caller's state was last brought up to date.
  EXPECT_EQ(system.lastKicked, system.Values());
}

TEST(EqSystem, RefusedLineSearchRestoresTheStart) {
  System system({-1.2, 1.0}, Rosenbrock);
  Veto veto;
  system.solver.SetTest(&veto);
  EXPECT_FALSE(system.solver.SimpleSolve());
  EXPECT_EQ(system.unknowns[0]->value, -1.2);
  EXPECT_EQ(system.unknowns[1]->value, 1.0);
  // One residual pass and one Jacobian (2 columns × 2 equations); the refused trials are never
  // evaluated.
  EXPECT_EQ(system.equations[0]->evaluations + system.equations[1]->evaluations, 2 + 4);
  // The last kick saw the restored start.
  EXPECT_EQ(system.lastKicked, (std::vector<double>{-1.2, 1.0}));
}

TEST(EqSystem, SatisfiedSystemIsLeftAlone) {
  System system({1.0, 1.0}, Rosenbrock);
  EXPECT_TRUE(system.solver.SimpleSolve());
  EXPECT_TRUE(system.unknowns[0]->sets.empty());
  EXPECT_TRUE(system.unknowns[1]->sets.empty());
  EXPECT_EQ(system.kick->count, 1);
  EXPECT_EQ(system.equations[0]->evaluations, 1);
  EXPECT_EQ(system.equations[1]->evaluations, 1);
}

TEST(EqSystem, JacobianStepsAndDependencies) {
  // Two independent linear equations: x0 − 1 = 0 and x1 − 201 = 0 from (0, 200).
  Unknown x0(0.0), x1(200.0);
  Equation e0([&] { return x0.value - 1.0; }, [&](IEqUnknown* u) { return u == &x0; });
  Equation e1([&] { return x1.value - 201.0; }, [&](IEqUnknown* u) { return u == &x1; });
  CEqSystem solver;
  solver.AddUnknown(&x0);
  solver.AddUnknown(&x1);
  solver.AddEquation(&e0);
  solver.AddEquation(&e1);
  EXPECT_TRUE(solver.SimpleSolve());
  EXPECT_NEAR(x0.value, 1.0, 1e-9);
  EXPECT_NEAR(x1.value, 201.0, 1e-9);
  // An unknown at 0 is perturbed by 1e-4, one at 200 by 0.02, and each is set back.
  ASSERT_GE(x0.sets.size(), 2u);
  ASSERT_GE(x1.sets.size(), 2u);
  EXPECT_EQ(x0.sets[0], 1e-4);
  EXPECT_EQ(x0.sets[1], 0.0);
  EXPECT_NEAR(x1.sets[0], 200.02, 1e-12);
  EXPECT_EQ(x1.sets[1], 200.0);
  // Residuals, one Jacobian column each (DependsOn false skips the other), the Newton point.
  EXPECT_EQ(e0.evaluations, 3);
  EXPECT_EQ(e1.evaluations, 3);
}

TEST(EqSystem, ClampedUnknownDifferencesTheOtherWay) {
  // The unknown cannot exceed 1, where the solve starts: the forward step is refused, so the
  // Jacobian is taken backwards instead of dividing by a zero step.
  Unknown x(1.0, 1.0);
  Equation e([&] { return x.value - 0.5; });
  CEqSystem solver;
  solver.AddUnknown(&x);
  solver.AddEquation(&e);
  EXPECT_TRUE(solver.SimpleSolve());
  EXPECT_NEAR(x.value, 0.5, 1e-9);
}

TEST(EqSystem, CountMismatchIsReportedAndNothingEvaluated) {
  Unknown a(0), b(0), c(0);
  Equation e0([] { return 1.0; }), e1([] { return 1.0; });
  KickRecorder kick([] {});
  CEqSystem solver;
  for (Unknown* u : {&a, &b, &c}) solver.AddUnknown(u);
  solver.AddEquation(&e0);
  solver.AddEquation(&e1);
  solver.SetKick(&kick);
  g_debug.clear();
  DebugOutputFunction previous = SetDebugOutput(&CaptureDebug);
  EXPECT_FALSE(solver.SimpleSolve());
  EXPECT_EQ(g_debug, "The number of unknowns exceeds the number of equations.\n");

  solver.Reset();
  solver.AddUnknown(&a);
  solver.AddEquation(&e0);
  solver.AddEquation(&e1);
  g_debug.clear();
  EXPECT_FALSE(solver.SimpleSolve());
  EXPECT_EQ(g_debug, "The number of equations exceeds the number of unknowns.\n");
  SetDebugOutput(previous);
  EXPECT_EQ(e0.evaluations + e1.evaluations, 0);
  EXPECT_EQ(kick.count, 0);
}

TEST(EqSystem, CallersExceptionsPassThrough) {
  Unknown x(3.0);
  Equation e([]() -> double { throw std::runtime_error("caller's failure"); });
  CEqSystem solver;
  solver.AddUnknown(&x);
  solver.AddEquation(&e);
  EXPECT_THROW(solver.SimpleSolve(), std::runtime_error);
}

namespace {

// x + y = 2 with the conditions x ≥ 0 and y ≥ 0: the corners are (0, 2) and (2, 0).
struct Corners {
  Unknown x, y;
  Equation line{[this] { return x.value + y.value - 2.0; }};
  Equation xPositive{[this] { return x.value; }};
  Equation yPositive{[this] { return y.value; }};
  Equation optimizeX{[this] { return x.value; }};
  Equation optimizeY{[this] { return y.value; }};
  CEqSystem solver;
  Corners(double x0, double y0) : x(x0), y(y0) {
    solver.AddUnknown(&x);
    solver.AddUnknown(&y);
    solver.AddEquation(&line);
    solver.AddCondition(&xPositive);
    solver.AddCondition(&yPositive);
  }
};

}  // namespace

TEST(EqSystem, SolveAtCornersKeepsTheBestFeasibleCorner) {
  Corners maxX(0.5, 0.5);
  maxX.solver.SetOptimize(&maxX.optimizeX);
  EXPECT_TRUE(maxX.solver.SolveAtCorners());
  EXPECT_NEAR(maxX.x.value, 2.0, 1e-9);
  EXPECT_NEAR(maxX.y.value, 0.0, 1e-9);

  Corners maxY(0.5, 0.5);
  maxY.solver.SetOptimize(&maxY.optimizeY);
  EXPECT_TRUE(maxY.solver.SolveAtCorners());
  EXPECT_NEAR(maxY.x.value, 0.0, 1e-9);
  EXPECT_NEAR(maxY.y.value, 2.0, 1e-9);
}

TEST(EqSystem, SolveAtCornersKeepsACornerItStartedOn) {
  // Starting exactly on the best corner, the first solve needs no step; the corner kept is the
  // unknowns' point, not an untouched work vector.
  Corners corners(0.0, 2.0);
  corners.solver.SetOptimize(&corners.optimizeY);
  EXPECT_TRUE(corners.solver.SolveAtCorners());
  EXPECT_EQ(corners.x.value, 0.0);
  EXPECT_EQ(corners.y.value, 2.0);
}

TEST(EqSystem, SolveAtCornersNeedsOptimizeAndConditions) {
  Corners corners(0.5, 0.5);
  EXPECT_FALSE(corners.solver.SolveAtCorners());  // no optimize function

  Unknown a(0), b(0), c(0);
  Equation e([&] { return a.value; }), optimize([] { return 0.0; });
  CEqSystem solver;
  for (Unknown* u : {&a, &b, &c}) solver.AddUnknown(u);
  solver.AddEquation(&e);
  solver.AddCondition(&e);
  solver.SetOptimize(&optimize);
  g_debug.clear();
  DebugOutputFunction previous = SetDebugOutput(&CaptureDebug);
  EXPECT_FALSE(solver.SolveAtCorners());
  SetDebugOutput(previous);
  EXPECT_EQ(g_debug, "Not enough constraints to solve the system.\n");
}

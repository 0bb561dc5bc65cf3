#include "analysis/eq_system.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/debug_output.h"
#include "analysis/exception.h"
#include "analysis/lu_decomposition.h"
#include "analysis/matrix.h"
#include "analysis/vector.h"

namespace Analysis {

namespace {

// Constants of the Newton iteration.
constexpr double kJacobianStep = 1e-4;       // relative forward-difference step (absolute at 0)
constexpr double kSolvedAtEntry = 1e-4;      // max |F| that needs no iteration at all
constexpr double kResidualTolerance = 0.01;  // max |F| that ends the iteration
constexpr double kStepTolerance = 1e-4;      // relative step that ends the iteration
constexpr double kGradientTolerance = 1e-4;  // scaled gradient of a minimum of ½·ΣF²
constexpr int kMaximumIterations = 200;
constexpr double kMaximumStepFactor = 100.0;
constexpr double kSufficientDecrease = 0.01;  // fraction of the initial slope f must fall by
constexpr double kDescentMargin = 1e-11;      // a slope above this is no descent direction
constexpr double kMinimumStep = 1e-4;         // smallest relative step the line search tries
constexpr double kFeasibility = -1e-10;       // a condition below this is violated

// The largest magnitude; infinite when an entry is NaN, so a NaN residual never passes a test.
double MaxAbs(const std::vector<double>& v) {
  double m = 0.0;
  for (double e : v) {
    if (std::isnan(e)) return HUGE_VAL;
    m = std::max(m, std::fabs(e));
  }
  return m;
}

// NaN-safe: a NaN candidate gives the bound.
double AtMost(double value, double bound) { return value <= bound ? value : bound; }
double AtLeast(double value, double bound) { return value >= bound ? value : bound; }

}  // namespace

class CEqSystemData {
 public:
  std::vector<IEqFunction*> equations;
  std::vector<IEqFunction*> conditions;
  std::vector<IEqUnknown*> unknowns;
  IEqFunction* optimize = nullptr;
  IEqKick* kick = nullptr;
  IEqTest* test = nullptr;

  std::vector<double> x;  // the current point
  std::vector<double> F;  // residuals of the last evaluation
  double maximumStep = 0.0;
  double f = 0.0;                // ½·ΣF² of the last evaluation
  std::vector<double> accepted;  // the last point the iteration accepted (empty before one)

  void Kick() {
    if (kick != nullptr) kick->Kick();
  }

  void EvaluateResiduals() {
    Kick();
    double sum = 0.0;
    for (size_t i = 0; i < equations.size(); ++i) {
      F[i] = equations[i]->Evaluate();
      sum += F[i] * F[i];
    }
    f = 0.5 * sum;
  }

  // Sets the unknowns to a point and lets the caller's state follow.
  void MoveTo(const std::vector<double>& point) {
    for (size_t i = 0; i < unknowns.size(); ++i) unknowns[i]->SetValue(point[i]);
    x = point;
    Kick();
  }

  CMatrix ComputeJacobian();
  bool LineSearch(const std::vector<double>& p, const std::vector<double>& g, const std::vector<double>& xold,
                  double fold, const std::vector<double>& Fold);
  bool NewtonSolve();
  bool SpuriousMinimum(const std::vector<double>& g, double fold) const;
};

CMatrix CEqSystemData::ComputeJacobian() {
  const int n = static_cast<int>(unknowns.size());
  CMatrix J(n, n);
  for (int j = 0; j < n; ++j) {
    IEqUnknown* unknown = unknowns[j];
    const double xj = unknown->GetValue();
    double h = kJacobianStep * std::fabs(xj);
    if (h == 0.0) h = kJacobianStep;
    unknown->SetValue(xj + h);
    double taken = unknown->GetValue() - xj;  // the step the unknown really took
    if (taken == 0.0) {
      // Clamped at a bound: difference in the other direction instead of dividing by zero.
      unknown->SetValue(xj - h);
      taken = unknown->GetValue() - xj;
    }
    if (taken != 0.0) {
      Kick();
      for (int i = 0; i < n; ++i)
        J[i][j] = equations[i]->DependsOn(unknown) ? (equations[i]->Evaluate() - F[i]) / taken : 0.0;
    }
    unknown->SetValue(xj);
  }
  return J;
}

bool CEqSystemData::LineSearch(const std::vector<double>& p, const std::vector<double>& g,
                               const std::vector<double>& xold, double fold, const std::vector<double>& Fold) {
  const size_t n = p.size();
  double length = 0.0;
  for (double e : p) length += e * e;
  length = std::sqrt(length);
  const double scale = length > maximumStep ? maximumStep / length : 1.0;

  double slope = 0.0;
  for (size_t i = 0; i < n; ++i) slope += g[i] * p[i];
  slope *= scale;
  if (!(slope < kDescentMargin)) AnalysisThrowException(kInternalError);

  double rel = 0.0;
  for (size_t i = 0; i < n; ++i) rel = std::max(rel, std::fabs(p[i]) / std::max(xold[i], 1.0));
  rel *= scale;
  const double lambdaMin = kMinimumStep / rel;

  // A failed search leaves the caller where the iteration started.
  auto fail = [&]() {
    MoveTo(xold);
    F = Fold;
    f = fold;
    return false;
  };
  if (!(lambdaMin > 0.0 && lambdaMin <= 1.0)) return fail();

  double lambda = 1.0, lambda2 = 0.0, f2 = 0.0;
  std::vector<double> trial(n);
  for (;;) {
    for (size_t i = 0; i < n; ++i) {
      trial[i] = xold[i] + (lambda * scale) * p[i];
      unknowns[i]->SetValue(trial[i]);
    }
    x = trial;
    if (test != nullptr && !test->Test()) {
      lambda2 = lambda;
      f2 = fold;
      lambda *= 0.5;
    } else {
      EvaluateResiduals();
      if (f <= fold + kSufficientDecrease * lambda * slope) return true;
      double next;
      if (lambda == 1.0) {
        next = -slope / (2.0 * (f - fold - slope));
      } else {
        // Cubic through the last two trials.
        const double rhs1 = f - fold - lambda * slope;
        const double rhs2 = f2 - fold - lambda2 * slope;
        const double a = (rhs1 / (lambda * lambda) - rhs2 / (lambda2 * lambda2)) / (lambda - lambda2);
        const double b =
            (-lambda2 * rhs1 / (lambda * lambda) + lambda * rhs2 / (lambda2 * lambda2)) / (lambda - lambda2);
        if (a == 0.0) {
          next = -slope / (2.0 * b);
        } else {
          const double disc = b * b - 3.0 * a * slope;
          if (disc < 0.0)
            next = 0.5 * lambda;
          else if (b <= 0.0)
            next = (-b + std::sqrt(disc)) / (3.0 * a);
          else
            next = -slope / (b + std::sqrt(disc));
        }
        next = AtMost(next, 0.5 * lambda);
      }
      lambda2 = lambda;
      f2 = f;
      // At least 0.1·λ; a NaN from a non-finite residual takes that smallest factor, so the
      // search always ends.
      lambda = AtLeast(next, 0.1 * lambda2);
    }
    if (lambda < lambdaMin) return fail();
  }
}

bool CEqSystemData::NewtonSolve() {
  const size_t n = equations.size();
  if (n != unknowns.size()) return false;
  accepted.clear();
  x.assign(n, 0.0);
  F.assign(n, 0.0);
  EvaluateResiduals();
  for (size_t i = 0; i < n; ++i) x[i] = unknowns[i]->GetValue();
  if (MaxAbs(F) < kSolvedAtEntry) return true;

  double norm = 0.0;
  for (double e : x) norm += e * e;
  maximumStep = kMaximumStepFactor * std::max(std::sqrt(norm), static_cast<double>(n));
  accepted = x;

  CVector p(static_cast<int>(n));
  std::vector<double> g(n), xold, Fold, step(n);
  for (int iteration = 0; iteration < kMaximumIterations; ++iteration) {
    const CMatrix J = ComputeJacobian();
    for (size_t j = 0; j < n; ++j) {
      double sum = 0.0;
      for (size_t i = 0; i < n; ++i) sum += J[static_cast<int>(i)][static_cast<int>(j)] * F[i];
      g[j] = sum;
    }
    xold = x;
    Fold = F;
    const double fold = f;

    for (size_t i = 0; i < n; ++i) p[static_cast<int>(i)] = -F[i];
    CLUDecomposition lu;
    lu.Decompose(J);
    lu.Solve(p);
    for (size_t i = 0; i < n; ++i) step[i] = p[static_cast<int>(i)];

    const bool ok = LineSearch(step, g, xold, fold, Fold);
    if (ok) accepted = x;
    if (MaxAbs(F) < kResidualTolerance) return true;
    // A search that cannot reduce f has met a minimum of f that is no solution (or a point
    // the caller's test refuses all around): that is a failure, however small the gradient.
    if (!ok) return false;
    double change = 0.0;
    for (size_t i = 0; i < n; ++i) change = std::max(change, std::fabs(x[i] - xold[i]) / std::max(x[i], 1.0));
    // The steps have stopped: converged on x, unless the gradient says this is a minimum of
    // ½·ΣF² that does not solve the equations.
    if (change < kStepTolerance) return !SpuriousMinimum(g, fold);
  }
  return false;
}

bool CEqSystemData::SpuriousMinimum(const std::vector<double>& g, double fold) const {
  const double den = std::max(fold, 0.5 * static_cast<double>(g.size()));
  for (size_t i = 0; i < g.size(); ++i)
    if (!(std::fabs(g[i]) * std::max(std::fabs(x[i]), 1.0) / den <= kGradientTolerance)) return false;
  return true;
}

// ---- CEqSystem

CEqSystem::CEqSystem() : m_data(std::make_unique<CEqSystemData>()) {}
CEqSystem::~CEqSystem() = default;

void CEqSystem::Reset() { m_data = std::make_unique<CEqSystemData>(); }

void CEqSystem::AddUnknown(IEqUnknown* unknown) { m_data->unknowns.push_back(unknown); }
void CEqSystem::AddEquation(IEqFunction* equation) { m_data->equations.push_back(equation); }
void CEqSystem::AddCondition(IEqFunction* condition) { m_data->conditions.push_back(condition); }
void CEqSystem::SetOptimize(IEqFunction* optimize) { m_data->optimize = optimize; }
void CEqSystem::SetKick(IEqKick* kick) { m_data->kick = kick; }
void CEqSystem::SetTest(IEqTest* test) { m_data->test = test; }

bool CEqSystem::SimpleSolve() {
  CEqSystemData& d = *m_data;
  if (d.unknowns.size() > d.equations.size()) {
    DebugOutput("The number of unknowns exceeds the number of equations.\n");
    return false;
  }
  if (d.equations.size() > d.unknowns.size()) {
    DebugOutput("The number of equations exceeds the number of unknowns.\n");
    return false;
  }
  try {
    return d.NewtonSolve();
  } catch (const CAnalysisException&) {
    // A singular Jacobian or no descent direction: back to the last accepted point.
    if (!d.accepted.empty()) d.MoveTo(d.accepted);
    return false;
  }
}

bool CEqSystem::SolveAtCorners() {
  CEqSystemData& d = *m_data;
  if (d.optimize == nullptr) return false;
  const size_t equationCount = d.equations.size();
  if (d.unknowns.size() < equationCount) {
    DebugOutput("The number of equations exceeds the number of unknowns.\n");
    return false;
  }
  const size_t surplus = d.unknowns.size() - equationCount;
  if (d.conditions.size() < surplus) {
    DebugOutput("Not enough constraints to solve the system.\n");
    return false;
  }

  // The appended conditions are removed again whatever happens inside the solve.
  struct Truncate {
    std::vector<IEqFunction*>& list;
    size_t size;
    ~Truncate() { list.resize(size); }
  };

  std::vector<size_t> choice(surplus);
  for (size_t k = 0; k < surplus; ++k) choice[k] = k;
  bool found = false;
  double best = 0.0;
  std::vector<double> bestPoint;
  for (;;) {
    bool solved = false;
    {
      Truncate restore{d.equations, equationCount};
      for (size_t k : choice) d.equations.push_back(d.conditions[k]);
      try {
        solved = d.NewtonSolve();
      } catch (const CAnalysisException&) {
        solved = false;
      }
    }
    if (solved) {
      bool feasible = true;
      for (IEqFunction* condition : d.conditions)
        if (condition->Evaluate() < kFeasibility) feasible = false;
      if (feasible) {
        const double value = d.optimize->Evaluate();
        if (!found || value > best) {
          found = true;
          best = value;
          bestPoint = d.x;
        }
      }
    }
    // Next choice in lexicographic order.
    size_t k = surplus;
    while (k > 0 && choice[k - 1] == d.conditions.size() - surplus + (k - 1)) --k;
    if (k == 0) break;
    ++choice[k - 1];
    for (size_t m = k; m < surplus; ++m) choice[m] = choice[m - 1] + 1;
  }
  if (!found) return false;
  for (size_t i = 0; i < d.unknowns.size(); ++i) d.unknowns[i]->SetValue(bestPoint[i]);
  return true;
}

}  // namespace Analysis

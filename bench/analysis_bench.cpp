// Kernels of the numerical library: an LU solve at n = 10, 50 and 100 (compare with
// bench/analysis_numpy.py, numpy.linalg.solve on the same matrices, LAPACK's dgesv underneath),
// the equation-system solver on a 20-unknown nonlinear system, and one DanWood regression.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "analysis/eq_system.h"
#include "analysis/lu_decomposition.h"
#include "analysis/matrix.h"
#include "analysis/regression.h"
#include "analysis/vector.h"

using namespace Analysis;

namespace {

// The same matrices as bench/analysis_numpy.py: a linear congruential generator (Numerical
// Recipes constants) filling [-1, 1], with 2 added on the diagonal.
CMatrix BenchMatrix(int n)
{
    CMatrix m(n, n);
    unsigned state = 12345u;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            state = state * 1664525u + 1013904223u;
            m[i][j] = (static_cast<double>(state >> 8) / 16777216.0) * 2.0 - 1.0 + (i == j ? 2.0 : 0.0);
        }
    return m;
}

void BM_LUSolve(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const CMatrix a = BenchMatrix(n);
    CVector b(n);
    for (int i = 0; i < n; ++i)
        b[i] = 1.0;
    for (auto _ : state) {
        CLUDecomposition lu;
        lu.Decompose(a);
        CVector x = b;
        lu.Solve(x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_LUSolve)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// Broyden tridiagonal function (Moré, Garbow and Hillstrom, ACM TOMS 7(1), 1981, problem 30),
// 20 unknowns from x = -1, each equation reading its neighbours.
class Unknown final : public IEqUnknown {
public:
    double GetValue() override { return value; }
    void SetValue(double v) override { value = v; }
    double value = -1.0;
};

class BroydenEquation : public IEqFunction {
public:
    BroydenEquation(const std::vector<Unknown>& x, size_t i) : m_x(x), m_i(i) {}
    double Evaluate() override
    {
        const double left = m_i > 0 ? m_x[m_i - 1].value : 0.0;
        const double right = m_i + 1 < m_x.size() ? m_x[m_i + 1].value : 0.0;
        return (3.0 - 2.0 * m_x[m_i].value) * m_x[m_i].value - left - 2.0 * right + 1.0;
    }
    bool DependsOn(IEqUnknown* u) override
    {
        const auto* p = static_cast<const Unknown*>(u);
        const size_t j = static_cast<size_t>(p - m_x.data());
        return j + 1 >= m_i && j <= m_i + 1;
    }

private:
    const std::vector<Unknown>& m_x;
    size_t m_i;
};

void BM_EqSystemBroyden20(benchmark::State& state)
{
    constexpr size_t n = 20;
    for (auto _ : state) {
        std::vector<Unknown> x(n);
        std::vector<BroydenEquation> equations;
        for (size_t i = 0; i < n; ++i)
            equations.emplace_back(x, i);
        CEqSystem system;
        for (size_t i = 0; i < n; ++i) {
            system.AddUnknown(&x[i]);
            system.AddEquation(&equations[i]);
        }
        const bool solved = system.SimpleSolve();
        benchmark::DoNotOptimize(solved);
    }
}
BENCHMARK(BM_EqSystemBroyden20)->Unit(benchmark::kMicrosecond);

// NIST StRD DanWood (y = b1·x^b2), NIST start 2, up to 200 iterations.
class PowerModel : public CRegressionModel {
public:
    PowerModel()
    {
        for (CRegressionParameter* p : {&b1, &b2}) {
            p->SetRegress(true);
            p->SetMin(0.0);
            p->SetMax(10.0);
        }
        b1.SetValue(0.7);
        b2.SetValue(4.0);
    }
    void RegisterParameters(IRegressionParameterVector* v) override
    {
        v->AddParameter(b1);
        v->AddParameter(b2);
    }
    double Calculate(double x) override { return b1.GetValue() * std::pow(x, b2.GetValue()); }
    CRegressionParameter b1, b2;
};

void BM_RegressionDanWood(benchmark::State& state)
{
    static const double x[] = {1.309, 1.471, 1.490, 1.565, 1.611, 1.680};
    static const double y[] = {2.138, 3.421, 3.597, 4.340, 4.882, 5.660};
    for (auto _ : state) {
        PowerModel model;
        CRegression fit(&model);
        fit.ResizeData(6);
        for (int k = 0; k < 6; ++k) {
            fit.X(k) = x[k];
            fit.Y(k) = y[k];
        }
        fit.SetMaxIterations(200);
        benchmark::DoNotOptimize(fit.Regress(nullptr));
    }
}
BENCHMARK(BM_RegressionDanWood)->Unit(benchmark::kMicrosecond);

}  // namespace

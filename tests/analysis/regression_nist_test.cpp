// The nonlinear regression on NIST StRD nonlinear least-squares datasets of lower and average
// difficulty, from both NIST starting points (data, starts and certified values in
// tests/data/analysis; NIST Statistical Reference Datasets,
// https://www.itl.nist.gov/div898/strd/nls/nls_main.shtml).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "analysis/regression.h"
#include "nist_data.h"
#include "regression_models.h"

using namespace Analysis;

namespace {

struct Problem {
  FunctionModel::Function model;
  std::vector<double> min, max;  // wide bounds around every start and the solution
};

const std::map<std::string, Problem>& Problems() {
  static const std::map<std::string, Problem> problems = {
      {"DanWood", {[](const std::vector<double>& b, double x) { return b[0] * std::pow(x, b[1]); }, {0, 0}, {10, 10}}},
      {"Misra1a",
       {[](const std::vector<double>& b, double x) { return b[0] * (1 - std::exp(-b[1] * x)); }, {0, 0}, {1000, 0.01}}},
      {"Misra1b",
       {[](const std::vector<double>& b, double x) { return b[0] * (1 - std::pow(1 + b[1] * x / 2, -2)); },
        {0, 0},
        {1000, 0.01}}},
      {"Misra1c",
       {[](const std::vector<double>& b, double x) { return b[0] * (1 - std::pow(1 + 2 * b[1] * x, -0.5)); },
        {0, 0},
        {1000, 0.01}}},
      {"Misra1d",
       {[](const std::vector<double>& b, double x) { return b[0] * b[1] * x / (1 + b[1] * x); }, {0, 0}, {1000, 0.01}}},
  };
  return problems;
}

struct Case {
  std::string dataset;
  int start;  // 1 or 2
};

class RegressionNist : public testing::TestWithParam<Case> {};

}  // namespace

TEST_P(RegressionNist, ReachesTheCertifiedValues) {
  const Case c = GetParam();
  const NistData data = ReadNistData(c.dataset);
  const Problem& problem = Problems().at(c.dataset);
  ASSERT_EQ(data.starts.size(), 2u);
  const std::vector<double>& start = data.starts[c.start - 1];
  FunctionModel model(problem.model, start, 0.0, 0.0);
  for (size_t i = 0; i < start.size(); ++i) {
    model.parameters[i].SetMin(problem.min[i]);
    model.parameters[i].SetMax(problem.max[i]);
    // Tolerances are absolute steps: scaled to each parameter (the default 0.001 would call
    // any step of a parameter of size 1e-4 converged).
    model.parameters[i].SetTolerance(1e-6 * std::fabs(start[i]));
  }
  CRegression fit(&model);
  fit.ResizeData(static_cast<int>(data.x.size()));
  for (size_t k = 0; k < data.x.size(); ++k) {
    fit.X(static_cast<int>(k)) = data.x[k];
    fit.Y(static_cast<int>(k)) = data.y[k];
  }
  fit.SetMaxIterations(200);
  const int result = fit.Regress(nullptr);
  EXPECT_TRUE(result == 1 || result == 3) << result << " " << fit.GetError();
  for (size_t i = 0; i < data.certified.size(); ++i) {
    const NistCertified& certified = data.certified[i];
    const CRegressionParameter& p = model.parameters[i];
    EXPECT_NEAR(p.GetValue(), certified.value, 1e-4 * std::fabs(certified.value)) << certified.name;
    // The confidence is two standard deviations; forward differences and the bound barrier
    // leave it within a per cent of the certified deviation.
    EXPECT_NEAR(p.GetConfidence() / 2.0, certified.sd, 1e-2 * certified.sd) << certified.name;
  }
  EXPECT_NEAR(fit.GetChiSquared(), data.rss, 1e-6 * data.rss);
  EXPECT_NEAR(std::sqrt(fit.GetSigmaSquared()), data.residualSd, 1e-6 * data.residualSd);
}

INSTANTIATE_TEST_SUITE_P(LowerAndAverageDifficulty, RegressionNist,
                         testing::Values(Case{"DanWood", 1}, Case{"DanWood", 2}, Case{"Misra1a", 1}, Case{"Misra1a", 2},
                                         Case{"Misra1b", 1}, Case{"Misra1b", 2}, Case{"Misra1c", 1}, Case{"Misra1c", 2},
                                         Case{"Misra1d", 1}, Case{"Misra1d", 2}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return info.param.dataset + "_start" + std::to_string(info.param.start);
                         });

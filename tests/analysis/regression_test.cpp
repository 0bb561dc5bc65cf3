// The nonlinear regression: its errors and results, and the sound outcome where the model
// fails, the bounds are wrong, the start is exact or the fit is cancelled.
#include "analysis/regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "regression_models.h"

using namespace Analysis;

namespace {

const FunctionModel::Function kLine = [](const std::vector<double>& b, double x) { return b[0] + b[1] * x; };

void FillLine(CRegression& fit, int n, double intercept, double slope, double noise) {
  fit.ResizeData(n);
  for (int k = 0; k < n; ++k) {
    fit.X(k) = k;
    fit.Y(k) = intercept + slope * k + noise * ((k % 3) - 1);
  }
}

// Cancels once the model has been evaluated a given number of times.
class CancelAfter : public IRegressionStatus {
 public:
  CancelAfter(const FunctionModel& model, long evaluations) : m_model(model), m_limit(evaluations) {}
  void UpdateStatus(int iteration, double) override { lastIteration = iteration; }
  bool Continue() const override { return m_model.calculations < m_limit; }
  int lastIteration = -1;

 private:
  const FunctionModel& m_model;
  long m_limit;
};

}  // namespace

TEST(Regression, FitsALine) {
  FunctionModel model(kLine, {0.5, 0.5}, -10, 10);
  CRegression fit(&model);
  FillLine(fit, 10, 1.0, 2.0, 0.05);
  fit.SetMaxIterations(200);
  const int result = fit.Regress(nullptr);
  EXPECT_TRUE(result == 1 || result == 3) << result;
  EXPECT_NEAR(model.parameters[0].GetValue(), 1.0, 0.05);
  EXPECT_NEAR(model.parameters[1].GetValue(), 2.0, 0.01);
  // χ² and σ² are those of the final parameters.
  double chi = 0.0, sigma = 0.0;
  for (int k = 0; k < 10; ++k) {
    const double r = fit.Y(k) - (model.parameters[0] + model.parameters[1] * fit.X(k));
    chi += r * r;
    sigma += r * r;
  }
  EXPECT_NEAR(fit.GetChiSquared(), chi, 1e-12);
  EXPECT_NEAR(fit.GetSigmaSquared(), sigma / (10 - 2), 1e-12);
  EXPECT_GT(model.parameters[0].GetConfidence(), 0.0);
  EXPECT_LT(fit.GetCorrelation(model.parameters[0], model.parameters[1]), 0.0);  // intercept and slope
  EXPECT_EQ(fit.GetCorrelation(model.parameters[0], model.parameters[0]), 0.0);
  EXPECT_DOUBLE_EQ(fit.GetCorrelation(model.parameters[0], model.parameters[1]),
                   fit.GetCorrelation(model.parameters[1], model.parameters[0]));
  CRegressionParameter stranger;
  EXPECT_EQ(fit.GetCorrelation(model.parameters[0], stranger), 0.0);
}

TEST(Regression, WeightMultipliesTheResidual) {
  FunctionModel model(kLine, {1.0, 2.0}, -10, 10);
  CRegression fit(&model);
  FillLine(fit, 6, 1.0, 2.0, 0.1);
  for (int k = 0; k < 6; ++k) fit.Weight(k) = 2.0;
  fit.SetMaxIterations(200);
  fit.Regress(nullptr);
  double chi = 0.0;
  for (int k = 0; k < 6; ++k) {
    const double r = 2.0 * (fit.Y(k) - (model.parameters[0] + model.parameters[1] * fit.X(k)));
    chi += r * r;
  }
  EXPECT_NEAR(fit.GetChiSquared(), chi, 1e-12);
}

TEST(Regression, ErrorsBeforeFitting) {
  {
    FunctionModel model(kLine, {0.5}, -10, 10);  // one parameter, one point
    CRegression fit(&model);
    fit.ResizeData(1);
    EXPECT_EQ(fit.Regress(nullptr), 4);
    EXPECT_STREQ(fit.GetError(), "Not enough data points for regression.");
  }
  {
    FunctionModel model(kLine, {0.5, 0.5}, -10, 10);
    for (auto& p : model.parameters) p.SetRegress(false);
    CRegression fit(&model);
    FillLine(fit, 5, 1, 2, 0);
    EXPECT_EQ(fit.Regress(nullptr), 4);
    EXPECT_STREQ(fit.GetError(), "No regression parameters selected.");
  }
  {
    CRegression fit(nullptr);
    fit.ResizeData(5);
    EXPECT_EQ(fit.Regress(nullptr), 4);
    EXPECT_STREQ(fit.GetError(), "Internal program error.  If this continues, please report it to the program vendor.");
  }
}

TEST(Regression, NoIterationsLeavesValuesAndClearsConfidences) {
  FunctionModel model(kLine, {0.5, 0.25}, -10, 10);
  model.parameters[0].SetConfidence(3.0);
  CRegression fit(&model);
  FillLine(fit, 5, 1, 2, 0);
  fit.SetMaxIterations(0);
  fit.SetMaxIterations(-5);  // ignored
  EXPECT_EQ(fit.Regress(nullptr), 3);
  EXPECT_EQ(model.parameters[0].GetValue(), 0.5);
  EXPECT_EQ(model.parameters[1].GetValue(), 0.25);
  EXPECT_EQ(model.parameters[0].GetConfidence(), 0.0);
  EXPECT_EQ(model.calculations, 0);
}

TEST(Regression, BoundsAreCheckedFirst) {
  const struct {
    double min, value, max;
    const char* why;
  } cases[] = {
      {0.0, 0.0, 0.0, "the default bounds"},
      {0.0, 0.0, 1.0, "value on the lower bound"},
      {0.0, 1.0, 1.0, "value on the upper bound"},
      {2.0, 1.0, 0.0, "minimum above maximum"},
      {0.0, std::numeric_limits<double>::quiet_NaN(), 1.0, "value not a number"},
  };
  for (const auto& c : cases) {
    FunctionModel model(kLine, {0.5, 0.5}, -10, 10);
    model.parameters[1].SetMin(c.min);
    model.parameters[1].SetMax(c.max);
    model.parameters[1].SetValue(c.value);
    CRegression fit(&model);
    FillLine(fit, 5, 1, 2, 0);
    EXPECT_EQ(fit.Regress(nullptr), 4) << c.why;
    EXPECT_NE(std::string(fit.GetError()).find("between its minimum and its maximum"), std::string::npos) << c.why;
    EXPECT_EQ(model.calculations, 0) << c.why;
  }
}

TEST(Regression, TrialPointsStayStrictlyInsideTheBounds) {
  // y = b·x with data on y = 2x and b bounded to (0, 1): the best fit lies beyond the bound,
  // which no evaluation may reach.
  FunctionModel model([](const std::vector<double>& b, double x) { return b[0] * x; }, {0.5}, 0.0, 1.0);
  double largest = 0.0;
  model.onCalculate = [&](const std::vector<double>& b) { largest = std::fmax(largest, b[0]); };
  CRegression fit(&model);
  fit.ResizeData(5);
  for (int k = 0; k < 5; ++k) {
    fit.X(k) = k + 1;
    fit.Y(k) = 2.0 * (k + 1);
  }
  fit.SetMaxIterations(50);
  const int result = fit.Regress(nullptr);
  EXPECT_NE(result, 4) << fit.GetError();
  EXPECT_LT(largest, 1.0);
  EXPECT_LT(model.parameters[0].GetValue(), 1.0);
}

TEST(Regression, ModelFailuresNeverLookLikeAPerfectFit) {
  // y = b·x on exact data y = 3x; the model fails (NaN) everywhere once b > 1.5. A trial there
  // has χ² = 0 over its finite points, but more failures than the current point: rejected.
  FunctionModel model([](const std::vector<double>& b,
                         double x) { return b[0] > 1.5 ? std::numeric_limits<double>::quiet_NaN() : b[0] * x; },
                      {1.0}, 0.0, 10.0);
  CRegression fit(&model);
  fit.ResizeData(5);
  for (int k = 0; k < 5; ++k) {
    fit.X(k) = k + 1;
    fit.Y(k) = 3.0 * (k + 1);
  }
  fit.SetMaxIterations(50);
  const int result = fit.Regress(nullptr);
  EXPECT_NE(result, 4) << fit.GetError();
  EXPECT_LE(model.parameters[0].GetValue(), 1.5);
  EXPECT_GT(fit.GetChiSquared(), 0.0);
}

TEST(Regression, ModelThatFailsEverywhereAtTheStartIsAnError) {
  FunctionModel model([](const std::vector<double>&, double) { return std::numeric_limits<double>::quiet_NaN(); },
                      {1.0}, 0.0, 10.0);
  CRegression fit(&model);
  FillLine(fit, 5, 1, 2, 0);
  EXPECT_EQ(fit.Regress(nullptr), 4);
  EXPECT_STRNE(fit.GetError(), "");
  EXPECT_EQ(model.parameters[0].GetValue(), 1.0);
}

TEST(Regression, ExactStartCountsAsConverged) {
  FunctionModel model(kLine, {1.0, 2.0}, -10, 10);
  CRegression fit(&model);
  FillLine(fit, 6, 1.0, 2.0, 0.0);
  EXPECT_EQ(fit.Regress(nullptr), 1) << fit.GetError();
  EXPECT_EQ(model.parameters[0].GetValue(), 1.0);
  EXPECT_EQ(model.parameters[1].GetValue(), 2.0);
  EXPECT_EQ(fit.GetChiSquared(), 0.0);
  EXPECT_EQ(fit.GetIterations(), 0);
}

TEST(Regression, CancellationRestoresTheParameters) {
  // Cancelled at the first evaluation, in the derivative probes before the loop (the start
  // takes 6 evaluations, each parameter's probe 6 more), and inside the iterations.
  for (long limit : {1L, 8L, 40L}) {
    FunctionModel model(kLine, {0.5, 0.25}, -10, 10);
    CRegression fit(&model);
    FillLine(fit, 6, 1.0, 2.0, 0.1);
    fit.SetMaxIterations(200);
    CancelAfter status(model, limit);
    EXPECT_EQ(fit.Regress(&status), 2) << limit;
    if (limit < 18) {
      // Before the loop: back at the start.
      EXPECT_EQ(model.parameters[0].GetValue(), 0.5) << limit;
      EXPECT_EQ(model.parameters[1].GetValue(), 0.25) << limit;
    } else {
      // In the loop: at the last accepted point, σ² evaluated there.
      double sum = 0.0;
      for (int k = 0; k < 6; ++k) {
        const double r = fit.Y(k) - (model.parameters[0] + model.parameters[1] * fit.X(k));
        sum += r * r;
      }
      EXPECT_NEAR(fit.GetSigmaSquared(), sum / 4.0, 1e-12) << limit;
      EXPECT_GT(model.parameters[1].GetConfidence(), 0.0);
    }
  }
}

TEST(Regression, ModelExceptionsPassThroughWithTheParametersRestored) {
  FunctionModel model(kLine, {0.5, 0.25}, -10, 10);
  model.onCalculate = [&model](const std::vector<double>&) {
    if (model.calculations > 10) throw std::runtime_error("model failure");
  };
  CRegression fit(&model);
  FillLine(fit, 6, 1.0, 2.0, 0.1);
  EXPECT_THROW(fit.Regress(nullptr), std::runtime_error);
  EXPECT_EQ(model.parameters[0].GetValue(), 0.5);
  EXPECT_EQ(model.parameters[1].GetValue(), 0.25);
}

TEST(Regression, ParameterRegistrationAndData) {
  FunctionModel model(kLine, {0.5, 0.25}, -10, 10);
  CRegression fit(&model);
  fit.AddParameter(model.parameters[0]);
  fit.AddParameter(model.parameters[0]);  // already in the list
  CRegressionParameter off;
  fit.AddParameter(off);  // regress not set
  fit.ResizeData(2);
  fit.Weight(1) = 5.0;
  fit.ResizeData(3);  // keeps existing weights, new ones 1.0
  EXPECT_EQ(fit.Weight(1), 5.0);
  EXPECT_EQ(fit.Weight(2), 1.0);
  EXPECT_EQ(fit.X(0), 0.0);
  fit.X(99) = 4.0;  // outside the data: a scratch value
  EXPECT_EQ(fit.X(2), 0.0);

  CRegressionParameter p;
  p = 2.5;
  EXPECT_EQ(static_cast<double>(p), 2.5);
  EXPECT_EQ(p.GetTolerance(), 0.001);
  EXPECT_FALSE(p.GetRegress());
  p.SetInitial();
  EXPECT_EQ(p.GetInitial(), 2.5);
}

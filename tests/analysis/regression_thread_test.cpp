// The regression worker thread: status before and after runs, cancellation, one run at a time,
// the accessors during a run and destruction during a run (run under the sanitizers).
#include "analysis/regression_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "nist_data.h"
#include "regression_models.h"

using namespace Analysis;

namespace {

// Polls until the worker has stored a result.
int WaitForResult(CRegressionThread& thread) {
  int iteration = 0, status = 0;
  double value = 0.0;
  while ((status = thread.GetStatus(iteration, value)) == 0) std::this_thread::yield();
  return status;
}

void WaitFor(const std::atomic<bool>& flag) {
  while (!flag.load()) std::this_thread::yield();
}

const FunctionModel::Function kPower = [](const std::vector<double>& b, double x) { return b[0] * std::pow(x, b[1]); };

void LoadDanWood(CRegressionThread& thread) {
  const NistData data = ReadNistData("DanWood");
  thread.ResizeData(static_cast<int>(data.x.size()));
  for (size_t k = 0; k < data.x.size(); ++k) {
    thread.X(static_cast<int>(k)) = data.x[k];
    thread.Y(static_cast<int>(k)) = data.y[k];
  }
}

}  // namespace

TEST(RegressionThread, StatusBeforeAnyRunIsFour) {
  FunctionModel model(kPower, {0.7, 4}, 0, 10);
  CRegressionThread thread(&model);
  int iteration = -1;
  double value = -1.0;
  EXPECT_EQ(thread.GetStatus(iteration, value), 4);
  EXPECT_EQ(iteration, 0);
  EXPECT_EQ(value, 0.0);
}

TEST(RegressionThread, FitsDanWoodOnTheWorker) {
  // NIST StRD DanWood, start 2; certified b1 = 0.76886226176, b2 = 3.8604055871.
  FunctionModel model(kPower, {0.7, 4}, 0, 10);
  CRegressionThread thread(&model);
  LoadDanWood(thread);
  thread.SetMaxIterations(200);
  thread.Regress();
  const int status = WaitForResult(thread);
  EXPECT_TRUE(status == 1 || status == 3) << status;
  EXPECT_NEAR(model.parameters[0].GetValue(), 0.76886226176, 1e-4 * 0.77);
  EXPECT_NEAR(model.parameters[1].GetValue(), 3.8604055871, 1e-4 * 3.86);
  EXPECT_GT(thread.GetChiSquared(), 0.0);
  EXPECT_GT(thread.GetIterations(), 0);
  EXPECT_STREQ(thread.GetError(), "");
}

TEST(RegressionThread, CancelGivesTwoAndOneRunAtATime) {
  FunctionModel model(kPower, {0.7, 4}, 0, 10);
  std::atomic<bool> started{false}, cancelled{false};
  // The first evaluation waits until the test has looked at the running object and cancelled.
  model.onCalculate = [&](const std::vector<double>&) {
    if (!started.exchange(true)) WaitFor(cancelled);
  };
  CRegressionThread thread(&model);
  LoadDanWood(thread);
  thread.Regress();
  WaitFor(started);

  thread.Regress();  // a run is under way: nothing is started
  // During the run the data and settings are refused.
  thread.X(0) = 123.0;
  thread.SetMaxIterations(0);
  EXPECT_STREQ(thread.GetError(), "");
  EXPECT_EQ(thread.GetChiSquared(), 0.0);
  EXPECT_EQ(thread.GetCorrelation(model.parameters[0], model.parameters[1]), 0.0);
  int iteration = 0;
  double value = 0.0;
  EXPECT_EQ(thread.GetStatus(iteration, value), 0);

  thread.Cancel();
  cancelled = true;
  EXPECT_EQ(WaitForResult(thread), 2);
  EXPECT_EQ(model.registrations, 1);
  EXPECT_EQ(thread.X(0), 1.309);                   // untouched by the write during the run
  EXPECT_EQ(model.parameters[0].GetValue(), 0.7);  // cancelled before iterating: restored

  // A new run from the idle state starts another fit on the same data.
  model.onCalculate = nullptr;
  thread.SetMaxIterations(200);
  thread.Regress();
  const int status = WaitForResult(thread);
  EXPECT_TRUE(status == 1 || status == 3) << status;
  EXPECT_EQ(model.registrations, 2);
}

TEST(RegressionThread, DestructionDuringARunIsSafe) {
  FunctionModel model(kPower, {0.7, 4}, 0, 10);
  std::atomic<bool> started{false};
  model.onCalculate = [&](const std::vector<double>&) {
    started = true;
    std::this_thread::yield();
  };
  {
    CRegressionThread thread(&model);
    LoadDanWood(thread);
    thread.SetMaxIterations(1000000);
    thread.Regress();
    WaitFor(started);
  }  // the destructor cancels and waits for the worker
  SUCCEED();
}

TEST(RegressionThread, ModelExceptionEndsTheRunAsAnError) {
  FunctionModel model(kPower, {0.7, 4}, 0, 10);
  model.onCalculate = [](const std::vector<double>&) { throw std::runtime_error("no data"); };
  CRegressionThread thread(&model);
  LoadDanWood(thread);
  thread.Regress();
  EXPECT_EQ(WaitForResult(thread), 4);
  EXPECT_NE(std::string(thread.GetError()).find("no data"), std::string::npos);
}

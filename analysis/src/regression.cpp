#include "analysis/regression.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "analysis/exception.h"
#include "analysis/matrix.h"
#include "handle_data.h"

namespace Analysis {

namespace {

constexpr int kErrorSize = 512;
constexpr double kInitialLambda = 0.001;
constexpr double kDerivativeStep = 0.001;  // relative; a fraction of the range at 0
constexpr double kBarrierWeight = 1e-4;    // barrier strength relative to (max − min)·χ²
constexpr double kGradientSwitch = 0.87;   // cosine above which the gradient search takes over
constexpr double kGradientShrink = 0.2;
constexpr double kGradientRise = 1.01;  // the gradient search accepts up to 1% more χ²
constexpr double kGradientStepFloor = 1e-10;
constexpr int kGradientTries = 100;  // bounds the gradient search when nothing moves
constexpr int kConvergedRuns = 3;    // consecutive small steps needed

// Thrown from inside the residual and derivative passes when the status asks to stop.
struct CExceptionCancel {};

}  // namespace

class CRegressionWork {
 public:
  explicit CRegressionWork(CRegressionModel* m) : model(m) {}

  CRegressionModel* model;
  int maximumIterations = 10;
  int iterations = 0;
  char error[kErrorSize] = {};
  double chiSquared = 0.0;
  double sigmaSquared = 0.0;

  std::vector<CRegressionParameter*> parameters;
  std::vector<double> X, Y, W;

  // Working state of a fit: M fitted parameters, N points.
  IRegressionStatus* status = nullptr;
  int M = 0, N = 0;
  std::vector<double> a, beta, step, D;
  CMatrix C;                        // curvature matrix; after the fit, the covariance
  bool covariance = false;          // C holds the covariance of the last fit
  std::vector<double> values;       // model values at a
  int nonFinite = 0;                // how many of them are not finite
  std::vector<double> derivatives;  // M × N
  double lambda = kInitialLambda;

  void SetError(const char* text) { std::snprintf(error, sizeof error, "%s", text); }
  void SetParameters(const std::vector<double>& point) {
    for (int i = 0; i < M; ++i) parameters[i]->SetValue(point[i]);
  }
  void CheckContinue(bool watch) const {
    if (watch && status != nullptr && !status->Continue()) throw CExceptionCancel{};
  }

  double ResidualSum(const std::vector<double>& point, std::vector<double>& modelValues, int& notFinite, bool watch);
  void CurvatureAndGradient(const std::vector<double>& point, const std::vector<double>& modelValues, double chi);
  int DoIteration();
  bool Converged() const;
  bool Stationary() const;
  bool BoundsHold(int& bad) const;
  bool Inside(const std::vector<double>& point) const;
  void Accept(const std::vector<double>& point, std::vector<double>& modelValues, int notFinite, double chi);
  void Finish();
};

// χ² = Σ (w·(y − f))² over the points whose model value is finite; the model values and the
// count of non-finite ones are returned through the arguments.
double CRegressionWork::ResidualSum(const std::vector<double>& point, std::vector<double>& modelValues, int& notFinite,
                                    bool watch) {
  SetParameters(point);
  model->PrepareCalculate();
  for (int k = 0; k < N; ++k) {
    modelValues[k] = model->Calculate(X[k]);
    CheckContinue(watch);
  }
  double sum = 0.0;
  notFinite = 0;
  for (int k = 0; k < N; ++k) {
    if (!std::isfinite(modelValues[k])) {
      ++notFinite;
      continue;
    }
    const double r = W[k] * (Y[k] - modelValues[k]);
    sum += r * r;
  }
  return sum;
}

void CRegressionWork::CurvatureAndGradient(const std::vector<double>& point, const std::vector<double>& modelValues,
                                           double chi) {
  // Forward differences, the step kept inside the bounds.
  for (int j = 0; j < M; ++j) {
    CRegressionParameter& p = *parameters[j];
    const double aj = point[j], min = p.GetMin(), max = p.GetMax();
    double t = (1.0 + kDerivativeStep) * aj;
    if (t == 0.0) t = aj + kDerivativeStep * (max - min);
    double h = t - aj;
    if (aj - h < min) {
      t = (aj + min) / 2.0;
      h = t - aj;
    }
    if (t > max) {
      t = (aj + max) / 2.0;
      h = t - aj;
    }
    double* row = &derivatives[static_cast<size_t>(j) * N];
    if (h == 0.0) {
      std::fill(row, row + N, 0.0);
      continue;
    }
    p.SetValue(t);
    model->PrepareCalculate();
    for (int k = 0; k < N; ++k) {
      row[k] = (model->Calculate(X[k]) - modelValues[k]) / h;
      CheckContinue(true);
    }
    p.SetValue(aj);
  }

  C = CMatrix(M, M);
  beta.assign(static_cast<size_t>(M), 0.0);
  double* c = Detail::Access::Write(C);
  for (int k = 0; k < N; ++k) {
    if (!std::isfinite(modelValues[k])) continue;
    bool finite = true;
    for (int m = 0; m < M; ++m) finite = finite && std::isfinite(derivatives[static_cast<size_t>(m) * N + k]);
    if (!finite) continue;  // a probe that failed says nothing about this point
    const double w = W[k] * W[k];
    const double r = Y[k] - modelValues[k];
    for (int m = 0; m < M; ++m) {
      const double dm = derivatives[static_cast<size_t>(m) * N + k];
      for (int l = 0; l <= m; ++l)
        c[static_cast<size_t>(m) * M + l] += w * dm * derivatives[static_cast<size_t>(l) * N + k];
      beta[m] += w * r * dm;
    }
  }
  for (int m = 0; m < M; ++m)
    for (int l = 0; l < m; ++l) c[static_cast<size_t>(l) * M + m] = c[static_cast<size_t>(m) * M + l];

  // Barrier c/(a − min) + c/(max − a) that keeps every parameter strictly inside its bounds.
  for (int j = 0; j < M; ++j) {
    const CRegressionParameter& p = *parameters[j];
    const double strength = (p.GetMax() - p.GetMin()) * chi * kBarrierWeight;
    const double d1 = point[j] - p.GetMin(), d2 = p.GetMax() - point[j];
    double& cjj = c[static_cast<size_t>(j) * M + j];
    cjj += strength / (d2 * d2 * d2) + strength / (d1 * d1 * d1);
    beta[j] += 0.5 * strength / (d1 * d1) - 0.5 * strength / (d2 * d2);
    if (cjj < 0.0) {
      for (int i = 0; i < M; ++i) c[static_cast<size_t>(i) * M + j] = -c[static_cast<size_t>(i) * M + j];
      beta[j] = -beta[j];
    }
  }
  D.assign(static_cast<size_t>(M), 0.0);
  for (int j = 0; j < M; ++j) D[j] = std::sqrt(c[static_cast<size_t>(j) * M + j]);
}

bool CRegressionWork::Inside(const std::vector<double>& point) const {
  for (int i = 0; i < M; ++i)
    if (!(point[i] > parameters[i]->GetMin() && point[i] < parameters[i]->GetMax())) return false;
  return true;
}

// Takes the trial point: curvature there first, so that a cancellation during it leaves the
// previous point and its curvature together.
void CRegressionWork::Accept(const std::vector<double>& point, std::vector<double>& modelValues, int notFinite,
                             double chi) {
  CurvatureAndGradient(point, modelValues, chi);
  a = point;
  values.swap(modelValues);
  nonFinite = notFinite;
  chiSquared = chi;
}

// One step: 0 when a point was accepted, 3 when none can be found.
int CRegressionWork::DoIteration() {
  if (!std::isfinite(lambda) || lambda == 0.0) return CRegression::kNotConverged;
  std::vector<double> g(static_cast<size_t>(M)), trial(static_cast<size_t>(M)), trialValues(static_cast<size_t>(N));
  for (int i = 0; i < M; ++i) g[i] = beta[i] / D[i];
  double gLength = 0.0;
  for (double e : g) gLength += e * e;
  gLength = std::sqrt(gLength);
  int trialNonFinite = 0;

  for (int pass = 0;; ++pass) {
    if (!std::isfinite(lambda)) return CRegression::kNotConverged;
    CMatrix alpha(M, M);
    for (int i = 0; i < M; ++i)
      for (int l = 0; l < M; ++l) alpha[i][l] = i == l ? 1.0 + lambda : C[i][l] / (D[i] * D[l]);
    const CMatrix inverse = alpha.Inverse();
    for (int i = 0; i < M; ++i) {
      double sum = 0.0;
      for (int l = 0; l < M; ++l) sum += inverse[i][l] * g[l];
      step[i] = sum;
    }
    if (pass > 0) {
      // The damped step has turned towards the gradient: search along the gradient instead.
      double dot = 0.0, stepLength = 0.0;
      for (int i = 0; i < M; ++i) {
        dot += g[i] * step[i];
        stepLength += step[i] * step[i];
      }
      if (dot / (gLength * std::sqrt(stepLength)) > kGradientSwitch) break;
    }
    for (int i = 0; i < M; ++i) trial[i] = a[i] + step[i] / D[i];
    if (!Inside(trial)) {
      lambda *= 10.0;
      continue;
    }
    const double chi = ResidualSum(trial, trialValues, trialNonFinite, true);
    // A trial where the model fails at more points than now is no improvement, whatever its χ².
    if (chi < chiSquared && trialNonFinite <= nonFinite) {
      Accept(trial, trialValues, trialNonFinite, chi);
      lambda *= 0.1;
      return 0;
    }
    lambda *= 10.0;
  }

  double s = 1.0;
  for (int attempt = 0; attempt < kGradientTries; ++attempt) {
    s *= kGradientShrink;
    for (int i = 0; i < M; ++i) trial[i] = a[i] + s * beta[i] / D[i];
    if (!Inside(trial)) continue;
    double r = 0.0;
    for (int i = 0; i < M; ++i) r = std::max(r, std::fabs((trial[i] - a[i]) / trial[i]));
    const double chi = ResidualSum(trial, trialValues, trialNonFinite, true);
    if (chi <= kGradientRise * chiSquared && trialNonFinite <= nonFinite) {
      Accept(trial, trialValues, trialNonFinite, chi);
      return 0;
    }
    if (!(r >= kGradientStepFloor)) return CRegression::kNotConverged;
  }
  return CRegression::kNotConverged;
}

bool CRegressionWork::Converged() const {
  for (int i = 0; i < M; ++i)
    if (!(std::fabs(step[i] / D[i]) <= std::fabs(parameters[i]->GetTolerance()))) return false;
  return true;
}

// A zero gradient (an exact fit among them): no step can improve the point.
bool CRegressionWork::Stationary() const {
  for (int i = 0; i < M; ++i)
    if (beta[i] != 0.0) return false;
  return true;
}

bool CRegressionWork::BoundsHold(int& bad) const {
  for (int i = 0; i < M; ++i) {
    const CRegressionParameter& p = *parameters[i];
    if (!(p.GetMin() < p.GetValue() && p.GetValue() < p.GetMax())) {
      bad = i;
      return false;
    }
  }
  return true;
}

// Final values, σ² at them, the covariance and the confidences.
void CRegressionWork::Finish() {
  SetParameters(a);
  std::vector<double> finalValues(static_cast<size_t>(N));
  int notFinite = 0;
  ResidualSum(a, finalValues, notFinite, false);
  double sum = 0.0;
  for (int k = 0; k < N; ++k)
    if (std::isfinite(finalValues[k])) sum += (Y[k] - finalValues[k]) * (Y[k] - finalValues[k]);
  sigmaSquared = sum / (N - M);
  // Inverted in the scaled form D⁻¹·C·D⁻¹ (unit diagonal) and scaled back: parameters of very
  // different magnitudes would otherwise trip the inverse's relative pivot test on a matrix
  // that is far from singular.
  CMatrix scaled(M, M);
  for (int i = 0; i < M; ++i) {
    if (!(D[i] > 0.0 && std::isfinite(D[i]))) AnalysisThrowException(kSingularMatrix);
    for (int l = 0; l < M; ++l) scaled[i][l] = C[i][l] / (D[i] * D[l]);
  }
  const CMatrix inverse = scaled.Inverse();
  for (int i = 0; i < M; ++i)
    for (int l = 0; l < M; ++l) C[i][l] = inverse[i][l] / (D[i] * D[l]);
  covariance = true;
  for (int i = 0; i < M; ++i) parameters[i]->SetConfidence(2.0 * std::sqrt(sigmaSquared * C[i][i]));
}

// ---- CRegression

CRegression::CRegression(CRegressionModel* model) : m_work(std::make_unique<CRegressionWork>(model)) {}
CRegression::~CRegression() = default;

void CRegression::AddParameter(CRegressionParameter& parameter) {
  if (!parameter.GetRegress()) return;
  auto& list = m_work->parameters;
  if (std::find(list.begin(), list.end(), &parameter) == list.end()) list.push_back(&parameter);
}

void CRegression::ResizeData(int n) {
  CRegressionWork& w = *m_work;
  n = std::max(n, 0);
  w.parameters.clear();
  w.X.assign(static_cast<size_t>(n), 0.0);
  w.Y.assign(static_cast<size_t>(n), 0.0);
  w.W.resize(static_cast<size_t>(n), 1.0);
}

double& CRegression::X(int i) {
  return i >= 0 && static_cast<size_t>(i) < m_work->X.size() ? m_work->X[i] : ScratchDouble();
}
double& CRegression::Y(int i) {
  return i >= 0 && static_cast<size_t>(i) < m_work->Y.size() ? m_work->Y[i] : ScratchDouble();
}
double& CRegression::Weight(int i) {
  return i >= 0 && static_cast<size_t>(i) < m_work->W.size() ? m_work->W[i] : ScratchDouble();
}

void CRegression::SetMaxIterations(int n) {
  if (n >= 0) m_work->maximumIterations = n;
}

int CRegression::Regress(IRegressionStatus* status) {
  CRegressionWork& w = *m_work;
  w.iterations = 0;
  w.chiSquared = 0.0;
  w.sigmaSquared = 0.0;
  w.error[0] = '\0';
  w.covariance = false;
  w.status = status;
  bool started = false;  // a holds the point the parameters must return to
  try {
    if (w.model == nullptr) AnalysisThrowException(kInternalError);
    w.parameters.clear();
    w.model->RegisterParameters(this);
    for (CRegressionParameter* p : w.parameters) p->SetInitial();
    w.M = static_cast<int>(w.parameters.size());
    w.N = static_cast<int>(w.X.size());
    if (w.maximumIterations < 1) {
      for (CRegressionParameter* p : w.parameters) p->SetConfidence(0.0);
      return kNotConverged;
    }
    if (w.M == 0) AnalysisThrowException(kNoRegressionParameters);
    if (w.M >= w.N) AnalysisThrowException(kNotEnoughDataPoints);
    int bad = 0;
    if (!w.BoundsHold(bad)) {
      std::snprintf(w.error, sizeof w.error,
                    "Regression parameter %d must lie strictly between its minimum and its maximum.", bad + 1);
      return kError;
    }

    w.a.resize(static_cast<size_t>(w.M));
    for (int i = 0; i < w.M; ++i) w.a[i] = w.parameters[i]->GetValue();
    started = true;
    w.step.assign(static_cast<size_t>(w.M), 0.0);
    w.values.assign(static_cast<size_t>(w.N), 0.0);
    w.derivatives.assign(static_cast<size_t>(w.M) * w.N, 0.0);
    try {
      w.chiSquared = w.ResidualSum(w.a, w.values, w.nonFinite, true);
      if (w.nonFinite == w.N) {
        w.SetParameters(w.a);
        w.SetError("The model gives no finite value at the starting parameters.");
        return kError;
      }
      w.CurvatureAndGradient(w.a, w.values, w.chiSquared);
    } catch (const CExceptionCancel&) {
      w.SetParameters(w.a);
      return kCancelled;
    }
    w.lambda = kInitialLambda;

    int result = 0;
    int runs = kConvergedRuns;
    try {
      while (result == 0) {
        if (w.Stationary()) {
          result = w.nonFinite == 0 ? kConverged : kNotConverged;
          break;
        }
        const double before = w.chiSquared;
        const int r = w.DoIteration();
        if (r == 0 && w.Converged()) {
          if (--runs == 0)
            result = kConverged;
          else if (++w.iterations >= w.maximumIterations)
            result = kNotConverged;
        } else {
          runs = kConvergedRuns;
          if (r != 0)
            result = r;
          else if (++w.iterations >= w.maximumIterations)
            result = kNotConverged;
        }
        if (status != nullptr) status->UpdateStatus(w.iterations, w.chiSquared > 0.0 ? before / w.chiSquared : 0.0);
      }
    } catch (const CExceptionCancel&) {
      result = kCancelled;
    }
    w.Finish();
    return result;
  } catch (const CAnalysisException& e) {
    if (started) w.SetParameters(w.a);
    w.SetError(e.GetError());
    return kError;
  } catch (...) {
    // The model's own exception passes through, with the parameters back at the last point.
    if (started) w.SetParameters(w.a);
    throw;
  }
}

int CRegression::GetIterations() const noexcept { return m_work->iterations; }
const char* CRegression::GetError() const noexcept { return m_work->error; }
double CRegression::GetChiSquared() const noexcept { return m_work->chiSquared; }
double CRegression::GetSigmaSquared() const noexcept { return m_work->sigmaSquared; }

double CRegression::GetCorrelation(const CRegressionParameter& p, const CRegressionParameter& q) const {
  const CRegressionWork& w = *m_work;
  if (!w.covariance || &p == &q) return 0.0;
  const auto& list = w.parameters;
  const auto ip = std::find(list.begin(), list.end(), &p);
  const auto iq = std::find(list.begin(), list.end(), &q);
  if (ip == list.end() || iq == list.end()) return 0.0;
  const int i = static_cast<int>(ip - list.begin()), j = static_cast<int>(iq - list.begin());
  const double denominator = w.C[i][i] * w.C[j][j];
  return denominator > 0.0 ? w.C[i][j] / std::sqrt(denominator) : 0.0;
}

}  // namespace Analysis

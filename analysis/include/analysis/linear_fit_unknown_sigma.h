// Solution and statistics of a linear least-squares problem whose normal equations a derived
// class accumulates (Σy, Σy², the right side b, the normal matrix A and the observation count).
// The observation errors are unknown: σ is estimated from the residuals.
#pragma once

#include "analysis/export.h"
#include "analysis/matrix.h"
#include "analysis/vector.h"

namespace Analysis {

class ANALYSIS_API CLinearFitUnknownSigma {
 public:
  explicit CLinearFitUnknownSigma(int n);
  CLinearFitUnknownSigma(const CLinearFitUnknownSigma& other);
  CLinearFitUnknownSigma& operator=(const CLinearFitUnknownSigma& other);
  virtual ~CLinearFitUnknownSigma();

  // Solves once: false with fewer observations than parameters or a singular normal matrix.
  bool Calculate();
  double GetChiSquare() const noexcept { return m_chiSquare; }
  double GetSigma() const noexcept { return m_sigma; }
  double GetYMean() const noexcept;                  // Σy / count (0 without observations)
  double GetCoefficientOfVariance() const noexcept;  // σ / |mean|

 protected:
  double GetParameter(int i) const noexcept;
  // The variance of parameter i: σ²·C[i][i], C the inverse of the normal matrix.
  double GetVariance(int i) const noexcept;

  double m_sumY = 0.0;
  double m_sumY2 = 0.0;
  CVector m_b;
  CMatrix m_A;
  int m_n;
  int m_count = 0;
  bool m_calculated = false;
  CMatrix m_C;
  CVector m_parameters;
  double m_chiSquare = 0.0;
  double m_sigma = 0.0;
};

}  // namespace Analysis

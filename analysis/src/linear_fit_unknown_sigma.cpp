#include "analysis/linear_fit_unknown_sigma.h"

#include <cmath>

#include "analysis/exception.h"

namespace Analysis {

CLinearFitUnknownSigma::CLinearFitUnknownSigma(int n) : m_b(n), m_A(n, n), m_n(n) {}
CLinearFitUnknownSigma::CLinearFitUnknownSigma(const CLinearFitUnknownSigma& other) = default;
CLinearFitUnknownSigma& CLinearFitUnknownSigma::operator=(const CLinearFitUnknownSigma& other) = default;
CLinearFitUnknownSigma::~CLinearFitUnknownSigma() = default;

bool CLinearFitUnknownSigma::Calculate() {
  if (m_calculated) return true;
  if (m_count < m_n) return false;
  try {
    m_C = m_A.Inverse();
  } catch (const CAnalysisException&) {
    return false;
  }
  m_parameters = m_C * m_b;
  const double chi = m_sumY2 - 2.0 * (m_b.Transpose() * m_parameters) + m_parameters.Transpose() * (m_A * m_parameters);
  // A sum of squares: rounding in the expanded form can leave a tiny negative for an exact fit.
  m_chiSquare = chi > 0.0 ? chi : 0.0;
  m_sigma = m_count > m_n ? std::sqrt(m_chiSquare / (m_count - m_n)) : 0.0;
  m_calculated = true;
  return true;
}

double CLinearFitUnknownSigma::GetYMean() const noexcept { return m_count > 0 ? m_sumY / m_count : 0.0; }

double CLinearFitUnknownSigma::GetCoefficientOfVariance() const noexcept {
  const double mean = GetYMean();
  return mean != 0.0 ? m_sigma / std::fabs(mean) : 0.0;
}

double CLinearFitUnknownSigma::GetParameter(int i) const noexcept { return m_parameters[i]; }

double CLinearFitUnknownSigma::GetVariance(int i) const noexcept { return m_sigma * m_sigma * m_C[i][i]; }

}  // namespace Analysis

#include "analysis/derivative.h"

#include <algorithm>
#include <iterator>

#include "analysis/matrix.h"

CDerivative::CDerivative() { Reset(); }

void CDerivative::Reset() {
  std::fill(std::begin(m_S), std::end(m_S), 0.0);
  std::fill(std::begin(m_T), std::end(m_T), 0.0);
  std::fill(std::begin(m_distinct), std::end(m_distinct), 0.0);
  m_distinctCount = 0;
}

void CDerivative::AddPoint(double x, double y, double w) {
  double p = w;
  for (int k = 0; k < 7; ++k) {
    m_S[k] += p;
    if (k < 4) m_T[k] += p * y;
    p *= x;
  }
  if (w != 0.0 && m_distinctCount < 4 &&
      std::find(m_distinct, m_distinct + m_distinctCount, x) == m_distinct + m_distinctCount)
    m_distinct[m_distinctCount++] = x;
}

bool CDerivative::Slope(double& s) const {
  s = 0.0;
  // A cubic needs four distinct abscissas; with fewer its normal matrix is singular, and a
  // determinant that rounding leaves non-zero would give an arbitrary slope.
  if (m_distinctCount >= 4) {
    Analysis::CMatrix normal(4, 4);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) normal[i][j] = m_S[i + j];
    const double det = normal.Determinant();
    if (det != 0.0) {
      // Cramer's rule for c1: the right side in column 1.
      for (int i = 0; i < 4; ++i) normal[i][1] = m_T[i];
      s = normal.Determinant() / det;
      return true;
    }
  }
  if (m_distinctCount < 2) return false;
  const double d = m_S[2] * m_S[0] - m_S[1] * m_S[1];
  if (d == 0.0) return false;
  s = (m_T[1] * m_S[0] - m_T[0] * m_S[1]) / d;
  return true;
}

#include "analysis/curve_fit_polynomial.h"

#include "analysis/exception.h"
#include "analysis/lu_decomposition.h"
#include "handle_data.h"

namespace Analysis {

CCurveFitPolynomial::CCurveFitPolynomial() = default;
CCurveFitPolynomial::CCurveFitPolynomial(int order) : m_normal(order + 1, order + 1), m_right(order + 1) {}
CCurveFitPolynomial::CCurveFitPolynomial(const CCurveFitPolynomial& other) = default;
CCurveFitPolynomial::~CCurveFitPolynomial() = default;
CCurveFitPolynomial& CCurveFitPolynomial::operator=(const CCurveFitPolynomial& other) = default;

bool CCurveFitPolynomial::operator==(const CCurveFitPolynomial& other) const noexcept {
  return m_normal == other.m_normal && m_right == other.m_right;
}

int CCurveFitPolynomial::GetOrder() const noexcept { return m_normal.GetRows() - 1; }

void CCurveFitPolynomial::Reset() {
  const int size = m_normal.GetRows();
  m_normal = CMatrix(size, size);
  m_right = CVector(size);
}

void CCurveFitPolynomial::AddPoint(double x, double y, double w) {
  const int size = m_normal.GetRows();
  if (size < 1) return;
  double* m = Detail::Access::Write(m_normal);
  double* r = Detail::Access::Write(m_right);
  // p = w·x^k is added to every M[i][j] with i + j = k.
  double p = w;
  for (int k = 0; k <= 2 * size - 2; ++k) {
    if (k > 0) p *= x;
    for (int i = (k < size ? 0 : k - size + 1); i <= k && i < size; ++i)
      m[static_cast<size_t>(i) * size + (k - i)] += p;
  }
  double q = w * y;
  for (int k = 0; k < size; ++k) {
    if (k > 0) q *= x;
    r[k] += q;
  }
}

CPolynomial CCurveFitPolynomial::GetPolynomial() const {
  const int size = m_normal.GetRows();
  if (size < 1) return CPolynomial();
  CMatrix normal = m_normal;
  CVector right = m_right;
  for (int n = size; n > 0;) {
    try {
      CLUDecomposition lu;
      lu.Decompose(normal);
      CVector solution = right;
      lu.Solve(solution);
      if (n == size) return CPolynomial(solution);
      CVector lower(n);
      for (int k = 0; k < n; ++k) lower[k] = solution[k];
      return CPolynomial(lower);
    } catch (const CAnalysisException&) {
      // A row of zeros: force the highest remaining coefficient to 0 and fit one order lower.
      --n;
      for (int k = 0; k < size; ++k) {
        normal[n][k] = 0.0;
        normal[k][n] = 0.0;
      }
      normal[n][n] = 1.0;
      right[n] = 0.0;
    }
  }
  return CPolynomial();
}

}  // namespace Analysis

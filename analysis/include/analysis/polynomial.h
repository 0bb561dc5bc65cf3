// A polynomial held as its coefficient vector: element k is the coefficient of x^k. The empty
// vector is the empty polynomial (order -1), whose value is 0 everywhere. Coefficients are never
// trimmed, so a sum whose leading coefficient cancels keeps its length.
#pragma once

#include "analysis/export.h"
#include "analysis/vector.h"

namespace Analysis {

class ANALYSIS_API CPolynomial {
 public:
  CPolynomial();
  explicit CPolynomial(int order);                    // order + 1 zero coefficients
  explicit CPolynomial(double constant);              // the constant polynomial
  explicit CPolynomial(const CVector& coefficients);  // shares the vector
  CPolynomial(const CPolynomial& other);
  ~CPolynomial();
  CPolynomial& operator=(const CPolynomial& other);

  bool operator==(const CPolynomial& other) const noexcept;
  operator CVector&() noexcept { return m_coefficients; }
  operator const CVector&() const noexcept { return m_coefficients; }

  int GetOrder() const noexcept;
  // 0.0 for k outside 0 … order (for example above the order of a fit that fell back).
  double GetCoefficient(int k) const noexcept;
  // Writes an existing coefficient; k outside 0 … order is ignored (the polynomial never grows).
  void SetCoefficient(int k, double value);

  // Horner's rule; 0.0 for the empty polynomial.
  double operator()(double x) const noexcept;

  CPolynomial Derivative() const;
  CPolynomial& DerivativeEq();
  CPolynomial Integral(double constant) const;
  CPolynomial& IntegralEq(double constant);

  CPolynomial operator+(const CPolynomial& other) const;
  CPolynomial operator-(const CPolynomial& other) const;
  CPolynomial operator-() const;
  CPolynomial operator*(const CPolynomial& other) const;
  CPolynomial& operator+=(const CPolynomial& other);
  CPolynomial& operator-=(const CPolynomial& other);
  CPolynomial& operator*=(const CPolynomial& other);

  // p(q(x)).
  CPolynomial Compose(const CPolynomial& q) const;
  CPolynomial& ComposeEq(const CPolynomial& q);
  // p^k; the empty polynomial for k < 1.
  CPolynomial Pow(int k) const;
  CPolynomial& PowEq(int k);

  // The root in [a, b] of a polynomial of order 1 or 2 (closed form). Throws
  // CAnalysisException(kNoPolynomialRoot) when there is none there; 0.0 for other orders.
  double Root(double a, double b) const;

 private:
  CVector m_coefficients;
};

}  // namespace Analysis

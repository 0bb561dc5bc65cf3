// Polynomial algebra, roots and the polynomial curve fit with its fallback to lower orders.
#include "analysis/polynomial.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/curve_fit_polynomial.h"
#include "analysis/exception.h"
#include "test_matrices.h"

using namespace Analysis;

namespace {
CPolynomial Poly(std::initializer_list<double> coefficients) { return CPolynomial(VectorOf(coefficients)); }
}  // namespace

TEST(Polynomial, ProductSumAndEvaluation) {
  const CPolynomial p = Poly({1, 2}) * Poly({3, 1});  // (1 + 2x)(3 + x)
  EXPECT_TRUE(p == Poly({3, 7, 2}));
  EXPECT_EQ(p(2.0), 3 + 14 + 8);
  EXPECT_TRUE(Poly({1, 2, 3}) + Poly({1}) == Poly({2, 2, 3}));
  EXPECT_TRUE(Poly({1, 2, 3}) - Poly({0, 0, 3}) == Poly({1, 2, 0}));  // never trimmed
  EXPECT_EQ((Poly({1, 2, 3}) - Poly({0, 0, 3})).GetOrder(), 2);
  EXPECT_TRUE(-Poly({1, -2}) == Poly({-1, 2}));
  EXPECT_EQ(CPolynomial()(3.0), 0.0);
  EXPECT_EQ(CPolynomial(2.5)(100.0), 2.5);
  EXPECT_EQ(CPolynomial(3).GetOrder(), 3);
}

TEST(Polynomial, CoefficientsOutsideTheOrder) {
  CPolynomial line = Poly({4, 5});
  EXPECT_EQ(line.GetCoefficient(1), 5.0);
  EXPECT_EQ(line.GetCoefficient(2), 0.0);  // as read after a fit fell back to a lower order
  EXPECT_EQ(line.GetCoefficient(-1), 0.0);
  line.SetCoefficient(3, 1.0);  // never grows
  EXPECT_EQ(line.GetOrder(), 1);
  line.SetCoefficient(0, -1.0);
  EXPECT_EQ(line(1.0), 4.0);
}

TEST(Polynomial, CalculusInvariants) {
  const CPolynomial p = Poly({1, -3, 0.5, 2});
  EXPECT_TRUE(p.Integral(7.0).Derivative() == p);  // d/dx ∫p = p
  EXPECT_TRUE(p.Derivative() == Poly({-3, 1, 6}));
  EXPECT_EQ(Poly({5}).Derivative().GetOrder(), -1);
  EXPECT_EQ(CPolynomial().Integral(1.0).GetOrder(), -1);
  CPolynomial q = p;
  q.IntegralEq(0.0).DerivativeEq();
  EXPECT_TRUE(q == p);
}

TEST(Polynomial, ComposeAndPow) {
  const CPolynomial p = Poly({1, 0, 2}), q = Poly({-1, 3});
  const CPolynomial pq = p.Compose(q);
  for (double x : {-2.0, 0.0, 0.5, 3.0}) EXPECT_DOUBLE_EQ(pq(x), p(q(x)));
  EXPECT_TRUE(q.Pow(5) == q * q * q * q * q);
  EXPECT_TRUE(q.Pow(6) == q * q * q * q * q * q);
  EXPECT_TRUE(q.Pow(1) == q);
  EXPECT_EQ(q.Pow(0).GetOrder(), -1);  // the empty polynomial, not the constant 1
  EXPECT_EQ(q.Pow(0)(2.0), 0.0);
}

TEST(Polynomial, Roots) {
  const CPolynomial p = Poly({-4, 0, 1});
  EXPECT_EQ(p.Root(0, 10), 2.0);
  EXPECT_EQ(p.Root(-10, 0), -2.0);
  EXPECT_EQ(Poly({-3, 2}).Root(0, 5), 1.5);
  EXPECT_EQ(Poly({1, 0, 0, 1}).Root(-5, 5), 0.0);  // a cubic is not solved
  for (const auto& [poly, a, b] : {std::tuple{p, 3.0, 10.0}, std::tuple{Poly({1, 0, 1}), -5.0, 5.0},
                                   std::tuple{Poly({1, 0}), -5.0, 5.0}, std::tuple{Poly({-3, 2}), 2.0, 5.0}}) {
    try {
      poly.Root(a, b);
      FAIL() << "a root was found in [" << a << ", " << b << "]";
    } catch (const CAnalysisException& e) {
      EXPECT_STREQ(e.GetError(), "No root found for the polynomial.");
    }
  }
}

TEST(CurveFitPolynomial, StraightLine) {
  CCurveFitPolynomial fit(1);
  fit.AddPoint(0, 1, 1);
  fit.AddPoint(1, 3, 1);
  fit.AddPoint(2, 5, 1);
  const CPolynomial line = fit.GetPolynomial();
  EXPECT_NEAR(line.GetCoefficient(0), 1.0, 1e-14);
  EXPECT_NEAR(line.GetCoefficient(1), 2.0, 1e-14);
  // The sums are not changed by solving; copies share and then part.
  CCurveFitPolynomial copy = fit;
  EXPECT_TRUE(copy == fit);
  copy.AddPoint(3, 0, 1);
  EXPECT_FALSE(copy == fit);
  EXPECT_TRUE(fit.GetPolynomial() == line);
}

TEST(CurveFitPolynomial, FallsBackToLowerOrders) {
  // All points at x = 0: the second row is zero, the fit is the weighted mean Σw·y/Σw.
  CCurveFitPolynomial fit(1);
  fit.AddPoint(0, 2, 1);
  fit.AddPoint(0, 5, 2);
  const CPolynomial constant = fit.GetPolynomial();
  ASSERT_EQ(constant.GetOrder(), 0);
  EXPECT_DOUBLE_EQ(constant.GetCoefficient(0), 12.0 / 3.0);
  EXPECT_EQ(constant.GetCoefficient(1), 0.0);

  // No points: every order fails and the result is the empty polynomial.
  EXPECT_EQ(CCurveFitPolynomial(3).GetPolynomial().GetOrder(), -1);
  EXPECT_EQ(CCurveFitPolynomial().GetPolynomial().GetOrder(), -1);
  CCurveFitPolynomial none;
  none.AddPoint(1, 1, 1);
  EXPECT_EQ(none.GetOrder(), -1);

  fit.Reset();
  EXPECT_EQ(fit.GetOrder(), 1);
  EXPECT_EQ(fit.GetPolynomial().GetOrder(), -1);
}

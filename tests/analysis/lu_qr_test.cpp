// LU and QR decompositions, the inverse and the determinant, against exact Hilbert inverses and
// the residual ratios of the LAPACK test suite.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "analysis/exception.h"
#include "analysis/lu_decomposition.h"
#include "analysis/qr_decomposition.h"
#include "test_matrices.h"

using namespace Analysis;

namespace {

// Exact inverses and determinants of the Hilbert matrices H3 and H4 (R. Savage and E. Lukacs,
// "Tables of inverses of finite segments of the Hilbert matrix", NBS Applied Mathematics
// Series 39, 1954; also M.-D. Choi, "Tricks or treats with the Hilbert matrix", Amer. Math.
// Monthly 90, 1983).
const CMatrix kH3Inverse = MatrixOf({{9, -36, 30}, {-36, 192, -180}, {30, -180, 180}});
const CMatrix kH4Inverse =
    MatrixOf({{16, -120, 240, -140}, {-120, 1200, -2700, 1680}, {240, -2700, 6480, -4200}, {-140, 1680, -4200, 2800}});

// Threshold of the LAPACK test suite for its scaled residual ratios (LAPACK Working Note 41).
constexpr double kLapackThreshold = 30.0;

CMatrix PermutedRows(const CMatrix& a, const std::vector<int>& permutation) {
  CMatrix p = a;
  for (int j = 0; j < static_cast<int>(permutation.size()); ++j) {
    const CRVector rj = p[j], rp = p[permutation[j]];
    p[j] = rp;
    p[permutation[j]] = rj;
  }
  return p;
}

}  // namespace

TEST(LUDecomposition, SwapsRowsOfAPermutationMatrix) {
  CLUDecomposition lu;
  lu.Decompose(MatrixOf({{0, 1}, {1, 0}}));
  EXPECT_EQ(lu.GetPermutation(), (std::vector<int>{1, 1}));
  EXPECT_EQ(lu.GetParity(), -1.0);
  CVector b = VectorOf({2, 3});
  lu.Solve(b);
  EXPECT_TRUE(b == VectorOf({3, 2}));
}

TEST(LUDecomposition, ZeroRowThrowsZeroPivotDoesNot) {
  CLUDecomposition lu;
  try {
    lu.Decompose(MatrixOf({{1, 2}, {0, 0}}));
    FAIL() << "a zero row was decomposed";
  } catch (const CAnalysisException& e) {
    EXPECT_STREQ(e.GetError(), "Singular Matrix.");
  }
  EXPECT_NO_THROW(lu.Decompose(MatrixOf({{1, 2}, {2, 4}})));
  EXPECT_EQ(lu.GetU().GetElement(1, 1), 1e-20);
  EXPECT_THROW(lu.Decompose(CMatrix(2, 3)), CAnalysisException);
}

TEST(LUDecomposition, CallersMatrixIsUnchangedAndWrongSizeEmpties) {
  const CMatrix a = TestMatrix(5);
  const CMatrix copy = a;
  CLUDecomposition lu;
  lu.Decompose(a);
  EXPECT_TRUE(a == copy);
  CVector wrong(4);
  lu.Solve(wrong);
  EXPECT_EQ(wrong.GetRows(), 0);
}

TEST(LUDecomposition, SolvesHilbertSystemsWithKnownSolutions) {
  // H·x = b with x = (1, …, 1): the error bound is about cond(H)·ε (cond H8 ≈ 1.5e10).
  const struct {
    int n;
    double tolerance;
  } cases[] = {{3, 1e-13}, {4, 1e-12}, {6, 1e-9}, {8, 1e-6}};
  for (const auto& c : cases) {
    const CMatrix h = Hilbert(c.n);
    CVector ones(c.n);
    for (int i = 0; i < c.n; ++i) ones[i] = 1.0;
    CVector x = h * ones;
    CLUDecomposition lu;
    lu.Decompose(h);
    lu.Solve(x);
    for (int i = 0; i < c.n; ++i) EXPECT_NEAR(x[i], 1.0, c.tolerance) << "H" << c.n << " x" << i;
  }
}

TEST(LUDecomposition, ResidualRatioWithinLapackThreshold) {
  // ‖P·A − L·U‖ / (n·‖A‖·ε) below the LAPACK test threshold.
  for (const CMatrix& a : {TestMatrix(50), Hilbert(8), TestMatrix(100, 7u)}) {
    const int n = a.GetRows();
    CLUDecomposition lu;
    lu.Decompose(a);
    const CMatrix residual = PermutedRows(a, lu.GetPermutation()) - lu.GetL() * lu.GetU();
    EXPECT_LT(NormInf(residual) / (n * NormInf(a) * DBL_EPSILON), kLapackThreshold) << "order " << n;
  }
}

TEST(Inverse, HilbertMatricesExactly) {
  const CMatrix inverse3 = Hilbert(3).Inverse();
  const CMatrix inverse4 = Hilbert(4).Inverse();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(inverse3[i][j], kH3Inverse[i][j], 1e-11 * 192);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(inverse4[i][j], kH4Inverse[i][j], 1e-10 * 6480);
}

TEST(Determinant, HilbertMatricesExactly) {
  // Cofactor expansion of these entries cancels heavily: about 12 digits survive.
  EXPECT_NEAR(Hilbert(3).Determinant(), 1.0 / 2160.0, 1e-12 / 2160.0);
  EXPECT_NEAR(Hilbert(4).Determinant(), 1.0 / 6048000.0, 1e-11 / 6048000.0);
  EXPECT_NEAR(kH3Inverse.Determinant(), 2160.0, 1e-9);
  EXPECT_NEAR(kH4Inverse.Determinant(), 6048000.0, 1e-6);
}

TEST(Inverse, ResidualRatioWithinLapackThreshold) {
  // ‖A·A⁻¹ − I‖ / (n·‖A‖·‖A⁻¹‖·ε) below the LAPACK test threshold.
  for (const CMatrix& a : {TestMatrix(20), Hilbert(6), Hilbert(10), TestMatrix(60, 3u)}) {
    const int n = a.GetRows();
    const CMatrix inverse = a.Inverse();
    const double ratio =
        NormInf(a * inverse - CMatrix::Identity(n)) / (n * NormInf(a) * NormInf(inverse) * DBL_EPSILON);
    EXPECT_LT(ratio, kLapackThreshold) << "order " << n;
  }
}

namespace {

void ExpectValidQR(const CQRDecomposition& qr, const CMatrix& a, double tolerance) {
  const int n = a.GetRows();
  const CMatrix Qt = qr.GetQt();
  EXPECT_LT(NormInf(Qt * Qt.Transpose() - CMatrix::Identity(n)), tolerance) << "orthogonality";
  EXPECT_LT(NormInf(Qt.Transpose() * qr.GetR().ToMatrix() - a) / NormInf(a), tolerance) << "reconstruction";
}

}  // namespace

TEST(QRDecomposition, OrthogonalAndReconstructs) {
  for (const CMatrix& a : {TestMatrix(4), TestMatrix(30, 5u), Hilbert(6)}) {
    CQRDecomposition qr;
    qr.Decompose(a);
    EXPECT_FALSE(qr.IsSingular());
    ExpectValidQR(qr, a, 1e-13);
  }
}

TEST(QRDecomposition, SolvesAndReportsSingularity) {
  const CMatrix a = TestMatrix(6);
  CVector expected(6);
  for (int i = 0; i < 6; ++i) expected[i] = i - 2.5;
  CVector b = a * expected;
  CQRDecomposition qr;
  qr.Decompose(a);
  qr.SolveA(b);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(b[i], expected[i], 1e-12);

  qr.Decompose(MatrixOf({{1, 2}, {0, 0}}));  // a zero last diagonal
  EXPECT_TRUE(qr.IsSingular());
  qr.Decompose(MatrixOf({{0, 1}, {0, 1}}));  // a zero column
  EXPECT_TRUE(qr.IsSingular());
  qr.Decompose(CMatrix(2, 3));
  EXPECT_TRUE(qr.IsSingular());
  EXPECT_EQ(CQRDecomposition().IsSingular(), true);
}

TEST(QRDecomposition, RankOneUpdateMatchesAFreshDecomposition) {
  // The update of A by u·vᵀ equals the decomposition of A + u·vᵀ up to the signs of the rows.
  const int n = 8;
  const CMatrix a = TestMatrix(n, 11u);
  CVector u(n), v(n);
  for (int i = 0; i < n; ++i) {
    u[i] = 0.5 * std::cos(i + 1.0);
    v[i] = std::sin(2.0 * i + 1.0);
  }
  CQRDecomposition updated;
  updated.Decompose(a);
  updated.Update(u, v);
  CQRDecomposition fresh;
  const CMatrix target = a + u * v.Transpose();
  fresh.Decompose(target);

  ExpectValidQR(updated, target, 1e-13);
  EXPECT_FALSE(updated.IsSingular());
  for (int i = 0; i < n; ++i) {
    const double sign = updated.GetR().GetElement(i, i) * fresh.GetR().GetElement(i, i) > 0 ? 1.0 : -1.0;
    for (int j = i; j < n; ++j)
      EXPECT_NEAR(updated.GetR().GetElement(i, j), sign * fresh.GetR().GetElement(i, j), 1e-12) << i << "," << j;
    for (int j = 0; j < n; ++j) EXPECT_NEAR(updated.GetQt()[i][j], sign * fresh.GetQt()[i][j], 1e-12) << i << "," << j;
  }
}

TEST(QRDecomposition, UpdateToASingularMatrixIsReported) {
  // A = I, u = −e0, v = e0: A + u·vᵀ has a zero first row and column.
  CQRDecomposition qr;
  qr.Decompose(CMatrix::Identity(3));
  qr.Update(VectorOf({-1, 0, 0}), VectorOf({1, 0, 0}));
  EXPECT_TRUE(qr.IsSingular());
}

// Dense and triangular matrices: copy on write, the size rule, products, substitution,
// determinant and inverse.
#include "analysis/matrix.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/debug_output.h"
#include "analysis/exception.h"
#include "analysis/triangular_matrix.h"
#include "test_matrices.h"

using namespace Analysis;

namespace {
std::string g_dump;
void CaptureDump(const char* text) { g_dump += text; }
}  // namespace

TEST(Matrix, WriteThroughACopyLeavesTheOriginal) {
  CMatrix a = MatrixOf({{1, 2}, {3, 4}});
  CMatrix b = a;
  b[1][0] = 9.0;
  EXPECT_EQ(static_cast<const CMatrix&>(a)[1][0], 3.0);
  EXPECT_EQ(static_cast<const CMatrix&>(b)[1][0], 9.0);
  // A proxy kept across a copy still writes through its own matrix's copy on write.
  auto row = a[0];
  CMatrix c = a;
  row[0] = -1.0;
  EXPECT_EQ(static_cast<const CMatrix&>(c)[0][0], 1.0);
  EXPECT_EQ(static_cast<const CMatrix&>(a)[0][0], -1.0);
}

TEST(Matrix, RowsCannotChangeLength) {
  CMatrix m(2, 3);
  m[0] = CRVector(5);  // another length is ignored
  EXPECT_EQ(m.GetColumns(), 3);
  EXPECT_EQ(m[0].GetColumns(), 3);
  CRVector row(3);
  row[2] = 4.0;
  m[1] = row;
  EXPECT_EQ(m[1][2], 4.0);
  EXPECT_EQ(m[7][0], 0.0);  // outside reads 0
  m[7][0] = 1.0;            // and writes go nowhere
  EXPECT_EQ(m.GetRows(), 2);
}

TEST(Matrix, SizeRule) {
  const CMatrix a(2, 3), b(3, 2);
  EXPECT_EQ((a + b).GetRows(), 0);
  EXPECT_EQ((a * a).GetRows(), 0);
  EXPECT_EQ((a * b).GetRows(), 2);
  EXPECT_EQ((a * CVector(2)).GetRows(), 0);
  EXPECT_EQ((CMatrix() * b).GetRows(), 0);
  EXPECT_EQ((a * CUpperMatrix(2)).GetRows(), 0);
  EXPECT_EQ(CMatrix::Identity(0).GetRows(), 0);
}

TEST(Matrix, ProductTransposeIdentity) {
  // (A·B)ᵀ = Bᵀ·Aᵀ, and the triangular operands act as full matrices.
  const CMatrix A = MatrixOf({{1, 2, 3}, {4, 5, 6}});
  const CMatrix B = MatrixOf({{7, 8}, {9, 10}, {11, 12}});
  EXPECT_TRUE((A * B).Transpose() == B.Transpose() * A.Transpose());
  EXPECT_TRUE(A * B == MatrixOf({{58, 64}, {139, 154}}));
  EXPECT_TRUE(A * VectorOf({1, 0, -1}) == VectorOf({-2, -2}));
  EXPECT_TRUE(A * CMatrix::Identity(3) == A);

  CUpperMatrix U(3);
  for (int i = 0; i < 3; ++i)
    for (int j = i; j < 3; ++j) U[i][j] = i + j + 1;
  EXPECT_TRUE(A * U == A * U.ToMatrix());
  EXPECT_TRUE(A * U.Transpose() == A * U.Transpose().ToMatrix());
  CMatrix C = A;
  C -= A;
  EXPECT_TRUE(C == CMatrix(2, 3));
}

TEST(TriangularMatrix, TransposeSharesAndCopiesOnWrite) {
  CLowerMatrix L(3);
  L[0][0] = 1;
  L[1][0] = 2;
  L[1][1] = 3;
  L[2][0] = 4;
  L[2][1] = 5;
  L[2][2] = 6;
  CUpperMatrix U = L.Transpose();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j <= i; ++j) EXPECT_EQ(U.GetElement(j, i), L.GetElement(i, j));
  EXPECT_TRUE(U.Transpose() == L);  // the same data: equal without comparing elements
  U[0][2] = 40.0;
  EXPECT_EQ(L.GetElement(2, 0), 4.0);
  // Outside the triangle: reads 0, writes go nowhere.
  EXPECT_EQ(L.GetElement(0, 2), 0.0);
  L.GetElement(0, 2) = 9.0;
  EXPECT_EQ(L.GetElement(0, 2), 0.0);
  EXPECT_TRUE(L * U.Transpose().Transpose() == L.ToMatrix() * U.ToMatrix());
  // Each triangle multiplies as the full matrix it stands for.
  const CVector v = VectorOf({1, -2, 3});
  EXPECT_TRUE(L * v == L.ToMatrix() * v);
  EXPECT_TRUE(U * v == U.ToMatrix() * v);
  EXPECT_TRUE(L.ToMatrix() == MatrixOf({{1, 0, 0}, {2, 3, 0}, {4, 5, 6}}));
  EXPECT_TRUE(U.ToMatrix() == MatrixOf({{1, 2, 40}, {0, 3, 5}, {0, 0, 6}}));
}

TEST(TriangularMatrix, Substitution) {
  CLowerMatrix L = CLowerMatrix::Identity(3);
  L[1][0] = 2.0;
  L[2][1] = 3.0;
  L[2][2] = 2.0;
  CVector b = VectorOf({0, 0, 5});
  L.ForwardSubstitute(b);
  EXPECT_TRUE(b == VectorOf({0, 0, 2.5}));  // leading zeros stay 0

  CVector y = VectorOf({1, 4, 20});
  L.ForwardSubstitute(y);  // 1; 4 − 2 = 2; (20 − 6)/2 = 7
  EXPECT_TRUE(y == VectorOf({1, 2, 7}));

  CUpperMatrix U;
  U.FromMatrix(MatrixOf({{2, 1, 1}, {0, 4, 2}, {0, 0, 8}}));
  CVector x = U * VectorOf({1, 2, 3});
  U.BackSubstitute(x);
  EXPECT_TRUE(x == VectorOf({1, 2, 3}));

  CVector wrong(2);
  U.BackSubstitute(wrong);
  EXPECT_EQ(wrong.GetRows(), 0);
}

TEST(TriangularMatrix, DumpFormats) {
  g_dump.clear();
  DebugOutputFunction previous = SetDebugOutput(&CaptureDump);
  CUpperMatrix U = CUpperMatrix::Identity(2);
  U.Dump();
  U.Transpose().Dump();
  SetDebugOutput(previous);
  EXPECT_EQ(g_dump,
            "[          1          0 ]\n"
            "[                     1 ]\n"
            "[          1            ]\n"
            "[          0          1 ]\n");
}

TEST(Determinant, SmallCases) {
  const CMatrix m = MatrixOf({{1, 2}, {3, 4}});
  EXPECT_EQ(m.Determinant(), -2.0);
  EXPECT_EQ(CMatrix(2, 3).Determinant(), 0.0);
  EXPECT_EQ(CMatrix().Determinant(), 0.0);
  EXPECT_EQ(m.Cofactor(0, 1), -3.0);
  EXPECT_EQ(m.Minor(1, 1), 1.0);
  EXPECT_EQ(m.Minor(2, 0), 0.0);
  EXPECT_EQ(MatrixOf({{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}).Determinant(), 6.0);
  EXPECT_EQ(MatrixOf({{2, 0, 1}, {1, 3, 2}, {1, 1, 1}}).Determinant(), 0.0);
}

TEST(Determinant, LargeOrdersFinish) {
  // Cofactor expansion costs n!; order 40 must still answer (det of 2·I is 2^40).
  EXPECT_DOUBLE_EQ((CMatrix::Identity(40) * 2.0).Determinant(), std::ldexp(1.0, 40));
  // Above the expansion limit the result agrees with the expansion's own definition through
  // a product: det(A·B) = det A · det B.
  const CMatrix A = TestMatrix(9, 1u), B = TestMatrix(9, 2u);
  EXPECT_NEAR((A * B).Determinant(), A.Determinant() * B.Determinant(),
              1e-10 * std::fabs(A.Determinant() * B.Determinant()));
}

TEST(Inverse, SmallCases) {
  EXPECT_TRUE(MatrixOf({{2, 0}, {0, 4}}).Inverse() == MatrixOf({{0.5, 0}, {0, 0.25}}));
  EXPECT_EQ(CMatrix(2, 3).Inverse().GetRows(), 0);
  try {
    MatrixOf({{1, 2}, {2, 4}}).Inverse();
    FAIL() << "a singular matrix was inverted";
  } catch (const CAnalysisException& e) {
    EXPECT_STREQ(e.GetError(), "Singular Matrix.");
  }
  CMatrix m = MatrixOf({{4, 7}, {2, 6}});
  const CMatrix original = m;
  const CMatrix inverse = m.Inverse();
  EXPECT_TRUE(m == original);  // Inverse leaves the matrix alone
  m.InverseEq();
  EXPECT_TRUE(m == inverse);
  EXPECT_NEAR(m[0][0], 0.6, 1e-15);
  EXPECT_NEAR(m[0][1], -0.7, 1e-15);
}

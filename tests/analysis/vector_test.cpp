// Copy on write, the size rule and the products of the vector handles.
#include "analysis/vector.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/debug_output.h"
#include "analysis/matrix.h"

using namespace Analysis;

namespace {
std::string g_dump;
void CaptureDump(const char* text) { g_dump += text; }

CVector Column(std::initializer_list<double> values) {
  CVector v(static_cast<int>(values.size()));
  int i = 0;
  for (double e : values) v[i++] = e;
  return v;
}
}  // namespace

TEST(Vector, WriteThroughACopyLeavesTheOriginal) {
  CVector a(3);
  CVector b = a;
  b[0] = 1.0;
  const CVector& ca = a;
  EXPECT_EQ(ca[0], 0.0);
  EXPECT_EQ(static_cast<const CVector&>(b)[0], 1.0);

  // The same through a transposed handle, which shares the data until a write.
  CRVector row = a.Transpose();
  row[1] = 5.0;
  EXPECT_EQ(ca[1], 0.0);
}

TEST(Vector, SizeMismatchGivesAnEmptyResult) {
  const CVector three(3), two(2);
  EXPECT_EQ((three + two).GetRows(), 0);
  EXPECT_EQ((three - two).GetRows(), 0);
  EXPECT_EQ((CVector() + CVector()).GetRows(), 0);
  CVector left(3);
  left += two;  // the left side becomes the (empty) result
  EXPECT_EQ(left.GetRows(), 0);
  EXPECT_EQ(CRVector(2) * CVector(3), 0.0);
  EXPECT_EQ((CRVector(2) * CMatrix(3, 3)).GetColumns(), 0);
}

TEST(Vector, EmptyAndOutOfRangeAccessIsHarmless) {
  CVector empty;
  const CVector& ce = empty;
  EXPECT_EQ(ce[0], 0.0);
  empty[0] = 7.0;  // goes to scratch
  EXPECT_EQ(ce[0], 0.0);
  EXPECT_EQ(empty.GetRows(), 0);

  CVector v(2);
  v[5] = 3.0;
  v[-1] = 3.0;
  const CVector& cv = v;
  EXPECT_EQ(cv[5], 0.0);
  EXPECT_EQ(cv[-1], 0.0);
  EXPECT_EQ(cv[0], 0.0);
  EXPECT_EQ(cv[1], 0.0);
}

TEST(Vector, EqualityAndArithmetic) {
  const CVector a = Column({1, 2, 3}), b = Column({4, 5, 6});
  EXPECT_TRUE(a + b == Column({5, 7, 9}));
  EXPECT_TRUE(b - a == Column({3, 3, 3}));
  EXPECT_TRUE(-a == Column({-1, -2, -3}));
  EXPECT_TRUE(a * 2.0 == Column({2, 4, 6}));
  EXPECT_TRUE(2.0 * a == Column({2, 4, 6}));
  EXPECT_FALSE(a == CVector());
  EXPECT_TRUE(CVector() == CVector());
  EXPECT_FALSE(a == Column({1, 2}));
  EXPECT_EQ(a.Transpose() * b, 32.0);
  CVector c = a;
  c *= 3.0;
  EXPECT_TRUE(c == Column({3, 6, 9}));
}

TEST(Vector, OuterProductAndRowTimesMatrix) {
  const CMatrix outer = Column({1, 2}) * Column({3, 4, 5}).Transpose();
  ASSERT_EQ(outer.GetRows(), 2);
  ASSERT_EQ(outer.GetColumns(), 3);
  EXPECT_EQ(outer[1][2], 10.0);

  CMatrix m(2, 3);
  m[0][0] = 1;
  m[0][1] = 2;
  m[0][2] = 3;
  m[1][0] = 4;
  m[1][1] = 5;
  m[1][2] = 6;
  CRVector r = Column({1, 1}).Transpose();
  r *= m;
  ASSERT_EQ(r.GetColumns(), 3);
  EXPECT_TRUE(r.Transpose() == Column({5, 7, 9}));
}

TEST(Vector, DumpFormats) {
  g_dump.clear();
  DebugOutputFunction previous = SetDebugOutput(&CaptureDump);
  Column({1.5, -2}).Dump();
  Column({1.5, -2}).Transpose().Dump();
  SetDebugOutput(previous);
  EXPECT_EQ(g_dump, "[        1.5 ]\n[         -2 ]\n[        1.5         -2 ]\n");
}

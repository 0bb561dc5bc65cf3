// What every vector and matrix handle does with its shared, counted data: copies share until a
// write, a handle assigned or moved onto itself keeps its data, a moved-from handle is empty, and
// an assignment drops the data the target held. A reference count off by one shows here as a use
// after free or a leak under the sanitizers.
#include <gtest/gtest.h>

#include <utility>

#include "analysis/matrix.h"
#include "analysis/triangular_matrix.h"
#include "analysis/vector.h"

using namespace Analysis;

namespace {

// One element of each kind to write and read back, and the kind's size.
template <typename Handle>
struct Kind;

template <>
struct Kind<CVector> {
  static CVector Make() { return CVector(2); }
  static double& At(CVector& h) { return h[1]; }
  static double Read(const CVector& h) { return h[1]; }
  static int Size(const CVector& h) { return h.GetRows(); }
};

template <>
struct Kind<CRVector> {
  static CRVector Make() { return CRVector(2); }
  static double& At(CRVector& h) { return h[1]; }
  static double Read(const CRVector& h) { return h[1]; }
  static int Size(const CRVector& h) { return h.GetColumns(); }
};

template <>
struct Kind<CMatrix> {
  static CMatrix Make() { return CMatrix(2, 2); }
  static double& At(CMatrix& h) { return h.GetElement(1, 0); }
  static double Read(const CMatrix& h) { return h.GetElement(1, 0); }
  static int Size(const CMatrix& h) { return h.GetRows(); }
};

template <>
struct Kind<CLowerMatrix> {
  static CLowerMatrix Make() { return CLowerMatrix(2); }
  static double& At(CLowerMatrix& h) { return h.GetElement(1, 0); }
  static double Read(const CLowerMatrix& h) { return h.GetElement(1, 0); }
  static int Size(const CLowerMatrix& h) { return h.GetSize(); }
};

template <>
struct Kind<CUpperMatrix> {
  static CUpperMatrix Make() { return CUpperMatrix(2); }
  static double& At(CUpperMatrix& h) { return h.GetElement(0, 1); }
  static double Read(const CUpperMatrix& h) { return h.GetElement(0, 1); }
  static int Size(const CUpperMatrix& h) { return h.GetSize(); }
};

template <typename Handle>
class HandleTest : public ::testing::Test {};

using HandleKinds = ::testing::Types<CVector, CRVector, CMatrix, CLowerMatrix, CUpperMatrix>;
TYPED_TEST_SUITE(HandleTest, HandleKinds);

}  // namespace

TYPED_TEST(HandleTest, CopiesShareUntilAWrite) {
  using K = Kind<TypeParam>;
  TypeParam a = K::Make();
  K::At(a) = 1.0;
  TypeParam b = a;
  TypeParam c;
  c = a;
  K::At(b) = 2.0;
  EXPECT_EQ(K::Read(a), 1.0);
  EXPECT_EQ(K::Read(b), 2.0);
  EXPECT_EQ(K::Read(c), 1.0);
  K::At(a) = 3.0;
  EXPECT_EQ(K::Read(c), 1.0);
}

TYPED_TEST(HandleTest, AssignmentOntoItselfKeepsTheData) {
  using K = Kind<TypeParam>;
  TypeParam a = K::Make();
  K::At(a) = 4.0;
  TypeParam& same = a;
  a = same;
  EXPECT_EQ(K::Read(a), 4.0);
  a = std::move(same);
  EXPECT_EQ(K::Size(a), 2);
  EXPECT_EQ(K::Read(a), 4.0);
}

TYPED_TEST(HandleTest, MovesEmptyTheSourceAndDropTheTargetsData) {
  using K = Kind<TypeParam>;
  TypeParam a = K::Make();
  K::At(a) = 5.0;
  TypeParam kept = a;  // shares a's data, so the move below must not free it
  TypeParam b(std::move(a));
  EXPECT_EQ(K::Size(a), 0);  // a moved-from handle is empty
  EXPECT_EQ(K::Read(b), 5.0);

  TypeParam target = K::Make();
  K::At(target) = 6.0;
  target = std::move(b);
  EXPECT_EQ(K::Size(b), 0);
  EXPECT_EQ(K::Read(target), 5.0);
  target = TypeParam();
  EXPECT_EQ(K::Size(target), 0);
  EXPECT_EQ(K::Read(kept), 5.0);
}

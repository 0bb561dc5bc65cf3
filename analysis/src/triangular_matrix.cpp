#include "analysis/triangular_matrix.h"

#include <cstdio>
#include <utility>

#include "analysis/debug_output.h"
#include "handle_data.h"

namespace Analysis {

namespace {

using Detail::Access;

CTriangularMatrixData* NewData(int n) { return n > 0 ? new CTriangularMatrixData(n) : nullptr; }

// The work the lower and upper matrices share, over the columns of row i that lie inside the
// triangle (j <= i for the lower, j >= i for the upper), in the order of j; `element(i, j)`
// reads the matrix there.
int FirstColumn(int i, bool lower) noexcept { return lower ? 0 : i; }
int EndColumn(int n, int i, bool lower) noexcept { return lower ? i + 1 : n; }

template <typename Triangle>
Triangle IdentityOf(int n) {
  Triangle result(n);
  for (int i = 0; i < n; ++i) result.GetElement(i, i) = 1.0;
  return result;
}

template <typename Element>
CVector MultiplyTriangle(int n, bool lower, Element element, const CVector& column) {
  if (n == 0 || column.GetRows() != n) return CVector();
  CVector result(n);
  const double* v = Access::Read(column);
  double* r = Access::Write(result);
  for (int i = 0; i < n; ++i) {
    double sum = 0.0;
    for (int j = FirstColumn(i, lower); j < EndColumn(n, i, lower); ++j) sum += element(i, j) * v[j];
    r[i] = sum;
  }
  return result;
}

template <typename Element>
CMatrix TriangleToMatrix(int n, bool lower, Element element) {
  CMatrix result(n, n);
  if (n == 0) return result;
  double* m = Access::Write(result);
  for (int i = 0; i < n; ++i)
    for (int j = FirstColumn(i, lower); j < EndColumn(n, i, lower); ++j)
      m[static_cast<size_t>(i) * n + j] = element(i, j);
  return result;
}

// Writes one row of a triangle: blanks for the columns outside it, numbers inside.
void DumpRow(int n, int row, bool lower, double (*element)(const void*, int, int), const void* matrix) {
  char piece[48];
  DebugOutput("[ ");
  for (int j = 0; j < n; ++j) {
    const bool inside = lower ? j <= row : j >= row;
    if (inside) {
      std::snprintf(piece, sizeof piece, "%10.3g ", element(matrix, row, j));
      DebugOutput(piece);
    } else {
      DebugOutput("           ");
    }
  }
  DebugOutput("]\n");
}

}  // namespace

// ---- Detail::TriangleHandle

namespace Detail {

TriangleHandle::TriangleHandle(int n) : m_data(NewData(n)) {}
TriangleHandle::TriangleHandle(CTriangularMatrixData* data) noexcept : m_data(ShareData(data)) {}
TriangleHandle::TriangleHandle(const TriangleHandle& other) noexcept : m_data(ShareData(other.m_data)) {}
TriangleHandle::TriangleHandle(TriangleHandle&& other) noexcept : m_data(std::exchange(other.m_data, nullptr)) {}
TriangleHandle::~TriangleHandle() { ReleaseData(m_data); }
TriangleHandle& TriangleHandle::operator=(const TriangleHandle& other) noexcept {
  AssignData(m_data, other.m_data);
  return *this;
}
TriangleHandle& TriangleHandle::operator=(TriangleHandle&& other) noexcept {
  MoveData(m_data, other.m_data);
  return *this;
}

int TriangleHandle::GetSize() const noexcept { return m_data ? m_data->n : 0; }

// Triangles are equal when they share their data or hold the same order and elements.
bool TriangleHandle::SameTriangle(const TriangleHandle& other) const noexcept {
  const CTriangularMatrixData* a = m_data;
  const CTriangularMatrixData* b = other.m_data;
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  return a->n == b->n && a->elements == b->elements;
}

double TriangleHandle::ReadPacked(int i, int j) const noexcept {
  const int n = GetSize();
  if (i < 0 || j < i || j >= n) return 0.0;
  return m_data->elements[UpperIndex(n, i, j)];
}

// The element on data of the handle's own.
double& TriangleHandle::WritePacked(int i, int j) {
  const int n = GetSize();
  if (i < 0 || j < i || j >= n) return ScratchDouble();
  MakePrivate(m_data);
  return m_data->elements[UpperIndex(n, i, j)];
}

void TriangleHandle::PrepareChange() { MakePrivate(m_data); }

}  // namespace Detail

// ---- CLowerMatrix

bool CLowerMatrix::operator==(const CLowerMatrix& other) const noexcept { return SameTriangle(other); }

// The lower matrix keeps (i, j) where the upper packing keeps (j, i).
double CLowerMatrix::GetElement(int i, int j) const noexcept { return ReadPacked(j, i); }
double& CLowerMatrix::GetElement(int i, int j) { return WritePacked(j, i); }

CUpperMatrix CLowerMatrix::Transpose() const noexcept { return CUpperMatrix(m_data); }

CLowerMatrix CLowerMatrix::Identity(int n) { return IdentityOf<CLowerMatrix>(n); }

CVector CLowerMatrix::operator*(const CVector& column) const {
  return MultiplyTriangle(
      GetSize(), true, [this](int i, int j) { return GetElement(i, j); }, column);
}

CMatrix CLowerMatrix::operator*(const CUpperMatrix& upper) const {
  const int n = GetSize();
  if (n == 0 || upper.GetSize() != n) return CMatrix();
  return ToMatrix() * upper.ToMatrix();
}

CMatrix CLowerMatrix::ToMatrix() const {
  return TriangleToMatrix(GetSize(), true, [this](int i, int j) { return GetElement(i, j); });
}

void CLowerMatrix::ForwardSubstitute(CVector& b) const {
  const int n = GetSize();
  if (b.GetRows() != n) {
    b = CVector();
    return;
  }
  if (n == 0) return;
  double* x = Access::Write(b);
  const double* l = Access::Read(*this);
  // Rows before the first non-zero entry of b solve to 0 and are skipped.
  int first = 0;
  while (first < n && x[first] == 0.0) ++first;
  for (int i = first; i < n; ++i) {
    double sum = x[i];
    for (int j = first; j < i; ++j) sum -= l[UpperIndex(n, j, i)] * x[j];
    const double diagonal = l[UpperIndex(n, i, i)];
    x[i] = diagonal == 1.0 ? sum : sum / diagonal;
  }
}

void CLowerMatrix::Dump() const {
  const int n = GetSize();
  auto element = [](const void* m, int i, int j) { return static_cast<const CLowerMatrix*>(m)->GetElement(i, j); };
  for (int i = 0; i < n; ++i) DumpRow(n, i, true, element, this);
}

// ---- CUpperMatrix

bool CUpperMatrix::operator==(const CUpperMatrix& other) const noexcept { return SameTriangle(other); }

double CUpperMatrix::GetElement(int i, int j) const noexcept { return ReadPacked(i, j); }
double& CUpperMatrix::GetElement(int i, int j) { return WritePacked(i, j); }

CLowerMatrix CUpperMatrix::Transpose() const noexcept { return CLowerMatrix(m_data); }

CUpperMatrix CUpperMatrix::Identity(int n) { return IdentityOf<CUpperMatrix>(n); }

// The upper matrix reads its packing directly: its rows lie in it one after another.
CVector CUpperMatrix::operator*(const CVector& column) const {
  const int n = GetSize();
  const double* u = Access::Read(*this);
  return MultiplyTriangle(
      n, false, [u, n](int i, int j) { return u[UpperIndex(n, i, j)]; }, column);
}

CMatrix CUpperMatrix::ToMatrix() const {
  const int n = GetSize();
  const double* u = Access::Read(*this);
  return TriangleToMatrix(n, false, [u, n](int i, int j) { return u[UpperIndex(n, i, j)]; });
}

void CUpperMatrix::FromMatrix(const CMatrix& matrix) {
  const int n = matrix.GetRows();
  CUpperMatrix result(n);
  if (n > 0) {
    double* u = Access::Write(result);
    for (int i = 0; i < n; ++i)
      for (int j = i; j < n; ++j) u[UpperIndex(n, i, j)] = matrix.GetElement(i, j);
  }
  *this = result;
}

void CUpperMatrix::BackSubstitute(CVector& b) const {
  const int n = GetSize();
  if (b.GetRows() != n) {
    b = CVector();
    return;
  }
  if (n == 0) return;
  double* x = Access::Write(b);
  const double* u = Access::Read(*this);
  for (int i = n - 1; i >= 0; --i) {
    const double* row = u + UpperIndex(n, i, i);  // row[k] = U[i][i + k]
    double sum = x[i];
    for (int j = i + 1; j < n; ++j) sum -= row[j - i] * x[j];
    x[i] = sum / row[0];
  }
}

void CUpperMatrix::Dump() const {
  const int n = GetSize();
  auto element = [](const void* m, int i, int j) { return static_cast<const CUpperMatrix*>(m)->GetElement(i, j); };
  for (int i = 0; i < n; ++i) DumpRow(n, i, false, element, this);
}

}  // namespace Analysis

#include "analysis/triangular_matrix.h"

#include <cstdio>
#include <utility>

#include "analysis/debug_output.h"
#include "handle_data.h"

namespace Analysis {

namespace {

using Detail::Access;

CTriangularMatrixData* NewData(int n) { return n > 0 ? new CTriangularMatrixData(n) : nullptr; }

// Triangles are equal when they share their data or hold the same order and elements.
bool SameTriangle(const CTriangularMatrixData* a, const CTriangularMatrixData* b) noexcept {
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  return a->n == b->n && a->elements == b->elements;
}

// Element (i, j), j >= i, of the upper packing; 0.0 outside the triangle.
double ReadPacked(const CTriangularMatrixData* data, int i, int j) noexcept {
  const int n = data ? data->n : 0;
  if (i < 0 || j < i || j >= n) return 0.0;
  return data->elements[UpperIndex(n, i, j)];
}

// The same element to write, on data of the handle's own; outside the triangle the write is lost.
double& WritePacked(CTriangularMatrixData*& data, int i, int j) {
  const int n = data ? data->n : 0;
  if (i < 0 || j < i || j >= n) return ScratchDouble();
  MakePrivate(data);
  return data->elements[UpperIndex(n, i, j)];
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

// ---- CLowerMatrix

CLowerMatrix::CLowerMatrix(int n) : m_data(NewData(n)) {}
CLowerMatrix::CLowerMatrix(CTriangularMatrixData* data) noexcept : m_data(ShareData(data)) {}
CLowerMatrix::CLowerMatrix(const CLowerMatrix& other) noexcept : m_data(ShareData(other.m_data)) {}
CLowerMatrix::CLowerMatrix(CLowerMatrix&& other) noexcept : m_data(std::exchange(other.m_data, nullptr)) {}
CLowerMatrix::~CLowerMatrix() { ReleaseData(m_data); }
CLowerMatrix& CLowerMatrix::operator=(const CLowerMatrix& other) noexcept {
  AssignData(m_data, other.m_data);
  return *this;
}
CLowerMatrix& CLowerMatrix::operator=(CLowerMatrix&& other) noexcept {
  MoveData(m_data, other.m_data);
  return *this;
}

int CLowerMatrix::GetSize() const noexcept { return m_data ? m_data->n : 0; }

bool CLowerMatrix::operator==(const CLowerMatrix& other) const noexcept { return SameTriangle(m_data, other.m_data); }

// The lower matrix keeps (i, j) where the upper packing keeps (j, i).
double CLowerMatrix::GetElement(int i, int j) const noexcept { return ReadPacked(m_data, j, i); }
double& CLowerMatrix::GetElement(int i, int j) { return WritePacked(m_data, j, i); }

CUpperMatrix CLowerMatrix::Transpose() const noexcept { return CUpperMatrix(m_data); }

CLowerMatrix CLowerMatrix::Identity(int n) {
  CLowerMatrix result(n);
  for (int i = 0; i < n; ++i) result.GetElement(i, i) = 1.0;
  return result;
}

CVector CLowerMatrix::operator*(const CVector& column) const {
  const int n = GetSize();
  if (n == 0 || column.GetRows() != n) return CVector();
  CVector result(n);
  const double* v = Access::Read(column);
  double* r = Access::Write(result);
  for (int i = 0; i < n; ++i) {
    double sum = 0.0;
    for (int j = 0; j <= i; ++j) sum += GetElement(i, j) * v[j];
    r[i] = sum;
  }
  return result;
}

CMatrix CLowerMatrix::operator*(const CUpperMatrix& upper) const {
  const int n = GetSize();
  if (n == 0 || upper.GetSize() != n) return CMatrix();
  return ToMatrix() * upper.ToMatrix();
}

CMatrix CLowerMatrix::ToMatrix() const {
  const int n = GetSize();
  CMatrix result(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) result.GetElement(i, j) = GetElement(i, j);
  return result;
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

void CLowerMatrix::PrepareChange() { MakePrivate(m_data); }

// ---- CUpperMatrix

CUpperMatrix::CUpperMatrix(int n) : m_data(NewData(n)) {}
CUpperMatrix::CUpperMatrix(CTriangularMatrixData* data) noexcept : m_data(ShareData(data)) {}
CUpperMatrix::CUpperMatrix(const CUpperMatrix& other) noexcept : m_data(ShareData(other.m_data)) {}
CUpperMatrix::CUpperMatrix(CUpperMatrix&& other) noexcept : m_data(std::exchange(other.m_data, nullptr)) {}
CUpperMatrix::~CUpperMatrix() { ReleaseData(m_data); }
CUpperMatrix& CUpperMatrix::operator=(const CUpperMatrix& other) noexcept {
  AssignData(m_data, other.m_data);
  return *this;
}
CUpperMatrix& CUpperMatrix::operator=(CUpperMatrix&& other) noexcept {
  MoveData(m_data, other.m_data);
  return *this;
}

int CUpperMatrix::GetSize() const noexcept { return m_data ? m_data->n : 0; }

bool CUpperMatrix::operator==(const CUpperMatrix& other) const noexcept { return SameTriangle(m_data, other.m_data); }

double CUpperMatrix::GetElement(int i, int j) const noexcept { return ReadPacked(m_data, i, j); }
double& CUpperMatrix::GetElement(int i, int j) { return WritePacked(m_data, i, j); }

CLowerMatrix CUpperMatrix::Transpose() const noexcept { return CLowerMatrix(m_data); }

CUpperMatrix CUpperMatrix::Identity(int n) {
  CUpperMatrix result(n);
  for (int i = 0; i < n; ++i) result.GetElement(i, i) = 1.0;
  return result;
}

CVector CUpperMatrix::operator*(const CVector& column) const {
  const int n = GetSize();
  if (n == 0 || column.GetRows() != n) return CVector();
  CVector result(n);
  const double* v = Access::Read(column);
  const double* u = Access::Read(*this);
  double* r = Access::Write(result);
  for (int i = 0; i < n; ++i) {
    const double* row = u + UpperIndex(n, i, i);
    double sum = 0.0;
    for (int j = i; j < n; ++j) sum += row[j - i] * v[j];
    r[i] = sum;
  }
  return result;
}

CMatrix CUpperMatrix::ToMatrix() const {
  const int n = GetSize();
  CMatrix result(n, n);
  if (n == 0) return result;
  const double* u = Access::Read(*this);
  double* m = Access::Write(result);
  for (int i = 0; i < n; ++i) {
    const double* row = u + UpperIndex(n, i, i);
    for (int j = i; j < n; ++j) m[static_cast<size_t>(i) * n + j] = row[j - i];
  }
  return result;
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

void CUpperMatrix::PrepareChange() { MakePrivate(m_data); }

}  // namespace Analysis

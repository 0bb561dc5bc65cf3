#include "analysis/vector.h"

#include <cstdio>
#include <utility>

#include "analysis/debug_output.h"
#include "analysis/matrix.h"
#include "handle_data.h"

namespace Analysis {

double& ScratchDouble() noexcept {
  thread_local double scratch = 0.0;
  scratch = 0.0;  // so that a read through a non-const access outside the object also gives 0
  return scratch;
}

namespace {

// Shared implementation of the two orientations, over the handle type.
template <typename Handle>
int SizeOf(const Handle& h) noexcept;
template <>
int SizeOf(const CVector& h) noexcept {
  return h.GetRows();
}
template <>
int SizeOf(const CRVector& h) noexcept {
  return h.GetColumns();
}

// a + sign·b, or an empty vector when a is empty or the sizes differ.
template <typename Handle>
Handle Combine(const Handle& a, const Handle& b, double sign) {
  const int n = SizeOf(a);
  if (n == 0 || SizeOf(b) != n) return Handle();
  Handle result(n);
  const double* pa = Detail::Access::Read(a);
  const double* pb = Detail::Access::Read(b);
  double* pr = Detail::Access::Write(result);
  for (int i = 0; i < n; ++i) pr[i] = pa[i] + sign * pb[i];
  return result;
}

template <typename Handle>
Handle Scale(const Handle& a, double factor) {
  const int n = SizeOf(a);
  if (n == 0) return Handle();
  Handle result(n);
  const double* pa = Detail::Access::Read(a);
  double* pr = Detail::Access::Write(result);
  for (int i = 0; i < n; ++i) pr[i] = pa[i] * factor;
  return result;
}

template <typename Handle>
bool Equal(const Handle& a, const Handle& b) noexcept {
  const double* pa = Detail::Access::Read(a);
  const double* pb = Detail::Access::Read(b);
  if (pa == pb) return true;
  const int n = SizeOf(a);
  if (n != SizeOf(b)) return false;
  for (int i = 0; i < n; ++i)
    if (pa[i] != pb[i]) return false;
  return true;
}

template <typename Handle>
double Element(const Handle& h, int index) noexcept {
  return index >= 0 && index < SizeOf(h) ? Detail::Access::Read(h)[index] : 0.0;
}

template <typename Handle>
double& MutableElement(Handle& h, int index) {
  if (index < 0 || index >= SizeOf(h)) return ScratchDouble();
  return Detail::Access::Write(h)[index];
}

CVectorData* NewData(int n) { return n > 0 ? new CVectorData(n) : nullptr; }

}  // namespace

// ---- CVector

CVector::CVector(int n) : m_data(NewData(n)) {}
CVector::CVector(CVectorData* data) noexcept : m_data(ShareData(data)) {}
CVector::CVector(const CVector& other) noexcept : m_data(ShareData(other.m_data)) {}
CVector::CVector(CVector&& other) noexcept : m_data(std::exchange(other.m_data, nullptr)) {}
CVector::~CVector() { ReleaseData(m_data); }

CVector& CVector::operator=(const CVector& other) noexcept {
  AssignData(m_data, other.m_data);
  return *this;
}
CVector& CVector::operator=(CVector&& other) noexcept {
  MoveData(m_data, other.m_data);
  return *this;
}

int CVector::GetRows() const noexcept { return m_data ? static_cast<int>(m_data->elements.size()) : 0; }
double CVector::operator[](int index) const noexcept { return Element(*this, index); }
double& CVector::operator[](int index) { return MutableElement(*this, index); }
bool CVector::operator==(const CVector& other) const noexcept { return Equal(*this, other); }

CVector CVector::operator+(const CVector& other) const { return Combine(*this, other, 1.0); }
CVector CVector::operator-(const CVector& other) const { return Combine(*this, other, -1.0); }
CVector CVector::operator-() const { return Scale(*this, -1.0); }
CVector CVector::operator*(double factor) const { return Scale(*this, factor); }
CVector& CVector::operator+=(const CVector& other) { return *this = *this + other; }
CVector& CVector::operator-=(const CVector& other) { return *this = *this - other; }
CVector& CVector::operator*=(double factor) { return *this = *this * factor; }

CRVector CVector::Transpose() const noexcept { return CRVector(m_data); }

void CVector::Dump() const {
  char line[64];
  for (int i = 0; i < GetRows(); ++i) {
    std::snprintf(line, sizeof line, "[ %10.3g ]\n", (*this)[i]);
    DebugOutput(line);
  }
}

void CVector::PrepareChange() { MakePrivate(m_data); }

CVector operator*(double factor, const CVector& vector) { return vector * factor; }

// ---- CRVector

CRVector::CRVector(int n) : m_data(NewData(n)) {}
CRVector::CRVector(CVectorData* data) noexcept : m_data(ShareData(data)) {}
CRVector::CRVector(const CRVector& other) noexcept : m_data(ShareData(other.m_data)) {}
CRVector::CRVector(CRVector&& other) noexcept : m_data(std::exchange(other.m_data, nullptr)) {}
CRVector::~CRVector() { ReleaseData(m_data); }

CRVector& CRVector::operator=(const CRVector& other) noexcept {
  AssignData(m_data, other.m_data);
  return *this;
}
CRVector& CRVector::operator=(CRVector&& other) noexcept {
  MoveData(m_data, other.m_data);
  return *this;
}

int CRVector::GetColumns() const noexcept { return m_data ? static_cast<int>(m_data->elements.size()) : 0; }
double CRVector::operator[](int index) const noexcept { return Element(*this, index); }
double& CRVector::operator[](int index) { return MutableElement(*this, index); }
bool CRVector::operator==(const CRVector& other) const noexcept { return Equal(*this, other); }

CRVector CRVector::operator+(const CRVector& other) const { return Combine(*this, other, 1.0); }
CRVector CRVector::operator-(const CRVector& other) const { return Combine(*this, other, -1.0); }
CRVector CRVector::operator-() const { return Scale(*this, -1.0); }
CRVector CRVector::operator*(double factor) const { return Scale(*this, factor); }
CRVector& CRVector::operator+=(const CRVector& other) { return *this = *this + other; }
CRVector& CRVector::operator-=(const CRVector& other) { return *this = *this - other; }
CRVector& CRVector::operator*=(double factor) { return *this = *this * factor; }

double CRVector::operator*(const CVector& column) const noexcept {
  const int n = GetColumns();
  if (n == 0 || column.GetRows() != n) return 0.0;
  const double* a = Detail::Access::Read(*this);
  const double* b = Detail::Access::Read(column);
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += a[i] * b[i];
  return sum;
}

CRVector CRVector::operator*(const CMatrix& matrix) const {
  const int n = GetColumns();
  if (n == 0 || matrix.GetRows() != n) return CRVector();
  const int columns = matrix.GetColumns();
  CRVector result(columns);
  const double* v = Detail::Access::Read(*this);
  const double* m = Detail::Access::Read(matrix);
  double* r = Detail::Access::Write(result);
  if (r == nullptr) return result;
  for (int i = 0; i < n; ++i) {
    const double* row = m + static_cast<size_t>(i) * columns;
    for (int j = 0; j < columns; ++j) r[j] += v[i] * row[j];
  }
  return result;
}

CRVector& CRVector::operator*=(const CMatrix& matrix) { return *this = *this * matrix; }

CVector CRVector::Transpose() const noexcept { return CVector(m_data); }

void CRVector::Dump() const {
  char piece[48];
  DebugOutput("[ ");
  for (int i = 0; i < GetColumns(); ++i) {
    std::snprintf(piece, sizeof piece, "%10.3g ", (*this)[i]);
    DebugOutput(piece);
  }
  DebugOutput("]\n");
}

void CRVector::PrepareChange() { MakePrivate(m_data); }

CRVector operator*(double factor, const CRVector& vector) { return vector * factor; }

CMatrix operator*(const CVector& column, const CRVector& row) {
  const int rows = column.GetRows();
  const int columns = row.GetColumns();
  if (rows == 0 || columns == 0) return CMatrix();
  CMatrix result(rows, columns);
  const double* c = Detail::Access::Read(column);
  const double* r = Detail::Access::Read(row);
  double* m = Detail::Access::Write(result);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) m[static_cast<size_t>(i) * columns + j] = c[i] * r[j];
  return result;
}

}  // namespace Analysis

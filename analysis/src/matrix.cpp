#include "analysis/matrix.h"

#include <algorithm>
#include <utility>

#include "analysis/debug_output.h"
#include "analysis/triangular_matrix.h"
#include "handle_data.h"

namespace Analysis {

namespace {

using Detail::Access;

inline size_t At(int row, int column, int columns) noexcept {
  return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
}

// a + sign·b, or an empty matrix when a is empty or the shapes differ.
CMatrix Combine(const CMatrix& a, const CMatrix& b, double sign) {
  const int rows = a.GetRows(), columns = a.GetColumns();
  if (rows == 0 || b.GetRows() != rows || b.GetColumns() != columns) return CMatrix();
  CMatrix result(rows, columns);
  const double* pa = Access::Read(a);
  const double* pb = Access::Read(b);
  double* pr = Access::Write(result);
  const size_t count = static_cast<size_t>(rows) * columns;
  for (size_t k = 0; k < count; ++k) pr[k] = pa[k] + sign * pb[k];
  return result;
}

}  // namespace

// ---- rows

double CMatrix::ConstRow::operator[](int column) const noexcept { return m_matrix->GetElement(m_row, column); }
int CMatrix::ConstRow::GetColumns() const noexcept {
  return m_row >= 0 && m_row < m_matrix->GetRows() ? m_matrix->GetColumns() : 0;
}
CRVector CMatrix::ConstRow::ToVector() const {
  const int columns = GetColumns();
  CRVector row(columns);
  if (columns > 0) {
    const double* source = Access::Read(*m_matrix) + At(m_row, 0, columns);
    std::copy(source, source + columns, Access::Write(row));
  }
  return row;
}

double CMatrix::Row::operator[](int column) const noexcept {
  return static_cast<const CMatrix*>(m_matrix)->GetElement(m_row, column);
}
double& CMatrix::Row::operator[](int column) { return m_matrix->GetElement(m_row, column); }
int CMatrix::Row::GetColumns() const noexcept { return ConstRow(m_matrix, m_row).GetColumns(); }
CRVector CMatrix::Row::ToVector() const { return ConstRow(m_matrix, m_row).ToVector(); }
CMatrix::Row& CMatrix::Row::operator=(const CRVector& values) {
  const int columns = GetColumns();
  if (columns > 0 && values.GetColumns() == columns) {
    const double* source = Access::Read(values);
    std::copy(source, source + columns, Access::Write(*m_matrix) + At(m_row, 0, columns));
  }
  return *this;
}

// ---- handle

CMatrix::CMatrix(int rows, int columns) : m_data(rows > 0 ? new CMatrixData(rows, std::max(columns, 0)) : nullptr) {}
CMatrix::CMatrix(const CMatrix& other) noexcept : m_data(ShareData(other.m_data)) {}
CMatrix::CMatrix(CMatrix&& other) noexcept : m_data(std::exchange(other.m_data, nullptr)) {}
CMatrix::~CMatrix() { ReleaseData(m_data); }

CMatrix& CMatrix::operator=(const CMatrix& other) noexcept {
  AssignData(m_data, other.m_data);
  return *this;
}
CMatrix& CMatrix::operator=(CMatrix&& other) noexcept {
  MoveData(m_data, other.m_data);
  return *this;
}

int CMatrix::GetRows() const noexcept { return m_data ? m_data->rows : 0; }
int CMatrix::GetColumns() const noexcept { return m_data ? m_data->columns : 0; }

double CMatrix::GetElement(int row, int column) const noexcept {
  if (row < 0 || row >= GetRows() || column < 0 || column >= GetColumns()) return 0.0;
  return m_data->elements[At(row, column, m_data->columns)];
}

double& CMatrix::GetElement(int row, int column) {
  if (row < 0 || row >= GetRows() || column < 0 || column >= GetColumns()) return ScratchDouble();
  PrepareChange();
  return m_data->elements[At(row, column, m_data->columns)];
}

bool CMatrix::operator==(const CMatrix& other) const noexcept {
  if (m_data == other.m_data) return true;
  if (m_data == nullptr || other.m_data == nullptr) return false;
  return m_data->rows == other.m_data->rows && m_data->columns == other.m_data->columns &&
         m_data->elements == other.m_data->elements;
}

CMatrix CMatrix::operator+(const CMatrix& other) const { return Combine(*this, other, 1.0); }
CMatrix CMatrix::operator-(const CMatrix& other) const { return Combine(*this, other, -1.0); }
CMatrix CMatrix::operator-() const { return *this * -1.0; }

CMatrix CMatrix::operator*(double factor) const {
  if (m_data == nullptr) return CMatrix();
  CMatrix result(GetRows(), GetColumns());
  const double* a = Access::Read(*this);
  double* r = Access::Write(result);
  for (size_t k = 0; k < m_data->elements.size(); ++k) r[k] = a[k] * factor;
  return result;
}

CMatrix CMatrix::operator*(const CMatrix& other) const {
  const int rows = GetRows(), inner = GetColumns(), columns = other.GetColumns();
  if (rows == 0 || other.GetRows() != inner) return CMatrix();
  CMatrix result(rows, columns);
  if (columns == 0 || inner == 0) return result;
  const double* a = Access::Read(*this);
  const double* b = Access::Read(other);
  double* r = Access::Write(result);
  // i-k-j order: the inner loop runs along rows of b and of the result.
  for (int i = 0; i < rows; ++i) {
    double* ri = r + At(i, 0, columns);
    for (int k = 0; k < inner; ++k) {
      const double aik = a[At(i, k, inner)];
      const double* bk = b + At(k, 0, columns);
      for (int j = 0; j < columns; ++j) ri[j] += aik * bk[j];
    }
  }
  return result;
}

CVector CMatrix::operator*(const CVector& column) const {
  const int rows = GetRows(), columns = GetColumns();
  if (rows == 0 || columns == 0 || column.GetRows() != columns) return CVector();
  CVector result(rows);
  const double* a = Access::Read(*this);
  const double* v = Access::Read(column);
  double* r = Access::Write(result);
  for (int i = 0; i < rows; ++i) {
    const double* ai = a + At(i, 0, columns);
    double sum = 0.0;
    for (int j = 0; j < columns; ++j) sum += ai[j] * v[j];
    r[i] = sum;
  }
  return result;
}

CMatrix CMatrix::operator*(const CUpperMatrix& upper) const {
  if (GetRows() == 0 || upper.GetSize() != GetColumns()) return CMatrix();
  return *this * upper.ToMatrix();
}

CMatrix CMatrix::operator*(const CLowerMatrix& lower) const {
  if (GetRows() == 0 || lower.GetSize() != GetColumns()) return CMatrix();
  return *this * lower.ToMatrix();
}

CMatrix& CMatrix::operator+=(const CMatrix& other) { return *this = *this + other; }
CMatrix& CMatrix::operator-=(const CMatrix& other) { return *this = *this - other; }
CMatrix& CMatrix::operator*=(double factor) { return *this = *this * factor; }
CMatrix& CMatrix::operator*=(const CMatrix& other) { return *this = *this * other; }

CMatrix CMatrix::Transpose() const {
  const int rows = GetRows(), columns = GetColumns();
  if (rows == 0 || columns == 0) return CMatrix(columns, rows);
  CMatrix result(columns, rows);
  const double* a = Access::Read(*this);
  double* r = Access::Write(result);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) r[At(j, i, rows)] = a[At(i, j, columns)];
  return result;
}

CMatrix& CMatrix::TransposeEq() { return *this = Transpose(); }

CMatrix CMatrix::Identity(int n) {
  if (n < 1) return CMatrix();
  CMatrix result(n, n);
  double* r = Access::Write(result);
  for (int i = 0; i < n; ++i) r[At(i, i, n)] = 1.0;
  return result;
}

CMatrix& CMatrix::InverseEq() { return *this = Inverse(); }

void CMatrix::Dump() const {
  for (int i = 0; i < GetRows(); ++i) (*this)[i].ToVector().Dump();
}

void CMatrix::PrepareChange() { MakePrivate(m_data); }

}  // namespace Analysis

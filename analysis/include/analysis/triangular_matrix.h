// Packed lower and upper triangular matrices, handles to shared data with copy on write. The
// upper matrix stores its rows one after another from the diagonal on; the lower matrix stores
// element (i, j) where the upper packing keeps (j, i), so a lower matrix and the upper matrix of
// its transpose share the same data. Elements outside the triangle read as 0.0.
#pragma once

#include "analysis/export.h"
#include "analysis/matrix.h"
#include "analysis/vector.h"

namespace Analysis {

class CTriangularMatrixData;

namespace Detail {

// The handle the lower and upper matrices share: a counted reference to packed triangle data,
// copied on write. The element (i, j), j >= i, of the upper packing is read and written here; each
// matrix says which of its elements that is.
class ANALYSIS_API TriangleHandle {
 public:
  explicit TriangleHandle(int n);
  explicit TriangleHandle(CTriangularMatrixData* data) noexcept;  // adopts, adds one reference

  int GetSize() const noexcept;

 protected:
  // Copied, moved and destroyed only as part of a lower or upper matrix.
  TriangleHandle() noexcept = default;
  TriangleHandle(const TriangleHandle& other) noexcept;
  TriangleHandle(TriangleHandle&& other) noexcept;
  ~TriangleHandle();
  TriangleHandle& operator=(const TriangleHandle& other) noexcept;
  TriangleHandle& operator=(TriangleHandle&& other) noexcept;

  bool SameTriangle(const TriangleHandle& other) const noexcept;
  double ReadPacked(int i, int j) const noexcept;  // 0.0 outside the triangle
  double& WritePacked(int i, int j);               // outside the triangle the write is lost
  void PrepareChange();

  CTriangularMatrixData* m_data = nullptr;
};

}  // namespace Detail

class ANALYSIS_API CLowerMatrix : public Detail::TriangleHandle {
 public:
  class ConstRow {
   public:
    ConstRow(const CLowerMatrix* matrix, int row) noexcept : m_matrix(matrix), m_row(row) {}
    double operator[](int column) const noexcept { return m_matrix->GetElement(m_row, column); }

   private:
    const CLowerMatrix* m_matrix;
    int m_row;
  };
  class Row {
   public:
    Row(CLowerMatrix* matrix, int row) noexcept : m_matrix(matrix), m_row(row) {}
    double& operator[](int column) { return m_matrix->GetElement(m_row, column); }

   private:
    CLowerMatrix* m_matrix;
    int m_row;
  };

  CLowerMatrix() noexcept = default;
  using TriangleHandle::TriangleHandle;  // (int n), and (CTriangularMatrixData*), which adopts the data

  bool operator==(const CLowerMatrix& other) const noexcept;

  double GetElement(int i, int j) const noexcept;
  double& GetElement(int i, int j);
  ConstRow operator[](int i) const noexcept { return ConstRow(this, i); }
  Row operator[](int i) noexcept { return Row(this, i); }

  CUpperMatrix Transpose() const noexcept;
  static CLowerMatrix Identity(int n);

  CVector operator*(const CVector& column) const;
  CMatrix operator*(const CUpperMatrix& upper) const;
  CMatrix ToMatrix() const;

  // Solves L·y = b in place, skipping the leading zeros of b.
  void ForwardSubstitute(CVector& b) const;

  void Dump() const;

 private:
  friend struct Detail::Access;
};

class ANALYSIS_API CUpperMatrix : public Detail::TriangleHandle {
 public:
  class ConstRow {
   public:
    ConstRow(const CUpperMatrix* matrix, int row) noexcept : m_matrix(matrix), m_row(row) {}
    double operator[](int column) const noexcept { return m_matrix->GetElement(m_row, column); }

   private:
    const CUpperMatrix* m_matrix;
    int m_row;
  };
  class Row {
   public:
    Row(CUpperMatrix* matrix, int row) noexcept : m_matrix(matrix), m_row(row) {}
    double& operator[](int column) { return m_matrix->GetElement(m_row, column); }

   private:
    CUpperMatrix* m_matrix;
    int m_row;
  };

  CUpperMatrix() noexcept = default;
  using TriangleHandle::TriangleHandle;  // (int n), and (CTriangularMatrixData*), which adopts the data

  bool operator==(const CUpperMatrix& other) const noexcept;

  double GetElement(int i, int j) const noexcept;
  double& GetElement(int i, int j);
  ConstRow operator[](int i) const noexcept { return ConstRow(this, i); }
  Row operator[](int i) noexcept { return Row(this, i); }

  CLowerMatrix Transpose() const noexcept;
  static CUpperMatrix Identity(int n);

  CVector operator*(const CVector& column) const;
  CMatrix ToMatrix() const;
  // Becomes the upper triangle of the matrix; the order is the matrix's row count.
  void FromMatrix(const CMatrix& matrix);

  // Solves U·x = b in place.
  void BackSubstitute(CVector& b) const;

  void Dump() const;

 private:
  friend struct Detail::Access;
};

}  // namespace Analysis

// The shared data behind the vector and matrix handles, and the library's internal access to it.
// Reference counts are atomic so that handles sharing data may live on different threads; a
// single handle is still used by one thread at a time.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "analysis/matrix.h"
#include "analysis/triangular_matrix.h"
#include "analysis/vector.h"

namespace Analysis {

// Common base of the three data kinds: the reference count.
struct SharedCount {
  std::atomic<uint32_t> references{1};

  void AddReference() noexcept { references.fetch_add(1, std::memory_order_relaxed); }
  bool IsShared() const noexcept { return references.load(std::memory_order_acquire) > 1; }
};

// Drops one reference and frees the data at the last one.
template <typename Data>
void ReleaseData(Data* data) noexcept {
  if (data != nullptr && data->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete data;
}

// A handle's share of data it is given: one more reference (none for null).
template <typename Data>
Data* ShareData(Data* data) noexcept {
  if (data != nullptr) data->AddReference();
  return data;
}

// Copy assignment of a handle's pointer. The new reference is taken before the old one is
// dropped, so that a handle assigned to itself keeps its data.
template <typename Data>
void AssignData(Data*& to, Data* from) noexcept {
  if (from != nullptr) from->AddReference();
  ReleaseData(to);
  to = from;
}

// Move assignment of a handle's pointer: the target drops its data and takes the source's,
// which is left empty.
template <typename Data>
void MoveData(Data*& to, Data*& from) noexcept {
  if (&to == &from) return;
  ReleaseData(to);
  to = std::exchange(from, nullptr);
}

// Gives the handle's pointer its own copy when the data is shared.
template <typename Data>
void MakePrivate(Data*& data) {
  if (data != nullptr && data->IsShared()) {
    Data* copy = new Data(*data);
    ReleaseData(data);
    data = copy;
  }
}

class CVectorData : public SharedCount {
 public:
  explicit CVectorData(int n) : elements(static_cast<size_t>(n), 0.0) {}
  CVectorData(const CVectorData& other) : SharedCount(), elements(other.elements) {}
  std::vector<double> elements;
};

class CMatrixData : public SharedCount {
 public:
  CMatrixData(int rows_, int columns_)
      : rows(rows_), columns(columns_), elements(static_cast<size_t>(rows_) * columns_, 0.0) {}
  CMatrixData(const CMatrixData& other)
      : SharedCount(), rows(other.rows), columns(other.columns), elements(other.elements) {}
  int rows;
  int columns;
  std::vector<double> elements;  // row-major
};

class CTriangularMatrixData : public SharedCount {
 public:
  explicit CTriangularMatrixData(int n_) : n(n_), elements(static_cast<size_t>(n_) * (n_ + 1) / 2, 0.0) {}
  CTriangularMatrixData(const CTriangularMatrixData& other) : SharedCount(), n(other.n), elements(other.elements) {}
  int32_t n;
  std::vector<double> elements;
};

// Position of element (i, j), j >= i, in the upper packing (rows one after another from the
// diagonal on). The lower matrix keeps (i, j), j <= i, at the position of (j, i).
inline size_t UpperIndex(int n, int i, int j) noexcept {
  const long long nn = n, ii = i, jj = j;
  return static_cast<size_t>(((2 * nn - ii + 1) * ii) / 2 - ii + jj);
}

namespace Detail {

// Raw access for the library's own kernels: the const forms read, the others make the data
// private first. A null pointer stands for an empty object.
struct Access {
  static const double* Read(const CVector& v) noexcept { return v.m_data ? v.m_data->elements.data() : nullptr; }
  static const double* Read(const CRVector& v) noexcept { return v.m_data ? v.m_data->elements.data() : nullptr; }
  static const double* Read(const CMatrix& m) noexcept { return m.m_data ? m.m_data->elements.data() : nullptr; }
  static const double* Read(const CLowerMatrix& m) noexcept { return m.m_data ? m.m_data->elements.data() : nullptr; }
  static const double* Read(const CUpperMatrix& m) noexcept { return m.m_data ? m.m_data->elements.data() : nullptr; }

  static double* Write(CVector& v) {
    v.PrepareChange();
    return v.m_data ? v.m_data->elements.data() : nullptr;
  }
  static double* Write(CRVector& v) {
    v.PrepareChange();
    return v.m_data ? v.m_data->elements.data() : nullptr;
  }
  static double* Write(CMatrix& m) {
    m.PrepareChange();
    return m.m_data ? m.m_data->elements.data() : nullptr;
  }
  static double* Write(CLowerMatrix& m) {
    m.PrepareChange();
    return m.m_data ? m.m_data->elements.data() : nullptr;
  }
  static double* Write(CUpperMatrix& m) {
    m.PrepareChange();
    return m.m_data ? m.m_data->elements.data() : nullptr;
  }
};

}  // namespace Detail

// A write to an index outside an object lands here and is lost: each call hands it out as 0.0.
// One per thread, so that threads never share it.
double& ScratchDouble() noexcept;

}  // namespace Analysis

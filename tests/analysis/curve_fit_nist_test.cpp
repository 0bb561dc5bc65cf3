// The polynomial curve fit on the NIST StRD linear least-squares datasets (data and certified
// values in tests/data/analysis; NIST Statistical Reference Datasets,
// https://www.itl.nist.gov/div898/strd/lls/lls.shtml).
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/curve_fit_polynomial.h"
#include "nist_data.h"

using namespace Analysis;

namespace {

// Fits a polynomial of the order that the certified values give and checks every coefficient
// against its certified value within tolerance, relative to max(|certified|, 1e-300).
void CheckFit(const char* name, double tolerance) {
  const NistData data = ReadNistData(name);
  ASSERT_FALSE(data.certified.empty());
  const int order = static_cast<int>(data.certified.size()) - 1;
  CCurveFitPolynomial fit(order);
  for (size_t k = 0; k < data.x.size(); ++k) fit.AddPoint(data.x[k], data.y[k], 1.0);
  const CPolynomial p = fit.GetPolynomial();
  ASSERT_EQ(p.GetOrder(), order) << name;
  for (int k = 0; k <= order; ++k) {
    const double certified = data.certified[k].value;
    EXPECT_NEAR(p.GetCoefficient(k), certified, tolerance * std::fabs(certified))
        << name << " " << data.certified[k].name;
  }
}

}  // namespace

// Norris, order 1 (the engine's use): a well-conditioned line, close to full precision.
TEST(CurveFitNist, Norris) { CheckFit("Norris", 1e-12); }

// Wampler1 and Wampler2, order 5 with x up to 20: the normal matrix holds Σx^10 ≈ 1.7e14 beside
// 21, a condition number near 1e15, so the normal equations leave about ε·cond of relative
// error; these bounds are what double precision allows there.
TEST(CurveFitNist, Wampler1) { CheckFit("Wampler1", 1e-6); }
TEST(CurveFitNist, Wampler2) { CheckFit("Wampler2", 1e-9); }

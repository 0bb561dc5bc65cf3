// Brent's root finder on functions with known roots.
#include "analysis/brent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Analysis;

namespace {

// Wraps any callable as a CRealFunction and counts every call of Value, so a test can check how
// many evaluations the finder spent.
class Function : public CRealFunction {
 public:
  explicit Function(std::function<double(double)> f) : m_f(std::move(f)) {}
  double Value(double x) override {
    ++evaluations;
    return m_f(x);
  }
  int evaluations = 0;

 private:
  std::function<double(double)> m_f;
};

}  // namespace

TEST(Brent, FindsKnownRoots) {
  // x³ − 2x − 5: Wallis's equation, the root 2.0945514815423265 (Press et al., Numerical
  // Recipes); cos x − x: the Dottie number 0.7390851332151607; x² − 2: √2.
  const struct {
    const char* name;
    std::function<double(double)> f;
    double a, b, root;
  } cases[] = {
      {"Wallis", [](double x) { return x * x * x - 2 * x - 5; }, 2.0, 3.0, 2.0945514815423265},
      {"Dottie", [](double x) { return std::cos(x) - x; }, 0.0, 1.0, 0.7390851332151607},
      {"square root of 2", [](double x) { return x * x - 2; }, 0.0, 2.0, std::sqrt(2.0)},
      {"root at the left end", [](double x) { return x; }, 0.0, 1.0, 0.0},
      {"root at the right end", [](double x) { return x - 1; }, 0.0, 1.0, 1.0},
  };
  for (const auto& c : cases) {
    for (double tol : {1e-6, 1e-12}) {
      // A fresh Function for each tolerance keeps the counts apart; EXPECT_NEAR below uses the
      // same tolerance as the bound on the error.
      Function f(c.f);
      // Starts at −99, a value no case expects, so a success reported without setting root still
      // fails the near check.
      double root = -99.0;
      EXPECT_TRUE(FindZero_Brent(&f, c.a, c.b, tol, root)) << c.name;
      EXPECT_NEAR(root, c.root, tol) << c.name << " tol " << tol;
    }
  }
}

TEST(Brent, BracketWithoutSignChangeFailsAtOnce) {
  Function f([](double x) { return x * x - 2; });
  double root = -99.0;
  // x² − 2 is 2 at x = 2 and 7 at x = 3, both positive: with no sign change the finder must give
  // up after exactly the two end evaluations and leave root untouched.
  EXPECT_FALSE(FindZero_Brent(&f, 2.0, 3.0, 1e-12, root));
  EXPECT_EQ(root, -99.0);
  EXPECT_EQ(f.evaluations, 2);
  // A function that gives NaN everywhere is refused as well, and so is a null function.
  Function nan([](double) { return std::nan(""); });
  EXPECT_FALSE(FindZero_Brent(&nan, 0.0, 1.0, 1e-12, root));
  EXPECT_FALSE(FindZero_Brent(nullptr, 0.0, 1.0, 1e-12, root));
}

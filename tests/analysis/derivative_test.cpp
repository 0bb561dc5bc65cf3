// The local slope: a weighted cubic through at least four distinct abscissas, else a line.
#include "analysis/derivative.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

TEST(Derivative, SlopeAtZero) {
  const struct {
    const char* name;
    std::vector<std::array<double, 2>> points;
    bool ok;
    // For example, the three points near y ≈ 10x have mean x 0.2, Σdx·dy = 0.19 and Σdx² = 0.02,
    // so the least-squares line has slope 9.5.
    double slope;
  } cases[] = {
      {"cubic y = x³", {{-1, -1}, {0, 0}, {1, 1}, {2, 8}}, true, 0.0},
      {"cubic 1 + 2x − x² + 0.5x³", {{-2, -11}, {-1, -2.5}, {0.5, 1.8125}, {1, 2.5}, {3, 11.5}}, true, 2.0},
      {"two points: a line", {{0, 1}, {1, 3}}, true, 2.0},
      {"two points near zero: a line, not a cubic", {{0.1, 1}, {0.3, 3}}, true, 10.0},
      {"three points on y ≈ 10x: a line", {{0.1, 1.0}, {0.2, 2.1}, {0.3, 2.9}}, true, 9.5},
      {"repeated abscissa: three points, two distinct", {{1, 1}, {1, 1}, {2, 3}}, true, 2.0},
      {"one point", {{1, 1}}, false, 0.0},
      {"one abscissa", {{1, 1}, {1, 2}}, false, 0.0},
      {"no points", {}, false, 0.0},
  };
  for (const auto& c : cases) {
    CDerivative d;
    for (const auto& p : c.points) d.AddPoint(p[0], p[1], 1.0);
    // The failing cases expect 0, so Slope must write 0 to s even when it returns false.
    double s = -99.0;
    EXPECT_EQ(d.Slope(s), c.ok) << c.name;
    EXPECT_NEAR(s, c.slope, 1e-9) << c.name;
  }
}

TEST(Derivative, ResetAndCopy) {
  CDerivative d;
  d.AddPoint(0, 1, 1);
  d.AddPoint(1, 3, 1);
  CDerivative copy;
  // Assigned before Reset, the copy keeps both points and its slope of 2 while the emptied
  // original fails.
  copy = d;
  d.Reset();
  double s = 0.0;
  EXPECT_FALSE(d.Slope(s));
  EXPECT_TRUE(copy.Slope(s));
  EXPECT_DOUBLE_EQ(s, 2.0);
  // A point with no weight adds nothing.
  copy.AddPoint(5, 100, 0.0);
  EXPECT_TRUE(copy.Slope(s));
  EXPECT_DOUBLE_EQ(s, 2.0);
}

#include "engine/wells/well_curve_order.h"
#include "tests/engine/wells/well_curve_fixture.h"

#include <gtest/gtest.h>

namespace {

using WellCurveOrderTest = WellCurveTest;

// Keys largest first, equal keys in their order, every point moving with its curve.
TEST_F(WellCurveOrderTest, SortWellCurvesOrdersKeysLargestFirst)
{
    SetCurve(0, 200.0f, {{2000.0f, 5.0f}});
    SetCurve(1, 800.0f, {{2500.0f, 3.0f}, {1500.0f, 1.0f}});
    SetCurve(2, 200.0f, {{1000.0f, 7.0f}});
    SetCurve(3, 500.0f, {{3000.0f, 2.0f}});
    SortWellCurves(kWell);
    ASSERT_EQ(CurveCount(), 4);
    EXPECT_EQ(Key(0), 800.0f);
    EXPECT_EQ(Key(1), 500.0f);
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{2500.0f, 3.0f}, {1500.0f, 1.0f}}));
    EXPECT_EQ(Points(2), (std::vector<WellPoint>{{2000.0f, 5.0f}}));  // the first 200 stays first
    EXPECT_EQ(Points(3), (std::vector<WellPoint>{{1000.0f, 7.0f}}));
}

// Wells of every index are ordered, the last slot included.
TEST_F(WellCurveOrderTest, SortWellCurvesOrdersEveryWell)
{
    constexpr int kLate = kMaxWells - 1;
    g_WellCurveHead->curveCount[kLate] = 2;
    g_WellCurveHead->psep[kLate][0] = 100.0f;
    g_WellCurveHead->psep[kLate][1] = 900.0f;
    SortWellCurves(kLate);
    EXPECT_EQ(g_WellCurveHead->psep[kLate][0], 900.0f);
}

// Two curves of one key become one with the points of both, ordered by pressure, and the freed
// slot is cleared.
TEST_F(WellCurveOrderTest, EqualKeysMergeIntoOneCurve)
{
    SetCurve(0, 500.0f, {{3000.0f, 4.0f}, {2000.0f, 2.0f}});
    SetCurve(1, 900.0f, {{3000.0f, 2.5f}});
    SetCurve(2, 500.0f, {{2500.0f, 3.0f}, {1500.0f, 1.0f}});
    SortDeliverabilityCurves(kWell);
    ASSERT_EQ(CurveCount(), 2);
    EXPECT_EQ(Key(0), 900.0f);
    EXPECT_EQ(Key(1), 500.0f);
    EXPECT_EQ(Points(1), (std::vector<WellPoint>{{3000.0f, 4.0f}, {2500.0f, 3.0f}, {2000.0f, 2.0f}, {1500.0f, 1.0f}}));
    EXPECT_EQ(Key(2), 0.0f);
    EXPECT_EQ(g_WellCurveHead->pointCount[kWell][2], 0);
}

// A point of zero pressure in the middle is erased; the points after it stay.
TEST_F(WellCurveOrderTest, ZeroPressurePointsAreErasedNotCutOff)
{
    SetCurve(0, 500.0f, {{3000.0f, 4.0f}, {0.0f, 0.0f}, {2000.0f, 2.0f}, {1500.0f, 1.0f}});
    SortDeliverabilityCurves(kWell);
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{3000.0f, 4.0f}, {2000.0f, 2.0f}, {1500.0f, 1.0f}}));
}

// Three curves sharing a key merge into one; a merge never holds more than 15 points.
TEST_F(WellCurveOrderTest, MergesAreBoundedToFifteenPoints)
{
    std::vector<WellPoint> many;
    for (int j = 0; j < 10; ++j)
        many.push_back({3000.0f - 100.0f * static_cast<float>(j), 10.0f - static_cast<float>(j)});
    SetCurve(0, 500.0f, many);
    SetCurve(1, 500.0f, {{950.0f, 0.5f}, {940.0f, 0.4f}, {930.0f, 0.3f}, {920.0f, 0.2f}});
    SetCurve(2, 500.0f, {{910.0f, 0.1f}, {900.0f, 0.05f}});
    SortDeliverabilityCurves(kWell);
    ASSERT_EQ(CurveCount(), 1);
    const auto points = Points(0);
    ASSERT_EQ(points.size(), 15u);
    for (std::size_t j = 1; j < points.size(); ++j)
        EXPECT_GT(points[j - 1].pressure, points[j].pressure);
}

// After tidying, keys and each curve's pressures strictly descend, even where merged curves
// repeated a point.
TEST_F(WellCurveOrderTest, TidiedCurvesStrictlyDescend)
{
    SetCurve(0, 500.0f, {{3000.0f, 4.0f}, {2000.0f, 2.0f}});
    SetCurve(1, 700.0f, {{2000.0f, 2.0f}, {2000.0f, 2.0f}});
    SetCurve(2, 500.0f, {{2000.0f, 2.0f}});
    SortDeliverabilityCurves(kWell);
    ASSERT_EQ(CurveCount(), 2);
    EXPECT_GT(Key(0), Key(1));
    for (int c = 0; c < 2; ++c) {
        const auto points = Points(c);
        for (std::size_t j = 1; j < points.size(); ++j)
            EXPECT_GT(points[j - 1].pressure, points[j].pressure) << c;
    }
}

}  // namespace

#include "engine/tables/interpolation.h"
#include "engine/tables/table_sorting.h"
#include "model/settings/ini_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

class InterpolateTest : public ::testing::Test {
protected:
    void SetUp() override { g_UseSecondOrderInterpolation = 0; }
    void TearDown() override { g_UseSecondOrderInterpolation = 0; }
};

TEST_F(InterpolateTest, SmallTables)
{
    const float x[] = {1.0f, 3.0f};
    const float y[] = {10.0f, 30.0f};
    int status = 5;
    EXPECT_EQ(Interpolate(x, y, 2.0f, 0, 0, 0, &status), kInterpolateNoData);
    EXPECT_EQ(status, InterpolateEmpty);
    EXPECT_EQ(Interpolate(x, y, 7.0f, 1, 0, 0, &status), 10.0f);
    EXPECT_EQ(status, InterpolateSinglePoint);
    EXPECT_FLOAT_EQ(Interpolate(x, y, 2.0f, 2, 0, 0, &status), 20.0f);
    EXPECT_EQ(status, InterpolateInside);
    EXPECT_FLOAT_EQ(Interpolate(x, y, 5.0f, 2, 0, 0, &status), 50.0f);
    EXPECT_EQ(status, InterpolateOutside);
    const float same[] = {2.0f, 2.0f};
    EXPECT_EQ(Interpolate(same, y, 9.0f, 2, 0, 0, &status), 10.0f);  // equal abscissas: the first y
}

struct Case {
    float x0;
    int noExtrapolate;
    float expected;
    int status;
    const char* why;
};

TEST_F(InterpolateTest, AscendingAndDescendingTablesAgree)
{
    // y = 2x + 1 on 0, 1, 3, 6.
    const float up[] = {0.0f, 1.0f, 3.0f, 6.0f};
    const float yUp[] = {1.0f, 3.0f, 7.0f, 13.0f};
    const float down[] = {6.0f, 3.0f, 1.0f, 0.0f};
    const float yDown[] = {13.0f, 7.0f, 3.0f, 1.0f};
    const Case cases[] = {
        {3.0f, 0, 7.0f, InterpolateInside, "exact hit"},
        {2.0f, 0, 5.0f, InterpolateInside, "inside"},
        {0.5f, 0, 2.0f, InterpolateInside, "first segment"},
        {5.0f, 0, 11.0f, InterpolateInside, "last segment"},
        {8.0f, 0, 17.0f, InterpolateOutside, "above, extended"},
        {-1.0f, 0, -1.0f, InterpolateOutside, "below, extended"},
        {8.0f, 1, 13.0f, InterpolateOutside, "above, held at the end"},
        {-1.0f, 1, 1.0f, InterpolateOutside, "below, held at the end"},
    };
    for (const Case& c : cases) {
        int status = 9;
        EXPECT_FLOAT_EQ(Interpolate(up, yUp, c.x0, 4, c.noExtrapolate, 0, &status), c.expected) << c.why;
        EXPECT_EQ(status, c.status) << c.why;
        EXPECT_FLOAT_EQ(Interpolate(down, yDown, c.x0, 4, c.noExtrapolate, 0, &status), c.expected) << c.why;
        EXPECT_EQ(status, c.status) << c.why;
        EXPECT_FLOAT_EQ(Interpolate(down, yDown, c.x0, 4, c.noExtrapolate, -1), c.expected) << c.why;
    }
}

TEST_F(InterpolateTest, SecondOrderReproducesAQuadraticInside)
{
    g_UseSecondOrderInterpolation = 1;
    const float x[] = {0.0f, 1.0f, 2.0f, 4.0f, 5.0f};
    float y[5];
    for (int i = 0; i < 5; ++i)
        y[i] = x[i] * x[i] - 3.0f * x[i] + 2.0f;
    EXPECT_NEAR(Interpolate(x, y, 1.5f, 5, 0, 0), 1.5 * 1.5 - 4.5 + 2.0, 1e-5);
    EXPECT_NEAR(Interpolate(x, y, 3.0f, 5, 0, 0), 2.0, 1e-5);
    EXPECT_EQ(Interpolate(x, y, 4.0f, 5, 0, 0), y[3]);  // a grid hit is the grid value
    g_UseSecondOrderInterpolation = 0;
    EXPECT_NEAR(Interpolate(x, y, 3.0f, 5, 0, 0), (y[2] + y[3]) / 2.0, 1e-5);
}

TEST(LagrangeQuadratic, ThroughThreePointsAndDegenerateAbscissas)
{
    EXPECT_NEAR(LagrangeQuadratic(0, 1, 2, 1, 2, 5, 3), 10.0, 1e-6);  // y = x^2 + 1
    EXPECT_NEAR(LagrangeQuadratic(0, 0, 2, 1, 1, 5, 1), 3.0, 1e-6);   // the straight line 0..2
}

TEST(ResampleTable, ReproducesQuadraticDataAtNewAbscissas)
{
    const float x[] = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f};
    float y[5];
    for (int i = 0; i < 5; ++i)
        y[i] = 2.0f * x[i] * x[i] + 1.0f;
    float xNew[kResampledPoints], yNew[kResampledPoints];
    for (int k = 0; k < kResampledPoints; ++k)
        xNew[k] = 0.17f * k;
    int n = 5;
    ResampleTable(x, y, xNew, yNew, &n);
    EXPECT_EQ(n, kResampledPoints);
    for (int k = 0; k < kResampledPoints; ++k)
        EXPECT_NEAR(yNew[k], 2.0 * xNew[k] * xNew[k] + 1.0, 1e-4) << xNew[k];
}

TEST(ClampValue, HoldsToTheRange)
{
    EXPECT_EQ(ClampValue(-1.0, 0.0, 1.0), 0.0);
    EXPECT_EQ(ClampValue(2.0, 0.0, 1.0), 1.0);
    EXPECT_EQ(ClampValue(0.3, 0.0, 1.0), 0.3);
}

TEST(StepLookup, EachValueHoldsUntilTheNextAbscissa)
{
    const float x[] = {0.0f, 1.0f, 2.0f, 4.0f};
    const float y[] = {10.0f, 20.0f, 30.0f, 40.0f};
    int index = -1;
    EXPECT_EQ(StepLookup(x, y, 0.5f, 4, &index), 10.0f);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(StepLookup(x, y, 2.5f, 4, &index), 30.0f);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(StepLookup(x, y, 9.0f, 4, &index), 40.0f);
    EXPECT_EQ(StepLookup(x, y, -1.0f, 4, &index), 10.0f);
    EXPECT_EQ(StepLookup(x, y, 1.0f, 0, &index), kInterpolateNoData);
    const float down[] = {4.0f, 2.0f, 1.0f, 0.0f};
    EXPECT_EQ(StepLookup(down, y, 1.5f, 4, &index), 20.0f);
}

TEST(SortPointsDescending, SortsPairsAndSeparatesTies)
{
    float x[] = {1.0f, 5.0f, 3.0f, 3.0f, 3.0f};
    float y[] = {10.0f, 50.0f, 30.0f, 31.0f, 32.0f};
    SortPointsDescending(x, y, 5);
    EXPECT_EQ(x[0], 5.0f);
    EXPECT_EQ(y[0], 50.0f);
    EXPECT_EQ(x[4], 1.0f);
    EXPECT_EQ(y[4], 10.0f);
    for (int i = 0; i + 1 < 5; ++i)
        EXPECT_GT(x[i], x[i + 1]) << "ties must come apart";
    EXPECT_EQ(y[1], 30.0f);  // the tie keeps its order
    EXPECT_EQ(y[3], 32.0f);
}

TEST(SortRowsDescending, EveryColumnMovesWithItsRow)
{
    float p[] = {100.0f, 300.0f, 200.0f};
    float a[] = {1.0f, 3.0f, 2.0f};
    float b[] = {-1.0f, -3.0f, -2.0f};
    float* const columns[] = {a, b};
    SortRowsDescending(p, columns, 2, 3);
    EXPECT_EQ(p[0], 300.0f);
    EXPECT_EQ(a[0], 3.0f);
    EXPECT_EQ(b[0], -3.0f);
    EXPECT_EQ(b[2], -1.0f);
}

// Rows already in ascending order come out reversed, every column with its row, the key too when
// it is also given as a column; a tie or a NaN among them still takes the sort's own way.
TEST(SortRowsDescending, AscendingRowsComeOutReversed)
{
    using Floats = std::vector<float>;
    float p[] = {100.0f, 200.0f, 300.0f, 400.0f};
    float a[] = {1.0f, 2.0f, 3.0f, 4.0f};
    float* const columns[] = {a, p};
    SortRowsDescending(p, columns, 2, 4);
    EXPECT_EQ(Floats(p, p + 4), (Floats{400.0f, 300.0f, 200.0f, 100.0f}));
    EXPECT_EQ(Floats(a, a + 4), (Floats{4.0f, 3.0f, 2.0f, 1.0f}));

    float tied[] = {100.0f, 200.0f, 200.0f};
    float b[] = {1.0f, 2.0f, 3.0f};
    SortPointsDescending(tied, b, 3);
    EXPECT_EQ(Floats(tied, tied + 3), (Floats{200.0f * 1.00001f, 200.0f, 100.0f}));  // the tie's first raised
    EXPECT_EQ(Floats(b, b + 3), (Floats{2.0f, 3.0f, 1.0f}));

    float withNan[] = {1.0f, std::nanf(""), 3.0f};  // NaN is neither above nor below: nothing moves
    float c[] = {10.0f, 20.0f, 30.0f};
    SortPointsDescending(withNan, c, 3);
    EXPECT_EQ(withNan[0], 1.0f);
    EXPECT_TRUE(std::isnan(withNan[1]));
    EXPECT_EQ(withNan[2], 3.0f);
    EXPECT_EQ(Floats(c, c + 3), (Floats{10.0f, 20.0f, 30.0f}));
}

TEST(SortPointsAscending, CarriesTheIndexes)
{
    float x[] = {3.0f, 1.0f, 2.0f};
    std::int32_t ix[] = {0, 1, 2};
    SortPointsAscending(x, ix, 3);
    EXPECT_EQ(x[0], 1.0f);
    EXPECT_EQ(ix[0], 1);
    EXPECT_EQ(ix[2], 0);
}

TEST(RemoveDuplicatePoints, TrailingDuplicateFreesTheLastSlot)
{
    float x[] = {1.0f, 2.0f, 3.0f, 3.0f};
    float y[] = {5.0f, 6.0f, 7.0f, 7.0f};
    int n = 4;
    RemoveDuplicatePoints(x, y, &n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(x[3], kRemovedPointValue);
    EXPECT_EQ(y[3], kRemovedPointValue);
    EXPECT_EQ(x[2], 3.0f);
}

TEST(RemoveDuplicatePoints, RunsOfRepeatsAndSameXDifferentY)
{
    float x[] = {1.0f, 1.0f, 1.0f, 2.0f, 2.0f};
    float y[] = {5.0f, 5.0f, 5.0f, 6.0f, 8.0f};
    int n = 5;
    RemoveDuplicatePoints(x, y, &n);
    EXPECT_EQ(n, 3);  // the two repeats of (1, 5) go; (2, 6) and (2, 8) differ in y and stay
    EXPECT_EQ(x[1], 2.0f);
    EXPECT_EQ(y[2], 8.0f);
}

// Read in squares, a table of p = sqrt(p0^2 + K q^2) (a fully turbulent gas line) gives the
// function itself between points far apart, on a table in either order; outside it, the end
// segment of the squares; an empty table says so.
TEST(InterpolateInSquares, FollowsAQuadraticDropBetweenFarPoints)
{
    const auto line = [](float q) { return std::sqrt(500.0f * 500.0f + 900.0f * q * q); };
    float rates[] = {0.0f, 2.0f, 20.0f};
    float pressures[] = {line(0.0f), line(2.0f), line(20.0f)};
    float descendingRates[] = {20.0f, 2.0f, 0.0f};
    float descendingPressures[] = {line(20.0f), line(2.0f), line(0.0f)};
    for (float q : {0.5f, 1.0f, 7.0f, 13.0f, 25.0f}) {
        EXPECT_NEAR(InterpolateInSquares(rates, pressures, q, 3, 0, 0), line(q), 0.01f) << q;
        EXPECT_NEAR(InterpolateInSquares(descendingRates, descendingPressures, q, 3, 0, 0), line(q), 0.01f) << q;
    }
    int status = 0;
    EXPECT_EQ(InterpolateInSquares(rates, pressures, 1.0f, 0, 0, 0, &status), kInterpolateNoData);
    EXPECT_EQ(status, InterpolateEmpty);
}

}  // namespace

// One quantity of a result: at a depth, or over the traverse; and the friction drop.
#include "result_records.h"
#include "tavik.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kConstantColumn = 10;  // parameter 11: column 10

// Five points from 50 ft MD, column 10 constant at 3.0.
std::unique_ptr<MPOStructure> constantColumn()
{
    auto mpo = resultWithDepths({50.0, 150.0, 250.0, 350.0, 450.0}, {50, 150, 250, 350, 450});
    for (int i = 0; i < 5; ++i)
        mpo->column[kConstantColumn][i] = 3.0;
    return mpo;
}

TEST(GetMPOParameter, WholeTraverseOfAConstantColumn)
{
    auto mpo = constantColumn();
    const double integral = 3.0 * (450.0 - 50.0);
    struct Case {
        int mode;
        double expected;
        const char* why;
    };
    const Case cases[] = {
        {0, integral, "integral over MD from the first point"},
        {4, integral, "mode 4 is mode 0"},
        {1, integral / 450.0, "average: the integral over the last point's MD"},
        {2, 3.0, "largest"},
        {3, 3.0, "smallest"},
        {5, 0.0, "an unknown mode"},
        {-2, 0.0, "an unknown mode"},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetMPOParameter(mpo.get(), kConstantColumn + 1, c.mode, 0.0), c.expected) << c.why;
}

TEST(GetMPOParameter, BoundsStartBeyondTheSentinels)
{
    auto mpo = constantColumn();
    for (int i = 1; i < 5; ++i)
        mpo->column[kConstantColumn][i] = -1e6;
    EXPECT_DOUBLE_EQ(GetMPOParameter(mpo.get(), kConstantColumn + 1, 2, 0.0), -99990.0);
    for (int i = 1; i < 5; ++i)
        mpo->column[kConstantColumn][i] = 1e6;
    EXPECT_DOUBLE_EQ(GetMPOParameter(mpo.get(), kConstantColumn + 1, 3, 0.0), 99990.0);
    // Point 0 takes no part.
    mpo->column[kConstantColumn][0] = 5e6;
    EXPECT_DOUBLE_EQ(GetMPOParameter(mpo.get(), kConstantColumn + 1, 2, 0.0), 1e6);
}

// Points at 1000 and 1100 ft TVD (indexes 2 and 3) and a column that bends, so that the point the
// depth scan stops at shows in the value.
TEST(GetMPOParameter, DepthScanStopsWithinFiftyFeet)
{
    auto mpo = resultWithDepths({0, 500, 1000, 1100, 1500}, {0, 500, 1000, 1100, 1500});
    const double values[] = {0.0, 10.0, 20.0, 100.0, 500.0};
    for (int i = 0; i < 5; ++i)
        mpo->column[kConstantColumn][i] = values[i];
    struct Case {
        double tvd;
        int mode;
        double expected;
        const char* why;
    };
    const Case cases[] = {
        {1060.0, -1, 100.0 + (1060.0 - 1100.0) * (100.0 - 20.0) / 100.0,
         "1100 ft is 40 ft away: the line through the points at 1000 and 1100 ft"},
        {1040.0, -1, 20.0 + (1040.0 - 1000.0) * (20.0 - 10.0) / 500.0,
         "1100 ft is 60 ft away: the scan goes on to 1000 ft"},
        {1060.0, 0, 500.0 * 10.0 + 500.0 * 20.0, "the sum stops a point above the scan's stop"},
        {2000.0, -1, 500.0 + 500.0 * (500.0 - 100.0) / 400.0, "beyond the last point: extended"},
        {0.0, -1, 0.0, "no depth: the first point"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetMPOParameter(mpo.get(), kConstantColumn + 1, c.mode, c.tvd), c.expected, 1e-9) << c.why;
}

TEST(GetMPOParameter, FrictionDropIsTheIntegralOfTheFrictionGradient)
{
    const double gradients[][4] = {
        {0.0, 0.01, 0.02, 0.03}, {0.5, -0.004, 0.0, 0.12},  // an injector's friction gradient is negative
    };
    for (const auto& g : gradients) {
        auto mpo = resultWithDepths({0, 250, 900, 1000}, {0, 200, 700, 780});
        for (int i = 0; i < 4; ++i)
            mpo->column[TAVIK_COL_FGRAD][i] = g[i];
        const double expected = 250.0 * g[1] + 650.0 * g[2] + 100.0 * g[3];
        EXPECT_NEAR(GetFrictionDPFromMPOStructure(mpo.get()), expected, 1e-12);
        EXPECT_DOUBLE_EQ(GetFrictionDPFromMPOStructure(mpo.get()),
                         GetMPOParameter(mpo.get(), TAVIK_COL_FGRAD + 1, 0, 0.0));
    }
}

TEST(GetMPOParameter, BadRequestsGetTheGetterAnswer)
{
    auto mpo = constantColumn();
    for (int parameter : {0, -1, 43, 1000000})
        EXPECT_DOUBLE_EQ(GetMPOParameter(mpo.get(), parameter, 0, 0.0), -999.0) << parameter;
    EXPECT_DOUBLE_EQ(GetMPOParameter(nullptr, 1, 0, 0.0), -999.0);

    auto empty = std::make_unique<MPOStructure>();
    EXPECT_DOUBLE_EQ(GetMPOParameter(empty.get(), 1, -1, 100.0), -999.0);
    empty->count = -5;
    EXPECT_DOUBLE_EQ(GetMPOParameter(empty.get(), 1, 0, 0.0), -999.0);

    // An average over a traverse that ends at 0 ft MD.
    auto flat = resultWithDepths({0.0, 0.0}, {0.0, 0.0});
    EXPECT_DOUBLE_EQ(GetMPOParameter(flat.get(), 1, 1, 0.0), -999.0);

    // One point: the depth scan has nothing below it.
    auto single = resultWithDepths({10.0}, {10.0});
    single->column[kConstantColumn][0] = 7.0;
    EXPECT_DOUBLE_EQ(GetMPOParameter(single.get(), kConstantColumn + 1, -1, 500.0), 7.0);

    // A count beyond the record is read as 200 points.
    auto full = numberedResult(200);
    full->count = 100000;
    EXPECT_TRUE(std::isfinite(GetMPOParameter(full.get(), 3, 0, 1e9)));
    EXPECT_TRUE(std::isfinite(GetFrictionDPFromMPOStructure(full.get())));
}

TEST(GetFrictionDPFromMPOStructure, FewerThanTwoPointsDropNothing)
{
    auto mpo = resultWithDepths({0.0}, {0.0});
    mpo->column[TAVIK_COL_FGRAD][0] = 1.0;
    EXPECT_DOUBLE_EQ(GetFrictionDPFromMPOStructure(mpo.get()), 0.0);
    mpo->count = 0;
    EXPECT_DOUBLE_EQ(GetFrictionDPFromMPOStructure(mpo.get()), 0.0);
    EXPECT_DOUBLE_EQ(GetFrictionDPFromMPOStructure(nullptr), -999.0);
}

}  // namespace

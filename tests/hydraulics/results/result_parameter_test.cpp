// One quantity of a result: at a depth, or over the traverse; and the friction drop.
#include "result_records.h"
#include "tavik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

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
        {1, 3.0, "average: the integral over the path's length, 50 to 450 ft"},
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
        {1060.0, 0, 500.0 * (0.0 + 10.0) / 2.0 + 500.0 * (10.0 + 20.0) / 2.0,
         "the integral stops a point above the scan's stop"},
        {1060.0, 1, (500.0 * 5.0 + 500.0 * 15.0) / 1000.0, "the average over the same steps"},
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

// A straight 8,000 ft well in 40 steps of 200 ft, its points held from the top down and, as a
// traverse marched up from the bottom holds them, from the bottom up: every answer is the same
// either way. The average TVD of a straight well is half its depth, 4,000 ft; a pressure that
// rises with depth on a curve averages to its integral over the depth, 8,000 ft long.
TEST(GetMPOParameter, AnswersDoNotDependOnTheMarchingDirection)
{
    constexpr int kPoints = 41;
    constexpr double kStep = 200.0;
    auto pressure = [](double md) { return 200.0 + 0.08 * md + 2e-6 * md * md; };
    auto fromTop = std::make_unique<MPOStructure>();
    auto fromBottom = std::make_unique<MPOStructure>();
    fromTop->count = fromBottom->count = kPoints;
    for (int i = 0; i < kPoints; ++i) {
        const double down = i * kStep;
        const double up = (kPoints - 1 - i) * kStep;
        fromTop->column[TAVIK_COL_POSMD][i] = fromTop->column[TAVIK_COL_POSTVD][i] = down;
        fromBottom->column[TAVIK_COL_POSMD][i] = fromBottom->column[TAVIK_COL_POSTVD][i] = up;
        fromTop->column[TAVIK_COL_PRS][i] = pressure(down);
        fromBottom->column[TAVIK_COL_PRS][i] = pressure(up);
    }
    // Step k from the top (1..40) is marched with the gradient k / 1000: marching down, point k
    // ends it; marching up, point 41 - k does. Their sum stands at the step's deeper end: point k
    // marching down, point 40 - k marching up (the march records it where the step starts).
    auto gradient = [](int step) { return step / 1000.0; };
    for (int k = 1; k < kPoints; ++k) {
        fromTop->column[TAVIK_COL_FGRAD][k] = fromTop->column[TAVIK_COL_TOTAL_GRAD][k] = gradient(k);
        fromBottom->column[TAVIK_COL_FGRAD][kPoints - k] = gradient(k);
        fromBottom->column[TAVIK_COL_TOTAL_GRAD][kPoints - 1 - k] = gradient(k);
    }
    EXPECT_DOUBLE_EQ(GetMPOParameter(fromTop.get(), TAVIK_COL_POSTVD + 1, 1, 0.0), 4000.0);
    EXPECT_DOUBLE_EQ(GetMPOParameter(fromBottom.get(), TAVIK_COL_POSTVD + 1, 1, 0.0), 4000.0);
    // The integral of 200 + 0.08 x + 2e-6 x^2 from 0 to 8,000 ft, over 8,000 ft, and the trapezoid
    // rule's error of a quadratic: -(b - a) h^2 f'' / 12.
    const double exact = 200.0 + 0.08 * 4000.0 + 2e-6 * 8000.0 * 8000.0 / 3.0;
    const double trapezoidError = 8000.0 * kStep * kStep * 4e-6 / 12.0 / 8000.0;
    EXPECT_NEAR(GetMPOParameter(fromTop.get(), TAVIK_COL_PRS + 1, 1, 0.0), exact + trapezoidError, 1e-9);
    for (int column : {TAVIK_COL_PRS, TAVIK_COL_FGRAD, TAVIK_COL_TOTAL_GRAD})
        for (int mode : {0, 1, 2, 3, 4})
            for (double tvd : {0.0, 1060.0, 3000.0, 7990.0, 9000.0})
                EXPECT_NEAR(GetMPOParameter(fromBottom.get(), column + 1, mode, tvd),
                            GetMPOParameter(fromTop.get(), column + 1, mode, tvd), 1e-9)
                    << "column " << column << ", mode " << mode << ", " << tvd << " ft";
    for (double tvd : {1060.0, 3000.0, 7990.0, 9000.0})
        EXPECT_NEAR(GetMPOParameter(fromBottom.get(), TAVIK_COL_PRS + 1, -1, tvd),
                    GetMPOParameter(fromTop.get(), TAVIK_COL_PRS + 1, -1, tvd), 1e-9)
            << tvd << " ft";
    // The friction of the whole well: the sum of the steps' gradients over 200 ft each.
    EXPECT_NEAR(GetMPOParameter(fromBottom.get(), TAVIK_COL_FGRAD + 1, 0, 0.0), 200.0 * 820.0 / 1000.0, 1e-9);
    EXPECT_NEAR(GetFrictionDPFromMPOStructure(fromBottom.get()), 200.0 * 820.0 / 1000.0, 1e-9);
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

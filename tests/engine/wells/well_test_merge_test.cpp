#include "engine/wells/closed_form_rates.h"
#include "engine/wells/well_curve_pressure.h"
#include "engine/wells/well_test_merge.h"
#include "tests/engine/wells/well_curve_fixture.h"

#include <gtest/gtest.h>

namespace {

class WellTestMergeTest : public WellCurveTest {
protected:
    void SetUp() override
    {
        WellCurveTest::SetUp();
        SetTwoCurves();
    }

    // Two curves whose no-flow pressure lies 100 psi above their key.
    void SetTwoCurves()
    {
        g_WellCurveHead->curveCount[kWell] = 0;
        SetCurve(0, 1000.0f, {{3000.0f, 8.0f}, {2000.0f, 4.0f}, {1100.0f, 0.0f}});
        SetCurve(1, 500.0f, {{3000.0f, 10.0f}, {1500.0f, 5.0f}, {600.0f, 0.0f}});
    }

    static void ExpectRatesDescend(const std::vector<WellPoint>& points)
    {
        for (std::size_t j = 1; j < points.size(); ++j)
            EXPECT_GE(points[j - 1].rate, points[j].rate);
    }
};

// A test within 50 psi of a curve's key becomes one more point of that curve, in rate order.
TEST_F(WellTestMergeTest, TestNearAKeyJoinsThatCurve)
{
    EXPECT_EQ(MergeWellTest(kWell, 6.0, 1030.0, 2500.0, kWellTestKeyTolerance), WellTestMerge::AddedToCurve);
    ASSERT_EQ(CurveCount(), 2);
    const auto points = Points(0);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1], (WellPoint{2500.0f, 6.0f}));
    ExpectRatesDescend(points);
}

// A test far from every key makes a three-point curve: the test, no flow where the curves put it
// for this key (100 psi above it), and the rate the curves give at the reservoir's initial pressure.
TEST_F(WellTestMergeTest, TestFarFromEveryKeyMakesAThreePointCurve)
{
    int status = 0;
    const float atInitial = EvalWellCurves(750.0f, 3000.0f, kWell, &status);
    g_CurrentWellCurve = 1;
    EXPECT_EQ(MergeWellTest(kWell, 5.0, 750.0, 2200.0, kWellTestKeyTolerance), WellTestMerge::NewCurve);
    ASSERT_EQ(CurveCount(), 3);
    EXPECT_EQ(Key(0), 1000.0f);
    EXPECT_EQ(Key(1), 750.0f);  // keys descend across the curves
    EXPECT_EQ(Key(2), 500.0f);
    const auto points = Points(1);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[0].pressure, 3000.0f);
    EXPECT_FLOAT_EQ(points[0].rate, atInitial);
    EXPECT_EQ(points[1], (WellPoint{2200.0f, 5.0f}));
    EXPECT_FLOAT_EQ(points[2].pressure, 850.0f);
    EXPECT_EQ(points[2].rate, 0.0f);
    ExpectRatesDescend(points);
    EXPECT_EQ(g_CurrentWellCurve, 0);
}

// A well without curves gets the test and a no-flow point at the key.
TEST_F(WellTestMergeTest, FirstTestOfAWellWithoutCurves)
{
    g_WellCurveHead->curveCount[kWell] = 0;
    EXPECT_EQ(MergeWellTest(kWell, 3.0, 400.0, 1800.0, kWellTestKeyTolerance), WellTestMerge::NewCurve);
    ASSERT_EQ(CurveCount(), 1);
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{1800.0f, 3.0f}, {400.0f, 0.0f}}));
}

TEST_F(WellTestMergeTest, FullCurveRefusesTheTest)
{
    std::vector<WellPoint> full;
    for (int j = 0; j < kMaxCurvePoints; ++j)
        full.push_back({3000.0f - 100.0f * static_cast<float>(j), 15.0f - static_cast<float>(j)});
    SetCurve(0, 1000.0f, full);
    EXPECT_EQ(MergeWellTest(kWell, 6.0, 1000.0, 2450.0, kWellTestKeyTolerance), WellTestMerge::Refused);
    EXPECT_EQ(Points(0), full);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Warning");
}

TEST_F(WellTestMergeTest, FullWellRefusesANewCurve)
{
    for (int c = 2; c < kMaxCurves; ++c)
        SetCurve(c, 2000.0f + 100.0f * static_cast<float>(c), {{3000.0f, 1.0f}});
    EXPECT_EQ(MergeWellTest(kWell, 6.0, 750.0, 2450.0, kWellTestKeyTolerance), WellTestMerge::Refused);
    EXPECT_EQ(CurveCount(), kMaxCurves);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, "This well already holds 15 deliverability curves.\nThe test point was not merged.");
}

// A test above the initial pressure of the well's reservoir (3,000 psi) is merged only when the
// user says so, at the curve it joins and at a new curve alike.
TEST_F(WellTestMergeTest, TestAboveTheInitialPressureAsksFirst)
{
    const struct {
        double key;
        int answer;
        WellTestMerge result;
        int curves;
        std::size_t firstCurvePoints;
    } cases[] = {
        {1030.0, AnswerNo, WellTestMerge::Declined, 2, 3u},
        {1030.0, AnswerYes, WellTestMerge::AddedToCurve, 2, 4u},
        {750.0, AnswerNo, WellTestMerge::Declined, 2, 3u},
        {750.0, AnswerYes, WellTestMerge::NewCurve, 3, 3u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SetTwoCurves();
        ui.clearRecord();
        ui.queueAnswer(c.answer);
        EXPECT_EQ(MergeWellTest(kWell, 9.0, c.key, 4500.0, kWellTestKeyTolerance), c.result);
        ASSERT_EQ(ui.boxes().size(), 1u);
        EXPECT_EQ(ui.boxes()[0].text,
                  "The test's reservoir pressure of 4500.0 psi is above the initial pressure of "
                  "reservoir Resvr1, 3000.0 psi.\nMerge the test into the well's curves anyway?");
        EXPECT_EQ(ui.boxes()[0].style & BoxButtonsMask, BoxYesNo);
        EXPECT_EQ(CurveCount(), c.curves);
        EXPECT_EQ(Points(0).size(), c.firstCurvePoints);
    }
    SetTwoCurves();
    ui.clearRecord();
    // At the initial pressure nothing is asked.
    EXPECT_EQ(MergeWellTest(kWell, 9.0, 1030.0, 3000.0, kWellTestKeyTolerance), WellTestMerge::AddedToCurve);
    EXPECT_TRUE(ui.boxes().empty());
}

// A new curve's no-flow point is the reservoir pressure at which the existing curves, read
// backwards (InvertWellCurves: the tubing pressure at which they give no flow at a reservoir
// pressure), put the new curve's key, on curve families of several shapes: bent curves, curves
// with no point at zero rate, keys out of order, uneven spacing, a key beyond the outer curves.
TEST_F(WellTestMergeTest, NoFlowPointFollowsTheCurveInversion)
{
    using Curves = std::vector<std::pair<float, std::vector<WellPoint>>>;
    const Curves bent = {
        {1200.0f, {{3000.0f, 9.0f}, {2600.0f, 7.5f}, {2000.0f, 4.0f}, {1500.0f, 1.2f}, {1300.0f, 0.0f}}},
        {700.0f, {{3000.0f, 14.0f}, {2200.0f, 10.0f}, {1400.0f, 5.0f}, {900.0f, 1.5f}, {760.0f, 0.0f}}},
        {300.0f, {{3000.0f, 18.0f}, {1800.0f, 12.0f}, {800.0f, 4.0f}, {420.0f, 0.0f}}},
    };
    const Curves noZeroRate = {
        {1000.0f, {{3000.0f, 8.0f}, {2000.0f, 4.0f}, {1500.0f, 2.0f}}},
        {400.0f, {{3000.0f, 12.0f}, {1600.0f, 6.0f}, {900.0f, 2.5f}}},
    };
    const Curves outOfOrder = {
        {300.0f, {{3000.0f, 18.0f}, {1800.0f, 12.0f}, {420.0f, 0.0f}}},
        {1200.0f, {{3000.0f, 9.0f}, {2000.0f, 4.0f}, {1300.0f, 0.0f}}},
        {700.0f, {{3000.0f, 14.0f}, {1400.0f, 5.0f}, {760.0f, 0.0f}}},
    };
    const struct {
        const char* what;
        const Curves& curves;
        float key;
    } cases[] = {
        {"bent, between the upper curves", bent, 950.0f}, {"bent, between the lower curves", bent, 450.0f},
        {"bent, above every key", bent, 1500.0f},         {"bent, below every key", bent, 150.0f},
        {"no zero-rate points", noZeroRate, 650.0f},      {"keys out of order", outOfOrder, 1000.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_WellCurveHead->curveCount[kWell] = 0;
        for (std::size_t k = 0; k < c.curves.size(); ++k)
            SetCurve(static_cast<int>(k), c.curves[k].first, c.curves[k].second);
        // The inversion read once more: the reservoir pressure at which it gives the key.
        double low = 0.0, high = 3000.0;
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (low + high);
            (InvertWellCurves(kWell, 0.0f, static_cast<float>(mid)) < c.key ? low : high) = mid;
        }
        const int count = CurveCount();
        ASSERT_EQ(MergeWellTest(kWell, 1.0, c.key, 2900.0, kWellTestKeyTolerance), WellTestMerge::NewCurve);
        ASSERT_EQ(CurveCount(), count + 1);
        int curve = 0;
        while (Key(curve) != c.key)
            ++curve;
        const std::vector<WellPoint> points = Points(curve);
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.back().rate, 0.0f);
        EXPECT_NEAR(points.back().pressure, 0.5 * (low + high), 0.01);
    }
}

}  // namespace

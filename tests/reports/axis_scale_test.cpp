// The rounded value axis of the charts.
#include "reports/plot/axis_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ScaleCase {
    float min, max;
    float low, high, step;
    int count;
    const char* why;
};

TEST(NiceAxisScaleTest, GivesTheAxesOfItsTable)
{
    const ScaleCase cases[] = {
        {0.0f, 8.0f, 0.0f, 8.0f, 1.0f, 10, "step 1 fits nine divisions"},
        {0.0f, 3.0f, 0.0f, 3.0f, 1.0f, 5, "0.5 fits too, the coarser 1 wins"},
        {0.0f, 100.0f, 0.0f, 100.0f, 25.0f, 6, "found after two scalings"},
        {12.3f, 47.9f, 10.0f, 50.0f, 10.0f, 5, "bounds rounded out to the step"},
        {0.0f, 0.015f, 0.0f, 0.015f, 0.005f, 5, "exactly four divisions in single precision"},
        {0.0f, 0.01f, 0.0f, 2.0f, 0.2f, 10, "no step fits: ten steps from floor(min) to ceil(max + 1)"},
        {-1.0f, 1.0f, -1.0f, 1.0f, 0.5f, 6, "the span the live chart gives equal rates"},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.why);
        const AxisScale axis = NiceAxisScale(c.min, c.max);
        EXPECT_NEAR(axis.minimum, c.low, 1e-6f * std::max(1.0f, std::fabs(c.low)));
        EXPECT_NEAR(axis.maximum, c.high, 1e-6f * std::max(1.0f, std::fabs(c.high)));
        EXPECT_NEAR(axis.step, c.step, 1e-6f * c.step);
        EXPECT_EQ(axis.count, c.count);
    }
}

// Over spans from hundredths to hundreds of millions, wherever a nice step is found: the axis
// covers the values, has 5 to 10 divisions, and both bounds are whole steps.
TEST(NiceAxisScaleTest, CoversTheValuesInWholeSteps)
{
    int checked = 0;
    for (float min : {-3700.0f, -12.5f, -0.3f, 0.0f, 0.07f, 4.2f, 980.0f, 1.5e6f}) {
        for (float span = 0.03f; span < 5.0e8f; span *= 1.37f) {
            const float max = min + span;
            const AxisScale axis = NiceAxisScale(min, max);
            SCOPED_TRACE(testing::Message() << min << " to " << max);
            ASSERT_GE(axis.count, 5);
            ASSERT_LE(axis.count, 10);
            ASSERT_GT(axis.step, 0.0f);
            const float slack = 1e-5f * std::max({1.0f, std::fabs(min), std::fabs(max)});
            EXPECT_LE(axis.minimum, min + slack);
            EXPECT_GE(axis.maximum, max - slack);
            for (const float bound : {axis.minimum, axis.maximum}) {
                const float steps = bound / axis.step;
                EXPECT_NEAR(steps, std::round(steps), 1e-3f * std::max(1.0f, std::fabs(steps)));
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}

}  // namespace

#include "engine/properties/water_fvf.h"

#include <gtest/gtest.h>

namespace {

// McCain, The Properties of Petroleum Fluids (2nd ed., 1990), Bw of gas-saturated pure water at
// 200 F and 5000 psia: 1.0281. The Meehan fit used here lies within 0.3% of it.
TEST(WaterFVF, GasSaturatedWaterNearMcCain)
{
    EXPECT_NEAR(WaterFVF(200.0f, 5000.0f, 0.0f, 1), 1.0281f, 0.003f);
    EXPECT_NEAR(WaterFVFDouble(200.0, 5000.0, 0.0, 1), 1.0281, 0.003);
}

TEST(WaterFVF, SinglePrecisionMatchesTheDoubleTwin)
{
    EXPECT_NEAR(WaterFVF(150.0f, 3000.0f, 3.0f, 0), WaterFVFDouble(150.0, 3000.0, 3.0, 0), 1e-5);
}

TEST(WaterFVF, GasFreeWaterIsLessExpandedThanGasSaturated)
{
    EXPECT_LT(WaterFVF(200.0f, 5000.0f, 0.0f, 0), WaterFVF(200.0f, 5000.0f, 0.0f, 1));
}

TEST(WaterFVF, UnknownModeHasNoCoefficients) { EXPECT_EQ(WaterFVF(200.0f, 5000.0f, 1.0f, 2), 0.0f); }

}  // namespace

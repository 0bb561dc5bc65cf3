// The built-in pure carbon-dioxide grids.
#include "fluid/co2_grids.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

TEST(Co2Grids, ReproduceTheSampleStates)
{
    // Viscosity and density at four states of the grids' data set (Span and Wagner 1996;
    // Fenghour, Wakeham and Vesovic 1998), to their printed digits.
    struct Case {
        double p, T, viscosity, density, z;
    };
    const Case cases[] = {
        {100, 60, 0.014531, 0.8213, 0.9604},
        {1000, 100, 0.019227, 12.468, 0.5874},
        {5000, 200, 0.062833, 45.88, 0.6773},
        {11000, 350, 0.070447, 47.783, 1.1657},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " psia, " << c.T << " F");
        EXPECT_NEAR(co2GridLookup(kCo2Viscosity, c.T, c.p), c.viscosity, 0.5e-6);
        EXPECT_NEAR(co2GridLookup(kCo2Density, c.T, c.p), c.density, 0.0006);
        EXPECT_NEAR(co2GridLookup(kCo2ZFactor, c.T, c.p), c.z, 0.0006);
    }
}

TEST(Co2Grids, EveryPointObeysTheGasLaw)
{
    // z = p M / (rho R T) with M 44.0098 and R 10.7316 psia ft3/(lbmol R).
    for (int j = 0; j < kCo2Pressures; ++j) {
        for (int i = 0; i < kCo2Temperatures; ++i) {
            const double p = 100.0 * (j + 1);
            const double TR = 60.0 + 10.0 * i + 459.67;
            const int k = j * kCo2Temperatures + i;
            const double z = p * 44.0098 / (kCo2Density[k] * 10.7316 * TR);
            ASSERT_NEAR(kCo2ZFactor[k], z, 2e-4 * z) << p << " psia, " << TR << " R";
        }
    }
}

TEST(Co2Grids, OutsideTheGridsAnswersOne)
{
    EXPECT_EQ(co2GridLookup(kCo2Density, 50.0, 1000.0), 1.0);
    EXPECT_EQ(co2GridLookup(kCo2Density, 351.0, 1000.0), 1.0);
    EXPECT_EQ(co2GridLookup(kCo2Density, 100.0, 99.0), 1.0);
    EXPECT_EQ(co2GridLookup(kCo2Density, 100.0, 11001.0), 1.0);
    EXPECT_EQ(co2GridLookup(kCo2Density, NAN, 1000.0), 1.0);
}

TEST(Co2Grids, InterpolatesBetweenGridPoints)
{
    // Halfway in temperature and pressure: the mean of the four corners.
    const double corners =
        kCo2Viscosity[9 * 30 + 4] + kCo2Viscosity[9 * 30 + 5] + kCo2Viscosity[10 * 30 + 4] + kCo2Viscosity[10 * 30 + 5];
    EXPECT_NEAR(co2GridLookup(kCo2Viscosity, 105.0, 1050.0), corners / 4.0, 1e-12);
}

// The grid cell of a state found by walking each axis from its start: the last node at or below
// the state and the next one (the last cell at the top of an axis).
Co2GridPoint cellByWalking(double T, double p)
{
    Co2GridPoint point;
    point.inside = true;
    point.j = 1;
    while (point.j < kCo2Pressures - 1 && !(100.0 * (point.j + 1) > p))
        ++point.j;
    point.i = 1;
    while (point.i < kCo2Temperatures - 1 && !(60.0 + 10.0 * point.i > T))
        ++point.i;
    point.fp = (p - 100.0 * point.j) / (100.0 * (point.j + 1) - 100.0 * point.j);
    point.ft = (T - (60.0 + 10.0 * (point.i - 1))) / (60.0 + 10.0 * point.i - (60.0 + 10.0 * (point.i - 1)));
    return point;
}

// The cell is found from where the state lies on each axis; at every node, beside it by one unit
// of the last place and between nodes it is the cell the walk finds, and so is every value read.
TEST(Co2Grids, TheCellIsTheOneTheWalkAlongTheAxesFinds)
{
    std::vector<double> pressures, temperatures;
    for (int j = 0; j < kCo2Pressures; ++j) {
        const double p = 100.0 * (j + 1);
        for (double v : {std::nextafter(p, 0.0), p, std::nextafter(p, 1e9), p + 37.5})
            if (v >= 100.0 && v <= 11000.0)
                pressures.push_back(v);
    }
    for (int i = 0; i < kCo2Temperatures; ++i) {
        const double T = 60.0 + 10.0 * i;
        for (double v : {std::nextafter(T, 0.0), T, std::nextafter(T, 1e9), T + 3.3})
            if (v >= 60.0 && v <= 350.0)
                temperatures.push_back(v);
    }
    for (double p : pressures)
        for (double T : temperatures) {
            const Co2GridPoint found = co2GridPointOf(T, p);
            const Co2GridPoint walked = cellByWalking(T, p);
            ASSERT_TRUE(found.inside);
            ASSERT_EQ(found.j, walked.j) << T << " F, " << p << " psia";
            ASSERT_EQ(found.i, walked.i) << T << " F, " << p << " psia";
            ASSERT_EQ(std::bit_cast<std::uint64_t>(found.fp), std::bit_cast<std::uint64_t>(walked.fp));
            ASSERT_EQ(std::bit_cast<std::uint64_t>(found.ft), std::bit_cast<std::uint64_t>(walked.ft));
            ASSERT_EQ(std::bit_cast<std::uint64_t>(co2GridLookup(kCo2ZFactor, T, p)),
                      std::bit_cast<std::uint64_t>(co2GridValue(kCo2ZFactor, walked)));
        }
}

}  // namespace

#include "correlations/friction_factor.h"
#include "tavik.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Haaland (1983), "Simple and explicit formulas for the friction factor in turbulent pipe flow",
// J. Fluids Eng. 105:89-90: 1/sqrt(f) = -1.8 log10((e/3.7)^1.11 + 6.9/Re), stated to lie within
// 1.5 % of Colebrook for 4e3 <= Re <= 1e8 and 1e-6 <= e <= 0.05.
double haaland(double re, double e)
{
    const double x = -1.8 * std::log10(std::pow(e / 3.7, 1.11) + 6.9 / re);
    return 1.0 / (x * x);
}

// Prandtl-von Karman smooth-pipe law, fitted to Nikuradse's (1932) smooth-pipe data:
// 1/sqrt(f) = 2.0 log10(Re sqrt(f)) - 0.8 (Moody's "smooth pipes" curve).
double smoothPipe(double re)
{
    double x = 8.0;
    for (int i = 0; i < 200; ++i)
        x = 2.0 * std::log10(re / x) - 0.8;
    return 1.0 / (x * x);
}

// Von Karman-Nikuradse complete turbulence (Nikuradse 1933): 1/sqrt(f) = 1.74 - 2 log10(2e).
double fullyRough(double e)
{
    const double x = 1.74 - 2.0 * std::log10(2.0 * e);
    return 1.0 / (x * x);
}

}  // namespace

TEST(FrictionFactor, LaminarIsHagenPoiseuille)
{
    for (double re : {1.0, 100.0, 1000.0, 1999.0, 2000.0})
        EXPECT_DOUBLE_EQ(tavik::frfact(re, 0.001), 64.0 / re) << re;
    EXPECT_DOUBLE_EQ(tavik::frfact(2000.0, 0.0), 0.032) << "Re 2000 is still laminar";
}

// Haaland's explicit formula over its whole stated range, smooth to rough, including Re above
// 1e7 where the pipe is not yet fully rough (the fully rough law alone is 6 % low at Re 2e7,
// e 1e-5). Allowance: Haaland's 1.5 % plus the iteration's own tolerance.
TEST(FrictionFactor, AgreesWithHaalandOverItsStatedRange)
{
    for (double re : {4e3, 1e4, 1e5, 1e6, 5e6, 1e7, 2e7, 1e8})
        for (double e : {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 0.05}) {
            const double f = tavik::frfact(re, e);
            EXPECT_NEAR(f / haaland(re, e), 1.0, 0.02) << "Re " << re << " e " << e;
        }
}

// Smooth pipe: the fully rough law gives f = 0 here; the friction must follow Moody's smooth
// curve at every Reynolds number, including far above 1e7.
TEST(FrictionFactor, SmoothPipeFollowsThePrandtlKarmanLawAtAnyReynoldsNumber)
{
    struct Case {
        double re, published;  // Moody chart, smooth pipes
    };
    const Case cases[] = {{1e4, 0.0309}, {1e5, 0.0180}, {1e6, 0.0116}, {1e7, 0.0081},
                          {2e7, 0.0073}, {1e8, 0.0059}, {1e9, 0.0045}};
    for (const Case& c : cases) {
        const double f = tavik::frfact(c.re, 0.0);
        EXPECT_NEAR(f / smoothPipe(c.re), 1.0, 0.01) << c.re;
        EXPECT_NEAR(f, c.published, 0.0001 + 0.005 * c.published) << c.re;
    }
}

TEST(FrictionFactor, RoughPipeAtVeryHighReynoldsNumberIsFullyRough)
{
    for (double e : {1e-4, 1e-3, 1e-2, 0.05})
        EXPECT_NEAR(tavik::frfact(1e9, e) / fullyRough(e), 1.0, 0.005) << e;
    // Moody's chart at complete turbulence: e 0.001 -> 0.0196, e 0.01 -> 0.0379.
    EXPECT_NEAR(tavik::frfact(1e9, 0.001), 0.0196, 0.0001);
    EXPECT_NEAR(tavik::frfact(1e9, 0.01), 0.0379, 0.0002);
}

TEST(FrictionFactor, MoodyChartPointsInTheTransitionZone)
{
    struct Case {
        double re, e, f;
    };
    // Colebrook-White in its standard form (2.51, 3.7), the curves Moody (1944) plotted.
    const Case cases[] = {
        {2001.0, 0.0, 0.0495}, {1e5, 1e-3, 0.0222}, {1e6, 1e-3, 0.0199}, {1e6, 1e-4, 0.0134}, {1e5, 1e-2, 0.0385}};
    for (const Case& c : cases)
        EXPECT_NEAR(tavik::frfact(c.re, c.e), c.f, 0.0002) << c.re << " " << c.e;
}

TEST(FrictionFactor, IsContinuousAcrossReynoldsTenMillion)
{
    for (double e : {0.0, 1e-5, 1e-4, 1e-3, 1e-2}) {
        const double below = tavik::frfact(1.0e7, e);
        const double above = tavik::frfact(1.0e7 * (1.0 + 1e-9), e);
        EXPECT_NEAR(above / below, 1.0, 0.005) << e;
    }
}

TEST(FrictionFactor, BadInputGivesADefinedAnswer)
{
    EXPECT_EQ(tavik::frfact(0.0, 0.001), 1.0e-5);
    EXPECT_EQ(tavik::frfact(-5.0, 0.001), 1.0e-5);
    EXPECT_EQ(tavik::frfact(std::nan(""), 0.001), 1.0e-5);
    EXPECT_EQ(tavik::frfact(INFINITY, 0.001), 1.0e-5);
    for (double re : {5e3, 1e6, 5e7}) {
        EXPECT_EQ(tavik::frfact(re, -0.01), tavik::frfact(re, 0.0)) << "negative roughness";
        EXPECT_EQ(tavik::frfact(re, std::nan("")), tavik::frfact(re, 0.0)) << "NaN roughness";
    }
    EXPECT_EQ(::frfact(1e5, 0.001), tavik::frfact(1e5, 0.001)) << "the export answers the same";
}

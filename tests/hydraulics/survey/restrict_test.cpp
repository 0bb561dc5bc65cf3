// The restriction pressure-drop export.
#include "tavik.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

struct Drop {
    double answer;
    double dp;
    int32_t flag;
};

struct Restriction {
    double qg = 5e5;   // scf/d
    double d = 0.25;   // in: 16/64
    double D = 2.441;  // in
    double T = 600.0;  // R
    double z = 0.9;
    double gg = 0.7;
    int32_t method = 0;
    int32_t direction = 1;
    double p = 100.0;
    int32_t phase = 0;
    double liquid = 500.0;  // bbl/d

    Drop run() const
    {
        auto hs = std::make_unique<HydraulicsStructure>();
        hs->PrimaryPhase = phase;
        hs->liquid = liquid;
        Drop r{-1.0, -1.0, -1};
        r.answer = restrict(hs.get(), qg, d, D, T, z, gg, method, direction, p, &r.dp, &r.flag);
        return r;
    }
};

// Gilbert-type critical flow: upstream pressure = a R^b q / S^c (R scf/bbl, q bbl/d, S in 64ths).
double upstreamPressure(double a, double b, double c, double R, double q, double S)
{
    return a * std::pow(R, b) * q / std::pow(S, c);
}

TEST(Restrict, GilbertWorkedCase)
{
    // Gilbert (1954), "Flowing and gas-lift well performance", API Drilling and Production
    // Practice: p = 435 R^0.546 q / S^1.89 with R in Mscf/bbl, i.e. 10 R^0.546 q / S^1.89 with R in
    // scf/bbl. 500 bbl/d at 1000 scf/bbl through a 16/64 in bean: 10 x 43.45 x 500 / 188.7,
    // about 1151 psi upstream.
    const double upstream = upstreamPressure(10.0, 0.546, 1.89, 1000.0, 500.0, 16.0);
    EXPECT_NEAR(upstream, 1151.0, 1.0);

    struct Case {
        Restriction r;
        const char* why;
    };
    Restriction noPipe;
    noPipe.D = 0.0;
    Restriction fastGas;  // vsg of about 2,600 ft/s in the bean
    Restriction gasWell;
    gasWell.phase = 1;
    gasWell.liquid = 1000.0;  // bbl/MMscf: 500 bbl/d with 0.5 MMscf/d
    const Case cases[] = {
        {noPipe, "no pipe diameter: critical formula"},
        {fastGas, "gas velocity above 1100 ft/s: critical formula"},
        {gasWell, "a gas producer's liquid is a yield per MMscf"},
    };
    for (const Case& c : cases) {
        const Drop drop = c.r.run();
        EXPECT_EQ(drop.answer, 1.0) << c.why;
        EXPECT_EQ(drop.flag, 1) << c.why;
        EXPECT_NEAR(drop.dp, upstream - 100.0, 1e-9 * upstream) << c.why;
    }
}

TEST(Restrict, CriticalConstantSets)
{
    // Ros (1960), Baxendell (1958) and Achong (1961) in the same form, as tabulated with Gilbert's
    // in Brill and Mukherjee, "Multiphase Flow in Wells", SPE Monograph 17 (1999).
    struct Case {
        int32_t method;
        double a, b, c;
    };
    const Case cases[] = {
        {0, 10.0, 0.546, 1.89}, {1, 17.4, 0.5, 2.0},    {2, 9.56, 0.546, 1.93},
        {3, 3.82, 0.65, 1.88},  {9, 10.0, 0.546, 1.89}, {-1, 10.0, 0.546, 1.89},
    };
    for (const Case& c : cases) {
        Restriction r;
        r.D = 0.0;
        r.method = c.method;
        const Drop drop = r.run();
        EXPECT_NEAR(drop.dp, upstreamPressure(c.a, c.b, c.c, 1000.0, 500.0, 16.0) - 100.0, 1e-6)
            << "method " << c.method;
    }
}

TEST(Restrict, KnownUpstreamPressureOnTheCriticalPath)
{
    Restriction r;
    r.D = 0.0;
    r.direction = -1;
    r.p = 2000.0;
    const Drop drop = r.run();
    EXPECT_EQ(drop.flag, 1);
    EXPECT_NEAR(drop.dp, 0.45 * 2000.0, 1e-9);
}

// Over a grid of rates, sizes and pressures: the drop is never negative, and wherever the flow is
// critical the drop is the critical formula's.
TEST(Restrict, DropIsNeverNegativeAndCriticalFlowUsesTheFormula)
{
    int subcritical = 0;
    int critical = 0;
    for (double liquid : {0.0, 10.0, 1000.0, 5000.0})
        for (double qg : {0.0, 1e4, 1e6, 1e7})
            for (double d : {0.1, 0.5, 1.9, 3.0})
                for (double p : {5.0, 200.0, 3000.0})
                    for (int32_t direction : {1, -1}) {
                        Restriction r;
                        r.liquid = liquid;
                        r.qg = qg;
                        r.d = d;
                        r.p = p;
                        r.direction = direction;
                        const Drop drop = r.run();
                        ASSERT_EQ(drop.answer, 1.0);
                        ASSERT_TRUE(std::isfinite(drop.dp));
                        EXPECT_GE(drop.dp, 0.0) << liquid << " " << qg << " " << d << " " << p;
                        if (drop.flag == 0) {
                            ++subcritical;
                            continue;
                        }
                        ++critical;
                        const double ql = liquid > 0.0 ? liquid : 1.0;
                        const double glr = liquid > 0.0 ? qg / liquid : qg;
                        const double other =
                            direction == -1 ? 0.55 * p : upstreamPressure(10.0, 0.546, 1.89, glr, ql, 64.0 * d);
                        EXPECT_NEAR(drop.dp, std::fabs(p - other), 1e-9 * (1.0 + other));
                    }
    // Both paths are exercised.
    EXPECT_GT(subcritical, 50);
    EXPECT_GT(critical, 50);
}

TEST(Restrict, SubcriticalOrificeFlow)
{
    Restriction r;
    r.liquid = 1000.0;
    r.qg = 1e5;
    r.d = 1.0;
    r.p = 1000.0;
    const Drop drop = r.run();
    EXPECT_EQ(drop.answer, 1.0);
    EXPECT_EQ(drop.flag, 0);
    EXPECT_GT(drop.dp, 0.0);
    EXPECT_LT(drop.dp, 0.45 * 1000.0);

    // A bore as wide as the pipe restricts nothing.
    r.d = r.D = 2.441;
    EXPECT_EQ(r.run().dp, 0.0);
    r.d = 3.0;
    EXPECT_EQ(r.run().dp, 0.0);
}

TEST(Restrict, ClosedBoreAndNoFlow)
{
    Restriction closed;
    closed.d = 0.0;
    EXPECT_EQ(closed.run().answer, 1.0);
    EXPECT_EQ(closed.run().dp, 25000.0);

    Restriction still;
    still.qg = 0.0;
    still.liquid = 0.0;
    EXPECT_EQ(still.run().answer, 1.0);
    EXPECT_EQ(still.run().dp, 0.0);
}

TEST(Restrict, BadInputAnswersZeroWithTheFailedDrop)
{
    struct Case {
        Restriction r;
        const char* why;
    };
    std::vector<Case> cases;
    for (double p : {0.0, -14.7, kNaN, kInfinity}) {
        Restriction r;
        r.p = p;
        cases.push_back({r, "pressure 0 or less, or not a number"});
    }
    Restriction negativeGas;
    negativeGas.qg = -1e5;
    cases.push_back({negativeGas, "negative gas rate"});
    Restriction negativeBore;
    negativeBore.d = -0.5;
    cases.push_back({negativeBore, "negative bore"});
    Restriction noTemperature;
    noTemperature.T = 0.0;
    cases.push_back({noTemperature, "temperature 0 R"});
    for (const Case& c : cases) {
        const Drop drop = c.r.run();
        EXPECT_EQ(drop.answer, 0.0) << c.why;
        EXPECT_EQ(drop.dp, 99999.0) << c.why;
    }

    double dp = 0.0;
    int32_t flag = -1;
    EXPECT_EQ(restrict(nullptr, 1e5, 0.5, 2.441, 600.0, 0.9, 0.7, 0, 1, 100.0, &dp, &flag), 0.0);
    EXPECT_EQ(dp, 99999.0);
    auto hs = std::make_unique<HydraulicsStructure>();
    hs->liquid = 100.0;
    EXPECT_EQ(restrict(hs.get(), 1e5, 0.5, 2.441, 600.0, 0.9, 0.7, 0, 1, 100.0, nullptr, nullptr), 1.0);
}

}  // namespace

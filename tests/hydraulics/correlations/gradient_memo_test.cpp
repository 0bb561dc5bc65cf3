// A gradient call handed a memo of the calls before it answers, bit for bit, what the call gives
// without one: across inclinations (uphill, level, downhill, angles that differ in the last bit),
// across the Beggs-Brill patterns and for the correlations that share the head term.
#include "correlations/beggs_brill.h"
#include "correlations/gradient.h"
#include "correlations/gradient_memo.h"
#include "correlations/hagedorn_brown.h"
#include "correlations/minami_beggs_brill.h"
#include "correlations/orkiszewski.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace tavik {
namespace {

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

void expectSameResult(const GradientResult& a, const GradientResult& b)
{
    EXPECT_EQ(bits(a.holdup), bits(b.holdup));
    EXPECT_EQ(bits(a.reynolds), bits(b.reynolds));
    EXPECT_EQ(bits(a.friction), bits(b.friction));
    EXPECT_EQ(bits(a.elevation), bits(b.elevation));
    EXPECT_EQ(bits(a.acceleration), bits(b.acceleration));
    EXPECT_EQ(bits(a.total), bits(b.total));
    EXPECT_EQ(a.pattern, b.pattern);
}

// Vertical tubing at 1,700 psia (the fluid of Brill & Mukherjee's Example 3.2) at the angle and
// superficial velocities asked for.
SegmentGradientArgs step(double angle, double vsl, double vsg)
{
    SegmentGradientArgs s;
    s.angle = angle;
    s.diameter = 0.5;
    s.relativeRoughness = 0.00006 / 0.5;
    s.pressure = 1700.0;
    s.mixtureVelocity = vsl + vsg;
    s.noSlipHoldup = vsl / (vsl + vsg);
    s.gasDensity = 5.88;
    s.liquidDensity = 47.61;
    s.gasViscosity = 0.016;
    s.liquidViscosity = 0.97;
    s.liquidVelocityNumber = 1.938 * vsl * std::pow(47.61 / 8.41, 0.25);
    s.surfaceTension = 8.41;
    return s;
}

TEST(GradientMemo, CallsInATraverseOrderGiveTheUncachedGradients)
{
    GradientMemo memo;
    const double angles[] = {0.0, 0.0, 30.0, std::nextafter(30.0, 31.0), 90.0, 120.0, 120.0, 0.0};
    // Segregated, transition, intermittent and distributed flow, and a gas and a liquid column.
    const double velocities[][2] = {{0.05, 0.3},  {0.2, 1.5},   {3.97, 3.86}, {8.0, 30.0},
                                    {3.97, 3.86}, {1e-4, 40.0}, {6.0, 1e-5},  {0.05, 0.3}};
    for (double angle : angles)
        for (const auto& [vsl, vsg] : velocities) {
            SCOPED_TRACE(testing::Message() << "angle " << angle << " vsL " << vsl << " vsg " << vsg);
            SegmentGradientArgs plain = step(angle, vsl, vsg);
            SegmentGradientArgs cached = plain;
            cached.memo = &memo;
            expectSameResult(BeggsBrillGradient(cached), BeggsBrillGradient(plain));
            cached.holdupCorrection = plain.holdupCorrection = 1;
            expectSameResult(BeggsBrillGradient(cached), BeggsBrillGradient(plain));
            expectSameResult(MinamiBeggsBrillGradient(cached), MinamiBeggsBrillGradient(plain));
            expectSameResult(HagedornBrownGradient(cached), HagedornBrownGradient(plain));
            EXPECT_EQ(bits(elevationGradient(47.61, angle, &memo)), bits(elevationGradient(47.61, angle)));
        }
}

// Orkiszewski's slug flow takes the diameter's logarithm and powers from the memo: diameters that
// alternate or differ in the last bit, at mixture velocities on both sides of 10 ft/s.
TEST(GradientMemo, OrkiszewskiSlugFlowAcrossDiameters)
{
    GradientMemo memo;
    const double diameters[] = {0.5, 0.5, std::nextafter(0.5, 1.0), 0.2, 0.5, 0.2};
    const double velocities[][2] = {{1.5, 2.0}, {3.97, 3.86}, {4.0, 9.0}, {3.0, 12.0}};
    for (double d : diameters)
        for (const auto& [vsl, vsg] : velocities) {
            SCOPED_TRACE(testing::Message() << "d " << d << " vsL " << vsl << " vsg " << vsg);
            SegmentGradientArgs plain = step(0.0, vsl, vsg);
            const double x25 = std::pow(plain.liquidDensity / plain.surfaceTension, 0.25);
            plain.diameter = d;
            plain.relativeRoughness = 0.00006 / d;
            plain.gasVelocityNumber = 1.938 * vsg * x25;
            plain.diameterNumber = 120.872 * d * std::sqrt(plain.liquidDensity / plain.surfaceTension);
            plain.liquidViscosityNumber = 0.0045;
            SegmentGradientArgs cached = plain;
            cached.memo = &memo;
            const GradientResult expected = OrkiszewskiGradient(plain);
            expectSameResult(OrkiszewskiGradient(cached), expected);
        }
}

}  // namespace
}  // namespace tavik

// Calculations the library runs into its own records: the bottom-hole pressure from a gauge, and
// the deepest lift-gas entry.
#include "tavik.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Fed as a gauge pressure, to check that the answer is never NaN.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The TVD per foot of MD along the 30-degree part of the well.
const double kCos30 = std::cos(M_PI / 6.0);

class GaugeAndLift : public ::testing::Test {
protected:
    // Each test runs with TAVIK_ERROR_REPORT set this way, overwriting any value the environment
    // gave.
    void SetUp() override { ::setenv("TAVIK_ERROR_REPORT", "", 1); }

    // An oil well of 2.441 in tubing, Hagedorn-Brown, pressure known at the top.
    static std::unique_ptr<HydraulicsStructure> oilWell()
    {
        auto hs = std::make_unique<HydraulicsStructure>();
        hs->PrimaryPhase = 0;
        hs->liquid = 1000.0;
        hs->wcut = 20.0;
        hs->gor = 400.0;
        hs->gas = 400.0;
        hs->api = 35.0;
        hs->spgg = 0.65;
        hs->spgw = 1.07;
        hs->VBseppress = 100.0;
        hs->VBseptemp = 60.0;
        hs->pressure = 200.0;
        hs->surtemp = 60.0;
        hs->tbh = 200.0;
        hs->deltafactor = 1.0;
        hs->SolveTolPsi = 0.1;
        hs->erosCfactor = 100.0;
        hs->gorcorl = 2;
        hs->a1 = 1.119276;
        hs->a2 = 0.27937;
        return hs;
    }

    // Every segment gets the same tubing, roughness and correlation 1. The TVD list must have as
    // many entries as the MD list, since nsegs comes from MD alone.
    static void setSegments(HydraulicsStructure& hs, std::initializer_list<double> md,
                            std::initializer_list<double> tvd)
    {
        int i = 0;
        for (double v : md) {
            hs.meadep[i] = v;
            hs.tubeid[i] = 2.441;
            hs.rough[i] = 0.0006;
            hs.correlation[i] = 1;
            ++i;
        }
        hs.nsegs = i;
        i = 0;
        for (double v : tvd)
            hs.tvd[i++] = v;
    }

    // Takes the record by value, so the caller's copy is untouched, and expects the traverse to
    // report TAVIK_ZIDODIZ_DONE.
    static double traverse(HydraulicsStructure hs)
    {
        auto out = std::make_unique<MPOStructure>();
        double answer = 0.0;
        EXPECT_EQ(zidodiz(&hs, &answer, out.get(), nullptr, nullptr, nullptr, nullptr), TAVIK_ZIDODIZ_DONE);
        return answer;
    }
};

// Vertical to 1000 ft, then straight at 30 degrees: segment ends at 1000, 3000, 5000 and 7000 ft
// MD. The gauge at 4000 ft MD lies at 1000 + 3000 cos 30 ft TVD; the well below it is two
// segments of 1000 and 3000 ft MD from the gauge.
TEST_F(GaugeAndLift, GaugeReadingGivesTheTraverseFromTheGaugeDepth)
{
    auto hs = oilWell();
    setSegments(*hs, {1000, 3000, 5000, 7000},
                {1000, 1000 + 2000 * kCos30, 1000 + 4000 * kCos30, 1000 + 6000 * kCos30});
    // A byte copy to show afterwards that GetFBHPFromGauge leaves the caller's record as it was.
    const auto before = std::make_unique<HydraulicsStructure>(*hs);
    double gaugePressure = 1500.0;
    double gaugeMd = 4000.0;
    const double fromGauge = GetFBHPFromGauge(hs.get(), &gaugePressure, &gaugeMd);
    EXPECT_EQ(std::memcmp(hs.get(), before.get(), sizeof *hs), 0) << "the caller's record";

    // 1000 + 3000 * 0.866 gives about 3598 ft TVD.
    const double gaugeTvd = 1000.0 + 3000.0 * kCos30;
    auto below = oilWell();
    setSegments(*below, {1000, 3000}, {1000 * kCos30, 3000 * kCos30});
    below->pressure = gaugePressure;
    // The temperature is taken on the straight line from 60 F at the surface to tbh, 200 F, at the
    // total TVD of about 6196 ft. At 3598 ft that is about 60 + 140 * 0.581, or 141 F.
    below->surtemp = 60.0 + 140.0 * gaugeTvd / (1000.0 + 6000.0 * kCos30);
    const double direct = traverse(*below);
    EXPECT_GT(direct, gaugePressure);
    // 99999 is the answer to bad input, so a real answer must stay below it.
    EXPECT_LT(direct, 99999.0);
    EXPECT_NEAR(fromGauge, direct, 1e-6 * direct);

    // The gauge pressure is the top pressure of what lies below it, whatever the record says.
    hs->presloc = 1;
    EXPECT_NEAR(GetFBHPFromGauge(hs.get(), &gaugePressure, &gaugeMd), direct, 1e-6 * direct);
}

TEST_F(GaugeAndLift, GaugeBadInput)
{
    auto hs = oilWell();
    setSegments(*hs, {5000}, {5000});
    double p = 1500.0, md = 2000.0;
    // A missing record, pressure or depth, or no segments, answers 99999.
    EXPECT_EQ(GetFBHPFromGauge(nullptr, &p, &md), 99999.0);
    EXPECT_EQ(GetFBHPFromGauge(hs.get(), nullptr, &md), 99999.0);
    EXPECT_EQ(GetFBHPFromGauge(hs.get(), &p, nullptr), 99999.0);
    hs->nsegs = 0;
    EXPECT_EQ(GetFBHPFromGauge(hs.get(), &p, &md), 99999.0);
    hs->nsegs = 1;
    // For a zero, negative or NaN gauge pressure, only a non-NaN answer is required.
    for (double bad : {0.0, -100.0, kNaN}) {
        double gaugePressure = bad;
        const double answer = GetFBHPFromGauge(hs.get(), &gaugePressure, &md);
        EXPECT_FALSE(std::isnan(answer)) << bad;
    }
}

// The casing line a + b TVD against the tubing pressures of the run with the gas at the bottom.
TEST_F(GaugeAndLift, DeepestLiftDepthIsTheDeepestPointBelowTheCasingLine)
{
    auto hs = oilWell();
    setSegments(*hs, {2000, 4000, 6000}, {2000, 4000, 6000});
    struct Case {
        double a, b;
        const char* why;
    };
    const Case cases[] = {
        {0.0, 0.0, "the casing line never exceeds the tubing pressure"},
        {1e5, 0.0, "it always does: the deepest point"},
        {600.0, 0.12, "it crosses the tubing pressures"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so nothing one call leaves in the record reaches the next.
        auto record = std::make_unique<HydraulicsStructure>(*hs);
        double a = c.a, b = c.b, tvdOut = -7.0, mdOut = -7.0;
        const double depth = GetMaxLiftTVDepth(record.get(), &a, &b, &tvdOut, &mdOut);

        std::array<double, 200> tvd{}, md{}, prs{};
        const int32_t tvdItem = 2, mdItem = 1, prsItem = 3;
        // Items 2, 1 and 3 are read back as TVD, MD and pressure from the run GetMaxLiftTVDepth
        // made, and the call gives the point count.
        const int32_t count = tavikGetResultArray(&tvdItem, tvd.data());
        tavikGetResultArray(&mdItem, md.data());
        tavikGetResultArray(&prsItem, prs.data());
        ASSERT_GT(count, 1) << c.why;
        int deepest = -1;
        // Scans up from the deepest point for the first where the casing line a + b * TVD is above
        // the tubing pressure.
        for (int k = count - 1; k >= 0 && deepest < 0; --k)
            if (a + b * tvd[k] > prs[k])
                deepest = k;
        // With no such point, the depth is the last TVD capped at 6000 ft, and both outputs keep
        // their -7 sentinel.
        if (deepest < 0) {
            EXPECT_DOUBLE_EQ(depth, std::min(6000.0, tvd[count - 1])) << c.why;
            EXPECT_EQ(tvdOut, -7.0) << c.why;
            EXPECT_EQ(mdOut, -7.0) << c.why;
        } else {
            EXPECT_DOUBLE_EQ(depth, tvd[deepest]) << c.why;
            // The outputs are whole feet, truncated.
            EXPECT_EQ(tvdOut, std::trunc(tvd[deepest])) << c.why;
            EXPECT_EQ(mdOut, std::trunc(md[deepest])) << c.why;
        }
        // Only the sloped line crosses the pressures, so its point lies strictly between the first
        // and the last.
        if (c.b > 0.0) {
            EXPECT_GT(deepest, 0) << c.why;
            EXPECT_LT(deepest, count - 1) << c.why;
        }
    }
}

TEST_F(GaugeAndLift, LiftDepthKeepsTheCallersInjectionDepth)
{
    auto hs = oilWell();
    setSegments(*hs, {2000, 4000, 6000}, {2000, 4000, 6000});
    // One gas injection point at 3000 ft MD, which the call must leave as it found it.
    hs->gaslft_opt = 1;
    hs->Numinjdep = 1;
    hs->glVolOpt = 1;
    hs->glinjMdep[0] = 3000.0;
    hs->glrate[0] = 300.0;
    hs->glgrav = 0.65;
    hs->glplift = 1000.0;
    hs->gltemp = 60.0;
    double a = 900.0, b = 0.02, tvdOut = 0.0, mdOut = 0.0;
    const double depth = GetMaxLiftTVDepth(hs.get(), &a, &b, &tvdOut, &mdOut);
    EXPECT_GT(depth, 0.0);
    EXPECT_LE(depth, 6000.0);
    EXPECT_EQ(hs->glinjMdep[0], 3000.0);
}

TEST_F(GaugeAndLift, LiftDepthBadInput)
{
    auto hs = oilWell();
    setSegments(*hs, {2000}, {2000});
    double a = 900.0, b = 0.02, tvdOut = 0.0, mdOut = 0.0;
    // A missing record, slope or MD output answers -999, as does a record of 101 segments.
    EXPECT_EQ(GetMaxLiftTVDepth(nullptr, &a, &b, &tvdOut, &mdOut), -999.0);
    EXPECT_EQ(GetMaxLiftTVDepth(hs.get(), &a, nullptr, &tvdOut, &mdOut), -999.0);
    EXPECT_EQ(GetMaxLiftTVDepth(hs.get(), &a, &b, &tvdOut, nullptr), -999.0);
    hs->nsegs = 101;
    EXPECT_EQ(GetMaxLiftTVDepth(hs.get(), &a, &b, &tvdOut, &mdOut), -999.0);
}

}  // namespace

// Cutting a well description at a true vertical depth.
#include "tavik.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A segment at 30 degrees gains cos 30 ft of vertical depth per foot of measured length.
const double kCos30 = std::cos(M_PI / 6.0);

// Vertical to 1000 ft, then straight at 30 degrees from vertical: segment ends at 1000, 3000,
// 5000 and 7000 ft MD. Every per-segment value differs, so a segment's values can be followed.
std::unique_ptr<HydraulicsStructure> deviatedWell()
{
    auto hs = std::make_unique<HydraulicsStructure>();
    hs->nsegs = 4;
    for (int i = 0; i < 4; ++i) {
        // For example, segment 1 runs from 1000 to 3000 ft MD, and its TVD ends at 1000 + 2000 cos
        // 30, about 2732 ft. The bottom is near 6196 ft TVD.
        hs->meadep[i] = i == 0 ? 1000.0 : 1000.0 + 2000.0 * i;
        hs->tvd[i] = i == 0 ? 1000.0 : 1000.0 + 2000.0 * i * kCos30;
        hs->angle[i] = i == 0 ? 0.0 : 30.0;
        hs->tubeid[i] = 2.0 + 0.1 * i;
        hs->tubeod[i] = 2.5 + 0.1 * i;
        hs->caseid[i] = 6.0 + 0.1 * i;
        hs->rough[i] = 0.001 * (i + 1);
        hs->tmpbeg[i] = 100.0 + 10.0 * i;
        hs->flow_opt[i] = i % 3;
        hs->correlation[i] = i + 1;
    }
    hs->length_opt[0] = 0;
    hs->surtemp = 60.0;
    // The temperatures at 60 F at the surface and 200 F at the bottom define a straight line over
    // the bottom's TVD, which the clip tests use to check rescaled temperatures.
    hs->tbh = 200.0;
    return hs;
}

TEST(ClipBottomOffHydraulicsStructure, TheLastSegmentEndsAtTheCut)
{
    struct Case {
        double cut;
        int nsegs;
        const char* why;
    };
    // For example, a cut at 4000 ft lies between tvd[1] (about 2732) and tvd[2] (about 4464), so
    // three segments remain.
    const Case cases[] = {
        {4000.0, 3, "inside the third segment"},
        {1000.0 + 2000.0 * kCos30, 2, "exactly at the end of the second segment"},
        {400.0, 1, "above the first segment end"},
        {1000.0 + 6000.0 * kCos30 - 1.0, 4, "just above the bottom"},
    };
    for (const Case& c : cases) {
        auto hs = deviatedWell();
        double cut = c.cut;
        // The expected measured depth is found before clipping, because the clip rewrites the
        // record.
        const double mdCut = GetMDFromTVD(hs.get(), &cut);
        EXPECT_EQ(ClipBottomOffHydraulicsStructure(hs.get(), c.cut), 1) << c.why;
        EXPECT_EQ(hs->nsegs, c.nsegs) << c.why;
        EXPECT_DOUBLE_EQ(hs->tvd[hs->nsegs - 1], c.cut) << c.why;
        EXPECT_NEAR(hs->meadep[hs->nsegs - 1], mdCut, 1e-9) << c.why;
        EXPECT_NEAR(hs->tbh, 60.0 + 140.0 * c.cut / (1000.0 + 6000.0 * kCos30), 1e-9) << c.why;
    }
}

TEST(ClipBottomOffHydraulicsStructure, TheTemperatureAtTheCutIsInterpolated)
{
    auto hs = deviatedWell();
    const double cut = (hs->tvd[1] + hs->tvd[2]) / 2.0;
    ClipBottomOffHydraulicsStructure(hs.get(), cut);
    EXPECT_NEAR(hs->tmpbeg[2], 115.0, 1e-9);  // halfway from 110 F to 120 F
}

TEST(ClipBottomOffHydraulicsStructure, KeepsTheRestrictionsAboveTheCut)
{
    // A vertical well, so the measured depth at the cut is the cut.
    struct Case {
        double cut;
        int kept;
    };
    // Restrictions sit at 500 and 800 ft. A cut exactly at 800 keeps both, so a restriction at the
    // cut counts as above it.
    const Case cases[] = {{900.0, 2}, {600.0, 1}, {400.0, 0}, {800.0, 2}};
    for (const Case& c : cases) {
        HydraulicsStructure hs{};
        hs.nsegs = 2;
        hs.meadep[0] = hs.tvd[0] = 700.0;
        hs.meadep[1] = hs.tvd[1] = 1000.0;
        hs.nRestrictions = 2;
        hs.resmd[0] = 500.0;
        hs.resmd[1] = 800.0;
        hs.resdiam[0] = 0.5;
        hs.resdiam[1] = 0.75;
        EXPECT_EQ(ClipBottomOffHydraulicsStructure(&hs, c.cut), 1);
        EXPECT_EQ(hs.nRestrictions, c.kept) << c.cut;
        for (int i = 0; i < c.kept; ++i)
            EXPECT_LE(hs.resmd[i], c.cut);
    }
}

TEST(ClipTopOffHydraulicsStructure, ReReferencesWhatRemainsToTheCut)
{
    auto hs = deviatedWell();
    const auto original = std::make_unique<HydraulicsStructure>(*hs);
    // The cut's TVD lies 2500 ft of measured length into the 30-degree section, so its MD is 1000
    // + 2500 = 3500.
    const double cut = 1000.0 + 2500.0 * kCos30;  // 3500 ft MD, inside the third segment
    hs->nRestrictions = 3;
    const double resmd[] = {1200.0, 3500.0, 6000.0};
    for (int i = 0; i < 3; ++i) {
        hs->resmd[i] = resmd[i];
        hs->resdiam[i] = 0.25 * (i + 1);
        hs->rescrltn[i] = i + 1;
    }
    hs->gaslft_opt = 1;
    hs->Numinjdep = 2;
    hs->glinjMdep[0] = 2000.0;
    hs->glinjMdep[1] = 5500.0;
    hs->glrate[0] = 100.0;
    hs->glrate[1] = 300.0;
    hs->rescrltn[TAVIK_KNEE_SEGMENT_ENTRY] = 4;

    EXPECT_EQ(ClipTopOffHydraulicsStructure(hs.get(), cut), 1);
    ASSERT_EQ(hs->nsegs, 2);
    for (int i = 0; i < 2; ++i) {
        // Segments 2 and 3 move up to entries 0 and 1, shifted by the cut's MD and TVD.
        const int from = i + 2;
        EXPECT_NEAR(hs->meadep[i], original->meadep[from] - 3500.0, 1e-6);
        EXPECT_NEAR(hs->tvd[i], original->tvd[from] - cut, 1e-9);
        EXPECT_EQ(hs->tubeid[i], original->tubeid[from]);
        EXPECT_EQ(hs->tubeod[i], original->tubeod[from]);
        EXPECT_EQ(hs->caseid[i], original->caseid[from]);
        EXPECT_EQ(hs->tmpbeg[i], original->tmpbeg[from]);
        EXPECT_EQ(hs->angle[i], original->angle[from]);
        EXPECT_EQ(hs->rough[i], original->rough[from]);
        EXPECT_EQ(hs->flow_opt[i], original->flow_opt[from]);
        EXPECT_EQ(hs->correlation[i], original->correlation[from]);
    }
    // Entries past the new count are zeroed.
    EXPECT_EQ(hs->meadep[2], 0.0);
    EXPECT_EQ(hs->tvd[3], 0.0);
    // The new surface temperature is the old line's value at the cut's TVD.
    EXPECT_NEAR(hs->surtemp, 60.0 + 140.0 * cut / original->tvd[3], 1e-9);

    // Restrictions at or above the cut go; the one below keeps its size and method.
    ASSERT_EQ(hs->nRestrictions, 1);
    // The restriction at 1200 lies above the cut and the one at 3500 lies at it, so both go. The
    // one at 6000 ft MD moves to 6000 - 3500 = 2500 and keeps the third entry's size and method.
    EXPECT_NEAR(hs->resmd[0], 2500.0, 1e-6);
    EXPECT_EQ(hs->resdiam[0], 0.75);
    EXPECT_EQ(hs->rescrltn[0], 3);
    // So do the gas-injection points.
    ASSERT_EQ(hs->Numinjdep, 1);
    // The point at 2000 lies above the cut and goes. The one at 5500 becomes 2000, with its rate
    // of 300.
    EXPECT_NEAR(hs->glinjMdep[0], 2000.0, 1e-6);
    EXPECT_EQ(hs->glrate[0], 300.0);
    // The temperature knee counts segments from the new top.
    EXPECT_EQ(hs->rescrltn[TAVIK_KNEE_SEGMENT_ENTRY], 2);
}

TEST(ClipTopOffHydraulicsStructure, AOneSegmentWellShortens)
{
    HydraulicsStructure hs{};
    hs.nsegs = 1;
    hs.meadep[0] = 2000.0;
    hs.tvd[0] = 1000.0;
    hs.nRestrictions = 1;
    hs.resmd[0] = 1500.0;
    // Measured length here runs 2 ft per foot of TVD. A 250 ft cut is therefore 500 ft MD, leaving
    // 1500 MD and 750 TVD.
    EXPECT_EQ(ClipTopOffHydraulicsStructure(&hs, 250.0), 1);
    EXPECT_DOUBLE_EQ(hs.meadep[0], 1500.0);
    EXPECT_DOUBLE_EQ(hs.tvd[0], 750.0);
    ASSERT_EQ(hs.nRestrictions, 1);
    EXPECT_DOUBLE_EQ(hs.resmd[0], 1000.0);  // 500 ft MD lay above the cut
}

TEST(ClipWell, CutsOutsideTheWellChangeNothing)
{
    struct Case {
        bool top;
        double cut;
        int expected;
        const char* why;
    };
    const double bottom = 1000.0 + 6000.0 * kCos30;
    // A top cut at or below the bottom, or at the surface, returns 1 and leaves the record
    // unchanged. A bottom cut at the surface or above it returns 0, and NaN is refused by both.
    const Case cases[] = {
        {true, bottom, 1, "top off at the bottom"},
        {true, bottom + 10.0, 1, "top off below the bottom"},
        {true, 0.0, 1, "top off at the surface"},
        {true, kNaN, 0, "not a number"},
        {false, bottom, 1, "bottom off at the bottom"},
        {false, 1e9, 1, "bottom off far below"},
        {false, 0.0, 0, "bottom off at the surface would leave no well"},
        {false, -50.0, 0, "above the surface"},
        {false, kNaN, 0, "not a number"},
    };
    for (const Case& c : cases) {
        auto hs = deviatedWell();
        const auto before = std::make_unique<HydraulicsStructure>(*hs);
        const int result =
            c.top ? ClipTopOffHydraulicsStructure(hs.get(), c.cut) : ClipBottomOffHydraulicsStructure(hs.get(), c.cut);
        EXPECT_EQ(result, c.expected) << c.why;
        // Each case must leave the record byte for byte as it was.
        EXPECT_EQ(std::memcmp(hs.get(), before.get(), sizeof *hs), 0) << c.why;
    }
}

TEST(ClipWell, UnusableRecordsAreRefused)
{
    // Zero, negative and 101-segment counts are all refused by both clips, which leave the record
    // unchanged.
    for (int nsegs : {0, -1, 101}) {
        auto hs = deviatedWell();
        hs->nsegs = nsegs;
        const auto before = std::make_unique<HydraulicsStructure>(*hs);
        EXPECT_EQ(ClipTopOffHydraulicsStructure(hs.get(), 500.0), 0) << nsegs;
        EXPECT_EQ(ClipBottomOffHydraulicsStructure(hs.get(), 500.0), 0) << nsegs;
        EXPECT_EQ(std::memcmp(hs.get(), before.get(), sizeof *hs), 0) << nsegs;
    }
    EXPECT_EQ(ClipTopOffHydraulicsStructure(nullptr, 500.0), 0);
    EXPECT_EQ(ClipBottomOffHydraulicsStructure(nullptr, 500.0), 0);

    // A restriction count beyond its capacity is read as the capacity: the reserved entries from
    // 40 on are never moved.
    auto hs = deviatedWell();
    // The count 5000 lies far beyond the restriction arrays. After the clip the count is at most
    // TAVIK_MAX_RESTRICTIONS.
    hs->nRestrictions = 5000;
    hs->resdiam[TAVIK_KNEE_TEMPERATURE_ENTRY] = 123.0;
    EXPECT_EQ(ClipTopOffHydraulicsStructure(hs.get(), 2000.0), 1);
    EXPECT_LE(hs->nRestrictions, TAVIK_MAX_RESTRICTIONS);
    EXPECT_EQ(hs->resdiam[TAVIK_KNEE_TEMPERATURE_ENTRY], 123.0);
}

}  // namespace

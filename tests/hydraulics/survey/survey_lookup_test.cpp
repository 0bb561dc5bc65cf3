// Survey lookups between measured and true vertical depth.
#include "tavik.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<HydraulicsStructure> surveyOf(std::initializer_list<double> md, std::initializer_list<double> tvd)
{
    auto hs = std::make_unique<HydraulicsStructure>();
    int i = 0;
    for (double v : md)
        hs->meadep[i++] = v;
    hs->nsegs = i;
    i = 0;
    for (double v : tvd)
        hs->tvd[i++] = v;
    return hs;
}

double mdAt(HydraulicsStructure& hs, double tvd) { return GetMDFromTVD(&hs, &tvd); }

double tvdAt(HydraulicsStructure& hs, double md) { return GetTVDFromMD(&hs, &md); }

TEST(SurveyLookup, VerticalWellIsTheIdentity)
{
    auto three = surveyOf({1000, 3000, 5000}, {1000, 3000, 5000});
    auto one = surveyOf({4000}, {4000});
    for (HydraulicsStructure* hs : {three.get(), one.get()}) {
        for (double depth : {0.5, 400.0, 1000.0, 2222.0, 4999.0, 5000.0, 7500.0}) {
            EXPECT_NEAR(mdAt(*hs, depth), depth, 1e-9) << hs->nsegs << " segments, " << depth;
            EXPECT_NEAR(tvdAt(*hs, depth), depth, 1e-9) << hs->nsegs << " segments, " << depth;
        }
    }
}

// Vertical to 1000 ft, then building 3 degrees per 100 ft to 60 degrees and holding it, with
// survey stations every 250 ft MD; TVD along circular arcs (minimum curvature).
std::unique_ptr<HydraulicsStructure> buildAndHoldWell()
{
    auto hs = std::make_unique<HydraulicsStructure>();
    const double radius = 100.0 / (3.0 * M_PI / 180.0);
    const double kickOff = 1000.0;
    const double endOfBuild = kickOff + 2000.0;  // 60 degrees at 3 per 100 ft
    auto tvdAtMd = [&](double md) {
        if (md <= kickOff)
            return md;
        const double built = std::min(md, endOfBuild) - kickOff;
        const double tvd = kickOff + radius * std::sin(built / radius);
        return tvd + std::max(md - endOfBuild, 0.0) * std::cos(M_PI / 3.0);
    };
    hs->nsegs = 40;
    for (int i = 0; i < hs->nsegs; ++i) {
        hs->meadep[i] = 250.0 * (i + 1);
        hs->tvd[i] = tvdAtMd(hs->meadep[i]);
    }
    return hs;
}

TEST(SurveyLookup, DeviatedWellRoundTrips)
{
    auto hs = buildAndHoldWell();
    // Each direction is quadratic through three stations, so neither is the exact inverse of the
    // other where the survey bends: a quarter of a foot on 250 ft stations.
    for (double md : {300.0, 1000.0, 1130.0, 2222.0, 2990.0, 3001.0, 6543.0, 9999.0}) {
        const double tvd = tvdAt(*hs, md);
        EXPECT_NEAR(mdAt(*hs, tvd), md, 0.25) << md;
    }
    // In the straight hold section the round trip is exact.
    EXPECT_NEAR(mdAt(*hs, tvdAt(*hs, 6543.0)), 6543.0, 1e-9);
    // At the stations both directions are exact.
    EXPECT_DOUBLE_EQ(tvdAt(*hs, 4000.0), hs->tvd[15]);
    EXPECT_DOUBLE_EQ(mdAt(*hs, hs->tvd[15]), 4000.0);
}

TEST(SurveyLookup, OneSegmentWellIsAStraightLineFromTheSurface)
{
    auto hs = surveyOf({2000}, {1000});
    EXPECT_DOUBLE_EQ(tvdAt(*hs, 500.0), 250.0);
    EXPECT_DOUBLE_EQ(mdAt(*hs, 250.0), 500.0);
    EXPECT_DOUBLE_EQ(tvdAt(*hs, 3000.0), 1500.0);  // extended beyond the bottom
}

TEST(SurveyLookup, AboveTheFirstSegmentEndComesFromTheSurfacePoint)
{
    auto hs = surveyOf({1000, 3000}, {1000, 2000});
    EXPECT_DOUBLE_EQ(mdAt(*hs, 500.0), 500.0);
    EXPECT_DOUBLE_EQ(tvdAt(*hs, 500.0), 500.0);
}

TEST(SurveyLookup, SurfaceAndBadInput)
{
    auto hs = surveyOf({1000, 3000}, {1000, 2000});
    for (double depth : {0.0, -100.0}) {
        EXPECT_EQ(mdAt(*hs, depth), 0.0) << depth;
        EXPECT_EQ(tvdAt(*hs, depth), 0.0) << depth;
    }
    // A depth that is no number has no depth to answer: the getters' "not there".
    for (double depth : {kNaN, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(mdAt(*hs, depth), -999.0) << depth;
        EXPECT_EQ(tvdAt(*hs, depth), -999.0) << depth;
    }
    for (int nsegs : {0, -3, 101}) {
        hs->nsegs = nsegs;
        EXPECT_EQ(mdAt(*hs, 500.0), -999.0) << nsegs;
        EXPECT_EQ(tvdAt(*hs, 500.0), -999.0) << nsegs;
    }
    double depth = 500.0;
    EXPECT_EQ(GetMDFromTVD(nullptr, &depth), -999.0);
    EXPECT_EQ(GetTVDFromMD(hs.get(), nullptr), -999.0);
}

}  // namespace

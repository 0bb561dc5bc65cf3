// The special tabulated PVT (options 30 and 40) on its built-in synthetic data set
// (hydraulics/data/special_pvt_data.inc: not field data). Table values below are that file's rows.
#include "special_pvt/special_pvt.h"

#include "fluid/pvt_point.h"

#include "../fluid/error_report_capture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavik {
namespace {

struct Lookup {
    double m = 0.0, bo = 0.0, rs = 0.0;
};

Lookup lookup(int32_t zone, double p, double depth)
{
    Lookup l;
    EXPECT_TRUE(InterpolateZoneSets(zone, p, depth, l.m, l.bo, l.rs));
    return l;
}

double linear(double p, double p0, double v0, double p1, double v1) { return v1 + (v0 - v1) * (p - p1) / (p0 - p1); }

TEST(SpecialPvt, ReferenceDepthsGiveTheirOwnSet)
{
    // Zone 0 at 2,600 psia, a tabulated pressure of both sets (row 7 of each).
    const Lookup deep = lookup(0, 2600.0, 8000.0);
    EXPECT_DOUBLE_EQ(deep.bo, 1.36100);
    EXPECT_DOUBLE_EQ(deep.rs, 620.00);
    EXPECT_DOUBLE_EQ(deep.m, -0.00574);
    const Lookup shallow = lookup(0, 2600.0, 6000.0);
    EXPECT_DOUBLE_EQ(shallow.bo, 1.30078);
    EXPECT_DOUBLE_EQ(shallow.rs, 520.00);
    EXPECT_DOUBLE_EQ(shallow.m, 0.11275);
    // Half way between the depths, half way between the sets; beyond them, extrapolated.
    EXPECT_NEAR(lookup(0, 2600.0, 7000.0).rs, 570.0, 1e-12);
    EXPECT_NEAR(lookup(0, 2600.0, 9000.0).rs, 670.0, 1e-12);
}

TEST(SpecialPvt, PressuresBetweenAndBeyondTheRows)
{
    // Between rows 8 and 9 of zone 0's first set.
    EXPECT_NEAR(lookup(0, 2400.0, 8000.0).rs, linear(2400.0, 2600.0, 620.0, 2257.1, 545.91), 1e-9);
    // Below the lowest row: along the last two rows (542.9 and 200.0 psia).
    EXPECT_NEAR(lookup(0, 100.0, 8000.0).bo, linear(100.0, 542.9, 1.10327, 200.0, 1.05390), 1e-12);
    // Above the highest row: along the first two rows (5,000 and 4,657.1 psia).
    EXPECT_NEAR(lookup(0, 5500.0, 8000.0).bo, linear(5500.0, 5000.0, 1.32834, 4657.1, 1.33300), 1e-12);
    // Zone 2's second set has 12 rows, ending at row 86 (200 psia); its extrapolation below uses
    // rows 85 and 86 and never reads past the data.
    EXPECT_NEAR(lookup(2, 100.0, 9000.0).rs, linear(100.0, 636.4, 137.30, 200.0, 48.45), 1e-9);
    EXPECT_NEAR(lookup(2, 1945.5, 9000.0).bo, 1.21074, 1e-12);
}

TEST(SpecialPvt, ZoneTablesAtTheirOwnTemperatureAreUncorrected)
{
    double p = 2600.0, t = 200.0, depth = 8000.0, mu = 0.0, bo = 0.0, rs = 0.0;
    int32_t zone = 0;
    ZoneTablePvt(&p, &t, &zone, &depth, &mu, &bo, &rs);
    EXPECT_DOUBLE_EQ(rs, 620.0);  // 1 + c1 (Tref - T) is exactly 1
    EXPECT_NEAR(bo, 1.36100, 1e-12);
    EXPECT_NEAR(std::log10(mu), -0.00574, 1e-9);
    // A hotter point: less gas in solution, a thinner oil.
    double hot = 250.0, muHot = 0.0, boHot = 0.0, rsHot = 0.0;
    ZoneTablePvt(&p, &hot, &zone, &depth, &muHot, &boHot, &rsHot);
    EXPECT_LT(rsHot, rs);
    EXPECT_LT(muHot, mu);
    EXPECT_GT(boHot, bo);
}

TEST(SpecialPvt, UnknownZoneWritesNothing)
{
    for (int32_t zone : {3, -1}) {
        double p = 2000.0, t = 150.0, depth = 8000.0, mu = -7.0, bo = -8.0, rs = -9.0;
        ZoneTablePvt(&p, &t, &zone, &depth, &mu, &bo, &rs);
        EXPECT_EQ(mu, -7.0);
        EXPECT_EQ(bo, -8.0);
        EXPECT_EQ(rs, -9.0);
    }
}

TEST(SpecialPvt, PolynomialBoIsContinuousAtTheKnee)
{
    // The knee lies at 2,000 psig.
    for (double t : {100.0, 200.0, 300.0}) {
        double atKnee = 2014.7, justAbove = 2014.7 + 1e-7, mu = 0.0, bo = 0.0, boAbove = 0.0, rs = 0.0;
        PolynomialPvt(&atKnee, &t, &mu, &bo, &rs);
        PolynomialPvt(&justAbove, &t, &mu, &boAbove, &rs);
        EXPECT_NEAR(boAbove, bo, 1e-9) << t;
        // Above the knee the oil is compressed: Bo falls with pressure.
        double higher = 4014.7, boHigher = 0.0;
        PolynomialPvt(&higher, &t, &mu, &boHigher, &rs);
        EXPECT_LT(boHigher, bo) << t;
    }
}

TEST(SpecialPvt, PolynomialBelowAtmosphericStaysFinite)
{
    double p = 10.0, t = 150.0, mu = 0.0, bo = 0.0, rs = 0.0;
    PolynomialPvt(&p, &t, &mu, &bo, &rs);
    EXPECT_TRUE(std::isfinite(mu));
    EXPECT_GT(mu, 0.0);
    EXPECT_DOUBLE_EQ(rs, 0.0);  // gauge pressure taken as 0
}

// The PVT point of a traverse with the built-in oil models plugged in.
struct SpecialPvtPoint : testing::Test {
    PvtPointInput in;
    PvtPointRecord rec;
    PvtPointResult out;
    SpecialPvtPoint()
    {
        in.T = 180.0;
        in.diameter = 2.441 / 12.0;
        in.area = 3.14159265 / 4.0 * in.diameter * in.diameter;
        in.waterGravity = 1.07;
        in.oilGravity = 141.5 / (35.0 + 131.5);
        in.liquidRate = 1000.0;
        in.oilRate = 800.0;
        in.gasMass = 0.5;
        in.oilMass = 2.4;
        in.waterMass = 0.8;
        in.zoneDepthOilModel = &ZoneTablePvt;
        in.pressureTemperatureOilModel = &PolynomialPvt;
        rec.p = 1500.0;
        rec.gasGravity = 0.75;
        rec.gor = 600.0;
        rec.api = 35.0;
        rec.waterCut = 20.0;
        rec.overRideWarnings = 1;
    }
};

TEST_F(SpecialPvtPoint, ZoneTablesReplaceTheOilProperties)
{
    in.specialPvtOptions = 30;
    in.nzone = 1;
    in.krudep = 8000.0;
    calcPvtPoint(in, rec, out);
    ASSERT_EQ(out.status, 0);
    double p = 1500.0, t = 180.0, depth = 8000.0, mu = 0.0, bo = 0.0, rs = 0.0;
    int32_t zone = 1;
    ZoneTablePvt(&p, &t, &zone, &depth, &mu, &bo, &rs);
    EXPECT_DOUBLE_EQ(out.bo, bo);
    EXPECT_DOUBLE_EQ(out.rs, rs);
    EXPECT_DOUBLE_EQ(out.oilViscosity, mu);
    EXPECT_DOUBLE_EQ(rec.gor, rs);
}

TEST_F(SpecialPvtPoint, PolynomialsReplaceTheOilProperties)
{
    in.specialPvtOptions = 40;
    calcPvtPoint(in, rec, out);
    ASSERT_EQ(out.status, 0);
    double p = 1500.0, t = 180.0, mu = 0.0, bo = 0.0, rs = 0.0;
    PolynomialPvt(&p, &t, &mu, &bo, &rs);
    EXPECT_DOUBLE_EQ(out.bo, bo);
    EXPECT_DOUBLE_EQ(out.rs, rs);
    EXPECT_DOUBLE_EQ(out.oilViscosity, mu);
}

TEST_F(SpecialPvtPoint, ZoneOutsideTheTablesFallsBackToTheCorrelations)
{
    PvtPointResult correlations;
    PvtPointRecord plain = rec;
    calcPvtPoint(in, plain, correlations);
    ErrorReportCapture report;
    in.specialPvtOptions = 30;
    in.nzone = 5;
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(report.lines(), 1);
    EXPECT_NE(report.text().find("zone 5"), std::string::npos);
    EXPECT_DOUBLE_EQ(out.bo, correlations.bo);
    EXPECT_DOUBLE_EQ(out.rs, correlations.rs);
    EXPECT_DOUBLE_EQ(out.oilViscosity, correlations.oilViscosity);
}

}  // namespace
}  // namespace tavik

#include "entry/survey.h"
#include "entry/temperature_profile.h"
#include "tavik.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Survey {
    double meadep[100] = {};
    double angle[100] = {};
    double tvd[100] = {};
    double lengths[100] = {};
    double increments[100] = {};
    double totalMD = -1.0;
    double totalTVD = -1.0;

    void complete(int n, int lengthOpt)
    {
        tavik::cal_physctab(n, lengthOpt, meadep, angle, tvd, &totalMD, &totalTVD, lengths, increments);
    }
};

}  // namespace

TEST(Survey, AnglesFromMeasuredAndVerticalDepths)
{
    Survey s;
    s.meadep[0] = 1000.0;
    s.tvd[0] = 866.0254;  // 30 degrees: cos 30 = 0.8660254
    s.meadep[1] = 2000.0;
    s.tvd[1] = 866.0254;  // level
    s.meadep[2] = 3000.0;
    s.tvd[2] = 1866.0254;  // vertical
    s.meadep[3] = 3500.0;
    s.tvd[3] = 1616.0254;  // climbing at 60 degrees above level
    s.complete(4, 0);
    EXPECT_NEAR(s.angle[0], 30.0, 1e-4);
    EXPECT_DOUBLE_EQ(s.angle[1], 90.001);
    EXPECT_DOUBLE_EQ(s.angle[2], 0.0);
    EXPECT_NEAR(s.angle[3], 180.0 - 60.0, 1e-4);
    EXPECT_DOUBLE_EQ(s.totalMD, 3500.0);
    EXPECT_NEAR(s.totalTVD, 1616.0254, 1e-9);
    EXPECT_DOUBLE_EQ(s.lengths[1], 1000.0);
    EXPECT_DOUBLE_EQ(s.increments[3], -250.0);
}

TEST(Survey, VerticalDepthFromMeasuredDepthAndAngle)
{
    Survey s;
    s.meadep[0] = 1000.0;
    s.angle[0] = 0.0;
    s.meadep[1] = 3000.0;
    s.angle[1] = 60.0;
    s.complete(2, 1);
    EXPECT_NEAR(s.tvd[0], 1000.0, 1e-9);
    EXPECT_NEAR(s.tvd[1], 2000.0, 1e-5);  // the degree constant has 9 digits
    EXPECT_NEAR(s.totalTVD, 2000.0, 1e-5);
}

TEST(Survey, MeasuredDepthFromVerticalDepthAndAngle)
{
    Survey s;
    s.tvd[0] = 500.0;
    s.angle[0] = 60.0;
    s.complete(1, 2);
    EXPECT_NEAR(s.meadep[0], 1000.0, 1e-5);
    EXPECT_NEAR(s.totalMD, 1000.0, 1e-5);
}

TEST(Survey, TinyTotalsBecomeOneFootAndBadSurveysGiveNoNaN)
{
    Survey s;
    s.meadep[0] = 100.0;
    s.tvd[0] = 0.0;  // a level pipeline
    s.complete(1, 0);
    EXPECT_EQ(s.totalTVD, 1.0);
    Survey bad;
    bad.meadep[0] = 100.0;
    bad.tvd[0] = -400.0;  // climbs further than its length
    bad.complete(1, 0);
    EXPECT_DOUBLE_EQ(bad.angle[0], 180.0);
    Survey none;
    none.complete(150, 0);  // a count past the arrays reads no further than 100 segments
    EXPECT_EQ(none.totalMD, 1.0);
}

TEST(Survey, ContinuesFromAFirstSegment)
{
    Survey s;
    for (int i = 0; i < 3; ++i) {
        s.meadep[i] = 1000.0 * (i + 1);
        s.tvd[i] = 900.0 * (i + 1);
    }
    s.totalMD = 0.0;
    s.totalTVD = 0.0;
    tavik::GetPhysicalPropertiesForTbgSegments(1, 3, 0, s.meadep, s.angle, s.tvd, &s.totalMD, &s.totalTVD, s.lengths,
                                               s.increments);
    EXPECT_DOUBLE_EQ(s.totalMD, 2000.0);
    EXPECT_DOUBLE_EQ(s.angle[0], 0.0) << "segment 0 is not touched";
    EXPECT_NEAR(s.angle[2], std::acos(0.9) * 57.2957795, 1e-9);
}

TEST(TemperatureProfile, LinearInMeasuredDepth)
{
    const double lengths[] = {1000.0, 3000.0};
    double tmpbeg[2] = {};
    double topT[2] = {};
    tavik::caltemp(2, lengths, 4000.0, 200.0, 60.0, tmpbeg, topT, 0, 0, 0.0, nullptr);
    EXPECT_DOUBLE_EQ(topT[0], 60.0);
    EXPECT_DOUBLE_EQ(tmpbeg[0], 95.0);
    EXPECT_DOUBLE_EQ(topT[1], 95.0);
    EXPECT_DOUBLE_EQ(tmpbeg[1], 200.0);
}

TEST(TemperatureProfile, KneeMakesTwoLinearLegs)
{
    const double lengths[] = {500.0, 500.0, 1000.0, 2000.0};
    double tmpbeg[4] = {};
    double topT[4] = {};
    // Surface 60 F, 40 F at the end of segment 2 (1000 ft, a cold sea floor), 200 F at 4000 ft.
    tavik::caltemp(4, lengths, 4000.0, 200.0, 60.0, tmpbeg, topT, 0, 2, 40.0, nullptr);
    EXPECT_DOUBLE_EQ(tmpbeg[0], 50.0);
    EXPECT_DOUBLE_EQ(tmpbeg[1], 40.0);
    EXPECT_DOUBLE_EQ(tmpbeg[2], 40.0 + 160.0 / 3.0);
    EXPECT_DOUBLE_EQ(tmpbeg[3], 200.0);
    EXPECT_DOUBLE_EQ(topT[2], 40.0);
}

TEST(TemperatureProfile, SuppliedTemperaturesAndBadCounts)
{
    double tmpbeg[3] = {80.0, 120.0, 150.0};
    double topT[3] = {};
    tavik::caltemp(3, nullptr, 1.0, 0.0, 60.0, tmpbeg, topT, 1, 0, 0.0, nullptr);
    EXPECT_EQ(topT[0], 60.0);
    EXPECT_EQ(topT[2], 120.0);
    double untouched[1] = {-1.0};
    const double lengths[] = {100.0};
    tavik::caltemp(0, lengths, 100.0, 200.0, 60.0, untouched, topT, 0, 0, 0.0, nullptr);
    EXPECT_EQ(untouched[0], -1.0) << "no segment: tmpbeg[-1] is never written";
    tavik::caltemp(1, lengths, 100.0, 200.0, 60.0, untouched, topT, 0, 7, 0.0, nullptr);
    EXPECT_EQ(untouched[0], 200.0) << "a knee outside the string is ignored";
}

// Ramey's form: T = Tbh - g (L - A (1 - exp(-L/A))) with the relaxation distance A.
TEST(ShiuBeggsTemperature, FollowsRameysFormAndItsBounds)
{
    const double pwh = 500.0, tbh = 200.0, d = 2.441, ql = 1000.0, qg = 500000.0, gg = 0.7, rho = 55.0, g = 0.015;
    const double w = ql * rho * 5.615 / 86400.0 + qg * gg * 0.0764 / 86400.0;
    const double a = 0.0149 * std::pow(w, 0.5253) * std::pow(rho, 2.9303) * std::pow(d, -0.2904) * std::pow(gg, 4.4146)
        * std::pow(pwh, 0.2219);
    for (double depth : {10.0, 1000.0, 5000.0}) {
        const double t = tavik::calShiuBeggsT(pwh, tbh, d, 0, 0, ql, qg, gg, depth, 0, rho, g);
        const double ramey = tbh - (depth - (1.0 - std::exp(-depth / a)) * a) * g;
        EXPECT_NEAR(t, std::max(ramey, tbh - g * depth), 1e-9) << depth;
        EXPECT_GE(t, tbh - g * depth) << "flowing fluid is never colder than the rock";
    }
    // No flow: no relaxation distance, the geothermal value; never below 32 F.
    EXPECT_DOUBLE_EQ(tavik::calShiuBeggsT(pwh, tbh, d, 0, 0, 0, 0, gg, 1000, 0, rho, g), 185.0);
    EXPECT_DOUBLE_EQ(tavik::calShiuBeggsT(pwh, 40.0, d, 0, 0, ql, qg, gg, 9000, 0, rho, g), 32.0);
    EXPECT_EQ(tavik::calShiuBeggsT(pwh, std::nan(""), d, 0, 0, ql, qg, gg, 100, 0, rho, g), TAVIK_FAILED_ANSWER);
    double t = 0.0;
    ::calShiuBeggsT(pwh, tbh, d, 0, 0, 0, 0, gg, 1000, 0, rho, g, &t);
    EXPECT_DOUBLE_EQ(t, 185.0);
    ::calShiuBeggsT(pwh, tbh, d, 0, 0, 0, 0, gg, 1000, 0, rho, g, nullptr);
}

// Solution GOR, bubble point, formation volume factor and dissolved/free gas gravities.
#include "fluid/black_oil.h"

#include "error_report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

double solutionGor(int32_t corl, double p, double T, double gg, double api, double gor, double sepT = 60.0,
                   double sepP = 100.0, double* corrected = nullptr)
{
    double rs = -1.0;
    double cg = 0.0;
    int32_t status = -1;
    calsolg(&p, &T, &gg, &api, &gor, &sepT, &sepP, &rs, &cg, &corl, &status);
    EXPECT_EQ(status, 0);
    if (corrected)
        *corrected = cg;
    return rs;
}

double bubblePoint(int32_t corl, double T, double gg, double api, double gor, double corrected)
{
    double pb = -1.0;
    int32_t status = -1;
    calpb(&T, &gg, &api, &gor, &corrected, &pb, &corl, &status);
    EXPECT_EQ(status, 0);
    return pb;
}

TEST(Standing, NomographExamples)
{
    // Standing, Volumetric and Phase Behavior of Oil Field Hydrocarbon Systems (1952), the
    // examples of his bubble-point and formation-volume-factor charts (also in McCain, The
    // Properties of Petroleum Fluids): 350 scf/stb, gas gravity 0.75, 30 API, 200 F give a bubble
    // point of 1930 psia and a bubble-point Bo of 1.22 bbl/stb. The equations reproduce the
    // charts within their reading accuracy (about 2 %).
    const double pb = bubblePoint(1, 200.0, 0.75, 30.0, 350.0, 0.75);
    EXPECT_NEAR(pb, 1930.0, 0.025 * 1930.0);

    const double T = 200.0, api = 30.0, gg = 0.75, gor = 350.0, rs = 350.0;
    double pbInOut = pb;
    double bo = 0.0;
    int32_t corl = 1;
    int32_t status = -1;
    calfvf(&T, &pb, &api, &gg, &gg, &pbInOut, &gor, &rs, &bo, &corl, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(bo, 1.22, 0.015);
}

TEST(VazquezBeggs, SolutionGorWithSeparatorCorrection)
{
    // Vazquez and Beggs (1980) in their published form: gas gravity 0.75, 35 API, 200 F,
    // 2000 psia, separator 60 F and 100 psia: corrected gravity 0.74445 and Rs 390.6 scf/stb. The
    // base-10 constants used here round the published ones, hence 0.3 %.
    double corrected = 0.0;
    const double rs = solutionGor(2, 2000.0, 200.0, 0.75, 35.0, 5000.0, 60.0, 100.0, &corrected);
    EXPECT_NEAR(corrected, 0.74445, 5e-5);
    EXPECT_NEAR(rs, 390.6, 0.003 * 390.6);
}

TEST(SolutionGor, BubblePointIsItsInverse)
{
    // At the bubble point computed for a GOR, the solution GOR equals that GOR again.
    struct Case {
        int32_t corl;
        double tolerance;
    };
    const Case cases[] = {{1, 0.001}, {2, 0.001}, {3, 0.001}, {0, 0.03}};  // Lasater by its charts
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corl);
        double corrected = 0.0;
        solutionGor(c.corl, 1000.0, 180.0, 0.8, 35.0, 600.0, 60.0, 100.0, &corrected);
        const double pb = bubblePoint(c.corl, 180.0, 0.8, 35.0, 600.0, corrected);
        const double rs = solutionGor(c.corl, pb, 180.0, 0.8, 35.0, 1e6);
        EXPECT_NEAR(rs, 600.0, c.tolerance * 600.0);
    }
}

TEST(SolutionGor, LimitsAndRewrites)
{
    // Rs never exceeds the producing GOR and is 0 without gas; gravity below 0.55 becomes 0.7.
    EXPECT_EQ(solutionGor(1, 5000.0, 200.0, 0.75, 35.0, 100.0), 100.0);
    EXPECT_EQ(solutionGor(1, 5000.0, 200.0, 0.75, 35.0, 0.0), 0.0);
    EXPECT_EQ(bubblePoint(1, 200.0, 0.75, 35.0, 0.0, 0.75), 14.7);
    double p = 1000, T = 150, gg = 0.5, api = 30, gor = 500, sepT = 60, sepP = 100, rs = 0, cg = 0;
    int32_t corl = 1, status = 0;
    calsolg(&p, &T, &gg, &api, &gor, &sepT, &sepP, &rs, &cg, &corl, &status);
    EXPECT_EQ(gg, 0.7);
}

TEST(SolutionGor, NotANumberIsReportedNotPassedOn)
{
    ErrorReportCapture report;
    double p = NAN, T = 150, gg = 0.7, api = 30, gor = 500, sepT = 60, sepP = 100, rs = -1, cg = 0;
    int32_t corl = 1, status = 0;
    calsolg(&p, &T, &gg, &api, &gor, &sepT, &sepP, &rs, &cg, &corl, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(rs, 0.0);
    EXPECT_EQ(report.lines(), 1);
    double pb = 123.0;
    double badGor = NAN;
    calpb(&T, &gg, &api, &badGor, &gg, &pb, &corl, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(pb, 123.0);
}

TEST(FormationVolumeFactor, MethodsAndUndersaturatedShrinkage)
{
    // Below the bubble point Bo grows with Rs; above it the oil is compressed (Bo falls with p).
    for (int32_t corl : {0, 1, 2}) {
        SCOPED_TRACE(corl);
        const double T = 200, api = 35, gg = 0.8, gor = 600;
        double pb = 2500;
        const auto bo = [&](double p, double rs) {
            double b = 0, pbCopy = pb;
            int32_t c = corl, status = -1;
            calfvf(&T, &p, &api, &gg, &gg, &pbCopy, &gor, &rs, &b, &c, &status);
            EXPECT_EQ(status, 0);
            return b;
        };
        const double low = bo(1000, 250), atPb = bo(2500, 600), high = bo(5000, 600);
        EXPECT_GT(low, 1.0);
        EXPECT_GT(atPb, low);
        EXPECT_LT(high, atPb);
        EXPECT_GE(high, 1.0);
    }
}

TEST(FormationVolumeFactor, RangeChecksReportOnceAndGiveOne)
{
    resetFvfRangeMessages();
    ErrorReportCapture report;
    const double T = 200, p = 2000, gg = 0.8, gor = 600, rs = 400;
    double pb = 2500, bo = 0;
    int32_t corl = 0, status = 0;
    const double badApi = 3.0;
    calfvf(&T, &p, &badApi, &gg, &gg, &pb, &gor, &rs, &bo, &corl, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(bo, 1.0);
    calfvf(&T, &p, &badApi, &gg, &gg, &pb, &gor, &rs, &bo, &corl, &status);
    EXPECT_EQ(report.lines(), 1) << report.text();
    EXPECT_NE(report.text().find("is out of the Valid API gravity range from 0 to 100 in calfvf()"), std::string::npos);
    // API exactly 100 passes; a NaN temperature fails like any out-of-range one.
    const double api100 = 100.0, nanT = NAN;
    calfvf(&T, &p, &api100, &gg, &gg, &pb, &gor, &rs, &bo, &corl, &status);
    EXPECT_EQ(status, 0);
    calfvf(&nanT, &p, &api100, &gg, &gg, &pb, &gor, &rs, &bo, &corl, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(bo, 1.0);
}

TEST(GasGravities, DissolvedAndFreeGasBalance)
{
    // Without water the free gas is the mass balance (R gg - Rs gd) / (R - Rs), held to
    // [0.56, gg].
    const double p = 1000, T = 150, gg = 0.9, api = 35, qo = 1000, qw = 0, gor = 800, rs = 300;
    double gd = 0, gf = 0;
    int32_t status = -1;
    calsgdg(&p, &T, &gg, &api, &qo, &qw, &gor, &rs, &gd, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(gd, std::max({(api + 12.5) / 50.0 - 3.5715e-06 * api * rs, 0.56, gg}), 1e-12);
    calsgfg(&p, &T, &gg, &qo, &qw, &gor, &rs, &gd, &gf, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(gf, std::clamp((gor * gg - rs * gd) / (gor - rs), 0.56, gg), 1e-12);
    const double noGas = 0;
    calsgdg(&p, &T, &gg, &api, &qo, &qw, &noGas, &rs, &gd, &status);
    EXPECT_EQ(gd, gg);
}

}  // namespace

// Oil and water viscosities.
#include "fluid/liquid_viscosity.h"

#include "error_report_capture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Viscosities {
    double dead = -1, oil = -1, water = -1;
    int32_t status = -1;
};

Viscosities viscosities(double T, double api, double rs, double p, double pb, int32_t corl)
{
    Viscosities v;
    liqvis(T, &api, rs, p, pb, &v.dead, &v.oil, &v.water, &corl, &v.status);
    return v;
}

TEST(LiquidViscosity, PublishedEquations)
{
    // Beggs and Robinson (1975) dead and live oil, Glaso (1980) dead oil and the Vazquez-Beggs
    // (1980) undersaturated correction, evaluated from their published forms: 30 API at 150 F
    // gives 5.091 cp (Beggs-Robinson) and 4.265 cp (Glaso) dead; at Rs 500 the live oil is
    // 1.071 cp; at 4000 psia above a 2500 psia bubble point m = 0.3425 and 1.258 cp.
    const Viscosities br = viscosities(150, 30, 500, 2500, 2500, 0);
    EXPECT_EQ(br.status, 0);
    EXPECT_NEAR(br.dead, 5.091, 0.002);
    EXPECT_NEAR(br.oil, 1.071, 0.001);
    EXPECT_NEAR(viscosities(150, 30, 500, 2500, 2500, 1).dead, 4.265, 0.002);
    EXPECT_NEAR(viscosities(150, 30, 500, 4000, 2500, 0).oil, 1.258, 0.002);
    // Water after Beggs and Brill: 1.206 cp at 60 F.
    EXPECT_NEAR(viscosities(60, 30, 500, 2500, 2500, 0).water, 1.206, 0.001);
}

TEST(LiquidViscosity, DeadOilKeepsItsViscosity)
{
    // Rs below 1 is warned about but kept: at Rs 0 the live-oil form returns the dead oil, where
    // the old substitute of 500 would cut it several-fold.
    ErrorReportCapture report;
    const Viscosities v = viscosities(100, 20, 0, 1000, 1000, 0);
    EXPECT_EQ(v.status, 0);
    EXPECT_NEAR(v.oil, v.dead, 0.005 * v.dead);
    EXPECT_EQ(report.lines(), 1);
    EXPECT_NE(report.text().find(": Solution gas/oil ratio out of range for Beggs and Robinson in liqvis()\r\n"),
              std::string::npos);
}

TEST(LiquidViscosity, BadInputGivesStatusAndHalfACentipoise)
{
    struct Case {
        double T, api, rs, p, pb;
        int32_t corl;
        const char* message;
    };
    const Case cases[] = {
        {600, 30, 100, 1000, 1000, 0, ": Temperature out of range in liqvis()\r\n"},
        {NAN, 30, 100, 1000, 1000, 0, ": Temperature out of range in liqvis()\r\n"},
        {150, 4.9, 100, 1000, 1000, 0, ": Illegal input value for (API gravity) in liqvis()\r\n"},
        {150, 30, -1, 1000, 1000, 0, ": Illegal input value for (solution gas/oil ratio) in liqvis()\r\n"},
        {150, 30, 100, -5, 1000, 0, ": Illegal input value for (pressure) in liqvis()\r\n"},
        {150, 30, 100, 1000, 400000, 0, ": Illegal input value for (bubble point pressure) in liqvis()\r\n"},
        {150, 30, 100, 1000, 1000, 3, ": Illegal input value for (oil viscosity correlation) in liqvis()\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ErrorReportCapture report;
        const Viscosities v = viscosities(c.T, c.api, c.rs, c.p, c.pb, c.corl);
        EXPECT_EQ(v.status, 1);
        EXPECT_EQ(v.oil, 0.5);
        EXPECT_NE(report.text().find(c.message), std::string::npos) << report.text();
    }
    // API exactly 5 and 100 pass; Pb = p applies no undersaturated correction.
    EXPECT_EQ(viscosities(150, 5, 100, 1000, 1000, 0).status, 0);
    EXPECT_EQ(viscosities(150, 100, 100, 1000, 1000, 0).status, 0);
    EXPECT_DOUBLE_EQ(viscosities(150, 30, 100, 1000, 1000, 0).oil, viscosities(150, 30, 100, 900, 1000, 0).oil);
}

}  // namespace

// The PVT calculation of one traverse point.
#include "fluid/gas_properties.h"
#include "fluid/pvt_point.h"
#include "fluid/pvt_warnings.h"
#include "water/if97.h"

#include "error_report_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The forecasting program's settings: pure correlations.
struct PvtPointFixture : testing::Test {
    PvtPointInput in;
    PvtPointRecord rec;
    PvtPointResult out;

    PvtPointFixture()
    {
        in.T = 180.0;
        // The diameter is 2.441 in expressed in ft, and the area is pi/4 times its square, about
        // 0.0325 sq ft.
        in.diameter = 2.441 / 12.0;
        in.area = 3.14159265 / 4.0 * in.diameter * in.diameter;
        in.waterGravity = 1.07;
        // This is the specific gravity of 35 API oil, 141.5 / 166.5 or about 0.850, so it agrees
        // with rec.api below.
        in.oilGravity = 141.5 / (35.0 + 131.5);
        in.phaseCode = 2;
        in.liquidRate = 1000.0;
        in.oilRate = 800.0;
        in.gasMass = 0.5;
        in.oilMass = 2.4;
        in.waterMass = 0.8;
        // calcPvtPoint may rewrite the record's fields, as the tests below show for the
        // correlation numbers, waterCut, p, gor and overRideWarnings.
        rec.p = 1500.0;
        rec.gasGravity = 0.75;
        rec.gor = 600.0;
        rec.api = 35.0;
        rec.waterCut = 20.0;
        rec.gorcorl = 0;
        rec.fvfcorl = 2;
        rec.ovcorl = 1;
        // With overRideWarnings at 1 no warning box is shown, so the tests that expect a box set
        // it to 0 first.
        rec.overRideWarnings = 1;
    }

    // Checks out against rec, so a test that ran into its own locals must copy them into out and
    // rec before calling this.
    void expectSoundState() const
    {
        // clang-format off
        for (double v : {out.Nd, out.NL, out.Nlv, out.Ngv, out.oilViscosity, out.liquidViscosity,
                         out.waterViscosity, out.gasViscosity, out.surfaceTension, out.vm, out.noSlipHoldup,
                         out.vsl, out.vsg, out.gasDensity, out.liquidDensity, out.waterDensity,
                         out.oilDensity, out.pb, out.z, out.bo, out.rs})
            EXPECT_TRUE(std::isfinite(v));
        // clang-format on
        EXPECT_LE(out.rs, rec.gor);
        EXPECT_GE(out.bo, 1.0);
        EXPECT_GE(out.noSlipHoldup, 0.0);
        EXPECT_LE(out.noSlipHoldup, 1.0);
        EXPECT_NEAR(out.vm, out.vsl + out.vsg, 1e-12);
    }
};

// Records every warning and answers with a scripted button.
struct WarningLog {
    // These are static because the handler is a plain function with no object to reach.
    // ScopedWarnings clears them before each use.
    static inline std::vector<std::string> texts;
    static inline PvtWarningAnswer answer = PvtWarningAnswer::Ok;
    static PvtWarningAnswer handler(const char* caption, const char* text, bool)
    {
        EXPECT_STREQ(caption, "ZIDODIZ.DLL");
        texts.emplace_back(text);
        return answer;
    }
};

// Installs WarningLog for its lifetime and puts back the previous handler on destruction, so it
// must exist before the call whose warnings it records.
struct ScopedWarnings {
    PvtWarningHandler previous;
    explicit ScopedWarnings(PvtWarningAnswer answer)
    {
        WarningLog::texts.clear();
        WarningLog::answer = answer;
        previous = setPvtWarningHandler(WarningLog::handler);
    }
    ~ScopedWarnings() { setPvtWarningHandler(previous); }
};

TEST_F(PvtPointFixture, PureCorrelationsGiveASoundState)
{
    // A return of 1 together with status 0 is what a successful point gives here.
    EXPECT_EQ(calcPvtPoint(in, rec, out), 1);
    EXPECT_EQ(out.status, 0);
    expectSoundState();
    EXPECT_GT(out.rs, 0.0);
    EXPECT_LT(out.rs, 600.0);
    // The bubble point lies above the point pressure, so only part of the 600 scf/bbl GOR is
    // dissolved, which is why rs stays below 600.
    EXPECT_GT(out.pb, rec.p);
    EXPECT_GT(out.oilDensity, 40.0);
    EXPECT_LT(out.oilDensity, 55.0);
    // The liquid is the volume-weighted mix of oil and water.
    EXPECT_NEAR(out.liquidDensity, 0.2 * out.waterDensity + 0.8 * out.oilDensity, 1e-12);
    // The gas state follows the z-factor correlation of the record's gas gravity.
    EXPECT_DOUBLE_EQ(out.z, calcGasZ(640.0, 169.0 + 314.0 * 0.75, 1500.0, 708.75 - 57.5 * 0.75, 0.0));
}

TEST_F(PvtPointFixture, CorrelationNumbersRewritten)
{
    // Correlation numbers out of range are replaced by 0 in the record rather than refused, so
    // status stays 0.
    rec.gorcorl = 3;
    rec.fvfcorl = 3;
    rec.ovcorl = 2;
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(rec.gorcorl, 0);
    EXPECT_EQ(rec.fvfcorl, 0);
    EXPECT_EQ(rec.ovcorl, 0);
    EXPECT_EQ(out.status, 0);
}

TEST_F(PvtPointFixture, AllWaterAndPercentCuts)
{
    // At a 100 percent cut the oil properties take fixed values, and pb is set to the point
    // pressure.
    rec.waterCut = 100.0;
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(out.oilViscosity, 1.0);
    EXPECT_EQ(out.oilDensity, 56.0);
    EXPECT_EQ(out.rs, 0.001);
    EXPECT_EQ(out.bo, 1.0);
    EXPECT_EQ(out.pb, rec.p);
    expectSoundState();

    // A cut above 100 is divided by 100, so 250 becomes 2.5.
    rec.waterCut = 250.0;
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(rec.waterCut, 2.5);
}

TEST_F(PvtPointFixture, GasOnlyAndNoGas)
{
    // With phase code 1 (gas only) there is no liquid velocity or holdup, and both liquid
    // viscosities are fixed at 1 cp.
    in.phaseCode = 1;
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(out.vsl, 0.0);
    EXPECT_EQ(out.noSlipHoldup, 0.0);
    EXPECT_EQ(out.oilViscosity, 1.0);
    EXPECT_EQ(out.waterViscosity, 1.0);
    EXPECT_GT(out.vsg, 0.0);

    // A fresh result keeps values left by the gas-only run from hiding what the no-gas run writes.
    PvtPointResult fresh;
    in.phaseCode = 2;
    rec.gor = 0.0;
    calcPvtPoint(in, rec, fresh);
    EXPECT_EQ(fresh.rs, 0.0);
    // With no gas the bubble point is 14.7.
    EXPECT_EQ(fresh.pb, 14.7);
}

TEST_F(PvtPointFixture, RefreshOnlyOptionKeepsTheProperties)
{
    // Option 20 keeps every earlier property value, including an oil density of 12.5 and a surface
    // tension of 0.
    in.specialPvtOptions = 20;
    out.oilDensity = 12.5;
    out.surfaceTension = 0.0;
    out.Nlv = 7.0;
    PvtPointResult before = out;
    calcPvtPoint(in, rec, out);
    // Only Rs moves: it is set to the producing GOR.
    before.rs = rec.gor;
    // memcmp compares every byte in front of status. This works because before is a byte copy of
    // out, padding included.
    EXPECT_EQ(std::memcmp(&before, &out, offsetof(PvtPointResult, status)), 0);
    EXPECT_EQ(out.status, 0);
}

TEST_F(PvtPointFixture, SurfaceTensionReferenceDefaultsTo25)
{
    in.referenceSurfaceTension = 25.0;
    calcPvtPoint(in, rec, out);
    const double with25 = out.surfaceTension;
    EXPECT_GT(with25, 5.0);  // not the 0.1 floor a reference of 0 would give
    PvtPointResult none;
    in.referenceSurfaceTension = 0.0;
    PvtPointRecord again = rec;
    calcPvtPoint(in, again, none);
    // A reference of 0 gives exactly the surface tension of a reference of 25.
    EXPECT_DOUBLE_EQ(none.surfaceTension, with25);
}

TEST_F(PvtPointFixture, ZeroNegativeAndMissingPressures)
{
    // Each of the three pressures is first reported once and then replaced by 14.7 in the record.
    for (double p : {0.0, -50.0, static_cast<double>(NAN)}) {
        SCOPED_TRACE(p);
        // Even with Cancel as the answer, the calculation finishes with status 0.
        ScopedWarnings warnings(PvtWarningAnswer::Cancel);
        PvtPointRecord r = rec;
        PvtPointResult o;
        r.p = p;
        r.overRideWarnings = 0;
        calcPvtPoint(in, r, o);
        // Reported, then computed at atmospheric pressure: never a division by zero.
        ASSERT_EQ(WarningLog::texts.size(), 1u);
        EXPECT_NE(WarningLog::texts[0].find("zero pressure"), std::string::npos);
        // A shown warning switches later warnings off for this record.
        EXPECT_EQ(r.overRideWarnings, 1);
        EXPECT_EQ(r.p, 14.7);
        EXPECT_EQ(o.status, 0);
        out = o;
        rec = r;
        expectSoundState();
    }
}

TEST_F(PvtPointFixture, NotANumberInputIsRefused)
{
    ErrorReportCapture report;
    in.T = NAN;
    out.gasDensity = 3.0;
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(out.status, 1);
    // A refused input leaves the earlier result untouched and writes one line to the error report.
    EXPECT_EQ(out.gasDensity, 3.0);
    EXPECT_EQ(report.lines(), 1);
    in.T = 180.0;
    rec.gor = NAN;
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(out.status, 1);
    // A zero flow area is refused in the same way as a NaN.
    in.area = 0.0;
    rec.gor = 600.0;
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(out.status, 1);
}

TEST_F(PvtPointFixture, FailingRoutineShowsItsBoxAndReturns)
{
    rec.ovcorl = 7;  // refused by the oil viscosity routine
    rec.overRideWarnings = 0;
    {
        ScopedWarnings warnings(PvtWarningAnswer::Cancel);
        // The routine's box is shown because overRideWarnings is still 0 on this first call.
        calcPvtPoint(in, rec, out);
        ASSERT_EQ(WarningLog::texts.size(), 1u);
        EXPECT_NE(WarningLog::texts[0].find("PVT routine LIQVIS"), std::string::npos);
    }
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(rec.overRideWarnings, 1);
    // With warnings suppressed the calculation carries on with the routine's 0.5 cp.
    ScopedWarnings warnings(PvtWarningAnswer::Ok);
    calcPvtPoint(in, rec, out);
    EXPECT_TRUE(WarningLog::texts.empty());
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.oilViscosity, 0.5);
}

TEST_F(PvtPointFixture, CallerTablesFollowTheRecordLayout)
{
    // z from table 6: two temperatures by two pressures, value(T_i, p_j) at i * 50 + j.
    PvtTableBlock tables{};
    PvtTable& t = tables.table[6];
    t.temperature[0] = 100.0;
    t.temperature[1] = 300.0;
    t.pressure[0] = 1000.0;
    t.pressure[1] = 2000.0;
    t.temperatureCount = 2;
    t.pressureCount = 2;
    t.value[0][0] = 0.90;  // 100 F, 1000 psia
    t.value[0][1] = 0.80;  // 100 F, 2000 psia
    t.value[1][0] = 0.95;  // 300 F, 1000 psia
    t.value[1][1] = 0.85;  // 300 F, 2000 psia
    tables.useFlag[6] = 1;
    in.tables = &tables;
    in.T = 200.0;
    calcPvtPoint(in, rec, out);
    // Halfway between 100 F and 300 F, the z at 1000 psia is (0.90 + 0.95) / 2 = 0.925 and at 2000
    // psia it is 0.825. Halfway between those for 1500 psia gives 0.875.
    EXPECT_NEAR(out.z, 0.925 - 0.05, 1e-12);  // halfway in T, half of the way in p
    EXPECT_EQ(out.status, 0);
}

TEST_F(PvtPointFixture, EmptyOrUnusableTablesFallBackToTheCorrelation)
{
    PvtPointResult reference;
    PvtPointRecord r = rec;
    calcPvtPoint(in, r, reference);

    PvtTableBlock tables{};
    tables.useFlag[6] = 1;  // flagged but holding no points
    tables.useFlag[7] = 1;
    in.tables = &tables;
    ErrorReportCapture report;
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(out.z, reference.z);
    EXPECT_EQ(out.gasViscosity, reference.gasViscosity);
    // Each flagged table that holds no points adds one report line, one for table 6 and one for
    // table 7.
    EXPECT_EQ(report.lines(), 2);

    // A table z of 0 or below is never used as a z.
    PvtTable& t = tables.table[6];
    t.temperature[0] = 100.0;
    t.pressure[0] = 1000.0;
    t.temperatureCount = 1;
    t.pressureCount = 1;
    t.value[0][0] = -1.0;
    // Table 7 is switched off so that only the negative z of table 6 is tested.
    tables.useFlag[7] = 0;
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(out.z, reference.z);
    EXPECT_GT(out.gasDensity, 0.0);
}

TEST_F(PvtPointFixture, HotWaterFromIf97StaysLiquid)
{
    in.highTemperatureWater = 1;
    in.T = 300.0;  // 422 K
    // This converts 300 F to 422.04 K, the temperature passed to the IF97 functions.
    const double TK = (300.0 - 32.0) / 1.8 + 273.15;

    // Above the saturation pressure: the compressed liquid of IF97.
    rec.p = 1500.0;
    calcPvtPoint(in, rec, out);
    // The expected values apply the pressure scaling and the density and viscosity factors the
    // code under test must use.
    EXPECT_NEAR(out.waterDensity, if97DensityTP(TK, 1500.0 / 14.5038) * 62.4 / 1000.0, 1e-9);
    EXPECT_NEAR(out.waterViscosity, if97ViscosityTP(TK, 1500.0 / 14.5038) * 1000.0, 1e-9);

    // Below it IF97 would describe steam; the water is the saturated liquid instead.
    rec.p = 50.0;
    calcPvtPoint(in, rec, out);
    // At 50 psia the point is below saturation, so the saturated liquid density at this
    // temperature is used instead.
    EXPECT_NEAR(out.waterDensity, if97SatLiquidByT(If97Property::Density, TK) * 62.4 / 1000.0, 1e-9);
    EXPECT_GT(out.waterDensity, 50.0);

    // Beyond the formulation's pressure range the correlation takes over.
    rec.p = 16000.0;
    calcPvtPoint(in, rec, out);
    // Worked through: 62.4 times (1.07 + 1.247e-06 times 16000 times 0.75), divided by 1.0552, is
    // about 64.16.
    EXPECT_NEAR(out.waterDensity, 62.4 * (1.07 + 1.247e-06 * 16000.0 * rec.gasGravity) / (1.0 + 0.00023 * 240.0), 1e-9);
    EXPECT_GT(out.waterViscosity, 0.0);
    expectSoundState();
}

TEST_F(PvtPointFixture, SpecialOilModelsReplaceTheOilCorrelations)
{
    // Option 40 takes mu, Bo and Rs from the caller's model, and its Rs also overwrites the
    // record's GOR.
    in.specialPvtOptions = 40;
    in.pressureTemperatureOilModel = [](double*, double*, double* mu, double* bo, double* rs) {
        *mu = 2.5;
        *bo = 1.3;
        *rs = 321.0;
    };
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(out.rs, 321.0);
    EXPECT_EQ(rec.gor, 321.0);
    EXPECT_EQ(out.bo, 1.3);
    EXPECT_EQ(out.oilViscosity, 2.5);

    // Without the model the option is reported, not silently replaced.
    ErrorReportCapture report;
    // Option 30 is not met by the model set above, so it ends with status 1 and one report line.
    in.specialPvtOptions = 30;
    calcPvtPoint(in, rec, out);
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(report.lines(), 1);
}

}  // namespace

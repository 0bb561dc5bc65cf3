#include "engine/wells/closed_form_rates.h"
#include "engine/wells/well_curve_pressure.h"
#include "engine/wells/well_deliverability.h"
#include "tests/engine/wells/well_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

using ClosedFormRatesTest = WellTest;

}  // namespace

// Back-pressure equation (Rawlins and Schellhardt, USBM Monograph 7, 1936): q = C (pr^2 - pwf^2)^n.
// C = 0.001 Mscf/d/psi^1.6, n = 0.8, pr 5000, pwf 700: 0.001 x (24.51e6)^0.8 = 815.6 Mscf/d.
TEST_F(ClosedFormRatesTest, BackPressureEquationByHand)
{
    g_ReservoirBlock->currentPressure[0] = 5000.0f;
    g_WellBlock->cFactor[0] = 0.001f;
    g_WellBlock->nFactor[0] = 0.8f;
    EXPECT_NEAR(CandNRate(700.0f, 0, 0), 0.001 * std::pow(5000.0 * 5000.0 - 700.0 * 700.0, 0.8) / 1000.0, 1e-5);
    EXPECT_NEAR(CandNRate(700.0f, 0, 0), 0.8156f, 1e-3);

    struct Case {
        float pwf, pr, n;
        const char* why;
    } zeros[] = {
        {5000.0f, 5000.0f, 0.8f, "no drawdown"},
        {6000.0f, 5000.0f, 0.8f, "back pressure above the reservoir"},
        {700.0f, 5000.0f, 0.0f, "n = 0"},
        {0.0f, 0.0f, 0.8f, "zero reservoir pressure"},
        {0.0f, -500.0f, 0.8f, "negative reservoir pressure"},
    };
    for (const Case& c : zeros) {
        g_ReservoirBlock->currentPressure[0] = c.pr;
        g_WellBlock->nFactor[0] = c.n;
        EXPECT_EQ(CandNRate(c.pwf, 0, 0), 0.0f) << c.why;
    }
}

// Quadratic deliverability on a linear pseudo-pressure table m(p) = 1000 p: A q + B q^2 = dm.
TEST_F(ClosedFormRatesTest, QuadraticEquationByHand)
{
    SetLinearPseudoPressure(0, 1000.0f);
    g_WellBlock->aFactor[0] = 200.0f;
    g_WellBlock->bFactor[0] = 0.05f;
    const double dm = 1000.0 * (3000.0 - 1000.0);
    const double expected = (std::sqrt(200.0 * 200.0 + 4.0 * 0.05 * dm) - 200.0) / (2.0 * 0.05);
    EXPECT_NEAR(ABRate(1000.0f, 0, 0), expected, 1e-3 * expected);
    // Its root satisfies the equation.
    const double q = ABRate(1000.0f, 0, 0);
    EXPECT_NEAR(200.0 * q + 0.05 * q * q, dm, 1e-3 * dm);

    g_WellBlock->bFactor[0] = 0.0f;  // B = 0: dm / A
    EXPECT_NEAR(ABRate(1000.0f, 0, 0), dm / 200.0, 1e-3 * dm / 200.0);
    EXPECT_EQ(ABRate(3500.0f, 0, 0), 0.0f);  // back pressure above the reservoir
    g_WellBlock->aFactor[0] = 0.0f;          // no terms at all: no rate, never a division by zero
    EXPECT_EQ(ABRate(1000.0f, 0, 0), 0.0f);
}

TEST_F(ClosedFormRatesTest, ModelFiveDeliversInMMscfPerDay)
{
    SetLinearPseudoPressure(0, 1000.0f);
    g_WellBlock->deliverabilityModel[0] = WellUseAbData;
    g_WellBlock->aFactor[0] = 1000.0f;
    g_WellBlock->bFactor[0] = 0.0f;
    g_WellBlock->prsSepInit[0] = 1000.0f;
    int status = -5;
    EXPECT_NEAR(WellDeliverability(0, &status), 2.0f, 1e-3f);  // dm 2e6 / A 1000 = 2000 Mscf/d
    EXPECT_EQ(status, 0);
}

TEST_F(ClosedFormRatesTest, ModelThreeTakesTheBackPressureOfItsPressureMode)
{
    g_WellBlock->deliverabilityModel[0] = WellUseCnData;
    g_WellBlock->cFactor[0] = 0.01f;
    g_WellBlock->nFactor[0] = 1.0f;
    g_NodeBlocks[1]->inletPressure[0] = 800.0f;
    g_WellBlock->flowToLevel[0] = 1;
    g_WellBlock->flowToNode[0] = 0;
    int status = 0;
    struct Case {
        int mode;
        float ftp, backPressure;
    } cases[] = {
        {0, 500.0f, 500.0f},   // its own FTP
        {1, 500.0f, 800.0f},   // the node's pressure
        {0, -600.0f, 800.0f},  // a minimum of 600: the node is higher
        {0, -900.0f, 900.0f},  // a minimum of 900: above the node
    };
    for (const Case& c : cases) {
        g_WellBlock->useDnstrmPrs[0] = c.mode;
        g_WellBlock->prsSepInit[0] = c.ftp;
        EXPECT_FLOAT_EQ(WellBackPressure(0), c.backPressure);
        EXPECT_NEAR(WellDeliverability(0, &status), 0.01 * (9e6 - c.backPressure * c.backPressure) / 1000.0, 1e-3);
    }
}

// Deliverability curves: rate against reservoir pressure, one curve per separator pressure.
TEST_F(ClosedFormRatesTest, CurvesAreReadAtTheReservoirPressureThenAcrossTheirKeys)
{
    g_WellCurveHead->curveCount[0] = 2;
    const float keys[2] = {1000.0f, 500.0f};
    for (int k = 0; k < 2; ++k) {
        g_WellCurveHead->psep[0][k] = keys[k];
        g_WellCurveHead->pointCount[0][k] = 2;
        g_WellCurvePressures->value[0][k][0] = 2000.0f;
        g_WellCurvePressures->value[0][k][1] = 4000.0f;
        // 1000 psi curve: 1 and 3 MMscf/d; 500 psi curve: 2 and 6 MMscf/d.
        g_WellCurveRates->value[0][k][0] = k == 0 ? 1.0f : 2.0f;
        g_WellCurveRates->value[0][k][1] = k == 0 ? 3.0f : 6.0f;
    }
    int status = -5;
    // At pr 3000: 2.0 on the 1000 psi curve, 4.0 on the 500 psi curve; at pwf 750 half way.
    EXPECT_NEAR(EvalWellCurves(750.0f, 3000.0f, 0, &status), 3.0f, 1e-5f);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(EvalWellCurves(3500.0f, 3000.0f, 0, &status), 0.0f);
    EXPECT_EQ(status, 2);

    g_WellCurveHead->curveCount[0] = 1;  // one curve: its value, status 2 unless pr is its key
    EXPECT_NEAR(EvalWellCurves(750.0f, 3000.0f, 0, &status), 2.0f, 1e-5f);
    EXPECT_EQ(status, 2);

    g_WellCurveHead->curveCount[0] = 0;  // no curves: no rate
    EXPECT_EQ(EvalWellCurves(750.0f, 3000.0f, 0, &status), 0.0f);
    EXPECT_LT(status, 0);
}

// Above the highest key the rate falls on a straight line to nothing at no drawdown. The curves' own
// line extended gives any number there (at pr 3000: 2.0 at 1000 psi and 4.0 at 500 psi extend to
// -6.0 at 3000 psi; curves closer together at a higher pressure extend to gas where none flows).
// The back pressure read off the curves for a rate is the inverse, along the same lines.
TEST_F(ClosedFormRatesTest, CurvesGiveNothingAtNoDrawdownAndReadBackThePressureOfEachRate)
{
    const float keys[2] = {1000.0f, 500.0f};
    for (int k = 0; k < 2; ++k) {
        g_WellCurveHead->psep[0][k] = keys[k];
        g_WellCurveHead->pointCount[0][k] = 2;
        g_WellCurvePressures->value[0][k][0] = 2000.0f;
        g_WellCurvePressures->value[0][k][1] = 4000.0f;
        g_WellCurveRates->value[0][k][0] = k == 0 ? 1.0f : 2.0f;
        g_WellCurveRates->value[0][k][1] = k == 0 ? 3.0f : 6.0f;
    }
    constexpr float kPr = 3000.0f;
    struct Case {
        float pwf;
        int curves;
        float rate;  // hand: 2.0 at 1000 psi falling to 0 at 3000 psi; 4.0 at 500 psi
    } const cases[] = {
        {3000.0f, 2, 0.0f}, {2000.0f, 2, 1.0f}, {1500.0f, 2, 1.5f}, {1000.0f, 2, 2.0f},
        {750.0f, 2, 3.0f},  {500.0f, 2, 4.0f},  {3000.0f, 1, 0.0f}, {2000.0f, 1, 1.0f},
    };
    for (const Case& c : cases) {
        g_WellCurveHead->curveCount[0] = c.curves;
        int status = 0;
        EXPECT_NEAR(EvalWellCurves(c.pwf, kPr, 0, &status), c.rate, 1e-5f) << c.pwf << " " << c.curves;
        EXPECT_NEAR(WellCurvePressureAtRate(0, kPr, c.rate), c.pwf, 1e-2f) << c.rate << " " << c.curves;
    }
    // Never negative, and each back pressure reads back from its rate, up to no drawdown.
    g_WellCurveHead->curveCount[0] = 2;
    for (float pwf = 500.0f; pwf <= kPr + 500.0f; pwf += 125.0f) {
        int status = 0;
        const float rate = EvalWellCurves(pwf, kPr, 0, &status);
        EXPECT_GE(rate, 0.0f) << pwf;
        EXPECT_NEAR(WellCurvePressureAtRate(0, kPr, rate), std::min(pwf, kPr), 1e-2f) << pwf;
    }
    // Beyond the rate at the lowest key the back pressure holds that key.
    EXPECT_NEAR(WellCurvePressureAtRate(0, kPr, 5.0f), 500.0f, 1e-2f);
}

TEST_F(ClosedFormRatesTest, RateStreamByStepsOrLinesAndNothingAfterItsEnd)
{
    WellRateTime& stream = g_WellRateTime->well[0];
    stream.rowCount = 3;
    const float times[3] = {0.0f, 12.0f, 24.0f};
    const float rates[3] = {10.0f, 6.0f, 2.0f};
    for (int i = 0; i < 3; ++i) {
        stream.time[i] = times[i];
        stream.rate[i] = rates[i];
    }
    g_WellBlock->prsSepInit[0] = 500.0f;
    g_CurrentTime = 6.0f * 30.42f;  // six months
    g_HoldRateStreamsFlat = 0;
    EXPECT_NEAR(RateStreamRate(0), 8.0f, 1e-3f);
    g_HoldRateStreamsFlat = 1;
    EXPECT_FLOAT_EQ(RateStreamRate(0), 10.0f);
    g_CurrentTime = 25.0f * 30.42f;
    EXPECT_EQ(RateStreamRate(0), 0.0f);
    g_HoldRateStreamsFlat = 0;
    EXPECT_EQ(RateStreamRate(0), 0.0f);

    g_CurrentTime = 6.0f * 30.42f;
    g_WellBlock->rteMaxWell[0] = -5.0f;  // an injector's stream injects
    EXPECT_NEAR(RateStreamRate(0), -8.0f, 1e-3f);
    stream.rowCount = 0;  // an empty stream: nothing
    EXPECT_EQ(RateStreamRate(0), 0.0f);
}

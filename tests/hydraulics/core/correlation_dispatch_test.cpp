#include "correlations/correlation_dispatch.h"
#include "error_report_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int g_PatternToReport = 1;
tavik::CorrelationCall g_LastCall;

void fakeCorrelation(tavik::SegmentGradientArgs& step, tavik::CorrelationCall& call)
{
    g_LastCall = call;
    step.frictionGradient = 0.01;
    step.elevationGradient = 0.3;
    step.accelerationGradient = 0.001;
    step.liquidVelocityNumber = 5.0;
    step.gasVelocityNumber = 7.0;
    call.pattern = g_PatternToReport;
}

// Installs the fake for one correlation number and puts the real routine back afterwards.
class FakeCorrelation {
public:
    explicit FakeCorrelation(int32_t number)
        : number_(number), previous_(tavik::overrideCorrelationRoutineForTest(number, fakeCorrelation))
    {
    }
    ~FakeCorrelation() { tavik::overrideCorrelationRoutineForTest(number_, previous_); }

private:
    int32_t number_;
    tavik::CorrelationRoutine previous_;
};

tavik::SegmentGradientArgs step(int32_t correlation)
{
    tavik::SegmentGradientArgs s;
    s.correlation = correlation;
    s.pressure = 1500.0;
    s.frictionGradient = 123.0;  // stale values of a previous step
    s.elevationGradient = 456.0;
    s.accelerationGradient = 789.0;
    return s;
}

}  // namespace

TEST(CorrelationDispatch, CodesOfEveryCorrelationNumber)
{
    const std::pair<int32_t, const char*> codes[] = {
        {1, "HGBR"},   {2, "ORKI"},  {3, "DUNS"},  {4, "AZIZ"},   {5, "BGBR"},   {6, "MKBR"},   {7, "GRAY"},
        {8, "MONA"},   {9, "MDGR"},  {10, "DNRG"}, {11, "STOI"},  {12, "CUSM"},  {13, "WATR"},  {14, "ANSA"},
        {15, "OLGA"},  {16, "CSHI"}, {17, "LEDA"}, {100, "Dklr"}, {101, "BgBr"}, {102, "MkBr"}, {103, "DkEt"},
        {104, "MnBB"}, {105, ""},    {18, ""},     {0, ""},       {-1, ""},      {106, ""}};
    for (const auto& [number, code] : codes)
        EXPECT_STREQ(tavik::correlationCode(number), code) << number;
}

// Each family's own flow-pattern codes are mapped onto the shared names.
TEST(CorrelationDispatch, PatternRemapsPerFamily)
{
    struct Case {
        int32_t correlation;
        int reported;
        const char* name;
    };
    const Case cases[] = {
        {1, 4, "SLUG"},   {1, 6, "TRANS"},   {1, 10, ""},     {5, 3, "DISTR"},    {5, 4, "SLUG"},
        {5, 5, "SEGR"},   {101, 5, "SEGR"},  {6, 6, ""},      {102, 2, "ANNMST"}, {14, 3, "SLUG"},
        {14, 5, "LIQ"},   {14, 6, "ANNMST"}, {100, 1, "LIQ"}, {103, 2, "ANNMST"}, {100, 3, "DISTR"},
        {104, 4, "SLUG"}, {105, 5, "SEGR"},  {8, 0, ""},      {16, 14, ""},
    };
    for (const Case& c : cases) {
        FakeCorrelation fake(c.correlation);
        g_PatternToReport = c.reported;
        auto s = step(c.correlation);
        EXPECT_EQ(tavik::CalcSegmentGradient(s), tavik::GradientStatus::Computed);
        EXPECT_STREQ(s.patternName, c.name) << c.correlation << " pattern " << c.reported;
        EXPECT_STREQ(s.code, tavik::correlationCode(c.correlation));
        EXPECT_EQ(s.frictionGradient, 0.01);
    }
}

TEST(CorrelationDispatch, BeggsBrillFamilyGetsTheDirectionFlag)
{
    FakeCorrelation fake(5);
    auto s = step(5);
    s.direction = -1;
    tavik::CalcSegmentGradient(s);
    EXPECT_EQ(g_LastCall.directionFlag, 0);
    s.direction = 1;
    tavik::CalcSegmentGradient(s);
    EXPECT_EQ(g_LastCall.directionFlag, 1);
}

TEST(CorrelationDispatch, GasWellMethodsDeriveRatesAndFixReynoldsAndPattern)
{
    FakeCorrelation fake(7);
    g_PatternToReport = 4;
    auto gasProducer = step(7);
    gasProducer.primaryPhase = 1;
    gasProducer.gas = 5000.0;   // Mscf/d
    gasProducer.liquid = 20.0;  // bbl/MMscf
    gasProducer.wcut = 25.0;
    tavik::CalcSegmentGradient(gasProducer);
    EXPECT_DOUBLE_EQ(g_LastCall.gasRateMMscfd, 5.0);
    EXPECT_DOUBLE_EQ(g_LastCall.waterTerm, 5.0);
    EXPECT_DOUBLE_EQ(g_LastCall.condensateTerm, 15.0);
    EXPECT_EQ(gasProducer.reynolds, 1.0e7);
    EXPECT_STREQ(gasProducer.patternName, "SEGR");

    auto dry = step(7);
    dry.primaryPhase = 0;
    dry.gas = 0.0;  // no gas: the rate becomes 0.001 MMscf/d
    dry.liquid = 0.0;
    tavik::CalcSegmentGradient(dry);
    EXPECT_DOUBLE_EQ(g_LastCall.gasRateMMscfd, 0.001);
    EXPECT_STREQ(dry.patternName, "ANNMST") << "no liquid: mist";

    auto negative = step(7);
    negative.primaryPhase = 0;
    negative.gas = -2000.0;
    negative.liquid = 500.0;
    tavik::CalcSegmentGradient(negative);
    EXPECT_EQ(negative.gas, 2000.0);
    EXPECT_DOUBLE_EQ(g_LastCall.gasRateMMscfd, 1.0);
}

TEST(CorrelationDispatch, PressureAboveTheCapRunsNothing)
{
    FakeCorrelation fake(1);
    auto at = step(1);
    at.pressure = 22500.0;
    EXPECT_EQ(tavik::CalcSegmentGradient(at), tavik::GradientStatus::Computed);
    auto above = step(1);
    above.pressure = 22500.1;
    EXPECT_EQ(tavik::CalcSegmentGradient(above), tavik::GradientStatus::PressureCapped);
    EXPECT_EQ(above.pressure, 22500.0);
    EXPECT_EQ(above.frictionGradient, 0.0);
    EXPECT_EQ(above.liquidVelocityNumber, 0.0);
    EXPECT_STREQ(above.patternName, "");
    EXPECT_STREQ(above.code, "");
}

TEST(CorrelationDispatch, AbsentOrUnknownMethodsNeverPassOnStaleGradients)
{
    ErrorReportCapture report;
    {
        OpenErrorReport open;
        auto unknown = step(42);
        EXPECT_EQ(tavik::CalcSegmentGradient(unknown), tavik::GradientStatus::NotAvailable);
        EXPECT_EQ(unknown.frictionGradient, 0.0);
        EXPECT_EQ(unknown.elevationGradient, 0.0);
        EXPECT_EQ(unknown.accelerationGradient, 0.0);
        EXPECT_STREQ(unknown.patternName, "LIQ");
        EXPECT_STREQ(unknown.code, "");

        auto absent = step(14);  // a known method with no routine in this build
        const auto builtIn = tavik::overrideCorrelationRoutineForTest(14, nullptr);
        EXPECT_EQ(tavik::CalcSegmentGradient(absent), tavik::GradientStatus::NotAvailable);
        tavik::overrideCorrelationRoutineForTest(14, builtIn);
        EXPECT_STREQ(absent.code, "ANSA");
    }
    const std::string text = report.text();
    EXPECT_NE(text.find("UNKNOWN CORRELATION NUMBER 42"), std::string::npos) << text;
    EXPECT_NE(text.find("CORRELATION 14 IS NOT AVAILABLE"), std::string::npos) << text;
}

TEST(CorrelationDispatch, TraverseMethodsCallNothing)
{
    for (int32_t number : {12, 13}) {
        auto s = step(number);
        EXPECT_EQ(tavik::CalcSegmentGradient(s), tavik::GradientStatus::HandledByTraverse);
        EXPECT_STREQ(s.code, number == 12 ? "CUSM" : "WATR");
        EXPECT_STREQ(s.patternName, "LIQ");
    }
}

TEST(CorrelationDispatch, MonaNeverGetsAZeroHoldupAndAnsariLosesVelocityNumbers)
{
    {
        FakeCorrelation fake(8);
        auto s = step(8);
        s.holdup = 0.0;
        tavik::CalcSegmentGradient(s);
        EXPECT_EQ(s.holdup, 0.001);
    }
    FakeCorrelation fake(14);
    g_PatternToReport = 1;
    auto s = step(14);
    tavik::CalcSegmentGradient(s);
    EXPECT_EQ(s.liquidVelocityNumber, 0.0);
    EXPECT_EQ(s.gasVelocityNumber, 0.0);
}

#include "model/util/array_utils.h"
#include "model/util/flags.h"
#include "model/util/number_format.h"
#include "model/util/numeric.h"

#include <chrono>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(SizePrefix, RemovedFromEveryConversion)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"%7.0Ff", "%7.0f"},
        {"%Flf", "%lf"},
        {"%-10.3Flf|%Fs", "%-10.3lf|%s"},
        {"%Fd %Ne", "%d %e"},
        {"100%% %5.1Ff", "100%% %5.1f"},
        {"%5.1F mm", "%5.1F mm"},
        {"plain", "plain"},
        {"%", "%"},
        {"%F", "%F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoveSizePrefix(c.in), c.out) << c.in;
}

TEST(SizePrefix, PrefixedFormatsPrintTheirOneNumber)
{
    EXPECT_EQ(FormatPrefixed("%7.0Ff", 1234.4), "   1234");
    EXPECT_EQ(FormatPrefixed("P=%-8.2Flf|", 3.14159), "P=3.14    |");
    // Anything but one floating conversion is refused rather than misread.
    EXPECT_EQ(FormatPrefixed("%d", 1.0), "");
    EXPECT_EQ(FormatPrefixed("%f %f", 1.0), "");
    EXPECT_EQ(FormatPrefixed("%*f", 1.0), "");
    EXPECT_EQ(FormatPrefixed("%s", 1.0), "");
    EXPECT_EQ(FormatPrefixed("%500.1f", 1.0, 20).size(), 20u);
}

TEST(FormatNumber, WidthAndDecimalsFromTheSpec)
{
    EXPECT_EQ(FormatNumber(3.14159f, 6.2), "  3.14");
    EXPECT_EQ(FormatNumber(3.14159f, -8.1), "3.1     ");
    EXPECT_EQ(FormatNumber(1234.6f, 10.0), "      1235");
    EXPECT_EQ(FormatNumber(0.5f, 0.0), "0.5");  // "%g"
    EXPECT_EQ(FormatNumber(1e-5f, 1e-12), "1e-05");
    EXPECT_EQ(FormatNumber(1.0f, 2000.0).size(), 767u);  // cut, never overrun
    EXPECT_EQ(FormatNumber(1.0f, std::numeric_limits<double>::infinity()), "1");
    EXPECT_EQ(FormatInt(-42), "-42");
}

TEST(FormatNumber, CommaLocaleDoesNotLeakIntoFiles)
{
    // Numbers are read in the C locale; formatting follows the program's LC_NUMERIC, which the
    // program keeps at "C". This pins that the helpers use nothing else.
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
    EXPECT_EQ(FormatNumber(0.25f, 5.2), " 0.25");
}

TEST(RoundHalfUp, Cases)
{
    struct Case {
        double x;
        int rounded;
    } cases[] = {
        {2.5, 3},
        {2.49, 2},
        {0.0, 0},
        {-2.7, -2},
        {-2.5, -2},
        {-0.4, 0},
        {7.0, 7},
        {1e12, 2147483647},
        {-1e12, -2147483647 - 1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfUp(c.x), c.rounded) << c.x;
    EXPECT_EQ(FloorValue(-1.5f), -2.0f);
}

// NIST StRD linear regression data set "Norris" (36 points, lower difficulty). Certified values:
// B0 = -0.262323073774029, B1 = 1.00211681802045.
TEST(FitLine, NistNorris)
{
    const float y[] = {0.1f, 338.8f, 118.1f, 888.0f, 9.2f,   228.1f, 668.5f, 998.5f, 449.1f, 778.9f, 559.2f, 0.3f,
                       0.1f, 778.1f, 668.8f, 339.3f, 448.9f, 10.8f,  557.7f, 228.3f, 998.0f, 888.8f, 119.6f, 0.3f,
                       0.6f, 557.6f, 339.3f, 888.0f, 998.5f, 778.9f, 10.2f,  117.6f, 228.9f, 668.4f, 449.2f, 0.2f};
    const float x[] = {0.2f, 337.4f, 118.2f, 884.6f, 10.1f,  226.5f, 666.3f, 996.3f, 448.6f, 777.0f, 558.2f, 0.4f,
                       0.6f, 775.5f, 666.9f, 338.0f, 447.5f, 11.6f,  556.0f, 228.1f, 995.8f, 887.6f, 120.2f, 0.3f,
                       0.3f, 556.8f, 339.1f, 887.2f, 999.0f, 779.0f, 11.1f,  118.3f, 229.2f, 669.1f, 448.9f, 0.5f};
    float intercept = 0, slope = 0;
    ASSERT_TRUE(FitLine(x, y, 36, intercept, slope));
    EXPECT_NEAR(intercept, -0.262323073774029, 1e-4);
    EXPECT_NEAR(slope, 1.00211681802045, 1e-6);
}

TEST(FitLine, NoDistinctXGivesAFlatLineThroughTheMean)
{
    const float x[] = {2.0f, 2.0f, 2.0f};
    const float y[] = {1.0f, 2.0f, 6.0f};
    float intercept = -1, slope = -1;
    EXPECT_FALSE(FitLine(x, y, 3, intercept, slope));
    EXPECT_EQ(slope, 0.0f);
    EXPECT_FLOAT_EQ(intercept, 3.0f);
    EXPECT_FALSE(FitLine(x, y, 1, intercept, slope));
    EXPECT_FLOAT_EQ(intercept, 1.0f);
    EXPECT_FALSE(FitLine(x, y, 0, intercept, slope));
    EXPECT_EQ(intercept, 0.0f);
}

TEST(InterpolateTable, InsideExactAndOutside)
{
    const float x[] = {0.0f, 1.0f, 2.0f, 4.0f};
    const float y[] = {10.0f, 20.0f, 40.0f, 0.0f};
    struct Case {
        float at;
        float expected;
    } cases[] = {
        {0.5f, 15.0f}, {1.0f, 20.0f}, {3.0f, 20.0f}, {4.0f, 0.0f}, {-1.0f, 0.0f}, {5.0f, -20.0f}, {2.0f, 40.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(InterpolateTable(x, y, 4, c.at), c.expected) << c.at;
    EXPECT_EQ(InterpolateTable(x, y, 0, 1.0f), 0.0f);
    EXPECT_EQ(InterpolateTable(x, y, 1, 7.0f), 10.0f);
    const float flat[] = {1.0f, 1.0f};
    EXPECT_EQ(InterpolateTable(flat, y, 2, 3.0f), 10.0f);  // no division by a zero interval
}

TEST(Factorial, ProductsByStep)
{
    EXPECT_EQ(Factorial(7, 2), 105.0);
    EXPECT_EQ(Factorial(5, 1), 120.0);
    EXPECT_EQ(Factorial(0, 1), 1.0);
    EXPECT_EQ(Factorial(5, 0), 120.0);  // a step of 0 would never end
    EXPECT_TRUE(std::isinf(Factorial(2147483647, 1)));
}

// Published values (Abramowitz and Stegun, table 7.1): erf(0.5) = 0.5204998778,
// erf(1) = 0.8427007929, erf(2) = 0.9953222650; erfc(3) = 2.2090497e-5. The 15-term series the
// helpers once used gives erf(3) = 12.17; the library functions hold everywhere.
TEST(ErrorFunction, PublishedValues)
{
    EXPECT_NEAR(ErrorFunction(0.5), 0.5204998778, 1e-10);
    EXPECT_NEAR(ErrorFunction(1.0), 0.8427007929, 1e-10);
    EXPECT_NEAR(ErrorFunction(2.0), 0.9953222650, 1e-10);
    EXPECT_NEAR(ComplementaryErrorFunction(3.0), 2.2090497e-5, 1e-12);
    EXPECT_NEAR(ErrorFunction(3.0), 1.0 - 2.2090497e-5, 1e-10);
    EXPECT_GT(ComplementaryErrorFunction(6.0), 0.0);
    EXPECT_NEAR(ErrorFunction(-1.0), -0.8427007929, 1e-10);
}

TEST(LogAbs, NegativeArgumentsAreAnsweredWithTheMagnitude)
{
    long before = NegativeLogArguments();
    EXPECT_DOUBLE_EQ(LogAbs(-std::exp(2.0)), 2.0);
    EXPECT_DOUBLE_EQ(Log10Abs(-1000.0), 3.0);
    EXPECT_DOUBLE_EQ(Log10Abs(100.0), 2.0);
    EXPECT_EQ(NegativeLogArguments(), before + 2);
}

TEST(Arrays, FillsAndPointRemoval)
{
    std::int32_t ints[4] = {1, 2, 3, 4};
    FillInts(ints, -1, 3);
    EXPECT_EQ(ints[2], -1);
    EXPECT_EQ(ints[3], 4);
    float floats[3] = {};
    FillFloats(floats, 2.5f, 3);
    EXPECT_EQ(floats[2], 2.5f);
    FillFloats(floats, 9.0f, -1);
    EXPECT_EQ(floats[0], 2.5f);

    float x[] = {1, 2, 3, 4};
    float y[] = {10, 20, 30, 40};
    RemoveCurvePoint(x, y, 1, 4);
    EXPECT_EQ(x[1], 3.0f);
    EXPECT_EQ(y[2], 40.0f);
    RemoveCurvePoint(x, y, 7, 3);  // outside: nothing moves
    EXPECT_EQ(x[0], 1.0f);
    double dx[] = {1, 2, 3};
    double dy[] = {4, 5, 6};
    RemoveCurvePoint(dx, dy, 2, 3);
    EXPECT_EQ(dx[1], 2.0);
}

TEST(CleanPerformanceCurve, RisingPointsAndPointsAtTheLimitGo)
{
    // Points 0..n-3 are looked at; point 1 rises to point 2 and goes, then the scan restarts at 1.
    float x[] = {100, 200, 300, 400, 500};
    float y[] = {50, 40, 45, 30, 20};
    EXPECT_EQ(CleanPerformanceCurve(x, y, 5, 0.0f), 4);
    const float keptX[] = {100, 300, 400, 500};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(x[i], keptX[i]) << i;

    // A point within 0.1 of the limit goes.
    float lx[] = {100.05f, 200, 300, 400};
    float ly[] = {50, 40, 30, 20};
    EXPECT_EQ(CleanPerformanceCurve(lx, ly, 4, 100.0f), 3);
    EXPECT_EQ(lx[0], 200.0f);

    float few[] = {1, 2};
    EXPECT_EQ(CleanPerformanceCurve(few, few, 2, 0.0f), 2);
    EXPECT_EQ(CleanPerformanceCurve(few, few, -3, 0.0f), 0);
}

TEST(Flags, SetTestToggleAll)
{
    std::int32_t word = 0;
    SetFlag(word, 0x12, true);
    EXPECT_TRUE(TestFlag(word, 0x02));
    EXPECT_FALSE(TestFlag(word, 0x01));
    SetFlag(word, 0x02, false);
    EXPECT_EQ(word, 0x10);
    ToggleFlag(word, 0x11);
    EXPECT_EQ(word, 0x01);
    SetAllFlags(word, true);
    EXPECT_EQ(word, 0xFFFF);
    SetAllFlags(word, false);
    EXPECT_EQ(word, 0);
}

namespace {

TEST(CountLoopsFor, WaitsAtLeastTheTimeAskedAndCountsItsRounds)
{
    EXPECT_EQ(CountLoopsFor(0), 0);
    EXPECT_EQ(CountLoopsFor(-5), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_GT(CountLoopsFor(5), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(5));
}

}  // namespace

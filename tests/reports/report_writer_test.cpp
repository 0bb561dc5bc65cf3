// The report rows' number formatting gives exactly the digits printf gives, ties and signs
// included.
#include "reports/text/report_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

// The C library's own rendering of value at precision decimals, which each check takes as the
// expected text.
std::string Printf(double value, int precision)
{
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", precision, value);
    return text;
}

// FormatFixed returns how many characters it wrote into text, and the string is built from that
// count, so no terminator is relied on.
std::string Fixed(double value, int precision)
{
    char text[512];
    return std::string(text, FormatFixed(text, sizeof text, value, precision));
}

TEST(ReportWriterTest, NumbersAsPrintfPrintsThem)
{
    // clang-format off
    const double values[] = {0.0,    -0.0,    0.125,   0.375,   2.5,     3.5,    -0.4,   -0.5,  1.005,
                             0.05,   0.0049,  1e-7,    -1e-7,   12345.6, 1e11,   4.2e12, 1e300, -2.675,
                             0.3,    4.75,    5.05f,   99.995,  1e15 + 0.5,
                             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // clang-format on
    for (const double v : values)
        for (int p = 0; p <= 4; ++p)
            EXPECT_EQ(Fixed(v, p), Printf(v, p)) << v << " " << p;

    // A fixed seed makes a failing value come back on every run.
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-6, 9);
    for (int i = 0; i < 200000; ++i) {
        // The mantissa in (-10, 10) times 10 to the power -6 to 9 spans magnitudes from about 1e-6
        // to 1e10.
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        const int p = i % 5;
        ASSERT_EQ(Fixed(v, p), Printf(v, p)) << v << " " << p;
    }
    // Values held as floats, as the logs' numbers were, at the decimals the rows print.
    for (int i = 0; i < 100000; ++i) {
        // The remainder keeps the sign, so exponents run from -4 to 4; the float cast leaves v at
        // the float's exact binary value.
        const double v = static_cast<float>(mantissa(random) * std::pow(10.0, exponent(random) % 5));
        const int p = i % 5;
        ASSERT_EQ(Fixed(v, p), Printf(v, p)) << v << " " << p;
    }
}

TEST(ReportWriterTest, FieldsArePaddedNeverCut)
{
    std::string path = ::testing::TempDir() + "report_writer_test.txt";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    {
        ReportWriter out(file);
        // Padding with true puts blanks after ("ab   "), with false before ("   ab"); "abcdefg"
        // stays whole in width 3.
        out.field("ab", 5, true).text("|").field("ab", 5, false).text("|").field("abcdefg", 3, true);
        // Each column opens with a tab; -0.4 at 0 decimals prints "-0", as printf does.
        out.column(2.5, 6, 1).column(-0.4, 3, 0).text("\r\n");
        EXPECT_TRUE(out.flush());
    }
    std::fclose(file);
    std::FILE* in = std::fopen(path.c_str(), "rb");
    char text[64] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, in);
    std::fclose(in);
    EXPECT_EQ(std::string(text, n), "ab   |   ab|abcdefg\t   2.5\t -0\r\n");
    // The temporary file is removed so later runs start without it.
    std::remove(path.c_str());
}

}  // namespace

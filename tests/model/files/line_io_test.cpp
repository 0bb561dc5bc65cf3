// The line reader and writer of the project files give what sscanf and snprintf give for the same
// text, format and values: the files must read and write as they always have.
#include "model/files/line_format.h"
#include "model/files/line_scan.h"
#include "model/util/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Destinations filled with a pattern first, so a value left alone is seen as well as one stored.
struct Targets {
    float f[4];
    double d[2];
    int i[4];
    char word[2][8];
    int consumed;

    Targets() { std::memset(this, 0xA5, sizeof *this); }
};

// clang-format off
const std::vector<std::string> kTokens = {
    "12", "-7", "+3", "0", "-0", "007", "3.5", ".5", "5.", "-.25", "+.5", "1e5", "1E-05", "2.5e+3", "1e", "1e+",
    "0x1p3", "0x10", "inf", "-INF", "infinity", "nan", "NaN(12)", "1.5abc", "12abc", "-", "+", ".", "1.2.3", "1-2",
    "1e40", "-1e40", "1e-50", "1e-40", "3.4028235e38", "3.4028236e38", "1.17549435e-38", "0.1", "0.30000001192092896",
    "123456789012345678", "1234567890123456789", "99999999999", "-2147483649", "2147483648", "abc", "x1",
    "1234567.891011121314151617", "0.000000000000000000000000000000000000000000001",
    "1000000000000000000000000000000000000000", "9.999999e-39", "1,5",
};
// clang-format on

// True when a blank-separated token of `text` reads as a float that is not finite: ScanLine
// refuses those where sscanf stores them.
bool HasNonFiniteToken(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \t\v\f\r\n", start), text.size());
        const std::string token = text.substr(start, end - start);
        char* stop = nullptr;
        const float value = std::strtof(token.c_str(), &stop);
        if (stop != token.c_str() && !std::isfinite(value))
            return true;
        start = end + 1;
    }
    return false;
}

// True when a blank-separated token of `text` begins with an integer beyond the range of int:
// ScanLine refuses those for "%d" where sscanf stores some wrapped value.
bool HasIntOverflowToken(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \t\v\f\r\n", start), text.size());
        const std::string token = text.substr(start, end - start);
        std::size_t digits = token.find_first_not_of("+-") == 1 ? 1 : 0;
        long double value = 0;
        bool any = false;
        for (; digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits])); ++digits, any = true)
            value = value * 10 + (token[digits] - '0');
        if (token[0] == '-')
            value = -value;
        if (any && (value > INT_MAX || value < INT_MIN))
            return true;
        start = end + 1;
    }
    return false;
}

// True when a blank-separated token of `text` begins with a number that is not all of it (as
// strtod reads it, or strtol when `integer`): ScanLine refuses those where sscanf reads the number
// and leaves the rest of the token to the next directive.
bool HasRunIntoToken(const std::string& text, bool integer)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \t\v\f\r\n", start), text.size());
        const std::string token = text.substr(start, end - start);
        char* stop = nullptr;
        if (integer)
            std::strtol(token.c_str(), &stop, 10);
        else
            std::strtod(token.c_str(), &stop);
        if (stop != token.c_str() && *stop != '\0')
            return true;
        start = end + 1;
    }
    return false;
}

// What is left of `text` after a "%<width>s" conversion has taken its word.
std::string AfterWord(const std::string& text, std::size_t width)
{
    std::size_t start = text.find_first_not_of(" \t\v\f\r\n");
    if (start == std::string::npos)
        return "";
    std::size_t end = start;
    while (end < text.size() && end - start < width && !std::isspace(static_cast<unsigned char>(text[end])))
        ++end;
    return text.substr(end);
}

// A number that is not finite is no value: it fails to match, is not stored, and the scan stops.
TEST(ScanLine, RefusesNumbersThatAreNotFinite)
{
    struct Case {
        const char* text;
        const char* format;
        int count;
    };
    const Case cases[] = {
        {"nan", "%f", 0},    {"-INF", "%f", 0},     {"infinity 2", "%f %f", 0},
        {"1e40", "%f", 0},   {"7 nan", "%d %f", 1}, {"2.5 inf 3", "%f %f %f", 1},
        {"1e999", "%lf", 0}, {"NaN(12)", "%lf", 0}, {"1e40", "%lf", 1},  // finite as a double
    };
    for (const Case& c : cases) {
        Targets t;  // filled with a finite pattern: whatever is stored must stay finite
        int count = 0;
        if (std::string(c.format) == "%f")
            count = ScanLine(c.text, "%f", &t.f[0]);
        else if (std::string(c.format) == "%f %f")
            count = ScanLine(c.text, "%f %f", &t.f[0], &t.f[1]);
        else if (std::string(c.format) == "%d %f")
            count = ScanLine(c.text, "%d %f", &t.i[0], &t.f[0]);
        else if (std::string(c.format) == "%f %f %f")
            count = ScanLine(c.text, "%f %f %f", &t.f[0], &t.f[1], &t.f[2]);
        else
            count = ScanLine(c.text, "%lf", &t.d[0]);
        EXPECT_EQ(count, c.count) << c.text;
        for (float f : t.f)
            EXPECT_TRUE(std::isfinite(f)) << c.text;
        for (double d : t.d)
            EXPECT_TRUE(std::isfinite(d)) << c.text;
    }
}

// An integer beyond the range of int is no value either: "%d" refuses it, counts the refusal and
// stops, where sscanf would store some wrapped value of it.
TEST(ScanLine, RefusesIntegersBeyondTheRangeOfInt)
{
    struct Case {
        const char* text;
        int count;
        int first;
        int refused;
    };
    const Case cases[] = {
        {"2147483647", 1, INT_MAX, 0},
        {"-2147483648", 1, INT_MIN, 0},
        {"2147483648", 0, 0, 1},
        {"-2147483649", 0, 0, 1},
        {"99999999999", 0, 0, 1},
        {"1234567890123456789012", 0, 0, 1},
        {"00000000000000000000042", 1, 42, 0},
        {"7 3000000000", 1, 7, 1},
    };
    for (const Case& c : cases) {
        int values[2] = {0, 0};
        const unsigned long before = ScanLineRefusals();
        EXPECT_EQ(ScanLine(c.text, "%d %d", &values[0], &values[1]), c.count) << c.text;
        EXPECT_EQ(values[0], c.first) << c.text;
        EXPECT_EQ(values[1], 0) << c.text;
        EXPECT_EQ(ScanLineRefusals() - before, static_cast<unsigned long>(c.refused)) << c.text;
    }
    // Floating numbers that are not finite are counted too; text that is no number is not refused.
    float f = 0.0f;
    const unsigned long before = ScanLineRefusals();
    ScanLine("inf", "%f", &f);
    ScanLine("abc", "%f", &f);
    EXPECT_EQ(ScanLineRefusals() - before, 1u);
}

// A number is the whole token: one that runs into other characters (a "nan" after its digits, a
// decimal comma, a fraction where an integer is read) is refused and counted, and nothing of it
// is stored, where sscanf reads its first part and hands the rest to the next directive.
TEST(ScanLine, RefusesNumbersRunIntoOtherCharacters)
{
    struct Case {
        const char* text;
        const char* format;
        int count;
    };
    const Case cases[] = {
        {"3000.0nan", "%f %f", 0}, {"3000,0 10,400", "%f %f", 0}, {"2 3.0inf", "%f %f", 1}, {"1.5e 2", "%f %f", 0},
        {"7 2.5", "%d %d", 1},     {"12abc 3", "%d %d", 0},       {"0x10 1", "%d %d", 0},   {"4.5x", "%lf", 0},
        {"1e5 7", "%f %d", 2},
    };
    for (const Case& c : cases) {
        Targets t;
        const unsigned long before = ScanLineRefusals();
        int count = 0;
        if (std::string(c.format) == "%f %f")
            count = ScanLine(c.text, "%f %f", &t.f[0], &t.f[1]);
        else if (std::string(c.format) == "%d %d")
            count = ScanLine(c.text, "%d %d", &t.i[0], &t.i[1]);
        else if (std::string(c.format) == "%f %d")
            count = ScanLine(c.text, "%f %d", &t.f[0], &t.i[0]);
        else
            count = ScanLine(c.text, "%lf", &t.d[0]);
        EXPECT_EQ(count, c.count) << c.text;
        EXPECT_EQ(ScanLineRefusals() - before, c.count == 2 ? 0u : 1u) << c.text;
        const Targets untouched;
        if (std::string(c.format) == "%f %f") {
            EXPECT_EQ(t.f[c.count], untouched.f[c.count]) << c.text;
        } else if (std::string(c.format) == "%d %d") {
            EXPECT_EQ(t.i[c.count], untouched.i[c.count]) << c.text;
        }
    }
}

// The formats of the reader, and a few it does not use, over single tokens and pairs of tokens
// with the blanks the files have. (Texts with a number that is not finite, or one run into other
// characters, are the cases above.)
TEST(ScanLine, GivesWhatSscanfGives)
{
    std::vector<std::string> texts = {"", "   ", "\t", " \v\f\r\n ", "name", "a_long_name_of_more_than_eight"};
    for (const std::string& a : kTokens) {
        texts.push_back(a);
        texts.push_back("  " + a + "\t");
        for (const std::string& b : {std::string("2.5"), std::string("-4"), std::string("x"), std::string("1e")})
            texts.push_back(a + " " + b);
        texts.push_back("7 " + a + "\t" + a);
    }
    for (const std::string& text : texts) {
        if (HasNonFiniteToken(text))
            continue;
        const char* t = text.c_str();
        auto same = [&](const char* format, auto&& scan) {
            Targets fast, slow;
            const int fastCount = scan(true, fast);
            const int slowCount = scan(false, slow);
            EXPECT_EQ(fastCount, slowCount) << "'" << text << "' with " << format;
            EXPECT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0) << "'" << text << "' with " << format;
        };
#define SCAN(useFast, format, ...) ((useFast) ? ScanLine(t, format, __VA_ARGS__) : std::sscanf(t, format, __VA_ARGS__))
        const bool runInto = HasRunIntoToken(text, false);
        if (!runInto) {
            same("%f", [&](bool u, Targets& x) { return SCAN(u, "%f", &x.f[0]); });
            same("%f %f", [&](bool u, Targets& x) { return SCAN(u, "%f %f", &x.f[0], &x.f[1]); });
            same("%lf %lf", [&](bool u, Targets& x) { return SCAN(u, "%lf %lf", &x.d[0], &x.d[1]); });
        }
        if (!HasIntOverflowToken(text) && !runInto && !HasRunIntoToken(text, true)) {  // the cases above
            same("%d", [&](bool u, Targets& x) { return SCAN(u, "%d", &x.i[0]); });
            same("%d %d", [&](bool u, Targets& x) { return SCAN(u, "%d %d", &x.i[0], &x.i[1]); });
            same("%d %f %d", [&](bool u, Targets& x) { return SCAN(u, "%d %f %d", &x.i[0], &x.f[0], &x.i[1]); });
            same("%f %d %f", [&](bool u, Targets& x) { return SCAN(u, "%f %d %f", &x.f[0], &x.i[0], &x.f[1]); });
        }
        // A word of seven characters can leave the rest of a long number to overflow the float.
        if (!HasNonFiniteToken(AfterWord(text, 7)) && !HasRunIntoToken(AfterWord(text, 7), false))
            same("%7s %f", [&](bool u, Targets& x) { return SCAN(u, "%7s %f", x.word[0], &x.f[0]); });
        same("%7s %7s", [&](bool u, Targets& x) { return SCAN(u, "%7s %7s", x.word[0], x.word[1]); });
        if (!runInto)
            same("%f%f", [&](bool u, Targets& x) { return SCAN(u, "%f%f", &x.f[0], &x.f[1]); });
        same("%7s%n", [&](bool u, Targets& x) { return SCAN(u, "%7s%n", x.word[0], &x.consumed); });
        same("%d,%d", [&](bool u, Targets& x) { return SCAN(u, "%d,%d", &x.i[0], &x.i[1]); });
#undef SCAN
    }
}

// Numbers as the writer prints them, and then some, read back to the same bits.
TEST(ScanLine, ReadsPrintedNumbersToTheSameBits)
{
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    const char* formats[] = {"%.1f", "%.3f", "%.8f", "%g", "%.9g", "%.17g", "%e", "%.7g"};
    for (int n = 0; n < 20000; ++n) {
        char text[128];
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        std::snprintf(text, sizeof text, formats[n % 8], value);
        std::strcat(text, "  4.25");
        float fast[2] = {-1.0f, -1.0f}, slow[2] = {-1.0f, -1.0f};
        double fastD = -1.0, slowD = -1.0;
        // Beyond the float range the value is refused (see above); the double read still compares.
        if (std::isfinite(std::strtof(text, nullptr))) {
            EXPECT_EQ(ScanLine(text, "%f %f", &fast[0], &fast[1]), std::sscanf(text, "%f %f", &slow[0], &slow[1]))
                << text;
            EXPECT_EQ(std::memcmp(fast, slow, sizeof fast), 0) << text;
        }
        EXPECT_EQ(ScanLine(text, "%lf", &fastD), std::sscanf(text, "%lf", &slowD)) << text;
        EXPECT_EQ(std::memcmp(&fastD, &slowD, sizeof fastD), 0) << text;
    }
}

// ---------------------------------------------------------------------------------------------

template <typename... Args>
std::string ViaPrintf(const char* format, Args... args)
{
    const std::string clean = RemoveSizePrefix(format);
    char buffer[2048];
    const int length = std::snprintf(buffer, sizeof buffer, clean.c_str(), args...);
    return length < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(length));
}

template <typename... Args>
std::string ViaAppend(const char* format, Args... args)
{
    std::string out = "x";  // appended to, never replaced
    AppendFormatted(out, format, args...);
    return out.substr(1);
}

std::vector<double> TestDoubles()
{
    // clang-format off
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, 0.25, 0.125, 2.5, -2.5, 0.05, 0.15, 1e-5, 123456.789,
                                  1e15, 1e22, 1e30, -1e30, 1e-30, 3.4028234663852886e38, 1.4e-45, 9.9999, 99.95,
                                  0.00049999, 1.0 / 3.0, std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), std::nan(""), -std::nan(""),
                                  DBL_MAX, DBL_MIN, 5e-324};
    // clang-format on
    std::mt19937_64 random(77);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    std::uniform_int_distribution<int> eighths(-80000, 80000);
    for (int n = 0; n < 3000; ++n) {
        values.push_back(static_cast<double>(static_cast<float>(mantissa(random) * std::pow(10.0, exponent(random)))));
        values.push_back(eighths(random) / 8.0);  // exact ties of the rounding
        values.push_back(eighths(random) / 1024.0);
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    }
    for (const double edge : {1e9, 999999999.99999994, 999999999.5, 4503599627370496.5, 0.5e-9, 1.5e-9, 2.5e-9})
        for (const double value : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 2e9), -edge})
            values.push_back(value);
    return values;
}

// A conversion marked "F" as a model's float: "%10.3Ff", "%Ff", "%10Fg".
bool MarksFloat(const char* format) { return std::strstr(format, "Ff") || std::strstr(format, "Fg"); }

// True when `text` reads back as `value`, or `value` is no finite float (nothing to keep).
bool ReadsBack(const std::string& text, double value)
{
    const float single = static_cast<float>(value);
    if (!std::isfinite(value) || static_cast<double>(single) != value)
        return true;
    return std::strtof(text.c_str(), nullptr) == single;
}

// A model's float that its format would write as another float (a value typed with more digits
// than the file's format keeps) is written with the digits it takes to read back, so a project
// saved and read again forecasts as before; one that reads back keeps printf's text byte for byte.
TEST(AppendFormatted, KeepsTheDigitsOfAModelsFloat)
{
    const struct {
        const char* format;
        float value;
        const char* written;
    } cases[] = {
        {"%10.3Ff", 7.123456f, "  7.123456"}, {"%10.3Ff", 7.125f, "     7.125"},  // reads back: as printf writes it
        {"%10.3Ff", 0.1f, "     0.100"},      {"%8.0Ff", 0.5f, "     0.5"},        {"%10Fg", 1.2345678f, " 1.2345678"},
        {"%-8.1Ff", 2.25f, "2.25    "},       {"%10.3f", 7.123456f, "     7.123"},  // no model's float: printf's text
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViaAppend(c.format, static_cast<double>(c.value)), c.written) << c.format << " " << c.value;
    for (const double value : TestDoubles())
        for (const char* format : {"%10.3Ff", "%8.0Ff", "%12Ff", "%10Fg", "%10.5Fg", "%6.4Ff"}) {
            const float single = static_cast<float>(value);
            if (std::isfinite(single) && static_cast<double>(single) == value) {
                ASSERT_EQ(std::strtof(ViaAppend(format, value).c_str(), nullptr), single) << format << " " << value;
            }
        }
}

// Every conversion the writer uses (with its size prefix), some it might, and whole lines.
TEST(AppendFormatted, WritesWhatSnprintfWrites)
{
    const char* doubleFormats[] = {
        "%10.1Ff", "%10.3Ff", "%4.4Ff",  "%12Ff",  "%10.4Ff", "%6.4Ff", "%10.2Ff", "%7.1Ff",      "%6.2Ff",
        "%10.5Ff", "%12f",    "%12.8Ff", "%10.3f", "%Ff",     "%8.3Ff", "%8.2Ff",  "%8.0Ff",      "%10Ff",
        "%10.6f",  "%10.1f",  "%lf",     "%g",     "%10g",    "%10Fg",  "%10.5Fg", "%.0g",        "%.17g",
        "%-12.3f", "%+8.2f",  "%08.2f",  "% f",    "%#.0f",   "%e",     "%12.4E",  "%G",          "%a",
        "%F",      "%.0f",    "%.9f",    "%.7f",   "%-8g",    "%.60f",  "%.61f",   "a %% %5.1f b"};
    for (const double value : TestDoubles())
        for (const char* format : doubleFormats) {
            // A float marked "F" whose printf text reads back as another float keeps more digits
            // (AppendFormatted.KeepsTheDigitsOfAModelsFloat).
            if (MarksFloat(format) && !ReadsBack(ViaPrintf(format, value), value))
                continue;
            ASSERT_EQ(ViaAppend(format, value), ViaPrintf(format, value)) << format << " " << value;
        }

    const char* intFormats[] = {"%2Fd", "%10Fd", "%d", "%-5d", "%05d", "%+d", "%x", "%.3d", "%i", "%u", "%c"};
    for (const int value : {0, 1, -1, 7, 42, -42, 99, 100, 12345, 1234567890, INT_MAX, INT_MIN, 65})
        for (const char* format : intFormats)
            ASSERT_EQ(ViaAppend(format, value), ViaPrintf(format, value)) << format << " " << value;
    for (const long long value : {0LL, -1LL, LLONG_MAX, LLONG_MIN})
        EXPECT_EQ(ViaAppend("%5lld|%ld", value, static_cast<long>(value)),
                  ViaPrintf("%5lld|%ld", value, static_cast<long>(value)));

    const char* texts[] = {"", "a", "WELL_1", "a name of more than ten characters"};
    const char* textFormats[] = {"%s", "%-s", "%Fs", "%10Fs", "%-10s", "%.3s", "%12s|%-3s"};
    for (const char* text : texts)
        for (const char* format : textFormats)
            EXPECT_EQ(ViaAppend(format, text, text), ViaPrintf(format, text, text)) << format;

    // 80.25 is a float that "%8.1f" would write as 80.2: it keeps its second decimal.
    EXPECT_EQ(ViaAppend("COMPDATA %2Fd %7.0Ff %8.1Ff %6.4Ff\r\n", 3, 1500.0, 80.25, 0.65),
              "COMPDATA  3    1500    80.25 0.6500\r\n");
    EXPECT_EQ(ViaAppend("%5.1Lf %p", 2.25L, static_cast<void*>(nullptr)),
              ViaPrintf("%5.1Lf %p", 2.25L, static_cast<void*>(nullptr)));
    EXPECT_EQ(ViaAppend("%*d|", 4, 7), "   7|");  // taken as a whole format
    EXPECT_EQ(ViaAppend("no conversion\r\n"), "no conversion\r\n");
    EXPECT_EQ(ViaAppend("%s", std::string(3000, 'q').c_str()), std::string(3000, 'q'));
}

struct KeptCase {
    float value;
    int width, decimals;
    const char* text;
};

// A value that its usual digits give back keeps its usual text; one they would round gets the
// decimals it needs to read back as the same float, and no more.
TEST(KeptFixed, WritesWhatReadsBackTheSame)
{
    const KeptCase cases[] = {
        {8.071f, 7, 3, "  8.071"},     {52800.0f, 8, 0, "   52800"}, {1.0f, 6, 1, "   1.0"},
        {0.0006f, 7, 5, "0.00060"},    {51234.5f, 8, 0, " 51234.5"}, {1.2345f, 6, 1, "1.2345"},
        {0.000713f, 7, 5, "0.000713"}, {-12.75f, 8, 0, "  -12.75"},  {0.1f, 8, 3, "   0.100"},
    };
    for (const KeptCase& c : cases) {
        const std::string text = KeptFixed(c.value, c.width, c.decimals);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), c.value) << text;
    }
    // Every float of a spread of magnitudes reads back as itself.
    std::mt19937 random(41);
    std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
    for (int i = 0; i < 2000; ++i) {
        const float value = mantissa(random) * std::pow(10.0f, static_cast<float>(i % 9 - 4));
        EXPECT_EQ(std::strtof(KeptFixed(value, 8, 3).c_str(), nullptr), value) << value;
    }
}

}  // namespace

#include "model/files/line_format.h"

#include "model/util/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

// A save writes a few million numbers, and printf spends most of its time reading the format and
// in its general floating-point path. Each format is therefore taken apart once into its literal
// texts and conversions; the common conversions ("%10.3f", "%g", "%2d", "%-10s") are produced
// with std::to_chars, whose output printf's own equals in the C locale the program keeps, and
// every other conversion goes through snprintf with its own piece of the format.

namespace {

__extension__ typedef unsigned __int128 Wide;

enum class ArgKind { Int, Long, LongLong, Unsigned, UnsignedLong, UnsignedLongLong, Double, LongDouble, Text, Pointer };

struct Conversion {
    std::string before;  // the literal text ahead of the conversion, "%%" already made "%"
    std::string spec;    // the conversion alone, for snprintf
    ArgKind kind = ArgKind::Int;
    char type = 0;
    bool plainFlags = true;  // no flag but '-'
    bool left = false;
    int width = 0;
    int precision = -1;       // -1: none given
    bool keepsFloat = false;  // marked "F": a model's float, written so that it reads back
};

struct CompiledFormat {
    std::string clean;    // the format without size prefixes
    bool direct = false;  // false: vsnprintf of `clean`
    std::vector<Conversion> conversions;
    std::string tail;  // the literal text after the last conversion
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the conversion at `f` (just after its '%'); false for anything taken as a whole format
// (positional or '*' arguments, %n, wide characters, unusual length modifiers).
bool ParseConversion(const char*& f, Conversion& c)
{
    const char* start = f - 1;
    for (; *f && std::strchr("-+ #0'I", *f); ++f) {
        if (*f == '-')
            c.left = true;
        else
            c.plainFlags = false;
    }
    if (*f == '*')
        return false;
    while (IsDigit(*f))
        c.width = c.width * 10 + (*f++ - '0');
    if (*f == '$' || c.width > 4096)
        return false;
    if (*f == '.') {
        ++f;
        if (*f == '*')
            return false;
        c.precision = 0;
        while (IsDigit(*f))
            c.precision = c.precision * 10 + (*f++ - '0');
        if (c.precision > 300)
            return false;
    }
    int longs = 0;
    bool longDouble = false;
    for (; *f == 'l' || *f == 'L'; ++f) {
        if (*f == 'L')
            longDouble = true;
        else
            ++longs;
    }
    c.type = *f;
    if (c.type == '\0')
        return false;
    ++f;
    c.spec.assign(start, f);
    switch (c.type) {
    case 'd':
    case 'i':
        if (longDouble)
            return false;
        c.kind = longs == 0 ? ArgKind::Int : longs == 1 ? ArgKind::Long : ArgKind::LongLong;
        return longs <= 2;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        if (longDouble)
            return false;
        c.kind = longs == 0 ? ArgKind::Unsigned : longs == 1 ? ArgKind::UnsignedLong : ArgKind::UnsignedLongLong;
        return longs <= 2;
    case 'c': c.kind = ArgKind::Int; return longs == 0 && !longDouble;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A': c.kind = longDouble ? ArgKind::LongDouble : ArgKind::Double; return longs <= 1;
    case 's': c.kind = ArgKind::Text; return longs == 0 && !longDouble;
    case 'p': c.kind = ArgKind::Pointer; return longs == 0 && !longDouble;
    default: return false;
    }
}

// Whether each conversion of `format`, in order, carries the "F" size prefix ("%10.3Ff").
std::vector<bool> FloatMarks(std::string_view format)
{
    std::vector<bool> marks;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < format.size() && std::strchr("-+ #0'I.0123456789", format[j]))
            ++j;
        marks.push_back(j + 1 < format.size() && format[j] == 'F' && std::strchr("hlLfeEgG", format[j + 1]));
        i = j;
    }
    return marks;
}

CompiledFormat Compile(const char* format)
{
    CompiledFormat compiled;
    const std::vector<bool> marks = FloatMarks(format);
    compiled.clean = RemoveSizePrefix(format);
    std::string literal;
    const char* f = compiled.clean.c_str();
    while (*f) {
        if (*f != '%') {
            literal += *f++;
            continue;
        }
        ++f;
        if (*f == '%') {
            literal += '%';
            ++f;
            continue;
        }
        Conversion c;
        if (!ParseConversion(f, c))
            return compiled;  // direct stays false
        c.before = std::move(literal);
        literal.clear();
        compiled.conversions.push_back(std::move(c));
    }
    compiled.tail = std::move(literal);
    compiled.direct = true;
    if (marks.size() == compiled.conversions.size())
        for (std::size_t i = 0; i < marks.size(); ++i)
            compiled.conversions[i].keepsFloat = marks[i];
    return compiled;
}

const CompiledFormat& CompiledFor(const char* format)
{
    // Keyed by the literal's address: every format is a string literal of the writer.
    static std::unordered_map<const char*, CompiledFormat> cache;
    auto found = cache.find(format);
    if (found == cache.end())
        found = cache.emplace(format, Compile(format)).first;
    return found->second;
}

void AppendPadded(std::string& out, std::string_view text, const Conversion& c)
{
    const std::size_t width = static_cast<std::size_t>(c.width);
    if (text.size() >= width) {
        out.append(text);
    } else if (c.left) {
        out.append(text);
        out.append(width - text.size(), ' ');
    } else {
        out.append(width - text.size(), ' ');
        out.append(text);
    }
}

template <typename T>
void AppendPrintf(std::string& out, const char* spec, T value)
{
    char buffer[512];
    const int length = std::snprintf(buffer, sizeof buffer, spec, value);
    if (length < 0)
        return;
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        out.append(buffer, static_cast<std::size_t>(length));
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(length) + 1);
    std::snprintf(out.data() + start, static_cast<std::size_t>(length) + 1, spec, value);
    out.resize(start + static_cast<std::size_t>(length));
}

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// "%.<precision>f" of a value below 1e9 in magnitude with at most 9 decimals, as printf writes it:
// the exact binary value rounded to the nearest, an exact half to the even last digit. Returns
// the length written, or 0 when the value is outside that range.
std::size_t SmallFixed(double value, int precision, char* buffer)
{
    if (!(std::fabs(value) < 1e9) || precision < 0 || precision > 9)
        return 0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t(1) << 52);
    const int exponent = biased == 0 ? -1074 : biased - 1075;
    const std::uint64_t scale = kPowersOfTen[precision];
    std::uint64_t scaled = 0;  // round(|value| * 10^precision), below 1e18
    if (exponent >= 0) {
        scaled = (mantissa << exponent) * scale;
    } else if (-exponent < 84) {
        const Wide product = static_cast<Wide>(mantissa) * scale;  // below 2^83
        const int shift = -exponent;
        scaled = static_cast<std::uint64_t>(product >> shift);
        const Wide rest = product & ((static_cast<Wide>(1) << shift) - 1);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        if (rest > half || (rest == half && (scaled & 1) != 0))
            ++scaled;
    }  // else the product is below half a unit of the last decimal: zero
    char digits[24];
    char* end = digits + sizeof digits;
    char* d = end;
    std::uint64_t whole = scaled / scale;
    std::uint64_t part = scaled % scale;
    for (int i = 0; i < precision; ++i) {
        *--d = static_cast<char>('0' + part % 10);
        part /= 10;
    }
    if (precision > 0)
        *--d = '.';
    do {
        *--d = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (std::signbit(value))
        *--d = '-';
    const std::size_t length = static_cast<std::size_t>(end - d);
    std::memcpy(buffer, d, length);
    return length;
}

void AppendDouble(std::string& out, const Conversion& c, double value)
{
    if (c.plainFlags && std::isfinite(value) && (c.type == 'f' || c.type == 'F' || c.type == 'g')) {
        char buffer[400];  // 309 integer digits, the point and at most 60 decimals
        const int precision = c.precision < 0 ? 6 : c.precision;
        if (c.type != 'g') {
            if (const std::size_t length = SmallFixed(value, precision, buffer); length > 0) {
                AppendPadded(out, std::string_view(buffer, length), c);
                return;
            }
        }
        if (c.type != 'g' && precision <= 60) {
            const auto result =
                std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
            if (result.ec == std::errc()) {
                AppendPadded(out, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), c);
                return;
            }
        } else if (c.type == 'g' && precision <= 60) {
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                              precision == 0 ? 1 : precision);
            if (result.ec == std::errc()) {
                AppendPadded(out, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), c);
                return;
            }
        }
    }
    AppendPrintf(out, c.spec.c_str(), value);
}

// True when the text appended from `start` on, blanks aside, reads back as `value`, as the reader
// reads a number into a float.
bool ReadsBackAs(const std::string& out, std::size_t start, float value)
{
    std::string_view text(out);
    text.remove_prefix(start);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    float read = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    return error == std::errc() && end == text.data() + text.size() && read == value;
}

// A float written in the file's own format, unless that text would read back as another float (a
// value typed with more digits than the format keeps): it is then written with as many more
// digits as it takes to read back exactly, so that a project saved and read again forecasts as it
// did before the save. Values that read back, which every value read from a file and written in
// its own format does, keep their usual text byte for byte.
void AppendKeptDouble(std::string& out, const Conversion& c, double value)
{
    // Nine significant digits give back every float; the smallest normal one needs 46 decimals.
    constexpr int kMostDecimals = 50;
    constexpr int kMostDigits = 9;
    const std::size_t start = out.size();
    AppendDouble(out, c, value);
    const bool fixed = c.type == 'f' || c.type == 'F';
    const bool general = c.type == 'g' || c.type == 'G' || c.type == 'e' || c.type == 'E';
    const float single = static_cast<float>(value);
    // Only the model's floats are kept so; a double the writer computed has no float to give back.
    if (!c.keepsFloat || !(fixed || general) || !c.plainFlags || !std::isfinite(value)
        || static_cast<double>(single) != value || ReadsBackAs(out, start, single))
        return;
    Conversion wider = c;
    const int most = fixed ? kMostDecimals : kMostDigits;
    for (int precision = (c.precision < 0 ? 6 : c.precision) + 1; precision <= most; ++precision) {
        wider.precision = precision;
        wider.spec = std::string("%") + (c.left ? "-" : "") + (c.width > 0 ? std::to_string(c.width) : "") + "."
            + std::to_string(precision) + c.type;
        out.resize(start);
        AppendDouble(out, wider, value);
        if (ReadsBackAs(out, start, single))
            return;
    }
}

template <typename T>
void AppendInteger(std::string& out, const Conversion& c, T value)
{
    if (c.plainFlags && c.precision < 0 && (c.type == 'd' || c.type == 'i' || c.type == 'u')) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        AppendPadded(out, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), c);
        return;
    }
    AppendPrintf(out, c.spec.c_str(), value);
}

void AppendConversion(std::string& out, const Conversion& c, va_list& args)
{
    switch (c.kind) {
    case ArgKind::Int: AppendInteger(out, c, va_arg(args, int)); break;
    case ArgKind::Long: AppendInteger(out, c, va_arg(args, long)); break;
    case ArgKind::LongLong: AppendInteger(out, c, va_arg(args, long long)); break;
    case ArgKind::Unsigned: AppendInteger(out, c, va_arg(args, unsigned)); break;
    case ArgKind::UnsignedLong: AppendInteger(out, c, va_arg(args, unsigned long)); break;
    case ArgKind::UnsignedLongLong: AppendInteger(out, c, va_arg(args, unsigned long long)); break;
    case ArgKind::Double: AppendKeptDouble(out, c, va_arg(args, double)); break;
    case ArgKind::LongDouble: AppendPrintf(out, c.spec.c_str(), va_arg(args, long double)); break;
    case ArgKind::Pointer: AppendPrintf(out, c.spec.c_str(), va_arg(args, void*)); break;
    case ArgKind::Text: {
        const char* text = va_arg(args, const char*);
        if (text && c.plainFlags && c.precision < 0)
            AppendPadded(out, std::string_view(text), c);
        else
            AppendPrintf(out, c.spec.c_str(), text);
        break;
    }
    }
}

void AppendWholeFormat(std::string& out, const char* clean, va_list args)
{
    char buffer[1024];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, clean, args);
    if (length < 0) {
        va_end(copy);
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        out.append(buffer, static_cast<std::size_t>(length));
    } else {
        const std::size_t start = out.size();
        out.resize(start + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(out.data() + start, static_cast<std::size_t>(length) + 1, clean, copy);
        out.resize(start + static_cast<std::size_t>(length));
    }
    va_end(copy);
}

}  // namespace

void AppendFormatted(std::string& out, const char* format, ...)
{
    const CompiledFormat& compiled = CompiledFor(format);
    va_list args;
    va_start(args, format);
    if (!compiled.direct) {
        AppendWholeFormat(out, compiled.clean.c_str(), args);
    } else {
        for (const Conversion& c : compiled.conversions) {
            out.append(c.before);
            AppendConversion(out, c, args);
        }
        out.append(compiled.tail);
    }
    va_end(args);
}

std::string KeptFixed(float value, int width, int decimals)
{
    // Nine significant digits give back every float; the smallest normal one needs 46 decimals.
    constexpr int kMostDecimals = 50;
    char text[128];
    for (int shown = decimals;; ++shown) {
        std::snprintf(text, sizeof text, "%*.*f", width, shown, static_cast<double>(value));
        if (shown >= kMostDecimals || !std::isfinite(value) || std::strtof(text, nullptr) == value)
            return text;
    }
}

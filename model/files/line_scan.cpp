#include "model/files/line_scan.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

thread_local unsigned long t_refusals = 0;
thread_local bool t_wholeTokens = true;  // false within ScanLinePrefix

// isspace in the C locale, which the program keeps.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipSpace(const char* s)
{
    while (IsSpace(*s))
        ++s;
    return s;
}

// True when every directive of `format` is one ScanLine converts itself.
bool TakenDirectly(const char* f)
{
    while (*f) {
        if (IsSpace(*f)) {
            ++f;
            continue;
        }
        if (*f++ != '%')
            return false;
        if (*f == 'd' || *f == 'f') {
            ++f;
        } else if (f[0] == 'l' && f[1] == 'f') {
            f += 2;
        } else if (*f >= '1' && *f <= '9') {
            while (IsDigit(*f))
                ++f;
            if (*f++ != 's')
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// The end of a plain decimal number ([+-]digits[.digits][e[+-]digits]) at `s` that ends at a
// blank or the end of the text, or nullptr for anything else (hexadecimal, inf, nan, "1e", a
// number running into other characters): those are left to the C library.
const char* PlainNumberEnd(const char* s)
{
    if (*s == '+' || *s == '-')
        ++s;
    int digits = 0;
    while (IsDigit(*s)) {
        ++s;
        ++digits;
    }
    if (*s == '.') {
        ++s;
        while (IsDigit(*s)) {
            ++s;
            ++digits;
        }
    }
    if (digits == 0)
        return nullptr;
    if (*s == 'e' || *s == 'E') {
        const char* e = s + 1;
        if (*e == '+' || *e == '-')
            ++e;
        if (!IsDigit(*e))
            return nullptr;
        while (IsDigit(*e))
            ++e;
        s = e;
    }
    return *s == '\0' || IsSpace(*s) ? s : nullptr;
}

template <typename T>
struct ExactLimits;
template <>
struct ExactLimits<float> {
    static constexpr std::uint64_t maxDigits = std::uint64_t(1) << 24;
    static constexpr int maxPower = 10;
    static constexpr float powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
};
template <>
struct ExactLimits<double> {
    static constexpr std::uint64_t maxDigits = std::uint64_t(1) << 53;
    static constexpr int maxPower = 22;
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
};

// The value of the plain number [s, end) when its digits, as an integer, and its power of ten
// are both exact in T: one multiplication or division then rounds once, to the nearest, as
// strtof and strtod do. False for the other numbers.
template <typename T>
bool ExactFloating(const char* s, const char* end, T& out)
{
    const bool negative = *s == '-';
    if (*s == '+' || *s == '-')
        ++s;
    std::uint64_t digits = 0;
    int significant = 0;
    int power = 0;
    auto take = [&](char c) {
        if (digits != 0 || c != '0')
            ++significant;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    };
    for (; s < end && IsDigit(*s) && significant < 19; ++s)
        take(*s);
    if (s < end && *s == '.')
        for (++s; s < end && IsDigit(*s) && significant < 19; ++s, --power)
            take(*s);
    if (s < end && (*s == 'e' || *s == 'E')) {
        ++s;
        const bool down = *s == '-';
        if (*s == '+' || *s == '-')
            ++s;
        int exponent = 0;
        for (; s < end && exponent < 1000; ++s)
            exponent = exponent * 10 + (*s - '0');
        power += down ? -exponent : exponent;
    }
    if (s != end || digits > ExactLimits<T>::maxDigits || power < -ExactLimits<T>::maxPower
        || power > ExactLimits<T>::maxPower)
        return false;
    T value = static_cast<T>(digits);
    value = power < 0 ? value / ExactLimits<T>::powers[-power] : value * ExactLimits<T>::powers[power];
    out = negative ? -value : value;
    return true;
}

// A floating value of a plain number; false (nothing stored) when the C library must read it.
template <typename T>
bool ReadFloating(const char*& s, T* out)
{
    const char* end = PlainNumberEnd(s);
    if (!end)
        return false;
    T value{};
    if (ExactFloating(s, end, value)) {
        *out = value;
        s = end;
        return true;
    }
    const char* first = *s == '+' ? s + 1 : s;
    const auto [ptr, ec] = std::from_chars(first, end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end)
        return false;  // out of range: strtof's infinity or denormal rules apply
    *out = value;
    s = end;
    return true;
}

enum class IntToken { Read, Other, TooLarge };

// "%d": the digits as strtol reads them. A number beyond the range of int is TooLarge (sscanf
// would keep some wrapped value of it); Other is no number at all.
IntToken ReadInt(const char*& s, int* out)
{
    constexpr std::int64_t kBeyond = std::int64_t(INT_MAX) + 1;  // |INT_MIN|: larger magnitudes never fit
    const char* p = s;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    std::int64_t value = 0;
    int digits = 0;
    while (IsDigit(*p)) {
        ++digits;
        value = std::min(value * 10 + (*p - '0'), kBeyond + 1);
        ++p;
    }
    if (digits == 0)
        return IntToken::Other;
    const std::int64_t signedValue = negative ? -value : value;
    if (signedValue > INT_MAX || signedValue < INT_MIN)
        return IntToken::TooLarge;
    *out = static_cast<int>(signedValue);
    s = p;
    return IntToken::Read;
}

bool EndsToken(char c) { return c == '\0' || IsSpace(c); }

// True when the token at `s` begins with a number that is no value for its type (float when
// `single`, else double): one that is not finite, or one that runs into other characters
// ("3000.0nan", a decimal comma's "3000,0"), which the C library would read in part and leave
// the rest to the next directive.
bool UnusableNumber(const char* s, bool single)
{
    char* end = nullptr;
    const double value = single ? static_cast<double>(std::strtof(s, &end)) : std::strtod(s, &end);
    return end != s && (!std::isfinite(value) || (t_wholeTokens && !EndsToken(*end)));
}

int ScanDirectly(const char* s, const char* f, va_list args)
{
    int count = 0;
    while (*f) {
        if (IsSpace(*f)) {
            s = SkipSpace(s);
            ++f;
            continue;
        }
        s = SkipSpace(s);
        if (*s == '\0')
            return count == 0 ? EOF : count;  // an input failure
        const char* directive = f++;          // at '%'
        va_list here;                         // the list at this directive's argument, for a hand-over
        va_copy(here, args);
        bool done = false;
        bool tooLarge = false;
        if (*f == 'd') {
            ++f;
            int value = 0;
            const char* start = s;
            const IntToken token = ReadInt(s, &value);
            // An integer that runs into other characters ("12abc", "2.5") is refused as one
            // beyond the range of int is: a number is the whole token.
            tooLarge = token == IntToken::TooLarge || (t_wholeTokens && token == IntToken::Read && !EndsToken(*s));
            done = token == IntToken::Read && !tooLarge;
            if (done)
                *va_arg(args, int*) = value;
            else
                s = start;
        } else if (*f == 'f') {
            ++f;
            done = ReadFloating(s, va_arg(args, float*));
        } else if (*f == 'l') {
            f += 2;
            done = ReadFloating(s, va_arg(args, double*));
        } else {
            int width = 0;
            while (IsDigit(*f))
                width = width * 10 + (*f++ - '0');
            ++f;  // 's'
            char* word = va_arg(args, char*);
            int n = 0;
            while (n < width && s[n] != '\0' && !IsSpace(s[n])) {
                word[n] = s[n];
                ++n;
            }
            word[n] = '\0';
            s += n;
            done = true;
        }
        const bool floating = directive[1] == 'f' || (directive[1] == 'l' && directive[2] == 'f');
        if (!done && (tooLarge || (floating && UnusableNumber(s, directive[1] == 'f')))) {
            // "nan", "inf", a number beyond the type's range or one run into other characters is
            // no value a project can use: it fails to match, like any other text where a number
            // should be, and is not stored.
            ++t_refusals;
            va_end(here);
            return count;
        }
        if (!done) {
            // The C library reads this token and everything after it, from the same place.
            const int rest = std::vsscanf(s, directive, here);
            va_end(here);
            if (rest == EOF)
                return count == 0 ? EOF : count;
            return count + rest;
        }
        va_end(here);
        ++count;
    }
    return count;
}

}  // namespace

int ScanLine(const char* text, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = TakenDirectly(format) ? ScanDirectly(text, format, args) : std::vsscanf(text, format, args);
    va_end(args);
    return result;
}

int ScanLinePrefix(const char* text, const char* format, ...)
{
    t_wholeTokens = false;
    va_list args;
    va_start(args, format);
    const int result = TakenDirectly(format) ? ScanDirectly(text, format, args) : std::vsscanf(text, format, args);
    va_end(args);
    t_wholeTokens = true;
    return result;
}

unsigned long ScanLineRefusals() { return t_refusals; }

bool StoreZeroBased(int oneBased, int& slot)
{
    if (oneBased == INT_MIN) {
        ++t_refusals;
        return false;
    }
    slot = oneBased - 1;
    return true;
}

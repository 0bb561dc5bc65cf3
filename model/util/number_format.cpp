#include "model/util/number_format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool IsConversionOrLength(char c) { return c != '\0' && std::strchr("hlLqjztdiouxXeEfFgGaAcspn", c) != nullptr; }

// Walks one conversion starting after its '%': flags, width, precision. Returns the index of the
// first character after them.
std::size_t SkipFlagsWidthPrecision(std::string_view format, std::size_t i)
{
    while (i < format.size() && std::strchr("-+ #0'", format[i]) && format[i] != '\0')
        ++i;
    while (i < format.size() && (std::isdigit(static_cast<unsigned char>(format[i])) || format[i] == '*'))
        ++i;
    if (i < format.size() && format[i] == '.') {
        ++i;
        while (i < format.size() && (std::isdigit(static_cast<unsigned char>(format[i])) || format[i] == '*'))
            ++i;
    }
    return i;
}

}  // namespace

std::string RemoveSizePrefix(std::string_view format)
{
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += "%%";
            i += 2;
            continue;
        }
        std::size_t start = i;
        i = SkipFlagsWidthPrecision(format, i + 1);
        out.append(format.substr(start, i - start));
        if (i + 1 < format.size() && (format[i] == 'F' || format[i] == 'N') && IsConversionOrLength(format[i + 1]))
            ++i;  // the size prefix
    }
    return out;
}

std::string FormatPrefixed(std::string_view format, double value, std::size_t limit)
{
    std::string clean = RemoveSizePrefix(format);
    // Exactly one conversion, and a floating one without '*': anything else would read the value
    // as the wrong type.
    int conversions = 0;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        if (clean[i] != '%')
            continue;
        if (i + 1 < clean.size() && clean[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = SkipFlagsWidthPrecision(clean, i + 1);
        if (clean.substr(i, j - i).find('*') != std::string::npos)
            return {};
        if (j < clean.size() && clean[j] == 'l')
            ++j;
        if (j >= clean.size() || !std::strchr("eEfFgGaA", clean[j]))
            return {};
        ++conversions;
        i = j;
    }
    if (conversions != 1)
        return {};
    std::vector<char> text(limit + 1, '\0');
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text.data(), text.size(), clean.c_str(), value);
#pragma GCC diagnostic pop
    return text.data();
}

std::string FormatNumber(float value, double widthDecimals)
{
    char format[64];
    if (!std::isfinite(widthDecimals) || std::fabs(widthDecimals) < 1e-10) {
        std::snprintf(format, sizeof format, "%%g");
    } else {
        // The number's one-decimal text is the width and precision: 6.2 -> "%6.2f".
        std::snprintf(format, sizeof format, "%%%3.1lff", widthDecimals);
    }
    char text[768] = "";
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
#pragma GCC diagnostic pop
    return text;
}

std::string FormatInt(int value) { return std::to_string(value); }

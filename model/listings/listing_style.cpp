#include "model/listings/listing_style.h"

#include "model/util/number_format.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string g_RightNumberFormat = "%6.2Ff";
std::string g_LeftNumberFormat = "%-6.2Ff";

namespace {

// Wells grid: edge 0 at 16 characters + 2 pixels, then the widths of columns 0 to 6.
constexpr int kWellGridStartChars = 16;
constexpr int kWellGridStartPixels = 2;
constexpr std::array<int, kWellGridColumns> kWellColumnChars = {12, 4, 4, 6, 5, 4, 4};

// Network Listing grid: edge 0 at 18 characters, then the widths of columns 0 to 4.
constexpr int kNodeGridStartChars = 18;
constexpr std::array<int, kNodeGridColumns> kNodeColumnChars = {12, 3, 6, 5, 4};

constexpr int kMaxDecimalPlaces = 3;
// The characters of a rate field: the value right-aligned after at least one blank.
constexpr std::size_t kNumberFieldChars = 6;

}  // namespace

int WellGridEdge(int edge, int charWidth)
{
    edge = std::clamp(edge, 0, kWellGridColumns);
    int chars = kWellGridStartChars;
    for (int c = 0; c < edge; ++c)
        chars += kWellColumnChars[c];
    return chars * charWidth + kWellGridStartPixels;
}

int NodeGridEdge(int edge, int charWidth)
{
    edge = std::clamp(edge, 0, kNodeGridColumns);
    int chars = kNodeGridStartChars;
    for (int c = 0; c < edge; ++c)
        chars += kNodeColumnChars[c];
    return chars * charWidth;
}

int VisibleGridRows(int clientHeight) { return std::max(0, clientHeight / kListingRowHeight - 2); }

void RebuildNumberFormats(int decimalPlaces)
{
    const int places = std::clamp(decimalPlaces, 0, kMaxDecimalPlaces);
    g_RightNumberFormat = "%6." + std::to_string(places) + "Ff";
    g_LeftNumberFormat = "%-6." + std::to_string(places) + "Ff";
}

std::string RightNumber(double value)
{
    // A value fits its field when it leaves a blank before it.
    const auto fits = [](const std::string& text) {
        return !text.empty() && text.size() <= kNumberFieldChars && text.front() == ' ';
    };
    const std::string text = FormatPrefixed(g_RightNumberFormat, value);
    if (fits(text))
        return text;
    // Too wide: fewer decimals, rounded afresh, so that the value stays whole and apart from the
    // one before it; a value too wide even without decimals keeps its blank and takes the room it
    // needs.
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    char shorter[64] = {};
    for (int places = decimals - 1; places >= 0; --places) {
        std::snprintf(shorter, sizeof shorter, "%*.*f", static_cast<int>(kNumberFieldChars), places, value);
        if (fits(shorter))
            return shorter;
    }
    std::snprintf(shorter, sizeof shorter, "%.0f", value);
    return ' ' + std::string(shorter);
}

std::string FormatValue(const char* format, double value) { return FormatPrefixed(format, value); }

std::string FitLeft(std::string_view text, std::size_t width)
{
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string FitRight(std::string_view text, std::size_t width)
{
    const std::size_t first = text.find_first_not_of(' ');
    text = first == std::string_view::npos ? std::string_view() : text.substr(first);
    if (text.size() >= width)
        return std::string(text);
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string FitNumber(std::string_view text, std::size_t chars)
{
    const std::size_t first = text.find_first_not_of(' ');
    std::string number(first == std::string_view::npos ? std::string_view() : text.substr(first));
    if (number.size() <= chars)
        return number;
    std::string suffix;
    if (!number.empty() && number.back() == '%') {
        suffix = "%";
        number.pop_back();
    }
    const std::size_t point = number.find('.');
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (point == std::string::npos || end != number.c_str() + number.size())
        return number + suffix;
    for (int decimals = static_cast<int>(number.size() - point - 1) - 1; decimals >= 0; --decimals) {
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*f", decimals, value);
        if (std::strlen(shorter) + suffix.size() <= chars)
            return shorter + suffix;
    }
    return number + suffix;
}

#include "engine/logs/log_columns.h"

#include <charconv>

namespace {

bool IsPadding(char c) { return c == ' ' || c == '\0'; }

constexpr int kExactDigits = 15;  // every integer of 15 digits, and 10^15, is exact in a double
constexpr double kPowersOfTen[] = {1.0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A plain decimal ("-12.345") of at most 15 digits: its digits as an integer over a power of ten,
// both exact, so the one division rounds as from_chars rounds the text. Most fields of a row are
// such; anything else (an exponent, "nan") is left to from_chars.
bool PlainDecimal(std::string_view text, double& value)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    unsigned long long digits = 0;
    int count = 0;
    int decimals = -1;  // -1 until the point
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + static_cast<unsigned>(c - '0');
            ++count;
            if (decimals >= 0)
                ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (count == 0 || count > kExactDigits)
        return false;
    value = static_cast<double>(digits) / kPowersOfTen[decimals < 0 ? 0 : decimals];
    if (negative)
        value = -value;
    return true;
}

}  // namespace

std::string_view LogFieldText(std::string_view row, const LogColumn& column)
{
    if (column.start < 0 || column.width <= 0 || static_cast<std::size_t>(column.start) >= row.size())
        return {};
    std::string_view field = row.substr(static_cast<std::size_t>(column.start), static_cast<std::size_t>(column.width));
    while (!field.empty() && IsPadding(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && IsPadding(field.back()))
        field.remove_suffix(1);
    return field;
}

std::optional<double> LogFieldNumber(std::string_view row, const LogColumn& column)
{
    const std::string_view text = LogFieldText(row, column);
    if (text.empty())
        return std::nullopt;
    double value = 0.0;
    if (PlainDecimal(text, value))
        return value;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

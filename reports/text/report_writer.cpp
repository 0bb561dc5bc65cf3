#include "reports/text/report_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

constexpr std::size_t kFlushBytes = 1 << 20;
// Fixed notation of the largest double with a few decimals.
constexpr std::size_t kNumberChars = 400;

constexpr double kPowersOfTen[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
// Below this the scaled value's rounding error is far smaller than the margin kept from a tie.
constexpr double kFastLimit = 1099511627776.0;  // 2^40
constexpr double kTieMargin = 1e-3;
constexpr std::size_t kFastChars = 32;  // below 2^40 with up to nine decimals, a sign and a point

// The digits of a value rounded to `precision` decimals, as integer arithmetic gives them when the
// scaled value is far enough from a tie to round the same way as the exact binary value; false
// when it is not (printf's own rounding then decides).
bool FastFixed(char* out, std::size_t size, double value, int precision, std::size_t& length)
{
    if (precision < 0 || precision >= static_cast<int>(std::size(kPowersOfTen)) || !std::isfinite(value))
        return false;
    const double scaled = std::fabs(value) * kPowersOfTen[precision];
    if (scaled >= kFastLimit)
        return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < kTieMargin)
        return false;
    auto units = static_cast<unsigned long long>(fraction > 0.5 ? whole + 1.0 : whole);
    // Written from the last digit back: the decimals, the point, at least one whole digit, the sign.
    char digits[kFastChars];
    char* at = digits + kFastChars;
    for (int i = 0; i < precision; ++i, units /= 10)
        *--at = static_cast<char>('0' + units % 10);
    if (precision > 0)
        *--at = '.';
    do {
        *--at = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0);
    if (std::signbit(value))
        *--at = '-';
    length = static_cast<std::size_t>(digits + kFastChars - at);
    if (length > size)
        return false;
    std::memcpy(out, at, length);
    return true;
}

}  // namespace

std::size_t FormatFixed(char* out, std::size_t size, double value, int precision)
{
    std::size_t length = 0;
    if (FastFixed(out, size, value, precision, length))
        return length;
    const auto [end, error] = std::to_chars(out, out + size, value, std::chars_format::fixed, precision);
    if (error == std::errc())
        return static_cast<std::size_t>(end - out);
    const int n = std::snprintf(out, size, "%.*f", precision, value);
    return n > 0 ? std::min(static_cast<std::size_t>(n), size - 1) : 0;
}

ReportWriter& ReportWriter::text(std::string_view value)
{
    m_buffer.append(value);
    if (m_buffer.size() >= kFlushBytes)
        flush();
    return *this;
}

ReportWriter& ReportWriter::field(std::string_view value, int width, bool leftAligned)
{
    const std::size_t pad = width > 0 && value.size() < static_cast<std::size_t>(width)
        ? static_cast<std::size_t>(width) - value.size()
        : 0;
    if (!leftAligned)
        m_buffer.append(pad, ' ');
    m_buffer.append(value);
    if (leftAligned)
        m_buffer.append(pad, ' ');
    return *this;
}

ReportWriter& ReportWriter::number(double value, int width, int precision)
{
    char digits[kNumberChars];
    const std::size_t length = FormatFixed(digits, sizeof digits, value, precision);
    return field(std::string_view(digits, length), width, false);
}

bool ReportWriter::flush()
{
    if (!m_buffer.empty() && m_file) {
        if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size())
            m_failed = true;
    }
    m_buffer.clear();
    return !m_failed;
}

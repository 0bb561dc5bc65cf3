#include "model/util/number_text.h"

#include "model/util/text_utils.h"

#include <cmath>

namespace {

constexpr int kPlainDecimals = 3;
constexpr int kCentDecimals = 2;
constexpr std::size_t kDigitGroup = 3;

}  // namespace

std::string PlainNumberText(double value)
{
    if (!std::isfinite(value))
        return FormatText("%f", value);
    std::string text = FormatText("%.*f", kPlainDecimals, value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string MoneyText(double value)
{
    if (!std::isfinite(value))
        return FormatText("%f", value);
    std::string text = FormatText("%.*f", kCentDecimals, std::fabs(value));
    const std::size_t point = text.find('.');
    if (text.compare(point, std::string::npos, ".00") == 0)
        text.erase(point);
    std::string grouped;
    const std::size_t whole = text.find('.') == std::string::npos ? text.size() : text.find('.');
    for (std::size_t i = 0; i < whole; ++i) {
        if (i > 0 && (whole - i) % kDigitGroup == 0)
            grouped += ',';
        grouped += text[i];
    }
    grouped += text.substr(whole);
    return (value < 0.0 && grouped != "0" ? "-" : "") + grouped;
}

#include "model/edit/entry_checks.h"

#include "model/util/text_utils.h"
#include "platform/number_text.h"
#include "platform/ui_services.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

constexpr std::size_t kBoxChars = 20;
constexpr const char* kGravityText = "Hydrocarbon Gas gravity seems higher than normal.\r\nDo you want to correct it?";
constexpr const char* kGravityCaption = "Data Validation ";

}  // namespace

float BoxNumber(std::string_view text)
{
    const auto value = ParseLeadingDouble(text.substr(0, kBoxChars));
    // A double beyond the float range has no float: converting it would be undefined.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
        return 0.0f;
    return static_cast<float>(*value);
}

BoxEntry ReadBoxEntry(std::string_view text, const BoxRange& range)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        if (range.whenEmpty)
            return {range.whenEmpty, ""};
        return {std::nullopt, "is empty: a number is wanted"};
    }
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars reads in the C locale whatever the program's locale is.
    const char* begin = text.data() + (text.front() == '+' && text.size() > 1 && text[1] != '-' ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error == std::errc::invalid_argument || end != text.data() + text.size())
        return {std::nullopt, "is not a number"};
    if (error != std::errc() || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return {std::nullopt, "is not a finite number the field can hold"};
    if (std::string problem = BoxRangeProblem(value, range); !problem.empty())
        return {std::nullopt, std::move(problem)};
    return {value, ""};
}

std::string BoxRefusal(std::string_view field, std::string_view typed, std::string_view problem)
{
    return std::string(field) + ": \"" + std::string(typed) + "\" " + std::string(problem);
}

void RefuseBoxEntries(const std::vector<std::string>& refusals)
{
    if (refusals.empty())
        return;
    std::string text = "These boxes do not hold a number their field takes, and keep the value they held:\n";
    for (const std::string& refusal : refusals)
        text += "  " + refusal + "\n";
    ShowMessageBox(text, "Data Input Error", BoxOk | BoxIconWarning);
}

bool IsBlankCell(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

bool IsEmptyOrSingleBlank(std::string_view text) { return text.empty() || text == " "; }

bool AskGravityCorrection(float gravity, float limit)
{
    if (!(gravity > limit))
        return false;
    return ShowMessageBox(kGravityText, kGravityCaption, BoxYesNo) == AnswerYes;
}

bool RefuseAtCapacity(std::string_view what, int capacity)
{
    const std::string text =
        "No more " + std::string(what) + " can be added (at most " + std::to_string(capacity) + ").";
    ShowMessageBox(text, "Korvane Warning", BoxOk | BoxIconWarning);
    return false;
}

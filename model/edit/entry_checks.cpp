#include "model/edit/entry_checks.h"

#include "platform/number_text.h"
#include "platform/ui_services.h"

#include <string>

namespace {

constexpr std::size_t kBoxChars = 20;
constexpr const char* kGravityText = "Hydrocarbon Gas gravity seems higher than normal.\r\nDo you want to correct it?";
constexpr const char* kGravityCaption = "Data Validation ";

}  // namespace

float BoxNumber(std::string_view text)
{
    const auto value = ParseLeadingDouble(text.substr(0, kBoxChars));
    return value ? static_cast<float>(*value) : 0.0f;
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

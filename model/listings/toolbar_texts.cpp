#include "model/listings/toolbar_texts.h"

#include "model/util/dates.h"
#include "model/util/numeric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::size_t kDateFieldChars = 27;
constexpr std::size_t kFileFieldChars = 12;
// Steps per year of each step unit: months, days, hours (365.25 x 24) and minutes (x 60).
constexpr double kStepsPerYear[] = {12.0, 365.25, 8766.0, 525960.0};
// The month unit's index: its steps end on month ends.
constexpr int kMonthUnit = 0;
// The shortest step that moves the clock, in units: the forecast takes the nearest whole number of
// sub-steps, and a step shorter than half a unit rounds to none.
constexpr double kShortestStep = 0.5;
// The step cell shows two decimals.
constexpr double kShownDecimals = 100.0;
// The elapsed time is counted in the step unit: months, days, hours or minutes.
// A count too long for the field with its word takes the unit's short form.
struct UnitWords {
    const char* one;
    const char* many;
    const char* brief;
};
constexpr UnitWords kStepUnitWords[] = {
    {"month", "months", "mo"}, {"day", "days", "d"}, {"hour", "hours", "h"}, {"minute", "minutes", "min"}};

std::string Printed(const char* format, auto... values)
{
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

std::string DateFieldText(int timeStepsSizeIndex, const std::string& dateText, double currentTime, double stepUnitDays)
{
    const double n = stepUnitDays > 0.0 ? currentTime / stepUnitDays : 0.0;
    const int unit = timeStepsSizeIndex >= 1 && timeStepsSizeIndex <= 3 ? timeStepsSizeIndex : 0;
    if (!(n > 0.0))
        return (dateText + ", start").substr(0, kDateFieldChars);
    // A step of a part of a unit is shown with its part; whole units without decimals.
    std::string count = Printed("%.1f", n);
    if (count.ends_with(".0"))
        count.resize(count.size() - 2);
    const UnitWords& words = kStepUnitWords[unit];
    std::string text = dateText + ", " + count + " " + (count == "1" ? words.one : words.many);
    if (text.size() > kDateFieldChars)
        text = dateText + ", " + count + " " + words.brief;
    return text.substr(0, kDateFieldChars);
}

std::string ProjectFileName(const std::string& projectPath)
{
    const std::size_t slash = projectPath.find_last_of("/\\");
    return slash == std::string::npos ? projectPath : projectPath.substr(slash + 1);
}

std::string FileFieldText(const std::string& projectPath)
{
    return ProjectFileName(projectPath).substr(0, kFileFieldChars);
}

IterationField IterationFieldText(int iteration, int restarts, int stopIterations)
{
    const int n = iteration + restarts;
    if (n >= 1 && iteration >= stopIterations)
        return {Printed("Limit: %d iterations", n), true};
    // A solve whose first pass converged counts no iterations.
    if (n < 1)
        return {"Settled at once", false};
    if (restarts > 0)
        return {Printed("%d iter, %d restart%s", iteration, restarts, restarts == 1 ? "" : "s"), false};
    return {Printed("%d iteration%s", iteration, iteration == 1 ? "" : "s"), false};
}

std::optional<std::string> IterationStatusMessage(int iteration, int restarts, int stopIterations, float toolbarStep,
                                                  const std::string& dateField)
{
    if (!(toolbarStep > 0.0f) || iteration + restarts < 1)
        return std::nullopt;
    const bool atLimit = iteration + restarts >= 1 && iteration >= stopIterations;
    // Every step with nodes takes two passes: its first, which tries the pressures of the step
    // before, and one that finds them settled. Only a step that took more is worth a line.
    if (!atLimit && iteration <= kSettledStepPasses)
        return std::nullopt;
    const std::string restartText =
        restarts > 0 ? Printed(" and %d restart%s", restarts, restarts == 1 ? "" : "s") : std::string();
    if (atLimit)
        return dateField
            + Printed(": the network did not settle within the limit of %d iterations", iteration + restarts)
            + restartText;
    return dateField + Printed(": the network settled after %d iterations", iteration) + restartText;
}

double StepUnitsTaken(float toolbarStep, int timeStepsSizeIndex)
{
    const float unitDays = StepUnitDaysFor(timeStepsSizeIndex);
    if (!(unitDays > 0.0f) || !(toolbarStep > 0.0f))
        return 0.0;
    // The same division the forecast makes, so that the count is the count it steps.
    const float units = toolbarStep / unitDays;
    if (timeStepsSizeIndex == kMonthUnit)
        return RoundHalfUp(units);
    return units < kShortestStep ? 0.0 : static_cast<double>(units);
}

std::string StepCellText(float toolbarStep, int timeStepsSizeIndex)
{
    std::string text = Printed("%.2f", StepUnitsTaken(toolbarStep, timeStepsSizeIndex));
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return Printed("%4s", text.c_str());
}

std::string DateRecordText(const std::string& dateText, double currentTime)
{
    return Printed("DATE %-10s @ %9.4f days", dateText.c_str(), currentTime);
}

std::optional<double> ParseStepCell(const std::string& text)
{
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

StepCellEntry ReadStepCell(const std::string& text, int timeStepsSizeIndex)
{
    StepCellEntry entry;
    const std::optional<double> steps = ParseStepCell(text);
    if (!steps) {
        double value = 0.0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        entry.refusal = error == std::errc() && stop == text.data() + text.size() && value < 0.0
            ? "A step cannot be negative"
            : "\"" + text + "\" is not a step: type a number of steps";
        return entry;
    }
    if (*steps * static_cast<double>(StepUnitDaysFor(timeStepsSizeIndex)) > kLongestStepDays) {
        entry.refusal = "A step of " + text + " is longer than a hundred years";
        return entry;
    }
    if (timeStepsSizeIndex == kMonthUnit && *steps != std::floor(*steps)) {
        entry.refusal = "A step of " + text + " months is no whole number: steps go from month end to month end";
        return entry;
    }
    if (*steps > 0.0 && *steps < kShortestStep) {
        entry.refusal = "A step of " + text + " is shorter than half a step and moves no time";
        return entry;
    }
    // "2.35" is 234.99999999999997 hundredths in binary: only a real third decimal is refused.
    constexpr double kTextNoise = 1e-9;
    const double hundredths = *steps * kShownDecimals;
    if (std::fabs(hundredths - std::round(hundredths)) > kTextNoise * std::max(1.0, hundredths)) {
        entry.refusal = "A step of " + text + " has more decimals than the two a step is given";
        return entry;
    }
    entry.steps = steps;
    return entry;
}

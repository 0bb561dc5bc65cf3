#pragma once
// The texts of the toolbar strip, made without a window: the date read-out, the file name, the
// iteration count, the step cell and the DATE history record of a forward step.
#include <cstddef>
#include <optional>
#include <string>

// The date field: the date, then the time elapsed since the start in the step unit (index 0
// months, 1 days, 2 hours, 3 minutes), "07/01/2022, 6 months", or "start" before the first step;
// at most 27 characters.
std::string DateFieldText(int timeStepsSizeIndex, const std::string& dateText, double currentTime, double stepUnitDays);

// The project file's name without its folder, at most 12 characters; empty for an empty path.
// The file name of a project path ('/' or '\\' before it), the folders left out.
std::string ProjectFileName(const std::string& projectPath);
std::string FileFieldText(const std::string& projectPath);

struct IterationField {
    std::string text;
    bool atLimit = false;  // the solve stopped at StopIterations: shown in red
};
// `iteration` network passes of the last step and `restarts` restarts, against StopIterations, in
// at most 20 characters: "3 iterations", "4 iter, 1 restart", "Limit: 12 iterations" (red); a
// solve that needed no iteration beyond its first pass shows "Settled at once".
IterationField IterationFieldText(int iteration, int restarts, int stopIterations);

// The passes of a step whose network settles at once: its first pass and the one that finds the
// pressures settled.
inline constexpr int kSettledStepPasses = 2;

// The status line a solve leaves when its count is worth noting: while the toolbar step is positive,
// a solve that hit the limit, or one that took more than kSettledStepPasses passes: the date
// field's text and what the network did, in words. Nothing otherwise.
std::optional<std::string> IterationStatusMessage(int iteration, int restarts, int stopIterations, float toolbarStep,
                                                  const std::string& dateField);

// The steps the forecast takes for a step of `toolbarStep` days in the step unit of
// `timeStepsSizeIndex` (0 months, 1 days, 2 hours, 3 minutes): a month step goes from month end to
// month end, so whole months are taken (2.5 takes 3); in the other units the length itself, unless
// it is shorter than half a unit, which moves no time (0).
double StepUnitsTaken(float toolbarStep, int timeStepsSizeIndex);

// The step cell: the steps the forecast takes (StepUnitsTaken; up to two decimals, trailing zeros
// dropped), at least four characters wide: "  12", " 2.5".
std::string StepCellText(float toolbarStep, int timeStepsSizeIndex);

// "DATE %-10s @ %9.4f days".
std::string DateRecordText(const std::string& dateText, double currentTime);

// The typed text of the step cell as a step length in step units: nothing when it is not a number,
// is negative or is not finite (a step back is the "<=" button's work, never a negative step).
std::optional<double> ParseStepCell(const std::string& text);

// The longest step a forecast takes: a hundred years. A longer one is no forecast a field has,
// and the program would spend minutes stepping it.
inline constexpr double kLongestStepDays = 100.0 * 365.25;

// The step cell's text as a step length in steps of the step unit of `timeStepsSizeIndex`, or the
// reason it is refused (shown on the strip), so that the cell never holds a step the forecast would
// take otherwise than it reads: not a number, negative, longer than a hundred years, a month step
// that is not whole, a step shorter than half a unit (it would move no time), more decimals than
// the cell shows.
struct StepCellEntry {
    std::optional<double> steps;
    std::string refusal;
};
StepCellEntry ReadStepCell(const std::string& text, int timeStepsSizeIndex);

#include "model/settings/preference_form.h"

#include "model/listings/toolbar_texts.h"
#include "model/settings/setting_ranges.h"
#include "model/store/model_state.h"
#include "model/store/setting_values.h"
#include "model/store/store_hooks.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "platform/file_system.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kPercent = 100.0;

// Why `value`, shown `scale` times the setting, cannot be stored in its float setting: the setting
// holds value / scale rounded to a float, so that is what must lie in the range (a saturation of
// 99.9999999 % is a fraction of 1).
std::string StoredValueProblem(double value, double scale, const BoxRange& range)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return "is not a finite number the field can hold";
    return BoxRangeProblem(static_cast<double>(static_cast<float>(value / scale)) * scale, range);
}

}  // namespace

PreferenceForm CurrentPreferenceForm()
{
    PreferenceForm form;
    form.initialWaterSaturationPercent = static_cast<double>(g_InitialWaterSaturation) * kPercent;
    form.rockCompressibility = g_RockCompressibility;
    form.waterCompressibility = g_WaterCompressibility;
    form.maximumIterations = g_MaximumIterations;
    form.warnIterations = g_WarnIterations;
    form.stopIterations = g_StopIterations;
    form.pressureSolveTolerance = g_PressureSolveTolerance;
    form.secondOrderInterpolation = g_UseSecondOrderInterpolation != 0;
    form.dontExtrapolate = g_DontExtrapolate != 0;
    form.convergeOnMaterialBalance = g_ConvergeOnMaterialBalance != 0;
    form.holdRateStreamsFlat = g_HoldRateStreamsFlat != 0;
    form.ignoreMinimumLiftRates = g_CheckForLoading == 0;
    form.timeStepIndex =
        g_TimeStepsSizeIndex >= 0 && g_TimeStepsSizeIndex < kTimeStepChoices ? g_TimeStepsSizeIndex : 0;
    form.workDir = g_WorkDir;
    return form;
}

BoxRange WaterSaturationPercentRange() { return ScaledRange(WaterSaturationRange(), kPercent); }

std::vector<std::string> PreferenceRefusals(const PreferenceForm& form)
{
    const struct {
        const char* caption;
        double value;
        double scale;
        BoxRange range;
    } values[] = {
        {kWaterSaturationCaption, form.initialWaterSaturationPercent, kPercent, WaterSaturationPercentRange()},
        {kRockCompressibilityCaption, form.rockCompressibility, 1.0, CompressibilityRange()},
        {kWaterCompressibilityCaption, form.waterCompressibility, 1.0, CompressibilityRange()},
        {kMaximumIterationsCaption, static_cast<double>(form.maximumIterations), 1.0, IterationCountRange()},
        {kWarnIterationsCaption, static_cast<double>(form.warnIterations), 1.0, IterationCountRange()},
        {kStopIterationsCaption, static_cast<double>(form.stopIterations), 1.0, IterationCountRange()},
        {kPressureToleranceCaption, form.pressureSolveTolerance, 1.0, ToleranceRange()},
    };
    std::vector<std::string> refusals;
    for (const auto& v : values)
        if (const std::string problem = StoredValueProblem(v.value, v.scale, v.range); !problem.empty())
            refusals.push_back(BoxRefusal(v.caption, FormatText("%g", v.value), problem));
    return refusals;
}

std::vector<std::string> StorePreferences(const PreferenceForm& form)
{
    std::vector<std::string> refusals = PreferenceRefusals(form);
    if (!refusals.empty())
        return refusals;
    g_InitialWaterSaturation = static_cast<float>(form.initialWaterSaturationPercent / kPercent);
    g_RockCompressibility = static_cast<float>(form.rockCompressibility);
    g_WaterCompressibility = static_cast<float>(form.waterCompressibility);
    g_MaximumIterations = form.maximumIterations;
    g_WarnIterations = form.warnIterations;
    g_StopIterations = form.stopIterations;
    g_PressureSolveTolerance = static_cast<float>(form.pressureSolveTolerance);
    g_UseSecondOrderInterpolation = form.secondOrderInterpolation ? 1 : 0;
    g_DontExtrapolate = form.dontExtrapolate ? 1 : 0;
    g_ConvergeOnMaterialBalance = form.convergeOnMaterialBalance ? 1 : 0;
    g_HoldRateStreamsFlat = form.holdRateStreamsFlat ? 1 : 0;
    g_CheckForLoading = form.ignoreMinimumLiftRates ? 0 : 1;
    g_TimeStepsSizeIndex = form.timeStepIndex >= 0 && form.timeStepIndex < kTimeStepChoices ? form.timeStepIndex : 0;
    g_StepUnitDays = StepUnitDaysFor(g_TimeStepsSizeIndex);
    return refusals;
}

WorkDirChange SetWorkDir(std::string_view text)
{
    const std::string trimmed = TrimmedText(text);
    if (trimmed.empty())
        return WorkDirChange::Unusable;
    const std::string folder = AsFolder(trimmed);
    if (!ProbeWritableFolder(folder))
        return WorkDirChange::Unusable;
    if (folder == g_WorkDir)
        return WorkDirChange::Same;
    g_WorkDir = folder;
    return WorkDirChange::Changed;
}

void ApplyPreferenceChange(float unitBefore, bool workDirChanged, float& toolbarStep)
{
    if (g_StepUnitDays != unitBefore && unitBefore > 0.0f) {
        toolbarStep = toolbarStep / unitBefore * g_StepUnitDays;
        // The step becomes what the forecast takes of it in the new unit (2.5 days become 3
        // months), so that the step cell shows what a step moves.
        const double taken = StepUnitsTaken(toolbarStep, g_TimeStepsSizeIndex);
        if (taken != static_cast<double>(toolbarStep / g_StepUnitDays))
            toolbarStep = static_cast<float>(taken * static_cast<double>(g_StepUnitDays));
    }
    if (workDirChanged) {
        if (const auto openRunLogs = CurrentStoreHooks().openRunLogs)
            openRunLogs();
        g_StepNumber = 0;
    }
}

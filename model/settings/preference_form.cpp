#include "model/settings/preference_form.h"

#include "model/settings/ini_settings.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "platform/file_system.h"

namespace {

constexpr double kPercent = 100.0;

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

void StorePreferences(const PreferenceForm& form)
{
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

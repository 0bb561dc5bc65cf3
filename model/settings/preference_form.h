#pragma once
// The calculation preferences kept in the settings file, as the preferences dialog shows and
// stores them, and the working folder they name.
#include "model/edit/entry_checks.h"

#include <string>
#include <string_view>
#include <vector>

// The step units the user chooses among (index = TimeStepsSizeIndex).
inline constexpr int kTimeStepChoices = 4;
inline constexpr const char* kTimeStepChoiceTexts[kTimeStepChoices] = {
    "Use 1 month time steps (Recommended)",
    "Use 1 day time steps",
    "Use 1 hour time steps",
    "Use 1 minute time steps",
};

struct PreferenceForm {
    double initialWaterSaturationPercent = 0.0;  // the setting is a fraction; the box shows percent
    double rockCompressibility = 0.0;            // 1E-6 / psi
    double waterCompressibility = 0.0;
    int maximumIterations = 0;  // "Direct substitute to"
    int warnIterations = 0;     // "regress minimum errors to"
    int stopIterations = 0;     // "FAIL"
    double pressureSolveTolerance = 0.0;
    bool secondOrderInterpolation = false;
    bool dontExtrapolate = false;
    bool convergeOnMaterialBalance = false;
    bool holdRateStreamsFlat = false;
    bool ignoreMinimumLiftRates = false;  // the inverse of CheckForLoading
    int timeStepIndex = 0;
    std::string workDir;
};

// The numeric boxes of the form: their captions, as the dialog shows them and its refusals name
// them, and the values each takes (the saturation as the percentage the box shows).
inline constexpr const char* kWaterSaturationCaption = "Initial Water Saturation (%)";
inline constexpr const char* kRockCompressibilityCaption = "Rock Compressibility (E-6)";
inline constexpr const char* kWaterCompressibilityCaption = "Water Compressibility (E-6)";
inline constexpr const char* kMaximumIterationsCaption = "Direct substitute to";
inline constexpr const char* kWarnIterationsCaption = "regress minimum errors to";
inline constexpr const char* kStopIterationsCaption = "FAIL";
inline constexpr const char* kPressureToleranceCaption = "Pressure Solve Tolerance";
BoxRange WaterSaturationPercentRange();

PreferenceForm CurrentPreferenceForm();

// What StorePreferences refuses: one "<caption>: "<value>" <problem>" for each value outside its
// setting's range, in the order of the form; empty when every value is taken.
std::vector<std::string> PreferenceRefusals(const PreferenceForm& form);

// Stores every setting of the form but the working folder, unless a value lies outside its
// setting's range: then nothing is stored and the refusals are returned. A time-step index outside
// the list counts as the month.
std::vector<std::string> StorePreferences(const PreferenceForm& form);

enum class WorkDirChange { Same, Changed, Unusable };

// Makes `text` (any length; surrounding blanks dropped) the working folder when new files can be
// written in it. An unusable folder, or an empty text, leaves the working folder as it was.
WorkDirChange SetWorkDir(std::string_view text);

// Carries a stored change of preferences through to what depends on them, given the step unit in
// force before the change (days) and whether the working folder is a new one. The toolbar's step
// (`toolbarStep`, days) keeps its count of steps in the new unit: "1" month becomes "1" day, not
// 30 days; a count the new unit does not step becomes the count it steps (StepUnitsTaken: 2.5
// days become 3 months, a quarter of an hour a step of none). A new working folder gets new run logs, numbered from the
// start, since the reports read the logs from the working folder.
void ApplyPreferenceChange(float unitBefore, bool workDirChanged, float& toolbarStep);

#pragma once
// The calculation preferences kept in the settings file, as the preferences dialog shows and
// stores them, and the working folder they name.
#include <string>
#include <string_view>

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

PreferenceForm CurrentPreferenceForm();

// Stores every setting of the form but the working folder; a time-step index outside the list
// counts as the month.
void StorePreferences(const PreferenceForm& form);

enum class WorkDirChange { Same, Changed, Unusable };

// Makes `text` (any length; surrounding blanks dropped) the working folder when new files can be
// written in it. An unusable folder, or an empty text, leaves the working folder as it was.
WorkDirChange SetWorkDir(std::string_view text);

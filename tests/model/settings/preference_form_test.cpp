// The preferences as their dialog stores them: every setting through the settings file and back,
// the step units, the working folder (any length; one that takes no files is not used), and what a
// change carries with it.
#include "model/settings/preference_form.h"

#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"
#include "model/store/store_hooks.h"
#include "model/util/dates.h"
#include "platform/recording_ui_services.h"
#include "tests/platform/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Each test starts from the default settings with the working folder set to a fresh temporary
// folder, and every UI call goes to a recording service installed for the test's lifetime.
class PreferenceFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Defaults come first so a setting left by an earlier test cannot leak in; TearDown
        // restores them again for whatever runs next.
        RestoreSettingDefaults();
        // Any file the code writes through the working folder lands in the temporary folder and is
        // removed with it.
        g_WorkDir = folder.path();
    }
    void TearDown() override { RestoreSettingDefaults(); }

    TempFolder folder;
    RecordingUiServices ui;
    // Declared after ui so the service is installed only once ui exists; members are destroyed in
    // reverse order, so it is uninstalled before ui goes away.
    ScopedUiServices installed{ui};
};

TEST_F(PreferenceFormTest, EverySettingIsWrittenToTheSettingsFileAndReadBack)
{
    // Starting from the current form keeps untouched fields at their defaults; every field below
    // gets a non-default value, so a read-back that fell back to a default would fail.
    PreferenceForm form = CurrentPreferenceForm();
    form.initialWaterSaturationPercent = 31.5;
    form.rockCompressibility = 6.25;
    form.waterCompressibility = 3.1;
    form.maximumIterations = 40;
    form.warnIterations = 22;
    form.stopIterations = 12;
    form.pressureSolveTolerance = 0.5;
    form.secondOrderInterpolation = true;
    form.dontExtrapolate = true;
    form.convergeOnMaterialBalance = true;
    form.holdRateStreamsFlat = false;
    form.ignoreMinimumLiftRates = false;
    form.timeStepIndex = 2;
    StorePreferences(form);
    // The form holds a percent while the stored setting is a fraction: 31.5 % is stored as 0.315.
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.315f);
    // The box is the inverse of the loading check, so an unticked "ignore" box stores 1.
    EXPECT_EQ(g_CheckForLoading, 1);

    ASSERT_TRUE(WriteIniSettings(folder.path()));
    // Resetting between writing and reading proves the values below come from the file and not
    // from memory; ReadIniSettings returns 0 when it succeeds.
    RestoreSettingDefaults();
    ASSERT_EQ(ReadIniSettings(folder.path()), 0);
    const PreferenceForm back = CurrentPreferenceForm();
    // A tolerance is needed because the saturation goes through a float fraction and is multiplied
    // back to a percent.
    EXPECT_NEAR(back.initialWaterSaturationPercent, 31.5, 1e-4);
    EXPECT_NEAR(back.rockCompressibility, 6.25, 1e-6);
    EXPECT_NEAR(back.waterCompressibility, 3.1, 1e-6);
    EXPECT_EQ(back.maximumIterations, 40);
    EXPECT_EQ(back.warnIterations, 22);
    EXPECT_EQ(back.stopIterations, 12);
    EXPECT_NEAR(back.pressureSolveTolerance, 0.5, 1e-6);
    EXPECT_TRUE(back.secondOrderInterpolation);
    EXPECT_TRUE(back.dontExtrapolate);
    EXPECT_TRUE(back.convergeOnMaterialBalance);
    EXPECT_FALSE(back.holdRateStreamsFlat);
    EXPECT_FALSE(back.ignoreMinimumLiftRates);
    EXPECT_EQ(back.timeStepIndex, 2);
    // Step choice 2 is the hour, 1/24 of a day.
    EXPECT_FLOAT_EQ(g_StepUnitDays, 1.0f / 24.0f);
}

// "Ignore Calculated Minimum Lift Rates" is the inverse of the loading check; each step choice
// sets its unit.
TEST_F(PreferenceFormTest, CheckBoxInversionAndStepUnits)
{
    struct Case {
        int index;
        float unitDays;
    };
    // Choices 0 to 3 give a month of 30.42 days, a day, an hour and a minute; choice 7, past the
    // list, falls back to the month.
    for (const Case c :
         {Case{0, 30.42f}, Case{1, 1.0f}, Case{2, 1.0f / 24.0f}, Case{3, 1.0f / 1440.0f}, Case{7, 30.42f}}) {
        PreferenceForm form = CurrentPreferenceForm();
        form.timeStepIndex = c.index;
        // Odd choices tick the box and even ones leave it clear, so both states are tried.
        form.ignoreMinimumLiftRates = c.index % 2 == 1;
        StorePreferences(form);
        EXPECT_FLOAT_EQ(g_StepUnitDays, c.unitDays) << c.index;
        EXPECT_EQ(g_CheckForLoading, c.index % 2 == 1 ? 0 : 1) << c.index;
        // Reading the form back inverts the check again, so the box comes back as it was ticked.
        EXPECT_EQ(CurrentPreferenceForm().ignoreMinimumLiftRates, c.index % 2 == 1);
    }
}

// A value outside its setting's range is refused, named as the data dialogs name a box, and
// nothing of the form is stored; the edges of the ranges are taken.
TEST_F(PreferenceFormTest, ValuesOutsideTheirRangesAreRefusedAndNothingIsStored)
{
    // Each case has a label, a function that spoils one field of an otherwise valid form, and the
    // one refusal text expected.
    struct Case {
        const char* what;
        void (*set)(PreferenceForm&);
        const char* refusal;
    } cases[] = {
        {"a saturation of 100 %", [](PreferenceForm& f) { f.initialWaterSaturationPercent = 100.0; },
         "Initial Water Saturation (%): \"100\" must be at least 0 and below 100"},
        {"a saturation a float holds as 100 %", [](PreferenceForm& f) { f.initialWaterSaturationPercent = 99.9999999; },
         "Initial Water Saturation (%): \"100\" must be at least 0 and below 100"},
        {"a negative saturation", [](PreferenceForm& f) { f.initialWaterSaturationPercent = -50.0; },
         "Initial Water Saturation (%): \"-50\" must be at least 0 and below 100"},
        {"a negative rock compressibility", [](PreferenceForm& f) { f.rockCompressibility = -50.0; },
         "Rock Compressibility (E-6): \"-50\" is below 0"},
        {"a negative water compressibility", [](PreferenceForm& f) { f.waterCompressibility = -1.0; },
         "Water Compressibility (E-6): \"-1\" is below 0"},
        {"no passes", [](PreferenceForm& f) { f.maximumIterations = 0; },
         "Direct substitute to: \"0\" is outside 1 to 999"},
        {"negative passes", [](PreferenceForm& f) { f.warnIterations = -2; },
         "regress minimum errors to: \"-2\" is outside 1 to 999"},
        {"too many passes", [](PreferenceForm& f) { f.stopIterations = 5000; }, "FAIL: \"5000\" is outside 1 to 999"},
        {"a tolerance of 0", [](PreferenceForm& f) { f.pressureSolveTolerance = 0.0; },
         "Pressure Solve Tolerance: \"0\" must be above 0"},
        {"a negative tolerance", [](PreferenceForm& f) { f.pressureSolveTolerance = -1.0; },
         "Pressure Solve Tolerance: \"-1\" must be above 0"},
    };
    for (const Case& c : cases) {
        // Every pass starts from the same defaults, so the globals checked below can be compared
        // with fixed default values.
        RestoreSettingDefaults();
        PreferenceForm form = CurrentPreferenceForm();
        form.ignoreMinimumLiftRates = false;  // would set CheckForLoading if anything were stored
        // Choice 1 differs from the default choice 0, so a form stored even in part would show in
        // g_TimeStepsSizeIndex.
        form.timeStepIndex = 1;
        c.set(form);
        const std::vector<std::string> refusals = StorePreferences(form);
        // Only one field is spoiled, so exactly one refusal is expected.
        ASSERT_EQ(refusals.size(), 1u) << c.what;
        EXPECT_EQ(refusals[0], c.refusal) << c.what;
        // Saturation 0.25, rock compressibility 3.5, tolerance 1, 30 passes, loading check 0 and
        // choice 0 are the defaults; any other value here means part of the refused form was
        // stored.
        EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.25f) << c.what;
        EXPECT_FLOAT_EQ(g_RockCompressibility, 3.5f) << c.what;
        EXPECT_FLOAT_EQ(g_PressureSolveTolerance, 1.0f) << c.what;
        EXPECT_EQ(g_MaximumIterations, 30) << c.what;
        EXPECT_EQ(g_CheckForLoading, 0) << c.what;
        EXPECT_EQ(g_TimeStepsSizeIndex, 0) << c.what;
    }

    // Values on the limits are taken: 99.99 % is below 100, zero compressibility is not below 0, 1
    // and 999 passes are inside 1 to 999, and 0.01 is above 0.
    PreferenceForm edges = CurrentPreferenceForm();
    edges.initialWaterSaturationPercent = 99.99;
    edges.rockCompressibility = 0.0;
    edges.waterCompressibility = 0.0;
    edges.maximumIterations = 1;
    edges.warnIterations = 999;
    edges.pressureSolveTolerance = 0.01;
    EXPECT_TRUE(StorePreferences(edges).empty());
    // 99.99 % is stored as the fraction 0.9999.
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.9999f);
    EXPECT_FLOAT_EQ(g_RockCompressibility, 0.0f);
    EXPECT_EQ(g_MaximumIterations, 1);
    EXPECT_EQ(g_WarnIterations, 999);
    EXPECT_FLOAT_EQ(g_PressureSolveTolerance, 0.01f);
}

TEST_F(PreferenceFormTest, WorkingFolderOfAnyLengthIsTakenWhenFilesCanBeWritten)
{
    // Far past the 54 characters a fixed field would hold.
    std::string deep = folder.path();
    // Twelve segments of about 28 characters each take the path past 300 characters, as checked
    // below.
    for (int i = 0; i < 12; ++i)
        deep += "a-rather-long-folder-name-" + std::to_string(i) + "/";
    // The folder must exist, since a working folder is taken only where files can be written.
    std::filesystem::create_directories(deep);
    ASSERT_GT(deep.size(), 300u);

    // Surrounding blanks are trimmed and the trailing slash is added back, so the stored folder
    // equals deep.
    EXPECT_EQ(SetWorkDir("  " + deep.substr(0, deep.size() - 1) + " "), WorkDirChange::Changed);
    EXPECT_EQ(g_WorkDir, deep);
    // Naming the folder already in use reports Same rather than Changed.
    EXPECT_EQ(SetWorkDir(deep), WorkDirChange::Same);

    ASSERT_TRUE(WriteIniSettings(folder.path()));
    // The working folder is reset before reading, so the long path must come back whole from the
    // settings file.
    g_WorkDir = folder.path();
    ASSERT_EQ(ReadIniSettings(folder.path()), 0);
    EXPECT_EQ(g_WorkDir, deep);
}

TEST_F(PreferenceFormTest, UnusableWorkingFolderIsNotTaken)
{
    // A regular file makes a path through it that cannot be a folder.
    folder.write("plain-file", "x");
    for (const std::string& bad :
         {folder.path() + "plain-file/inside", folder.path() + "missing/", std::string("   ")}) {
        EXPECT_EQ(SetWorkDir(bad), WorkDirChange::Unusable) << bad;
        // A refused folder leaves the working folder as it was.
        EXPECT_EQ(g_WorkDir, folder.path()) << bad;
    }
}

int g_runLogsOpened = 0;
// Stands in for the openRunLogs hook and counts its calls.
void CountRunLogsOpened() { ++g_runLogsOpened; }

// A new step unit keeps the toolbar's count of steps (the count it steps); a new working folder starts the run logs
// there, numbered from the start; nothing else touches either.
TEST_F(PreferenceFormTest, ChangeCarriesTheToolbarsStepCountAndStartsTheRunLogsInANewFolder)
{
    // The previous hooks are kept so they can be put back when the test ends.
    const StoreHooks before = SetStoreHooks({.openRunLogs = CountRunLogsOpened});
    constexpr float kMonth = 30.42f;
    constexpr float kMinute = 1.0f / 1440.0f;
    // Units and steps are in days; the step is the toolbar's before the change and as expected
    // after it, and logsOpened is how often the run logs are expected to open.
    struct Case {
        const char* what;
        float unitBefore;
        int newIndex;  // the step choice stored
        bool workDirChanged;
        float stepBefore;
        float stepAfter;
        int logsOpened;
    } cases[] = {
        {"three months become three minutes", kMonth, 3, false, 3.0f * kMonth, 3.0f * kMinute, 0},
        {"one minute becomes one month", kMinute, 0, false, kMinute, kMonth, 0},
        {"the same unit keeps the step", kMonth, 0, false, 2.0f * kMonth, 2.0f * kMonth, 0},
        {"no unit before: the step is kept", 0.0f, 1, false, 5.0f, 5.0f, 0},
        {"a new folder starts the logs", kMonth, 0, true, kMonth, kMonth, 1},
        // A count the new unit does not step becomes the count it steps, as the step cell shows it.
        {"2.5 days become 3 months, as a step takes them", 1.0f, 0, false, 2.5f, 3.0f * kMonth, 0},
        {"a third of a minute becomes a step of no days", kMinute, 1, false, kMinute / 3.0f, 0.0f, 0},
        {"2.5 months become 2.5 days", kMonth, 1, false, 2.5f * kMonth, 2.5f, 0},
    };
    for (const Case& c : cases) {
        PreferenceForm form = CurrentPreferenceForm();
        form.timeStepIndex = c.newIndex;
        // Storing the new choice first sets the new step unit that ApplyPreferenceChange works
        // with.
        ASSERT_TRUE(StorePreferences(form).empty()) << c.what;
        g_runLogsOpened = 0;
        // A step number of 7 shows whether the change resets it: only a new working folder sets it
        // back to 0.
        g_StepNumber = 7;
        float step = c.stepBefore;
        // The step is passed by reference and rewritten in place.
        ApplyPreferenceChange(c.unitBefore, c.workDirChanged, step);
        EXPECT_FLOAT_EQ(step, c.stepAfter) << c.what;
        EXPECT_EQ(g_runLogsOpened, c.logsOpened) << c.what;
        EXPECT_EQ(g_StepNumber, c.workDirChanged ? 0 : 7) << c.what;
    }
    SetStoreHooks(before);
}

}  // namespace

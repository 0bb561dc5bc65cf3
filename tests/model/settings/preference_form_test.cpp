// The preferences as their dialog stores them: every setting through the settings file and back,
// the step units, and the working folder (any length; one that takes no files is not used).
#include "model/settings/preference_form.h"

#include "model/settings/ini_settings.h"
#include "model/util/dates.h"
#include "platform/recording_ui_services.h"
#include "tests/platform/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class PreferenceFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RestoreSettingDefaults();
        g_WorkDir = folder.path();
    }
    void TearDown() override { RestoreSettingDefaults(); }

    TempFolder folder;
    RecordingUiServices ui;
    ScopedUiServices installed{ui};
};

TEST_F(PreferenceFormTest, EverySettingIsWrittenToTheSettingsFileAndReadBack)
{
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
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.315f);
    EXPECT_EQ(g_CheckForLoading, 1);

    ASSERT_TRUE(WriteIniSettings(folder.path()));
    RestoreSettingDefaults();
    ASSERT_EQ(ReadIniSettings(folder.path()), 0);
    const PreferenceForm back = CurrentPreferenceForm();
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
    for (const Case c :
         {Case{0, 30.42f}, Case{1, 1.0f}, Case{2, 1.0f / 24.0f}, Case{3, 1.0f / 1440.0f}, Case{7, 30.42f}}) {
        PreferenceForm form = CurrentPreferenceForm();
        form.timeStepIndex = c.index;
        form.ignoreMinimumLiftRates = c.index % 2 == 1;
        StorePreferences(form);
        EXPECT_FLOAT_EQ(g_StepUnitDays, c.unitDays) << c.index;
        EXPECT_EQ(g_CheckForLoading, c.index % 2 == 1 ? 0 : 1) << c.index;
        EXPECT_EQ(CurrentPreferenceForm().ignoreMinimumLiftRates, c.index % 2 == 1);
    }
}

TEST_F(PreferenceFormTest, WorkingFolderOfAnyLengthIsTakenWhenFilesCanBeWritten)
{
    // Far past the 54 characters a fixed field would hold.
    std::string deep = folder.path();
    for (int i = 0; i < 12; ++i)
        deep += "a-rather-long-folder-name-" + std::to_string(i) + "/";
    std::filesystem::create_directories(deep);
    ASSERT_GT(deep.size(), 300u);

    EXPECT_EQ(SetWorkDir("  " + deep.substr(0, deep.size() - 1) + " "), WorkDirChange::Changed);
    EXPECT_EQ(g_WorkDir, deep);
    EXPECT_EQ(SetWorkDir(deep), WorkDirChange::Same);

    ASSERT_TRUE(WriteIniSettings(folder.path()));
    g_WorkDir = folder.path();
    ASSERT_EQ(ReadIniSettings(folder.path()), 0);
    EXPECT_EQ(g_WorkDir, deep);
}

TEST_F(PreferenceFormTest, UnusableWorkingFolderIsNotTaken)
{
    folder.write("plain-file", "x");
    for (const std::string& bad :
         {folder.path() + "plain-file/inside", folder.path() + "missing/", std::string("   ")}) {
        EXPECT_EQ(SetWorkDir(bad), WorkDirChange::Unusable) << bad;
        EXPECT_EQ(g_WorkDir, folder.path()) << bad;
    }
}

}  // namespace

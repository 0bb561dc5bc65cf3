#include "model/settings/ini_settings.h"
#include "platform/ini_file.h"

#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "platform/recording_ui_services.h"
#include "tests/platform/temp_folder.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class IniSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default working folder lives under the data home: keep it inside the test folder.
        const char* data = std::getenv("XDG_DATA_HOME");
        m_savedDataHome = data ? std::optional<std::string>(data) : std::nullopt;
        ::setenv("XDG_DATA_HOME", (m_folder.path() + "data").c_str(), 1);
        RestoreSettingDefaults();
        g_StartDate.clear();
        g_StartDay = 0;
    }
    void TearDown() override
    {
        if (m_savedDataHome)
            ::setenv("XDG_DATA_HOME", m_savedDataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        RestoreSettingDefaults();
        g_StartDate.clear();
        g_StartDay = 0;
    }

    const std::string& folder() const { return m_folder.path(); }
    std::string iniText() const { return m_folder.read("korvane.ini"); }
    void writeIni(const std::string& text) const { m_folder.write("korvane.ini", text); }
    std::string defaultWorkDir() const { return folder() + "data/korvane/"; }

    TempFolder m_folder;
    RecordingUiServices m_ui;
    ScopedUiServices m_installed{m_ui};

private:
    std::optional<std::string> m_savedDataHome;
};

const char* const FirstRunFile =
    "[Colors]\r\n"
    "firebrick=128,0,0\r\nred=255,0,0\r\ngold=128,128,0\r\nyellow=255,255,0\r\nDarkGreen=0,128,0\r\n"
    "green=0,255,0\r\nDarkCyan=0,128,128\r\ncyan=0,255,255\r\nDarkSlateBlue=0,0,128\r\nblue=0,0,255\r\n"
    "violet=128,0,128\r\nmagenta=255,0,255\r\nblack=0,0,0\r\ngray=128,128,128\r\nLightGray=192,192,192\r\n"
    "white=255,255,255\r\n"
    "[Korvane]\r\n"
    "DefStartDate=01/01/2003\r\nUseSecondOrderInterpolation=0\r\ndefRecFact=1.0\r\nMaximumIterations=20\r\n"
    "WarnIterations=15\r\nStopIterations=10\r\nPressureSolveTolerance=1.0\r\nPercentChangeAllowed=90.0\r\n"
    "DontExtrapolate=0\r\nCheckForLoading=0\r\nTimeStepsSizeIndex=0\r\nConvergeOnMaterialBalance=0\r\n"
    "WarnSales=0\r\nHoldRateStreamsFlat=1\r\nInitialWaterSaturation=0.250000\r\nRockCompressibility=3.5000\r\n"
    "WaterCompressibility=4.5000\r\nHideTransferNames=0\r\n"
    "Frame=0,0,1028,772,-1\r\nPlot=140,196,951,584,0\r\nReservoir=5,184,655,246,0\r\nNodes=5,83,668,233,0\r\n"
    "Network=19,255,669,496,0\r\nWells=5,5,665,78,0\r\nMBal=609,186,650,40,1\r\nApGraph=10,10,400,200,0\r\n"
    "OldFile0=N/A\r\nOldFile1=N/A\r\nOldFile2=N/A\r\nOldFile3=N/A\r\n";

}  // namespace

// A first run writes the complete default file, then reads it back.
TEST_F(IniSettings, FirstRunWritesTheDefaultFile)
{
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_EQ(iniText(), FirstRunFile);
    EXPECT_EQ(g_StartDate, "01/01/2003");
    EXPECT_STREQ(g_CurrentDateText, "01/01/2003");
    EXPECT_EQ(g_MaximumIterations, 20);
    EXPECT_EQ(g_HideTransferNames, 0);
    EXPECT_EQ(m_ui.menuCheck(MenuIgnoreTransferNames), false);
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.25f);
    EXPECT_TRUE(m_ui.boxes().empty());
}

TEST_F(IniSettings, MissingKeysReadAsTheirDefaults)
{
    const std::string text = "[Colors]\r\nred=255,0,0\r\n";
    writeIni(text);
    g_NetworkChanged = 0;
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_EQ(g_StartDate, "07/01/2022");
    EXPECT_EQ(g_UseSecondOrderInterpolation, 0);
    EXPECT_FLOAT_EQ(g_DefRecFact, 1.0f);
    EXPECT_EQ(g_MaximumIterations, 30);
    EXPECT_EQ(g_WarnIterations, 15);
    EXPECT_EQ(g_StopIterations, 10);
    EXPECT_DOUBLE_EQ(g_PercentChangeAllowed, 90.0);
    EXPECT_FLOAT_EQ(g_PressureSolveTolerance, 1.0f);
    EXPECT_EQ(g_DontExtrapolate, 0);
    EXPECT_EQ(g_CheckForLoading, 0);
    EXPECT_EQ(g_TimeStepsSizeIndex, 0);
    EXPECT_FLOAT_EQ(g_StepUnitDays, 30.42f);
    EXPECT_EQ(g_ConvergeOnMaterialBalance, 0);
    EXPECT_EQ(g_WarnSales, 0);
    EXPECT_EQ(g_HoldRateStreamsFlat, 1);
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.25f);
    EXPECT_FLOAT_EQ(g_RockCompressibility, 3.5f);
    EXPECT_FLOAT_EQ(g_WaterCompressibility, 4.5f);
    EXPECT_EQ(g_DecimalPlaces, 1);
    EXPECT_EQ(g_HideTransferNames, 1);
    EXPECT_EQ(m_ui.menuCheck(MenuIgnoreTransferNames), true);
    EXPECT_EQ(g_ShowWhatFlags, 595);
    EXPECT_EQ(g_TopWindow, 4);
    EXPECT_EQ(g_WindowPlacements[0], (WindowPlacement{0, 0, 1028, 772, -1}));
    // "609,186,650,40,1" is narrower and lower than a window can be: it comes back at the minimum size.
    EXPECT_EQ(g_WindowPlacements[6], (WindowPlacement{609, 186, 609 + 112, 186 + 27, 1}));
    for (const std::string& path : g_RecentFiles)
        EXPECT_EQ(path, "N/A");
    EXPECT_EQ(g_WorkDir, defaultWorkDir());
    EXPECT_TRUE(std::filesystem::is_directory(g_WorkDir));
    EXPECT_EQ(g_DataPath, "");
    EXPECT_FLOAT_EQ(g_DefaultFtp, 700.0f);
    EXPECT_EQ(g_TextViewerCommand, "xdg-open");
    EXPECT_EQ(g_SpreadsheetCommand, "xdg-open");
    EXPECT_EQ(g_HelpViewerCommand, "xdg-open");
    EXPECT_EQ(g_NetworkChanged, 1);
    // Reading never writes: the file is as it was.
    EXPECT_EQ(iniText(), text);
}

// 595 = 512 + 64 + 16 + 2 + 1: the items of those bits are checked after every item was unchecked.
TEST_F(IniSettings, DisplayBitsCheckTheirMenuItems)
{
    writeIni("[Colors]\r\n[Korvane]\r\nShowWhatFlags=595\r\n");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    ASSERT_FALSE(m_ui.calls().empty());
    EXPECT_EQ(m_ui.callCount("uncheckNetworkMenuItems"), 1);
    for (int item : {1191, 1188, 173, 1178, 1177})
        EXPECT_EQ(m_ui.menuCheck(item), true) << item;
    for (int item : {1187, 1189, 1190})
        EXPECT_FALSE(m_ui.menuCheck(item).value_or(false)) << item;
}

TEST_F(IniSettings, StepUnitFollowsTheIndex)
{
    struct Case {
        int index;
        float days;
    } cases[] = {{0, 30.42f}, {1, 1.0f}, {2, 1.0f / 24}, {3, 1.0f / 1440}, {7, 30.42f}};
    for (const Case& c : cases) {
        writeIni("[Colors]\r\n[Korvane]\r\nTimeStepsSizeIndex=" + std::to_string(c.index) + "\r\n");
        ASSERT_EQ(ReadIniSettings(folder()), 0);
        EXPECT_FLOAT_EQ(g_StepUnitDays, c.days) << c.index;
    }
}

TEST_F(IniSettings, StartDateFromTheFile)
{
    struct Case {
        const char* value;
        const char* startDate;
    } cases[] = {
        {"03/15/2010", "03/15/2010"},      {"1/1/03", "07/01/2022"},  // shorter than 7 characters
        {"13/45/2020", "07/01/2022"},                                 // not a date
        {"07/04/2019 junk", "07/04/2019"},                            // read as 10 characters
        {"7/4/2019", "07/04/2019"},
    };
    for (const Case& c : cases) {
        writeIni(std::string("[Colors]\r\n[Korvane]\r\nDefStartDate=") + c.value + "\r\n");
        ASSERT_EQ(ReadIniSettings(folder()), 0);
        EXPECT_EQ(g_StartDate, c.startDate) << c.value;
        EXPECT_STREQ(g_CurrentDateText, c.startDate) << c.value;
    }
}

TEST_F(IniSettings, ValuesThatDoNotParseTakeTheDefault)
{
    writeIni("[Colors]\r\n[Korvane]\r\nMaximumIterations=many\r\ndefRecFact=xyz\r\nPercentChangeAllowed=nan\r\n"
             "RockCompressibility=4,5\r\nreport0dec=\r\ntopwindow=2x\r\n");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_EQ(g_MaximumIterations, 30);
    EXPECT_FLOAT_EQ(g_DefRecFact, 1.0f);
    EXPECT_DOUBLE_EQ(g_PercentChangeAllowed, 90.0);
    EXPECT_FLOAT_EQ(g_RockCompressibility, 4.0f);  // the leading number
    EXPECT_EQ(g_DecimalPlaces, 1);
    EXPECT_EQ(g_TopWindow, 2);
    // The keys whose text is no number are named once, in the order the settings are written; a blank key reads
    // as missing.
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text,
              "These settings in " + folder()
                  + "korvane.ini could not be used and were reset to their defaults:\n"
                    "  defRecFact=xyz is not a number: reset to 1\n"
                    "  MaximumIterations=many is not a number: reset to 30\n"
                    "  PercentChangeAllowed=nan is not a number: reset to 90\n");
}

// Every numeric setting has its range. A value outside it is reset to the setting's default, and
// one message names each key so reset with the reason; values at the edges of a range are taken.
TEST_F(IniSettings, ValuesOutsideTheirRangesAreResetAndSaidOnce)
{
    writeIni("[Colors]\r\n[Korvane]\r\n"
             "InitialWaterSaturation=1.0\r\nRockCompressibility=-50\r\nWaterCompressibility=-0.5\r\n"
             "PressureSolveTolerance=-1\r\nMaximumIterations=0\r\nWarnIterations=1000\r\nStopIterations=-3\r\n"
             "PercentChangeAllowed=150\r\nCheckForLoading=2\r\nDontExtrapolate=-1\r\nTimeStepsSizeIndex=7\r\n"
             "report0dec=9\r\nShowWhatFlags=4096\r\ndefRecFact=1.5\r\nHoldRateStreamsFlat=3\r\n");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.25f);
    EXPECT_FLOAT_EQ(g_RockCompressibility, 3.5f);
    EXPECT_FLOAT_EQ(g_WaterCompressibility, 4.5f);
    EXPECT_FLOAT_EQ(g_PressureSolveTolerance, 1.0f);
    EXPECT_EQ(g_MaximumIterations, 30);
    EXPECT_EQ(g_WarnIterations, 15);
    EXPECT_EQ(g_StopIterations, 10);
    EXPECT_DOUBLE_EQ(g_PercentChangeAllowed, 90.0);
    EXPECT_EQ(g_CheckForLoading, 0);
    EXPECT_EQ(g_DontExtrapolate, 0);
    EXPECT_EQ(g_TimeStepsSizeIndex, 0);
    EXPECT_FLOAT_EQ(g_StepUnitDays, 30.42f);
    EXPECT_EQ(g_DecimalPlaces, 1);
    EXPECT_EQ(g_ShowWhatFlags, 595);
    EXPECT_FLOAT_EQ(g_DefRecFact, 1.0f);
    EXPECT_EQ(g_HoldRateStreamsFlat, 1);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].caption, "Warning");
    EXPECT_EQ(m_ui.boxes()[0].text,
              "These settings in " + folder()
                  + "korvane.ini could not be used and were reset to their defaults:\n"
                    "  defRecFact=1.5 is outside 0 to 1: reset to 1\n"
                    "  MaximumIterations=0 is outside 1 to 999: reset to 30\n"
                    "  WarnIterations=1000 is outside 1 to 999: reset to 15\n"
                    "  StopIterations=-3 is outside 1 to 999: reset to 10\n"
                    "  PercentChangeAllowed=150 is outside 0 to 100: reset to 90\n"
                    "  PressureSolveTolerance=-1 must be above 0: reset to 1\n"
                    "  DontExtrapolate=-1 is outside 0 to 1: reset to 0\n"
                    "  CheckForLoading=2 is outside 0 to 1: reset to 0\n"
                    "  TimeStepsSizeIndex=7 is outside 0 to 3: reset to 0\n"
                    "  HoldRateStreamsFlat=3 is outside 0 to 1: reset to 1\n"
                    "  InitialWaterSaturation=1.0 must be at least 0 and below 1: reset to 0.25\n"
                    "  RockCompressibility=-50 is below 0: reset to 3.5\n"
                    "  WaterCompressibility=-0.5 is below 0: reset to 4.5\n"
                    "  report0dec=9 is outside 0 to 3: reset to 1\n"
                    "  ShowWhatFlags=4096 is outside 0 to 1023: reset to 595\n");

    // The edges of the ranges are taken, silently.
    m_ui.clearRecord();
    writeIni("[Colors]\r\n[Korvane]\r\n"
             "InitialWaterSaturation=0.999\r\nRockCompressibility=0\r\nWaterCompressibility=0\r\n"
             "PressureSolveTolerance=0.001\r\nMaximumIterations=1\r\nWarnIterations=999\r\n"
             "PercentChangeAllowed=0\r\nCheckForLoading=1\r\nTimeStepsSizeIndex=3\r\nreport0dec=0\r\n");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.999f);
    EXPECT_FLOAT_EQ(g_RockCompressibility, 0.0f);
    EXPECT_FLOAT_EQ(g_PressureSolveTolerance, 0.001f);
    EXPECT_EQ(g_MaximumIterations, 1);
    EXPECT_EQ(g_WarnIterations, 999);
    EXPECT_DOUBLE_EQ(g_PercentChangeAllowed, 0.0);
    EXPECT_EQ(g_CheckForLoading, 1);
    EXPECT_EQ(g_TimeStepsSizeIndex, 3);
    EXPECT_EQ(g_DecimalPlaces, 0);

    // A saturation a hair below 1 that a float holds as 1 is reset too: the setting would be 1.
    m_ui.clearRecord();
    writeIni("[Colors]\r\n[Korvane]\r\nInitialWaterSaturation=0.999999999\r\n");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.25f);
    EXPECT_EQ(m_ui.boxes().size(), 1u);
}

// A placement without five values stops the parse: it and the windows after it keep what they had.
TEST_F(IniSettings, PlacementsParseUntilTheFirstBadOneAndAreClamped)
{
    m_ui.screen = {1024, 768, 112, 27};
    writeIni("[Colors]\r\n[Korvane]\r\nFrame=1,2,300,400,0\r\nPlot=5,5,665\r\nReservoir=1,1,500,500,0\r\n");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_EQ(g_WindowPlacements[0], (WindowPlacement{1, 2, 300, 400, 0}));
    EXPECT_EQ(g_WindowPlacements[1], (WindowPlacement{140, 196, 951, 584, 0}));
    EXPECT_EQ(g_WindowPlacements[2], (WindowPlacement{5, 184, 655, 246, 0}));

    writeIni("[Colors]\r\n[Korvane]\r\nFrame=-5,2000,10,2010,1\r\nPlot=10,10,12,12,0\r\n");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_EQ(g_WindowPlacements[0], (WindowPlacement{0, 0, 112, 2010, 1}));
    EXPECT_EQ(g_WindowPlacements[1], (WindowPlacement{10, 10, 122, 37, 0}));
}

TEST_F(IniSettings, RoundTrip)
{
    const std::string work = folder() + "work dir/";
    std::filesystem::create_directories(work);
    SetStartDate("02/28/2011");
    g_UseSecondOrderInterpolation = 1;
    g_DefRecFact = 0.85f;
    g_MaximumIterations = 44;
    g_WarnIterations = 9;
    g_StopIterations = 12;
    g_PercentChangeAllowed = 75.5;
    g_PressureSolveTolerance = 0.3f;
    g_DontExtrapolate = 1;
    g_CheckForLoading = 1;
    g_TimeStepsSizeIndex = 2;
    g_ConvergeOnMaterialBalance = 1;
    g_WarnSales = 1;
    g_HoldRateStreamsFlat = 0;
    g_InitialWaterSaturation = 0.3f;
    g_RockCompressibility = 6.25f;
    g_WaterCompressibility = 3.0f;
    g_DecimalPlaces = 3;
    g_HideTransferNames = 0;
    g_ShowWhatFlags = 17;
    g_WorkDir = work;
    g_DataPath = folder() + "projects with spaces/";
    g_TopWindow = 5;
    g_RecentFiles[0] = "/data/" + std::string(600, 'p') + ".pro";  // far past the old 511 characters
    g_RecentFiles[1] = "/data/b.pro";
    g_TextViewerCommand = "mousepad";
    m_ui.placements[PlacedWindow::Wells] = {7, 8, 900, 300, -1};
    m_ui.placements[PlacedWindow::MaterialBalance] = {600, 180, 900, 400, 1};
    m_ui.focus = PlacedWindow::Reservoirs;
    ASSERT_TRUE(WriteIniSettings(folder()));

    const auto saved = std::make_tuple(g_StartDate, g_RecentFiles, g_WindowPlacements, g_DataPath);
    RestoreSettingDefaults();
    g_StartDate.clear();
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_EQ(std::make_tuple(g_StartDate, g_RecentFiles, g_WindowPlacements, g_DataPath), saved);
    EXPECT_EQ(g_WindowPlacements[5], (WindowPlacement{7, 8, 900, 300, -1}));
    EXPECT_EQ(g_UseSecondOrderInterpolation, 1);
    EXPECT_FLOAT_EQ(g_DefRecFact, 0.85f);
    EXPECT_EQ(g_MaximumIterations, 44);
    EXPECT_EQ(g_WarnIterations, 9);
    EXPECT_EQ(g_StopIterations, 12);
    EXPECT_DOUBLE_EQ(g_PercentChangeAllowed, 75.5);
    EXPECT_FLOAT_EQ(g_PressureSolveTolerance, 0.3f);
    EXPECT_EQ(g_DontExtrapolate, 1);
    EXPECT_EQ(g_CheckForLoading, 1);
    EXPECT_EQ(g_TimeStepsSizeIndex, 2);
    EXPECT_FLOAT_EQ(g_StepUnitDays, 1.0f / 24);
    EXPECT_EQ(g_ConvergeOnMaterialBalance, 1);
    EXPECT_EQ(g_WarnSales, 1);
    EXPECT_EQ(g_HoldRateStreamsFlat, 0);
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.3f);
    EXPECT_FLOAT_EQ(g_RockCompressibility, 6.25f);
    EXPECT_FLOAT_EQ(g_WaterCompressibility, 3.0f);
    EXPECT_EQ(g_DecimalPlaces, 3);
    EXPECT_EQ(g_HideTransferNames, 0);
    EXPECT_EQ(g_ShowWhatFlags, 17);
    EXPECT_EQ(g_WorkDir, work);
    EXPECT_EQ(g_TopWindow, 2);  // the window that had the focus
    EXPECT_EQ(g_TextViewerCommand, "mousepad");
    EXPECT_TRUE(m_ui.boxes().empty());

    const std::string text = iniText();
    EXPECT_NE(text.find("InitialWaterSaturation=0.300000\r\n"), std::string::npos);
    EXPECT_NE(text.find("PercentChangeAllowed=75.500000\r\n"), std::string::npos);
    EXPECT_NE(text.find("report0dec=3\r\n"), std::string::npos);
    EXPECT_NE(text.find("Wells=7,8,900,300,-1\r\n"), std::string::npos);
    EXPECT_NE(text.find("[Colors]\r\nfirebrick=128,0,0\r\n"), std::string::npos);  // the next read is no first run
}

TEST_F(IniSettings, WritingKeepsWhatElseTheFileHolds)
{
    writeIni("; my notes\r\n[Colors]\r\nred=1,2,3\r\n[Custom]\r\nMine=yes\r\n[Korvane]\r\nUnknownKey=kept\r\n");
    ASSERT_TRUE(WriteIniSettings(folder()));
    const std::string text = iniText();
    for (const char* line : {"; my notes\r\n", "red=1,2,3\r\n", "[Custom]\r\nMine=yes\r\n", "UnknownKey=kept\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("firebrick"), std::string::npos);  // the colours section was there already
}

// Recent files are written all ten, so no stale entry of a longer list is left behind.
TEST_F(IniSettings, RecentFilesAreWrittenAllTen)
{
    writeIni("[Colors]\r\n[Korvane]\r\nOldFile7=/old/stale.pro\r\n");
    g_RecentFiles.fill("N/A");
    g_RecentFiles[0] = "a";
    g_RecentFiles[2] = "b";
    g_RecentFiles[3] = "";
    ASSERT_TRUE(WriteIniSettings(folder()));
    const std::string text = iniText();
    EXPECT_NE(text.find("OldFile0=a\r\n"), std::string::npos);
    EXPECT_NE(text.find("OldFile1=N/A\r\n"), std::string::npos);
    EXPECT_NE(text.find("OldFile2=b\r\n"), std::string::npos);
    EXPECT_NE(text.find("OldFile3=N/A\r\n"), std::string::npos);
    EXPECT_NE(text.find("OldFile7=N/A\r\n"), std::string::npos);
    EXPECT_EQ(text.find("stale"), std::string::npos);
}

TEST_F(IniSettings, WindowsWithoutPlacementKeepTheirsAndTheGraphLeavesTheTopWindow)
{
    g_TopWindow = 3;
    g_WindowPlacements[1] = {1, 2, 3, 4, 0};
    m_ui.focus = PlacedWindow::ApplicationGraph;
    ASSERT_TRUE(WriteIniSettings(folder()));
    EXPECT_EQ(g_TopWindow, 3);
    const std::string text = iniText();
    EXPECT_NE(text.find("topwindow=3\r\n"), std::string::npos);
    EXPECT_NE(text.find("Plot=1,2,3,4,0\r\n"), std::string::npos);
}

TEST_F(IniSettings, CorruptOrUnreadableFilesTakeTheFailurePath)
{
    const std::string corrupt("[Colors]\r\nred=\0\0\x01", 15);
    writeIni(corrupt);
    EXPECT_EQ(ReadIniSettings(folder()), -1);
    EXPECT_EQ(iniText(), corrupt);  // never overwritten
    writeIni("[Colors\r\nred=1\r\n");
    EXPECT_EQ(ReadIniSettings(folder()), -1);
    std::filesystem::remove(folder() + "korvane.ini");
    std::filesystem::create_directory(folder() + "korvane.ini");
    EXPECT_EQ(ReadIniSettings(folder()), -1);
    EXPECT_FALSE(WriteIniSettings(folder()));
    EXPECT_STREQ(IniReadFailureText, "An unrecoverable error occurred, reading the initialization file");
}

// A settings file that cannot be written is said once, with its path and the system's reason:
// the first-run file at start-up, then nothing more for the saves that fail the same way. The
// settings file is a link into a missing folder, so that even the superuser cannot write.
TEST_F(IniSettings, ASettingsFileThatCannotBeWrittenIsSaidOnce)
{
    std::filesystem::create_symlink("missing/korvane.ini", folder() + "korvane.ini");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_FALSE(m_folder.exists("korvane.ini"));
    EXPECT_FALSE(WriteIniSettings(folder()));
    EXPECT_FALSE(WriteIniSettings(folder()));
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text,
              "The settings could not be saved in\n" + folder() + "korvane.ini\n(creating " + folder()
                  + "missing/.korvane.ini.saving.XXXXXX: No such file or directory).\nThey hold until the "
                    "program ends.");
    EXPECT_EQ(m_ui.boxes()[0].caption, "Warning");
}

TEST_F(IniSettings, TheReadFailureMessageNamesTheFileAndWhatIsWrong)
{
    writeIni(std::string("[Colors]\r\nred=\0\0\x01", 15));
    ASSERT_EQ(ReadIniSettings(folder()), -1);
    EXPECT_EQ(IniReadFailureMessage(folder()),
              std::string(IniReadFailureText) + "\n" + folder()
                  + "korvane.ini\nIt is not a settings file (damaged, or binary data). Move it away and the program "
                    "starts with its first-run settings.");
    std::filesystem::remove(folder() + "korvane.ini");
    std::filesystem::create_directory(folder() + "korvane.ini");
    ASSERT_EQ(ReadIniSettings(folder()), -1);
    EXPECT_EQ(IniReadFailureMessage(folder()),
              std::string(IniReadFailureText) + "\n" + folder()
                  + "korvane.ini\nIt cannot be read (no permission, or not a file).");
}

TEST_F(IniSettings, AnUnusableWorkingFolderIsReportedAndReplaced)
{
    for (const char* bad : {"c:\\programdata\\korvane\\", "/no/such/folder/"}) {
        m_ui.clearRecord();
        writeIni(std::string("[Colors]\r\n[Paths]\r\nWorkDir=") + bad + "\r\n");
        ASSERT_EQ(ReadIniSettings(folder()), 0);
        ASSERT_EQ(m_ui.boxes().size(), 1u) << bad;
        EXPECT_EQ(m_ui.boxes()[0].text, "Working file path is invalid, resetting to " + defaultWorkDir());
        EXPECT_EQ(m_ui.boxes()[0].caption, "Warning");
        EXPECT_EQ(m_ui.boxes()[0].style, BoxOk);
        EXPECT_EQ(g_WorkDir, defaultWorkDir());
    }
    // A usable folder, written without its trailing separator, is kept with one.
    m_ui.clearRecord();
    writeIni("[Colors]\r\n[Paths]\r\nWorkDir=" + folder().substr(0, folder().size() - 1) + "\r\n");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_EQ(g_WorkDir, folder());
    // No probe file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        EXPECT_EQ(entry.path().filename().string().find("probe"), std::string::npos);
}

// A file without a colours section gets the first-run entries it lacks; values it has stay.
TEST_F(IniSettings, FirstRunNeverOverwritesAHandMadeFile)
{
    writeIni("[Korvane]\r\nMaximumIterations=25\r\n");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_EQ(g_MaximumIterations, 25);
    EXPECT_EQ(g_StartDate, "01/01/2003");
    const std::string text = iniText();
    EXPECT_NE(text.find("MaximumIterations=25\r\n"), std::string::npos);
    EXPECT_NE(text.find("[Colors]"), std::string::npos);
}

TEST_F(IniSettings, WriteIntoAFolderThatCannotExistFails)
{
    m_folder.write("plain-file", "x");
    EXPECT_FALSE(WriteIniSettings(folder() + "plain-file/"));
}

TEST_F(IniSettings, SettingsFolderFollowsTheEnvironment)
{
    const char* config = std::getenv("KORVANE_CONFIG_DIR");
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> keepConfig = config ? std::optional<std::string>(config) : std::nullopt;
    const std::optional<std::string> keepXdg = xdg ? std::optional<std::string>(xdg) : std::nullopt;
    ::unsetenv("KORVANE_CONFIG_DIR");
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(SettingsFolder(), "/cfg/korvane/");
    ::setenv("KORVANE_CONFIG_DIR", "/tmp/k", 1);
    EXPECT_EQ(SettingsFolder(), "/tmp/k/");
    keepConfig ? ::setenv("KORVANE_CONFIG_DIR", keepConfig->c_str(), 1) : ::unsetenv("KORVANE_CONFIG_DIR");
    keepXdg ? ::setenv("XDG_CONFIG_HOME", keepXdg->c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(IniSettings, NumbersIgnoreTheProgramLocale)
{
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    writeIni("[Colors]\r\n[Korvane]\r\nInitialWaterSaturation=0.3\r\n");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    bool ok = WriteIniSettings(folder());
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_FLOAT_EQ(g_InitialWaterSaturation, 0.3f);
    EXPECT_TRUE(ok);
    EXPECT_NE(iniText().find("InitialWaterSaturation=0.300000\r\n"), std::string::npos);
}

// A settings file larger than any settings file was said to be unreadable for want of
// permission; its size is the reason given now, and the file is left as it was.
TEST_F(IniSettings, ASettingsFileTooLargeIsRefusedForItsSize)
{
    std::string text = "[Colors]\r\n[Korvane]\r\n";
    text.resize(kIniSizeLimit + 1, ';');
    writeIni(text);
    ASSERT_EQ(ReadIniSettings(folder()), -1);
    EXPECT_EQ(IniReadFailureMessage(folder()),
              std::string(IniReadFailureText) + "\n" + folder()
                  + "korvane.ini\nIt is larger than 1 MB, far more than a settings file holds (is it damaged?). Move "
                    "it away and the program starts with its first-run settings.");
    EXPECT_EQ(iniText(), text);
}

// Settings read, written, read again and written again give the same file: a recent file whose
// line holds a CR before its path, or a path that begins or ends with a blank, reads back as
// written.
TEST_F(IniSettings, WrittenSettingsReadBackAsWritten)
{
    writeIni(std::string(FirstRunFile) + "OldFile4=\r/A\r\nOldFile5=\" /b c.pro \"\r\n");
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_EQ(g_RecentFiles[4], "/A");
    EXPECT_EQ(g_RecentFiles[5], " /b c.pro ");
    ASSERT_TRUE(WriteIniSettings(folder()));
    const std::string first = iniText();
    RestoreSettingDefaults();
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_EQ(g_RecentFiles[4], "/A");
    EXPECT_EQ(g_RecentFiles[5], " /b c.pro ");
    ASSERT_TRUE(WriteIniSettings(folder()));
    EXPECT_EQ(iniText(), first);
}

// A missing settings file, or one the program never set up holding only a few paths, keeps no
// places of the windows: they are left to the first-run layout rather than to the first-run
// entries' places, which stand over each other.
TEST_F(IniSettings, TheFileSaysWhetherItKeptTheWindowsPlaces)
{
    struct Case {
        const char* note;
        const char* text;  // nullptr: no file
        bool kept;
    } cases[] = {
        {"no file", nullptr, false},
        {"only a working folder", "[Paths]\r\nWorkDir=/tmp/\r\n", false},
        {"settings but no places", "[Korvane]\r\nDefStartDate=01/01/2003\r\n", false},
        {"the frame's place", "[Korvane]\r\nFrame=0,0,1028,772,-1\r\n", true},
        {"a file the program set up", "[Colors]\r\nblack=0,0,0\r\n[Korvane]\r\nMaximumIterations=25\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        std::filesystem::remove(folder() + "korvane.ini");
        if (c.text)
            writeIni(c.text);
        ASSERT_EQ(ReadIniSettings(folder()), 0);
        EXPECT_EQ(IniKeptWindowPlaces(), c.kept);
    }
    // The file written on the way out keeps them.
    ASSERT_TRUE(WriteIniSettings(folder()));
    ASSERT_EQ(ReadIniSettings(folder()), 0);
    EXPECT_TRUE(IniKeptWindowPlaces());
}

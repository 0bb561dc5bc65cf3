#include "model/settings/ini_settings.h"

#include "model/settings/preference_form.h"
#include "model/settings/setting_ranges.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

constexpr std::string_view SectionColors = "Colors";
constexpr std::string_view SectionKorvane = "Korvane";
constexpr std::string_view SectionPaths = "Paths";
constexpr std::string_view SectionPrograms = "Programs";

constexpr const char* MissingStartDate = "07/01/2022";
constexpr const char* OpenCommand = "xdg-open";

// A numeric key of section "Korvane", the setting it fills, the value a missing key reads as and
// the values it may take. Exactly one of the targets is set. The table drives the defaults, the
// reader and the writer.
struct NumericKey {
    const char* key;
    int* asInt;
    float* asFloat;
    double* asDouble;
    double missing;
    BoxRange (*range)();
};

constexpr int kLargestDecimalPlaces = 3;  // the frame's menu offers 0 to 3
constexpr int kAllDisplayBits = 1023;     // the ten bits of g_ShowWhatFlags

BoxRange DecimalPlacesRange() { return ChoiceRange(kLargestDecimalPlaces + 1); }
BoxRange DisplayBitsRange() { return ChoiceRange(kAllDisplayBits + 1); }
BoxRange TimeStepRange() { return ChoiceRange(kTimeStepChoices); }

const NumericKey NumericKeys[] = {
    {"UseSecondOrderInterpolation", &g_UseSecondOrderInterpolation, nullptr, nullptr, 0, SwitchRange},
    {"defRecFact", nullptr, &g_DefRecFact, nullptr, 1.0, FractionRange},
    {"MaximumIterations", &g_MaximumIterations, nullptr, nullptr, 30, IterationCountRange},
    {"WarnIterations", &g_WarnIterations, nullptr, nullptr, 15, IterationCountRange},
    {"StopIterations", &g_StopIterations, nullptr, nullptr, 10, IterationCountRange},
    {"PercentChangeAllowed", nullptr, nullptr, &g_PercentChangeAllowed, 90.0, PercentRange},
    {"PressureSolveTolerance", nullptr, &g_PressureSolveTolerance, nullptr, 1.0, ToleranceRange},
    {"DontExtrapolate", &g_DontExtrapolate, nullptr, nullptr, 0, SwitchRange},
    {"CheckForLoading", &g_CheckForLoading, nullptr, nullptr, 0, SwitchRange},
    {"TimeStepsSizeIndex", &g_TimeStepsSizeIndex, nullptr, nullptr, 0, TimeStepRange},
    {"ConvergeOnMaterialBalance", &g_ConvergeOnMaterialBalance, nullptr, nullptr, 0, SwitchRange},
    {"WarnSales", &g_WarnSales, nullptr, nullptr, 0, SwitchRange},
    {"HoldRateStreamsFlat", &g_HoldRateStreamsFlat, nullptr, nullptr, 1, SwitchRange},
    {"InitialWaterSaturation", nullptr, &g_InitialWaterSaturation, nullptr, 0.25, WaterSaturationRange},
    {"RockCompressibility", nullptr, &g_RockCompressibility, nullptr, 3.5, CompressibilityRange},
    {"WaterCompressibility", nullptr, &g_WaterCompressibility, nullptr, 4.5, CompressibilityRange},
    {"report0dec", &g_DecimalPlaces, nullptr, nullptr, 1, DecimalPlacesRange},
    {"HideTransferNames", &g_HideTransferNames, nullptr, nullptr, 1, SwitchRange},
    {"ShowWhatFlags", &g_ShowWhatFlags, nullptr, nullptr, 595, DisplayBitsRange},
    {"ProjectDescriptionChosen", &g_ProjectDescriptionChosen, nullptr, nullptr, 0, SwitchRange},
};

// The placed windows in the order the file keeps them, with their keys and missing values.
struct PlacementKey {
    const char* key;
    const char* missing;
};

const PlacementKey PlacementKeys[PlacedWindowCount] = {
    {"Frame", "0,0,1028,772,-1"}, {"Plot", "140,196,951,584,0"},   {"Reservoir", "5,184,655,246,0"},
    {"Nodes", "5,83,668,233,0"},  {"Network", "19,255,669,496,0"}, {"Wells", "5,5,665,78,0"},
    {"MBal", "609,186,650,40,1"}, {"ApGraph", "10,10,400,200,0"},
};

// The first-run file: the colours section marks the file as set up; then the settings in this order.
const std::pair<const char*, const char*> FirstRunColors[] = {
    {"firebrick", "128,0,0"},     {"red", "255,0,0"},      {"gold", "128,128,0"},        {"yellow", "255,255,0"},
    {"DarkGreen", "0,128,0"},     {"green", "0,255,0"},    {"DarkCyan", "0,128,128"},    {"cyan", "0,255,255"},
    {"DarkSlateBlue", "0,0,128"}, {"blue", "0,0,255"},     {"violet", "128,0,128"},      {"magenta", "255,0,255"},
    {"black", "0,0,0"},           {"gray", "128,128,128"}, {"LightGray", "192,192,192"}, {"white", "255,255,255"},
};

const std::pair<const char*, const char*> FirstRunSettings[] = {
    {"DefStartDate", "01/01/2003"},
    {"UseSecondOrderInterpolation", "0"},
    {"defRecFact", "1.0"},
    {"MaximumIterations", "20"},
    {"WarnIterations", "15"},
    {"StopIterations", "10"},
    {"PressureSolveTolerance", "1.0"},
    {"PercentChangeAllowed", "90.0"},
    {"DontExtrapolate", "0"},
    {"CheckForLoading", "0"},
    {"TimeStepsSizeIndex", "0"},
    {"ConvergeOnMaterialBalance", "0"},
    {"WarnSales", "0"},
    {"HoldRateStreamsFlat", "1"},
    {"InitialWaterSaturation", "0.250000"},
    {"RockCompressibility", "3.5000"},
    {"WaterCompressibility", "4.5000"},
    {"HideTransferNames", "0"},
};

// Display bits and the network-menu items that show them.
const std::pair<int, int> DisplayBitItems[] = {
    {ShowCurrentGasRates, MenuShowCurrentGasRates},
    {ShowOutletPressures, MenuShowOutletPressures},
    {ShowNames, MenuShowNames},
    {ShowCAndNFactors, MenuShowCAndNFactors},
    {ShowReservoirNames, MenuShowReservoirNames},
    {ShowProjectDescription, MenuShowProjectDescription},
    {ShowPipelineDetails, MenuShowPipelineDetails},
    {ShowReservoirs, MenuShowReservoirs},
};

std::string IniPath(const std::string& folder) { return AsFolder(folder.empty() ? "." : folder) + IniFileName; }

std::string OldFileKey(int i) { return "OldFile" + std::to_string(i); }

// The working folder used when none is set: the user's data folder for the program.
std::string DefaultWorkDir() { return UserDataHome() + "korvane/"; }

// "%f" in the C locale.
std::string FixedSix(double value)
{
    char text[400];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    if (error != std::errc())
        return "0.000000";
    return std::string(text, end);
}

std::optional<WindowPlacement> ParsePlacement(std::string_view text)
{
    int values[5];
    for (int i = 0; i < 5; ++i) {
        std::size_t comma = text.find(',');
        std::optional<int> value = ParseLeadingInt(text.substr(0, comma));
        if (!value)
            return std::nullopt;
        values[i] = *value;
        if (comma == std::string_view::npos) {
            if (i < 4)
                return std::nullopt;
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return WindowPlacement{values[0], values[1], values[2], values[3], values[4]};
}

// A placement outside the screen comes back onto it, and a window never comes back smaller than
// the desktop allows.
void ClampPlacement(WindowPlacement& p, const ScreenMetrics& screen)
{
    if (p.left < 0 || p.left > screen.width)
        p.left = 0;
    if (p.top < 0 || p.top > screen.height)
        p.top = 0;
    if (static_cast<long long>(p.bottom) - p.top < screen.minWindowHeight)
        p.bottom = p.top + screen.minWindowHeight;
    if (static_cast<long long>(p.right) - p.left < screen.minWindowWidth)
        p.right = p.left + screen.minWindowWidth;
}

// Adds what the first-run file holds to a file without a colours section. Keys the file already
// has keep their values: a hand-made file is never overwritten.
void AddFirstRunEntries(IniFile& ini)
{
    for (const auto& [key, value] : FirstRunColors)
        if (!ini.value(SectionColors, key))
            ini.write(SectionColors, key, value);
    auto add = [&](std::string_view key, std::string_view value) {
        if (!ini.value(SectionKorvane, key))
            ini.write(SectionKorvane, key, value);
    };
    for (const auto& [key, value] : FirstRunSettings)
        add(key, value);
    for (const PlacementKey& placement : PlacementKeys)
        add(placement.key, placement.missing);
    for (int i = 0; i < 4; ++i)
        add(OldFileKey(i), NoRecentFile);
}

void ReadStartDate(const IniFile& ini)
{
    std::string text = ini.readString(SectionKorvane, "DefStartDate", MissingStartDate).substr(0, 10);
    if (text.size() < 7 || !SetStartDate(text))
        SetStartDate(MissingStartDate);
    UpdateCurrentDate(0.0);
}

void SetNumericKey(const NumericKey& k, double value)
{
    if (k.asInt)
        *k.asInt = static_cast<int>(value);
    else if (k.asFloat)
        *k.asFloat = static_cast<float>(value);
    else
        *k.asDouble = value;
}

// The key's value as the file gives it: its leading number (an integer for an int setting), or
// why it cannot be used. A key that is missing or blank reads as missing, silently.
struct ReadKey {
    std::optional<double> value;
    std::string problem;
};

ReadKey ReadNumericKey(const IniFile& ini, const NumericKey& k)
{
    const std::optional<std::string> text = ini.value(SectionKorvane, k.key);
    if (!text || text->find_first_not_of(" \t") == std::string::npos)
        return {};
    std::optional<double> value;
    if (k.asInt) {
        if (const std::optional<int> whole = ParseLeadingInt(*text))
            value = *whole;
    } else {
        value = ParseLeadingDouble(*text);
    }
    if (!value || !std::isfinite(*value))
        return {std::nullopt, "is not a number"};
    // A float setting holds what a float holds: beyond that its value would be no number at all.
    if (!k.asDouble && std::fabs(*value) > std::numeric_limits<float>::max())
        return {std::nullopt, "is not a finite number the setting can hold"};
    if (k.asFloat)
        value = static_cast<double>(static_cast<float>(*value));
    if (std::string problem = BoxRangeProblem(*value, k.range()); !problem.empty())
        return {std::nullopt, std::move(problem)};
    return {value, ""};
}

// Reads every numeric key. A value that is not a number, or lies outside the setting's range,
// gives the setting its default; the keys so reset are named in one message, with the reason.
void ReadNumericKeys(const IniFile& ini, const std::string& path)
{
    std::string resets;
    for (const NumericKey& k : NumericKeys) {
        const ReadKey read = ReadNumericKey(ini, k);
        SetNumericKey(k, read.value.value_or(k.missing));
        if (!read.problem.empty())
            resets += FormatText("  %s=%s %s: reset to %g\n", k.key, ini.value(SectionKorvane, k.key)->c_str(),
                                 read.problem.c_str(), k.missing);
    }
    g_StepUnitDays = StepUnitDaysFor(g_TimeStepsSizeIndex);
    if (!resets.empty())
        ShowMessageBox("These settings in " + path + " could not be used and were reset to their defaults:\n" + resets,
                       "Warning", BoxOk | BoxIconWarning);
}

// The working folder must take new files. One that does not is reported once and replaced by the
// default folder, or by the system's temporary folder when even that cannot be used.
void ReadWorkDir(const IniFile& ini)
{
    const std::string fallback = DefaultWorkDir();
    std::string folder = AsFolder(ini.readString(SectionPaths, "WorkDir", fallback));
    if (folder == fallback)
        EnsureFolder(folder);
    if (ProbeWritableFolder(folder)) {
        g_WorkDir = folder;
        return;
    }
    std::string replacement = fallback;
    if (!EnsureFolder(replacement) || !ProbeWritableFolder(replacement))
        replacement = UserRuntimeFolder();
    ShowMessageBox("Working file path is invalid, resetting to " + replacement, "Warning", BoxOk);
    g_WorkDir = replacement;
}

void ApplyDisplayBits()
{
    Ui().uncheckNetworkMenuItems();
    for (const auto& [bit, item] : DisplayBitItems)
        if (g_ShowWhatFlags & bit)
            Ui().setMenuCheck(item, true);
}

bool g_windowPlacesKept = false;

void ReadPlacements(const IniFile& ini)
{
    for (int i = 0; i < PlacedWindowCount; ++i) {
        std::optional<WindowPlacement> placement =
            ParsePlacement(ini.readString(SectionKorvane, PlacementKeys[i].key, PlacementKeys[i].missing));
        if (!placement)
            break;  // this and the later windows keep their placements
        g_WindowPlacements[static_cast<std::size_t>(i)] = *placement;
    }
    const ScreenMetrics screen = Ui().screenMetrics();
    for (WindowPlacement& placement : g_WindowPlacements)
        ClampPlacement(placement, screen);
}

void WriteSettings(IniFile& ini)
{
    if (!ini.hasSection(SectionColors))
        for (const auto& [key, value] : FirstRunColors)
            ini.write(SectionColors, key, value);

    ini.write(SectionKorvane, "DefStartDate", g_StartDate);
    for (const NumericKey& k : NumericKeys) {
        if (k.asInt)
            ini.write(SectionKorvane, k.key, std::to_string(*k.asInt));
        else if (k.asFloat)
            ini.write(SectionKorvane, k.key, FixedSix(*k.asFloat));
        else
            ini.write(SectionKorvane, k.key, FixedSix(*k.asDouble));
    }
    ini.write(SectionPaths, "Data Path", g_DataPath);
    ini.write(SectionPaths, "WorkDir", g_WorkDir);

    for (int i = 0; i < PlacedWindowCount; ++i) {
        WindowPlacement& kept = g_WindowPlacements[static_cast<std::size_t>(i)];
        if (std::optional<WindowPlacement> now = Ui().windowPlacement(static_cast<PlacedWindow>(i)))
            kept = *now;
        char text[64];
        std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d", kept.left, kept.top, kept.right, kept.bottom, kept.state);
        ini.write(SectionKorvane, PlacementKeys[i].key, text);
    }
    // The window with the focus opens on top next time; the application graph has no number.
    if (std::optional<PlacedWindow> focus = Ui().focusedWindow(); focus && *focus != PlacedWindow::ApplicationGraph)
        g_TopWindow = static_cast<int>(*focus);
    ini.write(SectionKorvane, "topwindow", std::to_string(g_TopWindow));

    // All ten, so no stale entry of an earlier list survives.
    for (int i = 0; i < RecentFileCount; ++i) {
        const std::string& path = g_RecentFiles[static_cast<std::size_t>(i)];
        ini.write(SectionKorvane, OldFileKey(i), path.empty() ? NoRecentFile : path);
    }

    ini.write(SectionPrograms, "TextViewer", g_TextViewerCommand);
    ini.write(SectionPrograms, "Spreadsheet", g_SpreadsheetCommand);
    ini.write(SectionPrograms, "HelpViewer", g_HelpViewerCommand);
}

// Writes the settings file, making its folder when missing. The first failure for a file is said
// once, naming the file and the reason: the settings then hold only until the program ends, and
// every later write would fail the same way.
bool SaveIniFile(const IniFile& ini, const std::string& folder)
{
    static std::string reportedPath;
    const std::string path = IniPath(folder);
    FileWriteError error;
    // A folder that cannot be made fails the write below, which gives the system's reason.
    EnsureFolder(AsFolder(folder.empty() ? "." : folder));
    const bool saved = ini.save(path, error);
    if (!saved && reportedPath != path) {
        reportedPath = path;
        ShowMessageBox("The settings could not be saved in\n" + path + "\n(" + error.text()
                           + ").\nThey hold until the program ends.",
                       "Warning", BoxOk | BoxIconInformation);
    }
    return saved;
}

}  // namespace

bool IniKeptWindowPlaces() { return g_windowPlacesKept; }

std::string SettingsFolder()
{
    if (const char* folder = std::getenv("KORVANE_CONFIG_DIR"); folder && *folder)
        return AsFolder(folder);
    return UserConfigHome() + "korvane/";
}

void RestoreSettingDefaults()
{
    for (const NumericKey& k : NumericKeys) {
        if (k.asInt)
            *k.asInt = static_cast<int>(k.missing);
        else if (k.asFloat)
            *k.asFloat = static_cast<float>(k.missing);
        else
            *k.asDouble = k.missing;
    }
    g_StepUnitDays = StepUnitDaysFor(g_TimeStepsSizeIndex);
    for (int i = 0; i < PlacedWindowCount; ++i)
        g_WindowPlacements[static_cast<std::size_t>(i)] = ParsePlacement(PlacementKeys[i].missing).value();
    g_TopWindow = 4;
    g_RecentFiles.fill(NoRecentFile);
    g_WorkDir = DefaultWorkDir();
    g_DataPath.clear();
    g_DefaultFtp = 700.0f;
    g_TextViewerCommand = OpenCommand;
    g_SpreadsheetCommand = OpenCommand;
    g_HelpViewerCommand = OpenCommand;
}

int ReadIniSettings(const std::string& folder)
{
    const std::string path = IniPath(folder);
    IniFile ini;
    IniFile::LoadResult loaded = ini.load(path);
    if (loaded == IniFile::LoadResult::Unreadable || loaded == IniFile::LoadResult::Corrupt)
        return -1;

    // A file the program never set up (none yet, or one holding only a few paths written by hand)
    // and without the frame's place keeps no layout of the windows: they are given the first-run
    // layout rather than the first-run entries' places, which stand over each other.
    g_windowPlacesKept = ini.hasSection(SectionColors)
        || !ini.readString(SectionKorvane, PlacementKeys[static_cast<int>(PlacedWindow::Frame)].key, "").empty();
    if (!ini.hasSection(SectionColors)) {
        AddFirstRunEntries(ini);
        // A first run that cannot save its file still starts with the first-run settings.
        SaveIniFile(ini, folder);
    }

    ReadStartDate(ini);
    ReadNumericKeys(ini, path);
    ReadWorkDir(ini);
    ApplyDisplayBits();
    g_DefaultFtp = 700.0f;
    ReadPlacements(ini);
    g_TopWindow = ini.readInt(SectionKorvane, "topwindow", 4);
    for (int i = 0; i < RecentFileCount; ++i)
        g_RecentFiles[static_cast<std::size_t>(i)] = ini.readString(SectionKorvane, OldFileKey(i), NoRecentFile);
    g_DataPath = NativePath(ini.readString(SectionPaths, "Data Path", ""));
    g_TextViewerCommand = ini.readString(SectionPrograms, "TextViewer", OpenCommand);
    g_SpreadsheetCommand = ini.readString(SectionPrograms, "Spreadsheet", OpenCommand);
    g_HelpViewerCommand = ini.readString(SectionPrograms, "HelpViewer", OpenCommand);
    Ui().setMenuCheck(MenuIgnoreTransferNames, g_HideTransferNames == 1);
    g_NetworkChanged = 1;
    return 0;
}

bool WriteIniSettings(const std::string& folder)
{
    const std::string path = IniPath(folder);
    IniFile ini;
    // A file that cannot be read is not replaced; a corrupt one is rewritten from the settings.
    if (ini.load(path) == IniFile::LoadResult::Unreadable)
        return false;
    WriteSettings(ini);
    return SaveIniFile(ini, folder);
}

std::string IniReadFailureMessage(const std::string& folder)
{
    const std::string path = IniPath(folder);
    IniFile ini;
    const bool corrupt = ini.load(path) == IniFile::LoadResult::Corrupt;
    const bool tooLarge = ini.loadError() == std::errc::file_too_large;
    return std::string(IniReadFailureText) + "\n" + path + "\n"
        + (corrupt ? "It is not a settings file (damaged, or binary data). Move it away and the program starts "
                     "with its first-run settings."
               : tooLarge
               ? "It is larger than 1 MB, far more than a settings file holds (is it damaged?). Move it away "
                 "and the program starts with its first-run settings."
               : "It cannot be read (no permission, or not a file).");
}

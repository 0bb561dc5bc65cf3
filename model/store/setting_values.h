#pragma once
// The settings the program runs with: the solve and display settings, the working and data
// folders, the window placements and the recent project files. They live with the store so that
// the store, the diagram, the readers and the engine read them without the settings file;
// model/settings/ini_settings.h reads them from "korvane.ini" at start-up and saves them back.
#include "platform/ui_services.h"

#include <array>
#include <string>

constexpr const char* NoRecentFile = "N/A";
constexpr int RecentFileCount = 10;
constexpr int PlacedWindowCount = 8;

// Display bits of g_ShowWhatFlags.
enum ShowWhatBits : int {
    ShowCurrentGasRates = 1,
    ShowOutletPressures = 2,
    ShowNames = 16,
    ShowCAndNFactors = 32,
    ShowReservoirNames = 64,
    ShowProjectDescription = 128,
    ShowPipelineDetails = 256,
    ShowReservoirs = 512,
};

// Network-menu items that the settings check.
enum SettingsMenuItem : int {
    MenuIgnoreTransferNames = 175,
    MenuShowCurrentGasRates = 1177,
    MenuShowOutletPressures = 1178,
    MenuShowNames = 173,
    MenuShowCAndNFactors = 1187,
    MenuShowReservoirNames = 1188,
    MenuShowProjectDescription = 1189,
    MenuShowPipelineDetails = 1190,
    MenuShowReservoirs = 1191,
};

// The folder of the program file, and the folder the settings file lives in; both end in '/'.
extern std::string g_ProgramFolder;
// The working folder of the run logs and scratch files (ends in '/') and the data folder.
extern std::string g_WorkDir;
extern std::string g_DataPath;

extern int g_UseSecondOrderInterpolation;
extern float g_DefRecFact;
extern int g_MaximumIterations;
extern int g_WarnIterations;
extern int g_StopIterations;
extern double g_PercentChangeAllowed;
extern float g_PressureSolveTolerance;
extern int g_DontExtrapolate;
extern int g_CheckForLoading;
extern int g_ConvergeOnMaterialBalance;
extern int g_WarnSales;
extern int g_HoldRateStreamsFlat;
extern float g_InitialWaterSaturation;
extern float g_RockCompressibility;
extern float g_WaterCompressibility;
extern int g_DecimalPlaces;
extern int g_HideTransferNames;
extern int g_ShowWhatFlags;
// 1 once the user has ticked or cleared "Show Project Description": until then the title box is
// shown for a project that has title lines (ShowProjectDescriptionByDefault).
extern int g_ProjectDescriptionChosen;
extern std::array<WindowPlacement, PlacedWindowCount> g_WindowPlacements;
extern int g_TopWindow;
extern std::array<std::string, RecentFileCount> g_RecentFiles;
extern float g_DefaultFtp;  // default flowing tubing pressure, psia

// Commands that open outputs in the desktop's text viewer, spreadsheet and help browser.
extern std::string g_TextViewerCommand;
extern std::string g_SpreadsheetCommand;
extern std::string g_HelpViewerCommand;

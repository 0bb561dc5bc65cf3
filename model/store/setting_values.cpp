#include "model/store/setting_values.h"

std::string g_ProgramFolder;
std::string g_WorkDir;
std::string g_DataPath;

int g_UseSecondOrderInterpolation = 0;
float g_DefRecFact = 1.0f;
int g_MaximumIterations = 30;
int g_WarnIterations = 15;
int g_StopIterations = 10;
double g_PercentChangeAllowed = 90.0;
float g_PressureSolveTolerance = 1.0f;
int g_DontExtrapolate = 0;
int g_CheckForLoading = 0;
int g_ConvergeOnMaterialBalance = 0;
int g_WarnSales = 0;
int g_HoldRateStreamsFlat = 1;
float g_InitialWaterSaturation = 0.25f;
float g_RockCompressibility = 3.5f;
float g_WaterCompressibility = 4.5f;
int g_DecimalPlaces = 1;
int g_HideTransferNames = 1;
int g_ShowWhatFlags = 595;
int g_ProjectDescriptionChosen = 0;
std::array<WindowPlacement, PlacedWindowCount> g_WindowPlacements = {{
    {0, 0, 1028, 772, -1},
    {140, 196, 951, 584, 0},
    {5, 184, 655, 246, 0},
    {5, 83, 668, 233, 0},
    {19, 255, 669, 496, 0},
    {5, 5, 665, 78, 0},
    {609, 186, 650, 40, 1},
    {10, 10, 400, 200, 0},
}};
int g_TopWindow = 4;
std::array<std::string, RecentFileCount> g_RecentFiles = {NoRecentFile, NoRecentFile, NoRecentFile, NoRecentFile,
                                                          NoRecentFile, NoRecentFile, NoRecentFile, NoRecentFile,
                                                          NoRecentFile, NoRecentFile};
float g_DefaultFtp = 700.0f;

std::string g_TextViewerCommand = "xdg-open";
std::string g_SpreadsheetCommand = "xdg-open";
std::string g_HelpViewerCommand = "xdg-open";

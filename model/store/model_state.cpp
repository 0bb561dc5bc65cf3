#include "model/store/model_state.h"

#include "platform/ui_services.h"

int g_WellCount = 0;
int g_ReservoirCount = 0;
int g_NodeCounts[kLevelSlots] = {};
int g_LevelCount = 0;
int g_LevelsAllocated = 0;
int g_LevelActive[kLevelSlots] = {};

int g_CurrentLevel = 1;
int g_CurrentNode = -1;
int g_CurrentWell = -1;
int g_CurrentReservoir = -1;
int g_CurrentWellCurve = 0;
int g_CurrentNodeCurve = 0;
int g_CurrentPoint = 0;
int g_EditLevel = 0;
int g_EditNode = 0;

std::uint8_t g_NetworkChanged = 0;
int g_ProjectSaved = 1;

std::string g_ProjectPath;
std::string g_HistoryPath;
std::string g_ReportPath;

int g_BackgroundMapWidth = 0;
int g_BackgroundMapHeight = 0;

float g_CurrentTime = 0.0f;
float g_StepLength = 0.0f;
int g_StepBackDepth = 0;
int g_StepNumber = 0;
int g_InitialSolveDone = 0;
int g_ResultRowCount = 0;
int g_ResultSeriesCount = 0;
int g_ChartSeriesCount = 0;
int g_HistoryCount = 0;
int g_HistoryReadCount = 0;
int g_JumperCount = 0;
int g_LiquidYieldSwitch = 0;
int g_AutoDevelop = 0;
int g_DrillAll = 0;
int g_CompositionsOn = 0;

DevelopQueue g_DevelopQueue = {};
DemandSchedule g_DemandCurve = {};
int g_DemandMode = 0;
int g_AllocationFirstPeriod = 0;
int g_ContractLevel = 1;
int g_ContractNode = 0;

void MarkProjectEdited()
{
    g_ProjectSaved = 0;
    Ui().projectSavedChanged();
}

void MarkProjectSaved()
{
    g_ProjectSaved = 1;
    Ui().projectSavedChanged();
}

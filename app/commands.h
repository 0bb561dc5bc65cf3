#pragma once
// The program's command ids. Every menu item, toolbar button and popup item carries one of these;
// the frame dispatches them through one command(int id), forwarding the ids it does not handle to
// the active child window through its CommandTarget (app/command_target.h). The numbers are kept
// because history files, tests and the windows' own key handling refer to them.
namespace Cmd {
enum : int {
    // Windows and the frame
    Quit = 2,
    CloseChild = 12,
    CloseProject = 13,
    CascadeWindows = 31,
    CloseAllChildren = 33,
    ArrangeIcons = 187,
    TileWindows = 188,
    StandardLayout = 189,
    RepaintAll = 152,
    SystemClose = 61536,

    // Help and about
    HelpManualAlt = 83,
    AboutBox = 110,
    HelpManual = 122,

    // File and project
    NewProject = 111,
    OpenProject = 112,
    SaveProject = 114,
    SaveProjectAs = 115,
    SaveReport = 116,
    OutputReports = 117,
    InputReport = 118,
    PrintSetup = 119,
    Print = 120,
    Exit = 121,
    ViewReportSpreadsheet = 126,
    CopyTextWindows = 127,
    ReloadProject = 194,
    ViewProjectFile = 196,
    ViewHistoryFile = 197,
    RestartFile = 205,
    RecentFirst = 3001,
    RecentLast = 3010,

    // History
    RunHistory = 160,
    SaveHistoryAs = 161,
    ResumeHistory = 163,
    RunHistoryActive = 164,

    // Steps and settings
    UndoTimestep = 130,
    Preferences = 135,
    DecimalPlaces0 = 153,
    DecimalPlaces1 = 154,
    DecimalPlaces2 = 155,
    DecimalPlaces3 = 156,
    StartDate = 190,
    StepForwardMenu = 192,
    StepBackMenu = 193,
    AutoDevelop = 198,

    // Edit and items
    Cut = 131,
    Copy = 132,
    Paste = 133,
    Delete = 134,
    OpenWellDialog = 140,
    OpenReservoirDialog = 141,
    OpenNodeDialog = 142,
    // Enabled and greyed with the project like the item dialogs beside it; no menu carries it and
    // no window acts on it.
    SpareProjectCommand = 143,
    EditWell = 1001,
    EditNode = 1002,
    EditReservoir = 1003,

    // Reports and plots
    PlotResults = 201,
    UpdatePlot = 202,
    CopyStatusWindow = 203,
    DumpResults = 204,
    SaveIprCurves = 1192,

    // Utilities
    Utilities = 300,
    ConvertPrnReport = 302,
    DumpComparison = 303,

    // Network options (forwarded to the diagram)
    ShowColor = 150,
    ShowScrollBars = 151,
    MoveMode = 170,
    ConnectMode = 171,
    ShowSymbols = 172,
    ShowNames = 173,
    ShowConnections = 174,
    IgnoreTransferNames = 175,
    IgnoreTransfers = 176,
    ShowBackground = 177,
    ZoomIn = 230,
    ZoomOut = 231,
    ShowGasRates = 1177,
    ShowOutletPressures = 1178,
    ShowGasSources = 1179,
    // Two ids among the network options that no menu carries and that show nothing: no window
    // takes them.
    SpareNetworkOption1 = 1180,
    SpareNetworkOption2 = 1181,
    AddWellMode = 1183,
    AddNodeMode = 1184,
    ZoomMode = 1185,
    DiagramZoomOut = 1186,
    ShowCandN = 1187,
    ShowReservoirNames = 1188,
    ShowProjectDescription = 1189,
    ShowPipelineDetails = 1190,
    ShowReservoirs = 1191,

    // Toolbar
    StepForward = 900,
    StepBack = 901,
    ToolFirst = 904,  // tool button i has id ToolFirst + i, i = 0 .. 10
    ToolMove = 904,
    ToolConnect = 905,
    ToolPressureBoxes = 906,
    ToolRateBoxes = 907,
    ToolSourceBoxes = 908,
    ToolHelp = 909,
    ToolAddWell = 910,
    ToolAddNode = 911,
    ToolZoom = 912,
    ToolZoomOut = 913,
    ToolLast = 914,

    // The in-place cell combo
    CellCombo = 920,

    // Diagram popup
    PopupDelete = 2001,
    PopupPaste = 40017,
    PopupCopy = 40018,
    PopupInsertNode = 40020,
    PopupInsertWell = 40021,
    PopupInsertReservoir = 40022,
};
}  // namespace Cmd

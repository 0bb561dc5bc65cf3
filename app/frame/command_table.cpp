/*
 * Holds the frame's menus as data, which FrameWindow::buildMenus reads in two passes: first
 * MenuPopups to make the menu bar's pop-ups, then MenuEntries to fill them with one action per
 * command id. Each list is a function-local static, built on the first call and returned by
 * reference, so a caller may keep the reference for as long as the program runs. The menu-set bits
 * decide what setMenuSet shows for the main, network and graph sets. ProjectCommandIds is a
 * separate list of the ids that are enabled and greyed together with the project. The Decimal
 * Places pop-up is not listed in MenuPopups; the frame adds it under Screen Options.
 */
#include "app/frame/command_table.h"

#include "app/commands.h"

#include <algorithm>

const std::vector<PopupTitle>& MenuPopups()
{
    // The order of these rows is the left-to-right order of the menu bar. Network Options has the
    // sets Main|Network (3), so setMenuSet hides its title while a chart window is active, because
    // 3 & MenuSetGraph (4) is 0. Every other pop-up uses MenuSetAll and shows in all three sets.
    static const std::vector<PopupTitle> popups = {
        {Popup::File, "&File", MenuSetAll},
        {Popup::Edit, "&Edit", MenuSetAll},
        {Popup::ScreenOptions, "&Screen Options", MenuSetAll},
        {Popup::NetworkOptions, "&Network Options", MenuSetMain | MenuSetNetwork},
        {Popup::Project, "&Project", MenuSetAll},
        {Popup::ReportPlot, "&Report/plot", MenuSetAll},
        {Popup::Utilities, "&Utilities", MenuSetAll},
        {Popup::Window, "&Window", MenuSetAll},
        {Popup::Help, "&Help", MenuSetAll},
    };
    return popups;
}

const std::vector<MenuEntry>& MenuEntries()
{
    using namespace Cmd;
    // All is 7, the main, network and graph bits together, so an item marked All is never hidden
    // by setMenuSet.
    constexpr unsigned All = MenuSetAll;
    // Net is bit 2 alone, so an item marked Net shows only while the diagram is active. For
    // example, Move Nodes is hidden in the main set because 2 & 1 is 0.
    constexpr unsigned Net = MenuSetNetwork;
    // Each row is {pop-up, command id, text, sets, checkable}, and within a pop-up the rows appear
    // in the order listed here. A row with id 0 and null text becomes a separator; it gets no
    // entry in the frame's set map, so setMenuSet never hides it. "&&" shows one literal
    // ampersand. DecimalPlaces0 to DecimalPlaces3 must keep consecutive ids, because the
    // dispatcher computes places as id - DecimalPlaces0 and syncDecimalPlaces computes
    // DecimalPlaces0 + places.
    static const std::vector<MenuEntry> entries = {
        {Popup::File, NewProject, "&New", All, false},
        {Popup::File, OpenProject, "&Open Project", All, false},
        {Popup::File, SaveProject, "&Save Project", All, false},
        {Popup::File, SaveProjectAs, "Save Project &As...", All, false},
        {Popup::File, CloseProject, "&Close Project", All, false},
        {Popup::File, ReloadProject, "Re-Load Project", All, false},
        {Popup::File, 0, nullptr, All, false},
        {Popup::File, ViewProjectFile, "View Project File", All, false},
        {Popup::File, ViewHistoryFile, "View History file", All, false},
        {Popup::File, RestartFile, "Generate Restart Project File", All, false},
        {Popup::File, 0, nullptr, All, false},
        {Popup::File, RunHistory, "Run &History", All, false},
        {Popup::File, RunHistoryActive, "Run History on Active project", All, false},
        {Popup::File, SaveHistoryAs, "Save History as...", All, false},
        {Popup::File, ResumeHistory, "Resume History", All, false},
        {Popup::File, 0, nullptr, All, false},
        {Popup::File, PrintSetup, "Printer &Setup...", All, false},
        {Popup::File, Print, "&Print Graph", All, false},
        {Popup::File, 0, nullptr, All, false},
        {Popup::File, Exit, "E&xit", All, false},

        {Popup::Edit, EditWell, "Well...", All, false},
        {Popup::Edit, EditNode, "Node...", All, false},
        {Popup::Edit, EditReservoir, "Reservoir...", All, false},

        {Popup::DecimalPlaces, DecimalPlaces0, "0", All, true},
        {Popup::DecimalPlaces, DecimalPlaces1, "1", All, true},
        {Popup::DecimalPlaces, DecimalPlaces2, "2", All, true},
        {Popup::DecimalPlaces, DecimalPlaces3, "3", All, true},
        {Popup::ScreenOptions, Preferences, "Preferences", All, false},

        {Popup::NetworkOptions, MoveMode, "&Move Nodes", Net, true},
        {Popup::NetworkOptions, ConnectMode, "&Connect Nodes", Net, true},
        {Popup::NetworkOptions, 0, nullptr, Net, false},
        {Popup::NetworkOptions, ShowSymbols, "Show Symbols", All, true},
        {Popup::NetworkOptions, ShowNames, "Show Names", All, true},
        {Popup::NetworkOptions, ShowConnections, "Show Connections", All, true},
        {Popup::NetworkOptions, IgnoreTransferNames, "Ignore Transfer Names", Net, true},
        {Popup::NetworkOptions, IgnoreTransfers, "Ignore Transfers completely", Net, true},
        {Popup::NetworkOptions, ShowBackground, "Show Background", All, true},
        {Popup::NetworkOptions, ShowColor, "Show Color", All, true},
        {Popup::NetworkOptions, ShowScrollBars, "Show Scroll Bars", All, true},
        {Popup::NetworkOptions, 0, nullptr, All, false},
        {Popup::NetworkOptions, ShowGasRates, "Show Current Gas Rates", All, true},
        {Popup::NetworkOptions, ShowOutletPressures, "Show Outlet Pressures", All, true},
        {Popup::NetworkOptions, ShowGasSources, "Show % Gas Sources", All, true},
        {Popup::NetworkOptions, ShowCandN, "Show C && N Factors", All, true},
        {Popup::NetworkOptions, ShowReservoirNames, "Show Reservoir Names", All, true},
        {Popup::NetworkOptions, ShowProjectDescription, "Show Project Description", All, true},
        {Popup::NetworkOptions, ShowPipelineDetails, "Show Pipeline Details", All, true},
        {Popup::NetworkOptions, ShowReservoirs, "Show Reservoirs", All, true},
        {Popup::NetworkOptions, 0, nullptr, All, false},
        {Popup::NetworkOptions, ZoomIn, "Zoom In", All, false},
        {Popup::NetworkOptions, ZoomOut, "Zoom Out", All, false},

        {Popup::Project, StepForwardMenu, "Step Forward >", All, false},
        {Popup::Project, StepBackMenu, "Step Back     <", All, false},
        {Popup::Project, UndoTimestep, "&Undo Timestep", All, false},
        {Popup::Project, 0, nullptr, All, false},
        {Popup::Project, StartDate, "Start Date, Title, Background", All, false},
        {Popup::Project, AutoDevelop, "Automatic Development Drilling", All, false},

        {Popup::ReportPlot, OutputReports, "&Output Reports...", All, false},
        {Popup::ReportPlot, InputReport, "Input Report...", All, false},
        {Popup::ReportPlot, ViewReportSpreadsheet, "View Output Report w/Excel...", All, false},
        {Popup::ReportPlot, CopyTextWindows, "Copy Current Text Windows to File...", All, false},
        {Popup::ReportPlot, 0, nullptr, All, false},
        {Popup::ReportPlot, PlotResults, "Plot Results...", All, false},
        {Popup::ReportPlot, UpdatePlot, "Update Plot", All, false},
        {Popup::ReportPlot, 0, nullptr, All, false},
        {Popup::ReportPlot, CopyStatusWindow, "Copy Status Window to file", All, false},
        {Popup::ReportPlot, DumpResults, "Dump All Results to Importable Files", All, false},
        {Popup::ReportPlot, SaveIprCurves, "Save IPR Curves", All, false},

        {Popup::Utilities, Utilities, "&Utilities..", All, false},

        {Popup::Window, CascadeWindows, "Cascade Windows", All, false},
        {Popup::Window, TileWindows, "Tile Windows", All, false},
        {Popup::Window, ArrangeIcons, "Arrange Icons", All, false},
        {Popup::Window, StandardLayout, "Standard Layout", All, false},

        {Popup::Help, HelpManual, "Korvane On-Line Manual", All, false},
        {Popup::Help, AboutBox, "&About Korvane...", All, false},
    };
    return entries;
}

// Some of these ids have no menu row, such as SaveReport, the Open*Dialog ids and
// SpareProjectCommand. buildMenus gives them actions with empty text, and FrameWindow::command
// dispatches an empty-text action even when it is disabled. Greying therefore blocks only the ids
// that have visible menu items.
const std::vector<int>& ProjectCommandIds()
{
    using namespace Cmd;
    // clang-format off
    static const std::vector<int> ids = {
        SaveProject, SaveProjectAs, RunHistoryActive, CloseProject, InputReport, CopyTextWindows, OutputReports,
        SaveReport, OpenWellDialog, OpenReservoirDialog, OpenNodeDialog, SpareProjectCommand, SaveHistoryAs,
        StepForwardMenu, StepBackMenu, ViewProjectFile, ViewHistoryFile, ReloadProject, PlotResults,
        ViewReportSpreadsheet, StartDate, ArrangeIcons, TileWindows, CascadeWindows, StandardLayout,
        ShowGasRates, ShowOutletPressures, ShowGasSources, ShowCandN, ShowReservoirNames, ShowProjectDescription,
        ShowReservoirs, EditNode, EditReservoir, EditWell,
    };
    // clang-format on
    return ids;
}

// The frame's command dispatcher: every menu item, toolbar button and command sent by another
// window arrives here by its id.
#include "app/app_windows.h"
#include "app/command_target.h"
#include "app/commands.h"
#include "app/diagram/network_diagram_window.h"
#include "app/diagram/tool_commands.h"
#include "app/dialogs/dialog_openers.h"
#include "app/dialogs/graph_setup_dialog.h"
#include "app/dialogs/report_setup_dialog.h"
#include "app/dialogs/settings_openers.h"
#include "app/frame/child_windows.h"
#include "app/frame/frame_window.h"
#include "app/frame/output_commands.h"
#include "app/frame/project_commands.h"
#include "app/frame/report_commands.h"
#include "app/frame/view_refresh.h"
#include "app/printing/print_setup.h"
#include "app/progress/user_input_gate.h"
#include "app/toolbar/step_commands.h"
#include "app/toolbar/toolbar_strip.h"
#include "app/views/list_window.h"
#include "model/settings/ini_settings.h"
#include "platform/ui_services.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

namespace {

// A child that takes commands implements CommandTarget; false for any other child, and when the
// child did not handle the id.
bool SendToChild(QWidget* child, int id)
{
    // A null child gives a null target, so this returns false without calling anything.
    auto* target = dynamic_cast<CommandTarget*>(child);
    return target && target->command(id);
}

QWidget* ActiveChild()
{
    // The MDI area is null before the frame is built and after its destructor resets App();
    // ActiveChild then returns nullptr.
    QMdiArea* area = App().mdiArea;
    QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
    return active ? active->widget() : nullptr;
}

// A child that handles Print itself is left to do so. Otherwise only a ListWindow is printed here,
// by having it draw through the painter; any other child ignores Print.
void PrintActiveChild()
{
    QWidget* child = ActiveChild();
    if (!child || SendToChild(child, Cmd::Print))
        return;
    auto* list = qobject_cast<ListWindow*>(child);
    if (!list)
        return;
    const std::optional<QString> target = ChoosePrintTarget(list->windowTitle().toStdString());
    if (!target)
        return;  // no printer, and the user gave no file
    bool ok = false;
    // The result of PrintDrawing and the ok flag go to ReportPrintOutcome, which reports the
    // outcome.
    const QString pdf = PrintDrawing([list](QPainter& painter) { list->draw(painter); }, "Korvane", *target, &ok);
    ReportPrintOutcome(ok, pdf);
}

// The change is applied in three steps: the global count, the Decimal Places check marks, then a
// repaint of every view, so each view redraws with the new count. The value passed is 0 to 3 when
// it comes from the menu.
void SetDecimalPlaces(int places)
{
    g_DecimalPlaces = places;
    if (FrameWindow* frame = Frame())
        frame->syncDecimalPlaces();
    RepaintViews(AppView::All);
}

}  // namespace

void FrameWindow::command(int id)
{
    // After finishShutdown, any late trigger or queued command is dropped here.
    if (m_shutDown)
        return;
    QAction* item = action(id);
    // A greyed item does nothing, whoever sends it; commands without an item are always taken.
    if (item && !item->isEnabled() && !item->text().isEmpty())
        return;
    // A value still being typed in a grid is committed before any command acts on the project
    // (a save, a step, a report): what the user typed is what the command sees.
    if (App().commitPendingGridEdit)
        App().commitPendingGridEdit();
    BusyScope busy;
    switch (id) {
    case Cmd::Quit:
    case Cmd::Exit:
    // Quit passes false to ExitProgram, while Exit and SystemClose pass true; closeEvent also
    // calls ExitProgram(false).
    case Cmd::SystemClose: ExitProgram(id != Cmd::Quit); return;
    case Cmd::CloseChild:
    case Cmd::CloseAllChildren: return;  // the children cannot be closed; Close Project hides them
    case Cmd::CloseProject: CloseProjectCommand(); return;
    case Cmd::CascadeWindows: m_mdiArea->cascadeSubWindows(); return;
    case Cmd::TileWindows: m_mdiArea->tileSubWindows(); return;
    case Cmd::ArrangeIcons: ArrangeMinimisedWindows(); return;
    case Cmd::StandardLayout: ApplyStandardLayout(); return;
    case Cmd::RepaintAll: RepaintViews(AppView::All); return;
    case Cmd::NewProject: NewProjectMenuCommand(); return;
    case Cmd::OpenProject: OpenProjectMenuCommand(); return;
    case Cmd::SaveProject: SaveProjectCommand(); return;
    case Cmd::SaveProjectAs: SaveProjectAsMenuCommand(); return;
    case Cmd::PrintSetup: ::PrintSetup(this); return;
    case Cmd::Print: PrintActiveChild(); return;
    case Cmd::ViewReportSpreadsheet: ViewSpreadsheetCommand(); return;
    case Cmd::CopyTextWindows: CopyTextWindowsCommand(); return;
    case Cmd::DecimalPlaces0:
    case Cmd::DecimalPlaces1:
    case Cmd::DecimalPlaces2:
    // For example, DecimalPlaces2 gives DecimalPlaces2 - DecimalPlaces0 = 2 places. This depends
    // on the four ids being consecutive.
    case Cmd::DecimalPlaces3: SetDecimalPlaces(id - Cmd::DecimalPlaces0); return;
    case Cmd::RunHistory: RunHistoryCommand(false); return;
    case Cmd::RunHistoryActive: RunHistoryCommand(true); return;
    case Cmd::SaveHistoryAs: SaveHistoryAsCommand(); return;
    case Cmd::ResumeHistory: ResumeHistoryCommand(); return;
    case Cmd::StepForwardMenu:
    // The Project menu item and the toolbar button go through the same step function. Undo
    // Timestep is the same step back.
    case Cmd::StepForward: StepForward(); return;
    case Cmd::StepBackMenu:
    case Cmd::UndoTimestep:
    case Cmd::StepBack: StepBack(); return;
    case Cmd::ReloadProject: ReloadProjectMenuCommand(); return;
    case Cmd::ViewProjectFile: ViewProjectFileCommand(); return;
    case Cmd::ViewHistoryFile: ViewHistoryFileCommand(); return;
    case Cmd::CopyStatusWindow: CopyStatusWindowCommand(); return;
    case Cmd::DumpResults: DumpResultsCommand(); return;
    case Cmd::RestartFile: RestartFileCommand(); return;
    case Cmd::SaveIprCurves: SaveIprCurvesCommand(); return;
    case Cmd::DumpComparison: DumpComparisonCommand(); return;
    case Cmd::HelpManual:
    case Cmd::HelpManualAlt: Ui().showHelpTopic(""); return;
    case Cmd::OpenNodeDialog: OpenNodeDialog(this); return;
    case Cmd::EditNode: OpenNodeDialogAtCursor(this); return;
    case Cmd::OpenReservoirDialog: OpenReservoirDialog(this); return;
    case Cmd::EditReservoir: OpenReservoirDialogFromList(this); return;
    case Cmd::OpenWellDialog: OpenWellDialog(this); return;
    case Cmd::EditWell: OpenWellDialogAtCursor(this); return;
    case Cmd::SaveReport: SaveReportCommand(); return;
    case Cmd::InputReport: InputReportCommand(); return;
    case Cmd::UpdatePlot: UpdatePlotCommand(); return;
    case Cmd::OutputReports: OpenReportSetupDialog(this); return;
    case Cmd::PlotResults: OpenGraphSetupDialog(m_toolBar); return;
    case Cmd::Utilities: UtilitiesCommand(); return;
    case Cmd::StartDate: OpenStartDateDialog(this); return;
    case Cmd::Preferences: OpenPreferencesDialog(this); return;
    case Cmd::AutoDevelop: OpenAutoDevelopDialog(this); return;
    case Cmd::AboutBox: OpenAboutBox(this); return;
    case Cmd::ConvertPrnReport: ConvertPrnCommand(); return;
    default: break;
    }
    // The offset is the slot index in g_RecentFiles, matching updateRecentFileItems. For example,
    // RecentFirst + 2 opens slot 2 even when an earlier slot was empty and therefore had no menu
    // item.
    if (id >= Cmd::RecentFirst && id <= Cmd::RecentLast) {
        OpenRecentFileCommand(id - Cmd::RecentFirst);
        return;
    }
    // Tool buttons are handled the same way whichever child is active.
    if (id >= Cmd::ToolFirst && id <= Cmd::ToolLast) {
        ToolButtonCommand(id);
        return;
    }
    // The network options (modes, display toggles, zoom) belong to the diagram, whichever window
    // is active.
    const bool networkOption = id == Cmd::ShowColor || id == Cmd::ShowScrollBars || id == Cmd::ZoomIn
        || id == Cmd::ZoomOut || (id >= Cmd::MoveMode && id <= Cmd::ShowBackground)
        || (id >= Cmd::ShowGasRates && id <= Cmd::ShowReservoirs);
    if (networkOption) {
        SendToChild(App().diagram, id);
        return;
    }
    // Everything else, such as Cut, Copy, Paste and Delete, goes to the active child. It is
    // dropped silently when there is no active child or the child does not take it.
    SendToChild(ActiveChild(), id);
}

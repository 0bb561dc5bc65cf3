// The program started on a project and stepped, with the graph set-up dialog opened from the menu
// command and worked as a user would: the first three items chosen with the gas-rate plot item and
// "Build Graph" pressed. For looking at the dialog and the chart on a display (screenshots), not a
// test:
//   graph_setup_preview PROJECT [MONTHS] [open|built|done|report] [PLOT ITEM]
// open: the dialog as it opens; built (the default): after Build Graph, the dialog still open;
// done: the dialog closed after Build Graph, the chart in view; report: the report set-up dialog
// as it opens. PLOT ITEM: the wells' plot item drawn (6, the gas rate, unless given).
#include "app/app_windows.h"
#include "app/commands.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/graph_setup_dialog.h"
#include "app/dialogs/report_choice_form.h"
#include "app/frame/startup.h"
#include "engine/forecast/run_forecast.h"
#include "model/util/dates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kDefaultMonths = 24;
constexpr int kChartedItems = 3;
constexpr int kGasRatePlotItem = 6;  // "Gas Rate MM/D" of the wells

void Work(QDialog& dialog, const QString& mode, int plotItem)
{
    if (mode == "open" || mode == "report")
        return;
    auto* items = dialog.findChild<QListWidget*>(ControlName(ReportChoiceId::EntityList));
    auto* plotItems = dialog.findChild<QListWidget*>(ControlName(GraphSetupId::PlotItemList));
    items->clearSelection();
    for (int i = 0; i < kChartedItems && i < items->count(); ++i)
        items->item(i)->setSelected(true);
    plotItems->clearSelection();
    plotItems->item(plotItem)->setSelected(true);
    dialog.findChild<QAbstractButton*>(ControlName(GraphSetupId::BuildGraph))->click();
    if (mode == "done")
        dialog.reject();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: graph_setup_preview PROJECT [MONTHS] [open|built|done|report] [PLOT ITEM]\n");
        return 2;
    }
    const int months = arguments.size() > 1 ? arguments[1].toInt() : kDefaultMonths;
    const QString mode = arguments.size() > 2 ? arguments[2] : "built";
    const int plotItem = arguments.size() > 3 ? arguments[3].toInt() : kGasRatePlotItem;
    std::unique_ptr<Program> program = StartProgram({arguments[0]});
    if (!program)
        return 1;

    g_ToolbarStep = g_StepUnitDays;
    for (int i = 0; i < months; ++i)
        SendFrameCommand(Cmd::StepForward);

    QTimer::singleShot(500, [mode, plotItem] {
        QTimer::singleShot(0, [mode, plotItem] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                Work(*dialog, mode, plotItem);
        });
        SendFrameCommand(mode == "report" ? Cmd::OutputReports : Cmd::PlotResults);
    });
    return QApplication::exec();
}

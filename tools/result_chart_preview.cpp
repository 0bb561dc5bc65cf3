// The program started on a project and stepped, with a result chart of the gas rates of its first
// three wells drawn through "Update Plot", as the graph set-up dialog will have it drawn; then the
// program runs as usual. For looking at the charts on a display (screenshots), not a test:
//   result_chart_preview PROJECT [MONTHS [WELLS]]   (MONTHS: 24 and WELLS: 3 unless given)
#include "app/app_windows.h"
#include "app/charts/result_chart_window.h"
#include "app/commands.h"
#include "app/frame/startup.h"
#include "engine/forecast/run_forecast.h"
#include "model/util/dates.h"
#include "reports/plot/plot_items.h"
#include "reports/text/report_selection.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kDefaultMonths = 24;
constexpr int kChartedWells = 3;
constexpr int kMaxChartedWells = 20;
constexpr int kGasRatePlotItem = 6;  // "Gas Rate MM/D"

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: result_chart_preview PROJECT [MONTHS [WELLS]]\n");
        return 2;
    }
    const int months = arguments.size() > 1 ? arguments[1].toInt() : kDefaultMonths;
    const int wells = arguments.size() > 2 ? std::clamp(arguments[2].toInt(), 1, kMaxChartedWells) : kChartedWells;
    std::unique_ptr<Program> program = StartProgram({arguments[0]});
    if (!program)
        return 1;

    g_ToolbarStep = g_StepUnitDays;
    for (int i = 0; i < months; ++i)
        SendFrameCommand(Cmd::StepForward);

    g_ReportKind = ReportStandard;
    g_ReportSubject = ReportWells;
    g_ReportFrequency = ReportEveryStep;
    g_ReportItemCount = wells;
    for (int i = 0; i < wells; ++i)
        g_ReportItems[i] = i;
    SetWellPlotItems();
    g_PlotColumnCount = 1;
    g_PlotColumns[0] = kGasRatePlotItem;
    CreateResultChart();
    SendFrameCommand(Cmd::UpdatePlot);
    return QApplication::exec();
}

#include "app/views/refresh_displays.h"

#include "app/app_windows.h"
#include "app/charts/plot_window.h"
#include "app/toolbar/toolbar_strip.h"
#include "app/views/grid_list_window.h"
#include "app/views/listing_view_state.h"
#include "model/diagram/diagram_hit_test.h"
#include "model/listings/listing_scroll.h"
#include "model/listings/listing_style.h"
#include "model/listings/node_grid.h"
#include "model/listings/text_windows_export.h"
#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"

#include <QWidget>

namespace {

void Repaint(QWidget* window)
{
    if (auto* list = qobject_cast<ListWindow*>(window))
        list->refresh();
    else if (auto* plot = qobject_cast<PlotWindow*>(window))
        plot->refresh();
    else if (auto* bar = qobject_cast<ToolBarStrip*>(window))
        bar->updateStatusFields();
    else if (window)
        window->update();
}

void RepaintDiagram(const AppWindows& app)
{
    if (app.repaintDiagram)
        app.repaintDiagram();
}

}  // namespace

void RefreshDisplays(AppView target)
{
    RebuildNumberFormats(g_DecimalPlaces);
    AppWindows& app = App();
    switch (target) {
    case AppView::All:
        ShowProjectDescriptionByDefault();
        Repaint(app.wells);
        Repaint(app.nodeListing);
        Repaint(app.reservoirs);
        RepaintDiagram(app);
        Repaint(app.materialBalance);
        Repaint(app.historyPlot);
        Repaint(app.status);
        Repaint(app.toolBar);
        return;
    case AppView::Wells: Repaint(app.wells); return;
    case AppView::NetworkListing: Repaint(app.nodeListing); return;
    case AppView::Reservoirs: Repaint(app.reservoirs); return;
    case AppView::NetworkDiagram:
        ShowProjectDescriptionByDefault();
        RepaintDiagram(app);
        return;
    case AppView::MaterialBalance: Repaint(app.materialBalance); return;
    case AppView::Toolbar: Repaint(app.toolBar); return;
    case AppView::Status: Repaint(app.status); return;
    case AppView::ProductionPlot: Repaint(app.historyPlot); return;
    }
}

void ResetListingScrollRanges()
{
    for (ListWindow* window : {App().wells, App().nodeListing})
        if (auto* grid = qobject_cast<GridListWindow*>(window))
            grid->cancelEditing();
    g_WellsTopRow = 0;
    g_ResTopRow = 0;
    g_NetworkListingView.topLevel = 1;
    g_NetworkListingView.topRow = 0;
    Repaint(App().wells);
    Repaint(App().reservoirs);
    Repaint(App().nodeListing);
}

int ListingClientHeight() { return App().nodeListing ? App().nodeListing->viewport()->height() : 0; }

void SetListingScroll(int /*range*/, int position)
{
    ListWindow* listing = App().nodeListing;
    SetNodeGridPosition(g_NetworkListingView, position, listing ? listing->visibleRows() : 0);
    Repaint(listing);
}

std::string CurrentTextWindowsText()
{
    RebuildNumberFormats(g_DecimalPlaces);
    return TextWindowsExport();
}

bool ExportTextWindowsFile(const std::string& path)
{
    RebuildNumberFormats(g_DecimalPlaces);
    return WriteTextWindowsFile(path);
}

#pragma once
// The five list windows created standalone over the example project, opened and solved through the
// core with the engine's hooks (as the program has them), registered in App() so that the repaint
// entry reaches them, and the frame's commands recorded instead of dispatched.
#include "tests/engine/forecast/forecast_fixture.h"

#include "app/app_windows.h"
#include "app/resources/drawing_resources.h"
#include "app/views/listing_view_state.h"
#include "app/views/mat_bal_window.h"
#include "app/views/node_list_window.h"
#include "app/views/refresh_displays.h"
#include "app/views/res_list_window.h"
#include "app/views/status_window.h"
#include "app/views/well_list_window.h"
#include "model/history/grid_edits.h"
#include "model/history/history_records.h"
#include "model/listings/grid_commit.h"
#include "model/listings/listing_scroll.h"
#include "model/listings/listing_style.h"
#include "model/listings/well_listing.h"
#include "model/settings/ini_settings.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>
#include <vector>

class ListWindowTest : public ForecastTest {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        CreateGdiResources();
        g_DecimalPlaces = 2;
        RebuildNumberFormats(g_DecimalPlaces);
        g_DateRecordDue = 1;
        g_WellsHScroll = g_NodesHScroll = 0;
        AppWindows& app = App();
        app.wells = wells.get();
        app.nodeListing = nodes.get();
        app.reservoirs = reservoirs.get();
        app.materialBalance = balance.get();
        app.status = status.get();
        app.frameCommand = [this](int id) { frameCommands.push_back(id); };
        ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
        g_StepUnitDays = MonthStepDays;
        g_HistoryCount = 0;
        // What the program's services do when the core starts the run, which the recording
        // services here only note.
        ResetListingsForNewRun();
        ResetListingScrollRanges();
        for (ListWindow* w : windows()) {
            w->resize(900, 300);
            w->show();
        }
        RefreshDisplays(AppView::All);
        ui.clearRecord();
    }

    void TearDown() override
    {
        App() = AppWindows{};
        ForecastTest::TearDown();
    }

    std::vector<ListWindow*> windows() const
    {
        return {wells.get(), nodes.get(), reservoirs.get(), balance.get(), status.get()};
    }

    // The window's contents as draw() paints them, at its viewport's size.
    static QImage Render(ListWindow& window)
    {
        QImage image(window.viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        window.draw(painter);
        return image;
    }

    // The centre of a grid cell of the Wells or Network Listing (grid row r from 0).
    static QPoint WellCell(int column, int row)
    {
        const int cw = Resources().charWidth;
        return {(WellGridEdge(column, cw) + WellGridEdge(column + 1, cw)) / 2, kGridTop + kListingRowHeight * row + 6};
    }
    static QPoint NodeCell(int column, int row)
    {
        const int cw = Resources().charWidth;
        return {(NodeGridEdge(column, cw) + NodeGridEdge(column + 1, cw)) / 2, kGridTop + kListingRowHeight * row + 6};
    }

    std::vector<std::string> history() const
    {
        std::vector<std::string> records;
        for (int i = 0; i < g_HistoryCount; ++i)
            records.push_back(HistoryRecordText(i));
        return records;
    }

    std::unique_ptr<WellListWindow> wells = std::make_unique<WellListWindow>();
    std::unique_ptr<NodeListWindow> nodes = std::make_unique<NodeListWindow>();
    std::unique_ptr<ResListWindow> reservoirs = std::make_unique<ResListWindow>();
    std::unique_ptr<MatBalWindow> balance = std::make_unique<MatBalWindow>();
    std::unique_ptr<StatusWindow> status = std::make_unique<StatusWindow>();
    std::vector<int> frameCommands;
};

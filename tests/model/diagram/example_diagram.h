#pragma once
// The example field opened for the diagram's tests: one decimal, symbols and links drawn,
// transfers drawn and named, the zoom at fit-all and the label items each test asks for. The zoom
// outlives a project, so it is put back after each test.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_zoom.h"
#include "model/store/setting_values.h"

class ExampleDiagramTest : public ForecastTest {
protected:
    void openExample(int showWhat)
    {
        g_DecimalPlaces = 1;
        g_ShowWhatFlags = showWhat;
        g_ShowSymbols = 1;
        g_ShowConnections = 1;
        g_IgnoreTransfers = 0;
        g_HideTransferNames = 0;
        ResetDiagramZoom();
        ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    }

    void TearDown() override
    {
        ResetDiagramZoom();
        ForecastTest::TearDown();
    }
};

#pragma once
// The small project of the history tests (wells W1, W2; reservoirs R1, R2; level 1 nodes N1, N2
// into level 2 node P1, which delivers to level 3 node S1), with the number formats at two
// decimal places and every result field the listings read set to a known value.
#include "tests/model/history/history_fixture.h"

#include "model/listings/listing_style.h"
#include "model/listings/node_grid.h"

class ListingTest : public HistoryTest {
protected:
    void SetUp() override
    {
        HistoryTest::SetUp();
        RebuildNumberFormats(2);
        view = NodeGridView{};
        view.rowsPerNode.fill(1);
        g_LiquidYieldSwitch = 0;
    }

    NodeGridView view;  // the Network Listing's top and folds, every level unfolded

    // W1: producing from R1 into N1 at a known state.
    static void setWellResults()
    {
        WellBlock& w = *g_WellBlock;
        w.grphData[0] = 1;
        w.priorityWell[0] = 3;
        w.firstReservoir[0] = 0;
        w.completion[0].zone[0] = 0;
        w.completion[0].zone[1] = -1;
        w.deliverabilityModel[0] = WellUseDelivData;
        w.useDnstrmPrs[0] = 0;
        w.prsSepInit[0] = 450.0f;
        w.backPressure[0] = 450.0f;
        w.rteMaxWell[0] = 12.5f;
        w.dlvMaxWell[0] = 0.8f;
        w.numWells[0] = 2.0f;
        w.deliverableRate[0] = 3.0f;
        w.gasRate[0] = 5.0f;
        w.oilRate[0] = 250.0f;
        w.cumGas[0] = 1234.4f;
        w.cumOil[0] = 56000.0f;
        w.waterRate[0] = 12.4f;
        w.energyRate[0] = 5300.0f;
        w.co2Rate[0] = 0.06f;
        w.flowingBhp[0] = 1500.3f;
        w.status[0] = 0;
        g_NodeBlocks[1]->inletPressure[0] = 400.0f;
    }
};

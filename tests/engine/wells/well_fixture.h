#pragma once
// A store with one gas reservoir and one well producing from it, set up the way a project read
// sets them up (gas tables built), and helpers that give the well another connection or model.
#include "engine/properties/reservoir_gas_tables.h"
#include "model/store/data_store.h"
#include "tests/model/store/store_fixture.h"

#include <cstdlib>

class WellTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        setenv("TAVIK_ERROR_REPORT", "", 0);  // no error-report file from the library
        g_ReservoirCount = 2;
        g_WellCount = 1;
        SetReservoir(0, 3000.0f);
        SetReservoir(1, 2000.0f);
        WellCompletion& completion = g_WellBlock->completion[0];
        for (int k = 0; k < kMaxWellZones; ++k) {
            completion.zone[k] = -1;
            completion.share[k] = 0.0f;
        }
        completion.zone[0] = 0;
        completion.tbgTvd = 8000.0f;
        completion.tbgMd = 8000.0f;
        completion.tbgId = 2.441f;
        completion.tbgRough = 0.0018f;
        completion.tbgWht = 100.0f;
        completion.tbg2pMethod = 1;
        g_WellBlock->firstReservoir[0] = 0;
        g_WellBlock->numWells[0] = 1.0f;
        g_WellBlock->rteMaxWell[0] = 50.0f;
        g_WellBlock->prsSepInit[0] = 500.0f;
        g_WellBlock->useDnstrmPrs[0] = 0;
        g_WellBlock->deliverableRate[0] = 0.0f;
        for (int k = 0; k < kMaxWellZones; ++k)
            DefaultIprRecord(g_WellBlock->ipr[0][k]);
    }

    // A reservoir of dry gas at its initial pressure `p` psig, 200 deg F, gravity 0.65, no CO2,
    // with its gas tables built.
    void SetReservoir(int r, float p)
    {
        g_ReservoirBlock->prsRes[r] = p;
        g_ReservoirBlock->currentPressure[r] = p;
        g_ReservoirBlock->temRes[r] = 200.0f;
        g_ReservoirBlock->spgGas[r] = 0.65f;
        g_ReservoirBlock->composition[r].component[12] = 0.0f;
        g_ReservoirBlock->yieldMode[r] = 0;
        BuildReservoirGasTables(r);
    }

    // Replaces the reservoir's pseudo-pressure table by m(p) = slope x p, so that rates of the
    // pseudo-pressure forms can be checked by hand.
    void SetLinearPseudoPressure(int r, float slope)
    {
        float* p = GasTablePressures(r);
        float* m = GasTablePseudoPressures(r);
        for (int i = 0; i < kPseudoPressurePoints; ++i)
            m[i] = slope * p[i];
    }

    void AddConnection(int well, int k, int reservoir) { g_WellBlock->completion[well].zone[k] = reservoir; }

    // A gas-rate lift table for well 0 at the tubing's depth: bottom-hole pressure = 1000 + THP +
    // 0.05 q (psia, Mscf/d), tabled at the rates 0 and `topRate` and the wellhead pressures 100 and
    // `topThp`. Being a plane, it reads the same between its points and, up to twice `topRate`, beyond
    // them, so a well solves to the same rate whatever the table's top and a test reads any answer
    // off by hand.
    static VfpTable& LinearLiftTable(double topRate = 20000.0, double topThp = 1000.0)
    {
        FreeWellVfpTable(0);
        VfpTable& table = *AllocWellVfpTable(0);
        table.datum = 8000.0;
        table.rateKind = 1;
        table.countQgas = 2;
        table.countOgr = 1;
        table.countWgr = 1;
        table.countThp = 2;
        table.qgas[0] = 0.0;
        table.qgas[1] = topRate;
        table.thp[0] = 100.0;
        table.thp[1] = topThp;
        for (int q = 0; q < 2; ++q)
            for (int t = 0; t < 2; ++t)
                table.pressure[0][0][q][t] = 1000.0 + table.thp[t] + 0.05 * table.qgas[q];
        return table;
    }
};

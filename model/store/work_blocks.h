#pragma once
// Result, chart and work blocks of the engine and the charts, allocated with the model.
#include "model/store/capacities.h"

#include <cstdint>

// One live-chart series: gas and oil rate per stored result row.
struct ResultSeriesBlock {
    float gasRate[kMaxResultRows];
    float oilRate[kMaxResultRows];
};

// The time of each stored result row, in days since the start date, as the clock held it: every
// step has a row of its own, however its time falls on the step unit's grid.
struct ResultRowStepBlock {
    float days[kResultRowStepEntries];
};

struct ChartSeries {
    char name[24];
    std::int32_t pointCount;
    std::int32_t spare;
    double x[kChartSeriesPoints];
    double y[kChartSeriesPoints];
};
static_assert(sizeof(ChartSeries) == 16032);

// Work records of the deliverability code, one per reservoir.
struct ReservoirGasTable {
    float record[kMaxReservoirs][kReservoirGasRecordWords];
};

struct WellInflowWork {
    float value[kWellInflowWorkWords];
};

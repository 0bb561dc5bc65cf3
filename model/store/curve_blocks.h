#pragma once
// Curve and table blocks: the wells' deliverability curves, the nodes' performance curves (one
// pair of blocks per level), the wells' rate-time tables and the engine's source shares.
#include "model/store/capacities.h"

#include <cstdint>

// Keys and counts of the 15 deliverability curves of each well.
struct WellCurveHead {
    float psep[kMaxWells][kMaxCurves];  // PSEP key of each curve
    std::int32_t curveCount[kMaxWells];
    std::int32_t pointCount[kMaxWells][kMaxCurves];
};

// One value of every point of every well curve: the flowing pressures (PRSWELLDLV) or the rates
// (RTEG).
struct WellCurvePoints {
    float value[kMaxWells][kMaxCurves][kMaxCurvePoints];
};
static_assert(sizeof(WellCurvePoints) == 270000);

// Keys, counts and rates of the performance curves of one level's nodes.
struct NodeCurveMain {
    float prsOut[kMaxNodesPerLevel][kMaxCurves];  // PRSOUT key of each curve
    std::int32_t curveCount[kMaxNodesPerLevel];
    std::int32_t pointCount[kMaxNodesPerLevel][kMaxCurves];
    float rate[kMaxNodesPerLevel][kMaxCurves][kMaxCurvePoints];  // RTEG
};

// Inlet pressures of every point of one level's node curves (INLETPRS).
struct NodeCurvePressures {
    float inletPrs[kMaxNodesPerLevel][kMaxCurves][kMaxCurvePoints];
};
static_assert(sizeof(NodeCurvePressures) == 270000);

// A well's RATETIMETAB.
struct WellRateTime {
    std::int32_t currentRow;
    std::int32_t rowCount;
    float time[kMaxRateTimeRows];  // months
    float rate[kMaxRateTimeRows];
};

struct WellRateTimeBlock {
    WellRateTime well[kMaxWells];
};

// Gas-source shares between node pairs of one level (the network build fills them).
struct SourceShareBlock {
    float share[2][kMaxNodesPerLevel][kMaxNodesPerLevel];
};
static_assert(sizeof(SourceShareBlock) == 720000);

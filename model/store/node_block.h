#pragma once
// One network level's nodes as a structure of arrays over its 300 node slots. The node's gas
// composition is held by value; its equipment record hangs by pointer (node_type_data.h).
#include "model/store/capacities.h"
#include "model/store/node_type_data.h"
#include "model/store/records.h"

#include <cstdint>
#include <type_traits>

// Units of a node's maximum (the `maximumUnit` field).
enum NodeMaximumUnit : std::int32_t {
    MaximumRate = 1,        // RTEMAXGRP, MMscf/d
    MaximumEnergy = 2,      // MMBTUMAX
    MaximumGasPercent = 3,  // MAXGASPCT, percent of the upstream gas
};

// The per-level totals of the level balance log.
enum LevelBalanceTotal : int {
    BalanceGasIn = 0,
    BalanceFuel = 1,
    BalanceShrinkage = 2,
    BalanceFlared = 3,
    BalanceTotalLost = 4,
    BalanceEnergyOut = 5,
    BalanceLiquidOut = 6,
    kLevelBalanceTotals = 7,
};

inline constexpr int kNodeEngineWork = 5;

struct NodeBlock {
    char name[kNodeNameSlots][kNameLength];       // "NodeL%1dN%d" by default
    std::int32_t nodeType[kMaxNodesPerLevel];     // NodeType
    std::int32_t priorityGrp[kMaxNodesPerLevel];  // PRIORITYGRP, 0..9
    std::int32_t flareExcess[kMaxNodesPerLevel];  // FLAREEXCESS
    std::int32_t maximumUnit[kMaxNodesPerLevel];  // NodeMaximumUnit
    std::int32_t ignoreDp[kMaxNodesPerLevel];     // IGNOREDP
    std::int32_t splitRows[kMaxNodesPerLevel];    // SPLITTAB rows
    float splitWork[kMaxNodesPerLevel];
    std::int32_t secondOutletLevel[kMaxNodesPerLevel];  // SPLIT/SPLITPRI second downstream node
    std::int32_t secondOutletNode[kMaxNodesPerLevel];
    float pressureWork[kMaxNodesPerLevel];
    std::int32_t grphNode[kMaxNodesPerLevel];     // GRPHNODE
    std::int32_t flowToLevel[kMaxNodesPerLevel];  // LINKTO: downstream level
    std::int32_t flowToNode[kMaxNodesPerLevel];
    std::int32_t useDnstrmPrs[kMaxNodesPerLevel];  // USEDNSTRMPRS
    std::int32_t recordKind[kMaxNodesPerLevel];    // kind tag of `record`, 0 = none
    NodeTypeData* record[kMaxNodesPerLevel];
    float inletRate[kMaxNodesPerLevel];  // MMscf/d
    float outletRate[kMaxNodesPerLevel];
    float maximum[kMaxNodesPerLevel];  // in `maximumUnit`
    // A contract node's maximum raised to the demand keeps the user's own beside it, which a save
    // writes; a value set by hand or a restart file makes the raised one the node's own again.
    std::int32_t maximumRaised[kMaxNodesPerLevel];        // 1 while `maximum` holds the raised value
    float maximumOwn[kMaxNodesPerLevel];                  // the maximum before it was raised
    float splitTime[kMaxNodesPerLevel][kMaxSplitRows];    // SPLITTAB time
    float splitVolume[kMaxNodesPerLevel][kMaxSplitRows];  // SPLITTAB volume not diverted
    float evaluationWork[kMaxNodesPerLevel];
    float heatingValue[kMaxNodesPerLevel];      // BTU/scf
    float heatingValueRate[kMaxNodesPerLevel];  // BTURte
    float c3Yield[kMaxNodesPerLevel];           // bbl/MMscf
    float c4Yield[kMaxNodesPerLevel];
    float co2Rate[kMaxNodesPerLevel];  // QCO2
    float residueFactor[kMaxNodesPerLevel];
    float deliveredGas[kMaxNodesPerLevel];   // GDel
    float inletPressure[kMaxNodesPerLevel];  // PrsIn, psig
    float shrinkage[kMaxNodesPerLevel];      // SHRINKAGE, fraction of the inlet gas
    float gasUse[kMaxNodesPerLevel];         // GASUSE, MMscf/d
    float varFuel[kMaxNodesPerLevel];        // VARFUEL, fraction of the throughput
    float losses[kMaxNodesPerLevel];
    float recycle[kMaxNodesPerLevel];
    float initPrsOut[kMaxNodesPerLevel];      // INITPRSOUT, psig
    float outletPressure[kMaxNodesPerLevel];  // engine: PrsOut of the last solve
    float capacity[kMaxNodesPerLevel];        // engine: capacity of this step
    float waterRate[kMaxNodesPerLevel];       // engine
    float oilRate[kMaxNodesPerLevel];         // ORte
    float lastLogValue[kMaxNodesPerLevel];
    float cumGas[kMaxNodesPerLevel];              // GCum
    float cumHeatingValue[kMaxNodesPerLevel];     // BTUCum
    float jumperRateSent[kMaxNodesPerLevel];      // engine
    float jumperRateReceived[kMaxNodesPerLevel];  // engine
    float horsepowerUsed[kMaxNodesPerLevel];      // HPUsed
    float engineWork[kMaxNodesPerLevel][kNodeEngineWork];
    float cumOil[kMaxNodesPerLevel];  // OCum
    float fourthCumulative[kMaxNodesPerLevel];
    float downtimePercent[kMaxNodesPerLevel];  // DOWNTIME%
    float x[kMaxNodesPerLevel];                // NODEXYLOC
    float y[kMaxNodesPerLevel];
    float diagramX[kMaxNodesPerLevel];
    float diagramY[kMaxNodesPerLevel];
    float levelBalance[kLevelBalanceTotals];  // per level, not per node
    CompositionRecord composition[kMaxNodesPerLevel];
};
static_assert(std::is_trivially_copyable_v<NodeBlock>);

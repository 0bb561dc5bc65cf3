#pragma once
// All wells as one structure of arrays: every field is an array over the 300 well slots. The
// records of a well (completion, decline, its 11 IPR records, its composition) are held by value
// in the block, so a byte copy of the block is a complete copy of the wells' state, but for the
// lift-table file of the USEIPR&VFPFILE model and its table, held beside the block
// (g_WellVfpFileNames, g_WellVfpTables). Field names follow the project-file keywords where a
// field has one.
#include "model/store/capacities.h"
#include "model/store/records.h"

#include <cstdint>
#include <type_traits>

// Deliverability models (the `deliverabilityModel` field).
enum WellModel : std::int32_t {
    WellUseDelivData = 0,
    WellUseTbgData = 1,
    WellUseStreamData = 2,
    WellUseCnData = 3,
    WellUseCnBhData = 4,
    WellUseAbData = 5,
    WellUseAbBhData = 6,
    WellUseWellTestData = 7,
    WellUseIprVfpFile = 8,
};

// The first reservoir of a well on no reservoir, whose completion lists no connection (a bare
// ASGNRES line, or every zone shut in at its recovery limit).
inline constexpr std::int32_t kNoReservoir = -1;

// Models whose rate is booked connection by connection (their shares follow the well's rate): the
// tubing and bottom-hole models.
inline bool IsCommingledModel(int model)
{
    return model == WellUseTbgData || model == WellUseCnBhData || model == WellUseAbBhData
        || model == WellUseWellTestData;
}

// Models that solve the tubing to the wellhead.
inline bool IsTubingModel(int model) { return IsCommingledModel(model) || model == WellUseIprVfpFile; }

struct WellBlock {
    char name[kWellNameSlots][kNameLength];     // "Well%-2d" by default
    char recompleteTo[kMaxWells][kNameLength];  // RECOMPLETETO: a reservoir name, empty when none
    float deliverableRate[kMaxWells];           // one well of the group at the current state, MMscf/d
    float prsSepInit[kMaxWells];                // PRSSEPINIT: separator (flowing tubing) pressure, psig
    float backPressure[kMaxWells];
    float flowingBhp[kMaxWells];  // bottom-hole pressure of the last solve
    float dlvMaxWell[kMaxWells];  // DLVMAXWELL: fraction of the deliverability produced
    float numWells[kMaxWells];    // NUMWELLS: identical wells this entry stands for
    float rteMaxWell[kMaxWells];  // RTEMAXWELL, MMscf/d
    float rteMinWell[kMaxWells];  // RTEMINWELL, MMscf/d
    float rateLimitWork[kMaxWells];
    float gasRate[kMaxWells];  // all wells of the entry, MMscf/d
    float cutRate[kMaxWells];
    float oilRate[kMaxWells];
    float waterRate[kMaxWells];
    float cumGas[kMaxWells];  // MMscf
    float cumOil[kMaxWells];
    float workValue[kMaxWells];
    float energyRate[kMaxWells];  // QBTU
    float co2Rate[kMaxWells];
    float co2Work[kMaxWells];
    float cFactor[kMaxWells];             // CFACTOR, Mscf/d/psi^2
    float nFactor[kMaxWells];             // NFACTOR
    float aFactor[kMaxWells];             // AFACTOR
    float bFactor[kMaxWells];             // BFACTOR
    float valuePerM[kMaxWells];           // VALUEPERM
    float wellDepth[kMaxWells];           // WELLDEPTH, ft
    float wellCapital[kMaxWells];         // WELLCAPITAL
    std::int32_t flowToLevel[kMaxWells];  // LINKTO: level of the node the well flows to (0: unlinked)
    std::int32_t flowToNode[kMaxWells];
    std::int32_t useDnstrmPrs[kMaxWells];         // USEDNSTRMPRS
    std::int32_t deliverabilityModel[kMaxWells];  // WellModel
    std::int32_t firstReservoir[kMaxWells];       // ASGNRES, first name; kNoReservoir on none
    std::int32_t priorityWell[kMaxWells];         // PRIORITYWELL, 0..9, as this run's cut-backs raised it
    // What this run's cut-backs added to PRIORITYWELL to keep the well on line: the project's own
    // priority, which a save writes, is priorityWell less this. A priority set by hand clears it.
    std::int32_t priorityRaised[kMaxWells];
    std::int32_t status[kMaxWells];  // 0 normal; 3 shut in by the recovery-factor limit
    std::int32_t developmentFlag[kMaxWells];
    std::int32_t recompletionFlag[kMaxWells];
    std::int32_t grphData[kMaxWells];  // GRPHDATA
    std::int32_t reservoirListInitialised[kMaxWells];
    WellCompletion completion[kMaxWells];
    std::int32_t declineSwitch[kMaxWells];  // 1: the well has a DECLINETAB
    DeclineRecord decline[kMaxWells];
    float connectionValue[kMaxWells][kMaxWellZones];
    ReservoirIprRecord ipr[kMaxWells][kMaxWellZones];  // PRMWELL, one per connection
    float x[kMaxWells];                                // WELLXYLOC, fraction of the drawing width
    float y[kMaxWells];
    CompositionRecord composition[kMaxWells];
};
static_assert(std::is_trivially_copyable_v<WellBlock>);

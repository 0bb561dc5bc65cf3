#pragma once
// The records that hang from each well and reservoir. They are described as runs of four-byte
// words: each is a struct of named 4-byte fields (doubles where the record holds doubles) whose
// size and word offsets are pinned, because dialogs, the project file and the engine address
// them by word position.
#include "model/store/capacities.h"

#include <cstddef>
#include <cstdint>

// A well's reservoir connections and its tubing (51 words).
struct WellCompletion {
    std::int32_t reserved0[3];
    std::int32_t tbg2pMethod;          // word 3: TBG2PMETHOD, the tubing flow correlation
    std::int32_t zone[kMaxWellZones];  // words 4..14: reservoir indexes, -1 ends the list
    float share[kMaxWellZones];        // words 15..25: rate share of each connection
    std::int32_t reserved26[6];
    float tubingValue;  // word 32 (default 500.0)
    std::int32_t reserved33;
    float tbgId;                  // word 34: TBGID, inches; 0.0 = never initialised
    float tbgMd;                  // word 35: TBGMD, ft
    float tbgTvd;                 // word 36: TBGTVD, ft
    float tbgRough;               // word 37: TBGROUGH, inches
    float temperature;            // word 38 (default 200.0)
    float tbgWht;                 // word 39: TBGWHT, wellhead temperature, deg F
    float weight[kMaxWellZones];  // words 40..50
};
static_assert(sizeof(WellCompletion) == 204);

// The tubing flow correlation of a well that has none (method 0): Cullender and Smith's dry-gas
// traverse, the first item of the well dialog's list.
inline constexpr int kDefaultTubingMethod = 12;
static_assert(offsetof(WellCompletion, tbg2pMethod) == 3 * 4);
static_assert(offsetof(WellCompletion, zone) == 4 * 4);
static_assert(offsetof(WellCompletion, share) == 15 * 4);
static_assert(offsetof(WellCompletion, tubingValue) == 32 * 4);
static_assert(offsetof(WellCompletion, tbgId) == 34 * 4);
static_assert(offsetof(WellCompletion, tbgWht) == 39 * 4);
static_assert(offsetof(WellCompletion, weight) == 40 * 4);

// A well's DECLINETAB (42 words). The project file writes `volume` under "VOLUME" and `depth`
// under "DEPTH"; the decline dialog shows them as percent of gas in place produced and percent of
// rate deflation.
struct DeclineRecord {
    std::int32_t rowCount;
    std::int32_t reserved1;
    float depth[kMaxDeclineRows];   // words 2..21: the second column
    float volume[kMaxDeclineRows];  // words 22..41: the first column
};
static_assert(sizeof(DeclineRecord) == 168);
static_assert(offsetof(DeclineRecord, depth) == 2 * 4);
static_assert(offsetof(DeclineRecord, volume) == 22 * 4);

// IPR parameters of a reservoir (PRMRSVR) or of one well connection (PRMWELL) (22 words).
struct ReservoirIprRecord {
    std::int32_t reserved0[10];
    float pressureHigh;    // word 10 (default 10000.0)
    float pressureLow;     // word 11 (default 5000.0)
    float permeability;    // word 12: PRM, md
    float thickness;       // word 13: THKNESS, ft
    float externalRadius;  // word 14: RE, ft
    float sandfaceRadius;  // word 15: RW, ft
    float skin;            // word 16: SKIN
    float temperature;     // word 17 (default 200.0)
    float gravityValue;    // word 18 (default 0.02)
    float fraction;        // word 19 (default 0.9)
    float dFact;           // word 20: DFACT, Ramey non-Darcy coefficient, 1/(Mscf/d)
    float netToGross;      // word 21: NETTOGROSS, percent
};
static_assert(sizeof(ReservoirIprRecord) == 88);
static_assert(offsetof(ReservoirIprRecord, pressureHigh) == 10 * 4);
static_assert(offsetof(ReservoirIprRecord, permeability) == 12 * 4);
static_assert(offsetof(ReservoirIprRecord, skin) == 16 * 4);
static_assert(offsetof(ReservoirIprRecord, dFact) == 20 * 4);
static_assert(offsetof(ReservoirIprRecord, netToGross) == 21 * 4);

// A gas composition (17 words): GASHCCOMP fields 1..10 are the hydrocarbons, GASIMPCOMP fields
// 11..17 the impurities; words 0..9 are also the ten values of the composition log.
struct CompositionRecord {
    float component[17];
};
static_assert(sizeof(CompositionRecord) == 68);
inline constexpr int kCompositionLogValues = 10;

// A reservoir's water influx (71 words).
struct WaterInfluxRecord {
    float volume[kMaxDepthTableRows];  // VOLDEPTAB volumes, percent of the gas pore volume
    float depth[kMaxDepthTableRows];   // VOLDEPTAB depths, ft subsea, increasing
    float initialContact;              // initial gas-water contact depth
    float currentContact;              // current gas-water contact depth
    float standoff;                    // STANDOFF, ft
    float trappedGas;                  // TRAPPEDGAS, percent
    float gasSaturation;               // percent
    float sweepEff;                    // SWEEPEFF, percent
    float rockCmpr;                    // ROCKCMPR
    float wtrCmpr;                     // WTRCMPR
    float gasPoreVolume;               // reservoir barrels
    float recordedInflux;              // influx at the last update
    std::int32_t rowCount;
};
static_assert(sizeof(WaterInfluxRecord) == 284);
static_assert(offsetof(WaterInfluxRecord, initialContact) == 60 * 4);
static_assert(offsetof(WaterInfluxRecord, rowCount) == 70 * 4);

// A reservoir's gas-hydrate dissociation state (116 words: floats, then doubles, then two ints).
struct HydrateRecord {
    float area[kMaxDepthTableRows];   // AREADEPTABHYD areas, percent of the interface area
    float depth[kMaxDepthTableRows];  // AREADEPTABHYD depths, ft subsea
    float topOfHydrate;
    float topOfHydrateCopy;
    float hydrateContactEntered;
    float hydrateContact;  // current gas-hydrate contact
    float waterContact;
    float waterContactCopy;
    float dip;                    // degrees
    float netThickness;           // ft
    float formationWidth;         // ft
    float porosity;               // percent
    double timeConstant;          // 1/days
    double dissociationConstant;  // per ft2 per psi per day
    double interfaceArea;         // ft2
    // The layer's state at the start date, from a restart file (all 0 for a layer that had
    // released nothing): the forecast's state starts from it.
    double daysBeforeStart;      // days the layer had been dissociating
    double releasedBeforeStart;  // MMscf released
    double contactAtStart;       // the gas-hydrate contact
    double pressureAtStart;      // the hydrate pressure, psia
    double resetOnly[1];
    double lastHydrateGas;  // MMscf
    double releasedGas;     // MMscf the layer has released since discovery: it stays in the gas in place
    double firstTrial;
    double secondTrial;
    double secantTrial;
    double hydratePressure;  // psia
    double pressureDecline;  // percent per year
    double dissociationFactor;
    double searchValue[6];
    std::int32_t rowCount;
    std::int32_t dissociated;
};
static_assert(sizeof(HydrateRecord) == 464);
static_assert(offsetof(HydrateRecord, timeConstant) == 70 * 4);
static_assert(offsetof(HydrateRecord, rowCount) == 114 * 4);

// A reservoir's defined deliverability (161 words: PRESFTP curves of RESDELIVTAB rows). The
// cumulative column is shared by all curves and kept in row 0 of `cumulative`.
struct ResDeliverabilityRecord {
    std::int32_t curveCount;                            // 0: the record is not in use
    float key[kMaxDeliverabilityCurves];                // words 1..5: PRESFTP, the curve's tubing pressure
    std::int32_t pointCount[kMaxDeliverabilityCurves];  // words 6..10
    float cumulative[kMaxDeliverabilityCurves][kMaxCurvePoints];
    float rate[kMaxDeliverabilityCurves][kMaxCurvePoints];
};
static_assert(sizeof(ResDeliverabilityRecord) == 644);
static_assert(offsetof(ResDeliverabilityRecord, pointCount) == 6 * 4);
static_assert(offsetof(ResDeliverabilityRecord, cumulative) == 11 * 4);
static_assert(offsetof(ResDeliverabilityRecord, rate) == 86 * 4);

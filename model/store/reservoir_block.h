#pragma once
// All reservoirs as one structure of arrays over the 200 reservoir slots. The records of a
// reservoir (IPR, composition, water influx, deliverability, hydrate) are held by value, so a byte
// copy of the block is a complete copy of the reservoirs' state.
#include "model/store/capacities.h"
#include "model/store/records.h"

#include <cstdint>
#include <type_traits>

// Reservoir models (the `model` field).
enum ReservoirModel : std::int32_t {
    ReservoirOgipOnly = 1,
    ReservoirRgip = 2,
    ReservoirUsePCumTab = 3,
    ReservoirResDeliv = 4,
    ReservoirUsePzCumTab = 5,
};

// The IPR kind while a project is read: the reservoir's PRMRSVR is to be copied to its wells.
inline constexpr std::int32_t kIprCopyToWells = -999;

struct ReservoirBlock {
    char name[kReservoirNameSlots][kNameLength];               // "Resvr%-2d" by default
    float temRes[kMaxReservoirs];                              // TEMRES, deg F
    float spgGas[kMaxReservoirs];                              // SPGGAS
    float prsRes[kMaxReservoirs];                              // PRSRES, psig
    float btuCont[kMaxReservoirs];                             // BTUCONT, BTU/scf
    float prsAbandon[kMaxReservoirs];                          // PRSABANDON, psig
    float ogipMmcf[kMaxReservoirs];                            // OGIPMMCF
    float rgipMmcf[kMaxReservoirs];                            // RGIPMMCF
    float recFactPercent[kMaxReservoirs];                      // RECFACT%
    float cumGasToDate[kMaxReservoirs];                        // CUMGASTODATE
    float cumOilToDate[kMaxReservoirs];                        // CUMOILTODATE
    float tableCumGas[kMaxReservoirs][kMaxPressureTableRows];  // PCUMTAB/PZCUMTAB cumulative gas
    float tablePz[kMaxReservoirs][kMaxPressureTableRows];      // PZCUMTAB p/z
    float tablePressure[kMaxReservoirs][kMaxPressureTableRows];
    float tableZ[kMaxReservoirs][kMaxPressureTableRows];  // PZCUMTAB z
    std::int32_t zFromTable[kMaxReservoirs];              // 1: z from PZCUMTAB (USEPZCUMTAB)
    float deliverabilityWork[kMaxReservoirs][2];
    float wgrRecovery[kMaxReservoirs][kMaxWgrRows];  // WGRRECTAB
    float wgrRatio[kMaxReservoirs][kMaxWgrRows];     // bbl/MMscf
    std::int32_t wgrRows[kMaxReservoirs];
    float gasRate[kMaxReservoirs];    // GRte
    float oilRate[kMaxReservoirs];    // ORte
    float waterRate[kMaxReservoirs];  // WRte
    float rateWork[kMaxReservoirs];
    float cumGas[kMaxReservoirs];    // Cumrec: this run's, from the start date
    float cumOil[kMaxReservoirs];    // OCum: this run's, from the start date
    float cumWater[kMaxReservoirs];  // WCum
    float balanceWork[kMaxReservoirs][2];
    float currentPressure[kMaxReservoirs];  // PrsCurr
    float pressureWork[kMaxReservoirs][3];
    float percentRecovered[kMaxReservoirs];  // %Rec
    float remainingGas[kMaxReservoirs];      // starts equal to OGIPMMCF
    std::int32_t yieldRows[kMaxReservoirs];  // YIELDTAB rows
    std::int32_t tableRows[kMaxReservoirs];  // PCUMTAB/PZCUMTAB rows
    std::int32_t model[kMaxReservoirs];      // ReservoirModel
    std::int32_t iprKind[kMaxReservoirs];    // 0, 1 once the IPR defaults are set, kIprCopyToWells
    std::int32_t yieldMode[kMaxReservoirs];  // 0 none, 1 YIELD, 2 YIELDTAB
    std::int32_t grphRes[kMaxReservoirs];    // GRPHRES
    float yieldPressure[kMaxReservoirs][kMaxYieldRows];
    float yieldValue[kMaxReservoirs][kMaxYieldRows];  // stb/MMscf
    float c3Yld[kMaxReservoirs];                      // C3YLD, bbl/MMscf
    float c4Yld[kMaxReservoirs];                      // C4YLD
    float compositionValue[kMaxReservoirs];
    float resShrink[kMaxReservoirs];     // RESSHRINK, fraction
    float wiConPot[kMaxReservoirs];      // WICONPOT
    float hydrateValue[kMaxReservoirs];  // first value of HYDRATEDATA
    float vLang[kMaxReservoirs];         // VLANG
    float pLang[kMaxReservoirs];         // PLANG
    float spgCoal[kMaxReservoirs];       // SPGCOAL
    float dialogValue[kMaxReservoirs];
    ReservoirIprRecord ipr[kMaxReservoirs];         // PRMRSVR
    CompositionRecord composition[kMaxReservoirs];  // GASHCCOMP, GASIMPCOMP
    WaterInfluxRecord waterInflux[kMaxReservoirs];
    ResDeliverabilityRecord deliverability[kMaxReservoirs];  // PRESFTP, RESDELIVTAB
    HydrateRecord hydrate[kMaxReservoirs];                   // HYDRATEDATA, AREADEPTABHYD
    float x[kMaxReservoirs];                                 // RESXYLOC
    float y[kMaxReservoirs];
};
static_assert(std::is_trivially_copyable_v<ReservoirBlock>);

// The gas the reservoir has produced since discovery, MMscf: before the start date (CUMGASTODATE)
// and in this run. Its pressure, remaining gas, recovery, recoverable limit and the tables read
// at its recovery all follow this cumulative, never this run's alone: a field that produced before
// the start date opens where that production left it.
inline double ReservoirGasSinceDiscovery(const ReservoirBlock& b, int r)
{
    return static_cast<double>(b.cumGasToDate[r]) + b.cumGas[r];
}

// The oil the reservoir has produced since discovery: before the start date (CUMOILTODATE) and in
// this run.
inline double ReservoirOilSinceDiscovery(const ReservoirBlock& b, int r)
{
    return static_cast<double>(b.cumOilToDate[r]) + b.cumOil[r];
}

// The reservoir's gas in place, MMscf: OGIPMMCF as the file holds it, and the gas its hydrate layer
// has released since discovery (0 without a layer). Remaining gas and recovery are read from it.
inline double ReservoirGasInPlace(const ReservoirBlock& b, int r)
{
    const double released = b.hydrate[r].releasedGas;
    return b.ogipMmcf[r] + (released > 0.0 ? released : 0.0);
}

// The share of the reservoir's gas in place produced since discovery, percent (0 with no gas in
// place).
inline double ReservoirPercentRecovered(const ReservoirBlock& b, int r)
{
    const double inPlace = ReservoirGasInPlace(b, r);
    return inPlace > 0.0 ? ReservoirGasSinceDiscovery(b, r) / inPlace * 100.0 : 0.0;
}

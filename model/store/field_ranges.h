#pragma once
// The values each number of the project's records may take: one table per record. The project
// reader refuses a value outside its field's range (naming the line, the field keeping the value it
// had), the data dialogs refuse it in their boxes and the list windows in their cells, so that no
// number the forecast is given makes a rate, a cumulative or a pressure negative or not finite.
//
// The ranges are physical ones, wide enough for every field the program has been given: a
// pressure is not negative and below the pressures no gas field reaches, a percentage is 0 to 100,
// a temperature is above absolute zero. Each upper bound keeps the products the forecast forms
// (a rate times a heating value, a yield, a day count) inside what a float holds.
#include "model/util/box_range.h"

// A well (its block and its tubing).
enum class WellField {
    SeparatorPressure,      // PRSSEPINIT, the flowing tubing (choke) pressure, psig
    MaximumRate,            // RTEMAXWELL, MMscf/d
    MinimumRate,            // RTEMINWELL, MMscf/d
    DeliverabilityPercent,  // DLVMAXWELL, the percentage of the deliverability produced (kept as a fraction)
    WellCount,              // NUMWELLS, the identical wells the entry stands for
    TubingDiameter,         // TBGID, in
    TubingLength,           // TBGMD, ft
    TubingDepth,            // TBGTVD, ft
    TubingRoughness,        // TBGROUGH, in
    WellheadTemperature,    // TBGWHT, deg F
};
BoxRange WellFieldRange(WellField field);

// An inflow description (PRM, PRMRSVR, PRMWELL and the well dialog's zone boxes).
enum class IprField {
    Permeability,       // md
    Thickness,          // ft
    Skin,               // dimensionless
    ExternalRadius,     // ft
    WellboreRadius,     // ft
    NonDarcy,           // DFACT, 1/(Mscf/d)
    NetToGrossPercent,  // NETTOGROSS
};
BoxRange IprFieldRange(IprField field);

// A reservoir.
enum class ReservoirField {
    InitialPressure,         // PRSRES, psig: above 0
    GasInPlace,              // OGIPMMCF, MMscf: above 0
    RecoverableGas,          // RGIPMMCF, MMscf: above 0
    AbandonPressure,         // PRSABANDON, psig
    Temperature,             // TEMRES, deg F (a value above absolute zero in deg R is read as such)
    GasGravity,              // SPGGAS
    HeatingValue,            // BTUCONT, BTU/scf
    RecoveryFactorPercent,   // RECFACT%
    CumulativeGas,           // CUMGASTODATE, MMscf
    CumulativeOil,           // CUMOILTODATE, Mbbl
    Yield,                   // YIELD and the YIELDTAB yields, bbl/MMscf
    TablePressure,           // the pressures of YIELDTAB and PCUMTAB rows, psig
    PzRatio,                 // the p/z of PZCUMTAB rows: above 0
    TableCumulative,         // the cumulative gas of PCUMTAB and PZCUMTAB rows, MMscf
    TableZFactor,            // the z of PZCUMTAB rows
    LiquidYield,             // C3YLD and C4YLD, bbl/MMscf
    ResidueFraction,         // RESSHRINK, the residue gas left after the liquids (the dialog shows a percentage)
    CompositionFraction,     // a component of GASHCCOMP or GASIMPCOMP (a fraction or a percentage)
    TrappedGasPercent,       // TRAPPEDGAS
    SweepEfficiencyPercent,  // SWEEPEFF
    WaterRecoveryPercent,    // the recovery column of WGRRECTAB rows
    WaterGasRatio,           // the ratio column of WGRRECTAB rows, bbl/MMscf
};
BoxRange ReservoirFieldRange(ReservoirField field);

// A network node (its block: limits, fuel and shrinkage, its outlet and its split volumes).
enum class NodeField {
    Maximum,               // RTEMAXGRP (MMscf/d), MMBTUMAX, MAXGASPCT
    ShrinkageFraction,     // SHRINKAGE (the dialog shows a percentage)
    DowntimePercent,       // DOWNTIME%
    FixedFuel,             // GASUSE, MMscf/d
    VariableFuelFraction,  // VARFUEL (the dialog shows a percentage): below all the gas the node receives
    OutletPressure,        // INITPRSOUT, psig (0: the next node's inlet)
    SplitTime,             // the time column of SPLITTAB rows, months
    SplitVolume,           // the diverted volume of SPLITTAB rows
};
BoxRange NodeFieldRange(NodeField field);

// A node's equipment records: a compressor station (COMPDATA, RECYCLETAB), a pipeline or a
// jumper (PIPEDATA, JUMPER), a CO2 removal, an NGL plant (NGLPLANT, PLANTEFFTAB), a dew-point
// control (DEWDATA), a refrigeration plant (REFRPLANT).
enum class EquipmentField {
    Horsepower,           // COMPDATA, HP
    Temperature,          // COMPDATA's inlet, a line's average, deg F
    GasGravity,           // COMPDATA's inlet gravity, a line's gas gravity
    EfficiencyFraction,   // COMPDATA's efficiencies, PLANTEFFTAB's efficiency
    CompressionRatio,     // COMPDATA's largest
    TablePressure,        // the outlet pressures of a performance table (least, step, most), psig
    TableRate,            // the rates of a performance table (least, step, most), MMscf/d
    InParallel,           // the units or lines in parallel
    InsideDiameter,       // a line's, in
    Length,               // a line's, ft
    ElevationChange,      // a line's rise, ft (a fall is negative)
    Roughness,            // a line's, in
    Percent,              // CO2REMOVAL's largest CO2 content, DEWDATA's bypass and split shares
    HeatingValue,         // NGLPLANT's residue, DEWDATA's and REFRPLANT's, BTU/scf
    FuelRate,             // NGLPLANT's fixed gas use, MMscf/d
    VariableFuelPercent,  // NGLPLANT's variable gas uses
    LiquidYield,          // REFRPLANT's incremental yield, DEWDATA's C3 and C4 shares
    RecycleTime,          // RECYCLETAB's time, days
    RecycleVolume,        // RECYCLETAB's volume, MMscf/d
};
BoxRange EquipmentFieldRange(EquipmentField field);

// The general data: the delivery schedule (DEMANDTAB) and the reserve allocation (RESVALLOC).
enum class GeneralField {
    DemandYears,         // elapsed years of a DEMANDTAB row
    DemandRate,          // the demand (or the swing above it) of a DEMANDTAB row, MMscf/d
    AllocationFraction,  // the NGL, fuel and flare shares of an allocation row
};
BoxRange GeneralFieldRange(GeneralField field);

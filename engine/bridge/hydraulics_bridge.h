#pragma once
// The engine's side of the hydraulics library: the one global of each record that crosses its
// interface, the defaults every call starts from, and the tubing and pipeline pressure drops that
// the well models and the "3 Phase" pipeline nodes ask of `zidodiz`.
#include "tavik.h"

// Input of every call (filled here), the result record (the answer alone: the engine asks for no
// rows), and the two table blocks, passed empty: the engine's traverses use correlations only.
extern HydraulicsStructure g_HydraulicsInput;
extern MPOStructure g_HydraulicsResults;
extern PvtTableBlock g_PvtTableBlock;
extern ProfileTableBlock g_ProfileTableBlock;

// The tubing of one well and the gas it carries, as a traverse needs them.
struct WellTubing {
    double tvd = 0.0;                    // ft; negative: the traverse runs up from the bottom
    double md = 0.0;                     // ft
    double id = 0.0;                     // inches
    double rough = 0.0;                  // inches
    double wellheadTemperature = 60.0;   // deg F
    double reservoirTemperature = 60.0;  // deg F
    double gasGravity = 0.6;
    double co2Fraction = 0.0;
    int correlation = 0;  // TBG2PMETHOD
};

// The tubing of `well` from its completion record and its first reservoir. A reservoir index
// outside the store gives the tubing with a 60 deg F reservoir and gravity 0.6.
WellTubing WellTubingOf(int well);

// The settings every call starts from (the library's own defaults for what the engine does not
// set itself).
void SetHydraulicsDefaults();

// Runs the library's traverse on g_HydraulicsInput with `knownPressure` and returns its answer (a
// pressure or one of the library's sentinels), the answer `zidodiz` gives, without the points'
// rows. The library's error report goes to the work folder g_WorkDir. Whether the traverse wrote
// to the report goes to `reported`; without it, a traverse that wrote is counted for the Status
// window (CountReportedTraverse).
double CallHydraulics(double knownPressure, bool* reported = nullptr);

// The pressure at the other end of the tubing, psia: the bottom when tvd is positive. Rates in
// Mscf/d (gas) and bbl/d (oil, water). The gas rate reaches the library at least 10 Mscf/d (a
// rate below 1 counts as 10), the liquid as a liquid-gas ratio in bbl/MMscf of at least 0.01.
float TubingPressureDrop(const WellTubing& tubing, double wellheadPressure, double gasRate, double oilRate,
                         double waterRate);

// A pipeline traverse at 60 deg F: `liquid` is the liquid-gas ratio (1.0 is added to it), lengths
// and elevation change in ft, the diameter and roughness in inches, the gas rate in Mscf/d.
float PipelinePressureDrop(float pressure, float gasRate, float liquid, float length, float elevation, float id,
                           float rough, float gasGravity, int correlation);

// The outlet-to-inlet drop of a "3 Phase" pipeline node at `rate` MMscf/d: the records are cleared
// first, the pipe is that of the node's equipment record. A node without a pipeline record
// returns `pressure` unchanged.
float PipelineNodePressureDrop(int level, int node, float pressure, float rate, float liquid);

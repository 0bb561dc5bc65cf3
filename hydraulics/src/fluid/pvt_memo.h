// Answers a traverse's PVT points take from the points before them. While a traverse iterates a
// step's end pressure it evaluates the fluid two or three times at the step's mean temperature,
// every point of a record has the same oil and gas, and the z solved at a step's end point is
// solved again where the next step starts, at the same state from the same start. The next
// traverse of the same string (another rate of the same well) meets the same temperatures at the
// same depths again: what depends on the temperature alone is kept in tables of many
// temperatures. Each slot (repeat_slot.h) answers a repeat with what the evaluation gave, so a
// point computed with a memo is, to the last bit, the point computed without one, whichever
// traverses the memo served before. Callers without one pass null and compute all.
#pragma once

#include "fluid/co2_grids.h"
#include "interpolation/interpolation.h"
#include "repeat_slot.h"

namespace tavik {

// The water-solubility chart read along temperature at its five pressures, each row once it
// has been asked for, through the one window of the temperature that every row shares.
struct SolubilityRows {
    LagrangeWindow window;
    bool windowUsable = false;
    double atPressure[5] = {};
    bool read[5] = {};
};

struct PvtMemo {
    RepeatSlot<1> oilMolecularWeight;                    // the chart's, by API gravity: Rs and Pb both take it
    RepeatSlot<1> lasaterBubblePointFactor;              // the chart's, by the gas mole fraction
    RepeatSlot<1> separatorPressureTerm;                 // log10 of the separator pressure / 114.7
    RepeatTable<2> vazquezBeggsTemperatureTerm;          // 10^(c3 API / T(R)): Rs and Pb both take it
    RepeatSlot<2> bubblePointPower;                      // the power that gives Pb
    RepeatSlot<2> deadOilApiTerm;                        // Beggs-Robinson 10^(3.0324 - 0.02023 API)
    RepeatTable<2> deadOilTemperatureTerm;               // T^1.163
    RepeatTable<2> deadOilPower;                         // 10^x
    RepeatTable<2> glasoDeadOil;                         // Glaso's dead-oil viscosity by (T, API)
    RepeatSlot<2> liveOilA;                              // (Rs + 100)^-0.515
    RepeatSlot<2> liveOilB;                              // (Rs + 150)^-0.338
    RepeatTable<1> waterViscosity;                       // exp of the water fit in T
    RepeatTable<2> gasViscosityTemperatureTerm;          // T(R)^1.5 of Lee-Gonzalez-Eakin
    RepeatTable<1> zTemperatureTerm;                     // exp(-1.2 (1 - t)^2) of Hall-Yarborough
    RepeatSlot<3> z;                                     // the Hall-Yarborough z of (Tpr, Ppr, zNear)
    RepeatTable<1, SolubilityRows, 256> solubilityRows;  // by temperature
    RepeatSlot<2, Co2GridPoint> co2GridPoint;            // the point's place in the CO2 grids, by (T, p)
    RepeatSlot<1> glasoGravityTerm;                      // (gas / oil gravity)^0.526 of Glaso's Bo
};

}  // namespace tavik

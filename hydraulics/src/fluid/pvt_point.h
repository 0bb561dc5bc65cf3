// The fluid state of one traverse point: every property a pressure-gradient correlation needs at
// one pressure and temperature, from the black-oil correlations or from the caller's PVT tables.
// Oilfield units: psia, F, stb/d and bbl/d, lb/s, lb/ft3, cp, dyne/cm, ft, ft2, ft/s.
#pragma once

#include "tavik.h"

namespace tavik {
struct PvtMemo;
}

#include <cstdint>

// The built-in oil models of the special PVT options 30 and 40 (zone-and-depth tables and
// pressure-temperature polynomials): viscosity (cp), Bo and Rs out.
using ZoneDepthOilModelFn = void (*)(double* p, double* T, int32_t* nzone, double* krudep, double* oilViscosity,
                                     double* bo, double* rs);
using PressureTemperatureOilModelFn = void (*)(double* p, double* T, double* oilViscosity, double* bo, double* rs);

// Fields of the caller's record that the calculation reads and may rewrite.
struct PvtPointRecord {
    double p = 0.0;                // a negative, zero or NaN pressure becomes 14.7
    double gasGravity = 0.0;       // below 0.55 becomes 0.7
    double gor = 0.0;              // producing GOR; options 30 and 40 replace it by the model's Rs
    double api = 0.0;              // option 30 raises it to at least 27
    double waterCut = 0.0;         // percent; above 100 it is divided by 100
    int32_t gorcorl = 0;           // 3 becomes 0
    int32_t fvfcorl = 0;           // 3 becomes 0
    int32_t ovcorl = 0;            // 2 becomes 0
    int32_t overRideWarnings = 0;  // Cancel on some warnings sets it to 1
};

struct PvtPointInput {
    const PvtTableBlock* tables = nullptr;  // optional; flag t = 1 takes property t from table t
    double T = 60.0;
    double diameter = 0.0;  // ft
    double waterGravity = 1.0;
    double oilGravity = 0.85;  // stock-tank oil specific gravity
    double yCO2 = 0.0;
    double area = 0.0;                      // ft2
    int32_t phaseCode = 2;                  // 1 gas only, 2 gas and liquid, 3 liquid only
    double oilRate = 0.0;                   // stb/d
    double gasMass = 0.0;                   // lb/s, all gas
    double oilMass = 0.0;                   // lb/s
    double waterMass = 0.0;                 // lb/s
    double liquidRate = 0.0;                // bbl/d, split by the water cut
    double referenceSurfaceTension = 25.0;  // dyne/cm; 0 or less means none supplied: 25.0
    int32_t specialPvtOptions = 0;          // 20 or 21 only refresh the numbers; 30, 40 oil models
    int32_t nzone = 0;
    double krudep = 0.0;
    double separatorPressure = 100.0;
    double separatorTemperature = 60.0;
    int32_t highTemperatureWater = 0;  // non-zero: water above 373.15 K from IF97
    int32_t waterViscosityBlend = 0;   // 1: with table 4, water from its correlation, liquid blended
    double zNear = 0.0;  // a z close to this point's (the last point of a traverse), where the z solve starts; 0: none
    tavik::PvtMemo* memo = nullptr;  // what the points before this one leave to reuse; null: none
    ZoneDepthOilModelFn zoneDepthOilModel = nullptr;
    PressureTemperatureOilModelFn pressureTemperatureOilModel = nullptr;
};

// Outputs. With options 20 and 21 every property is left as the caller holds it and only the
// four dimensionless numbers are refreshed, so keep one result per traverse.
struct PvtPointResult {
    double Nd = 0, NL = 0, Nlv = 0, Ngv = 0;
    double oilViscosity = 0, liquidViscosity = 0, waterViscosity = 0, gasViscosity = 0;
    double surfaceTension = 0;
    double vm = 0, noSlipHoldup = 0, vsl = 0, vsg = 0;
    double gasDensity = 0, liquidDensity = 0, waterDensity = 0, oilDensity = 0;
    double pb = 0, z = 1, bo = 1, rs = 0;
    int32_t status = 0;  // 1 when a property routine failed or the input was unusable
};

// Always returns 1.
int calcPvtPoint(const PvtPointInput& in, PvtPointRecord& record, PvtPointResult& out);

// Correlation dispatch: every step of the pressure traverse asks CalcSegmentGradient for the
// step's pressure gradients. It picks the flow correlation by number, calls it, and names the
// flow pattern and the correlation for the result record.
#pragma once
#include <cstdint>

namespace tavik {

struct GradientMemo;

// The step's fluid state and the correlation's answers. Field comments give the units; "out"
// fields are written by the call, "in/out" ones may be changed by it.
struct SegmentGradientArgs {
    double angle = 0.0;     // degrees from vertical
    double diameter = 0.0;  // flow diameter, ft
    double relativeRoughness = 0.0;
    double pressure = 0.0;         // psia, in/out: held to 22,500
    double mixtureVelocity = 0.0;  // ft/s
    double noSlipHoldup = 0.0;
    double gasDensity = 0.0;            // lbm/ft3
    double liquidDensity = 0.0;         // lbm/ft3
    double gasViscosity = 0.0;          // cp
    double liquidViscosity = 0.0;       // cp
    double liquidVelocityNumber = 0.0;  // out
    double gasVelocityNumber = 0.0;     // out
    double holdup = 0.0;                // in/out
    double reynolds = 0.0;              // out
    double frictionGradient = 0.0;      // out, psi/ft
    double elevationGradient = 0.0;     // out, psi/ft
    double accelerationGradient = 0.0;  // out, psi/ft
    int32_t correlation = 0;            // correlation number of the segment
    double liquidViscosityNumber = 0.0;
    double diameterNumber = 0.0;
    double surfaceTension = 0.0;  // dyn/cm
    double a1 = 0.0;              // the record's a1 and a2
    double a2 = 0.0;
    double gas = 0.0;       // the record's gas, in/out (gas-well methods)
    double liquid = 0.0;    // the record's liquid
    double wcut = 0.0;      // percent
    int32_t direction = 1;  // +1 marching down, -1 up
    double gasGravity = 0.0;
    double api = 0.0;
    double spgw = 0.0;
    double temperature = 0.0;                // F
    double stepStartPressure = 0.0;          // psia
    double stepLength = 0.0;                 // ft of MD
    double stepTemperature = 0.0;            // F
    double stepTvd = 0.0;                    // ft
    double superficialGasVelocity = 0.0;     // ft/s
    double superficialLiquidVelocity = 0.0;  // ft/s
    char patternName[12] = {};               // out: flow-pattern name
    char code[6] = {};                       // out: four-letter correlation code
    int32_t holdupCorrection = 0;            // Beggs-Brill family switch
    int32_t primaryPhase = 0;
    int32_t specialPvtOptions = 0;
    GradientMemo* memo = nullptr;  // what the calls before this one leave to reuse; null: none
};

// What the dispatcher gives a correlation routine besides the step.
struct CorrelationCall {
    int pattern = 1;              // the routine's flow-pattern code (out)
    int directionFlag = 1;        // Beggs-Brill family: 1 marching down, 0 marching up
    double gasRateMMscfd = 0.0;   // gas-well methods (7, 9, 10): the gas rate,
    double condensateTerm = 0.0;  //   the condensate term and
    double waterTerm = 0.0;       //   the water term
    bool failed = false;          // the routine gave no usable gradient (out)
};

using CorrelationRoutine = void (*)(SegmentGradientArgs& step, CorrelationCall& call);

enum class GradientStatus {
    Computed,           // the correlation ran
    HandledByTraverse,  // 12 (Cullender-Smith) and 13 (water only): nothing is called here
    PressureCapped,     // the pressure was above 22,500 psia: held there, gradients 0
    NotAvailable,       // the number names no correlation of this build: gradients 0, a line in
                        // the error report
    NoGradient,         // the correlation gave no finite gradient: gradients 0, a line in the
                        // error report
};

// Whether a status leaves the step without a gradient to march on.
inline bool gradientFailed(GradientStatus status)
{
    return status == GradientStatus::NotAvailable || status == GradientStatus::NoGradient;
}

// Clears the outputs, calls the segment's correlation and writes the pattern name and code.
GradientStatus CalcSegmentGradient(SegmentGradientArgs& step);

// Whether a number names a correlation (1 to 17, 100 to 105).
bool isCorrelationNumber(int32_t number);

// The four-letter code of a correlation number ("" when it has none).
const char* correlationCode(int32_t number);

// The name of a flow-pattern code ("" for 0, 10 and above 13).
const char* flowPatternName(int pattern);

// The routine of a correlation number; null while that method is not in this build.
CorrelationRoutine correlationRoutine(int32_t number);

// Test hook: replaces the routine of a known correlation number and returns the one it replaced.
CorrelationRoutine overrideCorrelationRoutineForTest(int32_t number, CorrelationRoutine routine);

}  // namespace tavik

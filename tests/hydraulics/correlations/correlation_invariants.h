// Invariants every flow correlation must hold, checked over a grid of steps and through whole
// traverses. A test program lists its correlations in a table and instantiates the
// parameterised suite `CorrelationInvariants` with it:
//
//   INSTANTIATE_TEST_SUITE_P(Mine, CorrelationInvariants, ::testing::ValuesIn(kMine),
//                            correlationInvariantName);
//
// The checks:
//  (a) single-phase limits: an all-liquid (all-gas) step gives the Darcy friction of the liquid
//      (gas) alone, frfact(Re) rho v^2 / (9273.6 d), and the head rho cos(theta) / 144;
//  (b) a horizontal pipe (90 degrees from vertical) has no elevation gradient;
//  (c) every output is finite and the holdup lies in [0, 1] over a grid of no-slip holdups,
//      velocities, diameters, inclinations and pressures; the dispatcher's routine writes
//      nothing but its outputs into the step;
//  (d) a traverse marched down and then marched back up from the pressure it found returns
//      the start pressure within a few SolveTolPsi, plain, through a choke and with gas lift.
#pragma once

#include "correlations/correlation_dispatch.h"
#include "correlations/gradient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

struct HydraulicsStructure;

namespace tavik {

using GradientFunction = GradientResult (*)(const SegmentGradientArgs&);

// Where the round trip runs.
enum class RoundTripGeometry {
    VerticalWell,  // 8,000 ft vertical oil well, 2.441 in tubing
    DeviatedWell,  // 8,000 ft MD oil well, vertical to 2,000 ft then at about 40 degrees
    GasWell,       // 8,000 ft vertical gas well with condensate and water
    Pipeline,      // 15,000 ft of 4 in line over a hill: up, level, down
};

struct CorrelationUnderTest {
    const char* name;           // a test-name suffix: letters, digits and underscores
    int32_t number;             // the correlation number the traverse uses
    GradientFunction gradient;  // the correlation's own routine (null: traverse checks only)
    RoundTripGeometry geometry = RoundTripGeometry::VerticalWell;
    bool singlePhaseLimits = true;    // false for a method with no single-phase branch
    double liquidLimit = 1.0;         // a no-slip holdup the method takes as all liquid
    double gasLimit = 0.0;            // and one it takes as all gas
    double roundTripTolerance = 5.0;  // in SolveTolPsi
};

// One step's conditions; the rest of the fluid is a 35 API oil with 0.7 gas.
struct StepConditions {
    double noSlipHoldup = 0.5;
    double mixtureVelocity = 5.0;  // ft/s
    double diameterInches = 2.441;
    double angle = 0.0;        // degrees from vertical
    double pressure = 1000.0;  // psia
};

// A step with consistent densities, viscosities and dimensionless numbers:
// NLv = 1.938 vsL (rhoL/sigma)^0.25, NGv likewise with vsg, ND = 120.872 d (rhoL/sigma)^0.5,
// NL = 0.15726 muL (1/(rhoL sigma^3))^0.25.
SegmentGradientArgs makeStep(const StepConditions& conditions);

// The records of the round trip (SolveTolPsi 0.1), pressure known at the top.
std::unique_ptr<HydraulicsStructure> roundTripRecord(const CorrelationUnderTest& method);

// Each check returns the failures it found, one line each (empty when the invariant holds).
std::vector<std::string> checkSinglePhaseLimits(const CorrelationUnderTest& method);
std::vector<std::string> checkHorizontalHasNoHead(const CorrelationUnderTest& method);
std::vector<std::string> checkFiniteOverGrid(const CorrelationUnderTest& method);
std::vector<std::string> checkRoutineWritesOnlyOutputs(const CorrelationUnderTest& method);
// The dispatcher hands the step to the routine unchanged: its outputs equal a direct call's.
std::vector<std::string> checkDispatchAgrees(const CorrelationUnderTest& method);

enum class RoundTripVariant { Plain, Choke, GasLift };
std::vector<std::string> checkRoundTrip(const CorrelationUnderTest& method, RoundTripVariant variant);

class CorrelationInvariants : public ::testing::TestWithParam<CorrelationUnderTest> {};

// Test names and failure messages show the method by name.
void PrintTo(const CorrelationUnderTest& method, std::ostream* os);

std::string correlationInvariantName(const ::testing::TestParamInfo<CorrelationUnderTest>& info);

}  // namespace tavik

#include "engine/pipelines/pipeline_equations.h"
#include "engine/properties/gas_properties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Crane, Flow of Fluids through Valves, Fittings and Pipe (Technical Paper 410), example 7-18:
// 14-in schedule 20 line (ID 13.376 in), 100 miles, 1300 psia in, 300 psia out, 40 F, gas of 75%
// methane, 21% ethane, 4% propane (gravity 20.110/28.966 = 0.6943), z taken as 1. Crane gives
// 105.1 MMscf/d by Weymouth (E = 1) and 128.2 MMscf/d by Panhandle A (E = 0.92). Solved here for
// the inlet pressure at those rates; the rates' printed rounding moves it by under 1 psi.
constexpr double kCraneD = 13.376, kCraneL = 100.0, kCraneT = 40.0 + 459.67;
constexpr double kCraneG = 20.110 / 28.966;

TEST(PipelineEquations, WeymouthReproducesCraneExample)
{
    EXPECT_NEAR(WeymouthUpstreamPressure(300.0, 105.1e6, kCraneL, kCraneD, kCraneT, kCraneG, 1.0, 1.0), 1300.0, 1.5);
}

TEST(PipelineEquations, PanhandleAReproducesCraneExample)
{
    EXPECT_NEAR(PanhandleAUpstreamPressure(300.0, 128.2e6, kCraneL, kCraneD, kCraneT, kCraneG, 1.0, 0.92), 1300.0, 1.5);
}

// AGA fully turbulent transmission factor, F = 4 log10(3.7 D / e) with D and e in inches (Menon,
// Gas Pipeline Hydraulics, 2005): a 19.0-in ID line of 600 micro-inch roughness has F = 20.28.
TEST(PipelineEquations, AgaTransmissionFactor) { EXPECT_NEAR(AgaTransmissionFactor(19.0, 600e-6), 20.28, 0.01); }

// The AGA fully turbulent equation is the general flow equation with the Darcy factor of the
// rough-pipe law, 1/sqrt(f) = 2 log10(3.7 D/e): Q = 77.54 (Tb/Pb) sqrt((p1^2 - p2^2) /
// (g T L z f)) D^2.5 (Menon 2005). Both forms give the same inlet pressure.
TEST(PipelineEquations, AgaAgreesWithTheGeneralFlowEquation)
{
    const double D = 10.02, e = 0.0018, g = 0.6, T = 520.0, L = 20.0, z = 0.9, Q = 80e6, p2 = 700.0;
    const double root = 2.0 * std::log10(3.7 * D / e);
    const double f = 1.0 / (root * root);
    const double term = Q / (77.54 * (520.0 / 14.7) * std::pow(D, 2.5));
    const double p1 = std::sqrt(p2 * p2 + term * term * g * T * L * z * f);
    EXPECT_NEAR(AgaFullyTurbulentUpstreamPressure(p2, Q, L, D, e, T, g, z), p1, 0.001 * p1);
}

TEST(PipelineEquations, BadInputGivesTheSentinels)
{
    EXPECT_EQ(PanhandleAUpstreamPressure(-1.0, 1e6, 10, 10, 520, 0.6, 1, 1), kPanhandleFailure);
    EXPECT_EQ(PanhandleBUpstreamPressure(500.0, 1e6, 10, 0.0, 520, 0.6, 1, 1), kPanhandleFailure);
    EXPECT_EQ(WeymouthUpstreamPressure(500.0, 1e6, 10, 10, 0.0, 0.6, 1, 1), kPanhandleFailure);
    EXPECT_EQ(PanhandleAUpstreamPressure(500.0, 1e6, 10, 10, 520, 0.6, 1, 0.0), kPanhandleFailure);
    // A negative length that would need a negative squared pressure.
    EXPECT_EQ(PanhandleBUpstreamPressure(10.0, 100e6, -100, 10, 520, 0.6, 1, 1), kPanhandleFailure);
    EXPECT_EQ(AgaFullyTurbulentUpstreamPressure(500.0, 1e6, 10, 10, 0.0, 520, 0.6, 1), kAgaFailure);
    EXPECT_EQ(AgaFullyTurbulentUpstreamPressure(10.0, 100e6, -100, 10, 0.0018, 520, 0.6, 1), kAgaFailure);
}

// The engine's forms: MMscf/d and ft, with z from Hall-Yarborough at the known pressure.
TEST(PipelineEquations, NoRateGivesTheKnownPressure)
{
    EXPECT_FLOAT_EQ(PanhandleAPipeline(612.0f, 0.0f, 0, 52800.0f, 10.0f, 80.0f, 0.6f, 0.95f), 612.0f);
    EXPECT_FLOAT_EQ(PanhandleBPipeline(612.0f, 0.0f, 0, 52800.0f, 10.0f, 80.0f, 0.6f, 0.95f), 612.0f);
    EXPECT_FLOAT_EQ(WeymouthPipeline(612.0f, -3.0f, 0, 52800.0f, 10.0f, 80.0f, 0.6f, 0.95f), 612.0f);
}

TEST(PipelineEquations, EngineFormsConvertUnitsAtTheCall)
{
    // 25 MMscf/d through 10 in over 10 miles (52,800 ft) at 80 F, gravity 0.565, 500 psia out.
    const float g = 0.565f;
    const double z = GasZFactor(540.0, TpcFromGravity(g), 500.0, PpcFromGravity(g), 0.0);
    EXPECT_NEAR(PanhandleBPipeline(500.0f, 25.0f, 0, 52800.0f, 10.0f, 80.0f, g, 0.95f),
                PanhandleBUpstreamPressure(500.0, 25e6, 10.0, 10.0, 540.0, g, z, 0.95), 1e-3);
    EXPECT_NEAR(PanhandleAPipeline(500.0f, 25.0f, 0, 52800.0f, 10.0f, 80.0f, g, 0.95f),
                PanhandleAUpstreamPressure(500.0, 25e6, 10.0, 10.0, 540.0, g, z, 0.95), 1e-3);
    EXPECT_NEAR(WeymouthPipeline(500.0f, 25.0f, 0, 52800.0f, 10.0f, 80.0f, g, 0.95f),
                WeymouthUpstreamPressure(500.0, 25e6, 10.0, 10.0, 540.0, g, z, 0.95), 1e-3);
}

TEST(PipelineEquations, AgaDefaultsForMissingDiameterAndRoughness)
{
    EXPECT_DOUBLE_EQ(AGAPipeline(500.0, 25.0, 52800.0, -1.0, 0.0018, 80.0, 0.565),
                     AGAPipeline(500.0, 25.0, 52800.0, 12.0, 0.0018, 80.0, 0.565));
    EXPECT_DOUBLE_EQ(AGAPipeline(500.0, 25.0, 52800.0, 10.0, 0.0, 80.0, 0.565),
                     AGAPipeline(500.0, 25.0, 52800.0, 10.0, 0.0018, 80.0, 0.565));
}

// With rates in scf/d and roughness in inches the drop is of the size Panhandle gives for the same
// line (the equations differ by their friction assumptions, not by orders of magnitude).
TEST(PipelineEquations, AgaDropIsOfPanhandleSize)
{
    const double aga = AGAPipeline(500.0, 100.0, 52800.0, 10.0, 0.0018, 80.0, 0.565);
    const double panhandle = PanhandleAPipeline(500.0f, 100.0f, 0, 52800.0f, 10.0f, 80.0f, 0.565f, 1.0f);
    EXPECT_GT(aga - 500.0, 0.5 * (panhandle - 500.0));
    EXPECT_LT(aga - 500.0, 2.0 * (panhandle - 500.0));
}

}  // namespace

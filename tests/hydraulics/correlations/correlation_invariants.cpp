/*
 * Builds synthetic flow steps and traverse records for one correlation and checks that
 * correlation's invariants. Each check collects one text line per failure, and the parameterised
 * tests join those lines into their assertion message. makeStep expands a few StepConditions into
 * a full SegmentGradientArgs for a fixed oil-gas fluid. The step checks pass it either to the
 * method's own gradient routine or to the CalcSegmentGradient dispatcher. roundTripRecord builds a
 * HydraulicsStructure for each geometry; checkRoundTrip marches it down with zidodiz, marches a
 * second copy back up from the pressure it found, and compares the result with the start pressure.
 */
#include "correlation_invariants.h"

#include "correlations/friction_factor.h"
#include "tavik.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tavik {

namespace {

// The fluid of every grid step: a 35 API oil with some water and a 0.7 gas at 150 F.
constexpr double kLiquidDensity = 50.0;        // lbm/ft3
constexpr double kLiquidViscosity = 2.0;       // cp
constexpr double kGasViscosity = 0.015;        // cp
constexpr double kSurfaceTension = 20.0;       // dyn/cm
constexpr double kGasDensityPerPsi = 0.00345;  // lbm/ft3 per psia (z about 0.9)

// Formats the step's holdup, velocity, geometry and pressure into one failure line; snprintf cuts
// the text at 199 characters, so a long line is shortened rather than overflowing the buffer.
std::string describe(const char* what, const SegmentGradientArgs& s)
{
    char text[200];
    std::snprintf(text, sizeof text, "%s at lambdaL %g, vm %g ft/s, d %g ft, angle %g deg, p %g psia", what,
                  s.noSlipHoldup, s.mixtureVelocity, s.diameter, s.angle, s.pressure);
    return text;
}

// Passes when the gap is at most relative times |expected| plus absolute: for an expected 0.5 with
// 2e-3 and 1e-9 the gap may reach 0.001 plus 1e-9; with an absolute term of 0, an expected 0 must
// be matched exactly.
bool near(double actual, double expected, double relative, double absolute)
{
    return std::fabs(actual - expected) <= relative * std::fabs(expected) + absolute;
}

// One single-phase check: the method's answer at a no-slip holdup it takes as one phase.
void checkOnePhase(const CorrelationUnderTest& m, double lambda, bool liquid, std::vector<std::string>& failures)
{
    // Two inclinations times three velocities give six steps for each phase, and each step can add
    // up to three failure lines.
    for (double angle : {0.0, 45.0}) {
        for (double vm : {0.5, 5.0, 40.0}) {
            StepConditions c;
            c.noSlipHoldup = lambda;
            c.mixtureVelocity = vm;
            c.angle = angle;
            // Only holdup, velocity and angle vary here; the diameter of 2.441 in and the pressure
            // of 1000 psia are the StepConditions defaults.
            const SegmentGradientArgs s = makeStep(c);
            const GradientResult r = m.gradient(s);
            const double rho = liquid ? s.liquidDensity : s.gasDensity;
            const double mu = liquid ? s.liquidViscosity : s.gasViscosity;
            // The phase's superficial velocity: all of vm at the exact limits.
            const double v = liquid ? vm * lambda : vm * (1.0 - lambda);
            // The expected values use this phase's density and viscosity alone, so a method that
            // mixes in the other phase at its single-phase limit fails.
            const double re = kReynoldsFactor * rho * v * s.diameter / mu;
            const double friction = frfact(re, s.relativeRoughness) * rho * v * v / (kFrictionFactor * s.diameter);
            // Head in psi/ft: 50 lbm/ft3 gives 50/144 = 0.347 at 0 degrees and about 0.246 at 45
            // degrees.
            const double elevation = rho * std::cos(angle * kPiCorrelation / 180.0) / 144.0;
            const char* phase = liquid ? "liquid" : "gas";
            if (!near(r.friction, friction, 2e-3, 1e-9))
                failures.push_back(describe(phase, s) + ": friction " + std::to_string(r.friction) + " against "
                                   + std::to_string(friction));
            if (!near(r.elevation, elevation, 1e-3, 1e-7))
                failures.push_back(describe(phase, s) + ": elevation " + std::to_string(r.elevation) + " against "
                                   + std::to_string(elevation));
            // The holdup may miss exactly 1 or 0 by 1e-3 plus the distance of the limit from it,
            // so a liquidLimit of 0.99 admits holdups from 0.989 to 1.011.
            const double holdup = liquid ? 1.0 : 0.0;
            if (!near(r.holdup, holdup, 0.0, 1e-3 + std::fabs(lambda - holdup)))
                failures.push_back(describe(phase, s) + ": holdup " + std::to_string(r.holdup));
        }
    }
}

// Depth of a flat (level) pipeline point and of the hill's crest.
void setSegments(HydraulicsStructure& hs, const double* md, const double* tvd, int count, double diameterInches)
{
    // Fills only the first count entries of each per-segment array, with one tubing size and a
    // roughness of 0.0006 throughout; the arrays must hold at least count entries.
    hs.nsegs = count;
    for (int i = 0; i < count; ++i) {
        hs.meadep[i] = md[i];
        hs.tvd[i] = tvd[i];
        hs.tubeid[i] = diameterInches;
        hs.rough[i] = 0.0006;
    }
}

}  // namespace

SegmentGradientArgs makeStep(const StepConditions& c)
{
    // correlation is not set here; the checks that dispatch the step set it from the method's
    // number afterwards.
    SegmentGradientArgs s;
    s.angle = c.angle;
    // The diameter is stored in feet and the roughness as 0.0006 over the diameter in inches:
    // 2.441 in gives 0.2034 ft and a relative roughness of about 0.000246.
    s.diameter = c.diameterInches / 12.0;
    s.relativeRoughness = 0.0006 / c.diameterInches;
    s.pressure = c.pressure;
    s.mixtureVelocity = c.mixtureVelocity;
    s.noSlipHoldup = c.noSlipHoldup;
    // Gas density grows linearly with pressure, 3.45 lbm/ft3 at 1000 psia and 0.069 at 20 psia,
    // while the liquid properties stay fixed.
    s.gasDensity = kGasDensityPerPsi * c.pressure;
    s.liquidDensity = kLiquidDensity;
    s.gasViscosity = kGasViscosity;
    s.liquidViscosity = kLiquidViscosity;
    s.surfaceTension = kSurfaceTension;
    // The superficial velocities split vm by the no-slip holdup and always sum to it: vm 5 ft/s at
    // lambdaL 0.5 gives 2.5 ft/s each.
    const double vsl = c.mixtureVelocity * c.noSlipHoldup;
    const double vsg = c.mixtureVelocity - vsl;
    // rhoL/sigma is 50/20 = 2.5 and its fourth root about 1.257, so the defaults give NLv and NGv
    // near 6.09 each and ND about 38.9.
    const double x = kLiquidDensity / kSurfaceTension;
    const double x25 = std::pow(x, 0.25);
    s.liquidVelocityNumber = 1.938 * vsl * x25;
    s.gasVelocityNumber = 1.938 * vsg * x25;
    s.diameterNumber = 120.872 * s.diameter * std::sqrt(x);
    s.liquidViscosityNumber =
        0.15726 * kLiquidViscosity * std::pow(1.0 / (kLiquidDensity * std::pow(kSurfaceTension, 3.0)), 0.25);
    s.superficialLiquidVelocity = vsl;
    s.superficialGasVelocity = vsg;
    // The fluid description from here down is constant and does not follow the StepConditions.
    s.a1 = 1.119276;
    s.a2 = 0.27937;
    s.gasGravity = 0.7;
    s.api = 35.0;
    s.spgw = 1.07;
    s.wcut = 20.0;
    s.liquid = 1000.0;
    s.gas = 400.0;
    s.temperature = 150.0;
    s.stepTemperature = 150.0;
    s.stepStartPressure = c.pressure;
    s.stepLength = 100.0;
    // The step is 100 ft long, and its vertical part depends on the angle from vertical: 100 ft at
    // 0 degrees, about 70.7 ft at 45 degrees, nearly 0 at 90 degrees.
    s.stepTvd = 100.0 * std::cos(c.angle * kPiCorrelation / 180.0);
    return s;
}

std::unique_ptr<HydraulicsStructure> roundTripRecord(const CorrelationUnderTest& method)
{
    // Each geometry fills the segment arrays; after the switch, every segment gets the method's
    // correlation number, and the shared fluid and solver settings are set.
    auto hs = std::make_unique<HydraulicsStructure>();
    switch (method.geometry) {
    case RoundTripGeometry::VerticalWell:
    case RoundTripGeometry::GasWell: {
        // The vertical and gas wells pass the same depths as both measured and true vertical
        // depth: four 2000 ft segments of 2.441 in tubing.
        const double md[] = {2000.0, 4000.0, 6000.0, 8000.0};
        setSegments(*hs, md, md, 4, 2.441);
        break;
    }
    case RoundTripGeometry::DeviatedWell: {
        const double md[] = {2000.0, 4000.0, 6000.0, 8000.0};
        // Below 2000 ft, each 2000 ft of measured depth adds 1530 ft of vertical depth, a cosine
        // of 0.765.
        const double tvd[] = {2000.0, 3530.0, 5060.0, 6590.0};
        setSegments(*hs, md, tvd, 4, 2.441);
        break;
    }
    case RoundTripGeometry::Pipeline: {
        const double md[] = {5000.0, 10000.0, 15000.0};
        // True vertical depth reaches -150 ft, holds there over the second 5000 ft and ends at 50
        // ft, in 4 in line.
        const double tvd[] = {-150.0, -150.0, 50.0};
        setSegments(*hs, md, tvd, 3, 4.0);
        break;
    }
    }
    for (int i = 0; i < hs->nsegs; ++i)
        hs->correlation[i] = method.number;
    hs->surtemp = 100.0;
    // The pipeline's bottom temperature equals the 100 F surface temperature, while the wells go
    // from 100 to 200.
    hs->tbh = method.geometry == RoundTripGeometry::Pipeline ? 100.0 : 200.0;
    hs->api = 35.0;
    hs->spgg = 0.65;
    hs->spgw = 1.07;
    hs->VBseppress = 100.0;
    hs->VBseptemp = 60.0;
    hs->deltafactor = 1.0;
    // checkRoundTrip counts its tolerance in units of this 0.1 psi.
    hs->SolveTolPsi = 0.1;
    hs->erosCfactor = 100.0;
    hs->gorcorl = 2;
    hs->a1 = 1.119276;
    hs->a2 = 0.27937;
    // The gas well gives a gas rate with liquid as a ratio and starts at 800 psia; the other
    // geometries give a liquid rate with a GOR of 400 and start at 200 psia, or at 300 psia with
    // 3000 of liquid for the pipeline.
    if (method.geometry == RoundTripGeometry::GasWell) {
        hs->PrimaryPhase = 1;
        hs->gas = 3000.0;   // Mscf/d
        hs->liquid = 20.0;  // bbl/MMscf
        hs->wcut = 50.0;
        hs->api = 55.0;
        hs->pressure = 800.0;
    } else {
        hs->PrimaryPhase = 0;
        hs->liquid = method.geometry == RoundTripGeometry::Pipeline ? 3000.0 : 1000.0;
        hs->wcut = 20.0;
        hs->gor = 400.0;
        hs->gas = 400.0;
        hs->pressure = method.geometry == RoundTripGeometry::Pipeline ? 300.0 : 200.0;
    }
    return hs;
}

std::vector<std::string> checkSinglePhaseLimits(const CorrelationUnderTest& m)
{
    std::vector<std::string> failures;
    // A method with no direct routine, or one flagged as having no single-phase branch, passes
    // without running any step.
    if (!m.gradient || !m.singlePhaseLimits)
        return failures;
    checkOnePhase(m, m.liquidLimit, true, failures);
    checkOnePhase(m, m.gasLimit, false, failures);
    return failures;
}

std::vector<std::string> checkHorizontalHasNoHead(const CorrelationUnderTest& m)
{
    std::vector<std::string> failures;
    if (!m.gradient)
        return failures;
    for (double lambda : {0.0, 0.05, 0.3, 0.7, 1.0})
        for (double vm : {0.5, 5.0, 30.0}) {
            StepConditions c;
            c.noSlipHoldup = lambda;
            c.mixtureVelocity = vm;
            // 90 degrees from vertical is horizontal; five holdups from all gas to all liquid, at
            // three velocities, give 15 steps.
            c.angle = 90.0;
            const SegmentGradientArgs s = makeStep(c);
            const GradientResult r = m.gradient(s);
            // cos(90 deg) with pi taken as 3.1416 is 3.7e-6: a head of a few 1e-6 psi/ft.
            if (!(std::fabs(r.elevation) <= 1e-5))
                failures.push_back(describe("horizontal", s) + ": elevation " + std::to_string(r.elevation));
        }
    return failures;
}

std::vector<std::string> checkFiniteOverGrid(const CorrelationUnderTest& m)
{
    std::vector<std::string> failures;
    if (!m.gradient)
        return failures;
    // 12 holdups, 6 velocities, 3 diameters, 8 angles and 3 pressures give 5184 steps, including
    // zero velocity, holdups a hair from each limit and inclinations past horizontal.
    for (double lambda : {0.0, 1e-6, 1e-4, 0.005, 0.01, 0.05, 0.2, 0.5, 0.8, 0.99, 0.9999, 1.0})
        for (double vm : {0.0, 0.05, 0.5, 3.0, 15.0, 60.0})
            for (double d : {1.0, 2.441, 6.0})
                for (double angle : {0.0, 30.0, 60.0, 85.0, 90.0, 95.0, 135.0, 180.0})
                    for (double p : {20.0, 1000.0, 6000.0}) {
                        // Aggregate initialisation follows the member order of StepConditions
                        // (holdup, velocity, diameter, angle, pressure), so reordering those
                        // members would silently swap the grid's axes.
                        StepConditions c{lambda, vm, d, angle, p};
                        const SegmentGradientArgs s = makeStep(c);
                        const GradientResult r = m.gradient(s);
                        const bool finite = std::isfinite(r.holdup) && std::isfinite(r.reynolds)
                            && std::isfinite(r.friction) && std::isfinite(r.elevation) && std::isfinite(r.acceleration)
                            && std::isfinite(r.total);
                        // The holdup range is checked only when all six outputs are finite, so
                        // each step adds at most one line.
                        if (!finite)
                            failures.push_back(describe("not finite", s));
                        else if (!(r.holdup >= 0.0 && r.holdup <= 1.0))
                            failures.push_back(describe("holdup out of [0, 1]", s) + ": " + std::to_string(r.holdup));
                        // Returns at the 21st failure so that a broken method reports a short list
                        // rather than thousands of lines.
                        if (failures.size() > 20)
                            return failures;
                    }
    return failures;
}

std::vector<std::string> checkRoutineWritesOnlyOutputs(const CorrelationUnderTest& m)
{
    std::vector<std::string> failures;
    // This check goes through the dispatcher and does not test for a direct routine, so it runs
    // for every method; nine steps cover all gas, mixed and all liquid at 0, 90 and 135 degrees.
    for (double lambda : {0.0, 0.3, 1.0})
        for (double angle : {0.0, 90.0, 135.0}) {
            StepConditions c;
            c.noSlipHoldup = lambda;
            c.angle = angle;
            SegmentGradientArgs s = makeStep(c);
            s.correlation = m.number;
            const SegmentGradientArgs before = s;
            CalcSegmentGradient(s);
            // Nineteen inputs are compared for exact equality; the velocity numbers, the
            // superficial velocities and any other field not listed may change without failing
            // this check.
            const double inputs[][2] = {{before.angle, s.angle},
                                        {before.diameter, s.diameter},
                                        {before.relativeRoughness, s.relativeRoughness},
                                        {before.pressure, s.pressure},
                                        {before.mixtureVelocity, s.mixtureVelocity},
                                        {before.noSlipHoldup, s.noSlipHoldup},
                                        {before.gasDensity, s.gasDensity},
                                        {before.liquidDensity, s.liquidDensity},
                                        {before.gasViscosity, s.gasViscosity},
                                        {before.liquidViscosity, s.liquidViscosity},
                                        {before.liquidViscosityNumber, s.liquidViscosityNumber},
                                        {before.diameterNumber, s.diameterNumber},
                                        {before.surfaceTension, s.surfaceTension},
                                        {before.a1, s.a1},
                                        {before.a2, s.a2},
                                        {before.liquid, s.liquid},
                                        {before.wcut, s.wcut},
                                        {before.temperature, s.temperature},
                                        {before.stepLength, s.stepLength}};
            for (const auto& pair : inputs)
                if (pair[0] != pair[1]) {
                    failures.push_back(describe("an input changed", before) + ": " + std::to_string(pair[0])
                                       + " became " + std::to_string(pair[1]));
                    // Only the first changed input of a step is reported.
                    break;
                }
            // Only the last byte of each fixed-size name array is tested, so a routine that fills
            // a whole array with no terminating zero fails.
            if (s.patternName[sizeof s.patternName - 1] != '\0' || s.code[sizeof s.code - 1] != '\0')
                failures.push_back(describe("unterminated name", before));
        }
    return failures;
}

std::vector<std::string> checkDispatchAgrees(const CorrelationUnderTest& m)
{
    std::vector<std::string> failures;
    if (!m.gradient)
        return failures;
    for (double lambda : {0.05, 0.3, 0.7})
        for (double angle : {0.0, 45.0, 90.0}) {
            StepConditions c;
            c.noSlipHoldup = lambda;
            c.angle = angle;
            SegmentGradientArgs s = makeStep(c);
            s.correlation = m.number;
            // The direct call runs first because CalcSegmentGradient writes its outputs into s.
            const GradientResult direct = m.gradient(s);
            CalcSegmentGradient(s);
            // The tolerance is one part in 1e12 with no absolute slack; the message shows only the
            // holdups, even when only friction or head differ.
            if (!near(s.holdup, direct.holdup, 1e-12, 0.0) || !near(s.elevationGradient, direct.elevation, 1e-12, 0.0)
                || !near(s.frictionGradient, direct.friction, 1e-12, 0.0))
                failures.push_back(describe("the dispatched step differs", s) + ": holdup " + std::to_string(s.holdup)
                                   + " against " + std::to_string(direct.holdup));
        }
    return failures;
}

std::vector<std::string> checkRoundTrip(const CorrelationUnderTest& m, RoundTripVariant variant)
{
    std::vector<std::string> failures;
    // Both records get the same choke or gas-lift settings, so the march up crosses the same
    // equipment as the march down; Plain leaves the record as built.
    auto prepare = [&](HydraulicsStructure& hs) {
        const double lastMd = hs.meadep[hs.nsegs - 1];
        if (variant == RoundTripVariant::Choke) {
            hs.nRestrictions = 1;
            // Placed at a quarter of the last depth: 2000 ft in the wells, 3750 ft along the
            // pipeline.
            hs.resmd[0] = 0.25 * lastMd;
            hs.resdiam[0] = m.geometry == RoundTripGeometry::Pipeline ? 2.0 : 0.75;
        } else if (variant == RoundTripVariant::GasLift) {
            hs.gaslft_opt = 1;
            hs.glVolOpt = 1;
            hs.glgrav = 0.7;
            hs.Numinjdep = 1;
            // Gas is injected at three quarters of the last depth (6000 ft in the wells, 11250 ft
            // along the pipeline) at a rate of 500.
            hs.glinjMdep[0] = 0.75 * lastMd;
            hs.glrate[0] = 500.0;
        }
    };
    auto down = roundTripRecord(m);
    prepare(*down);
    const double top = down->pressure;
    auto result = std::make_unique<MPOStructure>();
    double bottom = 0.0;
    // The march down must finish with a finite bottom pressure below the failed-answer marker and
    // above 2 psia; otherwise there is no pressure to march back from, and the check stops with
    // one line.
    if (zidodiz(down.get(), &bottom, result.get(), nullptr, nullptr, nullptr, nullptr) != TAVIK_ZIDODIZ_DONE
        || !std::isfinite(bottom) || bottom >= TAVIK_FAILED_ANSWER || bottom <= 2.0) {
        failures.push_back(std::string("marching down from ") + std::to_string(top) + " psia gave "
                           + std::to_string(bottom));
        return failures;
    }
    auto up = roundTripRecord(m);
    prepare(*up);
    // The second record starts from the bottom pressure just found, with presloc set to 1.
    up->pressure = bottom;
    up->presloc = 1;
    double back = 0.0;
    // The status of the march up is not checked; a failure shows only as a returned pressure off
    // the start pressure.
    zidodiz(up.get(), &back, result.get(), nullptr, nullptr, nullptr, nullptr);
    // The gas choke finds its pressures to 1 psi: that much more is allowed through a choke.
    const double tolerance = m.roundTripTolerance * 0.1 + (variant == RoundTripVariant::Choke ? 1.0 : 0.0);
    // Setting TAVIK_SHOW_ROUND_TRIP to any value prints each traverse's three pressures and the
    // variant's number.
    if (std::getenv("TAVIK_SHOW_ROUND_TRIP"))
        std::printf("%s %d: %.3f -> %.3f -> %.3f psia\n", m.name, static_cast<int>(variant), top, bottom, back);
    // The negated comparison also fails when back is NaN.
    if (!(std::fabs(back - top) <= tolerance))
        failures.push_back("down from " + std::to_string(top) + " psia to " + std::to_string(bottom) + ", back up to "
                           + std::to_string(back) + " (tolerance " + std::to_string(tolerance) + ")");
    return failures;
}

// gtest calls this to print a parameter in failure messages instead of dumping its bytes.
void PrintTo(const CorrelationUnderTest& method, std::ostream* os)
{
    *os << method.name << " (correlation " << method.number << ")";
}

std::string correlationInvariantName(const ::testing::TestParamInfo<CorrelationUnderTest>& info)
{
    // The name becomes the test-name suffix, so the names in one table must differ and use only
    // letters, digits and underscores.
    return info.param.name;
}

namespace {

std::string joined(const std::vector<std::string>& lines)
{
    // Each failure goes on its own indented line after a newline, so the list starts below gtest's
    // own message.
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

}  // namespace

// Each test runs one check on the instantiated method and passes when the check returned no lines.
TEST_P(CorrelationInvariants, SinglePhaseLimits)
{
    const auto failures = checkSinglePhaseLimits(GetParam());
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST_P(CorrelationInvariants, HorizontalPipeHasNoHead)
{
    const auto failures = checkHorizontalHasNoHead(GetParam());
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST_P(CorrelationInvariants, FiniteOutputsAndHoldupInRange)
{
    const auto failures = checkFiniteOverGrid(GetParam());
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST_P(CorrelationInvariants, RoutineWritesOnlyItsOutputs)
{
    const auto failures = checkRoutineWritesOnlyOutputs(GetParam());
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

// The dispatcher clears the velocity numbers NLv and NGv before it calls the routine, so every
// method that reads them sees 0 through a traverse. Enable this check once it no longer does.
TEST_P(CorrelationInvariants, DispatchGivesTheRoutinesAnswer)
{
    // A method with no direct routine passes this test without any step being run.
    const auto failures = checkDispatchAgrees(GetParam());
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST_P(CorrelationInvariants, RoundTrip)
{
    ::setenv("TAVIK_ERROR_REPORT", "", 1);
    const auto failures = checkRoundTrip(GetParam(), RoundTripVariant::Plain);
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST_P(CorrelationInvariants, RoundTripThroughAChoke)
{
    ::setenv("TAVIK_ERROR_REPORT", "", 1);
    const auto failures = checkRoundTrip(GetParam(), RoundTripVariant::Choke);
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST_P(CorrelationInvariants, RoundTripWithGasLift)
{
    ::setenv("TAVIK_ERROR_REPORT", "", 1);
    const auto failures = checkRoundTrip(GetParam(), RoundTripVariant::GasLift);
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

}  // namespace tavik

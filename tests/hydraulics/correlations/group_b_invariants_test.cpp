// The shared invariants, held by each correlation of this program.
#include "correlation_invariants.h"

#include "correlations/beggs_brill.h"
#include "correlations/chokshi.h"
#include "correlations/dukler.h"
#include "correlations/hagedorn_brown.h"
#include "correlations/minami_beggs_brill.h"
#include "correlations/mukherjee_brill.h"

namespace tavik {
namespace {

// Hagedorn-Brown is the model the others follow: it shows the checks themselves are sound.
const CorrelationUnderTest kReference[] = {
    {"HagedornBrown", 1, &HagedornBrownGradient},
};

INSTANTIATE_TEST_SUITE_P(Reference, CorrelationInvariants, ::testing::ValuesIn(kReference), correlationInvariantName);

GradientResult duklerHoldupChartMethod(const SegmentGradientArgs& s)
{
    SegmentGradientArgs step = s;
    step.correlation = 100;
    return DuklerGradient(step);
}

GradientResult duklerEatonMethod(const SegmentGradientArgs& s)
{
    SegmentGradientArgs step = s;
    step.correlation = 103;
    return DuklerGradient(step);
}

const CorrelationUnderTest kMethods[] = {
    {"BeggsBrill", 5, &BeggsBrillGradient},
    {"BeggsBrillDeviated", 5, &BeggsBrillGradient, RoundTripGeometry::DeviatedWell},
    {"BeggsBrillGasWell", 5, &BeggsBrillGradient, RoundTripGeometry::GasWell},
    {"BeggsBrillPipeline", 101, &BeggsBrillGradient, RoundTripGeometry::Pipeline},
    {"MinamiBeggsBrill", 104, &MinamiBeggsBrillGradient, RoundTripGeometry::Pipeline},
    {"MinamiBeggsBrillSecondForm", 105, &MinamiBeggsBrillGradient, RoundTripGeometry::Pipeline},
    {"MukherjeeBrill", 6, &MukherjeeBrillGradient},
    {"MukherjeeBrillDeviated", 6, &MukherjeeBrillGradient, RoundTripGeometry::DeviatedWell},
    {"MukherjeeBrillGasWell", 6, &MukherjeeBrillGradient, RoundTripGeometry::GasWell},
    {"MukherjeeBrillPipeline", 102, &MukherjeeBrillGradient, RoundTripGeometry::Pipeline},
    {"Dukler", 100, &duklerHoldupChartMethod, RoundTripGeometry::Pipeline},
    {"DuklerEaton", 103, &duklerEatonMethod, RoundTripGeometry::Pipeline},
    {"Chokshi", 16, &ChokshiGradient},
    {"ChokshiGasWell", 16, &ChokshiGradient, RoundTripGeometry::GasWell},
};

INSTANTIATE_TEST_SUITE_P(BeggsBrillFamilyAndPipelines, CorrelationInvariants, ::testing::ValuesIn(kMethods),
                         correlationInvariantName);

}  // namespace
}  // namespace tavik

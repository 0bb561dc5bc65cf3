// The shared invariants, held by Orkiszewski, Duns-Ros, Aziz, the two-parameter slip model,
// Gray, Modified Gray and Duns-Ros-Gray.
#include "correlation_invariants.h"

#include "correlations/aziz.h"
#include "correlations/duns_ros.h"
#include "correlations/duns_ros_gray.h"
#include "correlations/gray.h"
#include "correlations/mona.h"
#include "correlations/orkiszewski.h"

namespace tavik {
namespace {

GradientResult gray(const SegmentGradientArgs& s) { return GrayGradient(s); }

GradientResult modifiedGray(const SegmentGradientArgs& s) { return ModifiedGrayGradient(s); }

GradientResult dunsRosGray(const SegmentGradientArgs& s) { return DunsRosGrayGradient(s); }

// The cut-offs each method takes as one phase: lambdaL above 0.99999 is liquid and below 1e-5
// gas. Gray works from surface rates, not from the step's densities, so the single-phase check
// of the step does not apply to it; the two-parameter slip model has no single-phase branch but
// meets both limits through its holdup.
const CorrelationUnderTest kMethods[] = {
    {"Orkiszewski", 2, &OrkiszewskiGradient},
    {"OrkiszewskiDeviated", 2, &OrkiszewskiGradient, RoundTripGeometry::DeviatedWell},
    {"OrkiszewskiGasWell", 2, &OrkiszewskiGradient, RoundTripGeometry::GasWell},
    {"DunsRos", 3, &DunsRosGradient},
    {"DunsRosDeviated", 3, &DunsRosGradient, RoundTripGeometry::DeviatedWell},
    {"DunsRosGasWell", 3, &DunsRosGradient, RoundTripGeometry::GasWell},
    {"Aziz", 4, &AzizGradient},
    {"AzizDeviated", 4, &AzizGradient, RoundTripGeometry::DeviatedWell},
    {"AzizGasWell", 4, &AzizGradient, RoundTripGeometry::GasWell},
    {"Mona", 8, &MonaGradient},
    {"MonaDeviated", 8, &MonaGradient, RoundTripGeometry::DeviatedWell},
    {"MonaGasWell", 8, &MonaGradient, RoundTripGeometry::GasWell},
    {"Gray", 7, &gray, RoundTripGeometry::GasWell, false},
    {"GrayDeviated", 7, &gray, RoundTripGeometry::DeviatedWell, false},
    {"ModifiedGray", 9, &modifiedGray, RoundTripGeometry::GasWell, false},
    {"DunsRosGray", 10, &dunsRosGray, RoundTripGeometry::GasWell},
    {"DunsRosGrayOilWell", 10, &dunsRosGray, RoundTripGeometry::VerticalWell},
};

INSTANTIATE_TEST_SUITE_P(OrkiszewskiToGray, CorrelationInvariants, ::testing::ValuesIn(kMethods),
                         correlationInvariantName);

}  // namespace
}  // namespace tavik

// Flow path of a segment. The annulus takes the hydraulic diameter of a concentric annulus
// (0.5 K^0.25 + 0.5 (do^2 - di^2)^0.5 with K = do^4 - di^4 - (do^2 - di^2)^2 / ln(do/di)), so the
// friction of the annular gap follows the laminar-equivalent diameter.
#include "traverse/flow_geometry.h"

#include "traverse/record_options.h"

#include <cmath>

namespace tavik {
namespace {

constexpr double kQuarterPi = 0.785375;  // pi / 4 as the areas take it
constexpr double kIn2PerFt2 = 144.0;
constexpr double kDefaultRoughness = 0.0018;  // in, for a segment given none

}  // namespace

FlowGeometry segmentGeometry(const HydraulicsStructure& hs, int seg)
{
    FlowGeometry g;
    const int option = hs.flow_opt[seg];
    double d = 0.0;
    double tubeod = hs.tubeod[seg];
    double caseid = hs.caseid[seg];
    if (option == kAnnulusFlow) {
        if (tubeod == 0.0)
            tubeod = 0.0001;
        if (caseid == 0.0)
            caseid = 2.0 * tubeod;
        const double doSq = caseid * caseid, diSq = tubeod * tubeod;
        const double ratio = caseid / tubeod;
        if (ratio > 1.0) {
            const double k = doSq * doSq - diSq * diSq - (doSq - diSq) * (doSq - diSq) / std::log(ratio);
            d = (0.5 * std::pow(k > 0.0 ? k : 0.0, 0.25) + 0.5 * std::sqrt(doSq - diSq)) / 12.0;
        }
        g.erosionalArea = doSq - diSq;
    } else if (option == kTubingAndAnnulusFlow) {
        const double tubeidSq = hs.tubeid[seg] * hs.tubeid[seg];
        const double a =
            (caseid * caseid / kIn2PerFt2 - (tubeod * tubeod / kIn2PerFt2 - tubeidSq / kIn2PerFt2)) * kQuarterPi;
        d = a > 0.0 ? std::sqrt(a / kQuarterPi) : 0.0;
        g.erosionalArea = hs.tubeid[seg] * hs.tubeid[seg] + caseid * caseid - tubeod * tubeod;
    } else {
        d = hs.tubeid[seg] / 12.0;
        g.erosionalArea = hs.tubeid[seg] * hs.tubeid[seg];
    }
    if (!(d > 0.0))
        d = 0.01;
    if (!(g.erosionalArea >= 0.1))
        g.erosionalArea = 0.1;
    g.diameter = d;
    g.area = kQuarterPi * d * d;
    const double rough = hs.rough[seg] == 0.0 ? kDefaultRoughness : hs.rough[seg];
    g.relativeRoughness = rough / (12.0 * d);
    return g;
}

}  // namespace tavik

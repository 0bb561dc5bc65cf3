// Gould flow map: the region boundaries as fitted curves in the map's scaled velocities
// X = 2.74 vsg and Y = 2.74 vsl. The first test that holds names the region.
#include "survey/gould_flow_map.h"

#include "library_state.h"
#include "results/results.h"

#include <cmath>

namespace tavik {

int gouldFlowMapCode(double vsg, double vsl)
{
    const double x = 2.74 * vsg;
    const double y = 2.74 * vsl;
    if (y >= 7.0 * x)
        return 1;
    if (y < 1.4596034583e-06 * std::pow(x, 2.482018172))
        return 2;
    if (x <= 15.0) {
        const double bound = x >= 5.0 ? 0.0050802 * x * x - 0.3114973 * x + 3.4411765 : 0.2 * x * x + 0.1 * x - 3.5;
        if (y < bound)
            return 3;
    }
    if (0.0268237 * std::pow(x, 8.538833) < y && y < 7.0 * x)
        return 4;
    return 8;
}

}  // namespace tavik

extern "C" TAVIK_API double GetGouldFlowMapCode(double* vsg, double* vsl)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!vsg || !vsl)
        return tavik::kNoValue;
    return tavik::gouldFlowMapCode(*vsg, *vsl);
}

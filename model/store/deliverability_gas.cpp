#include "model/store/deliverability_gas.h"

#include "model/store/data_store.h"

#include <algorithm>

float DeliverabilityTableGas(int reservoir)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir))
        return 0.0f;
    const ReservoirBlock& b = *g_ReservoirBlock;
    const ResDeliverabilityRecord& d = b.deliverability[reservoir];
    const int rows = d.curveCount > 0 ? std::clamp(static_cast<int>(d.pointCount[0]), 0, kMaxCurvePoints) : 0;
    return rows > 0 ? d.cumulative[0][rows - 1] : b.ogipMmcf[reservoir];
}

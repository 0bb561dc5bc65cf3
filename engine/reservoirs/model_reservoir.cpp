#include "engine/reservoirs/model_reservoir.h"

#include "model/store/data_store.h"

namespace {

constexpr int kStandInReservoir = 0;

}  // namespace

int ModelReservoir(int well)
{
    if (!IsWellSlot(well) || g_WellBlock == nullptr)
        return kStandInReservoir;
    const int r = g_WellBlock->firstReservoir[well];
    return IsReservoirSlot(r) ? r : kStandInReservoir;
}

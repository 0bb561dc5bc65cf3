#include "engine/depletion/reservoir_pressures.h"

#include "engine/depletion/depletion_fields.h"
#include "engine/tables/interpolation.h"
#include "model/store/model_state.h"
#include "model/store/setting_values.h"

#include <algorithm>
#include <cmath>

PressureModel ReservoirPressureModel(int r)
{
    const float potConstant = g_ReservoirBlock->wiConPot[r];
    const float hydrateSaturation = g_ReservoirBlock->hydrateValue[r];
    if (potConstant == 0.0f && hydrateSaturation == 0.0f)
        return PressureModel::Table;
    if (potConstant > 0.0f)
        return PressureModel::WaterInflux;
    return PressureModel::Hydrate;
}

bool TablePressureAtCumulative(int r, float cum, float* pressure, float* pz)
{
    const ReservoirBlock& b = *g_ReservoirBlock;
    const int rows = std::clamp<int>(b.tableRows[r], 0, kMaxPressureTableRows);
    if (rows <= 0)
        return false;
    const float pzNow = Interpolate(b.tableCumGas[r], b.tablePz[r], cum, rows, g_DontExtrapolate, 0);
    const float p = Interpolate(b.tablePz[r], b.tablePressure[r], pzNow, rows, g_DontExtrapolate, 0);
    if (!std::isfinite(pzNow) || !std::isfinite(p))
        return false;
    *pressure = p;
    if (pz)
        *pz = pzNow;
    return true;
}

void SetReferencePressure(int r)
{
    const ReservoirBlock& b = *g_ReservoirBlock;
    float pressure = 0.0f;
    if (ReservoirGasSinceDiscovery(b, r) < ReservoirReferenceCumulative(r)
        && TablePressureAtCumulative(r, ReservoirReferenceCumulative(r), &pressure))
        ReservoirReferencePressure(r) = pressure;
    else
        ReservoirReferencePressure(r) = b.currentPressure[r];
}

void UpdateTablePressure(int r)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    float pressure = 0.0f;
    float pz = 0.0f;
    // The tables run from discovery: they are read at all the gas produced since, the gas before
    // the start date with it. Without tables (or with tables that give no value) the pressure
    // stays as it is.
    const auto produced = static_cast<float>(ReservoirGasSinceDiscovery(b, r));
    if (TablePressureAtCumulative(r, produced, &pressure, &pz)) {
        b.currentPressure[r] = pressure;
        ReservoirPz(r) = pz;
    }
    SetReferencePressure(r);
}

int UpdateReservoirPressures()
{
    if (!g_ReservoirBlock)
        return 0;
    ReservoirBlock& b = *g_ReservoirBlock;
    const int count = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < count; ++r) {
        switch (ReservoirPressureModel(r)) {
        case PressureModel::Table: UpdateTablePressure(r); break;
        case PressureModel::WaterInflux:
            if (ReservoirGasSinceDiscovery(b, r) == 0.0) {
                b.currentPressure[r] = b.prsRes[r];  // nothing produced: the initial pressure
                continue;
            }
            UpdateWaterInfluxPressure(r);
            break;
        case PressureModel::Hydrate:
            UpdateHydratePressure(r, g_StepLength, g_CurrentTime);
            SetReferencePressure(r);
            break;
        }
        if (!(b.currentPressure[r] > 0.0f))
            b.currentPressure[r] = 0.0f;
    }
    return 0;
}

#include "engine/reservoirs/liquid_yield.h"

#include "engine/reservoirs/model_reservoir.h"
#include "engine/tables/interpolation.h"
#include "model/store/data_store.h"
#include "model/store/setting_values.h"
#include "model/util/field_units.h"

#include <algorithm>
#include <cmath>

float ReservoirLiquidYield(float pressure, int reservoir)
{
    if (!IsReservoirSlot(reservoir))
        return 0.0f;
    const int mode = g_ReservoirBlock->yieldMode[reservoir];
    if (mode <= 0)
        return 0.0f;
    if (mode == 1)
        return g_ReservoirBlock->yieldValue[reservoir][0];
    const int rows = std::clamp(g_ReservoirBlock->yieldRows[reservoir], 0, kMaxYieldRows);
    int status = 0;
    const float yield = Interpolate(g_ReservoirBlock->yieldPressure[reservoir], g_ReservoirBlock->yieldValue[reservoir],
                                    pressure, rows, 0, 0, &status);
    return status < 0 || !std::isfinite(yield) ? 0.0f : yield;
}

float ReservoirTableValue(int reservoir)
{
    if (!IsReservoirSlot(reservoir))
        return 0.0f;
    const int rows = std::clamp(g_ReservoirBlock->wgrRows[reservoir], 0, kMaxWgrRows);
    if (rows == 0)
        return 0.0f;
    // The ratio is read with second-order interpolation whatever the setting says.
    const int saved = g_UseSecondOrderInterpolation;
    g_UseSecondOrderInterpolation = 1;
    int status = 0;
    const float ratio = Interpolate(g_ReservoirBlock->wgrRecovery[reservoir], g_ReservoirBlock->wgrRatio[reservoir],
                                    g_ReservoirBlock->percentRecovered[reservoir], rows, 0, 0, &status);
    g_UseSecondOrderInterpolation = saved;
    return ratio > 0.0f && std::isfinite(ratio) ? ratio : 0.0f;
}

float GasWaterContent(float pressure, float temperature)
{
    if (!(pressure > 1.0f && pressure <= 25000.0f) || !(temperature > 10.0f && temperature <= 500.0f))
        return 0.0f;
    double w = 127.1e-44 * std::pow(static_cast<double>(pressure), -1.1996)
        * std::pow(static_cast<double>(temperature) + kRankineOffset, 16.64);
    if (w > 49000.0)
        w = 49000.0;
    if (!(w > 0.0))
        w = 1.0;
    return static_cast<float>(w / 350.0);
}

float ReservoirOilYield(int reservoir)
{
    if (!IsReservoirSlot(reservoir))
        return 0.0f;
    const float c3 = g_ReservoirBlock->c3Yld[reservoir];
    return c3 != 0.0f ? c3 + g_ReservoirBlock->c4Yld[reservoir]
                      : ReservoirLiquidYield(g_ReservoirBlock->currentPressure[reservoir], reservoir);
}

float ReservoirWaterYield(int reservoir)
{
    if (!IsReservoirSlot(reservoir))
        return 0.0f;
    return ReservoirTableValue(reservoir)
        + GasWaterContent(g_ReservoirBlock->currentPressure[reservoir], g_ReservoirBlock->temRes[reservoir]);
}

WellLiquids WellLiquidRatesAt(int well, float gasRate)
{
    WellLiquids liquids;
    if (!IsWellSlot(well) || !(gasRate > 0.0f))
        return liquids;
    const int reservoir = ModelReservoir(well);
    const float oil = gasRate * ReservoirOilYield(reservoir);
    liquids.oil = oil > 0.0f ? oil : 0.0f;
    const float water = gasRate * ReservoirWaterYield(reservoir);
    liquids.water = water > 0.0f ? water : 0.0f;
    return liquids;
}

void UpdateWellLiquidRates(int well, float gasRate)
{
    if (!IsWellSlot(well))
        return;
    const WellLiquids liquids = WellLiquidRatesAt(well, gasRate);
    g_WellBlock->gasRate[well] = gasRate;
    g_WellBlock->oilRate[well] = liquids.oil;
    g_WellBlock->waterRate[well] = liquids.water;
}

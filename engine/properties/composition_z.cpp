#include "engine/properties/composition_z.h"

#include "engine/properties/co2_tables.h"
#include "engine/properties/gas_properties.h"
#include "model/composition/gas_composition.h"
#include "model/store/data_store.h"
#include "model/util/field_units.h"

#include <algorithm>
#include <cmath>

namespace {

int TableRows(int reservoir)
{
    return std::clamp(static_cast<int>(g_ReservoirBlock->tableRows[reservoir]), 0, kMaxPressureTableRows);
}

}  // namespace

void CalcCompositionZFactors(int reservoir)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir))
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    b.zFromTable[reservoir] = 0;
    UpdateCompositionProperties(reservoir);
    const double g = b.spgGas[reservoir];
    const double T_R = b.temRes[reservoir] + kRankineOffset;
    const double yCO2 = b.composition[reservoir].component[ComponentCO2];
    for (int row = 0; row < TableRows(reservoir); ++row) {
        const double z = GasZFactor(T_R, TpcFromGravity(g), b.tablePressure[reservoir][row], PpcFromGravity(g), yCO2);
        b.tableZ[reservoir][row] = z > 0.0 && std::isfinite(z) ? static_cast<float>(z) : 1.0f;
    }
}

void StoreUserZFactors(int reservoir, const float* z, int rows)
{
    if (!g_ReservoirBlock || !IsReservoirSlot(reservoir) || z == nullptr)
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    b.model[reservoir] = ReservoirUsePzCumTab;
    b.zFromTable[reservoir] = 1;
    rows = std::clamp(rows, 0, TableRows(reservoir));
    for (int row = 0; row < rows; ++row) {
        b.tableZ[reservoir][row] = z[row];
        if (z[row] > 0.0f)
            b.tablePz[reservoir][row] = b.tablePressure[reservoir][row] / z[row];
    }
}

Co2Properties Co2PropertyCheck(int reservoir, float temperatureF, float pressure)
{
    if (g_ReservoirBlock && IsReservoirSlot(reservoir)) {
        float x[kGasComponents];
        std::copy_n(g_ReservoirBlock->composition[reservoir].component, kGasComponents, x);
        g_ReservoirBlock->spgGas[reservoir] = HydrocarbonGravity(x);
    }
    const double T_R = temperatureF + kRankineOffset;
    return {CO2Density(T_R, pressure), CO2Viscosity(T_R, pressure), CO2ZFactor(T_R, pressure)};
}

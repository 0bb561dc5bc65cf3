#include "engine/properties/reservoir_gas_tables.h"

#include "engine/properties/gas_properties.h"
#include "model/store/data_store.h"
#include "model/util/field_units.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int kCountWord = 1;
constexpr int kPressureWord = 2;
constexpr int kPseudoPressureWord = kPressureWord + kPseudoPressurePoints;
static_assert(kPseudoPressureWord + kPseudoPressurePoints <= kReservoirGasRecordWords);

constexpr float kAtmosphere = 14.7f;

// 2P/(z mu) at absolute pressure P; mu is taken in single precision, as the table stores it.
double PseudoPressureIntegrand(double P, double T_F, double g)
{
    const double z = GasZFactor(T_F + kRankineOffset, TpcFromGravity(g), P, PpcFromGravity(g), 0.0);
    const float mu = static_cast<float>(GasViscosity(T_F, P, g, z, 0.0));
    const double denominator = z * mu;
    return denominator > 0.0 ? 2.0 * P / denominator : 0.0;
}

float* Record(int reservoir) { return g_ReservoirGasTable->record[reservoir]; }

}  // namespace

void BuildPseudoPressureTable(float g, float T_F, float p_max, float p[kPseudoPressurePoints],
                              float m[kPseudoPressurePoints], int* n)
{
    *n = kPseudoPressurePoints;
    const double step = p_max > 0.0f ? p_max / static_cast<double>(kPseudoPressurePoints) : 0.0;
    p[0] = 0.0f;
    m[0] = 0.0f;
    double fPrevious = PseudoPressureIntegrand(kAtmosphere, T_F, g);
    for (int i = 1; i < kPseudoPressurePoints; ++i) {
        p[i] = static_cast<float>(i * step);
        const double fi = PseudoPressureIntegrand(p[i] + kAtmosphere, T_F, g);
        const double fMid = PseudoPressureIntegrand((p[i] + p[i - 1]) / 2.0 + kAtmosphere, T_F, g);
        m[i] = static_cast<float>(m[i - 1] + (fPrevious + 4.0 * fMid + fi) * step / 6.0);
        fPrevious = fi;
    }
}

void BuildReservoirGasTables(int reservoir)
{
    if (!g_ReservoirBlock || !g_ReservoirGasTable || !IsReservoirSlot(reservoir))
        return;
    ReservoirBlock& block = *g_ReservoirBlock;
    float* pressures = GasTablePressures(reservoir);
    const float initialPressure = block.prsRes[reservoir];
    for (int i = 0; i < kPseudoPressurePoints; ++i)
        pressures[i] = kAtmosphere + i * initialPressure / kPseudoPressurePoints;
    if (block.spgGas[reservoir] > 1.2f)
        block.spgGas[reservoir] = 1.2f;
    const float g = block.spgGas[reservoir];
    const float T_F = block.temRes[reservoir];

    int count = 0;
    BuildPseudoPressureTable(g, T_F, initialPressure, pressures, GasTablePseudoPressures(reservoir), &count);
    const std::int32_t countWord = count;
    std::memcpy(&Record(reservoir)[kCountWord], &countWord, sizeof countWord);

    const double z = GasZFactor(T_F + kRankineOffset, TpcFromGravity(g), initialPressure, PpcFromGravity(g), 0.0);
    ReservoirInitialZ(reservoir) = static_cast<float>(z);
    ReservoirInitialGasViscosity(reservoir) = static_cast<float>(GasViscosity(T_F, initialPressure, g, z, 0.0));
}

int GasTablePointCount(int reservoir)
{
    std::int32_t count = 0;
    std::memcpy(&count, &Record(reservoir)[kCountWord], sizeof count);
    return count;
}

float* GasTablePressures(int reservoir) { return &Record(reservoir)[kPressureWord]; }

float* GasTablePseudoPressures(int reservoir) { return &Record(reservoir)[kPseudoPressureWord]; }

float& ReservoirInitialZ(int reservoir) { return g_ReservoirBlock->deliverabilityWork[reservoir][0]; }

float& ReservoirInitialGasViscosity(int reservoir) { return g_ReservoirBlock->deliverabilityWork[reservoir][1]; }

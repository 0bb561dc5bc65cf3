#include "engine/wells/inflow_tables.h"

#include "engine/properties/reservoir_gas_tables.h"
#include "engine/tables/interpolation.h"
#include "engine/wells/closed_form_rates.h"
#include "engine/wells/inflow_table_reuse.h"
#include "engine/wells/inflow_work.h"
#include "engine/wells/input_bits.h"
#include "engine/wells/quadratic_crossing.h"
#include "engine/wells/radial_inflow.h"
#include "model/store/data_store.h"
#include "model/store/setting_values.h"
#include "model/store/well_block.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// One connection's table is the well's table; several are combined.
void FinishCombinedTable(int count)
{
    if (count <= 1) {
        std::copy_n(ConnectionRates(0), kInflowPoints, CombinedRates());
        std::copy_n(ConnectionPressures(0), kInflowPoints, CombinedPressures());
        return;
    }
    CombineInflowTables(count, CombinedPressures(), CombinedRates());
}

void ClearWork() { std::fill_n(g_WellInflowWork->value, kWellInflowWorkWords, 0.0f); }

// Everything the pseudo-pressure build of a well's `count` connections reads: per connection its
// record and its reservoir's state and pseudo-pressure table, and the interpolation setting that
// the table look-ups and the combination of the tables follow.
std::vector<std::uint32_t> RadialInflowInputs(int well, int count)
{
    InputBits in;
    in.add(count);
    in.add(g_UseSecondOrderInterpolation);
    in.add(g_ReservoirGasTable != nullptr ? 1 : 0);
    for (int k = 0; k < count; ++k) {
        in.addWords(g_WellBlock->ipr[well][k]);
        const InflowReservoir state = ConnectionInflowReservoir(well, k);
        in.add(state.reservoir);
        in.add(state.pressure);
        in.add(state.temperature);
        in.add(state.gasGravity);
        in.add(state.initialViscosity);
        if (g_ReservoirGasTable == nullptr)
            continue;
        const int points = GasTablePointCount(state.reservoir);
        in.add(points);
        if (points >= 2 && points <= kPseudoPressurePoints) {
            in.add(GasTablePressures(state.reservoir), points);
            in.add(GasTablePseudoPressures(state.reservoir), points);
        }
    }
    return in.take();
}

}  // namespace

void BuildSingleWellInflow(int well, float ftp)
{
    ClearWork();
    const int count = WellConnectionCount(well);
    if (count == 0)
        return;
    float highest = 0.0f;
    for (int k = 0; k < count; ++k)
        highest = std::max(highest, g_ReservoirBlock->prsRes[ConnectionReservoir(well, k)]);
    const float top = 2.0f * highest < ftp ? 2.0f * ftp : 2.0f * highest;
    for (int k = 0; k < count; ++k) {
        const int reservoir = ConnectionReservoir(well, k);
        const float pRes = g_ReservoirBlock->currentPressure[reservoir];
        float* pressures = ConnectionPressures(k);
        FillDescending(pressures, kInflowPoints, top, (top - pRes) / 24.0f);
        // Rounding can leave the last point a hair off the reservoir pressure: the first point
        // that brackets it from above takes it exactly.
        for (int i = kInflowPoints - 2; i >= 1; --i) {
            if (pressures[i + 1] < pRes && pRes < pressures[i]) {
                pressures[i] = pRes;
                break;
            }
        }
        InflowReservoir state = ConnectionInflowReservoir(well, k);
        RadialInflowSquared(g_WellBlock->ipr[well][k], state, 1.0f, ConnectionRates(k), pressures, kInflowPoints);
    }
    FinishCombinedTable(count);
}

bool InflowTableOfFirstZoneOnly(int well)
{
    const int model = g_WellBlock->deliverabilityModel[well];
    return model == WellUseCnBhData || model == WellUseAbBhData || model == WellUseWellTestData;
}

void BuildWellInflow(int well)
{
    ClearWork();
    const int count = WellConnectionCount(well);
    if (count == 0)
        return;
    const int model = g_WellBlock->deliverabilityModel[well];
    const int first = ConnectionReservoir(well, 0);
    if (InflowTableOfFirstZoneOnly(well)) {
        float* pressures = ConnectionPressures(0);
        float* rates = ConnectionRates(0);
        FillDescending(pressures, kInflowPoints, g_ReservoirBlock->currentPressure[first], 0.0f);
        for (int i = 0; i < kInflowPoints; ++i)
            rates[i] = model == WellUseCnBhData ? CandNRate(pressures[i], well, first) * 1000.0f
                                                : ABRate(pressures[i], well, first);
        FinishCombinedTable(1);
        return;
    }
    // The passes of a step build the same tables again and again while the reservoirs stand
    // still: a build with the inputs of the well's last one takes its block.
    std::vector<std::uint32_t> inputs = RadialInflowInputs(well, count);
    if (const InflowWorkBlock* kept = InflowTablesOfStep().Find(well, inputs)) {
        std::copy(kept->begin(), kept->end(), g_WellInflowWork->value);
        return;
    }
    for (int k = 0; k < count; ++k)
        RadialInflowPseudoPressure(g_WellBlock->ipr[well][k], ConnectionInflowReservoir(well, k), 1.0f,
                                   ConnectionRates(k), ConnectionPressures(k), kInflowPoints, false);
    FinishCombinedTable(count);
    InflowWorkBlock built;
    std::copy_n(g_WellInflowWork->value, kWellInflowWorkWords, built.begin());
    InflowTablesOfStep().Remember(well, std::move(inputs), built);
}

void CombineInflowTables(int count, float* pressuresOut, float* ratesOut)
{
    count = std::clamp(count, 1, kMaxWellZones);
    const bool descending = ConnectionPressures(0)[1] <= ConnectionPressures(0)[0];
    int reference = 0;
    for (int k = 1; k < count; ++k) {
        const float first = ConnectionPressures(k)[0];
        const float best = ConnectionPressures(reference)[0];
        if (descending ? first > best : first < best)
            reference = k;
    }
    float axis[kInflowPoints];
    float sum[kInflowPoints];
    std::copy_n(ConnectionPressures(reference), kInflowPoints, axis);
    std::copy_n(ConnectionRates(reference), kInflowPoints, sum);
    for (int k = 0; k < count; ++k) {
        if (k == reference)
            continue;
        float resampled[kInflowPoints];
        int n = kInflowPoints;
        ResampleTable(ConnectionPressures(k), ConnectionRates(k), axis, resampled, &n);
        for (int i = 0; i < kInflowPoints; ++i)
            sum[i] += resampled[i];
    }
    std::copy_n(axis, kInflowPoints, pressuresOut);
    std::copy_n(sum, kInflowPoints, ratesOut);
    if (!descending)
        return;
    // An injection table has no zero crossing to move the axis to.
    if (std::all_of(sum, sum + kInflowPoints, [](float q) { return q <= 0.0f; }))
        return;
    for (int i = kInflowPoints - 2; i >= 0; --i) {
        if (sum[i] > 0.0f)
            continue;
        const double slope = (static_cast<double>(sum[i + 1]) - sum[i]) / (static_cast<double>(axis[i + 1]) - axis[i]);
        const double p0 = slope != 0.0 && std::isfinite(slope) ? axis[i + 1] - sum[i + 1] / slope : axis[i];
        float newAxis[kInflowPoints];
        FillDescending(newAxis, kInflowPoints, static_cast<float>(p0), static_cast<float>(p0 / 24.0));
        int n = kInflowPoints;
        ResampleTable(axis, sum, newAxis, ratesOut, &n);
        std::copy_n(newAxis, kInflowPoints, pressuresOut);
        return;
    }
}

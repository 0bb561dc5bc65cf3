// Well rates rolled up into their reservoirs, and each well's streams from its reservoirs.
#include "engine/depletion/step_bookkeeping.h"

#include "engine/depletion/depletion_fields.h"
#include "engine/wells/liquid_yield.h"
#include "engine/wells/model_reservoir.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <vector>

namespace {

float LiquidPerGas(int r)
{
    return ReservoirLiquidYield(g_ReservoirBlock->currentPressure[r], r);
}

} // namespace

float ReservoirYields::Read(std::vector<Once>& memo, int r, float (*read)(int))
{
    if (static_cast<std::size_t>(r) >= memo.size())
        memo.resize(static_cast<std::size_t>(r) + 1);
    Once& once = memo[static_cast<std::size_t>(r)];
    if (!once.known) {
        once.value = read(r);
        once.known = true;
    }
    return once.value;
}

float ReservoirYields::liquid(int r) { return Read(m_liquid, r, LiquidPerGas); }
float ReservoirYields::water(int r) { return Read(m_water, r, ReservoirWaterYield); }

void UpdateReservoirRates()
{
    ReservoirYields yields;
    UpdateReservoirRates(yields);
}

void UpdateReservoirRates(ReservoirYields& yields)
{
    if (!g_ReservoirBlock || !g_WellBlock)
        return;
    ReservoirBlock& res = *g_ReservoirBlock;
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < reservoirs; ++r) {
        res.gasRate[r] = res.oilRate[r] = res.waterRate[r] = 0.0f;
        ReservoirInjectionSum(r) = 0.0f;
    }
    const WellBlock& b = *g_WellBlock;
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < wells; ++w) {
        const bool commingled = IsCommingledModel(b.deliverabilityModel[w]);
        const WellCompletion& completion = b.completion[w];
        const int r = b.firstReservoir[w];  // a well on no reservoir (kNoReservoir) books nothing
        if (IsReservoirInUse(r)) {
            // A commingled well's first connection carries its share of the entry's rate.
            const float rate = commingled ? completion.share[0] / 1000.0f : b.gasRate[w];
            if (rate > 0.0f)
                res.oilRate[r] += commingled ? yields.liquid(r) * rate : b.oilRate[w];
            if (rate < 0.0f)
                ReservoirInjectionSum(r) += rate;
            res.gasRate[r] += rate;
            if (rate > 0.0f)
                res.waterRate[r] += yields.water(r) * rate;
        }
        if (!commingled || completion.zone[0] < 0)
            continue;
        // The further connections: their shares already add up to the entry's rate.
        for (int k = 1; k < kMaxWellZones && completion.zone[k] >= 0; ++k) {
            const int z = completion.zone[k];
            if (!IsReservoirInUse(z))
                continue;
            const float share = completion.share[k] / 1000.0f;
            res.gasRate[z] += share;
            if (share > 0.0f) {
                res.waterRate[z] += yields.water(z) * share;
                res.oilRate[z] += yields.liquid(z) * share;
            }
        }
    }
}

void UpdateWellStreams(int w)
{
    if (!g_WellBlock || !g_ReservoirBlock || w < 0 || w >= kMaxWells)
        return;
    WellBlock& b = *g_WellBlock;
    const ReservoirBlock& res = *g_ReservoirBlock;
    CompositionRecord& composition = b.composition[w];
    b.co2Rate[w] = b.energyRate[w] = b.waterRate[w] = 0.0f;
    WellLiquidRate(w) = 0.0f;
    if (g_CompositionsOn)
        std::fill(composition.component, composition.component + kCompositionLogValues, 0.0f);
    if (b.numWells[w] == 0.0f)
        return;

    if (b.deliverabilityModel[w] != WellUseTbgData) {
        // A well on no reservoir carries the gas its model read, but speaks for no reservoir.
        const int r = ModelReservoir(w);
        if (!IsReservoirInUse(r))
            return;
        const bool onReservoir = b.firstReservoir[w] == r;
        const float q = b.gasRate[w];
        b.energyRate[w] = res.btuCont[r] * q;
        b.co2Rate[w] += ReservoirCO2Fraction(r) * q;
        if (q > 0.0f) {
            WellLiquidRate(w) += LiquidPerGas(r) * q;
            b.waterRate[w] += ReservoirWaterYield(r) * q;
        }
        if (onReservoir)
            ReservoirCondensateRatio(r) = q > 0.0f ? WellLiquidRate(w) / q : 0.0f;
        if (g_CompositionsOn)
            std::copy_n(res.composition[r].component, kCompositionLogValues, composition.component);
        return;
    }

    // A commingled tubing well: each connection brings its reservoir's gas at its share (Mscf/d).
    const WellCompletion& completion = b.completion[w];
    double weight = 0.0;
    for (int k = 0; k < kMaxWellZones && completion.zone[k] >= 0; ++k) {
        const int z = completion.zone[k];
        if (!IsReservoirInUse(z))
            continue;
        const float s = completion.share[k];
        b.co2Rate[w] += ReservoirCO2Fraction(z) * s / 1000.0f;
        b.energyRate[w] += res.btuCont[z] * s / 1000.0f;
        if (s > 0.0f) {
            const float liquid = LiquidPerGas(z) * s / 1000.0f;
            WellLiquidRate(w) += liquid;
            b.waterRate[w] += ReservoirWaterYield(z) * s / 1000.0f;
            ReservoirCondensateRatio(z) = liquid / s * 1000.0f;
        } else {
            ReservoirCondensateRatio(z) = 0.0f;
        }
        if (g_CompositionsOn) {
            for (int i = 0; i < kCompositionLogValues; ++i)
                composition.component[i] += res.composition[z].component[i] * s;
            weight += s;
        }
    }
    // The well's gas is the blend of its zones' gases, each weighted by its rate.
    if (g_CompositionsOn && weight != 0.0) {
        for (int i = 0; i < kCompositionLogValues; ++i)
            composition.component[i] = static_cast<float>(composition.component[i] / weight);
    }
}

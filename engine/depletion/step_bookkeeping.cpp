// Well rates rolled up into their reservoirs, and each well's streams from its reservoirs.
#include "engine/depletion/step_bookkeeping.h"

#include "engine/bridge/reuse_switch.h"
#include "engine/depletion/depletion_fields.h"
#include "engine/reservoirs/liquid_yield.h"
#include "engine/reservoirs/model_reservoir.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

float LiquidPerGas(int r) { return ReservoirLiquidYield(g_ReservoirBlock->currentPressure[r], r); }

}  // namespace

float ReservoirYields::Read(std::vector<Once>& memo, int r, float (*read)(int))
{
    if (!KeptAnswersUsed())
        return read(r);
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

namespace {

// Adds what well `w` books to its reservoirs (to reservoir `only` alone when it is not negative),
// in the order of its connections.
void AddWellToReservoirs(int w, ReservoirYields& yields, int only = -1)
{
    ReservoirBlock& res = *g_ReservoirBlock;
    const WellBlock& b = *g_WellBlock;
    const bool commingled = IsCommingledModel(b.deliverabilityModel[w]);
    const WellCompletion& completion = b.completion[w];
    const int r = b.firstReservoir[w];  // a well on no reservoir (kNoReservoir) books nothing
    if (IsReservoirInUse(r) && (only < 0 || r == only)) {
        // A commingled well's first connection carries its share of the entry's rate.
        const float rate = commingled ? completion.share[0] / 1000.0f : b.gasRate[w];
        if (rate > 0.0f)
            res.oilRate[r] += commingled ? yields.liquid(r) * rate : b.oilRate[w];
        // Only a well that injects adds to the injection sum: gas crossing from a producing
        // commingled well's other zones into this one is no injection, and counted as one it
        // freed the reservoir from its recoverable volume while its other wells drew it down.
        if (rate < 0.0f && b.gasRate[w] < 0.0f)
            ReservoirInjectionSum(r) += rate;
        res.gasRate[r] += rate;
        if (rate > 0.0f)
            res.waterRate[r] += yields.water(r) * rate;
    }
    if (!commingled || completion.zone[0] < 0)
        return;
    // The further connections: their shares already add up to the entry's rate.
    for (int k = 1; k < kMaxWellZones && completion.zone[k] >= 0; ++k) {
        const int z = completion.zone[k];
        if (!IsReservoirInUse(z) || (only >= 0 && z != only))
            continue;
        const float share = completion.share[k] / 1000.0f;
        res.gasRate[z] += share;
        if (share > 0.0f) {
            res.waterRate[z] += yields.water(z) * share;
            res.oilRate[z] += yields.liquid(z) * share;
        }
    }
}

void ClearReservoirRates(int r)
{
    ReservoirBlock& res = *g_ReservoirBlock;
    res.gasRate[r] = res.oilRate[r] = res.waterRate[r] = 0.0f;
    ReservoirInjectionSum(r) = 0.0f;
}

}  // namespace

void UpdateReservoirRates()
{
    ReservoirYields yields;
    UpdateReservoirRates(yields);
}

void UpdateReservoirRates(ReservoirYields& yields)
{
    if (!g_ReservoirBlock || !g_WellBlock)
        return;
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; r < reservoirs; ++r)
        ClearReservoirRates(r);
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; w < wells; ++w)
        AddWellToReservoirs(w, yields);
}

ReservoirRollUp::WellInputs ReservoirRollUp::InputsOf(int w)
{
    const WellBlock& b = *g_WellBlock;
    WellInputs in;
    std::memset(&in, 0, sizeof in);
    in.firstReservoir = b.firstReservoir[w];
    in.model = b.deliverabilityModel[w];
    in.gasRate = b.gasRate[w];
    in.oilRate = b.oilRate[w];
    std::copy_n(b.completion[w].zone, kMaxWellZones, in.zone);
    std::copy_n(b.completion[w].share, kMaxWellZones, in.share);
    return in;
}

bool ReservoirRollUp::SameBits(const WellInputs& a, const WellInputs& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool ReservoirRollUp::SameReservoirs(const WellInputs& a, const WellInputs& b)
{
    return a.firstReservoir == b.firstReservoir && a.model == b.model
        && std::equal(a.zone, a.zone + kMaxWellZones, b.zone);
}

void ReservoirRollUp::Full(int wells, int reservoirs)
{
    UpdateReservoirRates(m_yields);
    m_wells = wells;
    m_reservoirs = reservoirs;
    m_seen.resize(static_cast<std::size_t>(wells));
    m_booksTo.assign(static_cast<std::size_t>(reservoirs), {});
    for (int w = 0; w < wells; ++w) {
        m_seen[static_cast<std::size_t>(w)] = InputsOf(w);
        for (int r : ReservoirsOf(w))
            if (m_booksTo[static_cast<std::size_t>(r)].empty() || m_booksTo[static_cast<std::size_t>(r)].back() != w)
                m_booksTo[static_cast<std::size_t>(r)].push_back(w);
    }
}

std::vector<int> ReservoirRollUp::ReservoirsOf(int w) const
{
    const WellBlock& b = *g_WellBlock;
    std::vector<int> reservoirs;
    if (IsReservoirInUse(b.firstReservoir[w]))
        reservoirs.push_back(b.firstReservoir[w]);
    const WellCompletion& completion = b.completion[w];
    if (IsCommingledModel(b.deliverabilityModel[w]) && completion.zone[0] >= 0)
        for (int k = 1; k < kMaxWellZones && completion.zone[k] >= 0; ++k)
            if (IsReservoirInUse(completion.zone[k]))
                reservoirs.push_back(completion.zone[k]);
    return reservoirs;
}

bool ReservoirRollUp::Look(int w, std::vector<char>& dirty, bool& any)
{
    WellInputs& seen = m_seen[static_cast<std::size_t>(w)];
    const WellInputs now = InputsOf(w);
    if (SameBits(now, seen))
        return true;
    if (!SameReservoirs(now, seen))
        return false;
    seen = now;
    for (int r : ReservoirsOf(w))
        dirty[static_cast<std::size_t>(r)] = 1;
    any = true;
    return true;
}

void ReservoirRollUp::Update(int well)
{
    if (!g_ReservoirBlock || !g_WellBlock)
        return;
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    const int reached = m_reached;
    m_reached = well;
    if (m_wells < 0 || wells != m_wells || reservoirs != m_reservoirs || !KeptAnswersUsed()) {
        Full(wells, reservoirs);
        return;
    }
    // Only the reservoirs of wells whose booking changed since the last roll-up are summed
    // again, each over all its wells in their order: the sums come out as a full roll-up makes
    // them. A well that moved to other reservoirs rebuilds the whole roll-up. The pass changes
    // only the well it is at, so the wells it went through since the last roll-up are the ones
    // to look at.
    const bool onward = reached < well && well < wells;
    const int first = onward ? reached + 1 : 0;
    const int last = onward ? well : wells - 1;
    std::vector<char> dirty(static_cast<std::size_t>(reservoirs), 0);
    bool any = false;
    for (int w = first; w <= last; ++w) {
        if (!Look(w, dirty, any)) {
            Full(wells, reservoirs);
            return;
        }
    }
    if (!any)
        return;
    for (int r = 0; r < reservoirs; ++r) {
        if (!dirty[static_cast<std::size_t>(r)])
            continue;
        ClearReservoirRates(r);
        for (int w : m_booksTo[static_cast<std::size_t>(r)])
            AddWellToReservoirs(w, m_yields, r);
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
    // Gas that cross-flows into a zone is the wellbore's gas, the mix of the zones that produce:
    // it takes that mix's CO2 and energy, not the receiving zone's.
    double produced = 0.0, net = 0.0;
    bool crossFlow = false;
    for (int k = 0; k < kMaxWellZones && completion.zone[k] >= 0; ++k) {
        if (!IsReservoirInUse(completion.zone[k]))
            continue;
        const float s = completion.share[k];
        net += s / 1000.0f;
        if (s > 0.0f)
            produced += s / 1000.0f;
        crossFlow = crossFlow || s < 0.0f;
    }
    // What leaves by the wellhead is this share of what the producing zones give.
    const float kept = crossFlow && produced > 0.0 ? static_cast<float>(std::max(net, 0.0) / produced) : 1.0f;
    for (int k = 0; k < kMaxWellZones && completion.zone[k] >= 0; ++k) {
        const int z = completion.zone[k];
        const float s = completion.share[k];
        if (!IsReservoirInUse(z) || (crossFlow && !(s > 0.0f)))
            continue;
        b.co2Rate[w] += ReservoirCO2Fraction(z) * s / 1000.0f * kept;
        b.energyRate[w] += res.btuCont[z] * s / 1000.0f * kept;
    }
    for (int k = 0; k < kMaxWellZones && completion.zone[k] >= 0; ++k) {
        const int z = completion.zone[k];
        if (!IsReservoirInUse(z))
            continue;
        const float s = completion.share[k];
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

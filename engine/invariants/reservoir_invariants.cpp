// The reservoirs after a step: their cumulatives never fall, their pressures never rise unless
// water comes in, a hydrate layer releases gas or a commingled well cross-flows into them, %
// recovered stays within 0-100, and pressures are finite and above zero until all the gas in place
// is out.
#include "engine/invariants/step_invariants.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPercentMax = 100.0;
// Cumulatives are sums of floats: a step may round the last place of a large one.
constexpr double kRelativeTolerance = 1e-6;
// A pressure read again from its table or line at the same cumulative moves by the float rounding.
constexpr double kPressureTolerance = 0.01;
constexpr double kPercentTolerance = 1e-4;

bool HasAquifer(const ReservoirBlock& b, int r) { return b.waterInflux[r].rowCount > 0; }

bool TookGas(const std::vector<bool>& taking, int r)
{
    return static_cast<std::size_t>(r) < taking.size() && taking[static_cast<std::size_t>(r)];
}

}  // namespace

std::vector<bool> ReservoirsTakingGas()
{
    std::vector<bool> taking(static_cast<std::size_t>(std::max(g_ReservoirCount, 0)), false);
    if (g_WellBlock == nullptr)
        return taking;
    for (int w = 0; w < g_WellCount; ++w) {
        const WellCompletion& c = g_WellBlock->completion[w];
        for (int k = 0; k < kMaxWellZones && c.zone[k] >= 0; ++k) {
            if (c.share[k] < 0.0f && c.zone[k] < g_ReservoirCount && g_WellBlock->numWells[w] > 0.0f)
                taking[static_cast<std::size_t>(c.zone[k])] = true;
        }
    }
    if (g_ReservoirBlock != nullptr) {
        for (int r = 0; r < g_ReservoirCount; ++r)
            if (g_ReservoirBlock->gasRate[r] < 0.0f)
                taking[static_cast<std::size_t>(r)] = true;
    }
    return taking;
}

void CheckReservoirInvariants(const std::string& date, const StepStart& start, InvariantFailures& failures)
{
    if (g_ReservoirBlock == nullptr)
        return;
    const ReservoirBlock& b = *g_ReservoirBlock;
    // A reservoir that took gas in (at the step's start or end) may see its cumulative fall, its
    // pressure rise, and its recovery below 0.
    const std::vector<bool> takingNow = ReservoirsTakingGas();
    for (int r = 0; r < g_ReservoirCount; ++r) {
        if (!IsReservoirInUse(r))
            continue;
        const bool takesGas = TookGas(takingNow, r) || TookGas(start.takingGas, r);
        // Cross-flow may have left it holding more than at discovery: below 0 % recovered.
        const bool aboveDiscovery = static_cast<double>(b.cumGas[r]) + b.cumGasToDate[r] < 0.0;
        const std::string where = std::string("reservoir ") + b.name[r];
        const double pressure = b.currentPressure[r];
        // A reservoir whose wells have taken its whole gas in place (a hydrate reservoir is held
        // to all of it, and a rate-time well produces whatever the pressure) stands where its
        // material balance puts it, Pi (1 - Gp / G) = 0 psia.
        const double inPlace = ReservoirGasInPlace(b, r);
        const bool emptied = inPlace > 0.0 && ReservoirGasSinceDiscovery(b, r) >= inPlace * (1.0 - kRelativeTolerance);
        if (!std::isfinite(pressure) || pressure < 0.0 || (pressure == 0.0 && !emptied))
            failures.push_back({date, where, Invariant::kPressureNotFinite, 0.0, pressure});
        const double recovered = b.percentRecovered[r];
        if (!std::isfinite(recovered) || (recovered < -kPercentTolerance && !takesGas && !aboveDiscovery)
            || recovered > kPercentMax + kPercentTolerance)
            failures.push_back(
                {date, where, Invariant::kRecoveryOutOfRange, recovered < 0.0 ? 0.0 : kPercentMax, recovered});
        const auto at = static_cast<std::size_t>(r);
        if (at >= start.cumGas.size())
            continue;
        for (const auto& [before, now] :
             {std::pair{start.cumGas[at], b.cumGas[r]}, std::pair{start.cumOil[at], b.cumOil[r]}}) {
            if (now < before - kRelativeTolerance * std::fabs(before) && !takesGas)
                failures.push_back({date, where, Invariant::kCumulativeFalls, before, now});
        }
        const bool released = b.hydrate[r].releasedGas > start.releasedGas[at];
        if (!HasAquifer(b, r) && !released && !takesGas && pressure > start.pressure[at] + kPressureTolerance)
            failures.push_back({date, where, Invariant::kPressureRises, start.pressure[at], pressure});
    }
}

// The reservoirs after a step: their cumulatives never fall, their pressures never rise unless
// water comes in or a hydrate layer releases gas, % recovered stays within 0-100, and pressures are
// finite and above zero.
#include "engine/invariants/step_invariants.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"

#include <cmath>

namespace {

constexpr double kPercentMax = 100.0;
// Cumulatives are sums of floats: a step may round the last place of a large one.
constexpr double kRelativeTolerance = 1e-6;
// A pressure read again from its table or line at the same cumulative moves by the float rounding.
constexpr double kPressureTolerance = 0.01;
constexpr double kPercentTolerance = 1e-4;

bool HasAquifer(const ReservoirBlock& b, int r) { return b.waterInflux[r].rowCount > 0; }

}  // namespace

void CheckReservoirInvariants(const std::string& date, const StepStart& start, InvariantFailures& failures)
{
    if (g_ReservoirBlock == nullptr)
        return;
    const ReservoirBlock& b = *g_ReservoirBlock;
    for (int r = 0; r < g_ReservoirCount; ++r) {
        if (!IsReservoirInUse(r))
            continue;
        const std::string where = std::string("reservoir ") + b.name[r];
        const double pressure = b.currentPressure[r];
        if (!std::isfinite(pressure) || !(pressure > 0.0))
            failures.push_back({date, where, Invariant::kPressureNotFinite, 0.0, pressure});
        const double recovered = b.percentRecovered[r];
        if (!std::isfinite(recovered) || recovered < -kPercentTolerance || recovered > kPercentMax + kPercentTolerance)
            failures.push_back(
                {date, where, Invariant::kRecoveryOutOfRange, recovered < 0.0 ? 0.0 : kPercentMax, recovered});
        const auto at = static_cast<std::size_t>(r);
        if (at >= start.cumGas.size())
            continue;
        for (const auto& [before, now] :
             {std::pair{start.cumGas[at], b.cumGas[r]}, std::pair{start.cumOil[at], b.cumOil[r]}}) {
            if (now < before - kRelativeTolerance * std::fabs(before))
                failures.push_back({date, where, Invariant::kCumulativeFalls, before, now});
        }
        const bool released = b.hydrate[r].releasedGas > start.releasedGas[at];
        if (!HasAquifer(b, r) && !released && pressure > start.pressure[at] + kPressureTolerance)
            failures.push_back({date, where, Invariant::kPressureRises, start.pressure[at], pressure});
    }
}

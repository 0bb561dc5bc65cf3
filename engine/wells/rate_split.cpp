/*
 * Keeps the share words of a well's completion record consistent with its rates: it rescales them
 * to a target, scales them by well or by reservoir, and sums them back into the well's gas rate.
 * The shares are in Mscf/d and the rates in MMscf/d, which is why the code converts by 1000.
 * SetWellReservoirShares and SumWellShares use only the listed connections, which end at the first
 * negative zone index.
 */
#include "engine/wells/rate_split.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"

int ListedConnections(const WellCompletion& completion)
{
    int count = 0;
    // The kMaxWellZones bound stops a full list that has no negative terminator.
    while (count < kMaxWellZones && completion.zone[count] >= 0)
        ++count;
    return count;
}

void SetWellReservoirShares(int well, float rate)
{
    if (!IsWellSlot(well))
        return;
    WellCompletion& completion = g_WellBlock->completion[well];
    // This converts MMscf/d to Mscf/d: 2.5 becomes 2500.
    const double target = static_cast<double>(rate) * 1000.0;
    const int count = ListedConnections(completion);
    if (count == 0)
        return;
    if (count == 1) {
        completion.share[0] = static_cast<float>(target);
        return;
    }
    double sum = 0.0;
    for (int k = 0; k < count; ++k)
        sum += completion.share[k];
    // All-zero shares have no proportions to keep, so they stay at 0 and the target is not booked.
    if (sum == 0.0)
        return;
    // Zones flowing against the rate (gas crossing into a zone below the bottom-hole pressure)
    // keep their shares, and the zones flowing with it take the difference in proportion: scaled
    // by the sum of all shares, a sum near zero multiplied every zone's share, the crossflow too,
    // by thousands.
    const bool producing = target >= 0.0;
    double with = 0.0;
    bool against = false;
    for (int k = 0; k < count; ++k) {
        const double share = completion.share[k];
        if (producing ? share > 0.0 : share < 0.0)
            with += share;
        else if (share != 0.0)
            against = true;
    }
    // For example, shares 3000, 1000 and -500 with a target of 2500 give a sum of 3500 and a
    // with-sum of 4000. The positive shares become 2250 and 750, and -500 stays, which totals
    // 2500.
    if (against && with != 0.0) {
        for (int k = 0; k < count; ++k) {
            const double share = completion.share[k];
            if (producing ? share > 0.0 : share < 0.0)
                completion.share[k] += static_cast<float>((target - sum) * share / with);
        }
        return;
    }
    for (int k = 0; k < count; ++k) {
        if (sum > 0.0)
            completion.share[k] += static_cast<float>((target - sum) * completion.share[k] / sum);
        else
            completion.share[k] += static_cast<float>((target - sum) / count);
    }
}

void ScaleWellShares(int well, float factor)
{
    if (!IsWellSlot(well))
        return;
    WellCompletion& completion = g_WellBlock->completion[well];
    for (int k = 0; k < kMaxWellZones; ++k)
        completion.share[k] *= factor;
}

void ScaleReservoirShares(int reservoir, float factor)
{
    for (int well = 0; well < g_WellCount && well < kMaxWells; ++well) {
        WellCompletion& completion = g_WellBlock->completion[well];
        for (int k = 0; k < kMaxWellZones; ++k) {
            if (completion.zone[k] < 0) {
                // The slot holding the terminator also has its share zeroed before the scan stops.
                completion.share[k] = 0.0f;  // past the end of the list nothing flows
                break;
            }
            if (completion.zone[k] == reservoir)
                completion.share[k] *= factor;
        }
    }
}

float SumWellShares(int well)
{
    if (!IsWellSlot(well))
        return 0.0f;
    const WellCompletion& completion = g_WellBlock->completion[well];
    const int count = ListedConnections(completion);
    double sum = 0.0;
    for (int k = 0; k < count; ++k)
        sum += completion.share[k];
    // The sum is also stored as the well's gas rate, as well as returned.
    g_WellBlock->gasRate[well] = static_cast<float>(sum / 1000.0);
    return g_WellBlock->gasRate[well];
}

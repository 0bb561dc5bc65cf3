#include "engine/wells/rate_stream_shut_ins.h"

#include "model/store/capacities.h"

#include <bitset>

namespace {

struct ShutIns {
    std::bitset<kMaxWells> flowed;  // flowed on a pass of this solve
    std::bitset<kMaxWells> held;    // shut in after it flowed: stays shut for this solve
};

ShutIns g_shutIns;

}  // namespace

void BeginRateStreamShutIns() { g_shutIns = ShutIns{}; }

bool RateStreamShutIn(int well, bool nodeAbove)
{
    if (well < 0 || well >= kMaxWells)
        return nodeAbove;
    const auto w = static_cast<std::size_t>(well);
    if (g_shutIns.held[w])
        return true;
    if (!nodeAbove) {
        g_shutIns.flowed[w] = true;
        return false;
    }
    // A node above the separator pressure on the solve's first passes may be the step before's:
    // the well is held shut in only once it has flowed in this solve and lifted its node above.
    if (g_shutIns.flowed[w])
        g_shutIns.held[w] = true;
    return true;
}

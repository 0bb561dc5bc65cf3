#include "engine/wells/dying_wells.h"

#include "model/store/capacities.h"
#include "model/util/text_utils.h"

#include <bitset>

namespace {

struct DyingWells {
    std::bitset<kMaxWells> flowed;  // flowed on a pass of this solve
    std::bitset<kMaxWells> held;    // died after it flowed: stays shut for this solve
    float flowingAt[kMaxWells]{};   // the node pressure it last flowed at, psig
    float diedAt[kMaxWells]{};      // the node pressure it died at, psig
};

DyingWells g_dying;

bool InRange(int well) { return well >= 0 && well < kMaxWells; }

}  // namespace

void BeginDyingWells()
{
    g_dying.flowed.reset();
    g_dying.held.reset();
}

bool WellHeldDead(int well) { return InRange(well) && g_dying.held[static_cast<std::size_t>(well)]; }

bool NoteTubingWellRate(int well, float rate, float nodePressure)
{
    if (!InRange(well))
        return false;
    const auto w = static_cast<std::size_t>(well);
    if (g_dying.held[w])
        return true;
    if (rate > 0.0f) {
        g_dying.flowed[w] = true;
        g_dying.flowingAt[w] = nodePressure;
        return false;
    }
    // A well that gives nothing on the solve's first passes may be dead at the step before's node
    // pressure: it is held shut in only once it has flowed in this solve and then died.
    if (!g_dying.flowed[w])
        return false;
    g_dying.held[w] = true;
    g_dying.diedAt[w] = nodePressure;
    return true;
}

std::string DyingWellText(int well, const char* wellName, const char* nodeName)
{
    if (!WellHeldDead(well))
        return {};
    const auto w = static_cast<std::size_t>(well);
    // What matters comes first: a long name cuts the line's end off in the Status window.
    return FormatText("%s shut in for the step: it cannot flow against the %.1f psig its own flow lifts %s to "
                      "(%.1f without it)",
                      wellName, g_dying.diedAt[w], nodeName, g_dying.flowingAt[w]);
}

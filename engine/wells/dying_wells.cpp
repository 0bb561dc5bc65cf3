#include "engine/wells/dying_wells.h"

#include "model/store/capacities.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <bitset>
#include <iterator>

namespace {

// A well is held shut in at its second death after a flow within a solve: a single death may be
// the search passing over a pressure at which the well flows on (the opening's first pass runs
// every well against its node's default pressure, and the flow from there lifts the node far above
// where the answer lies); a well that flowed again where the passes took the node without it, and
// died again under its own flow, has shown that no pressure answers both.
constexpr int kDeathsBeforeHeld = 2;

struct DyingWells {
    std::bitset<kMaxWells> flowing;  // flowed on the last pass it was solved on
    std::bitset<kMaxWells> held;     // died often enough after a flow: stays shut for this solve
    int deaths[kMaxWells]{};         // the passes of this solve it died on after a flow
    float flowingAt[kMaxWells]{};    // the node pressure it last flowed at, psig
    float diedAt[kMaxWells]{};       // the node pressure it last died at, psig
};

DyingWells g_dying;

bool InRange(int well) { return well >= 0 && well < kMaxWells; }

}  // namespace

void BeginDyingWells()
{
    g_dying.flowing.reset();
    g_dying.held.reset();
    std::fill(std::begin(g_dying.deaths), std::end(g_dying.deaths), 0);
}

bool WellHeldDead(int well) { return InRange(well) && g_dying.held[static_cast<std::size_t>(well)]; }

bool NoteDyingWellRate(int well, float rate, float nodePressure)
{
    if (!InRange(well))
        return false;
    const auto w = static_cast<std::size_t>(well);
    if (g_dying.held[w])
        return true;
    if (rate > 0.0f) {
        g_dying.flowing[w] = true;
        g_dying.flowingAt[w] = nodePressure;
        return false;
    }
    // A well that gives nothing on the solve's first passes may be dead at the step before's node
    // pressure: only a death after a flow in this solve counts.
    if (!g_dying.flowing[w])
        return false;
    g_dying.flowing[w] = false;
    g_dying.diedAt[w] = nodePressure;
    if (++g_dying.deaths[w] < kDeathsBeforeHeld)
        return false;
    g_dying.held[w] = true;
    return true;
}

std::string DyingWellText(int well, const char* wellName, const char* nodeName)
{
    if (!WellHeldDead(well))
        return {};
    const auto w = static_cast<std::size_t>(well);
    // What matters comes first: a long name cuts the line's end off in the Status window.
    return FormatText("%s shut in for the step: it cannot flow against the %.1f psig its own flow lifts %s to "
                      "(it flowed at %.1f)",
                      wellName, g_dying.diedAt[w], nodeName, g_dying.flowingAt[w]);
}

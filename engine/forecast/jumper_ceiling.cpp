#include "engine/forecast/jumper_ceiling.h"

#include "engine/network/jumper_reach.h"

#include <algorithm>
#include <vector>

namespace {

// A jumper is lowered by what the cut lacked and this much more: the cut-back itself lets a node
// fall short by up to this much before it calls the network overconstrained.
constexpr double kLoweringSlack = 0.04;

struct Ceiling {
    int level;
    int node;
    JumperEnd destination;
    float rate;
};

std::vector<Ceiling> g_ceilings;

Ceiling* CeilingOf(int level, int node, JumperEnd destination)
{
    for (Ceiling& c : g_ceilings)
        if (c.level == level && c.node == node && c.destination.level == destination.level
            && c.destination.node == destination.node)
            return &c;
    return nullptr;
}

}  // namespace

void ForgetJumperCeilings() { g_ceilings.clear(); }

float JumperCeiling(int level, int node, JumperEnd destination)
{
    const Ceiling* c = CeilingOf(level, node, destination);
    return c != nullptr ? c->rate : -1.0f;
}

bool LowerJumpersAbove(int cutLevel, int cutNode, double shortfall)
{
    if (!(shortfall > 0.0))
        return false;
    std::vector<JumperReaching> reaching;
    double total = 0.0;
    ForEachJumperReaching(cutLevel, cutNode, [&](const JumperReaching& j) {
        reaching.push_back(j);
        total += j.record->transferRate;
    });
    if (reaching.empty())
        return false;
    const double lowerBy = shortfall + kLoweringSlack;
    for (const JumperReaching& j : reaching) {
        const double rate = j.record->transferRate;
        const auto lowered = static_cast<float>(std::max(rate - lowerBy * rate / total, 0.0));
        j.record->transferRate = lowered;
        const JumperEnd destination{j.destinationLevel, j.destinationNode};
        if (Ceiling* c = CeilingOf(j.level, j.node, destination))
            c->rate = std::min(c->rate, lowered);
        else
            g_ceilings.push_back({j.level, j.node, destination, lowered});
    }
    return true;
}

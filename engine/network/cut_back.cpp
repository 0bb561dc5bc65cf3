// Cut-back and give-back of a node's excess over its sources, by priority class: class 0 first,
// shares within a class in proportion to what each source can give. Every call counts toward the
// limit of one refresh, so a network that cannot be balanced ends with the overconstrained error
// instead of running on.
#include "engine/network/evaluation_settings.h"
#include "engine/network/node.h"
#include "model/util/simple_exception.h"
#include "model/util/status_messages.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

int g_CutBackCount = 0;

namespace {

constexpr int kPriorityClasses = 10;
constexpr double kCutBackSlack = 0.04;

struct Cuttable {
    ISource* source;
    int priority;
    double rate;
};

struct ClassTotals {
    std::vector<Cuttable> sources;  // the sources with a non-zero cuttable rate, in list order
    double byClass[kPriorityClasses] = {};
    double total = 0.0;
};

ClassTotals CollectCuttable(const std::vector<ISource*>& sources)
{
    ClassTotals t;
    for (ISource* s : sources) {
        const double c = s->GetCuttableRate();
        if (c == 0.0)
            continue;
        const int k = std::clamp(s->GetPriority(), 0, kPriorityClasses - 1);
        t.sources.push_back({s, k, c});
        t.byClass[k] += c;
        t.total += c;
    }
    return t;
}

// Every refresh of a solve that is overconstrained meets it again: the Status window says it once
// a solve.
bool g_saidOverconstrained = false;

// The overconstrained error: its text goes to the Status window once a step, naming the node
// that could not cut back enough (the network pass does not show it), then the exception.
[[noreturn]] void Overconstrained(const CNode& node)
{
    const CSimpleException error(StringNetworkOverconstrained);
    if (!g_saidOverconstrained) {
        g_saidOverconstrained = true;
        AddStatusMessage(std::string(error.GetError()) + " (at " + node.GetName() + ")");
    }
    throw error;
}

void CountCutBack(const CNode& node)
{
    g_CutBackCount += 1;
    if (g_CutBackCount > kMaxCutBacksPerRefresh)
        Overconstrained(node);
}

}  // namespace

void BeginOverconstrainedNotice() { g_saidOverconstrained = false; }

void CNode::CutBack(double amount)
{
    const ClassTotals t = CollectCuttable(m_sources);
    if (t.total + kCutBackSlack < amount) {
        ShowMessageBox(" Not enough available to cut back.  The system is overconstrained.", "Fatal Error", BoxOk);
        Overconstrained(*this);
    }
    CountCutBack(*this);
    for (int k = 0; k < kPriorityClasses; ++k) {
        const double classTotal = t.byClass[k];
        const double share = std::min(classTotal, amount);
        if (share <= 0.0)
            continue;
        for (const Cuttable& c : t.sources) {
            if (c.priority != k)
                continue;
            if (share < g_CutBackTolerance && share <= c.rate) {
                c.source->CutBack(share);
                return;
            }
            c.source->CutBack(c.rate * share / classTotal);
        }
        amount -= share;
        if (std::fabs(amount) < g_CutBackTolerance)
            return;
    }
}

void CNode::GiveBack(double amount)
{
    const ClassTotals t = CollectCuttable(m_sources);
    if (t.total - kCutBackSlack > amount)
        Overconstrained(*this);
    CountCutBack(*this);
    for (int k = 0; k < kPriorityClasses; ++k) {
        const double classTotal = t.byClass[k];
        const double share = std::max(classTotal, amount);
        if (share >= 0.0)
            continue;
        for (const Cuttable& c : t.sources) {
            if (c.priority != k)
                continue;
            if (std::fabs(share) < g_CutBackTolerance && std::fabs(share) <= std::fabs(c.rate)) {
                c.source->CutBack(share);
                return;
            }
            c.source->CutBack(c.rate * share / classTotal);
        }
        amount -= share;
        if (std::fabs(amount) < g_CutBackTolerance)
            return;
    }
}

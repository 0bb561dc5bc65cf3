// Cut-back and give-back of a node's excess over its sources, by priority class: class 0 first,
// shares within a class in proportion to what each source can give. Every call counts toward the
// limit of one refresh, so a network that cannot be balanced ends with the overconstrained error
// instead of running on.
#include "engine/network/evaluation_settings.h"
#include "engine/network/jumper_reach.h"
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
    double limit;  // the most the source can give (GetCuttableLimit), at most its rate
};

struct ClassTotals {
    std::vector<Cuttable> sources;  // the sources with a non-zero cuttable rate, in list order
    double byClass[kPriorityClasses] = {};
    double total = 0.0;
    // What the sources of each class can give at most (their limits), and of all classes.
    double limitByClass[kPriorityClasses] = {};
    double limitTotal = 0.0;
};

// `withLimits`: a cut reads how far each source can really be cut; a give-back needs only the
// cuttable rates.
ClassTotals CollectCuttable(const std::vector<ISource*>& sources, bool withLimits)
{
    ClassTotals t;
    for (ISource* s : sources) {
        const double c = s->GetCuttableRate();
        if (c == 0.0)
            continue;
        const int k = std::clamp(s->GetPriority(), 0, kPriorityClasses - 1);
        // A negative cuttable rate (gas flowing back) keeps its own weight in the class.
        const double limit = withLimits && c > 0.0 ? std::clamp(s->GetCuttableLimit(), 0.0, c) : c;
        t.sources.push_back({s, k, c, limit});
        t.byClass[k] += c;
        t.total += c;
        t.limitByClass[k] += limit;
        t.limitTotal += limit;
    }
    return t;
}

// The cut of `share` over the sources of class k: in proportion to their cuttable rates, except
// that a source never gives more than its limit; what a source at its limit cannot give is spread
// over the others in the same proportion. Without a source at its limit each cut is the
// proportional one, rate x share / class total.
std::vector<double> SharesOfClass(const ClassTotals& t, int k, double share)
{
    std::vector<double> cuts(t.sources.size(), 0.0);
    std::vector<bool> fixed(t.sources.size(), false);  // held at its limit
    double left = share;
    double freeTotal = t.byClass[k];
    for (bool fixedOne = true; fixedOne && freeTotal > 0.0;) {
        fixedOne = false;
        for (std::size_t i = 0; i < t.sources.size(); ++i) {
            const Cuttable& c = t.sources[i];
            if (c.priority != k || fixed[i] || c.rate <= 0.0)
                continue;
            if (c.rate * left / freeTotal > c.limit) {
                fixed[i] = true;
                cuts[i] = c.limit;
                left -= c.limit;
                freeTotal -= c.rate;
                fixedOne = true;
            }
        }
    }
    for (std::size_t i = 0; i < t.sources.size(); ++i) {
        const Cuttable& c = t.sources[i];
        if (c.priority == k && !fixed[i])
            cuts[i] = freeTotal > 0.0 ? c.rate * left / freeTotal : 0.0;
    }
    return cuts;
}

// Every refresh of a solve that is overconstrained meets it again: the Status window says it once
// a solve. A trial pass may meet it and a later pass balance within every limit: the notice (and
// the box of a cut-back that fell short) waits for the solve's answer and is said only when the
// solve is refused for it.
bool g_saidOverconstrained = false;
std::string g_overconstrainedNotice;
bool g_cutBackFellShort = false;  // a cut-back found less to cut than it was asked: the box says so
OverconstrainedCut g_lastOverconstrainedCut;

// The overconstrained error without a notice: the node and what of its cut could not be had are
// kept for the network pass, which lowers the jumpers whose gas reaches the node by it.
[[noreturn]] void ThrowOverconstrainedCut(const CNode& node, double shortfall)
{
    g_lastOverconstrainedCut = {node.Level(), node.Index(), shortfall};
    throw CSimpleException(StringNetworkOverconstrained);
}

// The overconstrained error: the notice naming the node that could not cut back enough (the
// network pass does not show it) is kept for the solve's answer, then the exception.
[[noreturn]] void Overconstrained(const CNode& node, double shortfall)
{
    g_overconstrainedNotice =
        std::string(CSimpleException(StringNetworkOverconstrained).GetError()) + " (at " + node.GetName() + ")";
    ThrowOverconstrainedCut(node, shortfall);
}

void CountCutBack(const CNode& node, double amount)
{
    g_CutBackCount += 1;
    if (g_CutBackCount <= kMaxCutBacksPerRefresh)
        return;
    // Cuts that never take hold where jumper gas passes: the jumpers are lowered by the cut.
    if (amount > 0.0 && JumperGasReaches(node.Level(), node.Index()))
        ThrowOverconstrainedCut(node, amount);
    Overconstrained(node, 0.0);
}

}  // namespace

void BeginOverconstrainedNotice()
{
    g_saidOverconstrained = false;
    g_overconstrainedNotice.clear();
    g_cutBackFellShort = false;
}

void SayOverconstrainedNotice()
{
    if (!g_saidOverconstrained && !g_overconstrainedNotice.empty()) {
        g_saidOverconstrained = true;
        if (g_cutBackFellShort)
            ShowMessageBox(" Not enough available to cut back.  The system is overconstrained.", "Fatal Error", BoxOk);
        AddStatusMessage(g_overconstrainedNotice);
    }
    g_overconstrainedNotice.clear();
    g_cutBackFellShort = false;
}

OverconstrainedCut LastOverconstrainedCut() { return g_lastOverconstrainedCut; }

void CNode::CutBack(double amount)
{
    // The sources' limits, not their outlets, say whether the cut can be had: a node whose outlet
    // carries gas its own sources cannot give up (a split's diverted gas, a well without a maximum
    // rate) would accept a cut here and meet the overconstrained error on passing it upstream.
    const ClassTotals t = CollectCuttable(m_sources, true);
    if (t.limitTotal + kCutBackSlack < amount) {
        // Jumper gas reaching the node is what the cut cannot take: the network pass lowers those
        // jumpers and tries again, and says nothing unless the network stays overconstrained.
        if (JumperGasReaches(Level(), Index()))
            ThrowOverconstrainedCut(*this, amount - t.limitTotal);
        g_cutBackFellShort = true;
        Overconstrained(*this, amount - t.limitTotal);
    }
    CountCutBack(*this, amount);
    for (int k = 0; k < kPriorityClasses; ++k) {
        const double share = std::min(t.limitByClass[k], amount);
        if (share <= 0.0)
            continue;
        const std::vector<double> cuts = SharesOfClass(t, k, share);
        for (std::size_t i = 0; i < t.sources.size(); ++i) {
            const Cuttable& c = t.sources[i];
            if (c.priority != k)
                continue;
            // A share too small to spread is taken from one source, and the class is done. The
            // classes above still take what is left of the cut: a class left with a trace of
            // gas (a source whose wells were all cut leaves a few scf/d of rounding) once ended
            // the cut on that trace, and the node asked the same cut every round until it ran
            // out of cut-backs and was called overconstrained.
            if (share < g_CutBackTolerance && share <= c.limit) {
                c.source->CutBack(share);
                break;
            }
            c.source->CutBack(cuts[i]);
        }
        amount -= share;
        if (std::fabs(amount) < g_CutBackTolerance)
            return;
    }
}

void CNode::GiveBack(double amount)
{
    const ClassTotals t = CollectCuttable(m_sources, false);
    if (t.total - kCutBackSlack > amount)
        Overconstrained(*this, 0.0);
    CountCutBack(*this, 0.0);
    for (int k = 0; k < kPriorityClasses; ++k) {
        const double classTotal = t.byClass[k];
        const double share = std::max(classTotal, amount);
        if (share >= 0.0)
            continue;
        for (const Cuttable& c : t.sources) {
            if (c.priority != k)
                continue;
            // As in a cut: a trace of a class is given to one source and the classes above
            // still give back the rest.
            if (std::fabs(share) < g_CutBackTolerance && std::fabs(share) <= std::fabs(c.rate)) {
                c.source->CutBack(share);
                break;
            }
            c.source->CutBack(c.rate * share / classTotal);
        }
        amount -= share;
        if (std::fabs(amount) < g_CutBackTolerance)
            return;
    }
}

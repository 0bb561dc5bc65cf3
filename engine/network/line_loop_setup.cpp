// The one-time set-up of a line loop after each network build: the walk that finds where the lines
// run together again, and the rewiring that puts the line-loop system in the loop's place. After it
// the graph reads: upstream sources -> system -> (feeder) -> line-loop node -> lines -> nodes of the
// loop -> collector; and system -> reconvergence node.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/network/line_loop_node.h"
#include "model/util/simple_exception.h"

namespace {

// Moves a source that stands for one of `members` to `target`.
class CSourceReplaceMembers : public ISourceReplace {
public:
    CSourceReplaceMembers(const NodeSet& members, CNode* target) : m_members(members), m_target(target) {}
    virtual ~CSourceReplaceMembers() = default;

    bool Replace(ISource* s) override
    {
        for (CNode* member : m_members) {
            if (s->IsSameSource(member)) {
                m_target->AddSource(s);
                s->SetOwner(m_target);
                return true;
            }
        }
        return false;
    }

private:
    const NodeSet& m_members;
    CNode* m_target;
};

// Moves every source to `target`.
class CSourceReplaceAll : public ISourceReplace {
public:
    explicit CSourceReplaceAll(CNode* target) : m_target(target) {}
    virtual ~CSourceReplaceAll() = default;

    bool Replace(ISource* s) override
    {
        m_target->AddSource(s);
        s->SetOwner(m_target);
        return true;
    }

private:
    CNode* m_target;
};

bool IsAbsorbed(ISource* s, const NodeSet& absorbed)
{
    for (CNode* member : absorbed)
        if (s->IsSameSource(member))
            return true;
    return false;
}

bool AllSourcesIn(const CNode& node, const NodeSet& absorbed)
{
    for (ISource* s : node.Sources())
        if (!IsAbsorbed(s, absorbed))
            return false;
    return true;
}

// The names of a list, "A", "A and B", "A, B and C".
std::string JoinNames(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// "Line loop LL1 (level 3), lines to A and B": the node and lines the user has to look at.
std::string LoopLabel(const CNodeLineLoop& loop)
{
    std::vector<std::string> firstNodes;
    for (const auto& line : loop.Lines())
        if (line->Owner() != nullptr)
            firstNodes.push_back(line->Owner()->GetName());
    return "Line loop " + loop.GetName() + " (level " + std::to_string(loop.Level()) + "), lines to "
        + JoinNames(firstNodes);
}

// The loop's set-up stops: the message names the loop, its lines and what breaks the rule.
[[noreturn]] void ThrowPathsDoNotReconverge(const CNodeLineLoop& loop, const std::string& what)
{
    throw CSimpleException(StringLineLoopPaths, LoopLabel(loop) + ": " + what + ".");
}

std::string SourceName(ISource* s)
{
    CNode* upstream = s->UpstreamNode();
    return upstream != nullptr ? upstream->GetName() : std::string("a well");
}

// No node of the frontier has all its gas from the loop: name where other gas joins. A source that
// is a node of the frontier is on the loop's paths and only waits for that node; a node fed that
// way is passed over for one whose waiting is for gas from outside alone (a well, or a node the
// walk never reached), which is where the flow joins the lines.
std::string JoiningFlow(const NodeSet& frontier, const NodeSet& absorbed)
{
    ISource* fallback = nullptr;
    CNode* fallbackNode = nullptr;
    for (CNode* node : frontier) {
        ISource* outside = nullptr;
        bool waitsForFrontier = false;
        for (ISource* s : node->Sources()) {
            if (IsAbsorbed(s, absorbed))
                continue;
            CNode* upstream = s->UpstreamNode();
            if (upstream != nullptr && frontier.count(upstream) != 0)
                waitsForFrontier = true;
            else if (outside == nullptr)
                outside = s;
        }
        if (outside != nullptr && !waitsForFrontier)
            return node->GetName() + " also takes gas from " + SourceName(outside) + " before the lines meet";
        if (outside != nullptr && fallback == nullptr) {
            fallback = outside;
            fallbackNode = node;
        }
    }
    if (fallback != nullptr)
        return fallbackNode->GetName() + " also takes gas from " + SourceName(fallback) + " before the lines meet";
    std::vector<std::string> names;
    for (CNode* node : frontier)
        names.push_back(node->GetName());
    return "the lines run on to " + JoinNames(names) + " and never into one node";
}

}  // namespace

void CNodeLineLoop::Initialise()
{
    const int n = static_cast<int>(m_lines.size());
    // A loop node without lines has nothing to divide and no loop to find.
    if (n == 0)
        return;
    for (auto& line : m_lines)
        line->SetFraction(1.0 / n);

    NodeSet absorbed{this};
    NodeSet frontier;
    AddDownstreamTo(frontier);
    // The frontier loses one node to the absorbed set a round and an absorbed node never comes
    // back to it (a path that runs back into the loop is no reconvergence), so the walk ends.
    if (frontier.count(this) != 0)
        ThrowPathsDoNotReconverge(*this, "a line runs from the loop node back into itself");
    while (frontier.size() > 1) {
        CNode* next = nullptr;
        for (CNode* node : frontier) {
            if (AllSourcesIn(*node, absorbed)) {
                next = node;
                break;
            }
        }
        if (next == nullptr)
            ThrowPathsDoNotReconverge(*this, JoiningFlow(frontier, absorbed));
        frontier.erase(next);
        NodeSet downstream;
        if (!next->AddDownstreamTo(downstream))
            ThrowPathsDoNotReconverge(*this,
                                      "the line through " + next->GetName() + " ends there, before the lines meet");
        absorbed.insert(next);
        for (CNode* node : downstream) {
            if (absorbed.count(node) != 0)
                ThrowPathsDoNotReconverge(
                    *this, "the gas of " + next->GetName() + " runs back into the loop at " + node->GetName());
            frontier.insert(node);
        }
    }
    m_system.Connect(*frontier.begin(), absorbed);
    m_setUp = true;
}

void CNodeLLSystem::Connect(CNode* reconvergence, const NodeSet& absorbed)
{
    std::snprintf(m_name, sizeof m_name, "%s system", m_loop.GetName().c_str());
    m_solver.SetName(m_name);

    CSourceReplaceMembers toCollector(absorbed, &m_collector);
    reconvergence->ReplaceSources(toCollector, this);
    SetOwner(reconvergence);

    CSourceReplaceAll toSystem(this);
    m_loop.ReplaceSources(toSystem, &m_feeder);
    m_feeder.SetOwner(&m_loop);

    for (CNode* node : absorbed)
        node->SetPressureSearch(false);

    m_solver.SetUp();
}

#pragma once
// A node of the network graph. A refresh runs two passes over the nodes: the flow pass
// (EvaluateFlow) recurses upstream through the sources, each node evaluating its sources before it
// balances itself; the pressure pass (EvaluateDownstream) recurses downstream, each node solving
// its pressure after the node it feeds. Both passes find cycles by the evaluation state and report
// them with a CLoopException.
#include "engine/network/network_member.h"
#include "engine/network/source.h"

#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct CompositionRecord;
class CNetwork;
class CNode;

// Nodes ordered by (level, index), so walks over node sets are the same from run to run; nodes
// that have no block slot (level 0) follow by identity.
struct NodeOrder {
    bool operator()(const CNode* a, const CNode* b) const;
};
using NodeSet = std::set<CNode*, NodeOrder>;

// Decides, source by source, whether a source moves away from its node (ReplaceSources).
class ISourceReplace {
public:
    virtual bool Replace(ISource* source) = 0;

protected:
    ~ISourceReplace() = default;
};

// The sums of a node's sources.
struct SourceTotals {
    double gas = 0.0;
    double oil = 0.0;
    double water = 0.0;
    double heatingValue = 1000.0;  // rate-weighted; 1000 without gas
    double co2 = 0.0;
    double c3 = 0.0;  // C3 liquids: Σ rate x C3 yield (liquid-yield mode)
    double c4 = 0.0;
    double residue = 0.0;
};

class CNode : public CNetworkMember {
public:
    enum State : int { Evaluated = 0, Marked = 1, Busy = 2 };

    CNode() = default;
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;
    ~CNode() override;

    // Flow pass: the sources first, then Balance() until it asks for no further round and its
    // sources still send what it summed. A source that a cut moved is marked, so the next round
    // evaluates it again before the node sums it.
    void EvaluateFlow() override;
    // Marks this node and, through its sources, everything upstream (skips a node already marked).
    void MarkDirty();
    // Marks this node and everything downstream of it.
    virtual void MarkDownstreamDirty();
    // Pressure pass: the downstream nodes first, then SolvePressure().
    virtual void EvaluateDownstream();
    virtual double GetPressure() = 0;
    virtual std::string GetName() const = 0;
    // Inserts the node's downstream node(s) into `set`; false when it has none.
    virtual bool AddDownstreamTo(NodeSet& set);
    // Sums the sources and applies the node's limits; true asks for another evaluation round.
    virtual bool Balance() = 0;
    virtual void SolvePressure() = 0;
    // Network build: links the node's outlets to their downstream nodes through
    // CNetwork::Link; false when no link was made (the node is then terminal).
    virtual bool LinkOutlets(CNetwork&) { return false; }

    // The node's block slot: level 1..19 and index 0..299; level 0 and index -1 for nodes of the
    // line-loop solver that have none.
    virtual int Level() const { return 0; }
    virtual int Index() const { return -1; }

    void AddSource(ISource* source)
    {
        m_sources.push_back(source);
        ++s_shapeVersion;
    }
    const std::vector<ISource*>& Sources() const { return m_sources; }
    // Removes every source that `replace` takes away (in order) and then appends `newSource`
    // (when not null).
    void ReplaceSources(ISourceReplace& replace, ISource* newSource);

    // Sums the sources (see SourceTotals). With composition tracking on, `composition` (may be
    // null) receives the rate-weighted mole fractions of the sources.
    SourceTotals SumSources(CompositionRecord* composition);
    // A source's rate differs from what the last SumSources took of it: a cut-back or an
    // evaluation has moved it since, and the node's balance is out of date.
    bool SourcesChangedSinceSum() const;
    // A source's gas, CO2, oil, water or heating value differs from what the last SumSources took
    // of it: the source was balanced again after this node summed it (a split cut back through its
    // primary outlet sends other liquids by its second outlet at the same gas), and what this node
    // passes on is out of date.
    bool StreamsChangedSinceSum() const;

    // Distributes a cut-back (amount > 0) or a give-back (amount < 0) over the sources by priority
    // class 0..9, proportionally within a class. Both count toward the limit of cut-backs in one
    // refresh; beyond it, or when the sources cannot take the amount, the network is
    // overconstrained: CSimpleException(1000).
    void CutBack(double amount);
    void GiveBack(double amount);

    // Counts every change to the sources of any node, and every node destroyed: what a walk over
    // the graph found (UpstreamOrder) stands as long as the count does.
    static std::uint64_t ShapeVersion() { return s_shapeVersion; }

    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    // The pressure search runs for this node (cleared inside a line loop, whose solver sets them).
    bool PressureSearch() const { return m_pressureSearch; }
    void SetPressureSearch(bool on) { m_pressureSearch = on; }
    // The evaluation state and the rates the node last summed.
    void SaveFlows(MemberFlows& flows) const override;
    void LoadFlows(MemberFlows& flows) override;

protected:
    // The node's downstream nodes in the order the pressure pass visits them.
    virtual void DownstreamNodes(std::vector<CNode*>& out) const;
    // Nodes linked below this one whose pressure does not set this node's: the pressure pass and
    // its marks reach them after the node is solved, so a link back from them closes no loop.
    virtual void TiedNodes(std::vector<CNode*>&) const {}
    // Runs once at the end of each evaluation of the node in the flow pass (after the last round).
    virtual void AfterEvaluation() {}

private:
    // Starts the node's evaluation in a pass: false when it is evaluated already. A node met again
    // while it is being evaluated lies on a cycle: it is left evaluated and the cycle is thrown
    // (CLoopException).
    bool BeginEvaluation();

    static inline std::atomic<std::uint64_t> s_shapeVersion = 0;

    int m_state = Marked;
    bool m_pressureSearch = true;
    std::vector<ISource*> m_sources;
    std::vector<double> m_summedRates;  // each source's rate as the last SumSources took it
    // And what it carried: its CO2, oil, water and heating value.
    struct SummedStream {
        double co2, oil, water, heatingValue;
    };
    std::vector<SummedStream> m_summedStreams;
};

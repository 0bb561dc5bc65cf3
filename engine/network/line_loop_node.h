#pragma once
// A line-loop node (LINELOOP) sends its gas into up to ten parallel lines, the branches of its
// equipment record, each naming the first node of one line. The lines must run into one node
// again, the reconvergence node, with no other flow joining them on the way. The split over the
// lines is not set by the user: it follows from every line starting at the same pressure, and the
// line-loop system finds it. The node's Initialise() checks the loop's shape after every network
// build and rewires the graph so that the system stands in for the whole loop.
#include <memory>
#include <vector>

#include "engine/network/line_loop_system.h"
#include "engine/network/node_simple.h"

class CNode;
class CNodeLineLoop;

// The node object of a LINELOOP node at (level, index).
std::unique_ptr<CNode> CreateLineLoopNode(int level, int index);

// One line of a loop: feeds the line's first node with the line's share of the loop node's gas.
class CLineLoopExtra : public COwnedSource {
public:
    CLineLoopExtra(CNodeLineLoop& loop, int line) : m_loop(loop), m_line(line) {}
    virtual ~CLineLoopExtra() = default;

    int Line() const { return m_line; }
    double Fraction() const { return m_fraction; }
    void SetFraction(double fraction) { m_fraction = fraction; }

    void EvaluateFlow() override;
    CNode* UpstreamNode() override;
    double GetRate() override;
    double GetOilRate() override;
    double GetWaterRate() override;
    double GetHeatingValue() override;
    double GetCO2Rate() override;
    // Mole fractions are the loop node's own: a line carries the same gas, only less of it.
    double Component(int k) override;
    double GetC3Yield() override;
    double GetC4Yield() override;
    double GetResidueFraction() override;
    double GetOutletPressure() override;
    bool UsesDownstreamPressure() override { return true; }
    int GetPriority() override { return 9; }
    double GetCuttableRate() override { return 0.0; }
    double GetMultiplier() override { return 1.0; }
    void CutBack(double) override {}
    bool IsSameSource(const CNode* node) override;

private:
    CNodeLineLoop& m_loop;
    double m_fraction = 0.0;
    int m_line;
};

class CNodeLineLoop : public CNodeSimple {
public:
    CNodeLineLoop(int level, int index);
    CNodeLineLoop(const CNodeLineLoop&) = delete;
    CNodeLineLoop& operator=(const CNodeLineLoop&) = delete;
    ~CNodeLineLoop() override;

    // Network build: one CLineLoopExtra per branch of the record that names a node of the
    // blocks (at most ten), linked as a source of that node. False when no line was linked.
    bool LinkOutlets(CNetwork& network) override;
    // After the build: every line's fraction 1/n, the reconvergence node found and the graph
    // rewired around the line-loop system. Throws CSimpleException(1001) when the lines do not
    // run into one node, or another flow joins them first. A node without lines is left as it is.
    void Initialise() override;

    // The lines start at the system's pressure.
    double GetDownstreamPressure() override { return m_system.GetPressure(); }
    bool UsesDownstreamPressure() override { return true; }

    const std::vector<std::unique_ptr<CLineLoopExtra>>& Lines() const { return m_lines; }
    CNodeLLSystem& System() { return m_system; }
    // True after a set-up that found the reconvergence node.
    bool IsSetUp() const { return m_setUp; }
    // With the node's own: each line's fraction and the system's values.
    void SaveFlows(MemberFlows& flows) const override;
    void LoadFlows(MemberFlows& flows) override;

protected:
    // The first node of every line (the extra's owner, which the set-up may have moved to the
    // collector).
    void DownstreamNodes(std::vector<CNode*>& out) const override;

private:
    std::vector<std::unique_ptr<CLineLoopExtra>> m_lines;
    CNodeLLSystem m_system;
    bool m_setUp = false;
};

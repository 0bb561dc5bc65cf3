#pragma once
// A jumper node (JUMPER): a line between two nodes that are not otherwise connected, its near end
// (the node's ordinary downstream assignment) and its far end (the second outlet). The jumper
// control of the network pass moves gas between the two ends through their jumper fields. The
// node is also a node of the network like any other: the gas its own sources (wells, upstream
// nodes) send it flows on through its downstream link, under its maximum, fuel and shrinkage, and
// takes its cuts. The second outlet links it to the far end and carries no gas. The gas it moves
// takes its share of the source end's CO2, oil, water and energy with it, as a split's second
// outlet takes its share of the split's.
#include "engine/network/split_node.h"

class CNodeJumper : public CNodeSplit {
public:
    using CNodeSplit::CNodeSplit;

    // Both links; the node feeds no other node (and delivers its own gas) when its downstream
    // assignment names no node, whatever its far end.
    bool LinkOutlets(CNetwork& network) override;
    // No diverted rate: the node's own gas passes as through a single-outlet node.
    double NetRate(double x) override { return CNodeSimple::NetRate(x); }
    bool DivertsAfterFlare() override { return false; }
    double GetCuttableRate() override { return CNodeOutlet::GetCuttableRate(); }
    // At the start of a refresh (after every node's BeginJumperStreams): the gas the jumper
    // control moves in it brings its source end's CO2, oil, water and energy to its destination
    // end. A record that no longer describes the node's two links moves nothing, as in the control.
    void ShareStream();
    // The node whose stream the jumper takes, the node it brings it to, and its rate (MMscf/d);
    // false when it moves nothing in this refresh.
    struct Ends {
        CNodeSimple* source = nullptr;
        CNodeSimple* destination = nullptr;
        double rate = 0.0;
    };
    bool StreamEnds(Ends& ends) const;
    // The far end's link only ties the two ends together: the jumper control moves the gas through
    // the ends' own balances. Two jumpers whose far ends are each other's nodes are thus no loop.
    bool SecondOutletCarriesGas() const override { return false; }

protected:
    // The near end sets the node's pressure; the far end is only tied to it.
    void DownstreamNodes(std::vector<CNode*>& out) const override;
    void TiedNodes(std::vector<CNode*>& out) const override;
    double CapacityAfterCut(double outlet) override { return CNodeOutlet::CapacityAfterCut(outlet); }
};

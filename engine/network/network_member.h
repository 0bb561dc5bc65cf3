#pragma once
// The base of every object the network owns: the nodes of the CNode family and the wells.
class MemberFlows;

class CNetworkMember {
public:
    virtual ~CNetworkMember() = default;
    // Brings the member's flows up to date (a well's rate is set elsewhere: its version is empty).
    virtual void EvaluateFlow() = 0;
    // Called once on every member after the whole graph of a build exists.
    virtual void Initialise() {}
    // The values the member keeps from its last balance beside the blocks, out and back in the
    // same order (a member that reads everything from the blocks keeps none).
    virtual void SaveFlows(MemberFlows&) const {}
    virtual void LoadFlows(MemberFlows&) {}
};

#pragma once
// Tolerances and counters of the flow pass.

inline constexpr float g_CutBackTolerance = 0.02f;       // an excess above it is cut and re-evaluated
inline constexpr float g_CutBackFineTolerance = 0.001f;  // an excess above it is cut, not re-evaluated
inline constexpr int kMaxCutBacksPerRefresh = 300;

extern int g_RefreshCount;      // refreshes since the last build
extern int g_CutBackCount;      // cut-backs and give-backs in the current refresh
extern float g_LastExcess;      // the last excess a node computed
extern int g_TrackComposition;  // 1: nodes carry the rate-weighted composition of their sources

// A solve begins: a refresh of it that finds the network overconstrained keeps a notice naming
// the node; the solve's caller says it once (SayOverconstrainedNotice) if the solve is refused for
// it, and a solve whose later passes balance within the limits says nothing of it.
void BeginOverconstrainedNotice();
void SayOverconstrainedNotice();

// The node whose cut-back last found the network overconstrained (level 1..19, node 0-based) and
// what of the cut its sources could not give. A refresh that ran out of cut-backs at a node jumper
// gas reaches gives the whole cut it was making there (the cuts never took hold); otherwise a
// refresh out of cut-backs, or a give-back that could not be had, gives 0: no amount says what is
// missing.
struct OverconstrainedCut {
    int level = 0;
    int node = -1;
    double shortfall = 0.0;
};
OverconstrainedCut LastOverconstrainedCut();

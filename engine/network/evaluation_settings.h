#pragma once
// Tolerances and counters of the flow pass.

inline constexpr float g_CutBackTolerance = 0.02f;       // an excess above it is cut and re-evaluated
inline constexpr float g_CutBackFineTolerance = 0.001f;  // an excess above it is cut, not re-evaluated
inline constexpr int kMaxCutBacksPerRefresh = 300;

extern int g_RefreshCount;      // refreshes since the last build
extern int g_CutBackCount;      // cut-backs and give-backs in the current refresh
extern float g_LastExcess;      // the last excess a node computed
extern int g_TrackComposition;  // 1: nodes carry the rate-weighted composition of their sources

// A solve begins: the first refresh of it that finds the network overconstrained says so in the
// Status window, naming the node; the refreshes after it in the same solve do not repeat it.
void BeginOverconstrainedNotice();

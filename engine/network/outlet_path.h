#pragma once
// The path the gas leaving a node takes down the network: its outlet, its outlet's outlet, and on.
// Jumpers ask it where their gas goes: which nodes their gas reaches, and the room it finds there.
#include <functional>

// Calls `visit(level, node)` for each node on the path below (level, node), which must be a node of
// the blocks, nearest first, for at most `maxNodes` of them. The walk ends at an outlet that is not
// a node of the blocks, or where `visit` returns false. Links that turn back on themselves make a
// path without end: `maxNodes` stops it.
void ForEachNodeBelow(int level, int node, int maxNodes, const std::function<bool(int, int)>& visit);

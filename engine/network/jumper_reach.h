#pragma once
// The jumpers whose gas reaches a node. A jumper brings its gas to its destination end, from where
// it flows on through the destination's outlet and the outlets below it; no cut-back can take it
// there (only the destination's own sources can be cut), so a node below short of room for it is
// short because of the jumper, and a smaller jumper rate balances it.
#include "model/store/node_type_data.h"

#include <functional>

// A jumper that moves gas, and the end its gas goes to (level 1..19, node 0-based).
struct JumperReaching {
    int level = 0;
    int node = 0;
    int destinationLevel = 0;
    int destinationNode = 0;
    JumperData* record = nullptr;
};

// Calls `visit` for every jumper of the active levels moving gas (a rate above 0 in a decided
// direction) whose destination's outlets lead to (level, node).
void ForEachJumperReaching(int level, int node, const std::function<void(const JumperReaching&)>& visit);

// True when some jumper's gas reaches (level, node).
bool JumperGasReaches(int level, int node);

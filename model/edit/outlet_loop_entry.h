#pragma once
// The dialogs that choose where a node's second outlet sends what it carries (a split's diverted
// gas, removed CO2, a liquids plant's liquids) refuse a node whose gas already comes to the node:
// what it sends would go round a loop that no delivery node ends, and no step could evaluate the
// network (model/store/node_flow.h). A jumper's far end is no such outlet: a jumper moves gas
// between its two ends either way.

// True, after a "Data Input Error" box naming both nodes, when node (level, node) sending to node
// (toLevel, toNode) would close such a loop (the node itself included). The caller then stores
// nothing and keeps its dialog open.
bool RefuseOutletLoop(int level, int node, int toLevel, int toNode);

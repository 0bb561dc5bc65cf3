#pragma once
// The dialogs that set a node's second outlet (a split's, a CO2 removal node's, a jumper's far end)
// refuse a node on the lines of a line loop before the lines meet again: no other gas may join
// them there, and the network could be built no more, nor any step run (model/store/line_loop_paths.h).

// True, after a "Data Input Error" box naming the node chosen and the loop, when the second outlet
// of node (level, node) sent to node (toLevel, toNode) would join a loop's lines before they meet.
// The caller then stores nothing and keeps its dialog open.
bool RefuseLineLoopEntry(int level, int node, int toLevel, int toNode);

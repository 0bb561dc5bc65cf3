#pragma once
// Where a node's gas goes: the network is a tree from the wells to the delivery nodes, and a link
// that sends a node's gas back into a node upstream of it would close a loop that no delivery node
// ends. The diagram's connect and the project reader both refuse such a link.

// Whether what leaves node (fromLevel, fromNode) reaches node (level, node) through the nodes'
// outlets (downstream links, second outlets and the liquids plants' receivers, which the network
// links as their second outlets), the node itself included.
bool NodeFlowsInto(int fromLevel, int fromNode, int level, int node);

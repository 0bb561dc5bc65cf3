#pragma once
// Every place the model names a network node by (level, index): one enumeration serves both the
// check before a node is deleted (is anything still pointing at it?) and the renumbering after
// (every reference to a later node of its level moves down with that node).
#include "model/store/capacities.h"

#include <cstdint>
#include <functional>

enum class NodeReferenceHolder {
    Well,      // a well's flow-to node
    Node,      // a node's downstream node, second outlet, or a node named by its equipment record
    Contract,  // the node automatic development follows (AUTODRILL)
};

struct NodeReference {
    NodeReferenceHolder holder = NodeReferenceHolder::Node;
    int holderLevel = 0;            // the holding node's level; 0 for a well or the contract node
    int holderIndex = 0;            // the holding node or well
    std::int32_t* level = nullptr;  // the reference itself, in the model
    std::int32_t* node = nullptr;
    // The model acts on it. A reference kept but unused (a second outlet the node's type has no
    // use for, a line-loop slot beyond its count, the contract node with development off) is only
    // kept in step, and reset when the node it names goes.
    bool live = true;
    // Reset to the holding node itself rather than to no node (line-loop slots and a jumper's far
    // end start out naming their own node).
    bool resetsToHolder = false;
};

// Calls `visit` with every reference held by a well or node in use, and the contract node. A
// reference of level 0 or below names no node (a well's "<none>" link, say) but is still visited.
void ForEachNodeReference(const std::function<void(const NodeReference&)>& visit);

// Where the live references to node (level, node) are held, apart from those the node holds itself.
struct NodeReferrers {
    int count[kLevelSlots] = {};  // holders per level; level 0 counts the wells
    bool contract = false;        // automatic development follows the node
    bool any() const;
};
NodeReferrers FindNodeReferrers(int level, int node);

// After node (level, removed) left its level and the later nodes moved down: every reference to a
// later node of that level is lowered by one, one that still names the removed node (an unused
// one) is reset, and the equipment records that name their own node in words 0 and 1 are set to
// their node's new place.
void RenumberNodeReferences(int level, int removed);

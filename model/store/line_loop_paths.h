#pragma once
// Where the lines of the line loops run, as the blocks link them. A loop's lines must run into one
// node again, the meeting node, and no other gas may join them before it: the network build stops
// on a loop that breaks this rule, and every step with it. A second outlet that would send gas into
// a loop's lines is therefore refused where it is made, when a project is read or a dialog stores
// it, and the loops are found here for those checks.
#include <map>
#include <optional>
#include <set>
#include <vector>

struct NodePlace {
    int level = 0;
    int node = 0;
    friend auto operator<=>(const NodePlace&, const NodePlace&) = default;
};

class LineLoopLines {
public:
    // The loops of the blocks as they stand: every LINELOOP node in use with its record.
    LineLoopLines();

    // The loop whose lines gas from node `from` would join before they meet, were it sent to node
    // `to`: the loop node. Nothing when `to` lies on no loop's lines before their meeting node, or
    // when `from` lies on that loop's lines itself (gas the loop carries already).
    std::optional<NodePlace> joinedBy(NodePlace from, NodePlace to) const;

private:
    std::map<NodePlace, std::set<NodePlace>> m_lines;  // by loop node
};

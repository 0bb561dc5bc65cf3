#pragma once
// The network's shape as the last run left it, against which the history finds the changes made
// between steps (model/history/shape_records.h), and the item data a replay holds until the record
// it belongs to. Both are run state: a fresh run forgets them (ResetRunState).
#include <string>
#include <vector>

// A downstream link: a level and a node on it (level 0: none).
struct ShapeLink {
    int level = 0;
    int node = 0;
    bool operator==(const ShapeLink&) const = default;
};

// The wells and the nodes of every level by name, their links, the reservoirs by name.
struct NetworkShape {
    bool noted = false;
    std::vector<std::string> wells;
    std::vector<ShapeLink> wellLinks;
    std::vector<std::vector<std::string>> nodes;  // by level, 1..kMaxLevels (index 0 unused)
    std::vector<std::vector<ShapeLink>> nodeLinks;
    std::vector<std::string> reservoirs;
};

extern NetworkShape g_NotedShape;
// The item data read from ITEMDATA records, waiting for the ADDWELL or ADDNODE record it is for.
extern std::string g_PendingItemData;

// Forgets the shape and the pending item data: the next run only notes the shape (a project read,
// a new project).
void ForgetNetworkShape();

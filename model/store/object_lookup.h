#pragma once
// Looking up wells, nodes and reservoirs by name.
#include <string>
#include <string_view>

enum FindObjectKind : int {
    ObjectNone = 0,
    ObjectWell = 1001,
    ObjectNode = 1002,
    ObjectReservoir = 1003,
};

struct ObjectRef {
    int kind = ObjectNone;
    int level = 0;  // nodes only
    int index = -1;
};

// The first object named exactly `name` (case matters; a name longer than a name field is compared
// as the field would hold it), searching in the order `kind` sets: ObjectNode nodes, reservoirs,
// wells; ObjectReservoir reservoirs, wells, nodes; any other value wells, nodes, reservoirs. Only
// objects in use are searched (nodes of levels 1..g_LevelCount). A name beginning with ';' is
// never found. Changes nothing.
ObjectRef LookupObject(std::string_view name, int kind);

// LookupObject, and the object found becomes the current well, node (level and node) or reservoir.
// Returns its kind, or 0 after posting ">>>name<<<< was not found when looking for an object".
int FindObjectByName(std::string_view name, int kind);

// LookupObject with FindObjectByName's status line for a name found nowhere, leaving the selection
// as it is: for the engine, which never moves the user's selection.
ObjectRef FindObject(std::string_view name, int kind);

// The nodes of levels 1..19, counting up to the first level with no nodes.
int TotalNodeCount();

// The name of node (level, index), or "" when no such node is in use.
std::string NodeNameAt(int level, int index);

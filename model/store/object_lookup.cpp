#include "model/store/object_lookup.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/status_messages.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

bool NameIs(const char (&field)[kNameLength], std::string_view name)
{
    return std::string_view(field, strnlen(field, kNameLength)) == name;
}

ObjectRef FindWell(std::string_view name)
{
    const int count = std::clamp(g_WellCount, 0, kMaxWells);
    for (int w = 0; g_WellBlock && w < count; ++w)
        if (NameIs(g_WellBlock->name[w], name))
            return {ObjectWell, 0, w};
    return {};
}

ObjectRef FindReservoir(std::string_view name)
{
    const int count = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    for (int r = 0; g_ReservoirBlock && r < count; ++r)
        if (NameIs(g_ReservoirBlock->name[r], name))
            return {ObjectReservoir, 0, r};
    return {};
}

ObjectRef FindNode(std::string_view name)
{
    const int levels = std::min({g_LevelCount, g_LevelsAllocated, kMaxLevels});
    for (int level = 1; level <= levels; ++level) {
        const NodeBlock* block = g_NodeBlocks[level];
        const int count = std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel);
        for (int n = 0; block && n < count; ++n)
            if (NameIs(block->name[n], name))
                return {ObjectNode, level, n};
    }
    return {};
}

}  // namespace

ObjectRef LookupObject(std::string_view name, int kind)
{
    if (!name.empty() && name.front() == ';')
        return {};
    name = name.substr(0, kNameLength - 1);  // as a name field would hold it

    using Finder = ObjectRef (*)(std::string_view);
    Finder order[3] = {FindWell, FindNode, FindReservoir};
    if (kind == ObjectNode)
        order[0] = FindNode, order[1] = FindReservoir, order[2] = FindWell;
    else if (kind == ObjectReservoir)
        order[0] = FindReservoir, order[1] = FindWell, order[2] = FindNode;
    for (Finder find : order)
        if (ObjectRef found = find(name); found.kind != ObjectNone)
            return found;
    return {};
}

ObjectRef FindObject(std::string_view name, int kind)
{
    if (!name.empty() && name.front() == ';')
        return {};
    const ObjectRef found = LookupObject(name, kind);
    if (found.kind == ObjectNone)
        AddStatusMessage(">>>" + std::string(name) + "<<<< was not found when looking for an object");
    return found;
}

int FindObjectByName(std::string_view name, int kind)
{
    const ObjectRef found = FindObject(name, kind);
    switch (found.kind) {
    case ObjectWell: g_CurrentWell = found.index; break;
    case ObjectNode:
        g_CurrentLevel = found.level;
        g_CurrentNode = found.index;
        break;
    case ObjectReservoir: g_CurrentReservoir = found.index; break;
    default: break;
    }
    return found.kind;
}

int TotalNodeCount()
{
    int total = 0;
    for (int level = 1; level <= kMaxLevels && g_NodeCounts[level] > 0; ++level)
        total += std::min(g_NodeCounts[level], kMaxNodesPerLevel);
    return total;
}

std::string NodeNameAt(int level, int index)
{
    if (level < 1 || level > kMaxLevels || !g_NodeBlocks[level] || index < 0 || index >= g_NodeCounts[level])
        return {};
    const char* name = g_NodeBlocks[level]->name[index];
    return std::string(name, strnlen(name, kNameLength - 1));
}

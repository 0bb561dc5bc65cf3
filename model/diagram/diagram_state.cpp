/*
 * Holds the diagram's display switches, which start with symbols, connections, background, color
 * and scroll bars on and transfers kept, and looks up an item's stored name by its kind.
 */
#include "model/diagram/diagram_state.h"

#include "model/store/data_store.h"
#include "model/util/text_utils.h"

int g_ShowSymbols = 1;
int g_ShowConnections = 1;
int g_ShowBackground = 1;
int g_IgnoreTransfers = 0;
int g_ShowColor = 1;
int g_ShowScrollBars = 1;
int g_DialogStartItem = 1;

std::string DiagramItemName(const DiagramItem& item)
{
    // Each kind checks that its item is in use before reading the name; an unused item or an
    // unknown kind gives an empty string.
    switch (item.kind) {
    case ItemNode:
        return IsNodeInUse(item.level, item.index) ? std::string(FieldText(g_NodeBlocks[item.level]->name[item.index]))
                                                   : std::string();
    case ItemWell:
        return IsWellInUse(item.index) ? std::string(FieldText(g_WellBlock->name[item.index])) : std::string();
    case ItemReservoir:
        return IsReservoirInUse(item.index) ? std::string(FieldText(g_ReservoirBlock->name[item.index]))
                                            : std::string();
    default: return {};
    }
}

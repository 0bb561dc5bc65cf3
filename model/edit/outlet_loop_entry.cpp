#include "model/edit/outlet_loop_entry.h"

#include "model/store/data_store.h"
#include "model/store/node_flow.h"
#include "platform/ui_services.h"

#include <cstring>
#include <string>

namespace {

std::string NameOf(int level, int node)
{
    const char* name = g_NodeBlocks[level]->name[node];
    return std::string(name, strnlen(name, kNameLength - 1));
}

}  // namespace

bool RefuseOutletLoop(int level, int node, int toLevel, int toNode)
{
    if (!IsNodeInUse(level, node) || !IsNodeInUse(toLevel, toNode) || !NodeFlowsInto(toLevel, toNode, level, node))
        return false;
    const std::string from = NameOf(level, node);
    const std::string to = NameOf(toLevel, toNode);
    const std::string why = toLevel == level && toNode == node
        ? from + " cannot send to itself"
        : from + " cannot send to " + to + ": " + to + " already flows into " + from;
    ShowMessageBox(
        why + ", so what it sends would go round in a loop that no delivery node ends.\nChoose another node.",
        "Data Input Error", BoxOk | BoxIconWarning);
    return true;
}

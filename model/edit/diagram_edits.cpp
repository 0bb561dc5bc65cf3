#include "model/edit/diagram_edits.h"

#include "model/edit/deletion.h"
#include "model/history/grid_edits.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_flow.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

namespace {

constexpr int kStopBox = BoxOk | BoxIconError;

// Stores the link of a well or node to node (toLevel, toNode) and records it by the target's name.
bool StoreLink(const DiagramItem& source, int toLevel, int toNode)
{
    if (!IsNodeInUse(toLevel, toNode))
        return false;
    if (source.kind == ItemWell) {
        if (!IsWellInUse(source.index))
            return false;
        g_WellBlock->flowToLevel[source.index] = toLevel;
        g_WellBlock->flowToNode[source.index] = toNode;
        g_CurrentWell = source.index;
        // The link is stored; the setter, given the keep value, only writes its record.
        SetWellValueAndRecord(WellColumnLink, kKeepGridValue);
    } else if (source.kind == ItemNode) {
        if (!IsNodeInUse(source.level, source.index) || (source.level == toLevel && source.index == toNode))
            return false;
        NodeBlock& b = *g_NodeBlocks[source.level];
        b.flowToLevel[source.index] = toLevel;
        b.flowToNode[source.index] = toNode;
        SetNodeValueAndRecord(source.level, source.index, NodeColumnLink, source.index, kKeepGridValue);
    } else {
        return false;
    }
    g_NetworkChanged = 1;
    MarkProjectEdited();
    return true;
}

}  // namespace

ConnectOutcome ConnectItems(const DiagramItem& source, const DiagramItem& target)
{
    if (source.kind == ItemReservoir) {
        if (target.kind == ItemWell && IsWellInUse(target.index) && IsReservoirInUse(source.index)) {
            g_CurrentWell = target.index;
            SetWellValueAndRecord(WellColumnReservoir, static_cast<float>(source.index + 1));
            g_NetworkChanged = 1;
            MarkProjectEdited();
            return ConnectOutcome::ReservoirTied;
        }
        ShowMessageBox(kReservoirToWellOnlyText, kNetworkModifierCaption, kStopBox);
        return ConnectOutcome::ReservoirRefused;
    }
    if (target.kind == source.kind && target.level == source.level && target.index == source.index) {
        ShowMessageBox(kSameNodeText, kNetworkModifierCaption, kStopBox);
        return ConnectOutcome::SameItem;
    }
    if (target.found() && target.level == 0) {
        ShowMessageBox(kIntoSourceText, kNetworkModifierCaption, kStopBox);
        return ConnectOutcome::IntoSource;
    }
    // A node linked to one of the nodes that already flow into it would send its gas round a loop
    // that no delivery node ends.
    if (source.kind == ItemNode && target.kind == ItemNode
        && NodeFlowsInto(target.level, target.index, source.level, source.index)) {
        const char* from = g_NodeBlocks[source.level]->name[source.index];
        const char* to = g_NodeBlocks[target.level]->name[target.index];
        ShowMessageBox(FormatText(kClosesLoopFormat, from, to, to, from), kNetworkModifierCaption, kStopBox);
        return ConnectOutcome::ClosesLoop;
    }
    if (target.kind == ItemNode && StoreLink(source, target.level, target.index))
        return ConnectOutcome::Connected;
    const int answer = ShowMessageBox(kNoValidNodeText, kNetworkModifierCaption, BoxRetryCancel | BoxIconError);
    return answer == AnswerRetry ? ConnectOutcome::Retry : ConnectOutcome::Cancel;
}

void ItemPosition(const DiagramItem& item, float& x, float& y)
{
    x = y = 0.0f;
    if (item.kind == ItemNode && IsNodeInUse(item.level, item.index)) {
        x = g_NodeBlocks[item.level]->x[item.index];
        y = g_NodeBlocks[item.level]->y[item.index];
    } else if (item.kind == ItemWell && IsWellInUse(item.index)) {
        x = g_WellBlock->x[item.index];
        y = g_WellBlock->y[item.index];
    } else if (item.kind == ItemReservoir && IsReservoirInUse(item.index)) {
        x = g_ReservoirBlock->x[item.index];
        y = g_ReservoirBlock->y[item.index];
    }
}

void MoveItemTo(const DiagramItem& item, float x, float y)
{
    if (item.kind == ItemNode && IsNodeInUse(item.level, item.index)) {
        g_NodeBlocks[item.level]->x[item.index] = x;
        g_NodeBlocks[item.level]->y[item.index] = y;
    } else if (item.kind == ItemWell && IsWellInUse(item.index)) {
        g_WellBlock->x[item.index] = x;
        g_WellBlock->y[item.index] = y;
    } else if (item.kind == ItemReservoir && IsReservoirInUse(item.index)) {
        g_ReservoirBlock->x[item.index] = x;
        g_ReservoirBlock->y[item.index] = y;
    } else {
        return;
    }
    MarkProjectEdited();
}

void MoveTitleTo(float x, float y)
{
    if (!g_ProjectHeader)
        return;
    g_ProjectHeader->titleX = x;
    g_ProjectHeader->titleY = y;
    // Where the user puts the box it stays, even over an item: the diagram no longer finds it a
    // free place.
    g_ProjectHeader->titleMovedByUser = 1;
    MarkProjectEdited();
}

void SelectItem(const DiagramItem& item)
{
    g_DialogStartItem = item.index + 1;
    switch (item.kind) {
    case ItemNode:
        g_CurrentLevel = item.level;
        g_CurrentNode = item.index;
        break;
    case ItemWell: g_CurrentWell = item.index; break;
    case ItemReservoir: g_CurrentReservoir = item.index; break;
    default: break;
    }
}

bool DeleteDiagramItem(const DiagramItem& item)
{
    SelectItem(item);
    switch (item.kind) {
    case ItemNode: g_DeleteKind = DeleteKindNode; return DeleteNode(1);
    case ItemWell: g_DeleteKind = DeleteKindWell; return DeleteWell(1);
    case ItemReservoir: g_DeleteKind = DeleteKindReservoir; return DeleteReservoir(1);
    default: return false;
    }
}

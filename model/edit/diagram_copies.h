#pragma once
// Copying wells, reservoirs and nodes on the diagram: Copy takes an item into the diagram's
// clipboard, which lives outside the model blocks, and Paste adds a new item from it; a
// Ctrl-drop and the Insert commands add a duplicate of an item at once. A new item is given its
// kind's defaults first and then the copied settings, so nothing of an earlier occupant of its
// slot survives; a node gets a copy of its own of the equipment record.
#include "model/diagram/diagram_state.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

union NodeTypeData;

// A copy's name: the source's name with "cpy" appended, or, for a name of 27 characters or more,
// with its last character replaced by "~". A name another item of the kind already has gets
// "_2", "_3", ... so that history records, which name their items, stay unambiguous.
std::string CopiedItemName(std::string_view source, int kind);
// `base`, or, when an item of the kind has that name, `base` with "_2", "_3", ... (cut to fit).
std::string UniqueItemName(const std::string& base, int kind);

// An item taken out of the blocks: its settings, curves and records as they were when copied.
class DiagramClipboard {
public:
    DiagramClipboard();
    ~DiagramClipboard();
    DiagramClipboard(const DiagramClipboard&) = delete;
    DiagramClipboard& operator=(const DiagramClipboard&) = delete;

    // Takes `item` (a node, well or reservoir in use); false, with the clipboard as it was, for
    // anything else.
    bool copy(const DiagramItem& item);
    bool empty() const { return m_item.kind == ItemNone; }
    const DiagramItem& item() const { return m_item; }

    // Adds a new item of the copied kind with the copied settings, placed at the stored position
    // (x, y): a node on level 1, a well, a reservoir. It becomes the current item. Nothing when the
    // clipboard is empty or the block is full (300 nodes on level 1, 300 wells, 200 reservoirs):
    // an empty item then.
    DiagramItem paste(float x, float y) const;

private:
    DiagramItem m_item;
    std::string m_name;               // the name the copy gets
    std::vector<std::byte> m_fields;  // the copied fields, curves and tables
    int m_recordKind = 0;             // a node's equipment record, by value
    NodeTypeData* m_record = nullptr;
};

// Adds a duplicate of `item` at the stored position (x, y), leaving the clipboard alone (the
// Ctrl-drop and the Insert commands). An empty item when nothing was added.
DiagramItem DuplicateItem(const DiagramItem& item, float x, float y);

// Blocks that have room for one more item of a kind.
bool CanAddWell();
bool CanAddNode();  // on level 1
bool CanAddReservoir();

// A new well or level-1 node with its defaults at the stored position (x, y), made current (the
// add modes). An empty item when the block is full.
DiagramItem AddDefaultWell(float x, float y);
DiagramItem AddDefaultNode(float x, float y);

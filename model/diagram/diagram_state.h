#pragma once
// What the network diagram shows and how its items are addressed. Plain C++ over the model blocks,
// shared by the drawing, the hit tests, the editing and the window.
#include <string>

// The diagram's display switches that are not settings of the ini file (g_ShowWhatFlags and
// g_HideTransferNames, the "Ignore Transfer Names" switch, are; model/settings/ini_settings.h).
extern int g_ShowSymbols;      // node, well and reservoir symbols
extern int g_ShowConnections;  // the links between items
extern int g_ShowBackground;   // the project's background picture
extern int g_IgnoreTransfers;  // TRANSFER nodes are left out and their chains drawn as one link
extern int g_ShowColor;        // 0: everything drawn in black on white (for a monochrome printer)
extern int g_ShowScrollBars;   // the diagram window's scroll bars

// The item number (index + 1) at which the well and reservoir dialogs open.
extern int g_DialogStartItem;

// The kinds of item a hit test finds.
enum DiagramItemKind : int {
    ItemNone = 0,
    ItemNode = 1,
    ItemWell = 2,
    ItemReservoir = 3,
};

// The kinds of item that can be added at a point (a duplicate of the current one).
enum AddedItemKind : int {
    AddWell = 6,
    AddNode = 7,
    AddReservoir = 11,
};

// What the left button does on the diagram.
enum DiagramMouseMode : int {
    ModeMove = 1,
    ModeConnect = 2,
    ModeGasRates = 3,    // value boxes of gas rates
    ModePressures = 4,   // value boxes of outlet pressures
    ModeGasSources = 5,  // value boxes of percent gas sources
    ModeAddWell = 6,
    ModeAddNode = 7,
    ModeZoom = 9,
};

// A left-button gesture in progress.
enum DiagramDragState : int {
    DragIdle = 0,
    DragGesture = 1,  // an item drag, a connect drag or a zoom rectangle
    DragTitle = 2,    // the project description box
};

// An item of the diagram: a node (level 1.., index), a well or a reservoir (level 0, index).
struct DiagramItem {
    int kind = ItemNone;
    int level = 0;
    int index = 0;
    bool found() const { return kind != ItemNone; }
    friend bool operator==(const DiagramItem&, const DiagramItem&) = default;
};

// A link found under the cursor: a well's link to its node (kind ItemWell, level 0), or a node's
// downstream link (kind ItemNode, branch -1) or one of its equipment links (branch 0, or the
// line-loop branch).
struct DiagramLink {
    int kind = ItemNone;
    int level = 0;
    int index = 0;
    int branch = -1;
    bool found() const { return kind != ItemNone; }
    friend bool operator==(const DiagramLink&, const DiagramLink&) = default;
};

// The name of an item as the blocks hold it; empty for an item not in use.
std::string DiagramItemName(const DiagramItem& item);

#pragma once
// The frame's menus as data: which pop-up holds each command, its text with its mnemonic, the menu
// sets it appears in, and the commands whose handlers come with later work. The frame builds one
// QAction per command id from this table.
#include <vector>

// The three menu sets of the frame: the main set, the set shown while the network diagram is
// active (with the diagram's own items) and the set of the result chart windows (without
// "&Network Options").
enum MenuSetBit : unsigned {
    MenuSetMain = 1,
    MenuSetNetwork = 2,
    MenuSetGraph = 4,
    MenuSetAll = 7,
};

enum class MenuSet { Main, Network, Graph };

enum class Popup {
    File,
    Edit,
    ScreenOptions,
    DecimalPlaces,  // a sub-menu of "&Screen Options"
    NetworkOptions,
    Project,
    ReportPlot,
    Utilities,
    Window,
    Help,
};

struct MenuEntry {
    Popup popup;
    int id;  // 0: a separator
    const char* text;
    unsigned sets;  // MenuSetBit
    bool checkable;
};

// The pop-ups of the menu bar in their order, with their titles.
struct PopupTitle {
    Popup popup;
    const char* title;
    unsigned sets;
};
const std::vector<PopupTitle>& MenuPopups();

// Every menu item in menu order; separators have id 0.
const std::vector<MenuEntry>& MenuEntries();

// The texts of Print Setup and Print in the chart windows' menu set.
inline constexpr const char* GraphPrintSetupText = "Print Setup";
inline constexpr const char* GraphPrintText = "Print";

// The commands EnableProjectCommands enables and greys with the project.
const std::vector<int>& ProjectCommandIds();

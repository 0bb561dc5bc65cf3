#pragma once
// The value boxes a click shows in the rate, pressure and gas-source modes: one small box beside
// every node and well upstream of the clicked node, holding the value the mode names.
#include "model/diagram/diagram_transforms.h"

#include <string>
#include <vector>

struct ValueBox {
    PixelPoint at;  // where the text starts; the box is drawn around it
    std::string text;
    int characters = 0;  // the box's width in characters
};

// Boxes sit this far right of and above the item's pixel.
inline constexpr int kValueBoxDx = 1;
inline constexpr int kValueBoxDy = -8;

// The boxes of mode 3 (gas rates), 4 (outlet pressures) or 5 (percent gas sources) for node
// (level, node): the nodes that flow into it, each followed by the nodes that flow into that one,
// and so on up the network, then the wells that flow into it. The clicked node gets no box. A
// level of 0 (a well or reservoir) gives none. Each node is visited once, so links that loop back
// cannot make the walk run on.
std::vector<ValueBox> DiagramValueBoxes(int mode, int level, int node);

// The fraction of node (level, node)'s inflow that comes from each of its direct sources, by their
// rates: from node (fromLevel, fromNode), or from well `well`.
double NodeSourceFraction(int level, int node, int fromLevel, int fromNode);
double WellSourceFraction(int level, int node, int well);

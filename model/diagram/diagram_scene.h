#pragma once
// The network diagram as a list of things to draw, worked out from the model blocks: the lines from
// wells to their reservoirs, the links with their arrowheads, a symbol per item, the text labels
// that the display flags ask for, and the project description box. The window's painter draws the
// lists in order; nothing here knows about fonts beyond the sizes it is given.
#include "model/diagram/diagram_geometry.h"

#include <memory>
#include <string>
#include <vector>

// A box of pixels, edges included; empty when right < left or bottom < top.
struct SceneBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < left || bottom < top; }
};

// What the layout needs of the fonts and symbols it is drawn with.
struct SceneMetrics {
    int textHeight = 14;      // the small font's height in pixels
    int charWidth = 8;        // its average character width + 1
    int labelOffset = 12;     // labels start this far right of and below a symbol's centre
    int transferOffset = 3;   // the same beside a transfer's small circle
    int jumperOffset = 7;     // and beside a jumper's ring
    int symbolHalf = 11;      // a symbol reaches this far from its item's centre
    int rightEdge = 0;        // labels end left of this pixel (0: no edge)
    double arrowScale = 1.0;  // arrowhead sizes are multiplied by it (printing)
    // Labels are laid out only for items whose text may reach this box (everywhere when it is
    // empty): a paint of a narrow strip need not format the numbers of thousands of items.
    SceneBox labelBox;
    // The window or page the title box is kept in, clear of the items where it can be
    // (title_placement.h); empty: the box is drawn at its stored position.
    SceneBox titleRoom;
};

// The symbols: a node's type code (0..14), or one of these.
enum SceneSymbolKind : int {
    SymbolWell = 100,
    SymbolStreamWell = 101,  // a well on stream data (deliverability model 2)
    SymbolReservoir = 102,
};

struct SceneSegment {
    PixelPoint from;
    PixelPoint to;
};

struct SceneLink {
    PixelPoint from;
    PixelPoint to;
    ArrowHead arrow;  // not drawn for a plain line
};

struct SceneSymbol {
    int kind = 0;
    PixelPoint at;
};

struct SceneText {
    PixelPoint at;  // the top left of the text
    std::string text;
    int label = -1;  // the item's label the line belongs to (-1: a pipeline detail)
};

// The lines and symbols of the diagram: everything it draws but the labels' texts.
struct DiagramGeometry {
    bool empty = true;  // a project without wells draws nothing
    std::vector<SceneSegment> reservoirLines;
    std::vector<SceneSymbol> reservoirs;
    std::vector<SceneLink> links;           // downstream links and wells' links
    std::vector<SceneLink> equipmentLinks;  // drawn with the node symbols
    std::vector<SceneSymbol> symbols;       // nodes (highest level first), then wells
    bool showTitle = false;
    PixelPoint titleAt;        // where the title box is drawn (title_placement.h)
    double symbolShare = 1.0;  // symbols are drawn at this share of their size (symbol_crowding.h)
    bool plainLinks = false;   // links drawn as single lines without arrowheads (symbol_crowding.h)
};

struct DiagramLayout;

// A layout (diagram_layout.h), shared by the scenes written from it, with its labels' texts.
struct DiagramScene {
    std::shared_ptr<const DiagramLayout> layout;  // none for a project without wells
    std::vector<SceneText> texts;
    int labelCount = 0;
    // Where the title box is drawn: the layout's place for it.
    PixelPoint titleAt;
    // The layout's geometry; an empty one without a layout.
    const DiagramGeometry& geometry() const;
};

class LabelRoom;

// Lays the diagram out for the present extents, drawing area and zoom window. Also keeps, per node,
// the pixel of its outgoing link's arrowhead in the node block (0 when none), where the pipeline
// details are written. With `kept`, the label room of the last layout is used again when its items
// are where they were (label_room.h), and replaced by this layout's otherwise.
DiagramScene BuildDiagramScene(const SceneMetrics& metrics, LabelRoom* kept = nullptr);

// The scene of a layout: its geometry with the labels that the display flags ask for, fitted to
// `room` and written from the present rates and pressures. `room` holds the layout's label items
// (the layout's own room, or one kept with what its fits have found). The layout's arrowhead pixels
// must be in the node blocks (MarkArrowPositions), as the pipeline details start there.
DiagramScene LabelDiagram(std::shared_ptr<const DiagramLayout> layout, const SceneMetrics& metrics,
                          const LabelRoom& room);

// One line of an item's label: its text and how far left of the label's column it starts.
struct LabelLine {
    std::string text;
    int shiftLeft = 0;
};

// The label lines of a node and of a well by the display flags (g_ShowWhatFlags).
// Lines that crowd a neighbour are left out (label_room.h); the full label is shown on hover.
std::vector<LabelLine> NodeLabelLines(int level, int node);
std::vector<LabelLine> WellLabelLines(int well);
// What hovering over an item shows: its whole label (its name at least), one line to a line.
std::string DiagramHoverText(int kind, int level, int index);
// The lines those give, counted without formatting them.
int NodeLabelLineCount();
int WellLabelLineCount(int well);

// A rate in the views' right-aligned number format: "%6.<decimal places>f".
std::string RightNumberText(double value);

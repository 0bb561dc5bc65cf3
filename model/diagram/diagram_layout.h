#pragma once
// The diagram's layout apart from its labels' texts: where every line, link, arrowhead and symbol
// lies, where each item's label is anchored and the room the labels may take. A step changes the
// rates and pressures the labels show and nothing here (unless a flow turns round), so the window
// keeps a layout from one paint to the next and only writes the labels again.
//
// A layout is worked out from the model blocks, the display switches, the extents, the zoom window
// and the font sizes; DiagramLayoutInputs() lists every value it reads, so that two equal lists
// give equal layouts. BuildDiagramScene() is LayOutDiagram() followed by LabelDiagram()
// (diagram_scene.h).
#include "model/diagram/diagram_scene.h"
#include "model/diagram/label_room.h"
#include "model/store/capacities.h"

#include <cstdint>
#include <memory>
#include <vector>

// A well's two-pressure label line is written this much further left, so that it stays readable.
inline constexpr int kTwoPressureShift = 30;
// Label lines lie this much closer together than the font's height.
inline constexpr int kLabelLineTighten = 2;
// A pipeline's details (diameter, length, gradient) are written beside its arrowhead in this many
// lines, this much closer together than the font's height.
inline constexpr int kPipelineDetailLines = 3;
inline constexpr int kPipelineDetailTighten = 4;

// A TRANSFER node without a label (transfers ignored, or their names hidden).
bool IsTransferUnnamed(int type);
// How far right of and below a node's centre its label starts.
int NodeLabelOffset(int type, const SceneMetrics& m);

// Where a node's outgoing link has its arrowhead: kept in the node block (diagramX, diagramY),
// where the pipeline details are written.
struct ArrowMark {
    int level = 0;
    int node = 0;
    float x = 0.0f;
    float y = 0.0f;
};

struct DiagramLayout {
    DiagramGeometry geometry;
    std::vector<ArrowMark> arrowMarks;
    // Every item's label room, in the order the labels are added: the reservoirs (when shown), the
    // nodes from the highest level down, the wells; and the item's anchor by the same number.
    LabelRoom room;
    std::vector<PixelPoint> anchors;
    int firstNode[kLevelSlots] = {};
    int firstWell = 0;
    // The title box's place as last worked out for this layout, and the labels' names' lengths it
    // was worked out for (title_placement.h): a step's paint finds it here rather than anew.
    struct TitlePlace {
        bool found = false;
        std::vector<int> nameChars;
        PixelPoint at;
    };
    mutable TitlePlace titlePlace;

    explicit DiagramLayout(LabelRoom emptyRoom) : room(std::move(emptyRoom)) {}
};

// True when the project has something to draw (a project without wells draws nothing).
bool DiagramHasItems();

// Works out the extents of the stored positions for a layout (moving negative positions into the
// drawing, as ComputeNetworkExtents does); the first step of every layout, before the three below.
void PrepareDiagramExtents();

// Every value a layout for these metrics reads, one after another (the labels' box aside, which
// only picks the labels to write).
std::vector<std::uint32_t> DiagramLayoutInputs(const SceneMetrics& metrics);

// Lays the diagram out for the present extents, drawing area and zoom window.
std::shared_ptr<const DiagramLayout> LayOutDiagram(const SceneMetrics& metrics);

// The characters of each label's name, in the order of the layout's labels (0 for an item
// without a label or a name).
std::vector<int> LabelNameChars(const DiagramLayout& layout);

// Writes the layout's arrowhead pixels into the node blocks (every drawn node's afresh: 0 where it
// has none), as laying it out does.
void MarkArrowPositions(const DiagramLayout& layout);

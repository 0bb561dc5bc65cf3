#pragma once
// The window's diagram layout (model/diagram/diagram_layout.h), kept from one paint to the next
// with the list of values it was worked out from. A paint whose values are the same (a step that
// changes only the rates and pressures) lays nothing out again and writes only the labels; any
// difference (an item moved, added or renamed into a new label room, a zoom, a resize, a flow that
// turned round, a display switch) lays the diagram out afresh. Either way the scene is the one
// BuildDiagramScene() gives.
#include "model/diagram/diagram_scene.h"
#include "model/diagram/label_room.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class DiagramLayoutCache {
public:
    // The scene for these metrics, as BuildDiagramScene(metrics, kept) makes it with a room kept
    // from the last paint.
    DiagramScene scene(const SceneMetrics& metrics);

    // Lets go of the layout and the labels' room (the next scene lays the diagram out again).
    void clear();

    // How many times the diagram has been laid out.
    int layoutCount() const { return m_laidOut; }
    // The memory the layout's inputs take (the layout itself is shared with the scenes).
    std::size_t bytes() const { return m_inputs.capacity() * sizeof(std::uint32_t); }

private:
    std::vector<std::uint32_t> m_inputs;  // what m_layout was worked out from
    std::shared_ptr<const DiagramLayout> m_layout;
    // The labels' room of m_layout's items, with what its fits have found (label_room.h): kept
    // through new layouts whose label items are where they were.
    std::unique_ptr<LabelRoom> m_room;
    int m_laidOut = 0;
};

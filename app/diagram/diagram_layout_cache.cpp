#include "app/diagram/diagram_layout_cache.h"

#include "model/diagram/diagram_layout.h"

DiagramScene DiagramLayoutCache::scene(const SceneMetrics& metrics)
{
    if (!DiagramHasItems())
        return {};
    PrepareDiagramExtents();
    std::vector<std::uint32_t> inputs = DiagramLayoutInputs(metrics);
    if (!m_layout || inputs != m_inputs) {
        m_layout = LayOutDiagram(metrics);
        m_inputs = std::move(inputs);
        ++m_laidOut;
        if (!m_room || !m_room->sameItems(m_layout->room))
            m_room = std::make_unique<LabelRoom>(m_layout->room);
    }
    MarkArrowPositions(*m_layout);
    return LabelDiagram(m_layout, metrics, *m_room);
}

void DiagramLayoutCache::clear()
{
    m_layout.reset();
    std::vector<std::uint32_t>().swap(m_inputs);
    m_room.reset();
}

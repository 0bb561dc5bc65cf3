// The diagram's layout and the list of values it is worked out from, on the example field (which
// has a split, a jumper, a line loop and a dew-point control): the window keeps a layout while the
// list stays the same, so every change that changes the layout must change the list, and a step,
// which changes only the numbers the labels show, must leave it as it was.
#include "tests/model/diagram/diagram_items.h"
#include "tests/model/diagram/example_diagram.h"

#include "model/diagram/diagram_layout.h"
#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_zoom.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/node_type_data.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 700;

bool operator==(PixelPoint a, PixelPoint b) { return a.x == b.x && a.y == b.y; }

bool SameLinks(const std::vector<SceneLink>& a, const std::vector<SceneLink>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].from == b[i].from) || !(a[i].to == b[i].to) || a[i].arrow.drawn != b[i].arrow.drawn
            || a[i].arrow.size != b[i].arrow.size)
            return false;
    return true;
}

bool SameSymbols(const std::vector<SceneSymbol>& a, const std::vector<SceneSymbol>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || !(a[i].at == b[i].at))
            return false;
    return true;
}

// Two layouts that draw and label alike.
bool SameLayout(const DiagramLayout& a, const DiagramLayout& b)
{
    const DiagramGeometry& g = a.geometry;
    const DiagramGeometry& h = b.geometry;
    bool same = g.empty == h.empty && g.showTitle == h.showTitle && g.titleAt == h.titleAt
        && g.symbolShare == h.symbolShare && g.reservoirLines.size() == h.reservoirLines.size()
        && SameSymbols(g.reservoirs, h.reservoirs) && SameSymbols(g.symbols, h.symbols) && SameLinks(g.links, h.links)
        && SameLinks(g.equipmentLinks, h.equipmentLinks) && a.anchors.size() == b.anchors.size()
        && a.arrowMarks.size() == b.arrowMarks.size() && a.firstWell == b.firstWell && a.room.sameItems(b.room);
    for (std::size_t i = 0; same && i < g.reservoirLines.size(); ++i)
        same = g.reservoirLines[i].from == h.reservoirLines[i].from && g.reservoirLines[i].to == h.reservoirLines[i].to;
    for (std::size_t i = 0; same && i < a.anchors.size(); ++i)
        same = a.anchors[i] == b.anchors[i];
    for (std::size_t i = 0; same && i < a.arrowMarks.size(); ++i)
        same = a.arrowMarks[i].level == b.arrowMarks[i].level && a.arrowMarks[i].node == b.arrowMarks[i].node
            && a.arrowMarks[i].x == b.arrowMarks[i].x && a.arrowMarks[i].y == b.arrowMarks[i].y;
    return same;
}

class DiagramLayoutTest : public ExampleDiagramTest {
protected:
    void SetUp() override
    {
        ExampleDiagramTest::SetUp();
        reopen();
    }

    void reopen()
    {
        ASSERT_NO_FATAL_FAILURE(openExample(ShowNames | ShowCurrentGasRates | ShowOutletPressures | ShowReservoirs
                                            | ShowReservoirNames | ShowCAndNFactors | ShowProjectDescription));
        metrics = SceneMetrics{};
        metrics.rightEdge = kClientWidth;
    }

    struct Laid {
        std::vector<std::uint32_t> inputs;
        std::shared_ptr<const DiagramLayout> layout;
    };

    // The inputs and the layout, as the window works them out before it paints.
    Laid layOut() const
    {
        SetScreenDrawingArea(kClientWidth, kClientHeight);
        PrepareDiagramExtents();
        return {DiagramLayoutInputs(metrics), LayOutDiagram(metrics)};
    }

    static NodeTypeData& Record(const DiagramItem& node)
    {
        NodeTypeData* record = g_NodeBlocks[node.level]->record[node.index];
        EXPECT_NE(record, nullptr);
        return *record;
    }

    static DiagramItem Node(const char* name) { return NamedItem(name, ObjectNode); }
    static DiagramItem Well(const char* name) { return NamedItem(name, ObjectWell); }
    static DiagramItem Reservoir(const char* name) { return NamedItem(name, ObjectReservoir); }

    SceneMetrics metrics;
};

TEST_F(DiagramLayoutTest, EveryChangeOfTheLayoutChangesWhatItIsWorkedOutFrom)
{
    auto node = [](const char* name) -> NodeBlock& { return *g_NodeBlocks[Node(name).level]; };
    auto index = [](const char* name) { return Node(name).index; };
    const int well = Well("N-01").index;
    struct Change {
        const char* note;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a node moved across", [&] { node("G2").x[index("G2")] += 0.03f; }},
        {"a node moved down", [&] { node("G2").y[index("G2")] += 0.03f; }},
        {"a well moved across", [&] { g_WellBlock->x[well] += 0.03f; }},
        {"a reservoir moved down", [&] { g_ReservoirBlock->y[Reservoir("NORTH").index] += 0.03f; }},
        {"the description box moved", [&] { g_ProjectHeader->titleY += 0.02f; }},
        {"a node linked elsewhere",
         [&] {
             node("G1").flowToNode[index("G1")] = node("G1").flowToNode[index("G1")] == index("G2") ? 0 : index("G2");
         }},
        {"a well linked elsewhere",
         [&] {
             const int other = g_WellBlock->flowToNode[well] == 0 ? 1 : 0;
             g_WellBlock->flowToLevel[well] = 1;
             g_WellBlock->flowToNode[well] = other;
         }},
        {"a split's second outlet elsewhere",
         [&] {
             const DiagramItem split = Node("SPL");
             const DiagramItem to = Node("VENT");
             g_NodeBlocks[split.level]->secondOutletLevel[split.index] = to.level;
             g_NodeBlocks[split.level]->secondOutletNode[split.index] = to.index;
         }},
        {"a dew-point control's products elsewhere",
         [&] {
             const DiagramItem to = Node("G5");
             Record(Node("DEW1")).dewPoint.productLevel = to.level;
             Record(Node("DEW1")).dewPoint.productNode = to.index;
         }},
        {"a line loop's branch elsewhere",
         [&] {
             const DiagramItem to = Node("VENT");
             LineLoopData& loop = Record(Node("LL1")).lineLoop;
             loop.branchLevel[0] = to.level;
             loop.branchNode[0] = to.index;
         }},
        {"a jumper turned round",
         [&] { Record(Node("JMP")).jumper.direction = Record(Node("JMP")).jumper.direction == 0 ? 1 : 0; }},
        {"a node's downstream node's gas turned round",
         [&] {
             const NodeBlock& g1 = node("G1");
             g_NodeBlocks[g1.flowToLevel[index("G1")]]->outletRate[g1.flowToNode[index("G1")]] = -1.0f;
         }},
        {"a well's gas turned round", [&] { g_WellBlock->rteMaxWell[well] = -1.0f; }},
        {"a well on another reservoir",
         [&] {
             g_WellBlock->firstReservoir[well] =
                 Reservoir("NORTH").index == g_WellBlock->firstReservoir[well] ? -1 : Reservoir("NORTH").index;
         }},
        {"a well on stream data", [&] { g_WellBlock->deliverabilityModel[well] = WellUseStreamData; }},
        {"a node made a transfer", [&] { node("G2").nodeType[index("G2")] = NodeTransfer; }},
        {"a well added", [&] { ++g_WellCount; }},
        {"symbols hidden", [&] { g_ShowSymbols = 0; }},
        {"links hidden", [&] { g_ShowConnections = 0; }},
        {"reservoirs hidden", [&] { g_ShowWhatFlags &= ~ShowReservoirs; }},
        {"rates hidden", [&] { g_ShowWhatFlags &= ~ShowCurrentGasRates; }},
        {"zoomed in",
         [&] {
             ZoomInAtPoint({kClientWidth / 2, kClientHeight / 2});
         }},
        {"a wider font", [&] { ++metrics.charWidth; }},
        {"a taller font", [&] { ++metrics.textHeight; }},
        {"labels end further left", [&] { metrics.rightEdge -= 200; }},
        {"larger arrowheads", [&] { metrics.arrowScale = 2.0; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.note);
        reopen();
        const Laid before = layOut();
        change.make();
        const Laid after = layOut();
        EXPECT_FALSE(SameLayout(*before.layout, *after.layout)) << "the change is not one the layout shows";
        EXPECT_NE(after.inputs, before.inputs);
    }
}

TEST_F(DiagramLayoutTest, AStepLeavesWhatTheLayoutIsWorkedOutFromAsItWas)
{
    const Laid before = layOut();
    step(30.0f);
    const Laid after = layOut();
    EXPECT_EQ(after.inputs, before.inputs);
    EXPECT_TRUE(SameLayout(*before.layout, *after.layout));
}

}  // namespace

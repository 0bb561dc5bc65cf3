// Which side of a node its label takes: below and right unless the links cross it there and fewer
// cross it above. On the example the sales point's label stood under the three lines arriving from
// the plants below and to its right.
#include "tests/model/diagram/diagram_items.h"
#include "tests/model/diagram/example_diagram.h"

#include "model/diagram/diagram_layout.h"
#include "model/diagram/diagram_transforms.h"
#include "model/diagram/diagram_zoom.h"
#include "model/diagram/label_side.h"
#include "model/edit/diagram_edits.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"

#include <string>
#include <vector>

namespace {

TEST(SegmentMeetsBox, CrossingTouchingAndPassingBy)
{
    const SceneBox box{10, 10, 20, 20};
    struct Case {
        const char* note;
        PixelPoint a, b;
        bool meets;
    } cases[] = {
        {"straight through", {0, 15}, {30, 15}, true},
        {"diagonally through", {0, 0}, {30, 30}, true},
        {"ends inside", {15, 15}, {40, 40}, true},
        {"touches a corner", {0, 20}, {20, 0}, true},
        {"passes by a corner", {0, 19}, {9, 28}, false},
        {"stops short", {0, 15}, {9, 15}, false},
        {"above it", {0, 5}, {30, 5}, false},
        {"across the corner's diagonal outside", {25, 0}, {40, 20}, false},
        {"a point inside", {12, 12}, {12, 12}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentMeetsBox(c.a, c.b, box), c.meets) << c.note;
        EXPECT_EQ(SegmentMeetsBox(c.b, c.a, box), c.meets) << c.note << " (reversed)";
    }
    EXPECT_FALSE(SegmentMeetsBox({0, 0}, {30, 30}, SceneBox{})) << "an empty box";
}

TEST(NodeLabelPlace, TheLabelGoesWhereFewerLinksRun)
{
    const SceneMetrics m;
    constexpr int kNodeX = 200;
    constexpr int kNearTheLeftEdge = 30;
    const PixelPoint node{kNodeX, 200};
    const int lines = 2;
    const int pitch = m.textHeight - 2;
    // Links arriving at the node from below on either side, and leaving it up on either side.
    const SceneLink belowRight{{300, 260}, node, {}};
    const SceneLink farBelowRight{{330, 300}, node, {}};
    const SceneLink upRight{node, {300, 140}, {}};
    const SceneLink upLeft{node, {100, 140}, {}};
    const SceneLink elsewhere{{0, 0}, {50, 0}, {}};
    // The node's own symbol, which its label never counts, and other items' symbols above it on
    // either side, where its raised label would stand on them.
    const SceneSymbol own{SymbolWell, node};
    const SceneSymbol symbolAboveRight{SymbolWell, {node.x + 30, node.y - 25}};
    const SceneSymbol symbolAboveLeft{SymbolWell, {node.x - 50, node.y - 25}};
    // A neighbour dragged up against the node, where its label would stand.
    const SceneSymbol symbolBelowRight{SymbolWell, {node.x + 20, node.y + 12}};
    // A node at the drawing's left edge has no room on its left: with symbols below right and above
    // it, its label moves right along its line.
    const PixelPoint edgeNode{kNearTheLeftEdge, node.y};
    const SceneSymbol edgeBelowRight{SymbolWell, {edgeNode.x + 20, edgeNode.y + 12}};
    const SceneSymbol edgeAbove{SymbolWell, {edgeNode.x + 10, edgeNode.y - 25}};
    const SceneSymbol edgeAboveRight{SymbolWell, {edgeNode.x + 60, edgeNode.y - 25}};
    // Where the whole label finds no place, above it and all along its line, but its name does:
    // just above the node, under a symbol that stands in the way of the label's second line.
    const SceneSymbol edgeHighAbove{SymbolWell, {edgeNode.x + 40, edgeNode.y - 45}};
    const SceneSymbol edgeAlongTheLine{SymbolWell, {edgeNode.x + 70, edgeNode.y + 30}};
    enum Side { Below, AboveRight, AboveLeft, BelowLeft, BelowMovedRight };
    struct Case {
        const char* note;
        std::vector<SceneLink> links;
        Side side;
        std::vector<SceneSymbol> symbols{};
        int nodeX = kNodeX;
        int freeLines = lines;  // the lines the place found is free for
    } cases[] = {
        {"no link near", {elsewhere}, Below},
        {"links only from below", {belowRight, farBelowRight}, AboveRight},
        {"one below, one above right", {belowRight, upRight}, AboveLeft},
        {"one below, one above on each side", {belowRight, upRight, upLeft}, Below},
        {"two below, one above right", {belowRight, farBelowRight, upRight}, AboveLeft},
        {"two below, one above on each side", {belowRight, farBelowRight, upRight, upLeft}, AboveRight},
        {"only one going up", {upRight}, Below},
        {"links only from below, the node's own symbol", {belowRight, farBelowRight}, AboveRight, {own}},
        {"links only from below, a symbol above right", {belowRight, farBelowRight}, AboveLeft, {symbolAboveRight}},
        {"links only from below, symbols above on both sides",
         {belowRight, farBelowRight},
         Below,
         {symbolAboveRight, symbolAboveLeft}},
        {"a symbol where the label stands", {elsewhere}, AboveRight, {symbolBelowRight}},
        {"a symbol where the label stands, links above right", {upRight}, AboveLeft, {symbolBelowRight}},
        {"symbols where the label stands and above",
         {elsewhere},
         BelowLeft,
         {symbolBelowRight, symbolAboveRight, symbolAboveLeft}},
        {"symbols where the label stands and above, no room on the left",
         {elsewhere},
         BelowMovedRight,
         {edgeBelowRight, edgeAbove, edgeAboveRight},
         kNearTheLeftEdge},
        {"no place for the whole label, one for its name above",
         {elsewhere},
         AboveRight,
         {edgeBelowRight, edgeHighAbove, edgeAlongTheLine},
         kNearTheLeftEdge,
         1},
    };
    for (const Case& c : cases) {
        const PixelPoint at{c.nodeX, node.y};
        const LinkCrossings crossings({&c.links});
        const SymbolCells symbols({&c.symbols}, m.symbolHalf);
        const LabelPlace place = NodeLabelPlace(at, m.labelOffset, lines, pitch, m, crossings, symbols);
        const Side side = place.rise == 0 ? (place.moveLeft == 0      ? Below
                                                 : place.moveLeft > 0 ? BelowLeft
                                                                      : BelowMovedRight)
                                          : (place.moveLeft == 0 ? AboveRight : AboveLeft);
        EXPECT_EQ(side, c.side) << c.note;
        // Wherever it goes, the label stands on the drawing and on no other item's symbol.
        const int left = at.x + m.labelOffset - place.moveLeft;
        const int top = at.y + m.labelOffset + 1 - place.rise;
        EXPECT_GE(left, 0) << c.note;
        const SceneBox label{left, top, left + 10 * m.charWidth - 1,
                             top + (c.freeLines - 1) * pitch + m.textHeight - 1};
        EXPECT_FALSE(symbols.meets(label, at)) << c.note;
        if (place.rise > 0) {
            // The raised label ends above the node's centre, clear of its symbol, and a label on
            // the left ends left of the symbol.
            const int bottom = node.y + m.labelOffset + 1 - place.rise + (c.freeLines - 1) * pitch + m.textHeight;
            EXPECT_LE(bottom, node.y - m.symbolHalf) << c.note;
        }
        if (place.moveLeft > 0) {
            EXPECT_LE(node.x + m.labelOffset - place.moveLeft + 10 * m.charWidth, node.x - m.symbolHalf) << c.note;
        }
    }
}

TEST(NodeLabelPlace, AtTheTopOfTheDrawingTheLabelStaysOnIt)
{
    const SceneMetrics m;
    const int pitch = m.textHeight - 2;
    const int height = pitch + m.textHeight;  // two lines
    for (const int nodeY : {200, height, 5}) {
        const PixelPoint node{200, nodeY};
        const std::vector<SceneLink> links{{{300, nodeY + 60}, node, {}}, {{330, nodeY + 100}, node, {}}};
        const LinkCrossings crossings({&links});
        const std::vector<SceneSymbol> none;
        const LabelPlace place = NodeLabelPlace(node, m.labelOffset, 2, pitch, m, crossings, SymbolCells({&none}, 0));
        ASSERT_GT(place.rise, 0) << nodeY;
        const int top = node.y + m.labelOffset + 1 - place.rise;
        EXPECT_EQ(top, std::max(0, nodeY - m.labelOffset - height)) << nodeY;
    }
}

TEST(LinkCrossings, ALinkFiledInManyCellsIsCountedOnce)
{
    // A long link through many cells, and one too long to file in cells.
    const std::vector<SceneLink> links{{{0, 100}, {600, 100}, {}}, {{-20000, 110}, {20000, 110}, {}}};
    const LinkCrossings crossings({&links});
    EXPECT_EQ(crossings.count({0, 90, 600, 120}), 2);
    EXPECT_EQ(crossings.count({0, 101, 600, 109}), 0);
}

constexpr int kClientWidth = 560;
constexpr int kClientHeight = 330;

class SalesLabelTest : public ExampleDiagramTest {
protected:
    void SetUp() override
    {
        ExampleDiagramTest::SetUp();
        openExample(ShowNames | ShowCurrentGasRates | ShowOutletPressures);
    }
};

TEST_F(SalesLabelTest, TheSalesPointsLabelIsCrossedByNoLink)
{
    // The window sizes of a laptop's first screen and of a larger one.
    for (const auto& [width, height] : {std::pair{kClientWidth, kClientHeight}, std::pair{1000, 700}}) {
        SCOPED_TRACE(width);
        SetScreenDrawingArea(width, height);
        SceneMetrics metrics;
        metrics.rightEdge = width;
        const DiagramScene scene = BuildDiagramScene(metrics);
        const PixelPoint sales = ItemPixel(NamedItem("SALES", ObjectNode));
        int label = -1;
        for (const SceneText& text : scene.texts)
            if (text.text == "SALES")
                label = text.label;
        ASSERT_GE(label, 0) << "the sales point shows no name";
        int lines = 0;
        for (const SceneText& text : scene.texts) {
            if (text.label != label)
                continue;
            ++lines;
            const SceneBox box{text.at.x, text.at.y, text.at.x + static_cast<int>(text.text.size()) * metrics.charWidth,
                               text.at.y + metrics.textHeight - 1};
            if (text.text == "SALES") {
                EXPECT_LT(box.bottom, sales.y) << "the name is not above the node";
            }
            for (const auto* links : {&scene.geometry().links, &scene.geometry().equipmentLinks})
                for (const SceneLink& link : *links)
                    EXPECT_FALSE(SegmentMeetsBox(link.from, link.to, box))
                        << "'" << text.text << "' crossed by the link from " << link.from.x << "," << link.from.y;
        }
        EXPECT_GE(lines, 2) << "the name and the rate";
    }
}

// A node dragged a little way keeps its name: its label is not raised onto the symbol of the node
// above it (the example's G2 dragged 20 pixels right stood its raised label on LL1's symbol, and
// the label room then left it no line at all). Wherever a node of the example is dragged, a label
// raised above it meets no other item's symbol.
TEST_F(SalesLabelTest, ANodeDraggedKeepsItsNameOffTheSymbolsAboveIt)
{
    g_ShowWhatFlags = ShowNames | ShowCurrentGasRates | ShowOutletPressures | ShowReservoirs;
    SceneMetrics metrics;
    metrics.rightEdge = kClientWidth;
    // Every stored position, put back after each drag (a drag may move the extents).
    std::vector<std::vector<float>> kept;
    auto positions = [] {
        std::vector<float*> all;
        for (int level = 1; level <= g_LevelCount; ++level)
            all.insert(all.end(), {g_NodeBlocks[level]->x, g_NodeBlocks[level]->y});
        all.insert(all.end(), {g_WellBlock->x, g_WellBlock->y, g_ReservoirBlock->x, g_ReservoirBlock->y});
        return all;
    };
    auto counts = [](std::size_t i) {
        const std::size_t nodeArrays = 2 * static_cast<std::size_t>(g_LevelCount);
        if (i < nodeArrays)
            return g_NodeCounts[i / 2 + 1];
        return i < nodeArrays + 2 ? g_WellCount : g_ReservoirCount;
    };
    for (std::size_t i = 0; i < positions().size(); ++i)
        kept.emplace_back(positions()[i], positions()[i] + counts(i));
    auto putBack = [&] {
        for (std::size_t i = 0; i < kept.size(); ++i)
            std::copy(kept[i].begin(), kept[i].end(), positions()[i]);
    };
    auto drag = [&](const DiagramItem& node, int dx, int dy) {
        SetScreenDrawingArea(kClientWidth, kClientHeight);
        PrepareDiagramExtents();
        const PixelPoint at = ItemPixel(node);
        MoveItemTo(node, ScreenToWorldX(at.x + dx), ScreenToWorldY(at.y + dy));
        SetScreenDrawingArea(kClientWidth, kClientHeight);
        return BuildDiagramScene(metrics);
    };

    const DiagramItem g2 = NamedItem("G2", ObjectNode);
    {
        const DiagramScene scene = drag(g2, 20, 0);
        const int label = scene.layout->firstNode[g2.level] + g2.index;
        bool named = false;
        for (const SceneText& text : scene.texts)
            named = named || (text.label == label && text.text == "G2");
        EXPECT_TRUE(named) << "G2 dragged 20 pixels right shows no name";
        putBack();
    }

    for (int level = 1; level <= g_LevelCount; ++level)
        for (int n = 0; n < g_NodeCounts[level]; ++n)
            for (const auto& [dx, dy] : {std::pair{20, 0}, std::pair{-20, 0}, std::pair{0, 20}, std::pair{0, -20},
                                         std::pair{40, 30}, std::pair{-40, -30}}) {
                const DiagramItem node{ItemNode, level, n};
                const DiagramScene scene = drag(node, dx, dy);
                const DiagramLayout& layout = *scene.layout;
                const LabelItem& item = layout.room.item(layout.firstNode[level] + n);
                if (item.rise > 0) {
                    const int left = item.anchor.x + item.offset - item.moveLeft;
                    const int top = item.anchor.y + item.offset + 1 - item.rise;
                    const SceneBox name{left, top, left + 4 * metrics.charWidth, top + metrics.textHeight};
                    for (const SceneSymbol& symbol : scene.geometry().symbols) {
                        if (symbol.at.x == item.anchor.x && symbol.at.y == item.anchor.y)
                            continue;
                        const SceneBox box{symbol.at.x - metrics.symbolHalf, symbol.at.y - metrics.symbolHalf,
                                           symbol.at.x + metrics.symbolHalf, symbol.at.y + metrics.symbolHalf};
                        EXPECT_FALSE(box.left <= name.right && name.left <= box.right && box.top <= name.bottom
                                     && name.top <= box.bottom)
                            << g_NodeBlocks[level]->name[n] << " dragged by " << dx << "," << dy;
                    }
                }
                putBack();
            }
}

// A node dragged right up against a neighbour, the neighbour's symbol where its label stood (below
// and right of it), keeps its whole name: the label moves where no symbol stands.
TEST_F(SalesLabelTest, ANodeDraggedAgainstANeighbourKeepsItsWholeName)
{
    SceneMetrics metrics;
    metrics.rightEdge = kClientWidth;
    // Where the dragged node stands from its neighbour's centre: up and left, its label's place
    // then on the neighbour's symbol.
    constexpr int kUpLeftOfNeighbour = 20;
    int dragged = 0;
    for (int level = 1; level <= g_LevelCount; ++level)
        for (int n = 0; n + 1 < g_NodeCounts[level]; ++n) {
            const std::string name = g_NodeBlocks[level]->name[n];
            if (name.empty())
                continue;
            ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
            SetScreenDrawingArea(kClientWidth, kClientHeight);
            PrepareDiagramExtents();
            const PixelPoint neighbour = ItemPixel({ItemNode, level, n + 1});
            MoveItemTo({ItemNode, level, n}, ScreenToWorldX(neighbour.x - kUpLeftOfNeighbour),
                       ScreenToWorldY(neighbour.y - kUpLeftOfNeighbour));
            SetScreenDrawingArea(kClientWidth, kClientHeight);
            const DiagramScene scene = BuildDiagramScene(metrics);
            const int label = scene.layout->firstNode[level] + n;
            const LabelItem& item = scene.layout->room.item(label);
            if (item.lines == 0)
                continue;  // a transfer drawn without a label
            bool named = false;
            for (const SceneText& text : scene.texts)
                named = named || (text.label == label && text.text == name);
            EXPECT_TRUE(named) << name << " dragged up against its neighbour shows no whole name";
            ++dragged;
        }
    EXPECT_GE(dragged, 5) << dragged;
}

}  // namespace

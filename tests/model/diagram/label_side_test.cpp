// Which side of a node its label takes: below and right unless the links cross it there and fewer
// cross it above. On the example the sales point's label stood under the three lines arriving from
// the plants below and to its right.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/diagram/diagram_items.h"

#include "model/diagram/diagram_layout.h"
#include "model/diagram/diagram_zoom.h"
#include "model/diagram/label_side.h"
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
    const PixelPoint node{200, 200};
    const int lines = 2;
    const int pitch = m.textHeight - 2;
    // Links arriving at the node from below on either side, and leaving it up on either side.
    const SceneLink belowRight{{300, 260}, node, {}};
    const SceneLink farBelowRight{{330, 300}, node, {}};
    const SceneLink upRight{node, {300, 140}, {}};
    const SceneLink upLeft{node, {100, 140}, {}};
    const SceneLink elsewhere{{0, 0}, {50, 0}, {}};
    enum Side { Below, AboveRight, AboveLeft };
    struct Case {
        const char* note;
        std::vector<SceneLink> links;
        Side side;
    } cases[] = {
        {"no link near", {elsewhere}, Below},
        {"links only from below", {belowRight, farBelowRight}, AboveRight},
        {"one below, one above right", {belowRight, upRight}, AboveLeft},
        {"one below, one above on each side", {belowRight, upRight, upLeft}, Below},
        {"two below, one above right", {belowRight, farBelowRight, upRight}, AboveLeft},
        {"two below, one above on each side", {belowRight, farBelowRight, upRight, upLeft}, AboveRight},
        {"only one going up", {upRight}, Below},
    };
    for (const Case& c : cases) {
        const LinkCrossings crossings({&c.links});
        const LabelPlace place = NodeLabelPlace(node, m.labelOffset, lines, pitch, m, crossings);
        const Side side = place.rise == 0 ? Below : place.moveLeft == 0 ? AboveRight : AboveLeft;
        EXPECT_EQ(side, c.side) << c.note;
        if (place.rise > 0) {
            // The raised label ends above the node's centre, clear of its symbol, and a label on
            // the left ends left of the symbol.
            const int bottom = node.y + m.labelOffset + 1 - place.rise + (lines - 1) * pitch + m.textHeight;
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
        const LabelPlace place = NodeLabelPlace(node, m.labelOffset, 2, pitch, m, crossings);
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

class SalesLabelTest : public ForecastTest {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        g_DecimalPlaces = 1;
        g_ShowWhatFlags = ShowNames | ShowCurrentGasRates | ShowOutletPressures;
        g_ShowSymbols = 1;
        g_ShowConnections = 1;
        ResetDiagramZoom();
        ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    }
    void TearDown() override
    {
        ResetDiagramZoom();
        ForecastTest::TearDown();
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

}  // namespace

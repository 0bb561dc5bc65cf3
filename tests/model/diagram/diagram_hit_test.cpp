// Hit tests on the example field: the first item within 20 pixels in the search order, the same
// answer as measuring every item in pixels (the quick first test in stored positions never drops
// one), at any zoom; and the links.
#include "tests/app/diagram_test_fixture.h"

#include "model/diagram/diagram_hit_test.h"

#include <cmath>
#include <limits>

namespace {

class DiagramHitTest : public DiagramWindowTest {
protected:
    // Every item measured in pixels, in the search order.
    static DiagramItem Reference(PixelPoint p)
    {
        auto near = [&](PixelPoint at) {
            const double dx = at.x - p.x, dy = at.y - p.y;
            return std::sqrt(dx * dx + dy * dy) < kItemHitDistance;
        };
        for (int level = 1; level <= g_LevelCount; ++level)
            for (int n = 0; n < g_NodeCounts[level]; ++n)
                if (near(NodePixel(level, n)))
                    return {ItemNode, level, n};
        for (int w = 0; w < g_WellCount; ++w)
            if (near(WellPixel(w)))
                return {ItemWell, 0, w};
        if (g_ShowWhatFlags & ShowReservoirs)
            for (int r = 0; r < g_ReservoirCount; ++r)
                if (near(ReservoirPixel(r)))
                    return {ItemReservoir, 0, r};
        return {};
    }

    int compareEverywhere()
    {
        int found = 0;
        for (int y = 0; y < kDiagramClientHeight; y += 3)
            for (int x = 0; x < kDiagramClientWidth; x += 3) {
                const DiagramItem expected = Reference({x, y});
                const DiagramItem actual = FindItemAtPoint({x, y});
                EXPECT_EQ(actual, expected) << "at " << x << ", " << y;
                if (actual != expected)
                    return -1;
                found += expected.found();
            }
        return found;
    }
};

TEST_F(DiagramHitTest, FindsWhatMeasuringEveryItemFinds)
{
    // A well whose position is not a number is drawn at the smallest position.
    g_WellBlock->x[Well("N-02").index] = std::numeric_limits<float>::quiet_NaN();
    render();
    EXPECT_GT(compareEverywhere(), 1000);
    ZoomInAtPoint({300, 500});
    ZoomInAtPoint({300, 500});
    render();
    EXPECT_GT(compareEverywhere(), 100);
}

TEST_F(DiagramHitTest, TheFirstInTheSearchOrderWinsNotTheNearest)
{
    const DiagramItem well = Well("E-02");
    const DiagramItem node = Node("G3");
    // The well right under the point, a node 15 pixels away: the node comes first.
    const QPoint at = At(well);
    g_NodeBlocks[node.level]->x[node.index] = ScreenToWorldX(at.x() + 15);
    g_NodeBlocks[node.level]->y[node.index] = ScreenToWorldY(at.y());
    EXPECT_EQ(FindItemAtPoint({at.x(), at.y()}), node);
    // Just beyond 20 pixels it is not.
    g_NodeBlocks[node.level]->x[node.index] = ScreenToWorldX(at.x() + 21);
    EXPECT_EQ(FindItemAtPoint({at.x(), at.y()}), well);
}

TEST_F(DiagramHitTest, HiddenReservoirsAreNotFound)
{
    const DiagramItem deep = Reservoir("DEEP");
    const QPoint at = At(deep);
    EXPECT_EQ(FindItemAtPoint({at.x(), at.y()}), deep);
    g_ShowWhatFlags &= ~ShowReservoirs;
    EXPECT_FALSE(FindItemAtPoint({at.x(), at.y()}).found());
}

TEST_F(DiagramHitTest, LinksAreFoundWithinFourPixels)
{
    const QPoint g2 = At(Node("G2"));
    const QPoint cs1 = At(Node("CS1"));
    const QPoint middle = (g2 + cs1) / 2;
    const DiagramLink link = FindLinkAtPoint({middle.x(), middle.y()});
    EXPECT_EQ(link, (DiagramLink{ItemNode, Node("G2").level, Node("G2").index, -1}));
    // A line-loop's second line, to PL1B.
    const QPoint ll1 = At(Node("LL1"));
    const QPoint pl1b = At(Node("PL1B"));
    const QPoint along = ll1 + (pl1b - ll1) * 3 / 4;
    const DiagramLink branch = FindLinkAtPoint({along.x(), along.y()});
    EXPECT_EQ(branch, (DiagramLink{ItemNode, Node("LL1").level, Node("LL1").index, 1}));
    // A well's link.
    const QPoint well = At(Well("N-01"));
    const QPoint g1 = At(Node("G1"));
    const DiagramLink wellLink = FindLinkAtPoint({well.x(), (well.y() + g1.y()) / 2});
    EXPECT_EQ(wellLink, (DiagramLink{ItemWell, 0, Well("N-01").index, -1}));
    // Nothing in an empty corner.
    EXPECT_FALSE(FindLinkAtPoint({kDiagramClientWidth - 3, 3}).found());
}

}  // namespace

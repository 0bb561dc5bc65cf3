// The project description box: where its stored position would hide items (the example's box over
// the delivery points SALES and VENT in a laptop's diagram window at the fit-all zoom, over NGL1's
// label zoomed in), it is drawn where it covers no symbol or label; a position the user dragged it
// to is kept. The place is the layout's: a step's new numbers do not move it.
#include "tests/model/diagram/diagram_items.h"
#include "tests/model/diagram/example_diagram.h"

#include "model/diagram/diagram_geometry.h"
#include "model/diagram/diagram_layout.h"
#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_zoom.h"
#include "model/diagram/title_placement.h"
#include "model/edit/diagram_edits.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/project_tables.h"

namespace {

// The diagram window's client as the first screen at 1366 x 768 lays it out.
constexpr int kClientWidth = 560;
constexpr int kClientHeight = 330;
const SceneBox kWindow{0, 0, kClientWidth - 1, kClientHeight - 1};

bool Meets(const SceneBox& a, const SceneBox& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

class TitlePlacementTest : public ExampleDiagramTest {
protected:
    void SetUp() override
    {
        ExampleDiagramTest::SetUp();
        openExample(ShowNames | ShowCurrentGasRates | ShowOutletPressures | ShowProjectDescription);
    }

    DiagramScene scene() const
    {
        SetScreenDrawingArea(kClientWidth, kClientHeight);
        SceneMetrics windowMetrics = metrics;
        windowMetrics.rightEdge = kClientWidth;
        windowMetrics.titleRoom = kWindow;
        return BuildDiagramScene(windowMetrics);
    }

    // The box drawn at `at` lies in the window.
    void expectInWindow(PixelPoint at) const
    {
        const SceneBox box = TitleBoxAt(at, metrics);
        EXPECT_GE(box.left, kWindow.left);
        EXPECT_GE(box.top, kWindow.top);
        EXPECT_LE(box.right, kWindow.right);
        EXPECT_LE(box.bottom, kWindow.bottom);
    }

    // The symbols and label lines the box drawn at `at` covers.
    int covered(const DiagramScene& laid, PixelPoint at) const
    {
        const SceneBox box = TitleBoxAt(at, metrics);
        int count = 0;
        for (const SceneSymbol& symbol : laid.geometry().symbols)
            count += Meets(box,
                           {symbol.at.x - metrics.symbolHalf, symbol.at.y - metrics.symbolHalf,
                            symbol.at.x + metrics.symbolHalf, symbol.at.y + metrics.symbolHalf});
        for (const SceneText& text : laid.texts)
            count += Meets(box,
                           {text.at.x, text.at.y, text.at.x + static_cast<int>(text.text.size()) * metrics.charWidth,
                            text.at.y + metrics.textHeight});
        return count;
    }

    SceneMetrics metrics;
};

TEST_F(TitlePlacementTest, TheBoxCoversNoItemAtTheFitAllZoom)
{
    const DiagramScene laid = scene();
    ASSERT_TRUE(laid.geometry().showTitle);
    const PixelPoint stored = TitlePixel();
    // The fixture shows the fault: at its stored place the box hides the delivery points.
    const SceneBox storedBox = TitleBoxAt(stored, metrics);
    for (const char* name : {"SALES", "VENT"}) {
        const PixelPoint node = ItemPixel(NamedItem(name, ObjectNode));
        EXPECT_TRUE(Meets(storedBox, {node.x, node.y, node.x, node.y})) << name << " is not under the box";
    }

    const PixelPoint placed = laid.titleAt;
    EXPECT_EQ(covered(laid, placed), 0) << "at " << placed.x << "," << placed.y;
    expectInWindow(placed);
    // The stored position is not changed, nor is the project marked edited.
    EXPECT_EQ(g_ProjectHeader->titleX, 0.05f);
    EXPECT_EQ(g_ProjectHeader->titleY, 0.05f);
}

// Zoomed in on the top of the drawing about NGL1, the stored position lies left of the window and
// the box stands at the window's left edge, over NGL1's label; it goes where it hides nothing,
// wherever the zoomed window is scrolled, and stays there through a step.
TEST_F(TitlePlacementTest, ZoomedInTheBoxCoversNoItem)
{
    const DiagramItem ngl1 = NamedItem("NGL1", ObjectNode);
    struct Case {
        const char* note;
        ZoomWindow zoom;
    } cases[] = {
        {"zoomed in once", {0.3, 0.0, 0.8, 0.5}},
        {"scrolled right", {0.4, 0.0, 0.9, 0.5}},
        {"scrolled down", {0.35, 0.2, 0.85, 0.7}},
        {"zoomed in twice", {0.3, 0.05, 0.55, 0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        g_ZoomWindow = c.zoom;
        const DiagramScene laid = scene();
        const SceneBox storedBox = TitleBoxAt(TitlePixel(), metrics);
        const int ngl1Label = laid.layout->firstNode[ngl1.level] + ngl1.index;
        bool ngl1Hidden = false;
        for (const SceneText& text : laid.texts)
            if (text.label == ngl1Label)
                ngl1Hidden = ngl1Hidden || Meets(storedBox, {text.at.x, text.at.y, text.at.x + 8, text.at.y + 8});
        EXPECT_TRUE(ngl1Hidden) << "the fixture does not put the stored box over NGL1's label";
        EXPECT_EQ(covered(laid, laid.titleAt), 0) << "at " << laid.titleAt.x << "," << laid.titleAt.y;
        expectInWindow(laid.titleAt);

        // A month's step writes other numbers in the labels and leaves the box where it was.
        step(30.0f);
        const DiagramScene stepped = scene();
        EXPECT_EQ(stepped.titleAt.x, laid.titleAt.x);
        EXPECT_EQ(stepped.titleAt.y, laid.titleAt.y);
    }
}

TEST_F(TitlePlacementTest, AStoredPlaceThatHidesNothingIsKept)
{
    // Below and left of every item: the bottom-left corner of the drawing.
    g_ProjectHeader->titleX = 0.0001f;
    g_ProjectHeader->titleY = 0.97f;
    const DiagramScene laid = scene();
    const PixelPoint stored = TitlePixel();
    ASSERT_EQ(covered(laid, stored), 0) << "the fixture's place is not free";
    EXPECT_EQ(laid.titleAt.x, stored.x);
    EXPECT_EQ(laid.titleAt.y, stored.y);
}

TEST_F(TitlePlacementTest, APlaceTheUserDraggedTheBoxToIsKeptAtAnyZoom)
{
    for (const ZoomWindow zoom : {ZoomWindow{}, ZoomWindow{0.0, 0.0, 0.6, 0.6}}) {
        SCOPED_TRACE(zoom.x1);
        g_ZoomWindow = zoom;
        MoveTitleTo(0.05f, 0.05f);
        const DiagramScene laid = scene();
        const PixelPoint stored = TitlePixel();
        if (zoom == ZoomWindow{}) {
            ASSERT_GT(covered(laid, stored), 0) << "the fixture's place hides nothing";
        }
        EXPECT_EQ(laid.titleAt.x, stored.x);
        EXPECT_EQ(laid.titleAt.y, stored.y);
    }
}

// A window without room for the box (printing's first rounds, a caller that gives none) draws it
// at its stored position.
TEST_F(TitlePlacementTest, WithoutARoomTheStoredPlaceIsKept)
{
    SetScreenDrawingArea(kClientWidth, kClientHeight);
    SceneMetrics noRoom = metrics;
    noRoom.rightEdge = kClientWidth;
    const PixelPoint placed = BuildDiagramScene(noRoom).titleAt;
    EXPECT_EQ(placed.x, TitlePixel().x);
    EXPECT_EQ(placed.y, TitlePixel().y);
}

}  // namespace

// The project description box at the fit-all zoom: where its stored position would hide items (the
// example's box over the delivery points SALES and VENT in a laptop's diagram window), it is drawn
// where it covers no symbol or label; a position the user dragged it to, or any while zoomed in,
// is kept.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/diagram/diagram_items.h"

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

class TitlePlacementTest : public ForecastTest {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        g_DecimalPlaces = 1;
        g_ShowWhatFlags = ShowNames | ShowCurrentGasRates | ShowOutletPressures | ShowProjectDescription;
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

    DiagramScene scene() const
    {
        SetScreenDrawingArea(kClientWidth, kClientHeight);
        SceneMetrics windowMetrics = metrics;
        windowMetrics.rightEdge = kClientWidth;
        return BuildDiagramScene(windowMetrics);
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
    const PixelPoint stored = laid.geometry().titleAt;
    // The fixture shows the fault: at its stored place the box hides the delivery points.
    const SceneBox storedBox = TitleBoxAt(stored, metrics);
    for (const char* name : {"SALES", "VENT"}) {
        const PixelPoint node = ItemPixel(NamedItem(name, ObjectNode));
        EXPECT_TRUE(Meets(storedBox, {node.x, node.y, node.x, node.y})) << name << " is not under the box";
    }

    const PixelPoint placed = PlaceTitleBox(laid, metrics, kWindow);
    EXPECT_EQ(covered(laid, placed), 0) << "at " << placed.x << "," << placed.y;
    const SceneBox box = TitleBoxAt(placed, metrics);
    EXPECT_GE(box.left, kWindow.left);
    EXPECT_GE(box.top, kWindow.top);
    EXPECT_LE(box.right, kWindow.right);
    EXPECT_LE(box.bottom, kWindow.bottom);
    // The stored position is not changed, nor is the project marked edited.
    EXPECT_EQ(g_ProjectHeader->titleX, 0.05f);
    EXPECT_EQ(g_ProjectHeader->titleY, 0.05f);
}

TEST_F(TitlePlacementTest, AStoredPlaceThatHidesNothingIsKept)
{
    // Below and left of every item: the bottom-left corner of the drawing.
    g_ProjectHeader->titleX = 0.0001f;
    g_ProjectHeader->titleY = 0.97f;
    const DiagramScene laid = scene();
    ASSERT_EQ(covered(laid, laid.geometry().titleAt), 0) << "the fixture's place is not free";
    const PixelPoint placed = PlaceTitleBox(laid, metrics, kWindow);
    EXPECT_EQ(placed.x, laid.geometry().titleAt.x);
    EXPECT_EQ(placed.y, laid.geometry().titleAt.y);
}

TEST_F(TitlePlacementTest, APlaceTheUserDraggedTheBoxToIsKeptAsIsAnyWhileZoomedIn)
{
    struct Case {
        const char* note;
        void (*make)();
    } cases[] = {
        {"dragged by the user", [] { MoveTitleTo(0.05f, 0.05f); }},
        {"zoomed in",
         [] {
             g_ZoomWindow = {0.0, 0.0, 0.6, 0.6};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        ResetDiagramZoom();
        g_ProjectHeader->titleMovedByUser = 0;
        c.make();
        const DiagramScene laid = scene();
        const PixelPoint placed = PlaceTitleBox(laid, metrics, kWindow);
        EXPECT_EQ(placed.x, laid.geometry().titleAt.x);
        EXPECT_EQ(placed.y, laid.geometry().titleAt.y);
    }
}

}  // namespace

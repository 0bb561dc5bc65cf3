// A page of the diagram takes the labels' extent, not only the symbols': on a page whose margin
// beside the rightmost items is narrower than their labels, the labels are still written whole and
// end on the page.
#include "tests/model/diagram/example_diagram.h"

#include "model/diagram/diagram_layout.h"
#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_zoom.h"
#include "model/diagram/printed_scene.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/well_block.h"
#include "model/util/text_utils.h"

#include <set>
#include <string>

namespace {

// A small page at 72 dots to the inch written in a large font: the room the page leaves right of
// the rightmost items is narrower than their labels.
constexpr int kPageWidth = 900;
constexpr int kPageHeight = 640;
constexpr int kDotsPerInch = 72;

class PrintedSceneTest : public ExampleDiagramTest {
protected:
    void SetUp() override
    {
        ExampleDiagramTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(
            openExample(ShowNames | ShowCurrentGasRates | ShowOutletPressures | ShowReservoirs | ShowReservoirNames));
        metrics.textHeight = 24;
        metrics.charWidth = 14;
        metrics.labelOffset = 20;
    }

    // The page's drawing area, as printing sets it.
    static void PageArea()
    {
        PrepareDiagramExtents();
        SetPrintDrawingArea(kPageWidth, kPageHeight, kDotsPerInch, kDotsPerInch);
    }

    static std::set<std::string> WellNamesShown(const DiagramScene& scene)
    {
        std::set<std::string> shown;
        for (int w = 0; w < g_WellCount; ++w) {
            const std::string name(FieldText(g_WellBlock->name[w]));
            for (const SceneText& text : scene.texts)
                if (text.text == name)
                    shown.insert(name);
        }
        return shown;
    }

    // The lines shortened ("~") to fit.
    static int Shortened(const DiagramScene& scene)
    {
        int count = 0;
        for (const SceneText& text : scene.texts)
            count += !text.text.empty() && text.text.back() == '~' ? 1 : 0;
        return count;
    }

    SceneMetrics metrics;
};

TEST_F(PrintedSceneTest, TheLabelsOfTheItemsAtThePagesEdgesEndOnThePage)
{
    // The area the page gives, the labels unbounded: some run off the page's right edge.
    PageArea();
    SceneMetrics unbounded = metrics;
    unbounded.rightEdge = 0;
    const DiagramScene offPage = BuildDiagramScene(unbounded);
    ASSERT_GT(SceneTextExtent(offPage, metrics).right, kPageWidth) << "the fixture shows no label off the page";
    // The names written whole when nothing stops them (crowded neighbours shorten the others).
    const std::set<std::string> allNames = WellNamesShown(offPage);
    ASSERT_FALSE(allNames.empty());
    // Stopped at the edge instead, names are cut short there.
    SceneMetrics edged = metrics;
    edged.rightEdge = kPageWidth;
    const DiagramScene cut = BuildDiagramScene(edged);
    ASSERT_LT(cut.texts.size() + Shortened(cut), offPage.texts.size() + Shortened(offPage))
        << "no label was cut at the edge";

    PageArea();
    const DiagramScene page = BuildPrintedScene(metrics, kPageWidth, kPageHeight);
    const SceneBox reach = SceneTextExtent(page, metrics);
    EXPECT_LE(reach.right, kPageWidth);
    EXPECT_LE(reach.bottom, kPageHeight);
    EXPECT_EQ(WellNamesShown(page), allNames) << "a well's name is cut on the page";
    EXPECT_GT(page.texts.size(), cut.texts.size()) << "the lines the edge cut are not on the page";
    // The symbols still fill most of the page.
    EXPECT_GT(g_DiagramExtents.areaWidth, kPageWidth / 2);
}

TEST_F(PrintedSceneTest, APageWithRoomForTheLabelsIsDrawnAsItsAreaGives)
{
    metrics = SceneMetrics{};
    PageArea();
    const float width = g_DiagramExtents.areaWidth;
    const float height = g_DiagramExtents.areaHeight;
    SceneMetrics wide = metrics;
    wide.rightEdge = 0;
    ASSERT_LE(SceneTextExtent(BuildDiagramScene(wide), metrics).right, kPageWidth);
    const DiagramScene page = BuildPrintedScene(metrics, kPageWidth, kPageHeight);
    EXPECT_EQ(g_DiagramExtents.areaWidth, width);
    EXPECT_EQ(g_DiagramExtents.areaHeight, height);
    EXPECT_FALSE(page.texts.empty());
}

}  // namespace

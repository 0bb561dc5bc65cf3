// Symbols drawn smaller where the items crowd: the largest generated project at the fit-all zoom of
// a laptop's diagram window puts its hundreds of wells a pixel or two apart, and full-size symbols
// pile into a mosaic; the example field's items stand apart and keep their full size.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/diagram/diagram_layout.h"
#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_zoom.h"
#include "model/diagram/symbol_crowding.h"
#include "model/settings/ini_settings.h"
#include "model/store/setting_values.h"
#include "tools/project_generator/project_generator.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// The diagram window's client as the first screen at 1366 x 768 lays it out.
constexpr int kClientWidth = 560;
constexpr int kClientHeight = 330;
constexpr int kHalf = 11;

// A row of `count` symbols `gap` pixels apart.
std::vector<SceneSymbol> Row(int count, int gap, int y = 100)
{
    std::vector<SceneSymbol> row;
    for (int i = 0; i < count; ++i)
        row.push_back({SymbolWell, {10 + i * gap, y}});
    return row;
}

TEST(CrowdedSymbolShareTest, TheUsualSpacingSetsTheSize)
{
    struct Case {
        const char* note;
        std::vector<SceneSymbol> symbols;
        double share;
    };
    std::vector<SceneSymbol> pairs = Row(20, 60);
    for (const SceneSymbol& s : Row(3, 60))
        pairs.push_back({SymbolWell, {s.at.x + 2, s.at.y}});  // three wells drawn on top of others
    const Case cases[] = {
        {"none", {}, 1.0},
        {"one alone", Row(1, 0), 1.0},
        {"a symbol's width apart", Row(10, 2 * kHalf), 1.0},
        {"far apart", Row(10, 100), 1.0},
        {"half a width apart", Row(10, kHalf), 0.5},
        {"two pixels apart", Row(300, 2), kLeastSymbolShare},
        {"on top of each other", Row(5, 0), kLeastSymbolShare},
        {"a few together among many apart", pairs, 1.0},
        {"a column half a width apart",
         [] {
             std::vector<SceneSymbol> column;
             for (int i = 0; i < 8; ++i)
                 column.push_back({SymbolWell, {-40, -30 + i * 11}});
             return column;
         }(),
         0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_DOUBLE_EQ(CrowdedSymbolShare(c.symbols, kHalf), c.share);
    }
}

class SymbolCrowdingTest : public ForecastTest {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        g_ShowWhatFlags =
            ShowNames | ShowCurrentGasRates | ShowOutletPressures | ShowReservoirs | ShowProjectDescription;
        g_ShowSymbols = 1;
        g_ShowConnections = 1;
        ResetDiagramZoom();
    }
    void TearDown() override
    {
        ResetDiagramZoom();
        ForecastTest::TearDown();
    }

    std::shared_ptr<const DiagramLayout> layout() const
    {
        SetScreenDrawingArea(kClientWidth, kClientHeight);
        SceneMetrics window = metrics;
        window.rightEdge = kClientWidth;
        window.titleRoom = {0, 0, kClientWidth - 1, kClientHeight - 1};
        PrepareDiagramExtents();
        return LayOutDiagram(window);
    }

    SceneMetrics metrics;
};

TEST_F(SymbolCrowdingTest, TheLargeGeneratedProjectDrawsSmallerSymbolsAtTheFitAllZoom)
{
    const std::string path = folder.path() + "large.pro";
    ASSERT_TRUE(ProjectGenerator::WriteProject(
        ProjectGenerator::MakeProject(ProjectGenerator::kBenchmarkSeed, ProjectGenerator::Size::Large), path));
    ASSERT_EQ(open(path), 0);
    const std::shared_ptr<const DiagramLayout> crowded = layout();
    const double share = crowded->geometry.symbolShare;
    EXPECT_LT(share, 0.5);
    EXPECT_GE(share, kLeastSymbolShare);
    // So close that a link's shading and arrowhead would fill the gaps: the links are single lines.
    EXPECT_TRUE(crowded->geometry.plainLinks);
    // The arrowheads shrink with the symbols: none is wider than a symbol drawn at that share.
    const double widest = 2 * metrics.symbolHalf * share + 1;
    for (const SceneLink& link : crowded->geometry.links) {
        if (!link.arrow.drawn)
            continue;
        const double across =
            std::max(std::abs(link.arrow.leftX - link.arrow.rightX), std::abs(link.arrow.leftY - link.arrow.rightY));
        ASSERT_LE(across, widest);
    }

    // Zoomed in far enough, the same items stand apart and take their full size again.
    g_ZoomWindow = {0.0, 0.0, 0.05, 0.05};
    EXPECT_EQ(layout()->geometry.symbolShare, 1.0);
    EXPECT_FALSE(layout()->geometry.plainLinks);
}

// At the fit-all zoom of the largest generated project most labels have no room: they are left out
// rather than written over each other or over the symbols, in a small window and a maximised one.
TEST_F(SymbolCrowdingTest, TheLargeProjectsLabelsOverlapNeitherEachOtherNorASymbol)
{
    const std::string path = folder.path() + "large.pro";
    ASSERT_TRUE(ProjectGenerator::WriteProject(
        ProjectGenerator::MakeProject(ProjectGenerator::kBenchmarkSeed, ProjectGenerator::Size::Large), path));
    ASSERT_EQ(open(path), 0);
    // The diagram maximised in the frame at 1366 x 768.
    constexpr int kMaximisedWidth = 1346;
    constexpr int kMaximisedHeight = 690;
    for (const auto& [width, height] :
         {std::pair{kClientWidth, kClientHeight}, std::pair{kMaximisedWidth, kMaximisedHeight}}) {
        SCOPED_TRACE(width);
        SetScreenDrawingArea(width, height);
        SceneMetrics window = metrics;
        window.rightEdge = width;
        window.titleRoom = {0, 0, width - 1, height - 1};
        const DiagramScene scene = BuildDiagramScene(window);
        const DiagramGeometry& geometry = scene.geometry();
        ASSERT_LT(geometry.symbolShare, 1.0);
        struct Drawn {
            SceneBox box;
            int label;
        };
        std::vector<Drawn> texts;
        for (const SceneText& text : scene.texts)
            texts.push_back(
                {{text.at.x, text.at.y, text.at.x + static_cast<int>(text.text.size()) * window.charWidth - 1,
                  text.at.y + window.textHeight - 1},
                 text.label});
        EXPECT_GT(texts.size(), 0u) << "not one label shown";
        EXPECT_LT(texts.size(), static_cast<std::size_t>(scene.layout->room.count()) / 10)
            << "most labels have no room";
        auto meets = [](const SceneBox& a, const SceneBox& b) {
            return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
        };
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                if (texts[i].label != texts[j].label) {
                    ASSERT_FALSE(meets(texts[i].box, texts[j].box))
                        << scene.texts[i].text << " / " << scene.texts[j].text;
                }
        // The symbols as they are drawn, at their share of the full size: a label starts its offset
        // away from its own symbol, beyond that symbol's half size, so it meets no symbol at all.
        const int half = std::max(1, static_cast<int>(std::lround(window.symbolHalf * geometry.symbolShare)));
        ASSERT_LT(half, window.labelOffset);
        for (const Drawn& text : texts) {
            for (const SceneSymbol& symbol : geometry.symbols) {
                ASSERT_FALSE(
                    meets(text.box, {symbol.at.x - half, symbol.at.y - half, symbol.at.x + half, symbol.at.y + half}))
                    << "label " << text.label << " on the symbol at " << symbol.at.x << "," << symbol.at.y;
            }
        }
    }
}

TEST_F(SymbolCrowdingTest, TheExampleFieldKeepsItsFullSizeSymbols)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    EXPECT_EQ(layout()->geometry.symbolShare, 1.0);
    EXPECT_FALSE(layout()->geometry.plainLinks);
}

}  // namespace

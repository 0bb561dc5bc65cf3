// Labels that crowd their neighbours are cut to the lines that fit, so that no two overlap, and
// hovering over an item shows its whole label.
#include "tests/app/diagram_test_fixture.h"

#include "app/diagram/diagram_painter.h"
#include "app/diagram/diagram_style.h"
#include "model/diagram/diagram_scene.h"
#include "model/diagram/diagram_transforms.h"
#include "model/diagram/label_room.h"
#include "model/util/text_utils.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>
#include <optional>

namespace {

constexpr int kCharWidth = 8;
constexpr int kTextHeight = 14;
constexpr int kPitch = 12;
constexpr int kSymbolHalf = 11;
constexpr int kOffset = 12;

std::vector<LabelLine> Label(const char* name) { return {{name}, {"  12.0 mmpd"}, {"  501.4/450.0 psi", 30}}; }

std::vector<std::string> Texts(const std::vector<LabelLine>& lines)
{
    std::vector<std::string> texts;
    for (const LabelLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

TEST(LabelRoom, KeepsWhatFitsBesideTheNeighbours)
{
    struct Case {
        const char* note;
        std::vector<PixelPoint> others;  // items after the one labelled, with three-line labels
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"alone", {}, {"N-01", "  12.0 mmpd", "  501.4/450.0 psi"}},
        {"a neighbour far to the right", {{400, 100}}, {"N-01", "  12.0 mmpd", "  501.4/450.0 psi"}},
        {"a neighbour 60 pixels to the right: the name only", {{160, 100}}, {"N-01"}},
        {"a neighbour 28 pixels right: no room even for a short name", {{128, 100}}, {}},
        {"a neighbour just below: the name only", {{100, 150}}, {"N-01"}},
        {"a neighbour in the next row far below", {{100, 200}}, {"N-01", "  12.0 mmpd", "  501.4/450.0 psi"}},
        {"on top of each other: the earlier gives way", {{100, 100}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        LabelRoom room(kCharWidth, kTextHeight, kPitch, kSymbolHalf);
        const int self = room.add({{100, 100}, kOffset, 3, 30, 2, true});
        for (const PixelPoint& at : c.others)
            room.add({at, kOffset, 3, 30, 2, true});
        EXPECT_EQ(Texts(room.fit(self, Label("N-01"))), c.shown);
    }
}

TEST(LabelRoom, LinesStopShortOfTheWindowsEdge)
{
    LabelRoom room(kCharWidth, kTextHeight, kPitch, kSymbolHalf);
    room.setRightEdge(200);
    const int self = room.add({{100, 100}, kOffset, 3, 30, 2, true});
    // The name (to 144) and the rate (to 200) fit; the pressures, from 82 to 218, do not.
    EXPECT_EQ(Texts(room.fit(self, Label("N-01"))), (std::vector<std::string>{"N-01", "  12.0 mmpd"}));
}

TEST(LabelRoom, ANameTooLongForItsRoomIsShortened)
{
    LabelRoom room(kCharWidth, kTextHeight, kPitch, kSymbolHalf);
    const int self = room.add({{100, 100}, kOffset, 1, 0, -1, true});
    room.add({{200, 100}, kOffset, 1, 0, -1, true});
    const std::vector<LabelLine> shown = room.fit(self, {{"COMPRESSOR-STATION-NORTH"}});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_LT(shown[0].text.size(), std::string("COMPRESSOR-STATION-NORTH").size());
    EXPECT_TRUE(shown[0].text.ends_with("~")) << shown[0].text;
    EXPECT_TRUE(std::string("COMPRESSOR-STATION-NORTH").starts_with(shown[0].text.substr(0, shown[0].text.size() - 1)));
}

// A name cut to a stub no longer tells which item it is: a short one shows whole or not at all, a
// long one keeps at least eight of its characters. The neighbour's symbol stops the name 13 pixels
// left of the neighbour.
TEST(LabelRoom, ANameIsCutOnlyWhereWhatIsLeftStillNamesTheItem)
{
    struct Case {
        const char* name;
        int neighbour;  // the x of the item to the right, on the same row
        const char* shown;
    };
    const Case cases[] = {
        {"L18N043", 190, "L18N043"},
        {"L18N043", 150, nullptr},  // five characters fit: "L18N~" would name a level, not a node
        {"NodeL1N12", 150, nullptr},
        {"COMPRESSOR-STATION-NORTH", 240, "COMPRESSOR-ST~"},
        {"COMPRESSOR-STATION-NORTH", 200, "COMPRESS~"},
        {"COMPRESSOR-STATION-NORTH", 190, nullptr},  // seven characters and the mark would fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " beside " + std::to_string(c.neighbour));
        LabelRoom room(kCharWidth, kTextHeight, kPitch, kSymbolHalf);
        const int self = room.add({{100, 100}, kOffset, 1, 0, -1, true});
        room.add({{c.neighbour, 100}, kOffset, 1, 0, -1, true});
        const std::vector<std::string> expected =
            c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{};
        EXPECT_EQ(Texts(room.fit(self, {{c.name}})), expected);
    }
}

// A room kept from one paint to the next remembers what fitted; each answer must still be what a
// room made afresh gives, whatever the texts' lengths did in between.
TEST(LabelRoom, AKeptRoomAnswersAsAFreshOneWouldWhateverCameBefore)
{
    auto made = [] {
        LabelRoom room(kCharWidth, kTextHeight, kPitch, kSymbolHalf);
        room.setRightEdge(260);
        room.add({{100, 100}, kOffset, 3, 30, 2, true});
        room.add({{190, 112}, kOffset, 3, 30, 2, true});  // crowds the longer texts of the first
        room.add({{40, 100}, kOffset, 3, 30, 2, true});   // the earlier one, which gives way
        return room;
    };
    const std::vector<std::vector<LabelLine>> labels = {
        {{"N-01"}, {"  12.0 mmpd"}, {"  501.4/450.0 psi", 30}},
        {{"N-01"}, {"12345.0 mmpd"}, {"  501.4 psi"}},
        {{"N-01"}, {"1.0 mmpd"}, {"  501.4 psi"}},
        {{"N-01"}, {"  12.0 mmpd"}, {"  501.4/450.0 psi", 30}},
        {{"NORTH-GATHERING-STATION"}, {"  12.0 mmpd"}},
        {{"NORTH-GATHER"}, {"  12.0 mmpd"}},
        {{"N"}, {""}, {"  501.4 psi"}},
        {{"NORTH-GATHERING-STATION-TWO"}},
    };
    LabelRoom kept = made();
    for (const int self : {0, 2})
        for (const std::vector<LabelLine>& label : labels) {
            SCOPED_TRACE(label[0].text + " of item " + std::to_string(self));
            const LabelRoom fresh = made();
            EXPECT_EQ(Texts(kept.fit(self, label)), Texts(fresh.fit(self, label)));
            EXPECT_EQ(kept.fitsWhole(self, 1, label.back()), fresh.fitsWhole(self, 1, label.back()));
        }
    EXPECT_TRUE(kept.sameItems(made()));
    LabelRoom moved = made();
    moved.add({{300, 300}, kOffset, 1, 0, -1, true});
    EXPECT_FALSE(kept.sameItems(moved));
}

class DiagramLabelsTest : public DiagramWindowTest {
protected:
    DiagramScene scene() const
    {
        DiagramPaintStyle style;
        style.font = DiagramFont();
        style.symbolScale = 1;
        return BuildDiagramScene(DiagramSceneMetrics(style, 1));
    }
};

// The example's twenty wells in a diagram of the first run's size, with names, rates and
// pressures shown: no label overlaps another.
TEST_F(DiagramLabelsTest, NoLabelOverlapsAnotherAtTheFitAllZoom)
{
    g_ShowWhatFlags = ShowNames | ShowCurrentGasRates | ShowOutletPressures | ShowReservoirs | ShowReservoirNames;
    for (const QSize client : {QSize(616, 380), QSize(1000, 700), QSize(1340, 660)}) {
        SCOPED_TRACE(client.width());
        window->resize(client + (window->size() - window->viewport()->size()));
        QApplication::processEvents();
        render();
        const DiagramScene laid = scene();
        const QFontMetrics metrics(DiagramFont());
        const int charWidth = metrics.averageCharWidth() + 1;
        std::vector<QRect> boxes;
        std::vector<int> owners;
        for (const SceneText& text : laid.texts) {
            if (text.label < 0)
                continue;
            boxes.emplace_back(text.at.x, text.at.y, static_cast<int>(text.text.size()) * charWidth, metrics.height());
            owners.push_back(text.label);
        }
        ASSERT_FALSE(boxes.empty());
        int overlaps = 0;
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                if (owners[a] != owners[b] && boxes[a].intersects(boxes[b]))
                    ++overlaps;
        EXPECT_EQ(overlaps, 0);
    }
    // Where there is room every line shows: well W-04's pressure on a wide diagram.
    window->resize(QSize(3000, 1000) + (window->size() - window->viewport()->size()));
    QApplication::processEvents();
    render();
    int pressures = 0;
    for (const SceneText& text : scene().texts)
        pressures += text.text.find("psi") != std::string::npos ? 1 : 0;
    EXPECT_GT(pressures, 20);
}

// A well moved so that the arrowhead of its link lies on another well's name (a well's label keeps
// its place, where a node's would move away from the link): the name is written over the arrowhead
// and the link, its letters as on an empty window.
TEST_F(DiagramLabelsTest, ANameIsWrittenClearOverTheArrowheadUnderIt)
{
    // The reservoirs below the wells keep the drawing's extents while a well moves under its row.
    g_ShowWhatFlags = ShowNames | ShowReservoirs;
    const QFontMetrics metrics(DiagramFont());
    auto nameOf = [&](const DiagramScene& laid, const std::string& name) -> std::optional<QRect> {
        for (const SceneText& text : laid.texts)
            if (text.text == name)
                return QRect(text.at.x, text.at.y, metrics.horizontalAdvance(QString::fromStdString(name)),
                             metrics.height());
        return std::nullopt;
    };
    auto arrowBox = [](const ArrowHead& a) {
        return QRectF(QPointF(std::min({a.leftX, a.apexX, a.rightX}), std::min({a.leftY, a.apexY, a.rightY})),
                      QPointF(std::max({a.leftX, a.apexX, a.rightX}), std::max({a.leftY, a.apexY, a.rightY})));
    };
    WellBlock& w = *g_WellBlock;
    // Moves well `mover` so that its link's arrowhead has its base on the middle of `target`'s
    // name; true when the arrowhead then meets the name where it was. Else the well goes back.
    auto putArrowOnName = [&](int mover, const std::string& target) {
        render();
        const std::optional<QRect> name = nameOf(scene(), target);
        if (!name || w.rteMaxWell[mover] < 0.0f || !IsLinkTarget(w.flowToLevel[mover], w.flowToNode[mover]))
            return false;
        const QPointF middle = QRectF(*name).center();
        const PixelPoint node = NodePixel(w.flowToLevel[mover], w.flowToNode[mover]);
        const float x = w.x[mover];
        const float y = w.y[mover];
        w.x[mover] = ScreenToWorldX(static_cast<int>((middle.x() - kArrowPosition * node.x) / (1.0 - kArrowPosition)));
        w.y[mover] = ScreenToWorldY(static_cast<int>((middle.y() - kArrowPosition * node.y) / (1.0 - kArrowPosition)));
        render();
        const DiagramScene laid = scene();
        const PixelPoint well = WellPixel(mover);
        for (const SceneLink& link : laid.geometry().links)
            if (link.from.x == well.x && link.from.y == well.y && link.arrow.drawn && nameOf(laid, target) == name
                && arrowBox(link.arrow).intersects(QRectF(*name)))
                return true;
        w.x[mover] = x;
        w.y[mover] = y;
        return false;
    };
    std::string target;
    for (int t = 0; t < g_WellCount && target.empty(); ++t)
        for (int mover = 0; mover < g_WellCount && target.empty(); ++mover)
            if (mover != t && putArrowOnName(mover, std::string(FieldText(w.name[t]))))
                target = FieldText(w.name[t]);
    ASSERT_FALSE(target.empty()) << "no well's arrowhead could be put on another's name";
    const QImage drawn = render();
    const std::optional<QRect> name = nameOf(scene(), target);
    ASSERT_TRUE(name);
    // The same name on a window without links or symbols.
    g_ShowConnections = 0;
    g_ShowSymbols = 0;
    const QImage alone = render();
    ASSERT_EQ(nameOf(scene(), target), name);
    int differing = 0;
    for (int y = name->top(); y <= name->bottom(); ++y)
        for (int x = name->left(); x <= name->right(); ++x)
            differing += drawn.pixel(x, y) != alone.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << target;
}

TEST_F(DiagramLabelsTest, HoverShowsTheWholeLabel)
{
    g_ShowWhatFlags = ShowNames | ShowCurrentGasRates | ShowOutletPressures;
    const ObjectRef well = LookupObject("N-01", ObjectWell);
    const std::string text = DiagramHoverText(ItemWell, 0, well.index);
    EXPECT_TRUE(text.starts_with("N-01\n")) << text;
    EXPECT_NE(text.find("mmpd"), std::string::npos) << text;
    EXPECT_NE(text.find("psi"), std::string::npos) << text;
    // Without the names shown the hover still names the item.
    g_ShowWhatFlags = ShowCurrentGasRates;
    EXPECT_TRUE(DiagramHoverText(ItemWell, 0, well.index).starts_with("N-01\n"));

    // Through the window: a tool-tip event over the well shows it.
    const PixelPoint at = WellPixel(well.index);
    QHelpEvent help(QEvent::ToolTip, QPoint(at.x, at.y), viewport()->mapToGlobal(QPoint(at.x, at.y)));
    QApplication::sendEvent(viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().startsWith("N-01"));
    QToolTip::hideText();
}

// The jumper node JMP, with well W-04 on it, sends its own gas on to SPL: the diagram draws that
// link with its arrow, as it does every node's.
TEST_F(DiagramLabelsTest, AJumperNodesLinkToItsDownstreamNodeIsDrawn)
{
    const ObjectRef jumper = LookupObject("JMP", ObjectNode);
    const ObjectRef split = LookupObject("SPL", ObjectNode);
    const PixelPoint from = NodePixel(jumper.level, jumper.index);
    const PixelPoint to = NodePixel(split.level, split.index);
    const DiagramScene laid = scene();
    const bool drawn =
        std::any_of(laid.geometry().links.begin(), laid.geometry().links.end(), [&](const SceneLink& link) {
            return link.from.x == from.x && link.from.y == from.y && link.to.x == to.x && link.to.y == to.y
                && link.arrow.drawn;
        });
    EXPECT_TRUE(drawn);
}

}  // namespace

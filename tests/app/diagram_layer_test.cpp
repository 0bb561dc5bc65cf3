// The window keeps a picture of the diagram's links and symbols and draws only the labels over it.
// Whatever has changed since the picture was drawn, what the window shows must be, pixel for pixel,
// what drawing the scene straight onto the window gives.
#include "tests/app/diagram_test_fixture.h"

#include "app/commands.h"
#include "app/diagram/diagram_painter.h"
#include "app/diagram/diagram_style.h"
#include "model/diagram/diagram_geometry.h"
#include "model/diagram/diagram_scene.h"
#include "model/diagram/diagram_transforms.h"
#include "model/diagram/title_placement.h"
#include "model/edit/diagram_copies.h"
#include "model/edit/diagram_edits.h"
#include "model/util/text_utils.h"

#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <QScrollBar>

#include <functional>

namespace {

constexpr int kAllLabels = ShowNames | ShowCurrentGasRates | ShowOutletPressures | ShowReservoirs | ShowReservoirNames
    | ShowPipelineDetails | ShowProjectDescription;

class DiagramLayerTest : public DiagramWindowTest {
protected:
    void SetUp() override
    {
        DiagramWindowTest::SetUp();
        g_ShowWhatFlags = kAllLabels;
        render();
    }

    // The diagram drawn straight onto an image of the window's size, nothing kept from an earlier
    // paint: what the window drew before it kept a picture.
    QImage direct() const
    {
        const QSize size = viewport()->size();
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        SetScreenDrawingArea(size.width(), size.height());
        DiagramLabelGlyphs glyphs;
        DiagramPaintStyle style;
        style.font = DiagramFont();
        style.titleFont = DiagramFont();
        style.glyphs = &glyphs;
        SceneMetrics metrics = DiagramSceneMetrics(style, 1);
        metrics.rightEdge = size.width();
        metrics.titleRoom = {0, 0, size.width() - 1, size.height() - 1};
        const DiagramScene scene = BuildDiagramScene(metrics);
        painter.fillRect(QRect(QPoint(0, 0), size), DiagramColour::Window);
        PaintDiagramScene(painter, scene, style);
        return image;
    }

    // What the window shows on the screen after a repaint.
    QImage shown() const { return viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The pixels in which two pictures differ (all of them when the sizes differ).
    static int Differing(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return a.width() * a.height();
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    }
};

TEST_F(DiagramLayerTest, WhatTheWindowShowsIsTheSceneDrawnStraightAfterEveryChange)
{
    const DiagramItem g1 = Node("G1");
    const DiagramItem well = Well("N-01");
    struct Change {
        const char* note;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"as opened", [] {}},
        {"a month's step", [&] { step(30.0f); }},
        {"zoomed in",
         [&] {
             ZoomInAtPoint({kDiagramClientWidth / 2, kDiagramClientHeight / 2});
         }},
        {"scrolled", [&] { window->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"another month's step at that zoom", [&] { step(30.0f); }},
        {"zoomed out", [&] { window->command(Cmd::ZoomOut); }},
        {"a node moved",
         [&] {
             const QPoint at = At(g1) + QPoint(40, 25);
             MoveItemTo(g1, ScreenToWorldX(at.x()), ScreenToWorldY(at.y()));
         }},
        {"a well renamed",
         [&] { CopyName(g_WellBlock->name[well.index], sizeof g_WellBlock->name[0], "RENAMED-WELL"); }},
        {"a node selected", [&] { SelectItem(g1); }},
        {"a flow turned round", [&] { g_NodeBlocks[g1.level]->outletRate[g1.index] = -1.0f; }},
        {"symbols hidden", [&] { window->command(Cmd::ShowSymbols); }},
        {"symbols shown in greys",
         [&] {
             window->command(Cmd::ShowSymbols);
             window->command(Cmd::ShowColor);
         }},
        {"pipeline details hidden",
         [&] {
             window->command(Cmd::ShowColor);  // back in colour
             window->command(Cmd::ShowPipelineDetails);
         }},
        {"resized",
         [&] {
             window->resize(window->size() + QSize(-130, 60));
             QApplication::processEvents();
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.note);
        change.make();
        const QImage expected = direct();
        EXPECT_EQ(Differing(render(), expected), 0);
        EXPECT_EQ(Differing(shown(), expected), 0);
    }
}

// The window keeps its layout while steps change only the numbers, and lays the diagram out again
// after a change that moves, adds, links or turns round anything, or that changes what is shown or
// how: each time it shows, pixel for pixel, the scene laid out afresh.
TEST_F(DiagramLayerTest, TheLayoutIsKeptThroughStepsAndMadeAgainAfterEveryChangeOfIt)
{
    const DiagramItem g1 = Node("G1");
    const DiagramItem well = Well("N-01");
    struct Change {
        const char* note;
        std::function<void()> make;
        bool laysOut;
    };
    const Change changes[] = {
        {"a month's step", [&] { step(30.0f); }, false},
        {"another month's step", [&] { step(30.0f); }, false},
        {"a step back", [&] { step(-30.0f); }, false},
        {"a well renamed", [&] { CopyName(g_WellBlock->name[well.index], sizeof g_WellBlock->name[0], "RENAMED"); },
         false},
        {"a node moved",
         [&] {
             const QPoint at = At(g1) + QPoint(-50, 35);
             MoveItemTo(g1, ScreenToWorldX(at.x()), ScreenToWorldY(at.y()));
         },
         true},
        {"a well added",
         [&] {
             const QPoint at = At(well) + QPoint(60, 40);
             ASSERT_TRUE(DuplicateItem(well, ScreenToWorldX(at.x()), ScreenToWorldY(at.y())).found());
         },
         true},
        {"a well linked to another node",
         [&] {
             WellBlock& w = *g_WellBlock;
             const int other = w.flowToLevel[well.index] == 1 && w.flowToNode[well.index] == 0 ? 1 : 0;
             w.flowToLevel[well.index] = 1;
             w.flowToNode[well.index] = other;
         },
         true},
        {"a step after the edits", [&] { step(30.0f); }, false},
        {"zoomed in",
         [&] {
             ZoomInAtPoint({kDiagramClientWidth / 3, kDiagramClientHeight / 3});
         },
         true},
        {"a step at that zoom", [&] { step(30.0f); }, false},
        {"a flow turned round", [&] { g_NodeBlocks[g1.level]->outletRate[g1.index] = -1.0f; }, true},
        {"a node made a transfer", [&] { g_NodeBlocks[g1.level]->nodeType[g1.index] = NodeTransfer; }, true},
        {"transfers ignored", [&] { g_IgnoreTransfers = 1; }, true},
        {"rates no longer shown", [&] { g_ShowWhatFlags &= ~ShowCurrentGasRates; }, true},
        {"resized",
         [&] {
             window->resize(window->size() + QSize(90, -50));
             QApplication::processEvents();
         },
         true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.note);
        const int layouts = window->layoutCache().layoutCount();
        change.make();
        const QImage expected = direct();
        EXPECT_EQ(Differing(shown(), expected), 0);
        EXPECT_EQ(Differing(render(), expected), 0);
        EXPECT_EQ(window->layoutCache().layoutCount(), layouts + (change.laysOut ? 1 : 0));
    }
}

// A step changes the numbers in the labels, never the links and symbols: their picture is not
// drawn again, and a repaint of a window nobody changed copies it whole.
TEST_F(DiagramLayerTest, AStepDrawsOnlyTheLabelsAgain)
{
    const int pictures = window->stillLayer().pictureCount();
    ASSERT_GE(pictures, 1);
    const std::string before = DiagramHoverText(ItemWell, 0, Well("N-01").index);
    step(30.0f);
    ASSERT_NE(DiagramHoverText(ItemWell, 0, Well("N-01").index), before);  // the rate moved
    EXPECT_EQ(Differing(render(), direct()), 0);
    EXPECT_TRUE(window->stillLayer().lastPaintCopied());
    EXPECT_EQ(window->stillLayer().pictureCount(), pictures);
}

// A window mostly covered by others draws the little that shows straight, and keeps no picture of
// what nobody sees; the first paint that shows most of it draws the picture.
TEST_F(DiagramLayerTest, ACoveredWindowDrawsWhatShowsWithoutAPicture)
{
    const DiagramItem g1 = Node("G1");
    const QPoint at = At(g1) + QPoint(-60, 30);
    MoveItemTo(g1, ScreenToWorldX(at.x()), ScreenToWorldY(at.y()));
    const int pictures = window->stillLayer().pictureCount();
    const QImage expected = direct();
    const QRect strip(0, kDiagramClientHeight / 3, kDiagramClientWidth, 40);
    QImage painted(expected.size(), QImage::Format_RGB32);
    painted.fill(Qt::magenta);
    viewport()->render(&painted, strip.topLeft(), QRegion(strip));
    EXPECT_EQ(Differing(painted.copy(strip), expected.copy(strip)), 0);
    EXPECT_FALSE(window->stillLayer().lastPaintCopied());
    EXPECT_EQ(window->stillLayer().pictureCount(), pictures);

    EXPECT_EQ(Differing(render(), expected), 0);
    EXPECT_EQ(window->stillLayer().pictureCount(), pictures + 1);
}

// A paint of a strip of the window shows there what the whole paint shows, wherever the strip cuts
// the project description box or passes beside it (the box is left out of a paint it cannot reach).
TEST_F(DiagramLayerTest, AStripPaintedAloneShowsWhatTheWholePaintShowsThere)
{
    const QImage whole = direct();
    const PixelPoint title = ShownTitlePixel();  // where the window drew it
    const QFontMetrics metrics(DiagramFont());
    const int boxBottom = title.y + (metrics.height() + 3) * g_ProjectHeader->titleLineCount;
    struct Strip {
        const char* note;
        QRect rect;
    };
    const Strip strips[] = {
        {"through the box's first line", QRect(0, title.y + 2, kDiagramClientWidth, 4)},
        {"along the box's bottom and shadow", QRect(0, boxBottom - 3, kDiagramClientWidth, 6)},
        {"just below the box", QRect(0, boxBottom + 2, kDiagramClientWidth, 5)},
        {"down the box's left edge", QRect(title.x - 4, 0, 5, kDiagramClientHeight)},
        {"across the bottom of the window", QRect(0, kDiagramClientHeight - 5, kDiagramClientWidth, 5)},
    };
    for (const Strip& strip : strips) {
        SCOPED_TRACE(strip.note);
        QImage painted(whole.size(), QImage::Format_RGB32);
        painted.fill(Qt::magenta);
        viewport()->render(&painted, strip.rect.topLeft(), QRegion(strip.rect));
        EXPECT_EQ(Differing(painted.copy(strip.rect), whole.copy(strip.rect)), 0);
    }
}

// A hidden window lets its picture and its layout go.
TEST_F(DiagramLayerTest, AHiddenWindowKeepsNoPicture)
{
    ASSERT_GT(window->stillLayer().bytes(), 0u);
    ASSERT_GT(window->layoutCache().bytes(), 0u);
    window->hide();
    EXPECT_EQ(window->stillLayer().bytes(), 0u);
    EXPECT_EQ(window->layoutCache().bytes(), 0u);
    window->show();
    EXPECT_EQ(Differing(render(), direct()), 0);
}

// A page is drawn as lines and text, never as the screen's picture: with the symbols (small images)
// and the reservoirs hidden, the PDF holds no image at all.
TEST_F(DiagramLayerTest, APrintedPageIsVectorsNotThePicture)
{
    window->command(Cmd::ShowSymbols);
    g_ShowWhatFlags = ShowNames | ShowCurrentGasRates | ShowOutletPressures | ShowProjectDescription;
    render();
    ASSERT_GT(window->stillLayer().bytes(), 0u);
    const std::string path = folder.path() + "vectors.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    ASSERT_TRUE(window->print(printer));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    EXPECT_TRUE(pdf.contains("/Font"));
}

}  // namespace

// The example field as the diagram draws it, checked at a few pixels, and printed to PDF.
#include "tests/app/diagram_test_fixture.h"

#include "app/commands.h"
#include "app/diagram/diagram_painter.h"
#include "app/diagram/diagram_style.h"
#include "app/printing/print_setup.h"
#include "app/qt/file_dialogs.h"
#include "model/store/diagram_extents.h"
#include "model/util/text_utils.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

class DiagramRenderTest : public DiagramWindowTest {
protected:
    void SetUp() override
    {
        DiagramWindowTest::SetUp();
        g_ShowWhatFlags = 0;  // no labels over the pixels probed
        render();             // the extents without the reservoirs
    }

    // A point `along` pixels down the link from `from` toward `to` and `across` pixels to its left.
    static QPoint Along(QPoint from, QPoint to, double along, double across)
    {
        const double dx = to.x() - from.x();
        const double dy = to.y() - from.y();
        const double length = std::hypot(dx, dy);
        const double ux = dx / length, uy = dy / length;
        return {static_cast<int>(std::lround(from.x() + along * ux - across * uy)),
                static_cast<int>(std::lround(from.y() + along * uy + across * ux))};
    }

    static bool IsColour(const QImage& image, QPoint at, const QColor& colour)
    {
        const QColor pixel = image.pixelColor(at);
        return std::abs(pixel.red() - colour.red()) <= 8 && std::abs(pixel.green() - colour.green()) <= 8
            && std::abs(pixel.blue() - colour.blue()) <= 8;
    }

    // Inside the arrowhead near the `from` end of the link from `from` to `to`, and the same place
    // measured from the other end.
    static std::pair<QPoint, QPoint> ArrowProbes(QPoint from, QPoint to)
    {
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        const double size = std::clamp(length / 20.0, 5.0, 10.0);
        const double at = 0.2 * length + size / 3.0;
        return {Along(from, to, at, 3.0), Along(to, from, at, -3.0)};
    }
};

// Whether two pictures differ anywhere within `reach` pixels (either way) of `at`.
bool DifferNear(const QImage& a, const QImage& b, QPoint at, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint pixel = at + QPoint(dx, dy);
            if (a.rect().contains(pixel) && a.pixel(pixel) != b.pixel(pixel))
                return true;
        }
    return false;
}

// Whether some pixel within `reach` pixels of `at` has a colour that is not a grey: the links and
// the reservoirs' lines are black and greys.
bool ColourNear(const QImage& image, QPoint at, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint pixel = at + QPoint(dx, dy);
            if (!image.rect().contains(pixel))
                continue;
            const QColor colour = image.pixelColor(pixel);
            if (colour.red() != colour.green() || colour.green() != colour.blue())
                return true;
        }
    return false;
}

// Every well and node of the example has its symbol drawn where the geometry puts it: the picture
// with the symbols differs from the one without them at each item's place, and not between two
// wells. Each reservoir is drawn at its place.
TEST_F(DiagramRenderTest, ThePictureShowsEveryItemAtItsPlace)
{
    // The items alone: no links, no labels, no title box, no background.
    g_ShowWhatFlags = ShowReservoirs;
    g_ShowConnections = 0;
    g_IgnoreTransfers = 1;
    g_ShowBackground = 0;
    const QImage withSymbols = render();
    // The places as this picture lays them out (the reservoirs shown take room at the bottom).
    std::vector<QPoint> places;
    for (int well = 0; well < g_WellCount; ++well)
        places.push_back(At({ItemWell, 0, well}));
    for (int level = 1; level <= g_LevelCount; ++level)
        for (int node = 0; node < g_NodeCounts[level]; ++node)
            places.push_back(At({ItemNode, level, node}));
    ASSERT_EQ(places.size(), 20u + 16u) << "the example's 20 wells and 16 nodes";
    ASSERT_EQ(g_ReservoirCount, 6);
    window->command(Cmd::ShowSymbols);
    ASSERT_EQ(g_ShowSymbols, 0);
    const QImage withoutSymbols = render();
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_TRUE(DifferNear(withSymbols, withoutSymbols, places[i], 2)) << "item " << i;

    // Between two neighbouring wells of the row nothing changes: each symbol is drawn at its own
    // well only.
    for (int well = 1; well < g_WellCount; ++well) {
        const QPoint left = places[static_cast<std::size_t>(well - 1)];
        const QPoint right = places[static_cast<std::size_t>(well)];
        if (left.y() == right.y() && right.x() - left.x() >= 30) {
            EXPECT_FALSE(DifferNear(withSymbols, withoutSymbols, (left + right) / 2, 2)) << "after well " << well;
        }
    }

    for (int reservoir = 0; reservoir < g_ReservoirCount; ++reservoir)
        EXPECT_TRUE(ColourNear(withoutSymbols, At({ItemReservoir, 0, reservoir}), 2)) << "reservoir " << reservoir;
}

// A paint of part of the window (another window lying over the rest) leaves out what cannot
// reach that part; what it does draw there must be exactly what a whole paint draws.
TEST_F(DiagramRenderTest, APaintOfPartOfTheWindowMatchesTheWholePaintThere)
{
    g_ShowWhatFlags = ShowNames | ShowCurrentGasRates | ShowOutletPressures | ShowReservoirs | ShowReservoirNames
        | ShowPipelineDetails | ShowProjectDescription;
    const QImage whole = render();
    const QRect parts[] = {
        {0, kDiagramClientHeight / 2, kDiagramClientWidth, 5},  // a strip between two windows
        {kDiagramClientWidth / 3, 0, 7, kDiagramClientHeight},
        {kDiagramClientWidth / 2, kDiagramClientHeight - 160, 200, 120},  // among the wells' labels
        {20, 20, 300, 200},
    };
    for (const QRect& part : parts) {
        // The window paints just `part`, in the whole picture's own pixels.
        QImage painted(whole.size(), QImage::Format_RGB32);
        painted.fill(Qt::magenta);
        viewport()->render(&painted, part.topLeft(), QRegion(part));
        EXPECT_EQ(painted.copy(part), whole.copy(part))
            << part.x() << "," << part.y() << " " << part.width() << "x" << part.height();
    }
}

TEST_F(DiagramRenderTest, TheArrowheadSitsAFifthOfTheWayFromTheUpstreamEnd)
{
    const QPoint g1 = At(Node("G1"));
    const QPoint cs1 = At(Node("CS1"));
    const auto [nearG1, nearCs1] = ArrowProbes(g1, cs1);
    QImage image = render();
    EXPECT_TRUE(IsColour(image, nearG1, DiagramColour::LightGrey)) << image.pixelColor(nearG1).name().toStdString();
    EXPECT_TRUE(IsColour(image, nearCs1, DiagramColour::Window)) << image.pixelColor(nearCs1).name().toStdString();

    // Gas flowing back out of CS1 turns the arrow round.
    const DiagramItem node = Node("CS1");
    g_NodeBlocks[node.level]->outletRate[node.index] = -1.0f;
    image = render();
    EXPECT_TRUE(IsColour(image, nearG1, DiagramColour::Window));
    EXPECT_TRUE(IsColour(image, nearCs1, DiagramColour::LightGrey));
}

TEST_F(DiagramRenderTest, TheLinkIsABlackLineBesideTwoGreyOnes)
{
    // N-01 sits straight below G1: a steep link, shaded across x.
    const QPoint well = At(Well("N-01"));
    const QPoint node = At(Node("G1"));
    ASSERT_EQ(well.x(), node.x());
    const QImage image = render();
    const int y = (2 * well.y() + 3 * node.y()) / 5;  // clear of the arrowhead
    EXPECT_TRUE(IsColour(image, {well.x() + 1, y}, DiagramColour::Black));
    EXPECT_TRUE(IsColour(image, {well.x(), y}, DiagramColour::LightGrey));
    EXPECT_TRUE(IsColour(image, {well.x() - 2, y}, DiagramColour::LightGrey));
    EXPECT_TRUE(IsColour(image, {well.x() - 1, y}, DiagramColour::Window));
    EXPECT_TRUE(IsColour(image, {well.x() + 2, y}, DiagramColour::Window));
}

// A crowded drawing's link (DiagramGeometry::plainLinks) is one grey line: no shading beside
// it and no arrowhead where a link's arrowhead stands, a fifth of the way along.
TEST(PlainDiagramLink, IsOneLineWithoutShadingOrArrowhead)
{
    constexpr int kX = 50;
    const PixelPoint from{kX, 10};
    const PixelPoint to{kX, 90};
    const SceneLink link{from, to, ComputeArrowHead(from, to)};
    ASSERT_TRUE(link.arrow.drawn);
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(DiagramColour::Window);
    {
        QPainter painter(&image);
        PaintDiagramLinks(painter, &link, 1, 1, nullptr, true);
    }
    const int arrowAt = from.y + (to.y - from.y) / 5;
    for (const int y : {20, arrowAt, 50, 80}) {
        EXPECT_EQ(image.pixelColor(kX, y), DiagramColour::PlainLink) << y;
        for (const int x : {kX - 5, kX - 2, kX - 1, kX + 1, kX + 2, kX + 5})
            EXPECT_EQ(image.pixelColor(x, y), DiagramColour::Window) << x << "," << y;
    }
}

TEST_F(DiagramRenderTest, SymbolsAreDrawnOnTheirItemsAndCanBeHidden)
{
    const QPoint compressor = At(Node("CS1")) + QPoint(-3, 0);
    const QPoint well = At(Well("N-01"));
    const QColor compressorFill(255, 236, 150);
    QImage image = render();
    EXPECT_TRUE(IsColour(image, compressor, compressorFill)) << image.pixelColor(compressor).name().toStdString();
    // The well's open circle covers the end of its link.
    EXPECT_TRUE(IsColour(image, well, DiagramColour::White));
    EXPECT_TRUE(IsColour(image, well + QPoint(0, -5), DiagramColour::Black));

    window->command(Cmd::ShowSymbols);
    EXPECT_EQ(g_ShowSymbols, 0);
    image = render();
    EXPECT_TRUE(IsColour(image, compressor, DiagramColour::Window));
    EXPECT_FALSE(IsColour(image, well, DiagramColour::White));  // the link shows through
}

TEST_F(DiagramRenderTest, NamesAreWrittenBelowAndRightOfTheSymbol)
{
    const QPoint node = At(Node("VENT"));
    const QRect label(node.x() + 12, node.y() + 13, 40, 12);
    auto inkIn = [](const QImage& image, const QRect& r) {
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ink += image.pixelColor(x, y).lightness() < 100;
        return ink;
    };
    EXPECT_EQ(inkIn(render(), label), 0);
    g_ShowWhatFlags = ShowNames;
    EXPECT_GT(inkIn(render(), label), 20);
}

TEST_F(DiagramRenderTest, AProjectWithoutWellsDrawsAnEmptyWindow)
{
    g_WellCount = 0;
    const QImage image = render();
    QImage blank(image.size(), image.format());
    blank.fill(DiagramColour::Window);
    EXPECT_EQ(image, blank);
}

TEST_F(DiagramRenderTest, TheBackgroundPictureFillsTheDrawingAreaUnlessSwitchedOff)
{
    const QColor sea(20, 60, 160);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(sea);
    const std::string path = folder.path() + "field map.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));
    CopyName(g_ProjectHeader->backgroundBitmap, kBackgroundPathLength, path);
    g_BackgroundMapWidth = picture.width();
    g_BackgroundMapHeight = picture.height();

    const QPoint open(kDiagramClientWidth - 110 + 5, kDiagramClientHeight / 2);  // inside the drawing area
    EXPECT_TRUE(IsColour(render(), open, sea));
    // Outside the drawing area the window colour stays.
    EXPECT_TRUE(IsColour(render(), QPoint(kDiagramClientWidth - 5, 5), DiagramColour::Window));
    QTest::keyClick(window.get(), Qt::Key_B);
    EXPECT_EQ(g_ShowBackground, 0);
    EXPECT_TRUE(IsColour(render(), open, DiagramColour::Window));
    QTest::keyClick(window.get(), Qt::Key_B);
    // Not while an item is being dragged.
    press(At(Node("G3")));
    EXPECT_TRUE(IsColour(render(), open, DiagramColour::Window));
    release(At(Node("G3")));
    EXPECT_TRUE(IsColour(render(), open, sea));
}

class DiagramPrintTest : public DiagramWindowTest {
protected:
    static int PageCount(const QByteArray& pdf)
    {
        int pages = 0;
        for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
            if (pdf.mid(at + 11, 1) != "s")
                ++pages;
        return pages;
    }
};

TEST_F(DiagramPrintTest, PrintsOnePageToPdfAndPutsTheScreenBack)
{
    const std::string path = folder.path() + "diagram.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    g_ShowWhatFlags = 595 | ShowProjectDescription;
    ASSERT_TRUE(window->print(printer));
    EXPECT_EQ(printer.docName(), "Korvane");
    if (const char* keep = std::getenv("KORVANE_DIAGRAM_PDF"))
        QFile::copy(QString::fromStdString(path), QString::fromLatin1(keep));

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_GT(pdf.size(), 5000);
    // The window draws and hit-tests as before.
    EXPECT_EQ(g_DiagramMargin, 1);
    EXPECT_FLOAT_EQ(g_DiagramExtents.areaWidth, kDiagramClientWidth - kScreenAreaWidthAllowance);
}

TEST_F(DiagramPrintTest, ThePrintCommandAsksForThePrinterFirst)
{
    const std::string path = folder.path() + "command.pdf";
    NetworkDiagramWindow::setPrintDialogRunner([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        return false;  // cancelled: nothing is printed
    });
    EXPECT_TRUE(window->command(Cmd::Print));
    EXPECT_FALSE(folder.exists("command.pdf"));

    NetworkDiagramWindow::setPrintDialogRunner([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        return true;
    });
    EXPECT_TRUE(window->command(Cmd::Print));
    NetworkDiagramWindow::setPrintDialogRunner({});
    EXPECT_TRUE(folder.exists("command.pdf"));
}

// Print Graph as a user gives it on a machine with no printer: no print dialog to replace, the
// program's own path. The page goes to the PDF file the user names and the user is told where;
// with no name given nothing is printed.
TEST_F(DiagramPrintTest, WithNoPrinterThePageGoesToAPdfFileAndTheUserIsTold)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed here: the real print dialog would wait for a user";
    ui.fileChoices.push_back(std::nullopt);
    EXPECT_TRUE(window->command(Cmd::Print));
    EXPECT_TRUE(ui.boxes().empty());
    // The request the dialog is run with (these services answer it without taking it).
    const FileDialogRequest asked = TakeFileDialogRequest();
    EXPECT_EQ(asked.title, "Print to a PDF File");
    EXPECT_EQ(asked.initial, PrintFileInitialName("Network Diagram"));

    ui.fileChoices.push_back(folder.path() + "diagram.pdf");
    EXPECT_TRUE(window->command(Cmd::Print));
    const std::string pdf = folder.read("diagram.pdf");
    EXPECT_TRUE(pdf.starts_with("%PDF"));
    EXPECT_EQ(PageCount(QByteArray::fromStdString(pdf)), 1);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Information");
    EXPECT_EQ(ui.boxes()[0].text, "No printer is set up: the page was written to\n" + folder.path() + "diagram.pdf");
    TakeFileDialogRequest();
    // The window draws as before.
    EXPECT_EQ(g_DiagramMargin, 1);
}

// A printer that cannot be started is said so, not passed over in silence.
TEST_F(DiagramPrintTest, APrinterThatCannotStartIsReported)
{
    NetworkDiagramWindow::setPrintDialogRunner([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(folder.path() + "no such folder/page.pdf"));
        return true;
    });
    EXPECT_TRUE(window->command(Cmd::Print));
    NetworkDiagramWindow::setPrintDialogRunner({});
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, "The printer could not be started.");
}

}  // namespace

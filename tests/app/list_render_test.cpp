// The list windows as painted: colours at a few pixels, the plot flags toggled at the left margin
// (only on rows that hold an item), levels folded from their heading, and the repaint entry.
#include "tests/app/list_fixture.h"

#include "app/resources/listing_painter.h"
#include "app/toolbar/toolbar_strip.h"
#include "app/views/listing_view_state.h"
#include "model/listings/node_grid.h"
#include "model/listings/reservoir_listing.h"
#include "model/util/number_format.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace {

// True when some pixel of `area` has exactly `colour`.
bool HasColour(const QImage& image, const QRect& area, QColor colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST_F(ListWindowTest, AShutInWellIsDrawnInRed)
{
    g_WellBlock->status[1] = 3;  // N-02 shut in at its reservoir's recovery limit
    const QImage image = Render(*wells);
    const int cw = Resources().charWidth;
    const int resultsLeft = WellGridEdge(kWellGridColumns, cw);
    const QRect shutInRow(resultsLeft, kListingRowHeight * 2, image.width() - resultsLeft - 1, kListingRowHeight - 1);
    const QRect normalRow = shutInRow.translated(0, -kListingRowHeight);
    EXPECT_TRUE(HasColour(image, shutInRow, QColor(255, 0, 0)));
    EXPECT_FALSE(HasColour(image, normalRow, QColor(255, 0, 0)));
    EXPECT_TRUE(HasColour(image, normalRow, QColor(0, 0, 0)));
    // The grid cells are on black, the rest on the window colour.
    EXPECT_EQ(image.pixelColor(WellGridEdge(1, cw) + 1, kGridTop + 1), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(resultsLeft + 2, kGridTop + 1), Resources().windowColour);
    // The pressure cell of a well whose node is below its tubing pressure is green.
    const QRect pressure(WellGridEdge(3, cw), kGridTop, WellGridEdge(4, cw) - WellGridEdge(3, cw), 12);
    EXPECT_TRUE(HasColour(image, pressure, QColor(0, 255, 0)));
}

TEST_F(ListWindowTest, TheGridFontIsLiberationMonoWithItsColumnUnit)
{
    const DrawingResources& res = Resources();
    EXPECT_EQ(QFontInfo(res.gridFont).family(), "Liberation Mono");
    EXPECT_EQ(res.gridFont.pixelSize(), 12);
    EXPECT_TRUE(res.boldFont.bold());
    EXPECT_TRUE(res.italicFont.italic());
    // 0.6 em at 12 pixels: an average width of 7, so a column unit of 8.
    EXPECT_EQ(res.charWidth, 8);
    EXPECT_EQ(res.colours[16], QColor(200, 0, 200));
    EXPECT_EQ(res.pens[9].width(), 2);
    EXPECT_EQ(res.pens[9].color(), QColor(0, 0, 255));
    EXPECT_EQ(res.pens[15].style(), Qt::DashLine);
    EXPECT_EQ(res.pens[15].color(), QColor(100, 255, 100));
}

// The listings place their glyphs themselves instead of laying text out through the text engine;
// what they draw must be what the text engine draws, pixel for pixel.
TEST_F(ListWindowTest, PlacedGlyphsDrawWhatTheTextEngineDraws)
{
    const DrawingResources& res = Resources();
    const char* const texts[] = {"N-01",
                                 "  12.50",
                                 " mlt",
                                 "Well_shut-in_due_to",
                                 "a b  c",
                                 "-0-",
                                 "G1 ",
                                 "[+] Level 3",
                                 "  12.50  ",
                                 "   ",
                                 "Gas Rate (mmscfd) at the outlet",
                                 "\xb0"
                                 "F \xe9"
                                 "t\xe9"};
    const QRect cell(40, 3, 90, 14);
    for (const QFont* font : {&res.gridFont, &res.boldFont, &res.italicFont}) {
        for (const char* text : texts) {
            for (const bool inCell : {false, true}) {
                for (const bool rightAligned : {false, true}) {
                    if (!inCell && rightAligned)
                        continue;
                    QImage placed(160, 20, QImage::Format_RGB32);
                    QImage laidOut(placed.size(), placed.format());
                    for (QImage* image : {&placed, &laidOut}) {
                        image->fill(Qt::white);
                        QPainter painter(image);
                        painter.setFont(*font);
                        if (image == &laidOut) {
                            painter.setPen(QColor(0, 0, 255));
                            if (inCell) {
                                painter.setClipRect(cell.adjusted(3, 0, 0, 0));
                                painter.drawText(cell.adjusted(3, 0, 0, 0),
                                                 Qt::AlignVCenter | (rightAligned ? Qt::AlignRight : Qt::AlignLeft)
                                                     | Qt::TextSingleLine,
                                                 Latin1(text));
                            } else {
                                painter.drawText(QPoint(7, 2 + painter.fontMetrics().ascent()), Latin1(text));
                            }
                        } else if (inCell) {
                            DrawCellText(painter, cell, text, rightAligned, {0, 0, 255});
                        } else {
                            DrawRun(painter, 7, 2, text, {0, 0, 255});
                        }
                    }
                    EXPECT_TRUE(placed == laidOut)
                        << "\"" << text << "\" in " << font->toString().toStdString()
                        << (inCell ? (rightAligned ? ", right in a cell" : ", in a cell") : "");
                }
            }
        }
    }
    // Column headings: within their cell, not clipped to it.
    for (const char* text : texts) {
        for (const bool rightAligned : {false, true}) {
            QImage placed(160, 20, QImage::Format_RGB32);
            QImage laidOut(placed.size(), placed.format());
            for (QImage* image : {&placed, &laidOut}) {
                image->fill(Qt::white);
                QPainter painter(image);
                painter.setFont(res.boldFont);
                if (image == &laidOut) {
                    painter.setPen(QColor(0, 0, 0));
                    painter.drawText(cell,
                                     Qt::AlignVCenter | (rightAligned ? Qt::AlignRight : Qt::AlignLeft)
                                         | Qt::TextSingleLine | Qt::TextDontClip,
                                     Latin1(text));
                } else {
                    DrawColumnHeading(painter, cell, text, rightAligned);
                }
            }
            EXPECT_TRUE(placed == laidOut) << "heading \"" << text << "\"" << (rightAligned ? ", right" : "");
        }
    }
    // The toolbar's font, drawn 7 pixels a character, and its top-aligned texts.
    for (const char* text : {"01/31/2025, 1 month", "3 iterations", "  12", "brackwater_f"}) {
        QImage placed(220, 24, QImage::Format_RGB32);
        QImage laidOut(placed.size(), placed.format());
        for (QImage* image : {&placed, &laidOut}) {
            image->fill(Qt::lightGray);
            QPainter painter(image);
            painter.setFont(ToolBarFont());
            painter.setPen(Qt::black);
            if (image == &laidOut)
                painter.drawText(QRect(6, 3, 1000, 24), Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(text));
            else
                DrawLatin1(painter, QPoint(6, 3 + painter.fontMetrics().ascent()), text);
        }
        EXPECT_TRUE(placed == laidOut) << "\"" << text << "\" in the toolbar's font";
    }
}

TEST_F(ListWindowTest, EveryWindowDrawsBeforeTheModelExists)
{
    WellBlock* wellBlock = g_WellBlock;
    g_WellBlock = nullptr;
    for (ListWindow* window : windows()) {
        const QImage image = Render(*window);
        EXPECT_FALSE(image.isNull());
        if (window != status.get() && window != balance.get()) {
            EXPECT_EQ(image.pixelColor(image.width() / 2, kGridTop + 2), Resources().windowColour)
                << window->objectName().toStdString() << " drew a row";
        }
    }
    g_WellBlock = wellBlock;
}

// A well whose reservoir was deleted, or an imported well given none, has no first reservoir.
TEST_F(ListWindowTest, AWellOnNoReservoirIsDrawnWithoutOne)
{
    constexpr int kNoReservoir = -1;
    ASSERT_NE(WellRow(1).results.find("NORTH"), std::string::npos);
    ASSERT_NE(ReservoirRow(0).wells.find("N-02"), std::string::npos);
    for (const int model : {g_WellBlock->deliverabilityModel[1], static_cast<int>(WellUseTbgData)}) {
        g_WellBlock->deliverabilityModel[1] = model;
        g_WellBlock->firstReservoir[1] = kNoReservoir;
        for (int& zone : g_WellBlock->completion[1].zone)
            zone = kNoReservoir;
        g_WellBlock->useDnstrmPrs[1] = 2;  // its wellhead pressure a factor of the reservoir's
        RefreshDisplays(AppView::All);
        for (ListWindow* window : windows())
            EXPECT_FALSE(Render(*window).isNull());
        const WellListingRow row = WellRow(1);
        EXPECT_EQ(row.cells[WellColumnReservoir].text, FormatInt(0)) << "model " << model;
        EXPECT_EQ(row.results.find("NORTH"), std::string::npos) << row.results;
        for (int r = 0; r < g_ReservoirCount; ++r)
            EXPECT_EQ(ReservoirRow(r).wells.find("N-02"), std::string::npos) << ReservoirRow(r).wells;
    }
}

struct FlagClick {
    int y;
    int toggled;  // the well whose flag changes, -1 for none
    const char* why;
};

TEST_F(ListWindowTest, PlotFlagClicksOutsideTheRowsAreIgnored)
{
    std::vector<int> before(g_WellCount);
    const FlagClick clicks[] = {
        {5, -1, "the heading row"},
        {41, 2, "the third data row (y 41) is the top well + 2"},
        {kListingRowHeight * 30, -1, "below the last well"},
    };
    for (const FlagClick& click : clicks) {
        for (int w = 0; w < g_WellCount; ++w)
            before[w] = g_WellBlock->grphData[w];
        QTest::mouseClick(wells->viewport(), Qt::LeftButton, {}, QPoint(9, click.y));
        for (int w = 0; w < g_WellCount; ++w)
            EXPECT_EQ(g_WellBlock->grphData[w] != before[w], w == click.toggled) << click.why << ", well " << w;
    }
    EXPECT_EQ(g_CurrentWell, 2);
    EXPECT_TRUE(WellRow(2).label.starts_with("X"));

    // The same for reservoirs and nodes.
    const int flag = g_ReservoirBlock->grphRes[1];
    QTest::mouseClick(reservoirs->viewport(), Qt::LeftButton, {}, QPoint(5, 28));
    EXPECT_NE(g_ReservoirBlock->grphRes[1], flag);
    QTest::mouseClick(reservoirs->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(reservoirs->viewport(), Qt::LeftButton, {}, QPoint(5, 280));
    EXPECT_NE(g_ReservoirBlock->grphRes[1], flag);
    const int nodeFlag = g_NodeBlocks[1]->grphNode[1];
    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, QPoint(5, 2 + 2 * kListingRowHeight));
    EXPECT_NE(g_NodeBlocks[1]->grphNode[1], nodeFlag) << "G2";
    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, QPoint(5, 1));  // level 1's heading
    EXPECT_NE(g_NodeBlocks[1]->grphNode[1], nodeFlag);
}

// A level folded in the window is still written whole to the text windows' file: the file holds
// the data, not the window's view of it.
TEST_F(ListWindowTest, AClickOnALevelHeadingFoldsIt)
{
    const NodeGridView& view = g_NetworkListingView;
    const int rows = view.scroll.totalRows;
    const std::string unfolded = CurrentTextWindowsText();
    // Level 2's heading: grid row 6, below level 1's six nodes (row -1 is level 1's heading).
    const QPoint heading(15, 2 + 7 * kListingRowHeight + 1);
    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, heading);
    EXPECT_EQ(view.rowsPerNode[2], 0);
    EXPECT_EQ(view.scroll.totalRows, rows - g_NodeCounts[2]);
    EXPECT_EQ(NodeGridLineAt(view, 7), (NodeGridLine{NodeGridLine::Heading, 3, 0}));
    const std::string folded = CurrentTextWindowsText();
    EXPECT_EQ(folded.find("is hidden"), std::string::npos);
    EXPECT_EQ(folded, unfolded);
    QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, heading);
    EXPECT_EQ(view.rowsPerNode[2], 1);
}

TEST_F(ListWindowTest, TheRepaintEntryRebuildsTheFormatsAndFitsTheBars)
{
    g_DecimalPlaces = 0;
    RefreshDisplays(AppView::Reservoirs);
    EXPECT_EQ(g_RightNumberFormat, "%6.0Ff");
    g_DecimalPlaces = 2;
    RefreshDisplays(AppView::Status);
    EXPECT_EQ(g_RightNumberFormat, "%6.2Ff");

    nodes->resize(900, 100);
    RefreshDisplays(AppView::All);
    EXPECT_EQ(nodes->verticalScrollBar()->maximum(), g_NetworkListingView.scroll.scrollMax);
    EXPECT_GT(g_NetworkListingView.scroll.scrollMax, 0);
    EXPECT_EQ(ListingClientHeight(), nodes->viewport()->height());
    SetListingScroll(0, 7);
    EXPECT_EQ(g_NetworkListingView.scroll.position, 7);
    EXPECT_EQ(nodes->verticalScrollBar()->value(), 7);
    ResetListingScrollRanges();
    EXPECT_EQ(g_NetworkListingView.scroll.position, 0);
}

TEST_F(ListWindowTest, TheCopyCommandTextHoldsTheThreeListings)
{
    const std::string text = CurrentTextWindowsText();
    EXPECT_NE(text.find("Chart Level item Name"), std::string::npos);
    EXPECT_NE(text.find(" L4 "), std::string::npos);
    EXPECT_NE(text.find(" N-01 "), std::string::npos);
    EXPECT_NE(text.find(" NORTH "), std::string::npos);
}

// After a year's step every window of results shows the new ones, and what it paints on the screen is
// what draw() paints, pixel for pixel.
TEST_F(ListWindowTest, EveryWindowShowsTheStepAndPaintsWhatItDraws)
{
    std::vector<QImage> before;
    for (ListWindow* window : windows()) {
        window->resize(1100, 360);
        before.push_back(Render(*window));
    }
    g_StepLength = 12 * MonthStepDays;
    RunForecast();
    RefreshDisplays(AppView::All);
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < windows().size(); ++i) {
        ListWindow& window = *windows()[i];
        SCOPED_TRACE(window.objectName().toStdString());
        const QImage drawn = Render(window);
        // The status window lists events, and the example's year brings none.
        if (&window != status.get()) {
            EXPECT_NE(drawn, before[i]) << "the window still shows time 0";
        }
        EXPECT_EQ(window.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32), drawn);
    }
}

}  // namespace

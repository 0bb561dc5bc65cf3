// What the windows hold, on the shipped example, as a user sees it: the copy of the text windows
// to a file, the Material Balance window restored for the first time, the Wells listing at three
// decimal places and the project's title box.
#include "tests/app/frame_fixture.h"

#include "app/frame/child_windows.h"
#include "app/views/mat_bal_window.h"
#include "model/diagram/diagram_hit_test.h"
#include "model/listings/listing_style.h"
#include "model/listings/well_listing.h"
#include "model/store/data_store.h"
#include "model/util/text_utils.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <iterator>
#include <set>
#include <sstream>

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class WindowContentsTest : public FrameTest {
protected:
    void openExample() { start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))}); }

    void stepMonths(int months)
    {
        g_ToolbarStep = g_StepUnitDays;
        for (int month = 0; month < months; ++month)
            command(Cmd::StepForward);
    }
};

TEST_F(WindowContentsTest, CopyOfTheTextWindowsHoldsEveryRowInFixedColumns)
{
    openExample();
    stepMonths(2);
    // Level 1 folded in the Network Listing, as a click on its heading's fold box does.
    ListWindow* listing = App().nodeListing;
    QTest::mouseClick(listing->viewport(), Qt::LeftButton, {}, QPoint(15, 5));
    ASSERT_EQ(g_RowsPerNode[1], 0) << "the click folds level 1";

    prompts.fileChoices.push_back(work.path() + "windows");
    command(Cmd::CopyTextWindows);
    ASSERT_TRUE(work.exists("windows.txt")) << "an extension the dialog lists";
    const std::string text = work.read("windows.txt");

    // One line end throughout: every LF follows a CR.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "bare LF at " << at;
    EXPECT_EQ(text.find("is hidden"), std::string::npos);

    // Every node of level 1 is there, each row with its GMx value ending in the same column as
    // its heading's title, as every other numeric cell.
    const std::vector<std::string> lines = Lines(text);
    std::size_t heading = lines.size();
    for (std::size_t i = lines.size(); i-- > 0;)
        if (lines[i].starts_with("Chart Level item Name"))
            heading = i;  // the first, level 1's
    ASSERT_LT(heading, lines.size()) << text.substr(0, 400);
    const std::string& titles = lines[heading];
    const std::size_t gmxEnd = titles.find("GMx") + 3;
    const std::size_t dntEnd = titles.find("%DnT") + 4;
    ASSERT_NE(titles.find("GMx"), std::string::npos);
    const int nodes = g_NodeCounts[1];
    ASSERT_GT(nodes, 1);
    for (int node = 0; node < nodes; ++node) {
        const std::string& row = lines[heading + 1 + static_cast<std::size_t>(node)];
        EXPECT_NE(row.find(FieldText(g_NodeBlocks[1]->name[node])), std::string::npos) << row;
        ASSERT_GT(row.size(), dntEnd) << row;
        EXPECT_NE(row[gmxEnd - 1], ' ') << "GMx ends under its title:\n" << titles << "\n" << row;
        EXPECT_EQ(row[gmxEnd], ' ') << titles << "\n" << row;
        EXPECT_NE(row[dntEnd - 1], ' ') << "%DnT ends under its title:\n" << titles << "\n" << row;
    }

    // In all three blocks every row splits on white space into as many values as its heading
    // into titles: nothing left blank, the chart mark in its own column.
    std::size_t headings = 0, rows = 0;
    std::size_t titleCount = 0;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        const std::size_t count = std::distance(std::istream_iterator<std::string>(words), {});
        if (count == 0)
            continue;
        if (line.starts_with("Chart ")) {
            ++headings;
            titleCount = count;
            continue;
        }
        ++rows;
        EXPECT_EQ(count, titleCount) << line;
    }
    EXPECT_EQ(headings, 4u + 1u + 1u);
    EXPECT_EQ(rows, static_cast<std::size_t>(16 + g_WellCount + g_ReservoirCount));
}

TEST_F(WindowContentsTest, MaterialBalanceRestoredFirstShowsItsRows)
{
    openExample();
    PlacedSubWindow* window = SubWindowOf(App().materialBalance);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isMinimized());
    window->showNormal();
    QCoreApplication::processEvents();
    const QSize shown = App().materialBalance->viewport()->size();
    const QSize rows = static_cast<MatBalWindow*>(App().materialBalance)->rowsSize();
    EXPECT_GE(shown.width(), rows.width());
    EXPECT_GE(shown.height(), rows.height());
    // Four levels: headings and four rows, about 95 characters wide.
    EXPECT_GE(rows.height(), 26 + 13 * 5);
    EXPECT_GE(rows.width(), 95 * 7);
    const QRect area = App().mdiArea->viewport()->rect();
    EXPECT_LE(window->geometry().right(), area.right()) << "inside the MDI area";
}

// Every rate the Wells listing shows after its grid keeps a blank before it, whatever the
// decimal places chosen, so that no two values run together.
TEST_F(WindowContentsTest, WellRatesStayApartAtEveryDecimalPlace)
{
    openExample();
    stepMonths(3);
    for (int id : {Cmd::DecimalPlaces0, Cmd::DecimalPlaces1, Cmd::DecimalPlaces2, Cmd::DecimalPlaces3}) {
        command(id);
        for (double value : {0.0, 7.25, 812.0, 1234.5678, 50112.738, 123456.0, -45.5})
            EXPECT_EQ(RightNumber(value).front(), ' ') << id << " " << value << " '" << RightNumber(value) << "'";
        for (int w = 0; w < g_WellCount; ++w) {
            const std::string results = WellRow(w).results;
            // WHP (5), GDel (6) and GRate (6) as the heading places them.
            ASSERT_GE(results.size(), 17u);
            EXPECT_EQ(results[5], ' ') << id << " WHP and GDel run together: '" << results.substr(0, 17) << "'";
            EXPECT_EQ(results[11], ' ') << id << " GDel and GRate run together: '" << results.substr(0, 17) << "'";
        }
    }
    command(Cmd::DecimalPlaces3);
    EXPECT_EQ(RightNumber(7.25), " 7.250");
    EXPECT_EQ(RightNumber(812.0), " 812.0") << "fewer decimals where three do not fit";
    EXPECT_EQ(RightNumber(50112.738), " 50113");
}

TEST_F(WindowContentsTest, TheTitleBoxShowsForAProjectWithTitlesUntilTheUserChooses)
{
    start();
    openProject(ExampleProjectPath("minimal.pro"));
    EXPECT_FALSE(action(Cmd::ShowProjectDescription)->isChecked()) << "no titles, no box";
    openProject(ExampleProjectPath("brackwater_field.pro"));
    EXPECT_TRUE(action(Cmd::ShowProjectDescription)->isChecked());
    EXPECT_NE(g_ShowWhatFlags & ShowProjectDescription, 0);

    // The user clears it: it stays cleared for the next project, and in the settings.
    action(Cmd::ShowProjectDescription)->trigger();
    EXPECT_FALSE(action(Cmd::ShowProjectDescription)->isChecked());
    openProject(ExampleProjectPath("brackwater_field.pro"));
    EXPECT_FALSE(action(Cmd::ShowProjectDescription)->isChecked());
    EXPECT_EQ(g_ShowWhatFlags & ShowProjectDescription, 0);
    command(Cmd::Exit);
    EXPECT_NE(config.read("korvane.ini").find("ProjectDescriptionChosen=1"), std::string::npos);
}

}  // namespace

// Loading the result chart's series from a hand-made plot work file: every item's series start at
// its first row under its dash row, each series keeps its own x values and point count, lines are
// split on their tabs, and the limits of 1000 points and 50 series hold.
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "platform/recording_ui_services.h"
#include "reports/plot/graph_data.h"
#include "reports/plot/plot_items.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string date;
    std::vector<std::string> values;  // report columns 2, 3, ...
};

// One item block as the full form of a standard report writes it.
std::string Item(const std::string& name, const std::vector<Row>& rows)
{
    std::string text = " \r\nDate\tWell\tGprod\tOprod\tGCum\r\nmm/dd/yyyy\tName\tMMCF\tBO\tMMCF\r\n"
                       "------\t------\t------\t------\t------\r\n";
    for (const Row& row : rows) {
        text += row.date + "\t" + name;
        for (const std::string& value : row.values)
            text += "\t" + value;
        text += "\r\n";
    }
    return text;
}

std::string MonthEnd(int month)
{
    // Month ends of 2025 and 2026, as a yearly or monthly report writes them.
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", (month - 1) % 12 + 1, kDays[(month - 1) % 12],
                  2025 + (month - 1) / 12);
    return text;
}

double Months(const std::string& date) { return CalendarMonthsSinceStart(date).value_or(-1.0); }

class GraphDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AllocateDataStore();
        m_keptWorkDir = g_WorkDir;
        g_WorkDir = folder.path();
        SetStartDate("01/01/2025");
        SetWellPlotItems();
        choose({0, 2});  // "Period Gas prod MM" and "Cumulative Gas MM": report columns 2 and 4
    }
    void TearDown() override
    {
        g_WorkDir = m_keptWorkDir;
        g_PlotColumnCount = 0;
        g_ChartSeriesCount = 0;
        ReleaseDataStore();
    }
    void choose(const std::vector<int>& items)
    {
        g_PlotColumnCount = static_cast<int>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            g_PlotColumns[i] = items[i];
    }
    void writeScratch(const std::string& text) const { folder.write("scratch", text); }
    static const ChartSeries& Series(int i) { return *g_ChartSeries[i]; }

    TempFolder folder;
    RecordingUiServices ui;
    ScopedUiServices installed{ui};

private:
    std::string m_keptWorkDir;
};

TEST_F(GraphDataTest, EachItemStartsAtItsFirstRowAndEachSeriesKeepsItsOwnDates)
{
    // The first well is reported monthly, the second quarterly: their dates differ.
    const std::string first = Item("N-01",
                                   {{MonthEnd(1), {"1.5", "10", "1.5"}},
                                    {MonthEnd(2), {"2.5", "11", "4.0"}},
                                    {MonthEnd(3), {"3.5", "12", "7.5"}}});
    const std::string second =
        Item("Well with blanks", {{MonthEnd(3), {"9.0", "0", "9.0"}}, {MonthEnd(6), {"8.0", "0", "17.0"}}});
    writeScratch(first + second);

    ASSERT_EQ(LoadGraphData(), 1);
    ASSERT_EQ(LoadedSeriesCount(), 4);
    // Item 1, plot item 0: all three rows, the first included.
    EXPECT_EQ(Series(0).pointCount, 3);
    EXPECT_DOUBLE_EQ(Series(0).x[0], Months(MonthEnd(1)));
    EXPECT_DOUBLE_EQ(Series(0).y[0], 1.5);
    EXPECT_DOUBLE_EQ(Series(0).y[2], 3.5);
    // Item 1, plot item 2 (report column 4).
    EXPECT_DOUBLE_EQ(Series(1).y[1], 4.0);
    // Item 2 keeps its own quarter-end dates, not the first item's month ends.
    EXPECT_EQ(Series(2).pointCount, 2);
    EXPECT_DOUBLE_EQ(Series(2).x[0], Months(MonthEnd(3)));
    EXPECT_DOUBLE_EQ(Series(2).x[1], Months(MonthEnd(6)));
    EXPECT_DOUBLE_EQ(Series(3).y[1], 17.0);
    // The tab-separated name is kept whole.
    EXPECT_EQ(FieldText(Series(0).name), "N-01");
    EXPECT_EQ(FieldText(Series(2).name), "Well with blanks");
    EXPECT_EQ(FieldText(Series(3).name), "Well with blanks");
    EXPECT_GE(ui.callCount("progressBegin Loading Graph Data | Korvane Reports"), 1)
        << ::testing::PrintToString(ui.calls());
}

// A month's row stands where the axis labels that month: the row of 01/31/2025 at 1 ("01/25"),
// of 12/31/2025 at 12 ("12/25"), two years of month ends each at its own label.
TEST_F(GraphDataTest, EachMonthsRowStandsAtItsMonthsLabel)
{
    std::vector<Row> rows;
    for (int month = 1; month <= 24; ++month)
        rows.push_back({MonthEnd(month), {"1.0", "0", "1.0"}});
    writeScratch(Item("N-01", rows));
    ASSERT_EQ(LoadGraphData(), 1);
    ASSERT_EQ(Series(0).pointCount, 24);
    for (int month = 1; month <= 24; ++month) {
        SCOPED_TRACE(MonthEnd(month));
        const double x = Series(0).x[month - 1];
        EXPECT_NEAR(x, month, 1e-12);
        char label[16];
        std::snprintf(label, sizeof label, "%02d/%02d", (month - 1) % 12 + 1, 25 + (month - 1) / 12);
        EXPECT_EQ(MonthsToMonthYear(x), label);
    }
}

TEST_F(GraphDataTest, AValueThatCannotBeReadGivesThatSeriesNoPointAndTheOthersTheirs)
{
    writeScratch(Item("N-01",
                      {{MonthEnd(1), {"1.0", "0", "5.0"}},
                       {MonthEnd(2), {"N/A", "0", "6.0"}},
                       {MonthEnd(3), {"3.0", "0"}},         // a short line: no column 4
                       {"Total", {"4.0", "0", "11.0"}}}));  // no date: not a data row
    ASSERT_EQ(LoadGraphData(), 1);
    EXPECT_EQ(Series(0).pointCount, 2);
    EXPECT_DOUBLE_EQ(Series(0).x[1], Months(MonthEnd(3)));
    EXPECT_DOUBLE_EQ(Series(0).y[1], 3.0);
    EXPECT_EQ(Series(1).pointCount, 2);
    EXPECT_DOUBLE_EQ(Series(1).x[1], Months(MonthEnd(2)));
    EXPECT_DOUBLE_EQ(Series(1).y[1], 6.0);
}

TEST_F(GraphDataTest, ALongItemKeepsItsFirstThousandRowsAndTheNextItemStartsRight)
{
    std::vector<Row> rows;
    for (int i = 0; i < 1005; ++i)
        rows.push_back({MonthEnd(1 + i % 24), {std::to_string(i), "0", "0"}});
    writeScratch(Item("LONG", rows) + Item("NEXT", {{MonthEnd(1), {"77", "0", "0"}}}));
    ASSERT_EQ(LoadGraphData(), 1);
    EXPECT_EQ(Series(0).pointCount, kChartSeriesPoints);
    EXPECT_DOUBLE_EQ(Series(0).y[999], 999.0);
    EXPECT_EQ(Series(2).pointCount, 1);
    EXPECT_DOUBLE_EQ(Series(2).y[0], 77.0);
    EXPECT_EQ(FieldText(Series(2).name), "NEXT");
}

TEST_F(GraphDataTest, ThirtyItemsOfTwoColumnsLoadTwentyFive)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += Item("W" + std::to_string(i), {{MonthEnd(1), {std::to_string(i), "0", "0"}}});
    writeScratch(text);
    ASSERT_EQ(LoadGraphData(), 1);
    EXPECT_EQ(LoadedSeriesCount(), 50);
    EXPECT_EQ(FieldText(Series(48).name), "W24");
    EXPECT_DOUBLE_EQ(Series(48).y[0], 24.0);
}

TEST_F(GraphDataTest, NothingToLoadLeavesTheSeriesAsTheyWere)
{
    writeScratch(Item("KEPT", {{MonthEnd(1), {"5", "0", "6"}}}));
    ASSERT_EQ(LoadGraphData(), 1);

    struct Case {
        const char* why;
        std::string file;  // empty: no file at all
        int columns;
        int abortAt;
    };
    const Case cases[] = {
        {"no file", "", 2, 0},
        {"an empty file", " ", 2, 0},
        {"a compact report has no dash rows", "Date\tWell\tGprod\r\n01/31/2025\tN-01\t1.0\r\n", 2, 0},
        {"no plot item chosen", Item("A", {{MonthEnd(1), {"1", "0", "1"}}}), 0, 0},
        {"aborted after the first item", Item("A", {{MonthEnd(1), {"1", "0", "1"}}}) + Item("B", {}), 2, 1},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder.path() + "scratch");
        if (!c.file.empty())
            writeScratch(c.file);
        g_PlotColumnCount = c.columns;
        ui.abortAtCheck = c.abortAt;
        EXPECT_EQ(LoadGraphData(), 0) << c.why;
        EXPECT_EQ(LoadedSeriesCount(), 2) << c.why;
        EXPECT_EQ(FieldText(Series(0).name), "KEPT") << c.why;
    }
}

}  // namespace

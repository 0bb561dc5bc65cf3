// The plot item lists and the look-up of an item's value in a report line.
#include "reports/plot/plot_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(PlotItemsTest, EachSubjectHasItsLabels)
{
    SetWellPlotItems();
    EXPECT_EQ(g_PlotItemCount, 19);
    EXPECT_STREQ(g_PlotItemLabels[0], "Period Gas prod MM");
    EXPECT_STREQ(g_PlotItemLabels[18], "Shrinkage (%)");
    SetNodePlotItems();
    EXPECT_EQ(g_PlotItemCount, 23);
    EXPECT_STREQ(g_PlotItemLabels[15], "Gas Entering Node ");  // its trailing blank kept
    EXPECT_STREQ(g_PlotItemLabels[22], "HP Used (HP)");
    SetReservoirPlotItems();
    EXPECT_EQ(g_PlotItemCount, 6);
    EXPECT_STREQ(g_PlotItemLabels[5], "Reservoir Number");
    EXPECT_STREQ(g_PlotItemLabels[6], "");  // the longer list before leaves nothing behind
    for (const auto& label : g_PlotItemLabels)
        EXPECT_LT(std::strlen(label), 21u);
}

TEST(PlotItemsTest, FindFieldEndSkipsRunsOfBlanksAndTabs)
{
    struct Case {
        int n;
        const char* line;
        int end;
    } cases[] = {
        {0, "a b c", 3},  // past field 1
        {5, "a b", 3},    // fewer fields: the end
        {0, "  a b", 3},  // a leading blank opens an empty first field
        {1, "date\t \tname\t12.5", 16},
        {0, "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindFieldEnd(c.n, c.line), c.end) << c.line;
}

TEST(PlotItemsTest, ItemValuesAreReadByTabColumns)
{
    // A name with a blank is one column; item 0 is the third column.
    const std::string line = "01/31/2023  \tNorth Flank 7      \t      120\t        5\tN/A\r\n";
    EXPECT_EQ(ReportField(line, 1), "North Flank 7");
    EXPECT_EQ(PlotItemValue(line, 0), 120.0);
    EXPECT_EQ(PlotItemValue(line, 1), 5.0);
    EXPECT_FALSE(PlotItemValue(line, 2));  // a name column gives no number
    EXPECT_FALSE(PlotItemValue(line, 3));  // past the end of the line
    EXPECT_EQ(ReportField(line, 4), "N/A");
    EXPECT_EQ(ReportField(line, 5), "");
}

}  // namespace

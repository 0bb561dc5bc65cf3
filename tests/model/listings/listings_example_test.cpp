// The listings of the example project as the engine leaves it after opening and a year of steps:
// every row is there, in its columns, with the example's own names; and the copy of the text
// windows holds, split on white space, every value the windows show under its own heading.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/listings/listing_style.h"
#include "model/listings/node_grid.h"
#include "model/listings/node_listing.h"
#include "model/listings/reservoir_listing.h"
#include "model/listings/text_windows_export.h"
#include "model/listings/well_listing.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct Word {
    std::string text;
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::vector<Word> Split(const std::string& line)
{
    std::vector<Word> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back({line.substr(at, end - at), at, end});
        at = end;
    }
    return words;
}

std::vector<std::string> Texts(const std::string& line)
{
    std::vector<std::string> texts;
    for (const Word& word : Split(line))
        texts.push_back(word.text);
    return texts;
}

// The copy's lines from the one that begins with `heading` to the blank line that ends its block.
std::vector<std::string> Block(const std::string& text, const std::string& heading)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        inside = inside || line.starts_with(heading);
        if (inside && line.empty())
            break;
        if (inside)
            lines.push_back(line);
    }
    return lines;
}

// What a window shows on a row, heading by heading: the label's chart mark and number, and then
// the values in the window's order. A title the window leaves blank on the row gets "-".
using Shown = std::vector<std::pair<std::string, std::string>>;

// Checks each row of a block against what the window shows on it: one value under each heading,
// beginning where its heading begins or ending where it ends.
void ExpectRowUnderHeading(const std::string& heading, const std::string& row, const Shown& shown)
{
    const std::vector<Word> titles = Split(heading);
    const std::vector<Word> values = Split(row);
    ASSERT_EQ(values.size(), titles.size()) << heading << "\n" << row;
    ASSERT_EQ(shown.size(), titles.size()) << heading << "\n" << row;
    for (std::size_t c = 0; c < titles.size(); ++c) {
        EXPECT_EQ(titles[c].text, shown[c].first) << heading;
        EXPECT_EQ(values[c].text, shown[c].second) << "under " << titles[c].text << ":\n" << heading << "\n" << row;
        EXPECT_TRUE(values[c].begin == titles[c].begin || values[c].end == titles[c].end)
            << titles[c].text << " over its value:\n"
            << heading << "\n"
            << row;
    }
}

// Pairs titles with the window's values in order, "-" for a title in `blank` (the window shows
// nothing there) and for titles left over when the window's values run out.
Shown Pair(const std::vector<std::string>& titles, const std::vector<std::string>& values,
           const std::vector<std::string>& blank = {})
{
    Shown shown;
    std::size_t next = 0;
    for (const std::string& title : titles) {
        const bool isBlank = std::find(blank.begin(), blank.end(), title) != blank.end();
        shown.push_back({title, !isBlank && next < values.size() ? values[next++] : "-"});
    }
    EXPECT_EQ(next, values.size()) << "every value the window shows is in the copy";
    return shown;
}

// The chart mark and the number of a row's label ("X" or "-" first).
std::vector<std::string> LabelValues(const std::string& label)
{
    std::vector<std::string> values = Texts(label);
    if (values.empty() || values.front() != "X")
        values.insert(values.begin(), "-");
    return values;
}

class ExampleListingTest : public ForecastTest {};

TEST_F(ExampleListingTest, TheExampleListsEveryWellNodeAndReservoir)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    RebuildNumberFormats(2);
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month < 12; ++month)
        step(MonthStepDays);

    ASSERT_EQ(g_WellCount, 20);
    ASSERT_EQ(g_ReservoirCount, 6);
    const std::string text = TextWindowsExport();
    if (const char* out = std::getenv("KORVANE_LISTING_DUMP"))
        std::ofstream(out, std::ios::binary) << text;

    // The network: four levels, each with its heading and nodes, and the two other blocks, each
    // ending with three empty lines; one line end throughout.
    EXPECT_EQ(CountOf(text, "Chart Level item Name"), 4);
    EXPECT_EQ(CountOf(text, "\r\n"), 4 + 16 + 1 + 20 + 1 + 6 + 3 * 4)
        << "node, well and reservoir rows, headings, the listings' ends";
    EXPECT_EQ(CountOf(text, "\n"), CountOf(text, "\r\n")) << "no bare line feed";

    // Every node row holds the window's cells under the level's headings: the label's mark, level
    // and number, the name, the grid cells and the results.
    const std::vector<std::string> nodeLines = Block(text, "Chart Level item Name");
    ASSERT_EQ(nodeLines.size(), 4u + 16u);
    std::size_t line = 0;
    for (int level = 1; level <= 4; ++level) {
        const std::string& heading = nodeLines[line++];
        EXPECT_EQ(heading, nodeLines[0]) << "one unit throughout the example";
        for (int node = 0; node < g_NodeCounts[level]; ++node) {
            const NodeListingRow row = NodeRow(level, node);
            std::vector<std::string> values = LabelValues(row.label);
            values.push_back(TrimmedText(row.name));
            for (const ListingCell& cell : row.cells)
                values.push_back(TrimmedText(cell.text));
            for (const std::string& value : Texts(row.results))
                values.push_back(value);
            ExpectRowUnderHeading(heading, nodeLines[line++], Pair(Texts(heading), values));
        }
    }

    // The wells with the liquid yields, whose QLost the window leaves blank, and a well in the
    // chart; every well's results begin with its wellhead pressure (or "N/A"), its deliverable gas
    // (or "-0-") and its gas rate and cut back in two decimals.
    const std::regex rates(R"(^( {0,4}-?\d+|  N/A)( {0,5}\d+\.\d\d|   -0-) {0,5}\d+\.\d\d {0,5}\d+\.\d\d)");
    ASSERT_TRUE(g_LiquidYieldSwitch);
    const std::vector<std::string> wellLines = Block(text, "Chart item Name");
    ASSERT_EQ(wellLines.size(), 1u + 20u);
    int charted = 0;
    for (int w = 0; w < g_WellCount; ++w) {
        const WellListingRow row = WellRow(w);
        EXPECT_TRUE(std::regex_search(row.results, rates)) << row.results;
        charted += row.label.starts_with("X");
        std::vector<std::string> values = LabelValues(row.label);
        values.push_back(TrimmedText(row.name));
        for (const ListingCell& cell : row.cells)
            values.push_back(TrimmedText(cell.text));
        for (const std::string& value : Texts(row.results))
            values.push_back(value);
        const Shown shown = Pair(Texts(wellLines[0]), values, {"QLost"});
        ExpectRowUnderHeading(wellLines[0], wellLines[1 + static_cast<std::size_t>(w)], shown);
    }
    EXPECT_GT(charted, 0);
    EXPECT_NE(wellLines[1].find("    1 N-01 "), std::string::npos) << wellLines[1];

    // Reservoirs: each with its values and the wells that produce from it.
    const std::vector<std::string> reservoirLines = Block(text, "Chart Item Name");
    ASSERT_EQ(reservoirLines.size(), 1u + 6u);
    for (int r = 0; r < g_ReservoirCount; ++r) {
        const ReservoirListingRow row = ReservoirRow(r);
        EXPECT_FALSE(row.wells.empty()) << row.name;
        std::vector<std::string> values = LabelValues(row.label);
        values.push_back(TrimmedText(row.name));
        for (const std::string& value : Texts(row.rates + ' ' + row.inPlace + ' ' + row.wells))
            values.push_back(value);
        const Shown shown = Pair(Texts(reservoirLines[0]), values);
        ExpectRowUnderHeading(reservoirLines[0], reservoirLines[1 + static_cast<std::size_t>(r)], shown);
    }
    // Each column prints its values alike in every row, the red rows of reservoirs produced
    // towards an abandonment pressure among them: the decimals of the first row's cell in each
    // (the contact of a reservoir without water influx is the mark "0", no number).
    auto decimals = [](const std::string& cell) {
        const std::size_t point = cell.find('.');
        return point == std::string::npos ? 0 : static_cast<int>(cell.size() - point - 1);
    };
    const std::vector<std::string> firstCells = ReservoirRow(0).valueCells;
    const std::size_t contact = firstCells.size() - 1;
    std::string firstContact;
    int red = 0;
    for (int r = 0; r < g_ReservoirCount; ++r) {
        const ReservoirListingRow row = ReservoirRow(r);
        red += row.inPlaceColour == ListingColour::Red ? 1 : 0;
        ASSERT_EQ(row.valueCells.size(), firstCells.size());
        for (std::size_t c = 0; c < contact; ++c)
            EXPECT_EQ(decimals(row.valueCells[c]), decimals(firstCells[c]))
                << row.name << " column " << c << ": " << row.valueCells[c] << " against " << firstCells[c];
        if (row.valueCells[contact] == "0")
            continue;
        if (firstContact.empty())
            firstContact = row.valueCells[contact];
        EXPECT_EQ(decimals(row.valueCells[contact]), decimals(firstContact)) << row.name;
    }
    EXPECT_GT(red, 0) << "no red row: the example shows nothing of the two kinds";
    // The node grid holds every row, every level unfolded as a new run shows them.
    NodeGridView view;
    view.rowsPerNode.fill(1);
    BuildNodeGridRows(view, 20);
    EXPECT_EQ(view.scroll.totalRows, 6 + 4 + 4 + 2 + 4);
}

}  // namespace

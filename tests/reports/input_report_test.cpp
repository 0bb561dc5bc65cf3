// The input report: its pages, every well, reservoir and node once, curves side by side, the
// demand table whole, equipment words in their own types, a report larger than any fixed buffer,
// and the model left as it was.
#include "reports/input/input_report.h"

#include "model/store/node_type_data.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "tests/model/files/project_file_fixture.h"
#include "tests/model/files/store_snapshot.h"
#include "tools/make_largest_project.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The value printed after a label, as "%20s" right-aligns a name.
std::string NameLine(const std::string& label, std::string_view name)
{
    return label + std::string(20 - std::min<std::size_t>(20, name.size()), ' ') + std::string(name) + "\r\n";
}

const std::string kPageHeaderStart = "\f>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>\r\n";

class InputReportTest : public ProjectFileTest {
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        g_ReportPath = folder.path() + "input.txt";
        g_ProjectPath = "/data/field.pro";
        SetStartDate("01/01/2025");
    }
    std::string Write()
    {
        const long length = WriteInputReport();
        const std::string text = folder.read("input.txt");
        EXPECT_EQ(length, static_cast<long>(text.size()));
        return text;
    }
};

TEST_F(InputReportTest, EmptyProjectHasItsFrame)
{
    g_WellCount = 0;
    g_ReservoirCount = 0;
    for (int level = 1; level < kLevelSlots; ++level)
        g_LevelActive[level] = 0;
    const std::string header = kPageHeaderStart + "    Korvane data Summary\r\n    Input File:/data/field.pro\r\n"
        + kPageHeaderStart.substr(1);
    const std::string expected = header + "                 The Starting Date For The Run:..  01/01/2025\r\n" + header
        + "\r\n>>>>>>>>>>>>> The Reservoir Section Begins Here <<<<<<<<<<<<<< \r\n\r\n" + header
        + "\r\n >>>>>>>>>>  The Network Nodes Section Begins Here <<<<<<<<  \r\n\r\n"
        + "***********************************************************************\r\n"
          "            End of Korvane Input Report for /data/field.pro               \r\n"
          "***********************************************************************\r\n";
    EXPECT_EQ(Write(), expected);
}

TEST_F(InputReportTest, FileThatCannotBeCreated)
{
    g_ReportPath = folder.path() + "missing/input.txt";
    EXPECT_EQ(WriteInputReport(), 0);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, "Problem opening Specified Dataset\r\nPlease select another");
    EXPECT_EQ(ui.boxes()[0].caption, "SaveData Error");
}

// A well with three curves: the first two side by side, each to its own length (the second is
// the longer), then the third alone with no second heading.
TEST_F(InputReportTest, CurvesSideBySideRunToTheLongerCurve)
{
    g_WellBlock->deliverabilityModel[0] = WellUseDelivData;
    WellCurveHead& head = *g_WellCurveHead;
    head.curveCount[0] = 3;
    const float keys[] = {400.0f, 800.0f, 1000.0f};
    const int counts[] = {2, 3, 1};
    for (int c = 0; c < 3; ++c) {
        head.psep[0][c] = keys[c];
        head.pointCount[0][c] = counts[c];
        for (int p = 0; p < counts[c]; ++p) {
            g_WellCurvePressures->value[0][c][p] = 3800.0f - 900.0f * p;
            g_WellCurveRates->value[0][c][p] = 13.1f - 2.5f * p - c;
        }
    }
    const std::string text = Write();
    const std::string expected = "\r\nSeparator Pressure:     400.0              Separator Pressure:     800.0\r\n"
                                 "Reservoir Pressure    Gas rate              Reservoir Pressure  Gas rate\r\n"
                                 "      3800.0            13.100                   3800.0          12.100\r\n"
                                 "      2900.0            10.600                   2900.0           9.600\r\n"
                                 "                                                 2000.0           7.100\r\n"
                                 "\r\nSeparator Pressure:    1000.0\r\n"
                                 "Reservoir Pressure    Gas rate\r\n"
                                 "      3800.0            11.100\r\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_EQ(Count(text, "DELIVERABILITY DATA TABLES:"), 1);
}

TEST_F(InputReportTest, DemandTableKeepsItsLastRow)
{
    g_AutoDevelop = 1;
    g_DemandCurve.maxWells = 4;
    g_DemandCurve.rowCount = 3;
    const float years[] = {0.0f, 2.0f, 5.0f};
    const float rates[] = {150.0f, 180.0f, 120.0f};
    for (int i = 0; i < 3; ++i)
        g_DemandCurve.years[i] = years[i], g_DemandCurve.rate[i] = rates[i];
    const std::string expected =
        "                 The Starting Date For The Run:..  01/01/2025\r\n"
        "                 Maximum Number of Wells:...  4                              \r\n"
        "\r\n                               DEMAND TABLE:\r\n"
        "                       Elapsed Time     Gas Demand                                \r\n"
        "                         (Years)         (MMSCFPD)\r\n"
        "                           0.0            150.000   \r\n"
        "                           2.0            180.000   \r\n"
        "                           5.0            120.000   \r\n";
    EXPECT_NE(Write().find(expected), std::string::npos);
}

// Equipment words print in their own types: the integers as integers, the percentages with their
// decimals; a '%' in a label prints as it stands. The secondary link of a dew-point controller is
// where its products go, and of a CO2 removal node the node receiving the CO2 (never the node's
// own level and index).
TEST_F(InputReportTest, EquipmentWordsPrintInTheirOwnTypes)
{
    g_CurrentLevel = 1;
    g_CurrentNode = 0;
    g_NodeBlocks[1]->nodeType[0] = NodeDpControl;
    DewPointData& dew = AllocNodeTypeData(NodeDpControl)->dewPoint;
    dew.productLevel = 2;
    dew.productNode = 7;
    dew.yieldSwitch = 0;
    dew.richBypassPercent = 12.6f;
    dew.secondBypassPercent = 2.5f;
    g_CurrentNode = 1;
    g_NodeBlocks[1]->nodeType[1] = NodeCo2Removal;
    Co2RemovalData& co2 = AllocNodeTypeData(NodeCo2Removal)->co2Removal;
    co2.receiverLevel = 3;
    co2.receiverNode = 4;
    co2.maxCo2Percent = 2.5f;
    const std::string text = Write();
    EXPECT_NE(text.find("Dewpoint Controller Type\r\nThis node is a Dewpoint Controller:\r\n This Node has a secondary "
                        "link to level:................................................ 2\r\n"
                        "This Node has a secondary link to node  ... in the above "
                        "level:................................................ 7\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("iSplitItem:................................................+1 1\r\n"), std::string::npos);
    EXPECT_NE(text.find("Dew Point Controller Bypass gas (%):................................................."
                        " 12.60\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Dew Point Controller Bypass gas (%):.............................................."
                        "  2.50\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("This node is a CO2Removal:\r\n This Node has a secondary link to "
                        "level:................................................ 3\r\n"
                        "This Node has a secondary link to node  ... in the above "
                        "level:................................................ 4\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("% CO2 remaining in gas sent to the next node (%):........................................"
                        "  2.50\r\n"),
              std::string::npos);
}

// A node's maximum is named by its unit, and a value prints as the file gives it: without the
// float's binary neighbour (1234.56, never 1234.560059), and a rate step of 2.5 never as 2.
TEST_F(InputReportTest, NodeMaximumByItsUnitAndValuesAsWritten)
{
    NodeBlock& b = *g_NodeBlocks[1];
    b.maximumUnit[0] = MaximumGasPercent;
    b.maximum[0] = 40.0f;
    b.useDnstrmPrs[0] = 0;
    b.initPrsOut[0] = 1234.56f;
    b.maximumUnit[1] = MaximumEnergy;
    b.maximum[1] = 12.5f;
    g_CurrentLevel = 1;
    g_CurrentNode = 0;
    b.nodeType[0] = NodePipeline;
    AllocNodeTypeData(NodePipeline)->pipeline.rateStep = 2.5f;
    const std::string text = Write();
    EXPECT_NE(text.find("Pipeline table rate step (MMscfpd):............................     2.5\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Maximum Share of the Upstream Gas Through the Node (%):........    40.000\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Maximum Energy Through the Node (MMBTUMAX):...................    12.500\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Initial Outlet Pressure (psig):..............................1234.560000\r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Insert Definition"), std::string::npos);
}

// Positions not yet placed and a reservoir given only its recoverable gas print as the diagram
// and the engine would take them, and the model keeps what it holds.
TEST_F(InputReportTest, ModelIsLeftAsItWas)
{
    g_WellBlock->x[0] = -1.0f;
    g_WellBlock->y[0] = 0.25f;
    g_NodeBlocks[1]->x[1] = -1.0f;
    g_NodeBlocks[1]->y[1] = -1.0f;
    g_ReservoirBlock->ogipMmcf[0] = 0.0f;
    g_ReservoirBlock->rgipMmcf[0] = 500.0f;
    g_ReservoirBlock->prsAbandon[0] = 0.0f;
    const StoreSnapshot before = StoreSnapshot::Take();
    const std::string text = Write();
    EXPECT_EQ(SnapshotDifferences(before, StoreSnapshot::Take()), "");
    EXPECT_NE(text.find("Screen x,y Location of the Well:..................  0.500000,   0.250000\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("x and y Location of the Node:....................  0.500000     1.000000\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("OGIP (MMSCF):.................................................       500\r\n"),
              std::string::npos);
}

// The example: each well, reservoir and node once, each level in use headed once, pages of
// bounded length with the page header on top of each.
TEST_F(InputReportTest, ExampleHoldsEveryItemOnce)
{
    ASSERT_EQ(readPath(std::string(KORVANE_TEST_DATA) + "/../../examples/brackwater_field.pro"), 0);
    const std::string text = Write();
    ASSERT_GT(g_WellCount, 10);
    for (int w = 0; w < g_WellCount; ++w)
        EXPECT_EQ(
            Count(text,
                  NameLine("Well Name:..........................................", FieldText(g_WellBlock->name[w]))),
            1)
            << w;
    for (int r = 0; r < g_ReservoirCount; ++r)
        EXPECT_EQ(Count(text,
                        NameLine("Reservoir Name:.....................................",
                                 FieldText(g_ReservoirBlock->name[r]))),
                  1)
            << r;
    int levels = 0;
    for (int level = 1; level <= g_LevelCount; ++level) {
        levels += g_LevelActive[level] ? 1 : 0;
        for (int n = 0; n < g_NodeCounts[level]; ++n)
            EXPECT_EQ(Count(text,
                            NameLine("Node Name:..........................................",
                                     FieldText(g_NodeBlocks[level]->name[n]))),
                      1)
                << level << " " << n;
    }
    EXPECT_EQ(Count(text, "\r\nGRP Level:"), levels);
    EXPECT_EQ(Count(text, "Well Name:"), g_WellCount);
    EXPECT_EQ(Count(text, "Reservoir Name:"), g_ReservoirCount);
    EXPECT_TRUE(text.starts_with(kPageHeaderStart));
    EXPECT_TRUE(text.ends_with("            End of Korvane Input Report for " + g_ProjectPath
                               + "               \r\n"
                                 "***********************************************************************\r\n"));
    int longest = 0, lines = 0, pages = 0;
    for (const std::string& line : LinesOf(text)) {
        if (line.starts_with("\f")) {
            ++pages;
            lines = 0;
        }
        longest = std::max(longest, ++lines);
    }
    EXPECT_GT(pages, 5);
    EXPECT_LE(longest, 52 + 30);  // a page check comes at most a well's or a node's lines late
    EXPECT_TRUE(ui.boxes().empty());
}

// The largest project the blocks hold makes a report far beyond any fixed buffer.
TEST_F(InputReportTest, LargestProjectGrowsAsNeeded)
{
    LargestProjectSize size;
    size.nodeCurves = 2;
    size.wellCurves = 3;
    size.lineLoops = true;  // every node type
    ASSERT_EQ(readText(MakeLargestProject(size)), 0);
    const std::string text = Write();
    EXPECT_GT(text.size(), 640000u);
    EXPECT_EQ(Count(text, "Well Name:"), 300);
    EXPECT_EQ(Count(text, "Reservoir Name:"), 200);
    EXPECT_EQ(Count(text, "Node Name:"), 19 * 300);
    EXPECT_TRUE(text.ends_with("***********************************************************************\r\n"));
}

}  // namespace

namespace {

// An input report prints the input: wells that automatic development turned on when the project
// was opened are the run's, and the count printed is the one the file gives.
TEST_F(InputReportTest, WellCountIsTheFilesNotTheRunsAfterDevelopment)
{
    ASSERT_EQ(readText(CrLf(ProjectText({kSourceAndStart, kWellW1, CnWell("W2", "ASGNRES R1\nNUMWELLS 3\n"),
                                         kReservoirR1, kGatherN1, kDeliveryN2}))),
              0);
    // As the opening's development leaves them: one more well of each entry on line.
    for (int w = 0; w < 2; ++w) {
        g_WellBlock->numWells[w] += 1.0f;
        g_WellBlock->developmentFlag[w] += 1;
    }
    const std::string text = Write();
    EXPECT_EQ(Count(text, "Number of Wells:"), 1);
    EXPECT_EQ(Count(text, "Number of Wells:..................................                  3.00\r\n"), 1);
}

}  // namespace

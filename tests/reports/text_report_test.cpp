// The text report generator on run logs written by hand: the report texts line for line, the
// period figures of each frequency, a name with a blank, items and numbers outside the counts,
// short and damaged logs, the row-by-row road taken without memory for the log, and Abort. Each
// report is asked for with a request value, as the frame asks.
#include "reports/text/report_selection.h"
#include "reports/text/run_log_rows.h"
#include "reports/text/text_report.h"

#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "tests/model/store/store_fixture.h"
#include "tests/platform/temp_folder.h"
#include "tests/reports/log_fixture.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kTimes[] = {"0.000", "30.420", "60.840", "91.260", "121.680"};
const char* const kDates[] = {"12/01/2022", "12/31/2022", "01/31/2023", "03/02/2023", "12/02/2023"};
constexpr int kBlocks = 5;

const std::string kWellHeader =
    "Date\tWell\tGprod\tOprod\tGCum\tOCum\t#Wells\tGdel\tGrte\tGCut\tWHPrs\t%del\tGmax\tReservoir\tNext\tPrio\tWell#"
    "\tbtu_Rate\tC3yld\tC4yld\tshrinkage\twtrRte\tElapsedTime\tfbhp\tBTUcnc\r\n";
const std::string kWellUnits =
    "mm/dd/yyyy\tName\tMMCF\tBO\tMMCF\t BO\tint\tMMCF/D\tMMCF/D\tMMCF/D\tpsig\t(%)\tMMCF/D\tname\tNode\t0to9\t#"
    "\t(Mbtu/D)\t(bbl/mm)\t(bbl/mm)\t(%)\t(bwpd)\t(days)\t(psig)\t(btu)\r\n";
const std::string kWellDashes =
    "------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------"
    "\t------\t------\t------\t------\t------\t------\t------\t------\t---\t----\t---\t----\r\n";

class TextReportTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        g_WorkDir = folder.path();
        path = folder.path() + "report.txt";
        g_WellCount = 2;
        g_ReservoirCount = 2;
        g_LevelCount = 2;
        g_LevelActive[1] = g_LevelActive[2] = 1;
        g_NodeCounts[1] = 2;
        g_NodeCounts[2] = 1;
        CopyName(g_WellBlock->name[0], kNameLength, "North Flank 7");
        CopyName(g_WellBlock->name[1], kNameLength, "W2");
        for (int w = 0; w < 2; ++w) {
            g_WellBlock->flowToLevel[w] = 1;
            g_WellBlock->flowToNode[w] = w;
        }
        CopyName(g_ReservoirBlock->name[0], kNameLength, "NORTH");
        CopyName(g_ReservoirBlock->name[1], kNameLength, "SOUTH");
        NodeBlock& one = *g_NodeBlocks[1];
        NodeBlock& two = *g_NodeBlocks[2];
        CopyName(one.name[0], kNameLength, "G1 East");
        CopyName(one.name[1], kNameLength, "G2");
        CopyName(two.name[0], kNameLength, "SALES");
        one.flowToLevel[0] = one.flowToLevel[1] = 2;
        one.flowToNode[0] = one.flowToNode[1] = 0;
        two.flowToLevel[0] = 0;
        two.flowToNode[0] = 0;
        g_AllocationFirstPeriod = 2022;
        AllocationTable& table = *g_AllocationTable;
        table.rowCount = 2;
        table.ngl[0] = 0.1f, table.fuel[0] = 0.05f, table.flare[0] = 0.025f;
        table.ngl[1] = 0.2f, table.fuel[1] = 0.04f, table.flare[1] = 0.01f;
        WriteLogs();
        g_StepNumber = kBlocks;
    }
    void TearDown() override
    {
        g_ReportLogBufferLimit = 0;
        StoreTest::TearDown();
    }

    static std::string WellRows(int b)
    {
        const char* const gasCum[] = {"0", "100", "190", "270", "400"};
        const char* const oilCum[] = {"0", "10", "18", "25", "40"};
        const char* const gasCum2[] = {"0", "50", "90", "120", "150"};
        const char* const oilCum2[] = {"0", "5", "9", "12", "15"};
        return WellRow({kTimes[b], kDates[b], "1",     "North Flank 7", "1",     "2",     "1",       "850.5",
                        "10.000",  "100.0",   "4.250", "0.250",         "4.000", "0.400", gasCum[b], oilCum[b],
                        "4200",    "2.5",     "1.5",   "2.0",           "1.0",   "4.5",   "1200.5",  "1050.25"})
            + WellRow({kTimes[b], kDates[b], "2",     "W2",    "2",     "0",     "3",        "400.0",
                       "5.000",   "50.0",    "2.000", "0.500", "1.500", "0.150", gasCum2[b], oilCum2[b],
                       "1575",    "0.0",     "0.0",   "0.0",   "2.0",   "0.0",   "900.0",    "1050.00"});
    }
    static std::string NodeRows(int b)
    {
        const char* const gasCum[] = {"0.00", "142.50", "285.00", "427.50", "570.00"};
        const char* const oilCum[] = {"0", "14", "28", "43", "58"};
        const char* const gasCum2[] = {"0.00", "45.00", "90.00", "135.00", "180.00"};
        return NodeRow({kTimes[b], kDates[b], "1",       "G1 East", "1",       "1",      "50",   "4.75", "4.75",
                        "0.48",    gasCum[b], oilCum[b], "4988",    "1050.11", "149625", "0.05", "0",    "12",
                        "7",       "0.0",     "0.10",    "0.30",    "812.4",   "800.0",  "0.0"})
            + NodeRow({kTimes[b], kDates[b],  "2",       "G2",   "1",       "0",     "20",   "1.50", "1.50",
                       "0.15",    gasCum2[b], oilCum[b], "1575", "1050.00", "47250", "0.00", "0",    "0",
                       "0",       "0.0",      "0.00",    "0.00", "805.0",   "800.0", "0.0"});
    }
    static std::string SalesRows(int b)
    {
        const char* const gasCum[] = {"0.00", "187.50", "375.00", "562.50", "750.00"};
        return NodeRow({kTimes[b], kDates[b], "1",    "SALES", "1",       "0",     "1000", "6.25", "6.25",
                        "0.63",    gasCum[b], "0",    "6563",  "1050.00", "0",     "0.00", "0",    "0",
                        "0",       "0.0",     "0.00", "0.00",  "800.0",   "800.0", "0.0"});
    }
    static std::string ReservoirRows(int b)
    {
        const char* const cum[] = {"0", "150", "280", "390", "550"};
        const char* const cum2[] = {"0", "50", "90", "120", "150"};
        return ReservoirRow({kTimes[b], kDates[b], "1", "NORTH", "3800", cum[b], "50000", "0.3", "5.000", "0.500",
                             "1.000", "15", "30"})
            + ReservoirRow({kTimes[b], kDates[b], "2", "SOUTH", "2900", cum2[b], "20000", "0.2", "1.500", "0.150",
                            "0.000", "5", "0"});
    }
    static std::string BalanceRows(int b)
    {
        return BalanceRow({kTimes[b], kDates[b], "1", "5.5", "0.1", "0.0", "0.0", "0.1", "5.4", "5.7", "0.0"})
            + BalanceRow({kTimes[b], kDates[b], "2", "6.3", "0.0", "0.1", "0.0", "0.1", "6.2", "6.5", "0.0"});
    }

    void WriteLogs()
    {
        std::string well(kWellLogHeader), nodes1(kNodeLogHeader), nodes2(kNodeLogHeader),
            reservoirs(kReservoirLogHeader), balance(kBalanceLogHeader);
        for (int b = 0; b < kBlocks; ++b) {
            well += WellRows(b);
            nodes1 += NodeRows(b);
            nodes2 += SalesRows(b);
            reservoirs += ReservoirRows(b);
            balance += BalanceRows(b);
        }
        folder.write("korvane.owl", well);
        folder.write("korvane.o01", nodes1);
        folder.write("korvane.o02", nodes2);
        folder.write("korvane.orv", reservoirs);
        folder.write("korvane.mba", balance);
    }

    int Report(int kind, int subject, int frequency, std::vector<int> items, int level = 1)
    {
        ReportRequest request;
        request.kind = kind;
        request.subject = subject;
        request.frequency = frequency;
        request.level = level;
        request.items = std::move(items);
        request.compact = compact;
        return CreateTextReport(request, path);
    }

    // The report's lines, each with its line end.
    std::vector<std::string> Lines() const
    {
        const std::string text = folder.read("report.txt");
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            const std::size_t next = end == std::string::npos ? text.size() : end + 1;
            lines.push_back(text.substr(at, next - at));
            at = next;
        }
        return lines;
    }

    TempFolder folder;
    std::string path;      // where Report writes
    bool compact = false;  // the form Report asks for
};

// The row of well "North Flank 7" in the full form, with the figures that change from row to row.
std::string FullRowOfNorthFlank(const std::string& date, const std::string& gasProd, const std::string& oilProd,
                                const std::string& gasCum, const std::string& oilCum, const std::string& time)
{
    return date + "  \tNorth Flank 7      \t" + gasProd + "\t" + oilProd + "\t" + gasCum + "\t" + oilCum
        + "\t   1\t    4.250\t    4.000\t    0.250\t    850.5\t    100.0\t   10.000\tNORTH       \tG1 East     "
          "\t        2\t        1\t     4200\t   2.5\t   1.5\t   2.0\t      4.5\t"
        + time + "\t1200.5\t1050.25\r\n";
}

TEST_F(TextReportTest, WellReportByStepLineForLine)
{
    ASSERT_EQ(Report(ReportStandard, ReportWells, ReportEveryStep, {0}), kReportWritten);
    const std::vector<std::string> expected = {
        " \r\n",
        kWellHeader,
        kWellUnits,
        kWellDashes,
        // The first row opens the first period and is not written; the second always is, its
        // production being its cumulative; each later one carries the production since the last.
        // Each column holds no more decimals than its log column: %del, the BTU and water rates
        // and the time as the log keeps them.
        FullRowOfNorthFlank("12/31/2022", "      100", "       10", "      100", "       10", "   30.420"),
        FullRowOfNorthFlank("01/31/2023", "       90", "        8", "      190", "       18", "   60.840"),
        FullRowOfNorthFlank("03/02/2023", "       80", "        7", "      270", "       25", "   91.260"),
        FullRowOfNorthFlank("12/02/2023", "      130", "       15", "      400", "       40", "  121.680"),
    };
    EXPECT_EQ(Lines(), expected);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(ui.callCount("progressBegin Creating Text Report | Korvane Reports"), 1);
    EXPECT_EQ(ui.callCount("progressText Report complete for North Flank 7 | Korvane Report Status"), 1);
    EXPECT_EQ(ui.callCount("progressEnd"), 1);
    EXPECT_EQ(ui.callCount("setWaitCursor 1"), 1);
    EXPECT_EQ(ui.callCount("setWaitCursor 0"), 1);
}

// Quarter and year rows carry the production of the whole quarter or year: the periods of every
// frequency add up to the cumulative of the last row written.
TEST_F(TextReportTest, QuarterAndYearRowsCoverTheirWholePeriods)
{
    struct Case {
        int frequency;
        std::vector<std::string> dates, gasProd;
    } cases[] = {
        {ReportQuarterly, {"12/31/2022", "03/02/2023", "12/02/2023"}, {"100", "170", "130"}},
        {ReportYearly, {"12/31/2022", "12/02/2023"}, {"100", "300"}},
        {5, {}, {}},  // no row passes a filter of another frequency
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        ASSERT_EQ(Report(ReportStandard, ReportWells, c.frequency, {0}), kReportWritten);
        const std::vector<std::string> lines = Lines();
        ASSERT_EQ(lines.size(), 4 + c.dates.size());
        for (std::size_t i = 0; i < c.dates.size(); ++i) {
            std::istringstream row(lines[4 + i]);
            std::string date, name, first, second, gasProd;
            std::getline(row, date, '\t');
            std::getline(row, name, '\t');
            std::getline(row, gasProd, '\t');
            EXPECT_EQ(date, c.dates[i] + "  ");
            EXPECT_EQ(name, "North Flank 7      ");
            EXPECT_EQ(gasProd, std::string(9 - c.gasProd[i].size(), ' ') + c.gasProd[i]);
        }
    }
}

TEST_F(TextReportTest, CompactFormHasOneHeaderAndMoreDecimals)
{
    compact = true;
    ASSERT_EQ(Report(ReportStandard, ReportWells, ReportYearly, {1, 0}), kReportWritten);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], kWellHeader);
    // Reservoir 3 is not in the project (2 reservoirs): its name is not another's. The compact
    // form's decimals stop at those the log holds: these logs have no record of the model's
    // cumulatives beside them, so the cumulatives are the log's whole units.
    EXPECT_EQ(lines[1],
              "12/31/2022  \tW2                 \t          50\t           5\t          50\t           5\t    2.0"
              "\t    2.000\t    1.500\t    0.500\t    400.0\t     50.0\t    5.000\tN/A         \tG2          "
              "\t           0\t           2\t       1575\t     0.0\t     0.0\t     0.0\t      0.0\t   30.420\t 900.0"
              "\t1050.00\r\n");
    EXPECT_EQ(lines[2].substr(0, 45), "12/02/2023  \tW2                 \t         100");
    EXPECT_EQ(lines[3].substr(0, 45), "12/31/2022  \tNorth Flank 7      \t         100");
    EXPECT_EQ(lines[4].substr(0, 45), "12/02/2023  \tNorth Flank 7      \t         300");
}

TEST_F(TextReportTest, NodeReportNamesTheNodeDownstream)
{
    ASSERT_EQ(Report(ReportStandard, ReportNodes, ReportYearly, {0}), kReportWritten);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1],
              "Date\tNode\tGprod\tOprod\tGCum\tOCum\tGRte\tORte\tGdel\tGmax\tN/A\tPrio\tBTUrate\tBTUcnc\tBTUCum\tQCO2"
              "\tRecycle\tginlet\tlosses\tC3\tC4\tResidue\tinPrs\toutPrs\tHPUsed\tElapsedTime\r\n");
    EXPECT_EQ(lines[2],
              "mm/dd/YYYY\tName\tMMSC\tBO\tMMSCF\tBO\tMMCF/D\tstb/D\tMMCF/D\tMMCF/D\tName\t0to9\t(MBTU/D)\t(BTU/SCF)"
              "\t(BBTU)\tMSCF\tMMCF/D\tMMSC/D\tMMCF/D\tMB/D\tMB/D\tMMCF/D\t(psig)\t(psig)\t(HP)\t(days)\r\n");
    EXPECT_EQ(lines[3],
              "------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------"
              "\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------"
              "\t------\t------\t------\r\n");
    // The name with a blank stays whole; the gas entering is the delivered gas and the recycle.
    EXPECT_EQ(lines[4],
              "12/31/2022  \tG1 East            \t      142.50\t          14\t      142.50\t          14\t     4.75"
              "\t     0.48\t     4.75\t       50\t    SALES\t        1\t        4988\t  1050.11\t   149625\t     0.05"
              "\t      0.3\t      5.1\t      0.1\t       12\t        7\t      0.0\t    812.4\t    800.0\t        0"
              "\t     30.4\r\n");
    EXPECT_EQ(lines[5].substr(0, 45), "12/02/2023  \tG1 East            \t      427.50");

    // The last level flows nowhere: its downstream column says so.
    ASSERT_EQ(Report(ReportStandard, ReportNodes, ReportYearly, {0}, 2), kReportWritten);
    EXPECT_NE(Lines()[4].find("\t     1000\t      N/A\t"), std::string::npos) << Lines()[4];
}

TEST_F(TextReportTest, ReservoirReportLineForLine)
{
    ASSERT_EQ(Report(ReportStandard, ReportReservoirs, ReportQuarterly, {0}), kReportWritten);
    const std::vector<std::string> expected = {
        " \r\n",
        "Date\tResName\tGasProd\tPrsCurr\tRunGasCum\tRecovery\tOGIP\tRes#"
        "\tGasRate\tOilRate\tWaterRate\tRunOilCum\tWaterCum"
        "\tElapsedTime\r\n",
        "mm/dd/YYYY\tName\tMMCF\t(psig)\tMMSCF\t%\tMMSCF\tNumber\tMM/D\tbblpd\tbblpd\tBO\tBW\t(days)\r\n",
        "------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------"
        "\t------\r\n",
        "12/31/2022  \tNORTH              \t      150\t     3800\t      150\t      0.3\t    50000\t        1\t    5.000"
        "\t        0\t        1\t       15\t       30\t   30.420\r\n",
        "03/02/2023  \tNORTH              \t      240\t     3800\t      390\t      0.3\t    50000\t        1\t    5.000"
        "\t        0\t        1\t       15\t       30\t   91.260\r\n",
        "12/02/2023  \tNORTH              \t      160\t     3800\t      550\t      0.3\t    50000\t        1\t    5.000"
        "\t        0\t        1\t       15\t       30\t  121.680\r\n",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(TextReportTest, NglReserveReportSplitsTheGasByTheYearsFractions)
{
    ASSERT_EQ(Report(ReportNglReserve, ReportWells, ReportEveryStep, {0}), kReportWritten);
    std::string dashes;
    for (int i = 0; i < 22; ++i)
        dashes += "----------\t";
    const std::vector<std::string> expected = {
        " \r\n",
        " NGL Reserve Report\t \t \t \t \t \t \t \t \t \tAfter NGL\t \t \tFuel\t \t \tFlare\t \t \tSales\r\n",
        "Date\tName\tGas Rate\tGas Prod\tGas Cum\tPropane\tButane\tTot NGL\tNGL Prod\tCum NGL\tO rate\tO Prod\tO Cum"
        "\tFuel rate\tFuel Prod\tFuel Cum\tFlare rate\tFlare Prod\tFlare Cum\tSales rate\tSales Prod\tSales Cum\r\n",
        "mm/dd/YY\t\tMMCF/D\tMMCF\tMMCF\tMB/D\tMB/D\tMB/D\tBBL\tBBL\tMB/D\tBBL\tBBL\tMMCF/D\tMMCF\tMMCF\tMMCF/D\tMMCF"
        "\tMMCF\tMMCF/D\tMMCF\tMMCF\r\n",
        dashes + "\r\n",
        // The first row opens the first year, marked, with no production of its own. The gas rate
        // and the oil are printed as the log holds them.
        "12/01/2022  \tNorth Flank 7*     \t    4.000\t        0\t        0\t     0.01\t     0.01\t     0.02"
        "\t        0\t        0\t     0.00\t      0.0\t      0.0\t     0.20\t      0.0\t      0.0\t     0.10"
        "\t      0.0\t      0.0\t     3.70\t      0.0\t      0.0\r\n",
        // 2022's fractions: NGL 0.1, fuel 0.05, flare 0.025.
        "12/31/2022  \tNorth Flank 7      \t    4.000\t      100\t      100\t     0.01\t     0.01\t     0.02"
        "\t       10\t       10\t     0.00\t      1.0\t      1.0\t     0.20\t      5.0\t      5.0\t     0.10"
        "\t      2.5\t      2.5\t     3.70\t     92.5\t     92.5\r\n",
        // 2023's: 0.2, 0.04, 0.01; each running total adds the year's production.
        "12/02/2023  \tNorth Flank 7      \t    4.000\t      300\t      400\t     0.01\t     0.01\t     0.02"
        "\t       30\t       40\t     0.00\t      6.0\t      7.0\t     0.16\t     12.0\t     17.0\t     0.04"
        "\t      3.0\t      5.5\t     3.80\t    285.0\t    377.5\r\n",
    };
    EXPECT_EQ(Lines(), expected);
}

// The allocation table's rows stand for calendar years, as the dialog numbers them; a hand-written
// table numbering its rows 1, 2, 3 counts years of the forecast (1 the year it starts) and is read
// so. A year without a row took the first row without a word; the report now says so under the
// well's table.
TEST_F(TextReportTest, NglReserveReportFindsEachYearsRowOrSaysItHasNone)
{
    const std::string startBefore = g_StartDate;
    ASSERT_TRUE(SetStartDate("12/01/2022"));
    ASSERT_EQ(Report(ReportNglReserve, ReportWells, ReportEveryStep, {0}), kReportWritten);
    const std::vector<std::string> byCalendarYear = Lines();
    AllocationTable& table = *g_AllocationTable;
    struct Case {
        const char* what;
        int firstPeriod;
        int rows;
        std::string note;  // the line under the table; "" none
    } cases[] = {
        {"rows numbered by year of the forecast", 1, 2, ""},
        {"the same, the second row first", 2, 1,
         "Note:\tThe reserve allocation factors have no row for 2022 (they give 2023 to 2023): the first row's "
         "factors are used\r\n"},
        {"no row for the second year", 2022, 1,
         "Note:\tThe reserve allocation factors have no row for 2023 (they give 2022 to 2022): the first row's "
         "factors are used\r\n"},
        {"no table", 2022, 0,
         "Note:\tNo reserve allocation factors are given for 2022, 2023: nothing is allocated to NGL, fuel or "
         "flare\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_AllocationFirstPeriod = c.firstPeriod;
        table.rowCount = c.rows;
        ASSERT_EQ(Report(ReportNglReserve, ReportWells, ReportEveryStep, {0}), kReportWritten);
        const std::vector<std::string> lines = Lines();
        if (c.note.empty()) {
            EXPECT_EQ(lines, byCalendarYear);
            continue;
        }
        ASSERT_EQ(lines.size(), byCalendarYear.size() + 1);
        EXPECT_EQ(lines.back(), c.note);
    }
    // Without a row for 2023, the 2023 row takes 2022's fractions: fuel 0.05 of the 300 produced.
    g_AllocationFirstPeriod = 2022;
    table.rowCount = 1;
    ASSERT_EQ(Report(ReportNglReserve, ReportWells, ReportEveryStep, {0}), kReportWritten);
    EXPECT_NE(Lines()[7].find("\t     15.0\t"), std::string::npos) << Lines()[7];
    g_StartDate = startBefore;
}

// The level's rows, their values in the log's order without the log's padding, tab-separated
// under headings whose units say what the values are (the elapsed time in days, liquids in bbl/d).
TEST_F(TextReportTest, LevelBalanceReportWritesTheLevelsRowsTabSeparated)
{
    ASSERT_EQ(Report(ReportLevelBalance, ReportWells, ReportYearly, {}, 2), kReportWritten);
    const std::vector<std::string> expected = {
        " \r\n",
        "Elapsed\tDate\tLevel\tGas Prod\tFuel\tShrinkage\tFlared\tTot Lost\tG Rte Lvng\tBTU\tLiquids\r\n",
        "days\tmm/dd/YYYY\t\tMMCFPD\tMMCFPD\tMMCFPD\tMMCFPD\tMMCFPD\tMMCFPD\tBBTU\tBBL/D\r\n",
        "------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\r\n",
        // The start, 12/01/2022, is not the year's last row: 12/31/2022 is.
        std::string(kTimes[1]) + "\t" + kDates[1] + "\t2\t6.3\t0.0\t0.1\t0.0\t0.1\t6.2\t6.5\t0.0\r\n",
        std::string(kTimes[4]) + "\t" + kDates[4] + "\t2\t6.3\t0.0\t0.1\t0.0\t0.1\t6.2\t6.5\t0.0\r\n",
    };
    EXPECT_EQ(Lines(), expected);
}

// With steps of days the filter's month holds many rows: a quarter or a year is written once, at
// its last row, whatever the report, with the production of the whole period.
TEST_F(TextReportTest, DailyStepsGiveOneRowPerQuarterAndYear)
{
    const std::vector<std::string> dates = {"12/29/2022", "12/30/2022", "12/31/2022", "01/01/2023",
                                            "03/30/2023", "03/31/2023", "04/01/2023", "12/31/2023"};
    std::string well(kWellLogHeader), balance(kBalanceLogHeader);
    for (std::size_t b = 0; b < dates.size(); ++b) {
        const std::string time = std::to_string(b) + ".000";
        const std::string cum = std::to_string(10 * b);
        for (const char* number : {"1", "2"})
            well += WellRow({time,  dates[b], number,  "W",   "1",     "2",   "1",    "850.5",
                             "5.0", "100.0",  "4.250", "0.0", "4.000", "0.4", cum,    "0",
                             "0",   "0.0",    "0.0",   "0.0", "1.0",   "0.0", "1200", "1050.00"});
        for (const char* level : {"1", "2"})
            balance += BalanceRow({time, dates[b], level, "5.5", "0.1", "0.0", "0.0", "0.1", "5.4", "5.7", "0.0"});
    }
    folder.write("korvane.owl", well);
    folder.write("korvane.mba", balance);
    g_StepNumber = static_cast<int>(dates.size());

    auto datesWritten = [&](std::size_t firstRow, std::size_t column) {
        std::vector<std::string> written;
        const std::vector<std::string> lines = Lines();
        for (std::size_t i = firstRow; i < lines.size(); ++i) {
            std::istringstream row(lines[i]);
            std::string field;
            for (std::size_t c = 0; c <= column; ++c)
                std::getline(row, field, '\t');
            written.push_back(field.substr(0, 10));
        }
        return written;
    };
    using Dates = std::vector<std::string>;
    ASSERT_EQ(Report(ReportStandard, ReportWells, ReportQuarterly, {0}), kReportWritten);
    EXPECT_EQ(datesWritten(4, 0), (Dates{"12/31/2022", "03/31/2023", "12/31/2023"}));
    // The quarter to 03/31 produced from the 12/31 row's cumulative (20) to its own (50).
    EXPECT_TRUE(Lines()[5].starts_with("03/31/2023  \tW                  \t       30\t")) << Lines()[5];
    ASSERT_EQ(Report(ReportStandard, ReportWells, ReportYearly, {0}), kReportWritten);
    EXPECT_EQ(datesWritten(4, 0), (Dates{"12/31/2022", "12/31/2023"}));
    ASSERT_EQ(Report(ReportLevelBalance, ReportWells, ReportQuarterly, {}, 2), kReportWritten);
    EXPECT_EQ(datesWritten(4, 1), (Dates{"12/31/2022", "03/31/2023", "12/31/2023"}));
    ASSERT_EQ(Report(ReportNglReserve, ReportWells, ReportEveryStep, {0}), kReportWritten);
    EXPECT_EQ(datesWritten(5, 0), (Dates{"12/29/2022", "12/31/2022", "12/31/2023"}));  // the opening row first
    // Every step's row stays in the report of every step.
    ASSERT_EQ(Report(ReportStandard, ReportWells, ReportEveryStep, {0}), kReportWritten);
    EXPECT_EQ(Lines().size(), 4 + dates.size() - 1);
}

TEST_F(TextReportTest, ItemsOutsideTheCountsReportTheFirstItem)
{
    ASSERT_EQ(Report(ReportStandard, ReportWells, ReportYearly, {7}), kReportWritten);
    EXPECT_EQ(Lines()[4].substr(13, 13), "North Flank 7");
    ASSERT_EQ(Report(ReportStandard, ReportNodes, ReportYearly, {250}), kReportWritten);
    EXPECT_EQ(Lines()[4].substr(13, 7), "G1 East");
    ASSERT_EQ(Report(ReportStandard, ReportReservoirs, ReportYearly, {-1}), kReportWritten);
    EXPECT_EQ(Lines()[4].substr(13, 5), "NORTH");
}

// A request carries the subject and level the dialog last showed, whatever the kind: the reserve
// report is of wells all the same (its items bounded by the wells, not by the one node of level 2)
// and the level balance reads the balance log, not a node log.
TEST_F(TextReportTest, EachKindReadsItsOwnSubjectWhateverTheRequestCarries)
{
    struct Case {
        int kind, frequency;
        std::vector<int> items;
    } cases[] = {
        {ReportNglReserve, ReportYearly, {1}},
        {ReportLevelBalance, ReportEveryStep, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(Report(c.kind, ReportWells, c.frequency, c.items, 2), kReportWritten);
        const std::string ofWells = folder.read("report.txt");
        for (const int subject : {ReportNodes, ReportReservoirs}) {
            ASSERT_EQ(Report(c.kind, subject, c.frequency, {1}, 2), kReportWritten);
            EXPECT_EQ(folder.read("report.txt"), ofWells) << subject;
        }
    }
    ASSERT_EQ(Report(ReportNglReserve, ReportNodes, ReportYearly, {1}, 2), kReportWritten);
    EXPECT_EQ(Lines()[5].substr(13, 3), "W2*");
}

// The report the remembered selection asks for: its items as they stand (the generator bounds
// them), never more than the selection holds, none for a count below zero.
TEST_F(TextReportTest, TheSelectionAsksForTheItemsItHolds)
{
    g_ReportKind = ReportNglReserve;
    g_ReportSubject = ReportReservoirs;
    g_ReportFrequency = ReportQuarterly;
    g_ReportLevel = 2;
    g_CompactReport = 1;
    g_ReportItemCount = 3;
    g_ReportItems[0] = 4, g_ReportItems[1] = -1, g_ReportItems[2] = 0;
    ReportRequest expected{ReportNglReserve, ReportReservoirs, ReportQuarterly, 2, {4, -1, 0}, true};
    EXPECT_EQ(SelectedReportRequest(), expected);
    g_ReportItemCount = kMaxReportItems + 5;
    EXPECT_EQ(SelectedReportRequest().items.size(), static_cast<std::size_t>(kMaxReportItems));
    g_ReportItemCount = -2;
    EXPECT_TRUE(SelectedReportRequest().items.empty());
    g_ReportKind = ReportStandard;
    g_ReportSubject = ReportWells;
    g_ReportFrequency = ReportEveryStep;
    g_ReportLevel = 1;
    g_CompactReport = 0;
    g_ReportItemCount = 0;
}

// A log cut inside a row, at the end of a block's first row, or after whole blocks: each says so,
// and the report covers the steps held in full.
TEST_F(TextReportTest, ShortOrDamagedLogIsReported)
{
    const std::string whole = folder.read("korvane.owl");
    struct Case {
        std::size_t keep;
        std::string message;
        std::size_t rows;  // of well 1
    } cases[] = {
        {whole.size() - 50,
         "The run log korvane.owl is damaged after step 4:\nthe report covers the steps before it.\n", 3},
        {whole.size() - kWellLogRowBytes,
         "The run log korvane.owl is damaged after step 4:\nthe report covers the steps before it.\n", 3},
        {whole.size() - 2 * kWellLogRowBytes,
         "The run log korvane.owl holds 4 of the 5 steps written:\nthe report covers the steps it holds.\n", 3},
        {kWellLogHeaderBytes,
         "The run log korvane.owl holds 0 of the 5 steps written:\nthe report covers the steps it "
         "holds.\n",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep);
        folder.write("korvane.owl", whole.substr(0, c.keep));
        ui.clearRecord();
        ASSERT_EQ(Report(ReportStandard, ReportWells, ReportEveryStep, {0}), kReportWritten);
        ASSERT_EQ(ui.boxes().size(), 1u);
        EXPECT_EQ(ui.boxes()[0].text, c.message);
        EXPECT_EQ(ui.boxes()[0].caption, "Korvane Warning");
        EXPECT_EQ(Lines().size(), 4 + c.rows);
    }
    std::remove((folder.path() + "korvane.owl").c_str());
    ui.clearRecord();
    ASSERT_EQ(Report(ReportStandard, ReportWells, ReportEveryStep, {0}), kReportWritten);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, "The run log korvane.owl cannot be read.\n");
}

// Rows beyond the steps written (a step undone that left its rows) are not read.
TEST_F(TextReportTest, RowsBeyondTheStepsWrittenAreLeftOut)
{
    g_StepNumber = 3;
    ASSERT_EQ(Report(ReportStandard, ReportWells, ReportEveryStep, {0}), kReportWritten);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(Lines().size(), 4u + 2u);
}

// Without memory for the whole log, rows are read from the file: the same report, after a warning.
TEST_F(TextReportTest, RowByRowReadingGivesTheSameReports)
{
    struct Case {
        int kind, subject, frequency, level;
    } cases[] = {
        {ReportStandard, ReportWells, ReportEveryStep, 1},     {ReportStandard, ReportNodes, ReportQuarterly, 1},
        {ReportStandard, ReportReservoirs, ReportYearly, 1},   {ReportNglReserve, ReportWells, ReportYearly, 1},
        {ReportLevelBalance, ReportWells, ReportEveryStep, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.subject);
        g_ReportLogBufferLimit = 0;
        ASSERT_EQ(Report(c.kind, c.subject, c.frequency, {1, 0}, c.level), kReportWritten);
        const std::string inMemory = folder.read("report.txt");
        g_ReportLogBufferLimit = 100;
        ui.clearRecord();
        ASSERT_EQ(Report(c.kind, c.subject, c.frequency, {1, 0}, c.level), kReportWritten);
        EXPECT_EQ(folder.read("report.txt"), inMemory);
        ASSERT_EQ(ui.boxes().size(), 1u);
        EXPECT_EQ(ui.boxes()[0].text,
                  "Not enough Memory to run fast report generator\nReports will be created using "
                  "FILE I/O\nTry closing some applications to free memory\n");
    }
}

TEST_F(TextReportTest, AbortStopsAfterTheItemInHand)
{
    ui.abortAtCheck = 1;
    EXPECT_EQ(Report(ReportStandard, ReportWells, ReportEveryStep, {0, 1}), kReportAborted);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 8u);  // well 1's headings and four rows, nothing of well 2
    EXPECT_EQ(lines[7].substr(0, 26), "12/02/2023  \tNorth Flank 7");
    EXPECT_EQ(ui.callCount("progressEnd"), 1);
}

TEST_F(TextReportTest, OutputThatCannotBeCreated)
{
    path = folder.path() + "no-such-folder/report.txt";
    EXPECT_EQ(Report(ReportStandard, ReportWells, ReportEveryStep, {0}), kReportNotCreated);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, "Problem creating temporary file.\n");
    EXPECT_EQ(ui.boxes()[0].caption, "Report Error");
    EXPECT_EQ(ui.boxes()[0].style, BoxOk | BoxIconInformation);
}

TEST_F(TextReportTest, UnknownKindWritesAnEmptyFile)
{
    EXPECT_EQ(Report(7, ReportWells, ReportEveryStep, {0}), kReportWritten);
    EXPECT_TRUE(folder.exists("report.txt"));
    EXPECT_EQ(folder.read("report.txt"), "");
}

// A well added after the run began: its rows start at the step that first wrote them, and the
// wells before it keep their own rows.
TEST_F(TextReportTest, WellAddedDuringTheRunStartsAtItsFirstRow)
{
    std::string well(kWellLogHeader);
    for (int b = 0; b < kBlocks; ++b)
        well += b < 2 ? WellRows(b).substr(0, kWellLogRowBytes) : WellRows(b);
    folder.write("korvane.owl", well);
    ASSERT_EQ(Report(ReportStandard, ReportWells, ReportEveryStep, {1, 0}), kReportWritten);
    EXPECT_TRUE(ui.boxes().empty());
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u + 2u + 4u + 4u);
    // W2's first row (block 2, cumulative 90) opens its first period; block 3 is its first row
    // written, with what it produced since.
    EXPECT_EQ(lines[4].substr(0, 42), "03/02/2023  \tW2                 \t       30");
    EXPECT_EQ(lines[13].substr(0, 42), "12/02/2023  \tNorth Flank 7      \t      130");
}

}  // namespace

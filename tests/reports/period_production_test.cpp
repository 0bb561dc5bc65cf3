// A standard report's period production against the model: the forecast is stepped and, at every
// date it reaches, the cumulatives of every well, node and reservoir are read off the model's
// blocks; each report row's period must then be the difference of the model's cumulatives at its
// date and at the date of the row before it (the start of the run for the first), and its
// cumulatives the model's, to the digits the report prints. So with daily steps (a well making
// 1.951 MMscf/d is a period of 2 every day but the one that rounds otherwise), with monthly steps
// and their quarters and years, and across steps undone and taken again and a block replaced.
#include "engine/logs/cumulative_companions.h"
#include "reports/plot/graph_data.h"
#include "reports/plot/plot_items.h"
#include "reports/text/run_log_rows.h"
#include "reports/text/text_report.h"

#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/reports/report_rows.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// The model's cumulatives of every item at one date: gas and oil by subject, item and level.
struct Cumulatives {
    std::vector<double> wellGas, wellOil, reservoirGas;
    std::map<int, std::vector<double>> nodeGas, nodeOil;  // by level
};

// A report subject's columns: period and cumulative of gas and oil, and the digits they print.
struct Figure {
    int period;
    int cumulative;
    bool oil;
};

struct Subject {
    int subject;
    std::vector<Figure> figures;
    int decimals;         // of the full form
    int compactDecimals;  // of the compact form
};

const Subject kWells{ReportWells, {{2, 4, false}, {3, 5, true}}, 0, 3};
const Subject kNodes{ReportNodes, {{2, 4, false}, {3, 5, true}}, 3, 3};
const Subject kReservoirs{ReportReservoirs, {{2, 4, false}}, 0, 0};

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class PeriodProductionTest : public ForecastTest {
protected:
    void TearDown() override
    {
        g_ReportLogBufferLimit = 0;
        ForecastTest::TearDown();
    }

    // The model's cumulatives now, kept for the date the clock shows.
    void recordModel()
    {
        UpdateCurrentDate(g_CurrentTime);
        Cumulatives c;
        for (int w = 0; w < g_WellCount; ++w) {
            c.wellGas.push_back(g_WellBlock->cumGas[w]);
            c.wellOil.push_back(g_WellBlock->cumOil[w]);
        }
        for (int r = 0; r < g_ReservoirCount; ++r)
            c.reservoirGas.push_back(g_ReservoirBlock->cumGas[r]);
        for (int level = 1; level <= g_LevelCount; ++level)
            for (int n = 0; n < g_NodeCounts[level]; ++n) {
                c.nodeGas[level].push_back(g_NodeBlocks[level]->cumGas[n]);
                c.nodeOil[level].push_back(g_NodeBlocks[level]->cumOil[n]);
            }
        m_model[g_CurrentDateText] = c;
    }

    void stepAndRecord(float days)
    {
        step(days);
        recordModel();
    }

    double modelValue(const std::string& date, const Subject& s, const Figure& f, int level, int item) const
    {
        const auto it = m_model.find(date);
        if (it == m_model.end()) {
            ADD_FAILURE() << "the model was not read at " << date;
            return 0.0;
        }
        const Cumulatives& c = it->second;
        const std::size_t i = static_cast<std::size_t>(item);
        switch (s.subject) {
        case ReportNodes: return (f.oil ? c.nodeOil.at(level) : c.nodeGas.at(level)).at(i);
        case ReportReservoirs: return c.reservoirGas.at(i);
        default: return (f.oil ? c.wellOil : c.wellGas).at(i);
        }
    }

    std::string report(int subject, int frequency, int level, bool compact, int items)
    {
        ReportRequest request;
        request.subject = subject;
        request.frequency = frequency;
        request.level = level;
        request.compact = compact;
        for (int i = 0; i < items; ++i)
            request.items.push_back(i);
        EXPECT_EQ(CreateTextReport(request, folder.path() + "report.txt"), kReportWritten);
        std::string text = folder.read("report.txt");
        // A compact node report below level 1 has no heading: it is joined under level 1's.
        if (compact && subject == ReportNodes && level > 1)
            text = "heading\r\n" + text;
        return text;
    }

    // Every row of the report of `s` at `frequency` against the model read at the run's start
    // (`startDate`) and at each row's date. Returns the rows checked.
    int checkReport(const Subject& s, int frequency, bool compact, int level, int items, const std::string& startDate)
    {
        const int decimals = compact ? s.compactDecimals : s.decimals;
        // Printed to `decimals` digits: off the model's figure by at most half the last digit.
        const double tolerance = 0.5 * std::pow(10.0, -decimals) * (1.0 + 1e-6) + 1e-9;
        const std::vector<ReportItem> reported = ItemsOf(report(s.subject, frequency, level, compact, items), compact);
        EXPECT_EQ(reported.size(), static_cast<std::size_t>(items));
        int checked = 0;
        for (std::size_t item = 0; item < reported.size(); ++item) {
            SCOPED_TRACE(reported[item].name);
            std::string before = startDate;
            for (const Row& row : reported[item].rows) {
                const std::string date = Trimmed(row.at(0));
                for (const Figure& f : s.figures) {
                    const double now = modelValue(date, s, f, level, static_cast<int>(item));
                    const double then = modelValue(before, s, f, level, static_cast<int>(item));
                    EXPECT_NEAR(Number(row, f.period), now - then, tolerance)
                        << date << (f.oil ? " oil" : " gas") << " period since " << before;
                    EXPECT_NEAR(Number(row, f.cumulative), now, tolerance) << date << (f.oil ? " oil" : " gas");
                }
                before = date;
                ++checked;
            }
        }
        return checked;
    }

    // Every subject and level, full and compact, at `frequencies`.
    void checkEveryReport(const std::vector<int>& frequencies, const std::string& startDate)
    {
        for (const int frequency : frequencies) {
            SCOPED_TRACE("frequency " + std::to_string(frequency));
            for (const bool compact : {false, true}) {
                SCOPED_TRACE(compact ? "compact" : "full");
                EXPECT_GT(checkReport(kWells, frequency, compact, 1, g_WellCount, startDate), 0);
                EXPECT_GT(checkReport(kReservoirs, frequency, compact, 1, g_ReservoirCount, startDate), 0);
                for (int level = 1; level <= g_LevelCount; ++level) {
                    SCOPED_TRACE("level " + std::to_string(level));
                    EXPECT_GT(checkReport(kNodes, frequency, compact, level, g_NodeCounts[level], startDate), 0);
                }
            }
        }
        EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().text;
    }

    std::string startDate()
    {
        UpdateCurrentDate(g_CurrentTime);
        return g_CurrentDateText;
    }

    std::map<std::string, Cumulatives> m_model;
};

TEST_F(PeriodProductionTest, DailyPeriodsAreTheModels)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    useDayUnits();
    recordModel();
    const std::string start = startDate();
    for (int day = 0; day < 92; ++day)
        stepAndRecord(1.0f);
    ASSERT_EQ(g_StepNumber, 93);
    checkEveryReport({ReportEveryStep, ReportQuarterly}, start);
}

TEST_F(PeriodProductionTest, MonthlyQuarterlyAndYearlyPeriodsAreTheModels)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    g_StepUnitDays = MonthStepDays;
    recordModel();
    const std::string start = startDate();
    for (int month = 0; month < 36; ++month)
        stepAndRecord(g_StepUnitDays);
    checkEveryReport({ReportEveryStep, ReportQuarterly, ReportYearly}, start);
}

// A log too large for memory is read row by row from its file, and its companion record by record.
TEST_F(PeriodProductionTest, LogsReadFromTheirFilesGiveTheModelsPeriods)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    g_StepUnitDays = MonthStepDays;
    recordModel();
    const std::string start = startDate();
    for (int month = 0; month < 12; ++month)
        stepAndRecord(g_StepUnitDays);
    g_ReportLogBufferLimit = 1;
    EXPECT_GT(checkReport(kWells, ReportEveryStep, false, 1, g_WellCount, start), 0);
    EXPECT_GT(checkReport(kNodes, ReportQuarterly, true, 1, g_NodeCounts[1], start), 0);
    g_ReportLogBufferLimit = 0;
    ASSERT_FALSE(ui.boxes().empty());
    EXPECT_EQ(ui.boxes().front().text.rfind("Not enough Memory", 0), 0u);
}

// Without its companion (a run log of another program, a file deleted), a report takes the
// cumulatives from the log's own columns, whole units for a well's gas, and prints them as whole
// units even in the compact form: no decimals the log does not hold.
TEST_F(PeriodProductionTest, LogWithoutCompanionServesItsOwnColumns)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month < 3; ++month)
        step(g_StepUnitDays);
    CloseRunLogs();  // the run is over: its files may go
    std::filesystem::remove(folder.path() + CumulativeCompanionFileName(RunLog::Well));
    const std::vector<ReportItem> wells = ItemsOf(report(ReportWells, ReportEveryStep, 1, true, 1), true);
    ASSERT_EQ(wells.size(), 1u);
    ASSERT_EQ(wells[0].rows.size(), 3u);
    for (const Row& row : wells[0].rows)
        EXPECT_EQ(row.at(4).find('.'), std::string::npos) << row.at(4);
    EXPECT_TRUE(ui.boxes().empty());
}

// Steps undone and taken again with another well rate, and the block of the time stepped back to
// replaced by the re-solve after the edit: the periods follow the model as it now stands.
TEST_F(PeriodProductionTest, PeriodsFollowStepsUndoneAndBlocksReplaced)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    g_StepUnitDays = MonthStepDays;
    recordModel();
    const std::string start = startDate();
    for (int month = 0; month < 6; ++month)
        stepAndRecord(g_StepUnitDays);
    step(-1.0f);
    step(-1.0f);
    recordModel();
    for (int w = 0; w < g_WellCount; ++w)
        g_WellBlock->rteMaxWell[w] *= 0.8f;  // an edit, then the re-solve at the same time
    stepAndRecord(0.0f);
    for (int month = 0; month < 4; ++month)
        stepAndRecord(g_StepUnitDays);
    checkEveryReport({ReportEveryStep, ReportQuarterly}, start);
}

// The result chart and the result dumps read the full form of the standard report: a well held to
// 0.2 MMscf/d on daily steps charts 0.2 a day and its cumulative to the model's, not the 0 and the
// whole MMscf of the log's column; one held to 1.504 charts 1.504, not 2. The chart is loaded
// from the work file the report writes, as the graph set-up dialog has it.
TEST_F(PeriodProductionTest, TheResultChartShowsTheModelsFiguresOfSmallWells)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    useDayUnits();
    const float limits[] = {0.2f, 1.504f};
    for (int w = 0; w < 2; ++w) {
        g_WellBlock->rteMaxWell[w] = limits[w];
        g_WellBlock->rteMinWell[w] = 0.0f;  // no shut-in below the example's minimum rate
    }
    step(0.0f);
    for (int w = 0; w < 2; ++w)
        ASSERT_NEAR(g_WellBlock->gasRate[w], limits[w], 1e-4f) << "well " << w << " is not held to its limit";
    constexpr int kDays = 10;
    std::vector<std::vector<double>> cumulatives(2);
    for (int day = 0; day < kDays; ++day) {
        step(1.0f);
        for (int w = 0; w < 2; ++w)
            cumulatives[static_cast<std::size_t>(w)].push_back(g_WellBlock->cumGas[w]);
    }

    ReportRequest request;
    request.subject = ReportWells;
    request.items = {0, 1};
    ASSERT_EQ(CreateTextReport(ImportableReportRequest(request), PlotWorkFilePath()), kReportWritten);
    constexpr int kGprod = 0, kGCum = 2;  // plot items: report columns 2 and 4
    g_PlotColumns[0] = kGprod;
    g_PlotColumns[1] = kGCum;
    g_PlotColumnCount = 2;
    ASSERT_EQ(LoadGraphData(), 1);
    g_PlotColumnCount = 0;
    ASSERT_EQ(LoadedSeriesCount(), 4);
    for (int w = 0; w < 2; ++w) {
        SCOPED_TRACE("well " + std::to_string(w));
        const ChartSeries& produced = *g_ChartSeries[2 * w];
        const ChartSeries& cumulative = *g_ChartSeries[2 * w + 1];
        ASSERT_EQ(produced.pointCount, kDays);
        ASSERT_EQ(cumulative.pointCount, kDays);
        const double printed = 0.0005 + 1e-9;  // three decimals
        for (int day = 0; day < kDays; ++day) {
            EXPECT_NEAR(produced.y[day], limits[w], printed + 1e-4) << "day " << day + 1;
            EXPECT_NEAR(cumulative.y[day], cumulatives[static_cast<std::size_t>(w)][static_cast<std::size_t>(day)],
                        printed)
                << "day " << day + 1;
        }
    }
}

}  // namespace

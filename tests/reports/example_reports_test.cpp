// Reports of the realistic example after ten years of monthly steps, checked by what must hold
// whatever the numbers: the periods of an item add up to its last cumulative; a quarter or year
// row carries the cumulative of the step row of its date and the sum of the step periods since
// the row before it; the compact form carries the full form's figures; the reserve report's
// sales are the gas less fuel and flare, and each of its running totals is the sum of its periods.
#include "reports/text/report_selection.h"
#include "reports/text/text_report.h"

#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/reports/report_rows.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kMonths = 120;

// Columns of the figures checked: periods, the cumulatives they add up to, and the elapsed time.
struct Columns {
    int subject;
    std::vector<std::pair<int, int>> periodAndCumulative;
    int time;
    double rounding;  // the most a printed period is off its value: half its last decimal
};

// Periods are the model's, printed to their digits: wells' and reservoirs' in whole units, nodes'
// to thousandths (period_production_test.cpp holds them to the model's cumulatives).
const Columns kWellColumns{ReportWells, {{2, 4}, {3, 5}}, 22, 0.5};
const Columns kNodeColumns{ReportNodes, {{2, 4}, {3, 5}}, 25, 0.0005};
const Columns kReservoirColumns{ReportReservoirs, {{2, 4}}, 13, 0.5};

class ExampleReportsTest : public ForecastTest {
protected:
    std::string Report(int kind, int subject, int frequency, int level, bool compact, int items)
    {
        g_ReportKind = kind;
        g_ReportSubject = subject;
        g_ReportFrequency = frequency;
        g_ReportLevel = level;
        g_CompactReport = compact ? 1 : 0;
        g_ReportItemCount = items;
        for (int i = 0; i < items; ++i)
            g_ReportItems[i] = i;
        g_ReportPath = folder.path() + "report.txt";
        EXPECT_EQ(CreateTextReport(), kReportWritten);
        return folder.read("report.txt");
    }

    void TearDown() override
    {
        g_ReportKind = ReportStandard;
        g_ReportSubject = ReportWells;
        g_ReportFrequency = ReportEveryStep;
        g_ReportLevel = 1;
        g_ReportItemCount = 0;
        g_CompactReport = 0;
        ForecastTest::TearDown();
    }

    void CheckReserveAndBalanceReports();

    void CheckSubject(const Columns& c, int level, int itemCount)
    {
        const std::vector<ReportItem> steps =
            ItemsOf(Report(ReportStandard, c.subject, ReportEveryStep, level, false, itemCount), false);
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(itemCount));
        for (const ReportItem& item : steps) {
            SCOPED_TRACE(item.name);
            ASSERT_GE(item.rows.size(), static_cast<std::size_t>(kMonths));
            for (const auto& [period, cumulative] : c.periodAndCumulative) {
                double sum = 0.0;
                for (const Row& row : item.rows)
                    sum += Number(row, period);
                EXPECT_NEAR(sum, Number(item.rows.back(), cumulative), c.rounding * item.rows.size() + 1e-9);
            }
        }

        for (const int frequency : {ReportQuarterly, ReportYearly}) {
            SCOPED_TRACE(frequency);
            const std::vector<ReportItem> periods =
                ItemsOf(Report(ReportStandard, c.subject, frequency, level, false, itemCount), false);
            ASSERT_EQ(periods.size(), steps.size());
            for (std::size_t i = 0; i < periods.size(); ++i) {
                SCOPED_TRACE(periods[i].name);
                const std::vector<Row>& stepRows = steps[i].rows;
                // Rows with 12 (or 4) months between them, and the second row of the item.
                const std::size_t expectedRows = 1 + (stepRows.size() - 1) / (frequency == ReportYearly ? 12 : 3);
                EXPECT_NEAR(static_cast<double>(periods[i].rows.size()), static_cast<double>(expectedRows), 1.0);
                std::size_t s = 0;
                for (const Row& row : periods[i].rows) {
                    std::vector<double> sums(c.periodAndCumulative.size(), 0.0);
                    double summed = 0.0;
                    for (; s < stepRows.size(); ++s) {
                        ++summed;
                        for (std::size_t k = 0; k < sums.size(); ++k)
                            sums[k] += Number(stepRows[s], c.periodAndCumulative[k].first);
                        if (stepRows[s].at(c.time) == row.at(c.time))
                            break;
                    }
                    ASSERT_LT(s, stepRows.size()) << "no step row at " << row.at(0);
                    EXPECT_EQ(stepRows[s].at(0), row.at(0));
                    for (std::size_t k = 0; k < sums.size(); ++k) {
                        const auto [period, cumulative] = c.periodAndCumulative[k];
                        EXPECT_EQ(row.at(cumulative), stepRows[s].at(cumulative));
                        EXPECT_NEAR(Number(row, period), sums[k], c.rounding * (summed + 1) + 1e-9);
                    }
                    ++s;
                }
            }
        }

        // The compact form carries the same cumulatives, to more decimals.
        // A compact node report below level 1 has no heading: it is joined under level 1's.
        std::string compactText = Report(ReportStandard, c.subject, ReportEveryStep, level, true, itemCount);
        if (c.subject == ReportNodes && level > 1)
            compactText = "heading\r\n" + compactText;
        const std::vector<ReportItem> compact = ItemsOf(compactText, true);
        ASSERT_EQ(compact.size(), steps.size());
        for (std::size_t i = 0; i < compact.size(); ++i) {
            ASSERT_EQ(compact[i].rows.size(), steps[i].rows.size());
            const Row& last = compact[i].rows.back();
            for (const auto& [period, cumulative] : c.periodAndCumulative)
                EXPECT_NEAR(Number(last, cumulative), Number(steps[i].rows.back(), cumulative), 0.5);
        }
    }
};

// One ten-year run serves every report.
TEST_F(ExampleReportsTest, ReportsAgreeAcrossFrequenciesAfterTenYears)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month < kMonths; ++month)
        step(g_StepUnitDays);
    ui.clearRecord();

    CheckSubject(kWellColumns, 1, g_WellCount);
    CheckSubject(kReservoirColumns, 1, g_ReservoirCount);
    for (int level = 1; level <= g_LevelCount; ++level) {
        SCOPED_TRACE(level);
        CheckSubject(kNodeColumns, level, g_NodeCounts[level]);
    }
    EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().text;

    // The wells' gas adds up to what the reservoirs gave.
    double wells = 0.0, reservoirs = 0.0;
    for (const ReportItem& item :
         ItemsOf(Report(ReportStandard, ReportWells, ReportYearly, 1, false, g_WellCount), false))
        wells += Number(item.rows.back(), 4);
    for (const ReportItem& item :
         ItemsOf(Report(ReportStandard, ReportReservoirs, ReportYearly, 1, false, g_ReservoirCount), false))
        reservoirs += Number(item.rows.back(), 4);
    EXPECT_GT(wells, 1000.0);
    EXPECT_NEAR(wells, reservoirs, 0.5 * (g_WellCount + g_ReservoirCount));

    CheckReserveAndBalanceReports();
}

void ExampleReportsTest::CheckReserveAndBalanceReports()
{
    // Allocation rows by calendar year from the start, so the years take different fractions.
    g_AllocationFirstPeriod = 2025;
    ui.clearRecord();

    const std::string reserveText = Report(ReportNglReserve, ReportWells, ReportEveryStep, 1, false, g_WellCount);
    // The example's table gives three years; each well's table says which years have no row.
    EXPECT_NE(reserveText.find("Note:\tThe reserve allocation factors have no row for 2028, 2029"), std::string::npos);
    const std::vector<ReportItem> reserves = ItemsOf(reserveText, false, 4);
    ASSERT_EQ(reserves.size(), static_cast<std::size_t>(g_WellCount));
    for (const ReportItem& item : reserves) {
        SCOPED_TRACE(item.name);
        ASSERT_EQ(item.name.find('*'), item.name.find_last_not_of(' '));  // the first row is marked
        EXPECT_GE(item.rows.size(), 10u);
        double nglSum = 0.0, fuelSum = 0.0, flareSum = 0.0, salesSum = 0.0;
        double n = 0.0;
        for (const Row& row : item.rows) {
            ++n;
            // Sales rate = gas rate - fuel rate - flare rate; sales = gas - fuel - flare.
            EXPECT_NEAR(Number(row, 19), Number(row, 2) - Number(row, 13) - Number(row, 16), 0.016);
            EXPECT_NEAR(Number(row, 20), Number(row, 3) - Number(row, 14) - Number(row, 17), 0.7);
            nglSum += Number(row, 11);
            fuelSum += Number(row, 14);
            flareSum += Number(row, 17);
            salesSum += Number(row, 20);
            EXPECT_NEAR(Number(row, 12), nglSum, 0.05 * (n + 1));
            EXPECT_NEAR(Number(row, 15), fuelSum, 0.05 * (n + 1));
            EXPECT_NEAR(Number(row, 18), flareSum, 0.05 * (n + 1));
            EXPECT_NEAR(Number(row, 21), salesSum, 0.05 * (n + 1));
        }
    }

    const int blocks = g_StepNumber;
    for (int level = 1; level <= g_LevelCount; ++level) {
        const std::vector<std::string> lines =
            LinesOf(Report(ReportLevelBalance, ReportWells, ReportEveryStep, level, false, 0));
        ASSERT_EQ(lines.size(), 4u + static_cast<std::size_t>(blocks));
        // Each row: the log's eleven values, tab-separated without their padding.
        auto fieldsOf = [](const std::string& line) {
            std::vector<std::string> fields;
            std::size_t at = 0;
            for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
                fields.push_back(line.substr(at, tab - at));
            fields.push_back(line.substr(at, line.find('\r', at) - at));
            return fields;
        };
        for (std::size_t i = 4; i < lines.size(); ++i) {
            const std::vector<std::string> fields = fieldsOf(lines[i]);
            ASSERT_EQ(fields.size(), 11u) << lines[i];
            EXPECT_EQ(std::atoi(fields[2].c_str()), level);
            for (const std::string& field : fields)
                EXPECT_FALSE(field.empty() || field.front() == ' ' || field.back() == ' ') << lines[i];
        }
        std::vector<std::string> decembers;
        for (std::size_t i = 4; i < lines.size(); ++i)
            if (fieldsOf(lines[i])[1].substr(0, 2) == "12")
                decembers.push_back(lines[i]);
        EXPECT_GE(decembers.size(), 9u);
        const std::vector<std::string> yearly =
            LinesOf(Report(ReportLevelBalance, ReportWells, ReportYearly, level, false, 0));
        EXPECT_EQ(std::vector<std::string>(yearly.begin() + 4, yearly.end()), decembers);
    }
    EXPECT_TRUE(ui.boxes().empty());
}

// After three years of monthly steps a report holds every month stepped once, dated by its month's
// end, from the first month to the month the clock shows, and no row for the start itself (it only
// opens the first period); each year's row carries what the twelve months under it produced.
TEST_F(ExampleReportsTest, ReportsHoldEveryMonthSteppedOnceUpToTheClock)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month < 36; ++month)
        step(g_StepUnitDays);
    ASSERT_EQ(std::string(g_CurrentDateText), "12/31/2027");

    const std::vector<ReportItem> months =
        ItemsOf(Report(ReportStandard, ReportWells, ReportEveryStep, 1, false, 1), false);
    ASSERT_EQ(months.size(), 1u);
    const std::vector<Row>& rows = months[0].rows;
    ASSERT_EQ(rows.size(), 36u);
    EXPECT_EQ(rows.front().at(0), "01/31/2025  ");
    EXPECT_EQ(rows[1].at(0), "02/28/2025  ");
    EXPECT_EQ(rows.back().at(0), "12/31/2027  ");
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_NE(rows[i].at(0), rows[i - 1].at(0));

    const std::vector<ReportItem> years =
        ItemsOf(Report(ReportStandard, ReportWells, ReportYearly, 1, false, 1), false);
    ASSERT_EQ(years.size(), 1u);
    ASSERT_EQ(years[0].rows.size(), 3u);
    for (int y = 0; y < 3; ++y) {
        const Row& year = years[0].rows[static_cast<std::size_t>(y)];
        EXPECT_EQ(year.at(0), "12/31/" + std::to_string(2025 + y) + "  ");
        double twelve = 0.0;
        for (int m = 0; m < 12; ++m)
            twelve += Number(rows[static_cast<std::size_t>(12 * y + m)], 2);
        EXPECT_NEAR(Number(year, 2), twelve, 0.5 * 13) << year.at(0);  // each printed to whole units
        EXPECT_EQ(year.at(4), rows[static_cast<std::size_t>(12 * y + 11)].at(4));
    }
}

// Steps of one day: the filter's month holds a row a day, yet a quarter or a year is written once,
// at its last day, with the production of the whole period, in every report that filters by them.
TEST_F(ExampleReportsTest, DailyStepsGiveOneRowPerQuarterAndYear)
{
    std::ifstream in(ExampleProject("minimal.pro"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t start = text.find("DATESTART 01/01/2024");
    ASSERT_NE(start, std::string::npos);
    text.replace(start, 20, "DATESTART 12/01/2024");
    ASSERT_EQ(openText(text), 0);
    useDayUnits();
    step(130.0f);
    ASSERT_EQ(std::string(g_CurrentDateText), "04/10/2025");

    const std::vector<ReportItem> days =
        ItemsOf(Report(ReportStandard, ReportWells, ReportEveryStep, 1, false, 1), false);
    ASSERT_EQ(days.size(), 1u);
    ASSERT_EQ(days[0].rows.size(), 130u);
    auto dayRow = [&](const std::string& date) {
        for (const Row& row : days[0].rows)
            if (row.at(0) == date)
                return row;
        ADD_FAILURE() << "no row of " << date;
        return Row(26, "0");
    };
    struct Case {
        int frequency;
        std::vector<std::string> dates;
    } cases[] = {
        {ReportQuarterly, {"12/31/2024  ", "03/31/2025  "}},
        {ReportYearly, {"12/31/2024  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        const std::vector<ReportItem> wells =
            ItemsOf(Report(ReportStandard, ReportWells, c.frequency, 1, false, 1), false);
        ASSERT_EQ(wells.size(), 1u);
        ASSERT_EQ(wells[0].rows.size(), c.dates.size());
        double before = 0.0;
        for (std::size_t i = 0; i < c.dates.size(); ++i) {
            const Row& row = wells[0].rows[i];
            EXPECT_EQ(row.at(0), c.dates[i]);
            EXPECT_EQ(row.at(4), dayRow(c.dates[i]).at(4));             // the cumulative of that day
            EXPECT_NEAR(Number(row, 2), Number(row, 4) - before, 1.5);  // three figures in whole units
            before = Number(row, 4);
        }
        for (const auto& [subject, items] : {std::pair{ReportNodes, 1}, {ReportReservoirs, 1}}) {
            const std::vector<ReportItem> others =
                ItemsOf(Report(ReportStandard, subject, c.frequency, 1, false, items), false);
            ASSERT_EQ(others.size(), 1u);
            ASSERT_EQ(others[0].rows.size(), c.dates.size()) << subject;
            for (std::size_t i = 0; i < c.dates.size(); ++i)
                EXPECT_EQ(others[0].rows[i].at(0), c.dates[i]) << subject;
        }
        const std::vector<std::string> balance =
            LinesOf(Report(ReportLevelBalance, ReportWells, c.frequency, 1, false, 0));
        ASSERT_EQ(balance.size(), 4 + c.dates.size());
        for (std::size_t i = 0; i < c.dates.size(); ++i)
            EXPECT_EQ(SplitTabs(balance[4 + i]).at(1) + "  ", c.dates[i]);
    }
}

}  // namespace

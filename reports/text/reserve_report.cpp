// The NGL reserve report: for each selected well, its first row and then its rows at year ends,
// with the gas split by the reserve allocation fractions of the row's year into NGL, fuel, flare
// and sales; a year the fractions have no row for is named under the well's table. Each running
// total is the sum of the periods written above it; sales are what is left of the gas after fuel
// and flare.
#include "engine/logs/log_columns.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "reports/text/report_record.h"
#include "reports/text/report_walks.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

namespace {

constexpr std::size_t kShownNameChars = 19;
constexpr double kMscfPerMmscf = 1000.0;
constexpr int kGasRateDecimals = 3;

// The title begins the first header row: it has no line end of its own.
constexpr std::string_view kTitle = " NGL Reserve Report";
static_assert(kTitle.size() == 19);
constexpr std::string_view kHeaderAbove =
    "\t \t \t \t \t \t \t \t \t \tAfter NGL\t \t \tFuel\t \t \tFlare\t \t \tSales\r\n";
constexpr std::string_view kHeader =
    "Date\tName\tGas Rate\tGas Prod\tGas Cum\tPropane\tButane\tTot NGL\tNGL Prod\tCum NGL"
    "\tO rate\tO Prod\tO Cum\tFuel rate\tFuel Prod\tFuel Cum"
    "\tFlare rate\tFlare Prod\tFlare Cum\tSales rate\tSales Prod\tSales Cum\r\n";
// The rates of propane and butane are thousands of barrels a day; what is produced and summed of
// the oil and the liquids is in barrels, as the run log keeps the oil.
constexpr std::string_view kUnits = "mm/dd/YY\t\tMMCF/D\tMMCF\tMMCF\tMB/D\tMB/D\tMB/D\tBBL\tBBL\tMB/D\tBBL\tBBL"
                                    "\tMMCF/D\tMMCF\tMMCF\tMMCF/D\tMMCF\tMMCF\tMMCF/D\tMMCF\tMMCF\r\n";
constexpr int kDashColumns = 22;

struct Fractions {
    double ngl = 0.0, fuel = 0.0, flare = 0.0;
};

// A RESVALLOC table numbers its rows by calendar year (the dialog shows 2024, 2025, ...) or, in
// hand-written files, by year of the forecast (1 the year the forecast starts, 2 the next): a first
// period before any forecast's start is such a count.
constexpr int kFirstCalendarYear = 1900;

int YearOf(std::string_view date)
{
    int year = 0;
    if (date.size() >= 10)
        std::from_chars(date.data() + 6, date.data() + 10, year);
    return year;
}

// The calendar years the allocation table's rows stand for.
struct AllocationYears {
    long long first = 0;  // the year of row 0
    int rows = 0;         // the rows the table holds
};

AllocationYears YearsOfTable(int firstPeriod, int rowCount, int startYear)
{
    const long long first =
        firstPeriod >= kFirstCalendarYear ? firstPeriod : static_cast<long long>(startYear) + firstPeriod - 1;
    return {first, std::clamp(rowCount, 0, kMaxAllocationRows)};
}

// The allocation fractions of `year`: its row of the table. A year without a row takes the first row
// (no row at all: nothing is allocated), and is noted in `missing` to be said under the table.
Fractions FractionsFor(int year, const AllocationYears& years, std::set<int>& missing)
{
    const long long index = year - years.first;
    if (index < 0 || index >= years.rows) {
        missing.insert(year);
        if (years.rows == 0)
            return {};
        const AllocationTable& table = *g_AllocationTable;
        return {table.ngl[0], table.fuel[0], table.flare[0]};
    }
    const AllocationTable& table = *g_AllocationTable;
    return {table.ngl[index], table.fuel[index], table.flare[index]};
}

// The line under a well's table naming the years its allocation table has no row for.
std::string MissingYearsNote(const std::set<int>& missing, const AllocationYears& years)
{
    std::string listed;
    for (const int year : missing)
        listed += (listed.empty() ? "" : ", ") + std::to_string(year);
    if (years.rows == 0)
        return "Note:\tNo reserve allocation factors are given for " + listed
            + ": nothing is allocated to NGL, fuel or flare\r\n";
    return "Note:\tThe reserve allocation factors have no row for " + listed + " (they give "
        + std::to_string(years.first) + " to " + std::to_string(years.first + years.rows - 1)
        + "): the first row's factors are used\r\n";
}

struct RunningTotals {
    double ngl = 0.0, fuel = 0.0, flare = 0.0, sales = 0.0;
};

void WriteReserveReportRow(ReportWriter& out, const ReportRecord& r, std::string_view name, const Fractions& f,
                           RunningTotals& totals)
{
    const double* v = r.current;
    const double gas = v[WellGasRate];
    const double gasProduced = r.change(WellGasCum);
    const double oilProduced = r.change(WellOilCum);
    const double propane = v[WellC3Yield] * gas / kMscfPerMmscf;
    const double butane = v[WellC4Yield] * gas / kMscfPerMmscf;
    const double ngl = propane + butane;

    const double nglRate = f.ngl * ngl, nglProduced = f.ngl * oilProduced;
    const double fuelRate = f.fuel * gas, fuelProduced = f.fuel * gasProduced;
    const double flareRate = f.flare * gas, flareProduced = f.flare * gasProduced;
    const double salesRate = gas - fuelRate - flareRate;
    const double salesProduced = gasProduced - fuelProduced - flareProduced;
    totals.ngl += nglProduced;
    totals.fuel += fuelProduced;
    totals.flare += flareProduced;
    totals.sales += salesProduced;

    out.field(r.currentDate, 12, true).text("\t").field(name, 19, true);
    // The gas rate as the log holds it: rounding the log's three decimals again to two would move
    // a rate of 5.5647, logged as 5.565, to 5.57.
    out.column(gas, 9, r.decimals(WellGasRate, kGasRateDecimals));
    out.column(gasProduced, 9, r.changeDecimals(WellGasCum, 0)).column(v[WellGasCum], 9, r.decimals(WellGasCum, 0));
    out.column(propane, 9, 2).column(butane, 9, 2);
    out.column(ngl, 9, 2).column(oilProduced, 9, r.changeDecimals(WellOilCum, 1));
    out.column(v[WellOilCum], 9, r.decimals(WellOilCum, 1));
    out.column(nglRate, 9, 2).column(nglProduced, 9, 1).column(totals.ngl, 9, 1);
    out.column(fuelRate, 9, 2).column(fuelProduced, 9, 1).column(totals.fuel, 9, 1);
    out.column(flareRate, 9, 2).column(flareProduced, 9, 1).column(totals.flare, 9, 1);
    out.column(salesRate, 9, 2).column(salesProduced, 9, 1).column(totals.sales, 9, 1).text("\r\n");
}

}  // namespace

bool WriteReserveReport(ReportWriter& out, RunLogRows& log, const ReportRequest& request)
{
    ReportRecord record;
    const AllocationYears years = g_AllocationTable
        ? YearsOfTable(g_AllocationFirstPeriod, g_AllocationTable->rowCount, YearOf(g_StartDate))
        : AllocationYears{};
    for (const int index : request.items) {
        const int item = index + 1;  // the log numbers its items from 1
        out.text(" \r\n").text(kTitle).text(kHeaderAbove).text(kHeader).text(kUnits);
        for (int i = 0; i < kDashColumns; ++i)
            out.text("----------\t");
        out.text("\r\n");

        record.reset();
        RunningTotals totals;
        std::string name;
        bool opened = false;
        std::set<int> missing;
        auto fractions = [&] {
            return g_AllocationTable ? FractionsFor(YearOf(record.currentDate), years, missing) : Fractions{};
        };
        for (int block = 0; block < log.blockCount(); ++block) {
            const std::string_view row = log.itemRow(block, item);
            if (row.empty())
                continue;
            ParseWellLogRow(record, row);
            TakeModelCumulatives(record, log, block, item, WellGasCum, WellOilCum);
            name = record.currentName.substr(0, std::min(record.currentName.size(), kShownNameChars));
            if (!opened) {
                // The first row opens the first year: written at once, marked, with no production.
                opened = true;
                record.keep();
                WriteReserveReportRow(out, record, name + "*", fractions(), totals);
            } else if (IsYearEnd(record.currentDate)
                       && ClosesPeriod(ReportYearly, record.currentDate,
                                       NextItemDate(log, block, item, kWellLogColumns[WellDate]))) {
                WriteReserveReportRow(out, record, name, fractions(), totals);
                record.keep();
            }
        }
        if (!missing.empty())
            out.text(MissingYearsNote(missing, years));
        if (ItemDone(name))
            return false;
    }
    return true;
}

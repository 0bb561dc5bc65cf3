// The standard report: for each selected well, node or reservoir, its rows of the run log walked
// step by step. A row dated D holds the state at D: the cumulatives up to D and the rates and
// pressures at D. The item's first row (the start of the run, or of the item) opens its first
// period and is not written; every later row that passes the period filter is written with, as its
// period production, what was produced since the row before it that was written (or since the
// opening row): so the row dated 01/31 carries January, the one dated 12/31 of a yearly report the
// whole year, and the period figures of an item add up to what it produced over the run (its last
// cumulative less its first).
#include "engine/logs/log_columns.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/text/item_names.h"
#include "reports/text/report_record.h"
#include "reports/text/report_walks.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr std::string_view kBlankLine = " \r\n";
constexpr std::string_view kNoName = "N/A";
constexpr std::size_t kShownNameChars = 19;  // a well's name in its rows and progress line

constexpr std::string_view kWellHeader = "Date\tWell\tGprod\tOprod\tGCum\tOCum\t#Wells\tGdel\tGrte\tGCut\tWHPrs"
                                         "\t%del\tGmax\tReservoir\tNext\tPrio\tWell#"
                                         "\tbtu_Rate\tC3yld\tC4yld\tshrinkage\twtrRte\tElapsedTime\tfbhp\tBTUcnc\r\n";
constexpr std::string_view kWellUnits =
    "mm/dd/yyyy\tName\tMMCF\tBO\tMMCF\t BO\tint\tMMCF/D\tMMCF/D\tMMCF/D\tpsig"
    "\t(%)\tMMCF/D\tname\tNode\t0to9\t#\t(Mbtu/D)\t(bbl/mm)\t(bbl/mm)\t(%)\t(bwpd)\t(days)\t(psig)\t(btu)\r\n";
constexpr std::string_view kWellDashes =
    "------\t------\t------\t------\t------\t------\t------\t------\t------"
    "\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------"
    "\t---\t----\t---\t----\r\n";

constexpr std::string_view kNodeHeader =
    "Date\tNode\tGprod\tOprod\tGCum\tOCum\tGRte\tORte\tGdel\tGmax\t"
    "N/A\tPrio\tBTUrate\tBTUcnc\tBTUCum\tQCO2\tRecycle\tginlet\tlosses\tC3\tC4\tResidue"
    "\tinPrs\toutPrs\tHPUsed\tElapsedTime\r\n";
constexpr std::string_view kNodeUnits =
    "mm/dd/YYYY\tName\tMMSC\tBO\tMMSCF\tBO\tMMCF/D\tstb/D\tMMCF/D\tMMCF/D\t"
    "Name\t0to9\t(MBTU/D)\t(BTU/SCF)\t(BBTU)\tMSCF\tMMCF/D\tMMSC/D\tMMCF/D\tMB/D\tMB/D\tMMCF/D"
    "\t(psig)\t(psig)\t(HP)\t(days)\r\n";
constexpr std::string_view kNodeDashes =
    "------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t"
    "------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------"
    "\t------\t------\t------\r\n";

// The reservoir's cumulatives are this run's, from the start date ("Run"); its recovery counts all
// the gas produced since discovery, the gas before the start date with it.
constexpr std::string_view kReservoirHeader = "Date\tResName\tGasProd\tPrsCurr\tRunGasCum\tRecovery\tOGIP\tRes#"
                                              "\tGasRate\tOilRate\tWaterRate\tRunOilCum\tWaterCum\tElapsedTime\r\n";
constexpr std::string_view kReservoirUnits =
    "mm/dd/YYYY\tName\tMMCF\t(psig)\tMMSCF\t%\tMMSCF\tNumber\tMM/D\tbblpd\tbblpd\tBO\tBW\t(days)\r\n";
constexpr std::string_view kReservoirDashes =
    "------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------\t------"
    "\t------\r\n";

std::string_view Shown(std::string_view name) { return name.substr(0, std::min(name.size(), kShownNameChars)); }

// The name of node `number` (1-based) on the level an item flows to now; "N/A" when there is none.
std::string_view LinkedNodeName(int level, double number)
{
    return NodeNameOf(level, static_cast<int>(number) - 1).value_or(kNoName);
}

void WriteWellReportRow(ReportWriter& out, const ReportRecord& r, bool compact, int well)
{
    const double* v = r.current;
    const std::string_view reservoir = ReservoirNameOf(static_cast<int>(v[WellReservoir]) - 1).value_or(kNoName);
    const int linkLevel = IsWellSlot(well) ? g_WellBlock->flowToLevel[well] : 0;
    const int cumWidth = compact ? 12 : 9;
    const int cumDecimals = compact ? 3 : 0;

    out.field(r.currentDate, 12, true).text("\t").field(Shown(r.currentName), 19, true);
    out.column(r.change(WellGasCum), cumWidth, cumDecimals).column(r.change(WellOilCum), cumWidth, cumDecimals);
    out.column(v[WellGasCum], cumWidth, cumDecimals).column(v[WellOilCum], cumWidth, cumDecimals);
    out.column(v[WellMultiplier], compact ? 7 : 4, compact ? 3 : 0);
    out.column(v[WellDeliverability], 9, 3).column(v[WellGasRate], 9, 3).column(v[WellCutBack], 9, 3);
    out.column(v[WellSeparatorPressure], 9, 1).column(v[WellPercentDeliverability], 9, 3).column(v[WellMaxRate], 9, 3);
    out.text("\t").field(reservoir, 12, true).text("\t").field(LinkedNodeName(linkLevel, v[WellGroup]), 12, true);
    if (compact) {
        out.column(v[WellPriority], 12, 3).column(v[WellNumber], 12, 3).column(v[WellBtuRate], 11, 3);
        out.column(v[WellC3Yield], 8, 3).column(v[WellC4Yield], 8, 3).column(v[WellShrinkage], 8, 3);
    } else {
        out.column(v[WellPriority], 9, 0).column(v[WellNumber], 9, 0).column(v[WellBtuRate], 9, 1);
        out.column(v[WellC3Yield], 6, 1).column(v[WellC4Yield], 6, 1).column(v[WellShrinkage], 6, 1);
    }
    out.column(v[WellWaterRate], 9, 3).column(v[WellTime], 9, 4).column(v[WellBottomHolePressure], 6, 1);
    out.column(v[WellBtuContent], 7, 2).text("\r\n");
}

void WriteNodeReportRow(ReportWriter& out, const ReportRecord& r, int level, int node)
{
    const double* v = r.current;
    const int linkLevel = IsNodeSlot(level, node) ? g_NodeBlocks[level]->flowToLevel[node] : 0;
    // The gas entering the node, summed as the engine keeps its rates: in single precision.
    const float entering = static_cast<float>(v[NodeGasDelivered]) + static_cast<float>(v[NodeRecycle]);

    out.field(r.currentDate, 12, true).text("\t").field(r.currentName, 19, true);
    out.column(r.change(NodeGasCum), 12, 3).column(r.change(NodeOilCum), 12, 3);
    out.column(v[NodeGasCum], 12, 3).column(v[NodeOilCum], 12, 3);
    out.column(v[NodeGasRate], 9, 3).column(v[NodeOilRate], 9, 2).column(v[NodeGasDelivered], 9, 3);
    out.column(v[NodeMaxRate], 9, 3);
    out.text("\t").field(v[NodeAssignedTo] > 0 ? LinkedNodeName(linkLevel, v[NodeAssignedTo]) : kNoName, 9, false);
    out.column(v[NodePriority], 9, 0).column(v[NodeBtuRate], 12, 3);
    out.column(v[NodeBtuContent], 9, 2).column(v[NodeBtuCum], 9, 1).column(v[NodeCo2Rate], 9, 3);
    out.column(v[NodeRecycle], 9, 1).column(entering, 9, 1).column(v[NodeLosses], 9, 1);
    out.column(v[NodeC3Yield], 9, 0).column(v[NodeC4Yield], 9, 0).column(v[NodeResidue], 9, 1);
    out.column(v[NodeInletPressure], 9, 1).column(v[NodeOutletPressure], 9, 1).column(v[NodeHorsepower], 9, 1);
    out.column(v[NodeTime], 9, 1).text("\r\n");
}

void WriteReservoirReportRow(ReportWriter& out, const ReportRecord& r)
{
    const double* v = r.current;
    out.field(r.currentDate, 12, true).text("\t").field(r.currentName, 19, true).column(r.change(ResCumGas), 9, 0);
    out.column(v[ResPressure], 9, 0).column(v[ResCumGas], 9, 0);
    out.column(v[ResPercentRecovered], 9, 1).column(v[ResOgip], 9, 0).column(v[ResNumber], 9, 0);
    out.column(v[ResGasRate], 9, 3).column(v[ResOilRate], 9, 0).column(v[ResWaterRate], 9, 0);
    out.column(v[ResOilCum], 9, 3).column(v[ResWaterCum], 9, 3).column(v[ResTime], 9, 4).text("\r\n");
}

struct SubjectLayout {
    std::string_view header, units, dashes;
    void (*parse)(ReportRecord&, std::string_view);
    LogColumn date;
    int gasCum, oilCum;  // the fields of the cumulatives
};

const SubjectLayout& LayoutOf(int subject)
{
    static const SubjectLayout wells{kWellHeader, kWellUnits, kWellDashes, ParseWellLogRow, kWellLogColumns[WellDate],
                                     WellGasCum,  WellOilCum};
    static const SubjectLayout nodes{kNodeHeader, kNodeUnits, kNodeDashes, ParseNodeLogRow, kNodeLogColumns[NodeDate],
                                     NodeGasCum,  NodeOilCum};
    static const SubjectLayout reservoirs{
        kReservoirHeader, kReservoirUnits, kReservoirDashes, ParseReservoirLogRow, kReservoirLogColumns[ResDate],
        ResCumGas,        ResOilCum};
    return subject == ReportNodes ? nodes : subject == ReportReservoirs ? reservoirs : wells;
}

}  // namespace

bool PassesFrequency(int frequency, std::string_view date)
{
    switch (frequency) {
    case ReportEveryStep: return true;
    case ReportQuarterly: return IsQuarterEnd(date);
    case ReportYearly: return IsYearEnd(date);
    default: return false;
    }
}

bool ClosesPeriod(int frequency, std::string_view date, std::optional<std::string_view> nextDate)
{
    if (!PassesFrequency(frequency, date))
        return false;
    if (frequency == ReportEveryStep || !nextDate)
        return true;
    const CalendarDate here = SplitDateText(date);
    const CalendarDate next = SplitDateText(*nextDate);
    return next.month != here.month || next.year != here.year;
}

std::optional<std::string> NextItemDate(RunLogRows& log, int block, int item, const LogColumn& date)
{
    for (int next = block + 1; next < log.blockCount(); ++next) {
        const std::string_view row = log.itemRow(next, item);
        if (!row.empty())
            return std::string(TrimmedText(LogFieldText(row, date)));
    }
    return std::nullopt;
}

void TakeModelCumulatives(ReportRecord& record, RunLogRows& log, int block, int item, int gasField, int oilField)
{
    if (const std::optional<CumulativeRecord> model = log.cumulatives(block, item)) {
        record.current[gasField] = model->gasCum;
        record.current[oilField] = model->oilCum;
    }
}

bool ItemDone(std::string_view name)
{
    Ui().progressText("Report complete for " + std::string(name), "Korvane Report Status");
    return Ui().progressAborted();
}

bool WriteStandardReport(ReportWriter& out, RunLogRows& log, const ReportRequest& request)
{
    const SubjectLayout& layout = LayoutOf(request.subject);
    // Compact node reports of several levels are joined one after another: only level 1 heads them.
    if (request.compact && !request.items.empty() && (request.subject != ReportNodes || request.level == 1))
        out.text(layout.header);

    ReportRecord record;
    for (const int index : request.items) {
        const int item = index + 1;  // the log numbers its items from 1
        if (!request.compact)
            out.text(kBlankLine).text(layout.header).text(layout.units).text(layout.dashes);
        auto write = [&] {
            switch (request.subject) {
            case ReportNodes: WriteNodeReportRow(out, record, request.level, index); break;
            case ReportReservoirs: WriteReservoirReportRow(out, record); break;
            default: WriteWellReportRow(out, record, request.compact, index); break;
            }
        };

        record.reset();
        bool opened = false;  // the item's first row, the start of its first period, is in hand
        for (int block = 0; block < log.blockCount(); ++block) {
            const std::string_view row = log.itemRow(block, item);
            if (row.empty())
                continue;  // the item did not exist at that step
            layout.parse(record, row);
            TakeModelCumulatives(record, log, block, item, layout.gasCum, layout.oilCum);
            if (!opened) {
                // The periods count what was produced from here: an item's cumulative may not
                // start at 0 (production to date, or a well brought on during the run).
                opened = true;
                record.keep();
            } else if (PassesFrequency(request.frequency, record.currentDate)) {
                // The row in hand is parsed: the look ahead may read over the row it came from.
                const std::optional<std::string> next =
                    request.frequency == ReportEveryStep ? std::nullopt : NextItemDate(log, block, item, layout.date);
                if (ClosesPeriod(request.frequency, record.currentDate, next)) {
                    write();
                    record.keep();
                }
            }
        }
        const std::string_view name = request.subject == ReportWells ? Shown(record.currentName) : record.currentName;
        if (ItemDone(name))
            return false;
    }
    return true;
}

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

// A report's number columns: "\t%<width>.<decimals>f", with no more decimals than the value is known
// to (report_record.h).
class RowColumns {
public:
    RowColumns(ReportWriter& out, const ReportRecord& r) : m_out(out), m_r(r) {}
    RowColumns& value(int field, int width, int decimals)
    {
        m_out.column(m_r.current[field], width, m_r.decimals(field, decimals));
        return *this;
    }
    RowColumns& change(int field, int width, int decimals)
    {
        m_out.column(m_r.change(field), width, m_r.changeDecimals(field, decimals));
        return *this;
    }

private:
    ReportWriter& m_out;
    const ReportRecord& m_r;
};

// The decimals of the cumulatives and period figures the report's form asks for: the compact
// form's, or the full form's whole units unless the request wants what the model holds.
int CumulativeDecimals(const ReportRequest& request, int full)
{
    constexpr int kFineDecimals = 3;
    return request.compact || request.fineCumulatives ? kFineDecimals : full;
}

void WriteWellReportRow(ReportWriter& out, const ReportRecord& r, const ReportRequest& request, int well)
{
    const double* v = r.current;
    const bool compact = request.compact;
    const std::string_view reservoir = ReservoirNameOf(static_cast<int>(v[WellReservoir]) - 1).value_or(kNoName);
    const int linkLevel = IsWellSlot(well) ? g_WellBlock->flowToLevel[well] : 0;
    const int cumWidth = compact ? 12 : 9;
    const int cumDecimals = CumulativeDecimals(request, 0);
    RowColumns c(out, r);

    out.field(r.currentDate, 12, true).text("\t").field(Shown(r.currentName), 19, true);
    c.change(WellGasCum, cumWidth, cumDecimals).change(WellOilCum, cumWidth, cumDecimals);
    c.value(WellGasCum, cumWidth, cumDecimals).value(WellOilCum, cumWidth, cumDecimals);
    c.value(WellMultiplier, compact ? 7 : 4, compact ? 3 : 0);
    c.value(WellDeliverability, 9, 3).value(WellGasRate, 9, 3).value(WellCutBack, 9, 3);
    c.value(WellSeparatorPressure, 9, 1).value(WellPercentDeliverability, 9, 3).value(WellMaxRate, 9, 3);
    out.text("\t").field(reservoir, 12, true).text("\t").field(LinkedNodeName(linkLevel, v[WellGroup]), 12, true);
    if (compact) {
        c.value(WellPriority, 12, 3).value(WellNumber, 12, 3).value(WellBtuRate, 11, 3);
        c.value(WellC3Yield, 8, 3).value(WellC4Yield, 8, 3).value(WellShrinkage, 8, 3);
    } else {
        c.value(WellPriority, 9, 0).value(WellNumber, 9, 0).value(WellBtuRate, 9, 1);
        c.value(WellC3Yield, 6, 1).value(WellC4Yield, 6, 1).value(WellShrinkage, 6, 1);
    }
    c.value(WellWaterRate, 9, 3).value(WellTime, 9, 4).value(WellBottomHolePressure, 6, 1);
    c.value(WellBtuContent, 7, 2);
    out.text("\r\n");
}

void WriteNodeReportRow(ReportWriter& out, const ReportRecord& r, int level, int node)
{
    const double* v = r.current;
    const int linkLevel = IsNodeSlot(level, node) ? g_NodeBlocks[level]->flowToLevel[node] : 0;
    // The gas entering the node, summed as the engine keeps its rates: in single precision.
    const float entering = static_cast<float>(v[NodeGasDelivered]) + static_cast<float>(v[NodeRecycle]);
    const int enteringDecimals = std::min(r.decimals(NodeGasDelivered, 1), r.decimals(NodeRecycle, 1));
    RowColumns c(out, r);

    out.field(r.currentDate, 12, true).text("\t").field(r.currentName, 19, true);
    c.change(NodeGasCum, 12, 3).change(NodeOilCum, 12, 3);
    c.value(NodeGasCum, 12, 3).value(NodeOilCum, 12, 3);
    c.value(NodeGasRate, 9, 3).value(NodeOilRate, 9, 2).value(NodeGasDelivered, 9, 3);
    c.value(NodeMaxRate, 9, 3);
    out.text("\t").field(v[NodeAssignedTo] > 0 ? LinkedNodeName(linkLevel, v[NodeAssignedTo]) : kNoName, 9, false);
    c.value(NodePriority, 9, 0).value(NodeBtuRate, 12, 3);
    c.value(NodeBtuContent, 9, 2).value(NodeBtuCum, 9, 1).value(NodeCo2Rate, 9, 3);
    c.value(NodeRecycle, 9, 1);
    out.column(entering, 9, enteringDecimals);
    c.value(NodeLosses, 9, 1);
    c.value(NodeC3Yield, 9, 0).value(NodeC4Yield, 9, 0).value(NodeResidue, 9, 1);
    c.value(NodeInletPressure, 9, 1).value(NodeOutletPressure, 9, 1).value(NodeHorsepower, 9, 1);
    c.value(NodeTime, 9, 1);
    out.text("\r\n");
}

void WriteReservoirReportRow(ReportWriter& out, const ReportRecord& r, const ReportRequest& request)
{
    const int gasDecimals = CumulativeDecimals(request, 0);
    RowColumns c(out, r);
    out.field(r.currentDate, 12, true).text("\t").field(r.currentName, 19, true);
    c.change(ResCumGas, 9, gasDecimals);
    c.value(ResPressure, 9, 0).value(ResCumGas, 9, gasDecimals);
    c.value(ResPercentRecovered, 9, 1).value(ResOgip, 9, 0).value(ResNumber, 9, 0);
    c.value(ResGasRate, 9, 3).value(ResOilRate, 9, 0).value(ResWaterRate, 9, 0);
    c.value(ResOilCum, 9, 3).value(ResWaterCum, 9, 3).value(ResTime, 9, 4);
    out.text("\r\n");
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
        record.takeFullyKnown(gasField, model->gasCum);
        record.takeFullyKnown(oilField, model->oilCum);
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
            case ReportReservoirs: WriteReservoirReportRow(out, record, request); break;
            default: WriteWellReportRow(out, record, request, index); break;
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

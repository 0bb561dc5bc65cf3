#include "engine/logs/log_rows.h"

#include "engine/logs/fixed_row.h"
#include "engine/logs/log_columns.h"
#include "engine/logs/run_logs.h"
#include "engine/wells/closed_form_rates.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_outlet_pressure.h"
#include "model/store/node_type_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

const std::string_view kWellLogHeader =
    "Time\tDate\tWell#\tName\tGrp\tPrio\tRsv\tPsep\tGMax\t%Del"
    "\tGDel\tGCut\tGRte\tORte\tGCum\tOCum\tQBTU\tC3yld\tC4yld\tShrink\tMult\tQw\tfbhp\tBTUcnc\r\n";
const std::string_view kNodeLogHeader = "Time\tDate\tNode# \tName\tAsgndToG# \tPrio\tGMax\tGDel\tGRte\tORte\tGCum\tOCum"
                                        "\tBTURte\tBTU\tBTUCum\tQCO2\tHPUsed\tC3Yld\tC4Yld\tResidue\tLosses\tRecycle"
                                        "\tPrsIn\tPrsOut\r\n";
const std::string_view kReservoirLogHeader =
    "Time\tDate\tReserv#\tResname\tPrsCurr\tCumrec\tOGIP\t%Rec\tGRte\tORte\tWRte\tOCum\tWCum\r\n";
const std::string_view kBalanceLogHeader =
    "Time\tDate\tlvl\tGrteinto\tFuelUsed\tShrinkage\tFlared\tTtlLost\tQGleaving\tTotalBTU\tTtlLiquid\r\n";

namespace {

// A row of a log laid out at `Columns`, appended to the caller's text as its blank row (fields
// blank, separators and line end in place) and filled in field by field, each field at its own
// width and decimals. So the row has its length whatever its values, and no field is formatted
// twice or copied after it is formatted.
template <const auto& Columns, std::size_t Bytes>
class LaidOutRow {
public:
    static_assert(ColumnsEnd(Columns) + kLogLineEndBytes == static_cast<int>(Bytes));

    explicit LaidOutRow(std::string& out) : m_row(AppendBlank(out)) {}

    template <int F>
    void number(double value)
    {
        constexpr LogColumn column = Columns[F];
        WriteNumberField<column.width, column.precision>(m_row + column.start, value);
    }
    template <int F>
    void integer(long long value)
    {
        constexpr LogColumn column = Columns[F];
        WriteIntegerField<column.width>(m_row + column.start, value);
    }
    template <int F>
    void text(std::string_view value, bool leftAligned = false)
    {
        constexpr LogColumn column = Columns[F];
        WriteTextField(m_row + column.start, value, column.width, leftAligned);
    }

    // Time, date, one-based number and name, as every log but the balance log begins.
    void start(double time, std::string_view date, int number, const char* name, bool nameLeft)
    {
        this->number<0>(time);
        text<1>(date);
        integer<2>(number);
        text<3>(LogName(name), nameLeft);
    }

private:
    static constexpr std::array<char, Bytes> kBlank = BlankLogRow<Bytes>(Columns);

    static char* AppendBlank(std::string& out)
    {
        const std::size_t at = out.size();
        out.append(kBlank.data(), kBlank.size());
        return out.data() + at;
    }

    char* m_row;
};

using WellRow = LaidOutRow<kWellLogColumns, kWellLogRowBytes>;
using NodeRow = LaidOutRow<kNodeLogColumns, kNodeLogRowBytes>;
using ReservoirRow = LaidOutRow<kReservoirLogColumns, kReservoirLogRowBytes>;
using BalanceRow = LaidOutRow<kBalanceLogColumns, kBalanceLogRowBytes>;

// The pressure the well log shows as the well's separator pressure: its tubing-head pressure (or
// its node's, when it takes the node's pressure) while it produces its deliverability, else the
// back pressure the last solve left for it.
double SeparatorPressure(int w)
{
    const WellBlock& b = *g_WellBlock;
    const double mult = b.numWells[w];
    const double perWell = mult != 0.0 ? b.gasRate[w] / mult : 0.0;
    const double deliverable = b.deliverableRate[w];
    if (std::fabs(deliverable - perWell) <= 1.0e-6 * std::max(1.0, std::fabs(deliverable)))
        return b.useDnstrmPrs[w] == 1 ? WellNodePressure(w) : b.prsSepInit[w];
    return b.backPressure[w];
}

}  // namespace

std::string_view LogName(const char* field) { return std::string_view(field, strnlen(field, kNameLength - 1)); }

void AppendWellLogRow(std::string& out, int w, double time, std::string_view date)
{
    const WellBlock& b = *g_WellBlock;
    const int r = b.firstReservoir[w];
    const bool hasReservoir = IsReservoirSlot(r);
    const ReservoirBlock& res = *g_ReservoirBlock;
    const double mult = b.numWells[w];
    const double gasRate = b.gasRate[w];
    const double deliverable = b.deliverableRate[w] * mult;
    double btuConcentration =
        gasRate > 0.0 ? b.energyRate[w] / gasRate * 1000.0 : (hasReservoir ? res.btuCont[r] : 0.0);
    if (btuConcentration > 2000.0)
        btuConcentration /= 1000.0;

    WellRow row(out);
    row.start(time, date, w + 1, b.name[w], false);
    row.integer<WellGroup>(b.flowToNode[w] + 1);
    row.integer<WellPriority>(b.priorityWell[w]);
    row.integer<WellReservoir>(r + 1);
    row.number<WellSeparatorPressure>(SeparatorPressure(w));
    row.number<WellMaxRate>(b.rteMaxWell[w]);
    row.number<WellPercentDeliverability>(b.dlvMaxWell[w] * 100.0);
    row.number<WellDeliverability>(deliverable);
    row.number<WellCutBack>(deliverable - gasRate >= 0.0 ? deliverable - gasRate : 0.0);
    row.number<WellGasRate>(gasRate);
    row.number<WellOilRate>(b.oilRate[w]);
    row.number<WellGasCum>(b.cumGas[w]);
    row.number<WellOilCum>(b.cumOil[w]);
    row.number<WellBtuRate>(b.energyRate[w]);
    row.number<WellC3Yield>(hasReservoir ? res.c3Yld[r] : 0.0);
    row.number<WellC4Yield>(hasReservoir ? res.c4Yld[r] : 0.0);
    row.number<WellShrinkage>(hasReservoir ? res.resShrink[r] * 100.0 : 0.0);
    row.number<WellMultiplier>(mult);
    row.number<WellWaterRate>(b.waterRate[w]);
    row.number<WellBottomHolePressure>(b.flowingBhp[w]);
    row.number<WellBtuContent>(btuConcentration);
}

void AppendNodeLogRow(std::string& out, int level, int n, double time, std::string_view date)
{
    const NodeBlock& b = *g_NodeBlocks[level];
    const double outletRate = b.outletRate[n];
    // The outlet pressure the network solves with, as the listing shows it: a node's own set outlet
    // pressure, or its downstream node's inlet pressure when it takes that. A jumper's outlet is the
    // inlet of the node it transfers to, which the transfer sets.
    const double outletPressure = b.nodeType[n] == NodeJumper && !TakesDownstreamPressure(level, n)
        ? b.outletPressure[n]
        : OutletPressureOfNode(level, n);

    NodeRow row(out);
    row.start(time, date, n + 1, b.name[n], true);
    row.integer<NodeAssignedTo>(b.flowToNode[n] + 1);
    row.integer<NodePriority>(b.priorityGrp[n]);
    row.number<NodeMaxRate>(b.maximum[n]);
    row.number<NodeGasDelivered>(b.deliveredGas[n]);
    row.number<NodeGasRate>(outletRate);
    row.number<NodeOilRate>(b.oilRate[n]);
    row.number<NodeGasCum>(b.cumGas[n]);
    row.number<NodeOilCum>(b.cumOil[n]);
    row.number<NodeBtuRate>(b.heatingValueRate[n]);
    row.number<NodeBtuContent>(b.heatingValue[n]);
    row.number<NodeBtuCum>(b.cumHeatingValue[n]);
    row.number<NodeCo2Rate>(b.co2Rate[n]);
    row.number<NodeHorsepower>(b.horsepowerUsed[n]);
    row.number<NodeC3Yield>(b.c3Yield[n] * outletRate);
    row.number<NodeC4Yield>(b.c4Yield[n] * outletRate);
    row.number<NodeResidue>(b.residueFactor[n] * outletRate);
    row.number<NodeLosses>(b.losses[n]);
    row.number<NodeRecycle>(b.recycle[n]);
    row.number<NodeInletPressure>(b.inletPressure[n]);
    row.number<NodeOutletPressure>(outletPressure);
    row.number<NodeWaterRate>(b.waterRate[n]);  // a value with no header column
}

void AppendReservoirLogRow(std::string& out, int r, double time, std::string_view date)
{
    const ReservoirBlock& b = *g_ReservoirBlock;
    ReservoirRow row(out);
    row.start(time, date, r + 1, b.name[r], false);
    row.number<ResPressure>(b.currentPressure[r]);
    row.number<ResCumGas>(b.cumGas[r]);
    row.number<ResOgip>(static_cast<float>(ReservoirGasInPlace(b, r)));
    row.number<ResPercentRecovered>(b.percentRecovered[r]);
    row.number<ResGasRate>(b.gasRate[r]);
    row.number<ResOilRate>(b.oilRate[r]);
    row.number<ResWaterRate>(b.waterRate[r]);
    row.number<ResOilCum>(b.cumOil[r]);
    row.number<ResWaterCum>(b.cumWater[r]);
}

void AppendLevelBalanceRow(std::string& out, int level, double time, std::string_view date)
{
    const float* totals = g_NodeBlocks[level]->levelBalance;
    const double gasIn = totals[BalanceGasIn];
    const double lost = totals[BalanceFuel] + totals[BalanceShrinkage] + totals[BalanceFlared];
    BalanceRow row(out);
    row.number<BalTime>(time);
    row.text<BalDate>(date);
    row.integer<BalLevel>(level);
    row.number<BalGasIn>(gasIn);
    row.number<BalFuel>(totals[BalanceFuel]);
    row.number<BalShrinkage>(totals[BalanceShrinkage]);
    row.number<BalFlared>(totals[BalanceFlared]);
    row.number<BalTotalLost>(lost);
    row.number<BalGasLeaving>(gasIn - lost);
    row.number<BalEnergy>(totals[BalanceEnergyOut]);
    row.number<BalLiquids>(totals[BalanceLiquidOut]);
}

std::string CompositionRowLead(double time, std::string_view date)
{
    // "%9.3f\t%10s\t": minimum widths, so a longer value widens the row (this log is read by line).
    char digits[kGeneralBuffer];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, time, std::chars_format::fixed, 3);
    const std::string_view shownTime(digits, error == std::errc() ? static_cast<std::size_t>(end - digits) : 0);
    const std::string_view shownDate = date.substr(0, std::min<std::size_t>(date.size(), 32));
    std::string lead;
    lead.append(shownTime.size() < 9 ? 9 - shownTime.size() : 0, ' ').append(shownTime).push_back('\t');
    lead.append(shownDate.size() < 10 ? 10 - shownDate.size() : 0, ' ').append(shownDate).push_back('\t');
    return lead;
}

std::string CompositionValuesText(const CompositionRecord& composition)
{
    // "\t%10.4g" for each value, then the line end: printf's digits without parsing a format.
    constexpr std::size_t kValueField = 10;
    std::string text;
    for (int i = 0; i < kCompositionLogValues; ++i) {
        char value[kGeneralBuffer];
        const std::size_t length = FormatGeneral(value, static_cast<double>(composition.component[i]), 4);
        text.push_back('\t');
        text.append(length < kValueField ? kValueField - length : 0, ' ');
        text.append(value, length);
    }
    text.append("\r\n");
    return text;
}

void AppendCompositionLogRow(std::string& row, std::string_view lead, std::string_view kind, int index,
                             const char* name, std::string_view values)
{
    // "<lead>%2d\t%-32s\t%s<values>", built without printf for the thousands of rows of a step: the
    // row's room is made once and each field written into it.
    constexpr std::size_t kIndexField = 2, kNameField = 32;
    constexpr std::size_t kWidestIndex = 12;  // the digits and sign of any int
    const std::string_view shown = LogName(name);
    const std::size_t room = lead.size() + kWidestIndex + 1 + kNameField + 1 + kind.size() + values.size();
    const std::size_t at = row.size();
    row.resize(at + room);
    char* p = row.data() + at;
    auto put = [&p](std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    };
    auto blanks = [&p](std::size_t count) {
        std::memset(p, ' ', count);
        p += count;
    };
    put(lead);
    char digits[kWidestIndex];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, index + 1);
    const std::size_t indexLength = error == std::errc() ? static_cast<std::size_t>(end - digits) : 0;
    blanks(indexLength < kIndexField ? kIndexField - indexLength : 0);
    put(std::string_view(digits, indexLength));
    *p++ = '\t';
    put(shown);
    blanks(kNameField - shown.size());  // a name has at most 31 characters
    *p++ = '\t';
    put(kind);
    put(values);
    row.resize(static_cast<std::size_t>(p - row.data()));
}

std::string WellLogRow(int well, double time, std::string_view date)
{
    std::string row;
    AppendWellLogRow(row, well, time, date);
    return row;
}

std::string NodeLogRow(int level, int node, double time, std::string_view date)
{
    std::string row;
    AppendNodeLogRow(row, level, node, time, date);
    return row;
}

std::string ReservoirLogRow(int reservoir, double time, std::string_view date)
{
    std::string row;
    AppendReservoirLogRow(row, reservoir, time, date);
    return row;
}

std::string LevelBalanceRow(int level, double time, std::string_view date)
{
    std::string row;
    AppendLevelBalanceRow(row, level, time, date);
    return row;
}

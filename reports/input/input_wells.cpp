// The well section of the input report.
#include "model/store/data_store.h"
#include "model/store/development_counts.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "reports/input/input_report_text.h"
#include "reports/text/item_names.h"

#include <algorithm>

namespace {

// A diagram position not yet placed (negative) is shown where the diagram would put it.
constexpr float kUnplacedWellPosition = 0.5f;
// Width of a curve's two columns in a row, when only its partner has a point there.
constexpr std::size_t kWellCurveRowChars = 30;

// Two curves side by side, each to its own length: a pair's rows run to the longer curve, with
// blanks where the first has no point.
void WriteDeliverabilityCurves(InputReportText& out, int w)
{
    const WellCurveHead& head = *g_WellCurveHead;
    const int curves = std::clamp(head.curveCount[w], 0, kMaxCurves);
    auto points = [&](int c) { return std::clamp(head.pointCount[w][c], 0, kMaxCurvePoints); };
    for (int c = 0; c < curves; c += 2) {
        const bool pair = c + 1 < curves;
        out.value("\r\nSeparator Pressure:", "%10.1f", Float(head.psep[w][c]));
        if (pair)
            out.value("              Separator Pressure:", "%10.1f", Float(head.psep[w][c + 1]));
        out.add("\r\n");
        out.add("Reservoir Pressure    Gas rate");
        if (pair)
            out.add("              Reservoir Pressure  Gas rate");
        out.add("\r\n");
        const int rows = std::max(points(c), pair ? points(c + 1) : 0);
        for (int p = 0; p < rows; ++p) {
            if (p < points(c)) {
                out.value("  ", "%10.1f", Float(g_WellCurvePressures->value[w][c][p]));
                out.value("        ", "%10.3f", Float(g_WellCurveRates->value[w][c][p]));
            } else {
                out.add(std::string(kWellCurveRowChars, ' '));
            }
            if (pair && p < points(c + 1)) {
                out.value("               ", "%10.1f", Float(g_WellCurvePressures->value[w][c + 1][p]));
                out.value("      ", "%10.3f", Float(g_WellCurveRates->value[w][c + 1][p]));
            }
            out.add("\r\n");
            out.pageCheck();
        }
    }
}

void WriteTubing(InputReportText& out, const WellCompletion& tubing)
{
    out.value("Wellbore Tubing ID (inches):......................            ", "%10.4f\r\n", Float(tubing.tbgId));
    out.value("Wellbore measured Length (ft):....................            ", "%10.1f\r\n", Float(tubing.tbgMd));
    out.value("Wellbore True Vertical Depth (ft):................            ", "%10.1f\r\n", Float(tubing.tbgTvd));
    out.value("Wellbore Tubing Roughness (inches):...............            ", "%10.8f\r\n", Float(tubing.tbgRough));
    out.value("Wellbore Wellhead Temperature (deg F):............            ", "%10.1f\r\n", Float(tubing.tbgWht));
}

void WriteWell(InputReportText& out, int w)
{
    const WellBlock& b = *g_WellBlock;
    const WellCompletion& completion = b.completion[w];
    out.add("\r\n");
    out.value("Well Name:..........................................", "%20s\r\n", FieldText(b.name[w]));
    out.value("Reservoir Well is Producing from:...................", "%20s\r\n",
              ReservoirNameOf(b.firstReservoir[w]).value_or(kNoItemName));
    // The further connections, up to the first empty slot.
    for (int zone = 1; zone < kMaxWellZones && completion.zone[zone] >= 0; ++zone)
        out.value("   Additional Reservoirs :.........................", "%20s\r\n",
                  ReservoirNameOf(completion.zone[zone]).value_or(kNoItemName));
    out.value("Node that the Well is Producing to:.................", "%20s\r\n",
              NodeNameOf(b.flowToLevel[w], b.flowToNode[w]).value_or(kNoItemName));
    out.value("Well Priority if a Node Restriction Causes Cutbacks:          ", "%10d\r\n", b.priorityWell[w]);
    out.value("Initial Maximum Well Rate Allowed (MMSCFPD):.......           ", "%10.3f\r\n", Float(b.rteMaxWell[w]));
    out.value("Initial Minimum Well Rate Before the Well Shuts In:           ", "%10.3f\r\n", Float(b.rteMinWell[w]));
    out.value("Initial Maximum Well Deliverablility Allowed:.....            ", "%10.3f\r\n", Float(b.dlvMaxWell[w]));
    if (b.useDnstrmPrs[w] == 1)
        out.add("This well's delivery pressure is defined by the downstrean node.\r\n");
    else
        out.value("Initial Seperator Pressure for Well (psig):.......            ", "%10.3f\r\n",
                  Float(b.prsSepInit[w]));
    out.value("Screen x,y Location of the Well:..................", "%10f",
              Float(b.x[w] < 0.0f ? kUnplacedWellPosition : b.x[w]));
    out.value(", ", "%10f\r\n", Float(b.y[w] < 0.0f ? kUnplacedWellPosition : b.y[w]));
    // The wells the file gives: automatic development may have turned more on when the project
    // was opened, and those are the run's, not the input's.
    const float given = GivenWellCount(w);
    if (given != 1.0f)
        out.value("Number of Wells:..................................            ", "%10.2f\r\n", Float(given));
    if (b.grphData[w] == 1)
        out.add("Well production is plotted when stepping forward\r\n");

    const int model = b.deliverabilityModel[w];
    if (model == WellUseDelivData)
        out.add("\r\n                       DELIVERABILITY DATA TABLES:                                      \r\n");
    if (model == WellUseStreamData)
        out.add("The Time Rate Stream  is Used for the Following forecasts.\r\n");
    if (model == WellUseCnData) {
        out.add("The well IPR is based on Surface C & n factors\r\n");
        out.value("Surface C Factor (mscf/day/psi2):.................            ", "%10g\r\n", Float(b.cFactor[w]));
        out.value("Surface n Factor (unitless):......................            ", "%10g\r\n", Float(b.nFactor[w]));
    }
    if (model == WellUseCnBhData) {
        out.add("The well IPR is based on BottomHole C & n factors\r\n");
        out.value("BottomHole C Factor (mscf/day/psi2):..............            ", "%10g\r\n", Float(b.cFactor[w]));
        out.value("BottomHole n Factor (unitless):...................            ", "%10g\r\n", Float(b.nFactor[w]));
    }
    if (model == WellUseTbgData || model == WellUseCnBhData || model == WellUseAbBhData)
        WriteTubing(out, completion);
    out.pageCheck();

    WriteDeliverabilityCurves(out, w);

    const WellRateTime& rates = g_WellRateTime->well[w];
    const int rows = std::clamp(rates.rowCount, 0, kMaxRateTimeRows);
    if (rows > 0) {
        out.add("\r\n       A table of pre-defined rates  follows\r\n");
        out.add("\r\n                      Time (Months)     Rate of Gas\r\n");
        for (int row = 0; row < rows; ++row) {
            out.value("                    ", "%10.1f", Float(rates.time[row]));
            out.value("        ", "%10.3f\r\n", Float(rates.rate[row]));
        }
    }
}

}  // namespace

void WriteWellSection(InputReportText& out)
{
    for (int w = 0; w < std::clamp(g_WellCount, 0, kMaxWells); ++w) {
        out.pageCheck(kWellPageLines);
        WriteWell(out, w);
    }
}

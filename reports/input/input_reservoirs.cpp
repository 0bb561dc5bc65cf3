// The reservoir section of the input report.
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "reports/input/input_report_text.h"

#include <algorithm>

namespace {

constexpr float kFullRecoveryPercent = 100.0f;

void WriteReservoir(InputReportText& out, int r)
{
    const ReservoirBlock& b = *g_ReservoirBlock;
    out.add("\r\n");
    out.value("Reservoir Name:.....................................", "%20s\r\n", FieldText(b.name[r]));
    switch (b.model[r]) {
    case ReservoirOgipOnly: out.add("OGIP and Reservoir Pressure are Provided\r\n"); break;
    case ReservoirRgip: out.add("RGIP and Reservoir Pressure are Provided\r\n"); break;
    case ReservoirUsePCumTab:
    case ReservoirUsePzCumTab: out.add("A Table of Reservoir Pressure/z vs. Cum Gas is Provided\r\n"); break;
    default: break;
    }
    out.value("Initial Reservoir Pressure (psig):............................", "%10.1f\r\n", Float(b.prsRes[r]));
    if (b.rgipMmcf[r] == 0.0f || b.prsAbandon[r] == 0.0f) {
        // A reservoir given only its recoverable gas shows that as its gas in place.
        const float ogip = b.ogipMmcf[r] == 0.0f ? b.rgipMmcf[r] : b.ogipMmcf[r];
        out.value("OGIP (MMSCF):.................................................", "%10.0f\r\n", Float(ogip));
    } else {
        out.value("RGIP (MMSCF):.................................................", "%10.3f\r\n", Float(b.rgipMmcf[r]));
    }
    out.pageCheck();
    out.value("Reservoir Temperature (Degrees F):............................", "%10.1f\r\n", Float(b.temRes[r]));
    out.value("Gas Specific Gravity (1.0=air):...............................", "%10.5f\r\n", Float(b.spgGas[r]));
    if (b.prsAbandon[r] != 0.0f)
        out.value("The Abandonment Pressure at Cum Gas RGIP (psig):...............", "%10.1f\r\n",
                  Float(b.prsAbandon[r]));
    if (b.recFactPercent[r] != kFullRecoveryPercent)
        out.value("Recover % to Cut off Well Production From the Reservoir:......", "%10.1f\r\n",
                  Float(b.recFactPercent[r]));
    if (b.cumGasToDate[r] > 0.0f)
        out.value("The Cumulitive Gas Produced as of the Start Date (MMSCF):...........", "%10.3f\r\n",
                  Float(b.cumGasToDate[r]));
    if (b.cumOilToDate[r] > 0.0f)
        out.value("The Cumulative Oil Produced as of the Start Date (MMSCF):...........", "%10.3f\r\n",
                  Float(b.cumOilToDate[r]));
    if (b.btuCont[r] > 0.0f)
        out.value("BTU Content:..................................................", "%10.0f\r\n", Float(b.btuCont[r]));
    out.pageCheck();

    if (b.model[r] == ReservoirUsePCumTab) {
        out.add("         A Table of Reservoir Pressure vs. Cum Gas Follows\r\n");
        out.add("\r\nReservoir Pressure     Cum Gas\r\n");
        for (int row = 0; row < std::clamp(b.tableRows[r], 0, kMaxPressureTableRows); ++row) {
            out.value("", "%10.1f", Float(b.tablePressure[r][row]));
            out.value("     ", "%10.3f", Float(b.tableCumGas[r][row]));
            out.add("\r\n");
        }
        out.pageCheck();
    }

    const int yieldMode = b.yieldMode[r];
    if (yieldMode < 2) {
        out.value("Liquid Yield (stb/MMscf)......................................", "%10.1f\r\n",
                  Float(b.yieldValue[r][0]));
        out.pageCheck();
    } else if (yieldMode == 2) {
        out.add("        A Table of Reservoir Pressure vs. Yield Follows\r\n");
        out.add("\r\n               Reservoir Pressure     Yield\r\n");
        for (int row = 0; row < std::clamp(b.yieldRows[r], 0, kMaxYieldRows); ++row) {
            out.value("               ", "%10.1f", Float(b.yieldPressure[r][row]));
            out.value("     ", "%10.3f\r\n", Float(b.yieldValue[r][row]));
        }
        out.pageCheck();
    } else if (yieldMode == 3) {
        out.value("C3 Yield (bbl/MMSCF)..........................................", "%10.2f\r\n", Float(b.c3Yld[r]));
        out.value("C4 Yield (bbl/MMSCF)..........................................", "%10.2f\r\n", Float(b.c4Yld[r]));
        out.value("Resudue Gas Shrinkage (fraction)..............................", "%10.5f\r\n",
                  Float(b.resShrink[r]));
        out.pageCheck();
    }
}

}  // namespace

void WriteReservoirSection(InputReportText& out)
{
    out.pageHeader();
    out.add("\r\n>>>>>>>>>>>>> The Reservoir Section Begins Here <<<<<<<<<<<<<< \r\n\r\n");
    out.setLines(1);
    for (int r = 0; r < std::clamp(g_ReservoirCount, 0, kMaxReservoirs); ++r) {
        out.pageCheck();
        WriteReservoir(out, r);
    }
}

// A line loop shares its gas between its lines as their flow equations do. With every line
// starting at one pressure and ending at another, the AGA fully turbulent equation gives each
// line a flow proportional to 4 log10(3.7 D/e) D^2.5 / sqrt(L) (the z-factor and temperature are
// common to the lines): the hand split the loop's shares are held to, at a high rate and at the
// low rates of a declining field, where a line's pressure table is read near its lowest points.
#include "tests/engine/forecast/forecast_fixture.h"

#include <cmath>
#include <string>

namespace {

struct Line {
    const char* name;
    double diameter;  // inches
    double length;    // ft
};

constexpr double kRoughness = 0.0006;  // inches
const Line kLines[] = {{"P1", 8.071, 52800.0}, {"P2", 6.065, 52800.0}, {"P3", 4.026, 26400.0}};

// A well whose rate does not depend on its back pressure (one deliverability curve), a loop of
// the three lines on their downstream node's pressure, and the node where they meet held at 500.
std::string LoopProject(double wellRate)
{
    const auto rate = [wellRate](double share) { return std::to_string(wellRate * share); };
    std::string text = "SOURCE Korvane 1/1/2024\nDATESTART 01/01/2024\n\n"
                       "WELLNAME W1\nASGNRES R1\nLINKTO G\nPSEP 900.0\nDELIVERTAB\nPRSWELLDLV RTEG\n"
                       " 3500.0 "
        + rate(1.0) + "\n 2500.0 " + rate(0.8) + "\n 1500.0 " + rate(0.5) + "\n 600.0 " + rate(0.2)
        + "\nUSEDELIVDATA\n\n"
          "RESNAME R1\nPRSRES 3000\nOGIPMMCF 600000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\nOGIPONLY\n\n"
          "GRPLEVEL1\n\nGRPNAME G\nRTEMAXGRP 500\nLINKTO LL\nGATHER\nINITPRSOUT 1000\n\n"
          "GRPLEVEL2\n\nGRPNAME LL\nRTEMAXGRP 500\nLINKTO P1\nLINELOOP\n";
    for (const Line& line : kLines)
        text += std::string("BRANCHTO ") + line.name + "\n";
    text += "USEDNSTRMPRS\n\nGRPLEVEL3\n\n";
    for (const Line& line : kLines) {
        char data[200];
        std::snprintf(data, sizeof data,
                      "PIPEDATA  3 %7.3f %8.0f 0 %7.5f 80 0.650 500.0 50.0 900.0 0.000 5.000 80.000 1.0 0\n",
                      line.diameter, line.length, kRoughness);
        text +=
            std::string("GRPNAME ") + line.name + "\nRTEMAXGRP 500\nLINKTO M\nPIPELINE\n" + data + "USEDNSTRMPRS\n\n";
    }
    text += "GRPLEVEL4\n\nGRPNAME M\nRTEMAXGRP 500\nLINKTO SALES\nGATHER\nINITPRSOUT 500\n\n"
            "GRPLEVEL5\n\nGRPNAME SALES\nRTEMAXGRP 500\nLINKTO\nDELIVERY\nINITPRSOUT 400\n\nEND\n";
    return text;
}

double HandShare(int line)
{
    const auto conductance = [](const Line& l) {
        return 4.0 * std::log10(3.7 * l.diameter / kRoughness) * std::pow(l.diameter, 2.5) / std::sqrt(l.length);
    };
    double total = 0.0;
    for (const Line& l : kLines)
        total += conductance(l);
    return conductance(kLines[line]) / total;
}

class LineLoopSplitTest : public ForecastTest {};

TEST_F(LineLoopSplitTest, SharesFollowTheLinesEquationsAtHighAndLowRates)
{
    for (double wellRate : {60.0, 6.0, 3.0}) {
        SCOPED_TRACE("well rate " + std::to_string(wellRate));
        ASSERT_EQ(openText(LoopProject(wellRate)), 0);
        g_StepUnitDays = MonthStepDays;
        step(g_StepUnitDays);
        const NodeBlock& lines = *g_NodeBlocks[3];
        double total = 0.0;
        for (int n = 0; n < 3; ++n)
            total += lines.inletRate[n];
        ASSERT_GT(total, 0.0);
        for (int n = 0; n < 3; ++n)
            EXPECT_NEAR(lines.inletRate[n] / total, HandShare(n), 0.01 * HandShare(n) + 0.002)
                << kLines[n].name << " carries " << lines.inletRate[n] << " of " << total;
        CloseRunLogs();
    }
}

}  // namespace

// A rate-time well flows its scheduled rate while its node is below its separator pressure and is
// shut in above it. W1 alone feeds the line P, whose table (to an outlet of 500 psia) asks 600
// psia at 10 MMscf/d: at its rate the well lifts P above its 550 psia separator pressure, at no
// rate P stands at about 500. The solve must settle with the well shut in, not flip it every pass
// to the pass limit.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include "engine/network/solve_control.h"

#include <string>

namespace {

std::string Project(float separatorPressure)
{
    return "SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\n"
           "WELLNAME W1\nASGNRES R1\nLINKTO P\nRTEMAXWELL 20.0\nPRSSEPINIT "
        + std::to_string(separatorPressure)
        + "\nUSESTREAMDATA\nRATETIMETAB\nTIME_MONTHS RTEG_MMPD\n 0.0 10.0\n 120.0 10.0\n\n" + kReservoirR1
        + "GRPLEVEL1\nGRPNAME P\nRTEMAXGRP 100\nLINKTO SALES\nPIPELINE\nINITPRSOUT 500\n"
          "PRSOUT 500\nPERFORMANCETAB\nINLETPRS RTEG\n 500.0 0.0\n 600.0 10.0\n 700.0 20.0\n"
          "GRPLEVEL2\nGRPNAME SALES\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 500\nEND\n";
}

TEST_F(ForecastTest, RateTimeWellThatLiftsItsNodeAboveItsSeparatorStaysShutIn)
{
    struct Case {
        float separatorPressure;
        float rate;  // of W1 each month
    } cases[] = {
        {550.0f, 0.0f},   // P at 600 with the well's 10 MMscf/d: shut in
        {650.0f, 10.0f},  // P at 600 stays below: the well flows its stream
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separatorPressure);
        ASSERT_EQ(openText(Project(c.separatorPressure)), 0);
        for (int month = 1; month <= 3; ++month) {
            step(MonthStepDays);
            EXPECT_NEAR(g_WellBlock->gasRate[0], c.rate, 1e-3f) << "month " << month;
            EXPECT_LT(g_SolveControl.iteration, g_SolveControl.StopIterations())
                << "month " << month << ": the step ran out of passes";
            EXPECT_LT(g_NodeBlocks[1]->inletPressure[0], c.separatorPressure) << "month " << month;
        }
    }
}

}  // namespace

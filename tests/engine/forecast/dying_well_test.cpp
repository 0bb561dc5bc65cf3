// A tubing well flows only while its wellhead pressure lets it lift its gas: with the loading
// check on, nothing below Turner's critical rate for its tubing (Turner, Hubbard and Dukler, 1969,
// JPT 21(11) 1475-1482). W1 alone feeds the line P, which stands at its 500 psig outlet without
// gas and rises with the well's rate by its table. W1 of 0.7 md flows about 1.04 MMscf/d against
// 500 psig, above Turner's rate there. Where P's table lifts P so far at that rate that the well
// falls below Turner's rate, no pressure answers both: the well dies under the back pressure its
// own flow makes, and is held shut in for the rest of the step, and named; where the table lifts
// P less, the well flows on.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/network/solve_control.h"
#include "model/store/setting_values.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kDied = "W1 shut in for the step: it cannot flow against the ";

std::string Project(float lineRise)
{
    return FormatText(R"(SOURCE Korvane
DATESTART 01/01/2024

WELLNAME W1
ASGNRES R1
LINKTO P
RTEMAXWELL 40.0
USEDNSTRMPRS
USETBGDATA
TBGID 2.441
TBGMD 8750
TBGTVD 8600
TBGROUGH 0.0006
TBGWHT 90
TBG2PMETHOD 2
PRMWELL 0.700 22.0 2.0 1490.0 0.354 0.0 100.0

RESNAME R1
PRSRES 3200
OGIPMMCF 60000
TEMRES 190
SPGGAS 0.65
YIELD 20

GRPLEVEL1
GRPNAME P
RTEMAXGRP 100
LINKTO SALES
PIPELINE
INITPRSOUT 500
PRSOUT 500
PERFORMANCETAB
INLETPRS RTEG
 500.0 0.0
 %.1f 2.0

GRPLEVEL2
GRPNAME SALES
RTEMAXGRP 100
LINKTO
DELIVERY
INITPRSOUT 500

END
)",
                      500.0f + lineRise);
}

class DyingWellTest : public ForecastTest {
protected:
    void TearDown() override
    {
        g_CheckForLoading = 0;
        ForecastTest::TearDown();
    }
};

// Before the mend the dying well flowed on one pass and was dead on the next, and every step ran
// to the pass limit with P wherever the last pass left it. Each step tries the well again.
TEST_F(DyingWellTest, AWellThatDiesUnderItsOwnFlowIsShutInForTheStepAndNamed)
{
    struct Case {
        float lineRise;  // psi P rises by at 2 MMscf/d
        float rate;      // of W1 each month, MMscf/d
        float pressure;  // of P, psig
    } cases[] = {
        {600.0f, 0.0f, 500.0f},    // P lifted above 640 psig by the well: below Turner's rate there
        {100.0f, 1.046f, 529.2f},  // P at 529 psig: the well flows on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineRise);
        g_CheckForLoading = 1;
        ASSERT_EQ(openText(Project(c.lineRise)), 0);
        for (int month = 1; month <= 3; ++month) {
            SCOPED_TRACE(month);
            ClearStatusMessages();
            step(MonthStepDays);
            EXPECT_NEAR(g_WellBlock->gasRate[0], c.rate, 0.002f);
            EXPECT_NEAR(g_NodeBlocks[1]->inletRate[0], g_WellBlock->gasRate[0], 1e-4f) << "P carries the well's gas";
            EXPECT_NEAR(g_NodeBlocks[1]->inletPressure[0], c.pressure, 0.2f);
            EXPECT_LT(g_SolveControl.iteration, g_SolveControl.StopIterations()) << "the step ran out of passes";
            int said = 0;
            for (int i = 0; i < g_StatusMessages->count; ++i) {
                const std::string line = g_StatusMessages->line[i];
                if (line.find(kDied) == std::string::npos)
                    continue;
                ++said;
                EXPECT_NE(line.find(" 643.9 psig its own flow lifts P to (it flowed at 609.7)"), std::string::npos)
                    << line;
            }
            EXPECT_EQ(said, c.rate == 0.0f ? 1 : 0);
        }
    }
}

// R1's curves give W1 about 15 MMscf/d against any pressure of P below R1's 600 psia, and nothing
// above it.
std::string CurvesProject(float lineRise)
{
    return FormatText(R"(SOURCE Korvane
DATESTART 01/01/2024

WELLNAME W1
ASGNRES R1
LINKTO P
RTEMAXWELL 40.0
USEDNSTRMPRS
USECNDATA
CFACTOR 0.002
NFACTOR 0.8

RESNAME R1
PRSRES 600
OGIPMMCF 60000
TEMRES 190
SPGGAS 0.65
PRESFTP 300.0
RESDELIVTAB
  CUMGAS RATE
 0.0 20.0
 60000.0 2.0
PRESFTP 700.0
RESDELIVTAB
  CUMGAS RATE
 0.0 12.0
 60000.0 1.0
RESDELIV

GRPLEVEL1
GRPNAME P
RTEMAXGRP 100
LINKTO SALES
PIPELINE
INITPRSOUT 500
PRSOUT 500
PERFORMANCETAB
INLETPRS RTEG
 500.0 0.0
 %.1f 20.0

GRPLEVEL2
GRPNAME SALES
RTEMAXGRP 100
LINKTO
DELIVERY
INITPRSOUT 500

END
)",
                      500.0f + lineRise);
}

// Before the mend W1 flowed on one pass and gave nothing on the next: each step ran to the pass
// limit, and a step and the zero step after it booked opposite ends (P at 607 psig with W1 at
// 14 MMscf/d, then 593 with nothing).
TEST_F(DyingWellTest, AWellOnItsReservoirsCurvesThatLiftsItsNodeAboveTheReservoirIsShutIn)
{
    struct Case {
        float lineRise;  // psi P rises by at 20 MMscf/d
        bool dies;
    } cases[] = {
        {200.0f, true},  // at 15 MMscf/d P would stand near 650 psig, above R1
        {20.0f, false},  // P near 512 psig: W1 flows on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineRise);
        ASSERT_EQ(openText(CurvesProject(c.lineRise)), 0);
        for (int month = 1; month <= 3; ++month) {
            SCOPED_TRACE(month);
            ClearStatusMessages();
            step(MonthStepDays);
            const float rate = g_WellBlock->gasRate[0];
            const float pressure = g_NodeBlocks[1]->inletPressure[0];
            EXPECT_LT(g_SolveControl.iteration, g_SolveControl.StopIterations()) << "the step ran out of passes";
            if (c.dies) {
                EXPECT_EQ(rate, 0.0f);
                EXPECT_NEAR(pressure, 500.0f, 0.2f);
            } else {
                EXPECT_GT(rate, 15.0f);
                EXPECT_LT(pressure, g_ReservoirBlock->currentPressure[0]);
            }
            int said = 0;
            for (int i = 0; i < g_StatusMessages->count; ++i)
                said += std::string(g_StatusMessages->line[i]).find(kDied) != std::string::npos ? 1 : 0;
            EXPECT_EQ(said, c.dies ? 1 : 0);

            step(0.0f);
            EXPECT_NEAR(g_WellBlock->gasRate[0], rate, 1e-3f * std::max(rate, 1.0f)) << "the zero step";
            EXPECT_NEAR(g_NodeBlocks[1]->inletPressure[0], pressure, g_PressureSolveTolerance) << "the zero step";
        }
    }
}

}  // namespace

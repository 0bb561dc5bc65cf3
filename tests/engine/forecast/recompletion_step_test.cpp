// A well that recompletes produces from its new reservoir for the whole step that follows the
// solve in which its old reservoir fell below its minimum rate: no step of the forecast books
// nothing for it.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/util/status_messages.h"

#include <string>

namespace {

// W1 drains the small reservoir OLD and, once OLD cannot give it 2.0 MMscf/d, moves to NEW. Its
// back-pressure equation with n = 1 gives, against N1's pressure of 400 psi which the well flows
// into, q = 0.0005 (pr^2 - 400^2) / 1000 MMscf/d: 4.42 at NEW's untouched 3000 psi.
constexpr const char* kProject = R"(SOURCE Korvane
DATESTART 01/01/2024

WELLNAME W1
ASGNRES OLD
LINKTO N1
RTEMAXWELL 50.0
RTEMINWELL 2.0
PSEP 500.0
USECNDATA
CFACTOR 0.0005
NFACTOR 1.0
RECOMPLETETO NEW
RESNAME OLD
PRSRES 3000
OGIPMMCF 1500
TEMRES 200
SPGGAS 0.65
OGIPONLY
RESNAME NEW
PRSRES 3000
OGIPMMCF 20000
TEMRES 200
SPGGAS 0.65
OGIPONLY

GRPLEVEL1
GRPNAME N1
RTEMAXGRP 100
LINKTO N2
GATHER
INITPRSOUT 400

GRPLEVEL2
GRPNAME N2
RTEMAXGRP 100
LINKTO
DELIVERY
INITPRSOUT 300

END
)";

double BackPressureRate(double pr) { return 0.0005 * (pr * pr - 400.0 * 400.0) / 1000.0; }

bool Recompleted()
{
    for (int i = 0; i < g_StatusMessages->count; ++i)
        if (std::string(g_StatusMessages->line[i]).find("W1 was just shut in as a recompletion to NEW")
            != std::string::npos)
            return true;
    return false;
}

class RecompletionStepTest : public ForecastTest {};

TEST_F(RecompletionStepTest, TheStepAfterTheRecompletionBooksTheNewReservoirsRate)
{
    ASSERT_EQ(openText(kProject), 0);
    EXPECT_NEAR(g_WellBlock->gasRate[0], BackPressureRate(3000.0), 1e-4) << "OLD at 3000 psi";
    g_StepUnitDays = MonthStepDays;
    ClearStatusMessages();
    int month = 0;
    for (; month < 12 && !Recompleted(); ++month) {
        const float cum = g_WellBlock->cumGas[0];
        step(g_StepUnitDays);
        EXPECT_GT(g_WellBlock->cumGas[0], cum) << "month " << month + 1 << " produced from OLD";
    }
    ASSERT_TRUE(Recompleted()) << "OLD never fell below the minimum rate";
    ASSERT_GT(month, 1) << "OLD held the well for a while first";
    EXPECT_EQ(g_WellBlock->firstReservoir[0], 1) << "W1 is completed in NEW";
    EXPECT_FLOAT_EQ(g_ReservoirBlock->cumGas[1], 0.0f) << "nothing produced from NEW yet";
    const double newRate = BackPressureRate(3000.0);
    EXPECT_NEAR(newRate, 4.42, 1e-9);
    EXPECT_NEAR(g_WellBlock->gasRate[0], newRate, 1e-4) << "the solve that recompletes gives NEW's rate";

    // The month that follows books NEW's rate for all its days.
    const float cum = g_WellBlock->cumGas[0];
    const float start = g_CurrentTime;
    step(g_StepUnitDays);
    const double days = g_CurrentTime - start;
    EXPECT_NEAR(g_WellBlock->cumGas[0] - cum, newRate * days, 1e-3 * newRate * days);
    EXPECT_NEAR(g_ReservoirBlock->cumGas[1], newRate * days, 1e-3 * newRate * days);
}

}  // namespace

// With the liquid-loading check on, a well is shut in only below Turner's critical rate for its
// tubing (Turner, Hubbard and Dukler, 1969, JPT 21(11) 1475-1482), and the Status window names
// every well the check shuts in, at the step it does.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/store/object_lookup.h"
#include "model/store/setting_values.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"

#include <string>
#include <vector>

namespace {

constexpr int kMonths = 36;
constexpr const char* kShutIn = ": shut in, loaded with liquid: below Turner's critical rate of ";

class LiquidLoadingTest : public ForecastTest {
protected:
    void TearDown() override
    {
        g_CheckForLoading = 0;
        ForecastTest::TearDown();
    }
};

// The example's S-02 made 6.32 MMscf/d when the old check (the tubing curve's slope) shut it in at
// month 24, five times Turner's rate for its tubing, without a word. It flows on; a well the check
// shuts in is named at that step and produces nothing in it.
TEST_F(LiquidLoadingTest, TheExampleShutsInOnlyBelowTurnersRateAndNamesEachWell)
{
    g_CheckForLoading = 1;
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    g_StepUnitDays = MonthStepDays;
    const int s02 = LookupObject("S-02", ObjectWell).index;
    ASSERT_GE(s02, 0);
    for (int month = 1; month <= kMonths; ++month) {
        ClearStatusMessages();
        step(MonthStepDays);
        if (month <= 24) {
            EXPECT_GT(g_WellBlock->gasRate[s02], 1.0f) << "month " << month;
        }
        for (int i = 0; i < g_StatusMessages->count; ++i) {
            const std::string line = g_StatusMessages->line[i];
            const std::size_t at = line.find(kShutIn);
            if (at == std::string::npos)
                continue;
            const std::size_t nameStart = line.find(" : ") + 3;
            const std::string name = line.substr(nameStart, at - nameStart);
            const ObjectRef well = LookupObject(name, ObjectWell);
            ASSERT_EQ(well.kind, ObjectWell) << line;
            EXPECT_EQ(g_WellBlock->gasRate[well.index], 0.0f) << "month " << month << ": " << line;
        }
    }
}

// Two tubing wells of 2.441 in tubing at 500 psi wellhead pressure on one reservoir that yields
// condensate, one of permeability `tight` md, the other of 20 md.
std::string TwoWellProject(double tight)
{
    const auto well = [](const char* name, double permeability) {
        return FormatText(R"(WELLNAME %s
ASGNRES R1
LINKTO D1
RTEMAXWELL 40.0
PRSSEPINIT 500.0
USETBGDATA
TBGID 2.441
TBGMD 8750
TBGTVD 8600
TBGROUGH 0.0006
TBGWHT 90
TBG2PMETHOD 2
PRMWELL %.3f 22.0 2.0 1490.0 0.354 0.0 100.0

)",
                          name, permeability);
    };
    return "SOURCE Korvane\nDATESTART 01/01/2024\n\n" + well("TIGHT", tight) + well("OPEN", 20.0) + R"(RESNAME R1
PRSRES 3200
OGIPMMCF 60000
TEMRES 190
SPGGAS 0.65
YIELD 20

GRPLEVEL1
GRPNAME D1
RTEMAXGRP 500
LINKTO
DELIVERY
INITPRSOUT 500

END
)";
}

// The tight well of 0.4 md flows 0.60 MMscf/d, below Turner's 0.89 MMscf/d for its tubing (893
// Mscf/d by hand for 2.441 in tubing at 500 psia and 140 deg F, water droplets: see
// CriticalUnloadingRate.HandWorkedRateForTwoAndAHalfInchTubing): the check shuts it in and names
// it. At 0.7 md it flows 1.04 MMscf/d, above Turner's rate, check or none; at 0.2 md the reservoir
// cannot flow it at all, and the check has shut in nothing.
TEST_F(LiquidLoadingTest, AWellBelowTurnersRateIsShutInAndNamed)
{
    struct Case {
        double permeability;
        float unchecked;  // MMscf/d with the check off
        bool shutIn;
    };
    const Case cases[] = {{0.2, 0.0f, false}, {0.4, 0.600f, true}, {0.7, 1.040f, false}};
    const std::string named =
        "TIGHT: shut in, loaded with liquid: below Turner's critical rate of 0.89 MMscf/d at 500.0 psi wellhead "
        "pressure";
    for (const Case& c : cases) {
        for (const int check : {0, 1}) {
            SCOPED_TRACE(FormatText("%g md, check %d", c.permeability, check));
            g_CheckForLoading = check;
            ASSERT_EQ(openText(TwoWellProject(c.permeability)), 0);
            ClearStatusMessages();
            step(MonthStepDays);
            const bool shutIn = check == 1 && c.shutIn;
            EXPECT_NEAR(g_WellBlock->gasRate[0], shutIn ? 0.0f : c.unchecked, 0.001f);
            EXPECT_GT(g_WellBlock->gasRate[1], 14.0f);
            int said = 0;
            for (int i = 0; i < g_StatusMessages->count; ++i)
                if (std::string(g_StatusMessages->line[i]).find(kShutIn) != std::string::npos) {
                    ++said;
                    EXPECT_NE(std::string(g_StatusMessages->line[i]).find(named), std::string::npos)
                        << g_StatusMessages->line[i];
                }
            EXPECT_EQ(said, shutIn ? 1 : 0);
        }
    }
}

}  // namespace

// A tubing well read without a TBG2PMETHOD takes the well dialog's default, Cullender and Smith's
// traverse (method 12), and the read names it once: without a method it had no traverse to solve
// its tubing with and produced nothing, with nothing to say why.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/util/text_utils.h"

#include <string>

namespace {

// Two tubing wells alike but for their method lines, on one delivery at 500 psig.
std::string TubingProject(const std::string& firstMethodLine, const std::string& secondMethodLine)
{
    const auto well = [](const char* name, const std::string& methodLine) {
        return FormatText(R"(WELLNAME %s
ASGNRES R1
LINKTO D1
RTEMAXWELL 40.0
PRSSEPINIT 500.0
USETBGDATA
TBGID 2.992
TBGMD 9800
TBGTVD 9650
TBGROUGH 0.0006
TBGWHT 95
%sPRMWELL 5.0 30.0 -1.0 1490.0 0.354 0.00012 100.0

)",
                          name, methodLine.c_str());
    };
    return "SOURCE Korvane\nDATESTART 01/01/2024\n\n" + well("T-01", firstMethodLine) + well("T-02", secondMethodLine)
        + R"(RESNAME R1
PRSRES 4200
OGIPMMCF 200000
TEMRES 210
SPGGAS 0.65
YIELD 0
OGIPONLY

GRPLEVEL1
GRPNAME D1
RTEMAXGRP 500
LINKTO
DELIVERY
INITPRSOUT 500

END
)";
}

class TubingMethodDefaultTest : public ForecastTest {};

TEST_F(TubingMethodDefaultTest, AWellWithoutAMethodFlowsAsMethod12AndIsNamed)
{
    ASSERT_EQ(openText(TubingProject("", "TBG2PMETHOD 12\n")), 0);
    EXPECT_EQ(g_WellBlock->completion[0].tbg2pMethod, 12);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Open Warning");
    EXPECT_EQ(ui.boxes()[0].text,
              "These tubing wells have no TBG2PMETHOD; each is given method 12 (Cullender-Smith), "
              "the well dialog's default:\nwell T-01\n");
    step(MonthStepDays);
    // The well flows, as its twin that names the method does.
    EXPECT_GT(g_WellBlock->gasRate[1], 1.0f);
    EXPECT_EQ(g_WellBlock->gasRate[0], g_WellBlock->gasRate[1]);
    EXPECT_EQ(g_WellBlock->flowingBhp[0], g_WellBlock->flowingBhp[1]);
}

// A well with a method of its own keeps it, and nothing is said.
TEST_F(TubingMethodDefaultTest, AWellWithItsMethodKeepsIt)
{
    ASSERT_EQ(openText(TubingProject("TBG2PMETHOD 1\n", "TBG2PMETHOD 12\n")), 0);
    EXPECT_EQ(g_WellBlock->completion[0].tbg2pMethod, 1);
    EXPECT_EQ(g_WellBlock->completion[1].tbg2pMethod, 12);
    EXPECT_TRUE(ui.boxes().empty());
}

}  // namespace

// A split whose second outlet is level 0 hands its diverted gas to the well its second-outlet node
// names, as that well's rate stream. Without a SPLITTAB there is nothing to divert, and the well
// keeps the rate stream of its own.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include <string>

namespace {

// Wells W1 and W2 produce by their rate streams, 2 and 1 MMscf/d for ten years: W1 through the
// gathering point N1, W2 through node S, both to the delivery node; `splitLines` make S what it is.
std::string Project(const std::string& splitLines)
{
    const std::string stream = "USEDNSTRMPRS\nUSESTREAMDATA\nRATETIMETAB\nTIME_MONTHS RTEG_MMPD\n";
    return "SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\n"
           "WELLNAME W1\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 5.0\n"
        + stream
        + " 0.0 2.0\n 120.0 2.0\n\n"
          "WELLNAME W2\nASGNRES R1\nLINKTO S\nRTEMAXWELL 5.0\n"
        + stream + " 0.0 1.0\n 120.0 1.0\n\n" + kReservoirR1
        + "GRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 100\nLINKTO SALES\nGATHER\nINITPRSOUT 500\n"
          "GRPNAME S\nRTEMAXGRP 100\nLINKTO SALES\n"
        + splitLines
        + "INITPRSOUT 500\n"
          "GRPLEVEL2\nGRPNAME SALES\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 400\nEND\n";
}

TEST_F(ForecastTest, SplitWithoutATableLeavesTheWellsRateStreamAlone)
{
    struct Case {
        const char* what;
        std::string splitLines;
    } cases[] = {
        {"a gathering point", "GATHER\n"},
        {"a split to well 0 without a table", "SPLIT 0 0\n"},
        {"a priority split to well 0 without a table", "SPLITPRI 0 0 1 1 0 0 1 1 10 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(openText(Project(c.splitLines)), 0);
        for (int month = 1; month <= 3; ++month) {
            step(MonthStepDays);
            EXPECT_NEAR(g_WellBlock->gasRate[0], 2.0f, 1e-4f) << "month " << month;
        }
        const WellRateTime& stream = g_WellRateTime->well[0];
        EXPECT_EQ(stream.rowCount, 2);
        EXPECT_FLOAT_EQ(stream.time[1], 120.0f);
        EXPECT_FLOAT_EQ(stream.rate[0], 2.0f);
        EXPECT_FLOAT_EQ(stream.rate[1], 2.0f);
    }
}

}  // namespace

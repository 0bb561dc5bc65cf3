// Ten years stepped as 120 one-month steps, as one 120-month step (run in monthly sub-steps) and
// as two 60-month steps write the same run logs byte for byte: a month's result may depend only
// on the state the month starts from, never on how the toolbar grouped the months. The projects
// drill wells to meet demand, recomplete, track hydrates and write the composition log.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/engine/forecast/run_log_sets.h"
#include "tests/model/files/project_texts.h"

#include <string>
#include <vector>

namespace {

constexpr int kMonths = 120;

// W1 alone cannot meet the contract, which rises in the first year and again in the third; W2 and
// W3 (no wells yet) are drilled in turn, each as its shortfall comes. The wells' deliverability
// model is put in place of MODEL, the demand's rows in place of DEMAND.
std::string DrillingProjectText()
{
    return ProjectText({kSourceAndStart, R"(WELLNAME W1
ASGNRES R1
LINKTO N1
RTEMAXWELL 5.0
PSEP 500.0
MODEL
WELLNAME W2
ASGNRES R1
LINKTO N1
RTEMAXWELL 5.0
PSEP 500.0
NUMWELLS 0.00
MODEL
WELLNAME W3
ASGNRES R1
LINKTO N1
RTEMAXWELL 5.0
PSEP 500.0
NUMWELLS 0.00
MODEL
)" + WithLines(kReservoirR1, {"OGIPMMCF 20000"}),
                        kGatherN1, kDeliveryN2, R"(AUTODRILL N2
DRILLINGORDER W2
DRILLINGORDER W3
DEMANDTAB
ELAPSEDYEARS	GASDEMANDMMSCFPD
DEMAND
)"});
}

struct DrillingCase {
    std::string model;
    const char* demand;
};

// Back-pressure wells (5 MMscf/d each): no tubing, nothing a step keeps for reuse.
const DrillingCase kBackPressureWells = {"USECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n",
                                         " 0.0 3.0\n 0.6 8.0\n 3.0 12.0\n 10.0 12.0\n"};
// Tubing-model wells making condensate (about 1.5 MMscf/d each): their traverses and solves are
// kept within a step.
const DrillingCase kTubingWells = {TubingModel(1) + "WELLDEPTH 8000\n", " 0.0 1.0\n 0.6 2.5\n 3.0 3.5\n 10.0 3.5\n"};

std::string DrillingProject(const DrillingCase& wells)
{
    std::string text = DrillingProjectText();
    for (std::size_t at = text.find("MODEL\n"); at != std::string::npos; at = text.find("MODEL\n", at))
        text.replace(at, 6, wells.model);
    text.replace(text.find("DEMAND\n"), 7, wells.demand);
    return text;
}

struct GroupedProject {
    const char* name;
    const char* path;           // under tests/data; null for the drilling project above
    const DrillingCase* wells;  // the drilling project's wells
};

class MonthGroupingTest : public ForecastTest, public ::testing::WithParamInterface<GroupedProject> {
protected:
    // The run logs after stepping the project's months in steps of the given numbers of months.
    RunLogSet logsAfter(const std::vector<int>& steps)
    {
        const GroupedProject& project = GetParam();
        EXPECT_EQ(project.path ? open(std::string(KORVANE_TEST_DATA) + "/" + project.path)
                               : openText(DrillingProject(*project.wells)),
                  0);
        const bool drills = project.path == nullptr;
        if (drills) {
            EXPECT_EQ(g_WellBlock->numWells[1], 0.0f) << "W2 waits to be drilled";
        }
        g_StepUnitDays = MonthStepDays;
        for (int months : steps)
            step(static_cast<float>(months) * g_StepUnitDays);
        if (drills) {
            EXPECT_EQ(g_WellBlock->numWells[2], 1.0f) << "W3 was drilled";
        }
        CloseRunLogs();
        return ReadRunLogs(folder);
    }
};

TEST_P(MonthGroupingTest, LogsDoNotDependOnHowTheMonthsAreGrouped)
{
    const RunLogSet monthly = logsAfter(std::vector<int>(kMonths, 1));
    ASSERT_FALSE(monthly.empty());
    {
        SCOPED_TRACE("one step of 120 months");
        ExpectSameRunLogs(monthly, logsAfter({kMonths}));
    }
    {
        SCOPED_TRACE("two steps of 60 months");
        ExpectSameRunLogs(monthly, logsAfter({kMonths / 2, kMonths / 2}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Projects, MonthGroupingTest,
    ::testing::Values(GroupedProject{"drilling_back_pressure", nullptr, &kBackPressureWells},
                      GroupedProject{"drilling_tubing", nullptr, &kTubingWells},
                      GroupedProject{"minimal", "../../examples/minimal.pro", nullptr},
                      GroupedProject{"brackwater_field", "../../examples/brackwater_field.pro", nullptr},
                      GroupedProject{"tubing_wells", "projects/tubing_wells.pro", nullptr},
                      GroupedProject{"deletion_network", "projects/deletion_network.pro", nullptr},
                      GroupedProject{"losses_at_every_level", "projects/losses_at_every_level.pro", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Three percent maxima at level 1 (90, 80 and 70), each the one node feeding its level-2 node: a
// check of the limits brings one of them to 100 at a time, and the forecast checks until all are,
// so the run's limits do not wait for as many calls as there are nodes to balance.
constexpr const char* kPercentGroups = R"(SOURCE Korvane
DATESTART 01/01/2024

WELLNAME W1
ASGNRES R1
LINKTO A1
RTEMAXWELL 5.0
PSEP 500.0
USECNDATA
CFACTOR 0.5
NFACTOR 0.8

WELLNAME W2
ASGNRES R1
LINKTO A2
RTEMAXWELL 5.0
PSEP 500.0
USECNDATA
CFACTOR 0.5
NFACTOR 0.8

WELLNAME W3
ASGNRES R1
LINKTO A3
RTEMAXWELL 5.0
PSEP 500.0
USECNDATA
CFACTOR 0.5
NFACTOR 0.8

RESNAME R1
PRSRES 3000
OGIPMMCF 50000
TEMRES 200
SPGGAS 0.65
YIELD 10
OGIPONLY

GRPLEVEL1
GRPNAME A1
MAXGASPCT 90
LINKTO B1
GATHER
INITPRSOUT 500

GRPNAME A2
MAXGASPCT 80
LINKTO B2
GATHER
INITPRSOUT 500

GRPNAME A3
MAXGASPCT 70
LINKTO B3
GATHER
INITPRSOUT 500

GRPLEVEL2
GRPNAME B1
RTEMAXGRP 100
LINKTO C
GATHER
INITPRSOUT 450

GRPNAME B2
RTEMAXGRP 100
LINKTO C
GATHER
INITPRSOUT 450

GRPNAME B3
RTEMAXGRP 100
LINKTO C
GATHER
INITPRSOUT 450

GRPLEVEL3
GRPNAME C
RTEMAXGRP 100
LINKTO
DELIVERY
INITPRSOUT 400

END
)";

class PercentMaximaTest : public ForecastTest {};

TEST_F(PercentMaximaTest, AreAllBalancedFromTheOpeningOn)
{
    ASSERT_EQ(openText(kPercentGroups), 0);
    ASSERT_EQ(g_NodeCounts[1], 3);
    for (int n = 0; n < 3; ++n)
        EXPECT_FLOAT_EQ(g_NodeBlocks[1]->maximum[n], 100.0f) << g_NodeBlocks[1]->name[n];
    // Months stepped one at a time or together: the limits, and so the logs, are the same.
    for (int month = 0; month < 3; ++month)
        step(g_StepUnitDays);
    const std::string monthly = log(RunLog::Node, 1);
    ASSERT_EQ(openText(kPercentGroups), 0);
    step(3.0f * g_StepUnitDays);
    EXPECT_EQ(log(RunLog::Node, 1), monthly);
}

}  // namespace

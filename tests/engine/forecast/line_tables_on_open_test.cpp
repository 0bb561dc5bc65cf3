// A pipeline or jumper forecasts with the performance table of its line data however the project
// came to hold it: read from a file without curves, confirmed in its equipment dialog, or saved
// and read again. Curves that are not its table (typed in the node dialog) stay as they are.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include "engine/equipment/equipment_entry.h"
#include "engine/equipment/node_entry.h"
#include "engine/equipment/pipeline_performance.h"
#include "engine/pipelines/pipeline_equations.h"
#include "model/store/node_curves.h"
#include "model/store/object_lookup.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace {

constexpr const char* kLines[] = {"PL1A", "PL1B", "JMP"};
constexpr int kMonths = 24;

ObjectRef Node(const char* name)
{
    const ObjectRef ref = LookupObject(name, ObjectNode);
    EXPECT_EQ(ref.kind, ObjectNode) << name;
    return ref;
}

class LineTablesOnOpenTest : public ForecastTest {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        std::filesystem::copy_file(ExampleProject("deep_well_lift.vfp"), folder.path() + "deep_well_lift.vfp");
    }

    std::map<std::string, std::string> forecastMonths()
    {
        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < kMonths; ++month)
            step(g_StepUnitDays);
        std::map<std::string, std::string> logs;
        for (RunLog which : {RunLog::Well, RunLog::Reservoir, RunLog::Balance, RunLog::Composition})
            logs[RunLogFileName(which)] = log(which);
        for (int level = 1; level <= kNodeLogFiles; ++level)
            logs[RunLogFileName(RunLog::Node, level)] = log(RunLog::Node, level);
        return logs;
    }
};

// Each line of the example holds, once read, exactly the table its line data gives.
TEST_F(LineTablesOnOpenTest, ReadLinesHoldTheTableOfTheirLineData)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    for (const char* name : kLines) {
        SCOPED_TRACE(name);
        const ObjectRef line = Node(name);
        const NodeCurves read = NodeCurvesOf(line.level, line.index);
        EXPECT_GT(read.count, 0);
        BuildPipelinePerformance(line.level, line.index);
        EXPECT_TRUE(NodeCurvesOf(line.level, line.index) == read);
    }
}

// OK without edits in each line's dialog changes no number of the forecast (the OK also has the
// network objects built afresh, and the line loop's split does not depend on where its last solve
// left it).
TEST_F(LineTablesOnOpenTest, ForecastIsTheSameAfterOkWithoutEditsInEachLineDialog)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    const std::map<std::string, std::string> opened = forecastMonths();

    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    for (const char* name : kLines) {
        const ObjectRef line = Node(name);
        const NodeTypeData& record = *g_NodeBlocks[line.level]->record[line.index];
        if (g_NodeBlocks[line.level]->recordKind[line.index] == NodeJumper) {
            ASSERT_TRUE(StoreJumperEntry(line.level, line.index, LineDataOf(record.jumper), record.jumper.farLevel,
                                         record.jumper.farNode));
        } else {
            ui.queueAnswer(AnswerOk);  // the elevation change that AGA does not use
            ASSERT_TRUE(StorePipelineEntry(line.level, line.index, LineDataOf(record.pipeline)));
        }
    }
    const std::map<std::string, std::string> confirmed = forecastMonths();
    for (const auto& [file, text] : opened) {
        SCOPED_TRACE(file);
        ASSERT_EQ(confirmed.at(file).size(), text.size());
        // The first differing row, not the whole log.
        const auto [a, b] = std::mismatch(text.begin(), text.end(), confirmed.at(file).begin());
        if (a != text.end()) {
            const std::size_t start = text.rfind('\n', static_cast<std::size_t>(a - text.begin())) + 1;
            ADD_FAILURE() << "first differing row\n"
                          << text.substr(start, text.find('\n', start) - start) << "\nafter the OKs:\n"
                          << confirmed.at(file).substr(start, confirmed.at(file).find('\n', start) - start);
        }
    }
}

// The two lines of LL1 run from the loop to SALES over the same length at the same temperature
// with the same gas; by the AGA fully turbulent equation, Q = 38.77 F (Tb/Pb) [(p1^2 - p2^2) /
// (g T L z)]^0.5 D^2.5 with F = 4 log10(3.7 D/e) (Menon, Gas Pipeline Hydraulics, 2005), lines
// with the same end pressures carry rates in the ratio of F D^2.5. The tables are read between
// their points, so the split is held to 2 %.
TEST_F(LineTablesOnOpenTest, LineLoopSplitsAsItsLinesCarry)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    const ObjectRef a = Node("PL1A"), b = Node("PL1B");
    const PipelineData& pa = g_NodeBlocks[a.level]->record[a.index]->pipeline;
    const PipelineData& pb = g_NodeBlocks[b.level]->record[b.index]->pipeline;
    ASSERT_EQ(pa.flowEquation, PipelineAga);
    ASSERT_EQ(pb.flowEquation, PipelineAga);
    const double carried = AgaTransmissionFactor(pa.insideDiameter, pa.roughness) * std::pow(pa.insideDiameter, 2.5)
        / (AgaTransmissionFactor(pb.insideDiameter, pb.roughness) * std::pow(pb.insideDiameter, 2.5));
    const double qa = g_NodeBlocks[a.level]->outletRate[a.index];
    const double qb = g_NodeBlocks[b.level]->outletRate[b.index];
    ASSERT_GT(qb, 0.0);
    EXPECT_NEAR(qa / qb, carried, 0.02 * carried) << qa << " and " << qb << " MMscf/d";
}

// A line whose file holds curves of its own (typed in the node dialog) keeps them as read; one
// whose file holds none takes its table, a bare PIPELINE that of the equipment defaults.
TEST_F(LineTablesOnOpenTest, CurvesOfTheLinesOwnAreKept)
{
    ASSERT_EQ(openText(ProjectText({kSourceAndStart, WithLines(kWellW1, {"LINKTO TYPED"}), kReservoirR1, R"(GRPLEVEL1
GRPNAME TYPED
RTEMAXGRP 100
LINKTO BARE
PIPELINE
PIPEDATA  3   8.071    52800      150 0.00060     80 0.650   500.0    50.0   900.0    0.000    5.000   80.000    1.0    0
INITPRSOUT 500

PRSOUT 500.0
PERFORMANCETAB
INLETPRS RTEG
 620.0 10.0
 540.0 4.0
 500.0 0.0
)",
                                    "GRPLEVEL2\nGRPNAME BARE\nRTEMAXGRP 100\nLINKTO\nPIPELINE\nINITPRSOUT 400\n"})),
              0);
    const ObjectRef typed = Node("TYPED"), bare = Node("BARE");
    const NodeCurves read = NodeCurvesOf(typed.level, typed.index);
    ASSERT_EQ(read.count, 1);
    ASSERT_EQ(read.points[0], 3);
    EXPECT_EQ(read.inlet[0][0], 620.0f);
    EXPECT_EQ(read.rate[0][1], 4.0f);

    const NodeCurves defaults = NodeCurvesOf(bare.level, bare.index);
    EXPECT_GT(defaults.count, 0);
    BuildPipelinePerformance(bare.level, bare.index);
    EXPECT_TRUE(NodeCurvesOf(bare.level, bare.index) == defaults);
}

}  // namespace

// A solve at the present time that cannot balance the network (an edit left it overconstrained)
// keeps the user's data, the edit with it, and leaves nothing flowing: the state the same project
// saved and opened again stands in, its opening refused in the same way. The rates of the solve
// before the edit, which the network as edited cannot carry, are neither shown nor logged.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/invariants/step_invariants.h"
#include "model/files/project_writer.h"
#include "model/store/object_lookup.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kNotSolved =
    "The network was not solved: the network is overconstrained (increase the maximum rates)";

// A line loop LL of two pipelines that meet again; 7 MMscf/d through it holds back more gas than
// the cut-backs of its wells can shed.
std::string LineLoopProject() { return std::string(KORVANE_TEST_DATA) + "/projects/line_loop_network.pro"; }
constexpr float kOverconstrainingMaximum = 7.0f;

// Every rate of the model that shows gas, oil or water moving, with what it is.
struct Flow {
    std::string what;
    float rate;
};
std::vector<Flow> Flows()
{
    std::vector<Flow> flows;
    for (int w = 0; w < g_WellCount; ++w)
        for (const float rate :
             {g_WellBlock->gasRate[w], g_WellBlock->oilRate[w], g_WellBlock->waterRate[w], g_WellBlock->co2Rate[w]})
            flows.push_back({"well " + std::string(FieldText(g_WellBlock->name[w])), rate});
    for (int r = 0; r < g_ReservoirCount; ++r)
        flows.push_back(
            {"reservoir " + std::string(FieldText(g_ReservoirBlock->name[r])), g_ReservoirBlock->gasRate[r]});
    for (int level = 1; level <= g_LevelCount; ++level) {
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < g_NodeCounts[level]; ++n)
            for (const float rate : {b.inletRate[n], b.outletRate[n], b.deliveredGas[n], b.oilRate[n], b.waterRate[n],
                                     b.co2Rate[n], b.horsepowerUsed[n]})
                flows.push_back({"node " + std::string(FieldText(b.name[n])), rate});
    }
    return flows;
}

// The columns `names` of a run log's rows, row by row: the rates. (The pressures a refused solve
// keeps are the last solve's, where a project just read shows its nodes' defaults; neither says
// anything flows.)
std::string RateColumns(const std::string& log, const std::vector<std::string>& names)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t at = 0;
    while (at < log.size()) {
        const std::size_t end = std::min(log.find("\r\n", at), log.size());
        std::vector<std::string> cells;
        for (std::size_t c = at; c <= end;) {
            const std::size_t tab = std::min(log.find('\t', c), end);
            cells.push_back(log.substr(c, tab - c));
            c = tab + 1;
        }
        rows.push_back(cells);
        at = end + 2;
    }
    std::string kept;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        for (const std::string& name : names)
            for (std::size_t c = 0; c < rows[0].size() && c < rows[r].size(); ++c)
                if (rows[0][c] == name)
                    kept += name + "=" + rows[r][c] + " ";
        kept += "\n";
    }
    return kept;
}

const std::vector<std::string> kWellRates = {"Time", "Name", "GDel", "GCut", "GRte", "ORte", "GCum", "QBTU", "Qw"};
const std::vector<std::string> kNodeRates = {"Time",   "Name", "GDel",   "GRte",   "ORte",
                                             "BTURte", "QCO2", "HPUsed", "Losses", "Recycle"};
const std::vector<std::string> kReservoirRates = {"Time", "Name", "GRte", "ORte", "WRte"};

bool Said(const std::string& text)
{
    for (int i = 0; i < g_StatusMessages->count; ++i)
        if (std::string(g_StatusMessages->line[i]).ends_with(text))
            return true;
    return false;
}

class RefusedResolveTest : public ForecastTest {
protected:
    // Opens the project, sets LL's maximum to `maximum` and re-solves, as a data form's OK does.
    void editAndResolve(float maximum)
    {
        ASSERT_EQ(open(LineLoopProject()), 0);
        const ObjectRef ll = LookupObject("LL", ObjectNode);
        ASSERT_EQ(ll.kind, ObjectNode);
        const ObjectRef sales = LookupObject("SALES", ObjectNode);
        ASSERT_GT(g_NodeBlocks[sales.level]->inletRate[sales.index], 50.0f) << "the project as read sells its gas";
        g_NodeBlocks[ll.level]->maximum[ll.index] = maximum;
        ClearStatusMessages();
        start = TakeStepStart();
        step(0.0f);
    }

    StepStart start;
};

}  // namespace

TEST_F(RefusedResolveTest, ARefusedResolveLeavesWhatASaveAndReopenLeaves)
{
    ASSERT_NO_FATAL_FAILURE(editAndResolve(kOverconstrainingMaximum));
    EXPECT_TRUE(Said(kNotSolved));
    const ObjectRef ll = LookupObject("LL", ObjectNode);
    EXPECT_EQ(g_NodeBlocks[ll.level]->maximum[ll.index], kOverconstrainingMaximum) << "the edit is kept";
    for (const InvariantFailure& failure : CheckStepInvariants(start))
        ADD_FAILURE() << failure.Text();
    const std::vector<Flow> resolved = Flows();
    std::vector<std::string> logs = {RateColumns(log(RunLog::Well), kWellRates)};
    for (int level = 1; level <= g_LevelCount; ++level)
        logs.push_back(RateColumns(log(RunLog::Node, level), kNodeRates));
    logs.push_back(RateColumns(log(RunLog::Reservoir), kReservoirRates));
    EXPECT_NE(logs.front().find("GRte=    0.000"), std::string::npos) << logs.front();
    g_ProjectPath = folder.path() + "edited.pro";
    ASSERT_EQ(SaveData(1), 1);
    ClearStatusMessages();
    ASSERT_EQ(open(folder.path() + "edited.pro"), 0);
    EXPECT_TRUE(Said(kNotSolved));
    const std::vector<Flow> reopened = Flows();
    ASSERT_EQ(resolved.size(), reopened.size());
    for (std::size_t i = 0; i < resolved.size(); ++i) {
        EXPECT_EQ(resolved[i].rate, 0.0f) << resolved[i].what;
        EXPECT_EQ(resolved[i].rate, reopened[i].rate) << resolved[i].what;
    }
    std::vector<std::string> reopenedLogs = {RateColumns(log(RunLog::Well), kWellRates)};
    for (int level = 1; level <= g_LevelCount; ++level)
        reopenedLogs.push_back(RateColumns(log(RunLog::Node, level), kNodeRates));
    reopenedLogs.push_back(RateColumns(log(RunLog::Reservoir), kReservoirRates));
    EXPECT_EQ(logs, reopenedLogs) << "the rows of the time hold the state left";
}

// Months into the run the same edit leaves the months run as they were and nothing flowing now;
// the maximum set back, the re-solve finds the flows the run had before the edit.
TEST_F(RefusedResolveTest, AfterStepsTheRunKeepsItsMonthsAndASolvableEditFlowsAgain)
{
    ASSERT_EQ(open(LineLoopProject()), 0);
    for (int month = 0; month < 2; ++month)
        step(g_StepUnitDays);
    const float time = g_CurrentTime;
    const std::vector<Flow> before = Flows();
    const std::vector<float> cumulatives(g_WellBlock->cumGas, g_WellBlock->cumGas + g_WellCount);
    const ObjectRef ll = LookupObject("LL", ObjectNode);
    NodeBlock& loop = *g_NodeBlocks[ll.level];
    const float own = loop.maximum[ll.index];

    loop.maximum[ll.index] = kOverconstrainingMaximum;
    ClearStatusMessages();
    start = TakeStepStart();
    step(0.0f);
    EXPECT_TRUE(Said(kNotSolved));
    EXPECT_EQ(g_CurrentTime, time);
    for (const InvariantFailure& failure : CheckStepInvariants(start))
        ADD_FAILURE() << failure.Text();
    for (const Flow& flow : Flows())
        EXPECT_EQ(flow.rate, 0.0f) << flow.what;
    for (int w = 0; w < g_WellCount; ++w)
        EXPECT_EQ(g_WellBlock->cumGas[w], cumulatives[static_cast<std::size_t>(w)]) << "well " << w;
    EXPECT_NE(RateColumns(log(RunLog::Well), kWellRates).find("GRte=    0.000"), std::string::npos);

    loop.maximum[ll.index] = own;
    step(0.0f);
    const std::vector<Flow> after = Flows();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_NEAR(after[i].rate, before[i].rate, 1e-3f * std::max(1.0f, before[i].rate)) << after[i].what;
}

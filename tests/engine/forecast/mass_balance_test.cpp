// The network's mass balance through a forecast: after every step the wells' gas is what the
// terminal nodes deliver plus what the nodes burn as fuel, shrink and flare, node by node in the
// blocks, level by level in the level balance totals, and in the balance log's rows. And the
// field's balance over ten years of months, on every example and on networks with jumpers, splits,
// removal plants and line loops: the wells' gas is delivered or lost by name (fuel, shrinkage,
// flare, CO2 removed, gas handed to a well), never lost on the way.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/forecast/jumper_control.h"
#include "engine/network/node_fields.h"
#include "engine/network/node_outlet.h"
#include "engine/network/solve_control.h"
#include "tests/engine/network/network_invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

constexpr double kRelativeTolerance = 1e-6;
// The field's balance sums every node's rates, each held in four bytes (a relative rounding of
// 6e-8): over the dozens of values summed it closes to a few millionths, whichever way it rounds.
// A gas leak is a bias that grows with the gas, not a scatter about zero at this size.
constexpr double kFieldTolerance = 4e-6;
constexpr int kMonths = 24;
constexpr int kFieldMonths = 120;

// A cut-back stops once what is left is within the fine tolerance (0.001) of the capacity.
constexpr double kContractTolerance = 0.002;

// The balance log writes its values with one decimal: a relation between n printed values holds
// within n half-units of the last place.
double LogTolerance(int values)
{
    constexpr double kHalfUnit = 0.05;
    return values * kHalfUnit + 1e-9;
}

bool IsNode(int level, int node)
{
    return level >= 1 && level <= kMaxLevels && g_NodeBlocks[level] != nullptr && node >= 0
        && node < g_NodeCounts[level];
}

int ActiveLevels()
{
    int levels = 0;
    while (levels + 1 <= kMaxLevels && g_LevelActive[levels + 1] == 1 && g_NodeBlocks[levels + 1] != nullptr)
        ++levels;
    return levels;
}

double WellsGas()
{
    double gas = 0.0;
    for (int w = 0; w < g_WellCount; ++w)
        if (IsNode(g_WellBlock->flowToLevel[w], g_WellBlock->flowToNode[w]))
            gas += g_WellBlock->gasRate[w];
    return gas;
}

// What the nodes that feed no other node send out.
double Delivered()
{
    double gas = 0.0;
    for (int level = 1; level <= ActiveLevels(); ++level) {
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < g_NodeCounts[level]; ++n)
            if (!IsNode(b.flowToLevel[n], b.flowToNode[n]))
                gas += b.outletRate[n];
    }
    return gas;
}

// Every node's inlet is what its wells and upstream nodes send it, and its inlet less its outlet
// is what it loses.
void ExpectNodesBalance(double scale)
{
    std::vector<std::vector<double>> received(kMaxLevels + 1);
    for (int level = 1; level <= ActiveLevels(); ++level)
        received[level].assign(static_cast<std::size_t>(g_NodeCounts[level]), 0.0);
    for (int w = 0; w < g_WellCount; ++w) {
        const int level = g_WellBlock->flowToLevel[w], node = g_WellBlock->flowToNode[w];
        if (IsNode(level, node))
            received[level][node] += g_WellBlock->gasRate[w];
    }
    double losses = 0.0;
    for (int level = 1; level <= ActiveLevels(); ++level) {
        NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < g_NodeCounts[level]; ++n) {
            if (IsNode(b.flowToLevel[n], b.flowToNode[n]))
                received[b.flowToLevel[n]][b.flowToNode[n]] += b.outletRate[n];
            losses += NodeFuelUsed(b, n);
        }
    }
    for (int level = 1; level <= ActiveLevels(); ++level) {
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < g_NodeCounts[level]; ++n) {
            EXPECT_NEAR(b.inletRate[n], received[level][n], kRelativeTolerance * scale)
                << b.name[n] << ": inlet against what flows into it";
        }
    }
    EXPECT_NEAR(Delivered() + losses, WellsGas(), kRelativeTolerance * scale) << "delivered + losses";
}

// The level balance totals: what the wells send into level 1 goes out of the last level, less what
// every level loses.
void ExpectLevelBalancesClose(double scale)
{
    double lost = 0.0;
    for (int level = 1; level <= ActiveLevels(); ++level) {
        const float* t = g_NodeBlocks[level]->levelBalance;
        lost += static_cast<double>(t[BalanceFuel]) + t[BalanceShrinkage] + t[BalanceFlared];
    }
    EXPECT_NEAR(g_NodeBlocks[1]->levelBalance[BalanceGasIn], WellsGas(), kRelativeTolerance * scale)
        << "gas into level 1";
    EXPECT_NEAR(Delivered() + lost, WellsGas(), kRelativeTolerance * scale) << "delivered + level losses";
}

// A contract does not go short while gas is flared: in these fixtures the wells fill the
// contracts for as long as any node flares, so every node that feeds no other node then delivers
// its capacity.
void ExpectContractsMetWhileFlaring()
{
    double flared = 0.0;
    for (int level = 1; level <= ActiveLevels(); ++level) {
        for (int n = 0; n < g_NodeCounts[level]; ++n)
            flared += NodeFlared(*g_NodeBlocks[level], n);
    }
    if (flared <= 0.0)
        return;
    for (int level = 1; level <= ActiveLevels(); ++level) {
        NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < g_NodeCounts[level]; ++n) {
            if (!IsNode(b.flowToLevel[n], b.flowToNode[n])) {
                EXPECT_NEAR(b.outletRate[n], NodeStepCapacity(b, n), kContractTolerance)
                    << b.name[n] << " delivers other than its contract while " << flared << " MMscf/d is flared";
            }
        }
    }
}

struct BalanceRow {
    int level;
    double gasIn, fuel, shrinkage, flared, lost, leaving;
};

std::vector<BalanceRow> ParseBalanceLog(const std::string& text)
{
    std::vector<BalanceRow> rows;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        BalanceRow r{};
        double time = 0.0;
        char date[16] = {};
        if (std::sscanf(line.c_str(), "%lf %15s %d %lf %lf %lf %lf %lf %lf", &time, date, &r.level, &r.gasIn, &r.fuel,
                        &r.shrinkage, &r.flared, &r.lost, &r.leaving)
            == 9)
            rows.push_back(r);
    }
    return rows;
}

// Each block of rows in the balance log: level l + 1 takes in what level l lets go, and the losses
// are fuel, shrinkage and flare.
void ExpectBalanceLogCloses(const std::string& text, int levels)
{
    const std::vector<BalanceRow> rows = ParseBalanceLog(text);
    ASSERT_EQ(rows.size() % static_cast<std::size_t>(levels), 0u);
    for (std::size_t first = 0; first < rows.size(); first += static_cast<std::size_t>(levels)) {
        SCOPED_TRACE("balance log block " + std::to_string(first / static_cast<std::size_t>(levels)));
        for (int l = 0; l < levels; ++l) {
            const BalanceRow& r = rows[first + static_cast<std::size_t>(l)];
            EXPECT_NEAR(r.lost, r.fuel + r.shrinkage + r.flared, LogTolerance(4));
            EXPECT_NEAR(r.leaving, r.gasIn - r.lost, LogTolerance(3));
            if (l + 1 < levels) {
                EXPECT_NEAR(rows[first + static_cast<std::size_t>(l) + 1].gasIn, r.leaving, LogTolerance(2))
                    << "level " << r.level + 1 << " takes in what level " << r.level << " lets go";
            }
        }
    }
}

class MassBalanceTest : public ForecastTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MassBalanceTest, WellsGasIsDeliveredPlusLossesAfterEveryStep)
{
    ASSERT_EQ(open(std::string(KORVANE_TEST_DATA) + "/projects/" + GetParam()), 0);
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month <= kMonths; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        if (month > 0)
            step(g_StepUnitDays);
        const double scale = std::max(1.0, WellsGas());
        ExpectNodesBalance(scale);
        ExpectLevelBalancesClose(scale);
        ExpectContractsMetWhileFlaring();
    }
    ExpectBalanceLogCloses(log(RunLog::Balance), ActiveLevels());
}

// shrinkage_under_contract: the contract cuts the other node in full and leaves a cut below the
// cut-back tolerance for the node that shrinks and flares. losses_at_every_level: fuel, variable
// fuel, shrinkage and flaring on three levels, whose limits bind as the wells decline.
INSTANTIATE_TEST_SUITE_P(Fixtures, MassBalanceTest,
                         ::testing::Values("shrinkage_under_contract.pro", "losses_at_every_level.pro"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             return name;
                         });

class FieldBalanceTest : public ForecastTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FieldBalanceTest, WellsGasIsDeliveredOrLostByNameAtEveryStep)
{
    const std::string project = GetParam();
    const std::string path = project.find('/') == std::string::npos
        ? std::string(KORVANE_TEST_DATA) + "/projects/" + project
        : ExampleProject(project.substr(project.find('/') + 1));
    ASSERT_EQ(open(path), 0);
    g_StepUnitDays = MonthStepDays;
    double produced = 0.0;
    for (int month = 0; month <= kFieldMonths; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        if (month > 0)
            step(g_StepUnitDays);
        const FieldGas gas = FieldGasOf(g_Network);
        produced += gas.wells;
        ASSERT_NEAR(gas.Accounted(), gas.wells, kFieldTolerance * std::max(1.0, gas.wells))
            << "delivered " << gas.delivered << ", fuel " << gas.fuel << ", shrinkage " << gas.shrinkage << ", flared "
            << gas.flared << ", CO2 removed " << gas.co2Removed << ", handed to wells " << gas.divertedToWells;
        // What a jumper takes from its source end with its gas, its destination end receives.
        const JumperStreams jumped = JumperStreamsOf(g_Network);
        ASSERT_NEAR(jumped.co2Sent, jumped.co2Brought, kFieldTolerance * std::max(1.0, jumped.co2Sent));
        ASSERT_NEAR(jumped.oilSent, jumped.oilBrought, kFieldTolerance * std::max(1.0, jumped.oilSent));
        ASSERT_NEAR(jumped.waterSent, jumped.waterBrought, kFieldTolerance * std::max(1.0, jumped.waterSent));
        ASSERT_NEAR(jumped.energySent, jumped.energyBrought, kFieldTolerance * std::max(1.0, jumped.energySent));
    }
    EXPECT_GT(produced, 0.0) << "a fixture whose wells produce nothing shows nothing";
    // A network the engine refuses (a loop, an overconstrained cut) is no test of its balance.
    for (const ShownBox& box : ui.boxes())
        ADD_FAILURE() << box.caption << ": " << box.text;
}

// jumper_with_own_wells: wells on a jumper node linked to its near end and on one with no
// downstream node, while the jumper moves gas between two gathering points. splits_and_removals:
// plain and priority splits whose wells fall below their tables, a split into a well's rate
// stream, CO2 removal with and without a receiving node, liquids removal. line_loop_network: two
// pipelines from a line loop meeting again. tubing_wells: a jumper with no downstream node, CO2
// removal, compressor recycle.
INSTANTIATE_TEST_SUITE_P(Projects, FieldBalanceTest,
                         ::testing::Values("examples/minimal.pro", "examples/brackwater_field.pro",
                                           "jumper_with_own_wells.pro", "splits_and_removals.pro",
                                           "line_loop_network.pro", "tubing_wells.pro", "losses_at_every_level.pro",
                                           "shrinkage_under_contract.pro", "curve_without_room.pro"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name = name.substr(name.find('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

// The liquids' and the CO2's balance through ten years of months: the wells' oil (with the C3 and C4 liquids
// of their gas in liquid-yield mode) and water, and the oil a liquids plant makes, reach the
// nodes that feed no other node or leave by name (with the gas burnt, shrunk or flared, with a
// liquids plant that has no node to receive them, with split gas handed to a well); the liquids
// follow their gas through every outlet, and a receiving node takes a plant's liquids that come
// without gas.
struct LiquidsFixture {
    const char* project;
    // The wells' water and CO2 are worked out with their streams after each step's solve, from the
    // new pressures; where they move between the solve and that update, the nodes hold the water
    // and CO2 of the solve and the wells the new figures, so only the oil is held to the balance.
    bool water;
};

class FieldLiquidsTest : public ForecastTest, public ::testing::WithParamInterface<LiquidsFixture> {};

TEST_P(FieldLiquidsTest, WellsLiquidsAreDeliveredOrLeaveByNameAtEveryStep)
{
    const std::string project = GetParam().project;
    const std::string path = project.find('/') == std::string::npos
        ? std::string(KORVANE_TEST_DATA) + "/projects/" + project
        : ExampleProject(project.substr(project.find('/') + 1));
    ASSERT_EQ(open(path), 0);
    g_StepUnitDays = MonthStepDays;
    double oilProduced = 0.0;
    double oilDelivered = 0.0;
    for (int month = 0; month <= kFieldMonths; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        if (month > 0)
            step(g_StepUnitDays);
        for (const Liquid liquid : {Liquid::Oil, Liquid::Water}) {
            if (liquid == Liquid::Water && !GetParam().water)
                continue;
            const FieldLiquids l = FieldLiquidsOf(g_Network, liquid);
            ASSERT_NEAR(l.Imbalance(), 0.0, kFieldTolerance * std::max(1.0, l.wells + l.made))
                << (liquid == Liquid::Oil ? "oil" : "water") << ": wells " << l.wells << ", made " << l.made
                << ", delivered " << l.delivered << ", lost with gas " << l.lost << ", removed " << l.removed
                << ", handed to wells " << l.handedToWells;
            // No node makes liquids out of nothing and books them as a negative loss.
            for (const auto& member : g_Network.Members()) {
                if (auto* node = dynamic_cast<CNodeSimple*>(member.get())) {
                    const double lost = liquid == Liquid::Oil ? node->OilLost() : node->WaterLost();
                    ASSERT_GE(lost, -kFieldTolerance * std::max(1.0, l.wells)) << node->GetName();
                }
            }
            if (liquid == Liquid::Oil) {
                oilProduced += l.wells;
                oilDelivered += l.delivered;
            }
        }
        // The CO2 follows its gas through every outlet and jumper; the wells' CO2, as their water,
        // is the solve's where their water is.
        if (GetParam().water) {
            const FieldCo2 co2 = FieldCo2Of(g_Network);
            ASSERT_NEAR(co2.Imbalance(), 0.0, kFieldTolerance * std::max(1.0, co2.wells))
                << "CO2: wells " << co2.wells << ", delivered " << co2.delivered << ", removed " << co2.removed
                << ", handed to wells " << co2.handedToWells;
        }
    }
    EXPECT_GT(oilProduced, 0.0) << "a fixture whose wells make no oil shows nothing";
    EXPECT_GT(oilDelivered, 0.0);
}

// splits_and_removals: plain and priority splits, a split into a well's rate stream, CO2 removal,
// a liquids plant with fuel and shrinkage whose liquids go to a node of their own. brackwater_field:
// an NGL plant (liquid-yield mode), a split, a jumper, a dew-point node and condensate from every
// reservoir. jumper_with_own_wells: a jumper between gathering points. tubing_wells: tubing wells
// whose water follows the reservoir pressure, a jumper, CO2 removal. shrinkage_under_contract and
// losses_at_every_level: wells cut back under contracts and limits, whose water follows their cut gas.
INSTANTIATE_TEST_SUITE_P(Projects, FieldLiquidsTest,
                         ::testing::Values(LiquidsFixture{"splits_and_removals.pro", true},
                                           LiquidsFixture{"examples/brackwater_field.pro", true},
                                           LiquidsFixture{"jumper_with_own_wells.pro", true},
                                           LiquidsFixture{"tubing_wells.pro", false},
                                           LiquidsFixture{"shrinkage_under_contract.pro", true},
                                           LiquidsFixture{"losses_at_every_level.pro", true}),
                         [](const ::testing::TestParamInfo<LiquidsFixture>& info) {
                             std::string name = info.param.project;
                             name = name.substr(name.find('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

// No gas runs backwards: after every step of ten years of months no node's outlet, outlet part,
// jumper transfer or delivery is below zero, and no jumper sends more than its source end received
// in the same solve.
class NoNegativeFlowTest : public ForecastTest, public ::testing::WithParamInterface<const char*> {};

constexpr double kNegativeFlowTolerance = 1e-6;

void ExpectNoNegativeFlow()
{
    for (int level = 1; level <= ActiveLevels(); ++level) {
        NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < g_NodeCounts[level]; ++n) {
            const std::string name = b.name[n];
            EXPECT_GE(b.outletRate[n], -kNegativeFlowTolerance) << name << ": outlet";
            EXPECT_GE(NodeJumperOutflow(b, n), -kNegativeFlowTolerance) << name << ": sent by jumper";
            EXPECT_GE(NodeJumperInflow(b, n), -kNegativeFlowTolerance) << name << ": received by jumper";
            if (const JumperData* jumper = JumperRecord(level, n)) {
                EXPECT_GE(jumper->transferRate, -kNegativeFlowTolerance) << name << ": jumper transfer";
            }
            // What a node sends through its jumpers comes out of the gas it received.
            EXPECT_LE(NodeJumperOutflow(b, n), b.inletRate[n] + NodeJumperInflow(b, n) + kNegativeFlowTolerance)
                << name << ": sends " << NodeJumperOutflow(b, n) << " by jumper on an inflow of " << b.inletRate[n];
        }
    }
    for (const auto& member : g_Network.Members()) {
        if (auto* outlet = dynamic_cast<CNodeOutlet*>(member.get())) {
            EXPECT_GE(outlet->GetRate(), -kNegativeFlowTolerance) << outlet->GetName() << ": outlet part";
        }
    }
    EXPECT_GE(FieldGasOf(g_Network).delivered, -kNegativeFlowTolerance) << "field delivery";
}

TEST_P(NoNegativeFlowTest, NoOutletJumperOrDeliveryBelowZeroAtAnyStep)
{
    const std::string project = GetParam();
    const std::string path = project.find('/') == std::string::npos
        ? std::string(KORVANE_TEST_DATA) + "/projects/" + project
        : ExampleProject(project.substr(project.find('/') + 1));
    ASSERT_EQ(open(path), 0);
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month <= kFieldMonths; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        if (month > 0)
            step(g_StepUnitDays);
        ExpectNoNegativeFlow();
        // The extra passes that bring a jumper back within its source's gas end in a converged step.
        EXPECT_LT(g_SolveControl.iteration, g_SolveControl.StopIterations()) << "the step ran out of passes";
        if (HasFailure())
            return;
    }
}

// jumper_with_own_wells: from month 31 on the wells behind the jumper's source end decline below
// the jumper's maximum, so a limit read from the last step's inflow would send gas the source no
// longer has. tubing_wells and deletion_network: jumpers whose ends move between solves.
INSTANTIATE_TEST_SUITE_P(Projects, NoNegativeFlowTest,
                         ::testing::Values("examples/minimal.pro", "examples/brackwater_field.pro",
                                           "jumper_with_own_wells.pro", "tubing_wells.pro", "deletion_network.pro"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name = name.substr(name.find('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

}  // namespace

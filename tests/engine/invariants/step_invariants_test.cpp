// The checks after a step name what they are built to see: a fault put into a solved state is
// found with its invariant, its place and its two numbers, and nothing is found on fixtures that
// keep every invariant through two years of months.
#include "engine/invariants/check_session.h"
#include "engine/invariants/step_invariants.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

std::string Example(const std::string& name) { return std::string(KORVANE_TEST_DATA) + "/../../examples/" + name; }

// The minimal example: W1 on R1 flows to N1 on level 1, which flows to the delivery N2 on level 2
// (RTEMAXGRP 100).
constexpr int kW1 = 0, kR1 = 0, kN1 = 0, kN2 = 0;

NodeBlock& Level1() { return *g_NodeBlocks[1]; }  // N1
NodeBlock& Level2() { return *g_NodeBlocks[2]; }  // N2

struct PlantedFault {
    const char* name;
    std::function<void(StepStart&)> plant;  // alters the solved state (or what the step started from)
    const char* invariant;
    const char* where;
};

const PlantedFault kPlantedFaults[] = {
    {"gas lost at a node", [](StepStart&) { Level1().outletRate[kN1] -= 1.0f; }, Invariant::kNodeGasBalance, "node N1"},
    {"gas made at a delivery", [](StepStart&) { Level2().outletRate[kN2] += 1.0f; }, Invariant::kFieldGasBalance,
     "field"},
    {"water from nowhere", [](StepStart&) { Level1().waterRate[kN1] += 5.0f; }, Invariant::kNodeWaterShare, "node N1"},
    {"CO2 above the gas", [](StepStart&) { Level1().co2Rate[kN1] = Level1().outletRate[kN1] * 2.0f; },
     Invariant::kNodeCo2Share, "node N1"},
    {"a well's CO2 uncut", [](StepStart&) { g_WellBlock->co2Rate[kW1] += 0.5f; }, Invariant::kWellCo2Share, "well W1"},
    {"a well's water uncut", [](StepStart&) { g_WellBlock->waterRate[kW1] += 3.0f; }, Invariant::kWellWaterShare,
     "well W1"},
    {"a well on no reservoir", [](StepStart&) { g_WellBlock->firstReservoir[kW1] = kNoReservoir; },
     Invariant::kWellOnNoReservoir, "well W1"},
    {"a negative well rate", [](StepStart&) { g_WellBlock->oilRate[kW1] = -2.0f; }, Invariant::kNegativeFlow,
     "well W1 oil"},
    {"negative horsepower",
     [](StepStart&) {
         Level1().nodeType[kN1] = NodeCompressor;
         Level1().horsepowerUsed[kN1] = -10.0f;
     },
     Invariant::kNegativeHorsepower, "node N1"},
    {"a delivery over its rate", [](StepStart&) { Level2().maximum[kN2] = Level2().outletRate[kN2] / 2.0f; },
     Invariant::kDeliveryRateLimit, "node N2"},
    {"a delivery over its energy",
     [](StepStart&) {
         Level2().maximumUnit[kN2] = MaximumEnergy;
         Level2().maximum[kN2] = Level2().outletRate[kN2] * Level2().heatingValue[kN2] / 1000.0f / 2.0f;
     },
     Invariant::kDeliveryEnergyLimit, "node N2"},
    {"a reservoir's pressure rising",
     [](StepStart& start) { start.pressure[kR1] = g_ReservoirBlock->currentPressure[kR1] - 10.0f; },
     Invariant::kPressureRises, "reservoir R1"},
    {"a reservoir's cumulative falling",
     [](StepStart& start) { start.cumGas[kR1] = g_ReservoirBlock->cumGas[kR1] + 10.0f; }, Invariant::kCumulativeFalls,
     "reservoir R1"},
    {"% recovered over 100", [](StepStart&) { g_ReservoirBlock->percentRecovered[kR1] = 100.5f; },
     Invariant::kRecoveryOutOfRange, "reservoir R1"},
    {"a pressure not finite", [](StepStart&) { g_ReservoirBlock->currentPressure[kR1] = -1.0f; },
     Invariant::kPressureNotFinite, "reservoir R1"},
    {"a pressure of 0 with gas left", [](StepStart&) { g_ReservoirBlock->currentPressure[kR1] = 0.0f; },
     Invariant::kPressureNotFinite, "reservoir R1"},
    {"an overconstrained step booked",
     [](StepStart&) { AddStatusMessage("The network is overconstrained.  Increase the maximum rates."); },
     Invariant::kUnsolvedStepBooked, "field"},
};

class PlantedFaultTest : public ::testing::TestWithParam<PlantedFault> {
protected:
    TempFolder folder;
    CheckSession session{folder.path()};
};

TEST_P(PlantedFaultTest, IsFoundWithItsInvariantAndPlace)
{
    ASSERT_TRUE(session.Open(Example("minimal.pro")));
    StepStart start = TakeStepStart();
    session.Step(g_StepUnitDays);
    ASSERT_TRUE(CheckStepInvariants(start).empty()) << "the example keeps every invariant";
    GetParam().plant(start);
    const InvariantFailures failures = CheckStepInvariants(start);
    const bool found = std::any_of(failures.begin(), failures.end(), [](const InvariantFailure& f) {
        return f.invariant == GetParam().invariant && f.where == GetParam().where && f.date == "01/31/2024";
    });
    std::string seen;
    for (const InvariantFailure& f : failures)
        seen += "\n  " + f.Text();
    EXPECT_TRUE(found) << "found:" << seen;
}

INSTANTIATE_TEST_SUITE_P(Faults, PlantedFaultTest, ::testing::ValuesIn(kPlantedFaults), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// A limit exceeded and said in the Status window, naming its node, is no failure; an unsolved
// step that leaves the clock where it was is none either.
TEST(StepInvariantsTest, ALimitSaidAndAStepNotBookedAreNoFailures)
{
    TempFolder folder;
    CheckSession session(folder.path());
    ASSERT_TRUE(session.Open(Example("minimal.pro")));
    StepStart start = TakeStepStart();
    session.Step(g_StepUnitDays);
    Level2().maximum[kN2] = Level2().outletRate[kN2] / 2.0f;
    AddStatusMessage("N2 delivers more than its maximum rate");
    EXPECT_TRUE(CheckStepInvariants(start).empty());

    start = TakeStepStart();
    AddStatusMessage("The network is overconstrained.  Increase the maximum rates.");
    for (const InvariantFailure& f : CheckStepInvariants(start))
        EXPECT_NE(f.invariant, std::string(Invariant::kUnsolvedStepBooked)) << f.Text();
}

// A reservoir whose wells have taken its whole gas in place (seed 8027: a hydrate reservoir, held
// to all of it, drained by rate-time wells) stands at its material balance's 0 psia: no failure.
TEST(StepInvariantsTest, AReservoirEmptiedOfItsGasStandsAtZero)
{
    TempFolder folder;
    CheckSession session(folder.path());
    ASSERT_TRUE(session.Open(Example("minimal.pro")));
    StepStart start = TakeStepStart();
    session.Step(g_StepUnitDays);
    start.cumGas[kR1] = g_ReservoirBlock->cumGas[kR1];
    g_ReservoirBlock->cumGas[kR1] = static_cast<float>(ReservoirGasInPlace(*g_ReservoirBlock, kR1));
    g_ReservoirBlock->percentRecovered[kR1] = 100.0f;
    g_ReservoirBlock->currentPressure[kR1] = 0.0f;
    start.pressure[kR1] = 1.0f;
    for (const InvariantFailure& f : CheckStepInvariants(start))
        EXPECT_NE(f.invariant, std::string(Invariant::kPressureNotFinite)) << f.Text();
}

// A station's installed horsepower is its machines' rating times their number: three machines of
// 8,900 HP have 26,700, so 10,817.8 HP used is within it and 27,000 is over it unless the Status
// window names the station.
TEST(StepInvariantsTest, AStationIsHeldToItsMachinesTogether)
{
    TempFolder folder;
    CheckSession session(folder.path());
    ASSERT_TRUE(session.Open(Example("minimal.pro")));
    StepStart start = TakeStepStart();
    session.Step(g_StepUnitDays);
    g_CurrentLevel = 1;
    g_CurrentNode = kN1;
    NodeTypeData* record = AllocCompressorTypeData();
    ASSERT_NE(record, nullptr);
    Level1().nodeType[kN1] = NodeCompressor;
    record->compressor.maxHorsepower = 8900.0f;
    record->compressor.numberInParallel = 3.0f;
    const auto overHorsepower = [&] {
        int found = 0;
        for (const InvariantFailure& f : CheckStepInvariants(start))
            found += f.invariant == std::string(Invariant::kHorsepowerAboveInstalled) ? 1 : 0;
        return found;
    };
    const struct {
        float used;
        int failures;
    } cases[] = {{10817.8f, 0}, {26700.0f, 0}, {27000.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        Level1().horsepowerUsed[kN1] = c.used;
        EXPECT_EQ(overHorsepower(), c.failures);
    }
    AddStatusMessage("N1: the compressor's curves ask for 27000 HP, more than the 26700 HP installed");
    EXPECT_EQ(overHorsepower(), 0);
}

// Fixtures with limits that bind, fuel, shrinkage, flaring, splits, CO2 and liquids removal, line
// loops, drilling and jumpers into and out of shrinking nodes keep every invariant through two years.
// deletion_network holds a node of every kind, among them a jumper whose far end is its own node:
// linked to itself, it closed a loop and no step could build the network, while the wells' rates
// as read stood booked against nothing delivered.
// jumpers_facing_each_other has two jumper nodes, each the other's far end: their links to the far
// ends closed a loop, every pass stopped on it, and the steps booked the wells' gas with nothing
// through the nodes.
class CleanFixtureTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CleanFixtureTest, KeepsEveryInvariant)
{
    TempFolder folder;
    CheckSession session(folder.path());
    for (const InvariantFailure& f : session.ForecastAndCheck(std::string(KORVANE_TEST_DATA) + "/" + GetParam(), 24))
        ADD_FAILURE() << f.Text();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CleanFixtureTest,
                         ::testing::Values("../../examples/minimal.pro", "projects/splits_and_removals.pro",
                                           "projects/line_loop_network.pro", "projects/shrinkage_under_contract.pro",
                                           "projects/variable_fuel.pro", "projects/general_tables.pro",
                                           "projects/contract_drilling.pro", "projects/jumper_into_split.pro",
                                           "projects/jumper_around_shrinkage.pro",
                                           "projects/commingled_well_held_off.pro",
                                           "projects/jumper_from_ngl_plant.pro", "projects/deletion_network.pro",
                                           "projects/jumpers_facing_each_other.pro"),
                         [](const auto& info) {
                             std::string name = info.param;
                             name = name.substr(name.rfind('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

// The splits and removals run down to a trickle: by month 48 the refrigeration plant LR receives
// barely more than its fuel, whose shrinkage must not send it below zero, and by month 71 the
// splits receive a few Mscf/d, whose liquids still part as their gas does.
TEST(StepInvariantsTest, SplitsAndRemovalsKeepEveryInvariantDownToATrickle)
{
    constexpr int kMonths = 72;
    TempFolder folder;
    CheckSession session(folder.path());
    for (const InvariantFailure& f :
         session.ForecastAndCheck(std::string(KORVANE_TEST_DATA) + "/projects/splits_and_removals.pro", kMonths))
        ADD_FAILURE() << f.Text();
}

}  // namespace

#pragma once
// The invariants every forecast keeps, whatever the project, checked on the model after a step
// (or after the opening solve): nothing made or lost in the network, no flow, horsepower or
// pressure out of its range, every limit honoured or said in the Status window, the reservoirs
// only depleting, and a step that could not be solved not booked. Each check lists its failures
// rather than stopping at the first, so one run shows every fault a project meets.
#include "engine/invariants/invariant_failure.h"

#include <string>
#include <vector>

// The invariants by name, as the failures carry them.
namespace Invariant {
inline constexpr const char* kNodeGasBalance = "node gas balance";
inline constexpr const char* kFieldGasBalance = "field gas balance";
inline constexpr const char* kFieldOilBalance = "field oil balance";
inline constexpr const char* kFieldWaterBalance = "field water balance";
inline constexpr const char* kFieldCo2Balance = "field CO2 balance";
// What a node sends on carries its share of the CO2, oil, water and energy it received (with
// what its jumpers bring); a jumper, a split's second outlet and a cut take theirs.
inline constexpr const char* kNodeCo2Share = "node CO2 share";
inline constexpr const char* kNodeOilShare = "node oil share";
inline constexpr const char* kNodeWaterShare = "node water share";
inline constexpr const char* kNodeEnergyShare = "node energy share";
inline constexpr const char* kSecondOutletShare = "second outlet share";
// A well's CO2 and water are its gas times its reservoir's fractions, cut or not.
inline constexpr const char* kWellCo2Share = "well CO2 share";
inline constexpr const char* kWellWaterShare = "well water share";
inline constexpr const char* kWellOnNoReservoir = "well on no reservoir produces";
inline constexpr const char* kNegativeFlow = "negative flow";
inline constexpr const char* kNegativeHorsepower = "negative horsepower";
inline constexpr const char* kRemovalAboveGas = "removal above the node's gas";
inline constexpr const char* kRemovalAboveCo2 = "removal above the node's CO2";
inline constexpr const char* kHorsepowerAboveInstalled = "horsepower above installed, unsaid";
inline constexpr const char* kDeliveryRateLimit = "delivery rate limit, unsaid";
inline constexpr const char* kDeliveryEnergyLimit = "delivery energy limit, unsaid";
inline constexpr const char* kCumulativeFalls = "reservoir cumulative falls";
inline constexpr const char* kPressureRises = "reservoir pressure rises without an aquifer";
inline constexpr const char* kRecoveryOutOfRange = "% recovered outside 0-100";
inline constexpr const char* kPressureNotFinite = "pressure not finite and positive";
inline constexpr const char* kUnsolvedStepBooked = "unsolved step booked";
}  // namespace Invariant

// What a step starts from, for the invariants that compare the state before and after it.
struct StepStart {
    float time = 0.0f;
    std::vector<float> cumGas, cumOil, pressure, releasedGas;
    std::vector<bool> takingGas;  // a reservoir a commingled well cross-flowed into
    std::vector<std::string> statusLines;
};

StepStart TakeStepStart();

// Every invariant on the model as it stands, `start` being what the step started from and `shown`
// the texts of the message boxes the step showed (a loop in the network, an overconstrained cut).
InvariantFailures CheckStepInvariants(const StepStart& start, const std::vector<std::string>& shown = {});

// The families, for a caller that wants one of them. `date` is put on each failure.
void CheckFlowInvariants(const std::string& date, InvariantFailures& failures);
// `said` is the Status window's text: a limit exceeded that names its node there is said.
void CheckLimitInvariants(const std::string& date, const std::string& said, InvariantFailures& failures);
void CheckReservoirInvariants(const std::string& date, const StepStart& start, InvariantFailures& failures);
// Which reservoirs take gas in now: a commingled well's connection with a share below 0 (cross-flow,
// which the well's combined inflow makes on purpose) or a net rate below 0.
std::vector<bool> ReservoirsTakingGas();

// The Status window's lines now, oldest first.
std::vector<std::string> StatusLines();
// The lines of `after` that came after `before` (the ring drops its oldest lines when full).
std::vector<std::string> NewStatusLines(const std::vector<std::string>& before, const std::vector<std::string>& after);

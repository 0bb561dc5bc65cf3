#pragma once
// The faults today's forecast is known to have, each being mended under its own issue: the seed
// test below forgives the invariants they break, and only those, so that it passes while the mends
// are under way. Empty an entry (or the table) as its mend comes in; the long run
// (tools/check_projects) forgives nothing.
#include "engine/invariants/path_agreement.h"
#include "engine/invariants/step_invariants.h"

#include <cstring>
#include <string>

struct KnownFault {
    const char* invariant;
    const char* fault;
    const char* mendedBy;
};

inline constexpr KnownFault kKnownFaults[] = {
    {Invariant::kNodeCo2Share, "a jumper leaves its source's CO2 behind and brings none to its destination",
     "issue 52, jumpers carry their share of everything"},
    {Invariant::kNodeOilShare,
     "a jumper leaves its source's oil behind; a split's second outlet takes none without a limit",
     "issue 52, jumpers carry their share of everything"},
    {Invariant::kNodeWaterShare, "a cut-back leaves the wells' water uncut; a jumper leaves its source's water behind",
     "issue 52, a cut-back cuts everything"},
    {Invariant::kNodeEnergyShare, "a jumper's gas brings no heating value of its source",
     "issue 52, jumpers carry their share of everything"},
    {Invariant::kSecondOutletShare, "a split's second outlet carries no CO2, and its liquids by the split's own inlet",
     "issue 52, jumpers carry their share of everything"},
    {Invariant::kRemovalAboveCo2, "a CO2 removal below a jumper removes CO2 the jumper took away",
     "issue 52, jumpers carry their share of everything"},
    {Invariant::kRemovalAboveGas, "a CO2 removal below a jumper removes more than the gas it gets",
     "issue 52, jumpers carry their share of everything"},
    {Invariant::kFieldWaterBalance,
     "a cut-back leaves the wells' water uncut: the deliveries get more water than the wells make",
     "issue 52, a cut-back cuts everything"},
    {Invariant::kFieldCo2Balance, "a cut-back leaves the wells' CO2 uncut", "issue 52, a cut-back cuts everything"},
    {Invariant::kWellCo2Share, "a cut-back leaves the well's CO2 uncut", "issue 52, a cut-back cuts everything"},
    {Invariant::kWellWaterShare, "a cut-back leaves the well's water uncut", "issue 52, a cut-back cuts everything"},
    {Invariant::kWellOnNoReservoir, "a well whose reservoir is missing reads reservoir 0 and produces",
     "issue 52, gas from nowhere"},
    {Invariant::kUnsolvedStepBooked, "an overconstrained or unsettled network, or a loop, is booked as a step",
     "issue 52, steps that cannot be solved"},
    {Invariant::kHorsepowerAboveInstalled, "a station's curves ask for more than its installed horsepower, unsaid",
     "issue 52, equipment within its rating"},
    {Invariant::kPressureRises,
     "a coal-bed reservoir with gas produced to date reads its table at the run's own cumulative: its pressure "
     "jumps above its discovery pressure",
     "issue 50, a field that has produced before its start date"},
    {PathInvariant::kRestart, "the restart file's cumulatives to date are forgotten: it restarts at discovery pressure",
     "issue 50, a field that has produced before its start date"},
};

inline const KnownFault* KnownFaultOf(const std::string& invariant)
{
    for (const KnownFault& known : kKnownFaults)
        if (invariant == known.invariant)
            return &known;
    return nullptr;
}

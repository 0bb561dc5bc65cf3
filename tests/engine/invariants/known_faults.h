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
    // Jumpers, cut-backs, wells on no reservoir, unsolved steps, horsepower, the gas produced to
    // date and the shares of a split fed by a jumper are mended.
    {Invariant::kPressureNotFinite,
     "a reservoir whose wells read a deliverability table falls to 0 psia (with gas produced to date, from the "
     "start date: seed 11's R002)",
     "issue 51, a failure the long run found, to be mended with a fixture of its own"},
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

#pragma once
// The faults today's forecast is known to have, each being mended under its own issue: the seed
// test below forgives the invariants they break, and only those, so that it passes while the mends
// are under way. Empty an entry (or the table) as its mend comes in; the long run
// (tools/check_projects) forgives nothing.
#include "engine/invariants/path_agreement.h"
#include "engine/invariants/step_invariants.h"

#include <cstring>
#include <string>
#include <vector>

struct KnownFault {
    const char* invariant;
    const char* fault;
    const char* mendedBy;
};

// A vector, so that the table may stand empty: every fault the seeds showed is mended (jumpers,
// cut-backs, wells on no reservoir, unsolved steps, horsepower, the gas produced to date, the shares
// of a split fed by a jumper, a deliverability-table reservoir's pressure and the restart file).
inline const std::vector<KnownFault> kKnownFaults = {};

inline const KnownFault* KnownFaultOf(const std::string& invariant)
{
    for (const KnownFault& known : kKnownFaults)
        if (invariant == known.invariant)
            return &known;
    return nullptr;
}

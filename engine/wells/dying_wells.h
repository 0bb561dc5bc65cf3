#pragma once
// The wells that die within one solve of the network under the back pressure their own flow
// makes. A tubing well flows only while its wellhead pressure lets its inflow and tubing curves
// cross at a rate it can lift; a well its reservoir's deliverability curves rate flows only while
// its node stands below the reservoir's pressure. Above that pressure either gives nothing at all,
// not a little less. A well that alone lifts its node above that pressure has no answer: without
// it the node lies below and the well flows, with it the node lies above and the well dies, and
// the passes swing between the two to the pass limit. Such a well cannot sustain flow against the
// pressure its own flow makes: once it has died under its own flow again after it flowed once more
// without it, it is held shut in for the rest of that solve (a step's solve; the next step tries it
// again).

#include <string>

// Begins a solve: no well has flowed or died yet.
void BeginDyingWells();

// Whether the well died earlier in this solve and is held shut in for the rest of it.
bool WellHeldDead(int well);

// The solve of a producing well that can die under its own flow gave `rate` MMscf/d with its node
// at `nodePressure` psig; notes it for the passes after this one. Returns true when the well is
// held shut in from here on.
bool NoteDyingWellRate(int well, float rate, float nodePressure);

// The Status line of a well held shut in: its name, the node pressure its flow lifted its node to
// (at which it died) and the one it last flowed at. Empty for a well not held.
std::string DyingWellText(int well, const char* wellName, const char* nodeName);

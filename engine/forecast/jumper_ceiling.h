#pragma once
// The most a jumper may bring to its destination for the rest of a solve. A jumper's gas reaches
// the nodes below its destination as gas no cut-back can take (only the destination's own sources
// can be cut), so a jumper that fills its destination's room while a node further down has less
// leaves that node unable to cut back: the network would be refused as overconstrained though a
// smaller jumper rate balances it. Such a cut lowers the jumpers whose gas reaches the node by what
// it could not take, and holds them at most there until the solve ends.
#include "engine/forecast/jumper_control.h"

// Forgets every ceiling: each solve finds its own, whatever the solve before it found.
void ForgetJumperCeilings();

// The ceiling of the jumper at (level, node) while it sends to `destination`; negative when it has
// none.
float JumperCeiling(int level, int node, JumperEnd destination);

// The cut-back at (cutLevel, cutNode) fell `shortfall` MMscf/d short of what its sources could give.
// Lowers the jumpers whose gas reaches that node through their destination's outlets by that much
// between them, in proportion to their rates, and holds each at its lowered rate. False when no
// jumper that moves gas reaches the node: then the network is truly overconstrained.
bool LowerJumpersAbove(int cutLevel, int cutNode, double shortfall);

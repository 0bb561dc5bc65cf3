#pragma once
// The rate-time wells shut in against their node within one solve of the network. A rate-time
// well flows its scheduled rate while its node is below its separator pressure and is shut in
// above it. A well that alone lifts its node above its separator pressure would otherwise flow on
// one pass (its node below without it), be shut in on the next (its node above with it) and flip
// so to the pass limit. Once it has flowed and then been shut in within a solve, it stays shut in
// for the rest of that solve: its rate would hold its node above its separator pressure, which is
// what the shut-in rule says it cannot flow against.

// Begins a solve: no rate-time well has flowed or been shut in yet.
void BeginRateStreamShutIns();

// Whether the rate-time well is shut in, its node's pressure being `nodeAbove` its separator
// pressure now; notes the well's state for the passes after this one.
bool RateStreamShutIn(int well, bool nodeAbove);

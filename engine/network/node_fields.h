#pragma once
// The entries of a node's NodeBlock slot that the network evaluation reads and writes under names
// of their own (the block keeps them as engine work values). The network pass, the run logs and
// the level balances read the same entries through these functions.
#include "model/store/data_store.h"

inline float& NodePressure(NodeBlock& b, int n) { return b.inletPressure[n]; }  // the node pressure now
inline float& NodeStepCapacity(NodeBlock& b, int n) { return b.capacity[n]; }
inline float& NodeFuelUsed(NodeBlock& b, int n) { return b.losses[n]; }  // inlet - outlet (+ flared)
inline float& NodeFlared(NodeBlock& b, int n) { return b.engineWork[n][0]; }
inline float& NodeCo2Offset(NodeBlock& b, int n) { return b.engineWork[n][1]; }
inline float& NodeLastCut(NodeBlock& b, int n) { return b.engineWork[n][2]; }
// What the node's evaluation burnt (GASUSE and VARFUEL) and shrank of the gas it passed on; with
// the flared gas these are what the level balances charge, so the two follow one rule.
inline float& NodeFuelBurnt(NodeBlock& b, int n) { return b.engineWork[n][3]; }
inline float& NodeShrunk(NodeBlock& b, int n) { return b.engineWork[n][4]; }
inline float& NodeLastExcess(NodeBlock& b, int n) { return b.evaluationWork[n]; }
// The inlet of the first evaluation in a pass: the network pass sets it to -1.0 before the refresh
// and the node's first balance records its uncut inlet there (the node log's delivered gas).
inline float& NodeFirstInlet(NodeBlock& b, int n) { return b.deliveredGas[n]; }
inline float& NodeEnergyRate(NodeBlock& b, int n) { return b.heatingValueRate[n]; }
inline float& NodeInterpolationStatus(NodeBlock& b, int n) { return b.pressureWork[n]; }
inline float& NodeSplitRowUsed(NodeBlock& b, int n) { return b.splitWork[n]; }
inline float& NodeJumperOutflow(NodeBlock& b, int n) { return b.jumperRateSent[n]; }
inline float& NodeJumperInflow(NodeBlock& b, int n) { return b.jumperRateReceived[n]; }

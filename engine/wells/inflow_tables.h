#pragma once
// The 25-point inflow tables of a well's reservoir connections in the shared work block, and the
// well's combined table (rates summed over the connections at common pressures).

// Injection tables for `well`: each connection's pressures from twice the highest initial
// reservoir pressure (or twice `ftp` when that is higher) down to its reservoir's pressure, the
// rates by the pressure-squared equation (negative: into the reservoir).
void BuildSingleWellInflow(int well, float ftp);

// Production tables for `well`: each connection's pressures from its reservoir pressure down to 0
// and the rates by the well's model (C and n or A and B at the bottom hole for one connection,
// otherwise the pseudo-pressure equation on every connection).
void BuildWellInflow(int well);

// True for the bottom-hole models (C and n, A and B, well test), whose table BuildWellInflow builds
// from the well's first connection alone, whatever the connections.
bool InflowTableOfFirstZoneOnly(int well);

// Sums `count` connection tables of the work block into one table at common pressures: the axis of
// the connection reaching highest, the others resampled onto it. A production table whose sum
// crosses zero below the top is given a new axis from that zero-rate pressure down to 0; an
// injection table (every sum at or below zero) keeps its axis.
void CombineInflowTables(int count, float* pressuresOut, float* ratesOut);

#pragma once
// The split of a well's gas rate among its reservoir connections: each connection's share word
// (Mscf/d) in the well's completion record.

struct WellCompletion;

// A well's connections: its zone list up to the first index below 0, at most 11.
int ListedConnections(const WellCompletion& completion);

// Sets the shares so that they add up to `rate` MMscf/d: one connection takes it all; several
// keep their proportions (their shares summing to 0 stay unchanged; a negative sum, an
// injection, spreads the difference evenly). Where some shares flow against the rate's sign
// (crossflow), those stay and the shares of the rate's sign take the difference in proportion.
void SetWellReservoirShares(int well, float rate);

// Every share of the well times `factor`.
void ScaleWellShares(int well, float factor);

// In every well, the share of each connection to `reservoir` times `factor`.
void ScaleReservoirShares(int reservoir, float factor);

// The well's gas rate (MMscf/d) := the sum of its shares / 1000; returned. 0 without connections.
float SumWellShares(int well);

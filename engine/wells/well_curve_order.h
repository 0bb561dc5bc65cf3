#pragma once
// Tidying of a well's deliverability curves after an import; their order by key, which the reader
// keeps too, is the store's (well_curves.h).
#include "model/store/well_curves.h"

// After an import: orders the curves by key, largest first; merges curves of equal key into one
// (the later one's points appended, at most 15, ordered by rate, largest first; the later curves
// move down and the freed slots are cleared); erases every point whose pressure is 0; then orders
// each curve's points by pressure, largest first, and removes repeated points.
void SortDeliverabilityCurves(int well);

#pragma once
// The order of a well's deliverability curves (each curve: a flowing tubing pressure key PSEP, a
// point count, and per point a reservoir pressure and a gas rate). The reader and the well dialog
// both keep the curves in this order, so that a project read and a dialog closed without an edit
// hold the same curves in the same slots.

// Exchanges curves a and b of a well: keys, point counts and every point slot.
void SwapWellCurves(int well, int a, int b);

// Orders the well's curves by key, largest first; curves with equal keys keep their order. Every
// well is ordered, whatever its index.
void SortWellCurves(int well);

// Clears curve `curve` of a well: key, point count and points.
void ClearWellCurve(int well, int curve);

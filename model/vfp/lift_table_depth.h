#pragma once
// Where a lift-table well's tubing ends. The table's pressures are scaled from the table's datum to
// the tubing's depth, so the well's own WELLDEPTH is its tubing depth; a well without one stands
// at the table's datum, where the pressures hold as they are. The project reader and the well
// dialog apply it alike, so that a well edited in the running program acts as it does once saved
// and read again.

// The datum depth of a lift-table well that has no WELLDEPTH of its own, or 0 for any other well.
float LiftTableDatumDepth(int well);

// A lift-table well's tubing (measured and vertical depth) takes its WELLDEPTH, or without one its
// table's datum. Nothing for a well of another model, or one with neither depth.
void TubingDepthFromWellDepth(int well);

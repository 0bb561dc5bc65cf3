#pragma once
// Beyond its last rate a lift table has no data: the look-up carries the curve on from its last
// interval, so a well solved to a rate out there gets a confident answer that nothing in its data
// supports. The Status window is told, once per well and forecast step.
#include "model/store/vfp_table.h"

// The highest rate of the table: of its gas rates (Mscf/d) for a gas-rate table, of its liquid
// rates (bbl/d) for a liquid-rate one; 0 for an empty axis.
double LiftTableTopRate(const VfpTable& table);

// The solve of `well` gave a gas rate of `gasRate` Mscf/d with `liquidRate` bbl/d of oil and
// water: when the well's lift table stops short of that rate (its gas rate, or its liquid rate for
// a liquid-rate table), the Status window shows "<well>: rate beyond the lift table: 49.04
// MMscf/d, table up to 20.00 MMscf/d", at most once for the well at the forecast's current time.
void NoteRateBeyondLiftTable(int well, double gasRate, double liquidRate);

// A forecast run starts: every well may be noted again.
void ForgetRateBeyondLiftTableNotes();

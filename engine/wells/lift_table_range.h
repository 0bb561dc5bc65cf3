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

// The solve of `well` against its lift table, at a wellhead pressure of `wellheadPressure`, gave
// `gasRate` Mscf/d with `oilRate` and `waterRate` bbl/d (`liquidsBooked`: the liquids count for a
// liquid-rate table). Kept, in place of the well's earlier solves, until SayLiftTableRanges: the
// network's passes solve each well at a score of trial pressures, and the network may hold the
// well below its solve's rate (its maximum, a cut-back).
void NoteLiftTableSolve(int well, double wellheadPressure, double gasRate, double oilRate, double waterRate,
                        bool liquidsBooked);

// For each well noted since the last call, at the rate it flows: its solve's rate, or the rate
// booked for one of its wells when the network holds it lower (its liquids in the same share):
// NoteRateBeyondLiftTable, then the lift table's lines for an axis queried far beyond the table
// ("<well>: A rate (77974.391) was just requested way outside the table boundaries"). Forgets the
// wells noted.
void SayLiftTableRanges();

// A forecast run starts: every well may be noted again.
void ForgetRateBeyondLiftTableNotes();

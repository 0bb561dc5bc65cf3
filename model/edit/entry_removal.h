#pragma once
// Taking one well, reservoir or node out of the structure-of-arrays blocks: every later entry of
// every per-entry array (the block itself, its curves and tables, and the arrays kept beside it)
// moves down one place, and the slot at `count - 1` is left zero-filled: it owns no record or table
// any more and keeps nothing of the entry that moved out of it. Only data moves: the callers free
// what the removed entry owned first, then renumber the references held elsewhere, lower the count
// and give the spare slot its defaults.

// The well at `well` of `count` wells: the WellBlock, its curves, its rate-time table, its lift
// table pointer and the name of its lift-table file.
void RemoveWellEntry(int well, int count);

// The reservoir at `reservoir` of `count`: the ReservoirBlock and its gas table record.
void RemoveReservoirEntry(int reservoir, int count);

// The node at `node` of `count` on `level`: the NodeBlock (its equipment record pointer and kind
// tag with it) and its performance curves.
void RemoveNodeEntry(int level, int node, int count);

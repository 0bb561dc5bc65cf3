#pragma once
// The performance table a compressor, pipeline or jumper node takes from its equipment record: the
// machine and its ranges, or the line's data. Opening a project gives every such node read without
// curves its table, and a node whose last curve is deleted takes it at once, so that the forecast
// never depends on whether the equipment dialog was confirmed or the project read again.

// True when the node holds an equipment record whose table the engine can build (a compressor,
// pipeline or jumper record, with the build registered in the store hooks).
bool HasEquipmentTable(int level, int node);

// Builds the node's curves from its equipment record by the equipment dialogs' own code (the store
// hooks), overwriting the curves it has. The compressor's build widens its record's rate minimum
// and steps to what the table needs; the record keeps the values it had, so that a project saved
// afterwards writes its lines as they were (the widening gives the same steps again on every
// build). False, with nothing changed, when the node has no such record.
bool BuildEquipmentTable(int level, int node);

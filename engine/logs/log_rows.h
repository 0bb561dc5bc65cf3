#pragma once
// The header lines and rows of the run logs, formatted from the blocks as they stand. Rows of the
// well, node, reservoir and balance logs have exactly their fixed lengths (run_logs.h).
#include "model/store/records.h"

#include <string>
#include <string_view>

extern const std::string_view kWellLogHeader;
extern const std::string_view kNodeLogHeader;
extern const std::string_view kReservoirLogHeader;
extern const std::string_view kBalanceLogHeader;

// Rows for the state now, appended to `out`; `date` is the "MM/DD/YYYY" text of the current time.
void AppendWellLogRow(std::string& out, int well, double time, std::string_view date);
void AppendNodeLogRow(std::string& out, int level, int node, double time, std::string_view date);
void AppendReservoirLogRow(std::string& out, int reservoir, double time, std::string_view date);
void AppendLevelBalanceRow(std::string& out, int level, double time, std::string_view date);
// The time and date every composition row of a block begins with.
std::string CompositionRowLead(double time, std::string_view date);
// The ten logged components of a composition as a composition row ends with them ("\t%10.4g"
// each, then the line end).
std::string CompositionValuesText(const CompositionRecord& composition);
// A composition row, "Well" or "Node" by `kind`, after the block's `lead` (CompositionRowLead) and
// ending with the `values` of its composition (CompositionValuesText).
void AppendCompositionLogRow(std::string& out, std::string_view lead, std::string_view kind, int index,
                             const char* name, std::string_view values);

// One row as its own text (the writers above append to a step's buffer instead).
std::string WellLogRow(int well, double time, std::string_view date);
std::string NodeLogRow(int level, int node, double time, std::string_view date);
std::string ReservoirLogRow(int reservoir, double time, std::string_view date);
std::string LevelBalanceRow(int level, double time, std::string_view date);

// A name field's text: at most 31 characters, stopping at its NUL (the slot may lack one).
std::string_view LogName(const char* field);

#pragma once
// The hydraulics library writes what went wrong in a traverse (a correlation that did not converge,
// most often) to its error report, a file the user never looks at unless told. The bridge counts
// the traverses that wrote to it, and the step driver says after each step how many there were and
// where their detail is. Each pass of a solve starts the count again: the line tells of the
// traverses the solve that is booked took, not of the trial states of the passes before it; a
// tubing traverse counts once however often the pass takes it.
#include <cstdint>
#include <string>

// The file the library's error report is appended to: the file the environment variable
// TAVIK_ERROR_REPORT names (none, "", when it is set empty), else "tavik_errors.txt" in the work
// folder, or in the system's temporary folder when no work folder is set.
std::string HydraulicsErrorReportPath();

// The report's size in bytes (0 while it does not exist): a traverse that grows it wrote to it.
std::uintmax_t HydraulicsErrorReportSize(const std::string& path);

// Counts one traverse that wrote to the error report.
void CountReportedTraverse();

// Traverses counted since the count was last taken (the tubing traverses the bridge noted, each
// once); taking it starts the count again at 0.
int TakeReportedTraverseCount();

// One Status line when traverses wrote to the error report since the count was last taken: how
// many, in `when` ("this step"), and where their detail is. The count then starts again.
void SayReportedTraverses(const char* when);

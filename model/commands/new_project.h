#pragma once
// The frame's New command, headless: the smallest project (one well on one reservoir, two nodes on
// level 1 flowing to one on level 2), with no file, solved as an opened project is.

// The start date of a new project.
inline constexpr const char* kNewProjectStartDate = "12/31/2010";

// Resets the model to a new project and a fresh run, gives the well tubing data and a place on
// the production plot, lays the items out apart, dates it kNewProjectStartDate and runs the
// opening solves (RunOpeningSolves). The project then has no file and no unsaved changes.
void NewProjectCommand();

#pragma once
// One fuzz input read as a project file: written to a file in the scratch folder (fuzz_scratch.h,
// which also holds an INCLUDE file and lift tables for the input to name), read into a new project
// (leniently when its size is odd, so both reads are tried) and checked against the model's
// invariants. For the step target, the opening solves and a month's step then run on what was
// read, after which the invariants must still hold. A project that was read is saved (before any
// step), the save read back and saved again: the two saves must be the same text, and the second
// read within the invariants too. The step costs far more than the read (the well and pipe
// hydraulics of every well): it has a target of its own, so that the reader's target keeps its
// pace.
//
// One input costs what reading it costs: the store is allocated once, the scratch file is kept
// open and rewritten in place, message boxes are answered without being recorded, and what an
// input made beyond a new project (node records, lift tables, network levels above the fifth, the
// step's snapshot, the open run logs) is given back after it, so that every input frees what it
// allocated (libFuzzer's leak check then has nothing to chase). The first five levels stay
// allocated: allocating a level under AddressSanitizer costs far more than a new project's
// clearing of a kept one.
#include <string>
#include <string_view>

// Allocates the store, installs the engine's hooks and the silent message boxes, and puts the run
// logs in the scratch folder; once, before the first input.
void PrepareProjectInputs();

enum class InputSteps { None, AMonth };

// Reads one input; the first invariant it broke, or an empty text.
std::string ReadProjectInput(std::string_view bytes, InputSteps steps);

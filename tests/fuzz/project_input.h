#pragma once
// One fuzz input read as a project file, as the fuzzer and the replay of its findings both read
// it: written to a scratch file, read into a new project (leniently when its size is odd, so both
// reads are tried), checked against the model's invariants, and saved.
//
// One input costs what reading it costs: the store is allocated once, the scratch file is kept
// open and rewritten in place, message boxes are answered without being recorded, and what an
// input made beyond a new project (node records, lift tables, network levels above the fifth) is
// given back after it, so that every input frees what it allocated (libFuzzer's leak check then
// has nothing to chase). The first five levels stay allocated: allocating a level under
// AddressSanitizer costs far more than a new project's clearing of a kept one.
#include <string>
#include <string_view>

// Allocates the store and installs the silent message boxes; once, before the first input.
void PrepareProjectInputs();

// Reads one input; the first invariant it broke, or an empty text.
std::string ReadProjectInput(std::string_view bytes);

// libFuzzer entry: any bytes as a project file. The read must not crash, must leave the model within
// its invariants, and what it read must save and read back as the same project (project_input.h).
// Built twice: project_reader_fuzzer reads; project_step_fuzzer (KORVANE_FUZZ_STEP) also solves
// what it read and steps it a month. Run, for example:
//   project_reader_fuzzer -max_len=300000 corpus/ ../examples/ ../tests/data/projects/ ../tests/fuzz/seeds/projects/
#include "tests/fuzz/project_input.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareProjectInputs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
#ifdef KORVANE_FUZZ_STEP
    constexpr InputSteps kSteps = InputSteps::AMonth;
#else
    constexpr InputSteps kSteps = InputSteps::None;
#endif
    const std::string violation = ReadProjectInput({reinterpret_cast<const char*>(data), size}, kSteps);
    if (!violation.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", violation.c_str());
        std::abort();
    }
    return 0;
}

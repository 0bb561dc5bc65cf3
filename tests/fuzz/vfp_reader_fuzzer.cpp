// libFuzzer entry: any bytes as a lift-table file. The parse must not crash, and a table it takes
// must hold axes within their capacities, finite numbers and as many rows as its axes call for;
// a lift look-up on a taken table must give a finite pressure or none. Run, for example:
//   vfp_reader_fuzzer -max_len=200000 corpus/ ../examples/deep_well_lift.vfp ../tests/data/projects/
#include "model/vfp/vfp_reader.h"
#include "tests/fuzz/vfp_table_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static VfpTable table;
    table = VfpTable{};
    const bool taken = ParseVfpText({reinterpret_cast<const char*>(data), size}, table);
    if (const std::string violation = CheckVfpTable(table, taken); !violation.empty()) {
        std::fprintf(stderr, "lift table broken: %s\n", violation.c_str());
        std::abort();
    }
    return 0;
}

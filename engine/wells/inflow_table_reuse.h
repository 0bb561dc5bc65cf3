#pragma once
// The production inflow tables of each well built in the running step. The passes of a step read
// a well's tables many times (its solve, its shares when it is held or cut back, its back
// pressure) while its reservoirs stand still; a build whose inputs are those of the well's last
// build in the step copies that build's work block instead of working the equations again.
// Inputs are compared bit for bit, so a kept table is the table a build gives.
#include "model/store/capacities.h"

#include <array>
#include <cstdint>
#include <vector>

class InflowTableReuse {
public:
    // A forecast step starts: builds are remembered and reused until Stop. Outside a step every
    // build works the equations.
    void Start();
    void Stop();
    // The work block of the build of `well` remembered with exactly `inputs` in this step, or null.
    const float* Find(int well, const std::vector<std::uint32_t>& inputs) const;
    void Remember(int well, const std::vector<std::uint32_t>& inputs, const float* work);
    // Drops every build.
    void Forget();
    // Builds answered from the table since the process started.
    std::uint64_t Reused() const { return m_reused; }

private:
    struct Entry {
        std::vector<std::uint32_t> inputs;
        std::array<float, kWellInflowWorkWords> work{};
        bool known = false;
    };
    std::vector<Entry> m_wells;
    bool m_active = false;
    mutable std::uint64_t m_reused = 0;
};

// The builds of the running step (one forecast at a time, on one thread).
InflowTableReuse& InflowTablesOfStep();

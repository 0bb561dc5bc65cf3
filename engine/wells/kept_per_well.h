#pragma once
// One answer per well kept through a forecast step under the exact inputs it was worked out from:
// the passes of a step ask again and again for answers whose inputs have not moved. An answer is
// given back only for the same inputs bit for bit, so it is the answer the work would give; a
// well asked with other inputs has its kept answer replaced.
#include "engine/bridge/reuse_switch.h"
#include "model/store/capacities.h"

#include <cstdint>
#include <utility>
#include <vector>

template <typename Answer>
class KeptPerWell {
public:
    // A forecast step starts: answers are kept and given back until Stop (unless the kept-answers
    // switch is off). Outside a step every answer is worked out.
    void Start()
    {
        Forget();
        m_active = KeptAnswersUsed();
    }
    void Stop()
    {
        Forget();
        m_active = false;
    }
    // The answer of `well` kept with exactly `inputs` in this step, or null.
    const Answer* Find(int well, const std::vector<std::uint32_t>& inputs) const
    {
        if (!m_active || well < 0 || static_cast<std::size_t>(well) >= m_wells.size())
            return nullptr;
        const Entry& entry = m_wells[static_cast<std::size_t>(well)];
        if (!entry.known || entry.inputs != inputs)
            return nullptr;
        ++m_reused;
        return &entry.answer;
    }
    void Remember(int well, std::vector<std::uint32_t> inputs, const Answer& answer)
    {
        if (!m_active || well < 0 || well >= kMaxWells)
            return;
        if (static_cast<std::size_t>(well) >= m_wells.size())
            m_wells.resize(static_cast<std::size_t>(well) + 1);
        Entry& entry = m_wells[static_cast<std::size_t>(well)];
        entry.inputs = std::move(inputs);
        entry.answer = answer;
        entry.known = true;
    }
    // A new step: every answer is worked out afresh.
    void Forget()
    {
        for (Entry& entry : m_wells)
            entry.known = false;
    }
    // Answers given back since the process started.
    std::uint64_t Reused() const { return m_reused; }

private:
    struct Entry {
        std::vector<std::uint32_t> inputs;
        Answer answer{};
        bool known = false;
    };
    std::vector<Entry> m_wells;
    bool m_active = false;
    mutable std::uint64_t m_reused = 0;
};

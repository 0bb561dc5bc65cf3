#include "engine/wells/inflow_table_reuse.h"

#include "engine/bridge/reuse_switch.h"

#include <algorithm>

void InflowTableReuse::Start()
{
    Forget();
    m_active = KeptAnswersUsed();
}

void InflowTableReuse::Stop()
{
    Forget();
    m_active = false;
}

const float* InflowTableReuse::Find(int well, const std::vector<std::uint32_t>& inputs) const
{
    if (!m_active || well < 0 || static_cast<std::size_t>(well) >= m_wells.size())
        return nullptr;
    const Entry& entry = m_wells[static_cast<std::size_t>(well)];
    if (!entry.known || entry.inputs != inputs)
        return nullptr;
    ++m_reused;
    return entry.work.data();
}

void InflowTableReuse::Remember(int well, const std::vector<std::uint32_t>& inputs, const float* work)
{
    if (!m_active || well < 0 || well >= kMaxWells)
        return;
    if (static_cast<std::size_t>(well) >= m_wells.size())
        m_wells.resize(static_cast<std::size_t>(well) + 1);
    Entry& entry = m_wells[static_cast<std::size_t>(well)];
    entry.inputs = inputs;
    std::copy_n(work, kWellInflowWorkWords, entry.work.begin());
    entry.known = true;
}

void InflowTableReuse::Forget()
{
    for (Entry& entry : m_wells)
        entry.known = false;
}

InflowTableReuse& InflowTablesOfStep()
{
    static InflowTableReuse tables;
    return tables;
}

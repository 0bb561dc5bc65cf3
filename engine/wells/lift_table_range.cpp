#include "engine/wells/lift_table_range.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kMscfPerMmscf = 1000.0;

// The forecast time at which each well was last noted; NaN for none.
std::vector<float>& NotedTimes()
{
    static std::vector<float> times;
    return times;
}

double TopOf(const double* axis, int count)
{
    if (count < 1 || count > kVfpAxisValues)
        return 0.0;
    return *std::max_element(axis, axis + count);
}

}  // namespace

double LiftTableTopRate(const VfpTable& table)
{
    return table.rateKind != 0 ? TopOf(table.qgas, table.countQgas) : TopOf(table.qliq, table.countQliq);
}

void NoteRateBeyondLiftTable(int well, double gasRate, double liquidRate)
{
    if (!IsWellSlot(well) || g_WellVfpTables[well] == nullptr)
        return;
    const VfpTable& table = *g_WellVfpTables[well];
    const bool gasTable = table.rateKind != 0;
    const double rate = gasTable ? gasRate : liquidRate;
    const double top = LiftTableTopRate(table);
    if (!(top > 0.0) || !(rate > top))
        return;
    std::vector<float>& noted = NotedTimes();
    if (noted.size() <= static_cast<std::size_t>(well))
        noted.resize(static_cast<std::size_t>(well) + 1, std::nanf(""));
    float& last = noted[static_cast<std::size_t>(well)];
    if (last == g_CurrentTime)
        return;
    last = g_CurrentTime;
    const std::string name(FieldText(g_WellBlock->name[well]));
    if (gasTable)
        AddStatusMessage(FormatText("%s: rate beyond the lift table: %.2f MMscf/d, table up to %.2f MMscf/d",
                                    name.c_str(), rate / kMscfPerMmscf, top / kMscfPerMmscf));
    else
        AddStatusMessage(FormatText("%s: rate beyond the lift table: %.1f bbl/d of liquid, table up to %.1f bbl/d",
                                    name.c_str(), rate, top));
}

void ForgetRateBeyondLiftTableNotes() { NotedTimes().clear(); }

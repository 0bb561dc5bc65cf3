#include "engine/wells/lift_table_range.h"

#include "engine/bridge/bottom_hole_pressure.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cmath>
#include <map>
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

// A well's latest solve against its lift table.
struct LiftTableSolve {
    double wellheadPressure = 0.0;
    double gasRate = 0.0;  // Mscf/d
    double oilRate = 0.0;  // bbl/d
    double waterRate = 0.0;
    bool liquidsBooked = false;
};

// By well, in well order.
std::map<int, LiftTableSolve>& Solves()
{
    static std::map<int, LiftTableSolve> solves;
    return solves;
}

// The rate, Mscf/d, booked for one of the well's wells.
double BookedRatePerWell(int well)
{
    const double wells = std::fabs(static_cast<double>(g_WellBlock->numWells[well]));
    const double booked = std::max(static_cast<double>(g_WellBlock->gasRate[well]), 0.0) * kMscfPerMmscf;
    return wells > 0.0 ? booked / wells : booked;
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

void NoteLiftTableSolve(int well, double wellheadPressure, double gasRate, double oilRate, double waterRate,
                        bool liquidsBooked)
{
    if (!IsWellSlot(well) || g_WellVfpTables[well] == nullptr)
        return;
    Solves()[well] = {wellheadPressure, gasRate, oilRate, waterRate, liquidsBooked};
}

void SayLiftTableRanges()
{
    for (const auto& [well, solve] : Solves()) {
        if (!IsWellSlot(well) || g_WellVfpTables[well] == nullptr)
            continue;
        // The network may hold the well below what its solve gave; the lift table is read at the
        // rate the well flows, its liquids in the share of its gas.
        double rate = solve.gasRate;
        double share = 1.0;
        const double booked = BookedRatePerWell(well);
        if (booked < rate) {
            share = rate > 0.0 ? booked / rate : 0.0;
            rate = booked;
        }
        const double oil = solve.oilRate * share;
        const double water = solve.waterRate * share;
        if (!(rate > 0.0))
            continue;
        NoteRateBeyondLiftTable(well, rate, solve.liquidsBooked ? oil + water : 0.0);
        const std::string name(FieldText(g_WellBlock->name[well]));
        for (const std::string& line : LiftTableWarningsAt(well, solve.wellheadPressure, rate, oil, water))
            AddStatusMessage(name + ": " + line);
    }
    Solves().clear();
}

void ForgetRateBeyondLiftTableNotes()
{
    NotedTimes().clear();
    Solves().clear();
}

#include "model/files/builtin_well_tables.h"

#include "model/files/line_scan.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <string>

namespace {

// Client data: "CODE\tC\tn" and "CODE\tpressure\tgas in place". None ships.
constexpr std::span<const char* const> kDeliverabilityEntries{};
constexpr std::span<const char* const> kReservoirEntries{};

constexpr float kTableGasInPlaceScale = 1000.0f;  // the table's gas in place over OGIPMMCF

}  // namespace

std::span<const char* const> BuiltInDeliverabilityEntries() { return kDeliverabilityEntries; }

std::span<const char* const> BuiltInReservoirEntries() { return kReservoirEntries; }

std::optional<BuiltInWellValues> LookUpBuiltInWell(std::span<const char* const> entries, std::string_view name)
{
    for (const char* entry : entries) {
        if (!entry)
            continue;
        const std::string_view text(entry);
        const std::size_t tab = text.find('\t');
        if (tab == std::string_view::npos || text.substr(0, tab) != name)
            continue;
        BuiltInWellValues values;
        const std::string numbers(text.substr(tab + 1));
        if (ScanLine(numbers.c_str(), "%f %f", &values.first, &values.second) == 2)
            return values;
    }
    return std::nullopt;
}

bool ApplyBuiltInDeliverabilityTable(int well, std::span<const char* const> entries)
{
    if (!g_WellBlock || !IsWellSlot(well))
        return false;
    const std::optional<BuiltInWellValues> values = LookUpBuiltInWell(entries, FieldText(g_WellBlock->name[well]));
    if (!values)
        return false;
    g_WellBlock->cFactor[well] = values->first;
    g_WellBlock->nFactor[well] = values->second;
    return true;
}

bool ApplyBuiltInReservoirTable(int reservoir, int well, std::span<const char* const> entries)
{
    if (!g_WellBlock || !g_ReservoirBlock || !IsWellSlot(well) || !IsReservoirSlot(reservoir))
        return false;
    const std::string_view name = FieldText(g_WellBlock->name[well]);
    const std::optional<BuiltInWellValues> values = LookUpBuiltInWell(entries, name);
    if (!values)
        return false;
    ReservoirBlock& r = *g_ReservoirBlock;
    CopyName(r.name[reservoir], kNameLength, name);
    r.prsRes[reservoir] = r.currentPressure[reservoir] = values->first;
    r.ogipMmcf[reservoir] = values->second / kTableGasInPlaceScale;
    g_WellBlock->firstReservoir[well] = reservoir;
    WellCompletion& c = g_WellBlock->completion[well];
    std::fill(std::begin(c.zone), std::end(c.zone), -1);
    c.zone[0] = reservoir;
    return true;
}

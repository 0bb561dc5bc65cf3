#include "model/settings/development_form.h"

#include "model/store/data_store.h"
#include "model/store/field_ranges.h"
#include "model/store/object_lookup.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace {

constexpr const char* kCaption = "Korvane Avoiding a problem Warning";

int EntryCount(const DevelopQueue& queue) { return std::clamp(queue.entryCount, 0, kMaxDevelopEntries); }

int Refuse(const std::string& text)
{
    ShowMessageBox(text, kCaption, BoxOk);
    return -1;
}

// The shortest text that reads back as `value`.
std::string ExactText(float value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : FormatText("%g", static_cast<double>(value));
}

}  // namespace

std::string DevelopEntryText(const DevelopQueue& queue, int entry)
{
    if (entry < 0 || entry >= EntryCount(queue))
        return {};
    std::string text;
    const int names = std::clamp(queue.nameCount[entry], 0, kMaxDevelopNames);
    for (int i = 0; i < names; ++i) {
        if (i > 0)
            text += ", ";
        text += FieldText(queue.name[entry][i]);
    }
    return text;
}

int AddDevelopEntry(DevelopQueue& queue, int position, const std::vector<std::string>& wells, bool nodeListSelected,
                    const std::string& node)
{
    if (wells.empty() && !nodeListSelected)
        return Refuse("Please Select an item to Add");
    if (wells.empty() && node.empty())
        return Refuse("Please Select a well to Add");
    if (wells.size() > static_cast<std::size_t>(kMaxDevelopNames))
        return Refuse("One entry of the drilling order holds at most " + std::to_string(kMaxDevelopNames)
                      + " wells; select fewer wells.");
    const int count = EntryCount(queue);
    if (count >= kMaxDevelopEntries)
        return Refuse("The drilling order holds at most " + std::to_string(kMaxDevelopEntries)
                      + " entries; remove one before adding another.");

    const int next = std::clamp(queue.nextEntry, 0, count);
    int at = position >= 0 && position < count ? position : count;
    at = std::max(at, next);
    for (int e = count; e > at; --e) {
        queue.nameCount[e] = queue.nameCount[e - 1];
        std::memcpy(queue.name[e], queue.name[e - 1], sizeof queue.name[e]);
    }
    std::memset(queue.name[at], 0, sizeof queue.name[at]);
    const std::vector<std::string> names = wells.empty() ? std::vector<std::string>{node} : wells;
    for (std::size_t i = 0; i < names.size(); ++i)
        CopyName(queue.name[at][i], kNameLength, names[i]);
    queue.nameCount[at] = static_cast<int>(names.size());
    queue.entryCount = count + 1;
    return at;
}

bool RemoveDevelopEntry(DevelopQueue& queue, int position)
{
    const int count = EntryCount(queue);
    if (position < 0 || position >= count)
        return false;
    for (int e = position; e + 1 < count; ++e) {
        queue.nameCount[e] = queue.nameCount[e + 1];
        std::memcpy(queue.name[e], queue.name[e + 1], sizeof queue.name[e]);
    }
    queue.nameCount[count - 1] = 0;
    std::memset(queue.name[count - 1], 0, sizeof queue.name[count - 1]);
    queue.entryCount = count - 1;
    if (position < queue.nextEntry)
        --queue.nextEntry;
    queue.nextEntry = std::clamp(queue.nextEntry, 0, queue.entryCount);
    return true;
}

BoxRange DemandScheduleCell()
{
    BoxRange range;
    range.least = 0.0;
    range.whenEmpty = 0.0;
    return range;
}

BoxRange DemandYearCell()
{
    BoxRange range = GeneralFieldRange(GeneralField::DemandYears);
    range.whenEmpty = 0.0;
    return range;
}

DevelopmentForm CurrentDevelopmentForm()
{
    DevelopmentForm form;
    form.autoDevelop = g_AutoDevelop != 0;
    form.swingCapacity = g_DemandMode != 0;
    if (IsNodeInUse(g_ContractLevel, g_ContractNode))
        form.demandNode = NodeNameAt(g_ContractLevel, g_ContractNode);
    const int rows = std::clamp(g_DemandCurve.rowCount, 0, kDemandRows);
    for (int r = 0; r < rows; ++r)
        form.demandRows.push_back({ExactText(g_DemandCurve.years[r]), ExactText(g_DemandCurve.rate[r])});
    form.queue = g_DevelopQueue;
    return form;
}

std::vector<std::string> DemandScheduleRefusals(const std::vector<EntryRow>& rows)
{
    std::vector<std::string> refusals;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const struct {
            const char* column;
            const std::string* text;
            BoxRange range;
        } cells[] = {{"Year", &rows[r].first, DemandYearCell()},
                     {"Rate (MM/d)", &rows[r].second, DemandScheduleCell()}};
        for (const auto& [column, text, range] : cells)
            if (const BoxEntry entry = ReadBoxEntry(*text, range); !entry.value)
                refusals.push_back(BoxRefusal(FormatText("%s, row %zu", column, r + 1), *text, entry.problem));
    }
    return refusals;
}

bool StoreDevelopmentForm(const DevelopmentForm& form)
{
    if (const std::vector<std::string> refusals = DemandScheduleRefusals(form.demandRows); !refusals.empty()) {
        RefuseBoxEntries(refusals);
        return false;
    }
    g_AutoDevelop = form.autoDevelop ? 1 : 0;
    g_DemandMode = form.swingCapacity ? 1 : 0;
    const ObjectRef node = LookupObject(TrimmedText(form.demandNode), ObjectNode);
    if (node.kind == ObjectNode) {
        g_CurrentLevel = g_ContractLevel = node.level;
        g_CurrentNode = g_ContractNode = node.index;
    }

    std::vector<std::pair<float, float>> rows;
    for (const EntryRow& row : form.demandRows)
        if (!IsBlankCell(row.first) && rows.size() < static_cast<std::size_t>(kDemandRows))
            rows.emplace_back(static_cast<float>(*ReadBoxEntry(row.first, DemandYearCell()).value),
                              static_cast<float>(*ReadBoxEntry(row.second, DemandScheduleCell()).value));
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t r = 0; r < rows.size(); ++r) {
        g_DemandCurve.years[r] = rows[r].first;
        g_DemandCurve.rate[r] = rows[r].second;
    }
    g_DemandCurve.rowCount = static_cast<int>(rows.size());

    g_DevelopQueue = form.queue;
    MarkProjectEdited();
    return true;
}

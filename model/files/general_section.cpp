// The general keywords: automatic development (its node, its drilling order and the demand it
// follows) and the reserve allocation table, with their lines in the writer.
#include "model/files/keyword_readers.h"
#include "model/files/line_format.h"
#include "model/files/line_scan.h"
#include "model/files/project_keywords.h"
#include "model/files/project_reader.h"
#include "model/files/reader_state.h"
#include "model/files/section_writers.h"
#include "model/files/value_ranges.h"
#include "model/store/data_store.h"
#include "model/store/development_counts.h"
#include "model/store/field_ranges.h"
#include "model/store/model_state.h"
#include "model/store/object_lookup.h"
#include "model/store/run_state.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

void ReadAutoDrill(ReaderState& state)
{
    g_AutoDevelop = 1;
    g_ContractLevel = 0;
    g_ContractNode = 0;
    char name[BufferLineChars] = {};
    if (ScanLine(AfterFirstWord(state.line), "%511s", name) != 1)
        return;
    NoteLongNames(state);
    const ObjectRef found = LookupObject(name, ObjectNode);
    if (found.kind != ObjectNode) {
        ReaderMessage("AUTODRILL names " + std::string(name)
                          + ", which is no node of the network.\nAutomatic development has no node to follow.",
                      "Korvane Open Warning", BoxOk | BoxIconInformation);
        return;
    }
    g_ContractLevel = found.level;
    g_ContractNode = found.index;
}

void ReadDrillingOrder(ReaderState& state)
{
    DevelopQueue& queue = g_DevelopQueue;
    if (queue.entryCount < 0 || queue.entryCount >= kMaxDevelopEntries) {
        ReaderMessage("The drilling order holds at most 20 entries; this one is ignored:\n" + std::string(state.line),
                      "Korvane Open Warning", BoxOk | BoxIconInformation);
        return;
    }
    const int entry = queue.entryCount;
    int count = 0;
    const char* text = AfterFirstWord(state.line);
    char name[BufferLineChars];
    int used = 0;
    while (count < kMaxDevelopNames && ScanLine(text, "%511s%n", name, &used) == 1) {
        CopyName(queue.name[entry][count++], kNameLength, name);
        text += used;
    }
    if (count == 0)
        return;
    NoteLongNames(state);
    queue.nameCount[entry] = count;
    ++queue.entryCount;
}

void ReadDemandTab(ReaderState& state)
{
    if (!NextLine(state))
        return;
    char first[BufferLineChars] = {}, second[BufferLineChars] = {};
    ScanLine(state.line, "%511s %511s", first, second);
    g_DemandMode = std::strcmp(second, "GASDEMANDMMSCFPD") == 0 ? 0 : 1;
    DemandSchedule& demand = g_DemandCurve;
    demand.rowCount = ReadRangedPairs(state, "DEMANDTAB", kDemandRows, GeneralFieldRange(GeneralField::DemandYears),
                                      GeneralFieldRange(GeneralField::DemandRate), demand.years, demand.rate, false);
}

void ReadResvAlloc(ReaderState& state)
{
    AllocationTable& table = *g_AllocationTable;
    ScanLine(AfterFirstWord(state.line), "%d", &g_AllocationFirstPeriod);
    table.rowCount = ReadTableRows(state, kMaxAllocationRows, [&](const char* line, int n) {
        int period = 0;
        float ngl = 0.0f, fuel = 0.0f, flare = 0.0f;
        ScanLine(line, "%d %f %f %f", &period, &ngl, &fuel, &flare);
        const BoxRange share = GeneralFieldRange(GeneralField::AllocationFraction);
        if (RefusedAnyOutOfRange(state,
                                 {{"RESVALLOC", ngl, share}, {"RESVALLOC", fuel, share}, {"RESVALLOC", flare, share}}))
            return RowResult::Skip;
        table.ngl[n] = ngl;
        table.fuel[n] = fuel;
        table.flare[n] = flare;
        return RowResult::Keep;
    });
}

void WriteAllocationTable(std::string& out)
{
    const AllocationTable& table = *g_AllocationTable;
    if (table.rowCount <= 0)
        return;
    AppendFormatted(out, "RESVALLOC %d\r\n", g_AllocationFirstPeriod);
    out += "ALLOCATIONTABLE Period\tNGL ALLOC\t Fuel Alloc \tFlare Alloc \t Sales alloc\r\n";
    for (int row = 0; row < std::min(table.rowCount, kMaxAllocationRows); ++row)
        // The period column counts on from the first period; a first period near the top of the
        // int range must not overflow.
        AppendFormatted(out, "%5lld %6.4Ff\t%6.4Ff\t%6.4Ff\r\n", static_cast<long long>(g_AllocationFirstPeriod) + row,
                        static_cast<double>(table.ngl[row]), static_cast<double>(table.fuel[row]),
                        static_cast<double>(table.flare[row]));
}

namespace {

// A row's years to one decimal, as the file has them; a restart file moves its rows back by the
// years run, which one decimal may not hold, and such a year keeps the decimals it needs so that
// the demand changes when it did.
const char* DemandRowFormat(float years)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(years));
    return std::strtof(text, nullptr) == years ? "%10.1Ff\t%10.3Ff\r\n" : "%10.6Ff\t%10.3Ff\r\n";
}

}  // namespace

// True when the demand schedule is another than a new run's: the file has one of its own.
bool DemandScheduleGiven()
{
    const DemandSchedule& demand = g_DemandCurve;
    if (g_DemandMode != 0 || demand.rowCount != kDefaultDemandRowsInUse)
        return true;
    for (int row = 0; row < kDefaultDemandRowsInUse; ++row)
        if (demand.years[row] != static_cast<float>(row) || demand.rate[row] != kDefaultDemandRate)
            return true;
    return false;
}

void WriteGeneralSection(std::string& out)
{
    // A demand schedule or a drilling queue kept while automatic development is off is the user's
    // data all the same, and is written without the AUTODRILL line that would turn it on.
    if (!g_AutoDevelop && g_DevelopQueue.entryCount <= 0 && !DemandScheduleGiven())
        return;
    out += "\r\n\r\n" + std::string(kGeneralSectionLine) + "\r\n\r\n";
    if (g_AutoDevelop)
        AppendFormatted(out, "AUTODRILL %s\r\n", NodeNameAt(g_ContractLevel, g_ContractNode).c_str());
    // Once the run has stepped, only the entries not yet drilled: the wells of those drilled are on
    // line in the well blocks written above, and a project opened from this file must not drill
    // them again. At the run's start the whole queue, with the wells' counts as given: opening
    // the file drills what the opening drilled.
    const DevelopQueue& queue = g_DevelopQueue;
    const int entries = std::clamp(queue.entryCount, 0, kMaxDevelopEntries);
    for (int entry = std::clamp(FirstSavedQueueEntry(), 0, entries); entry < entries; ++entry) {
        const int names = std::clamp(queue.nameCount[entry], 0, kMaxDevelopNames);
        if (names == 0)
            continue;
        AppendFormatted(out, "DRILLINGORDER %s", queue.name[entry][0]);
        for (int i = 1; i < names; ++i)
            AppendFormatted(out, " %s", queue.name[entry][i]);
        out += "\r\n";
    }
    out += "\r\n";
    out += g_DemandMode == 0 ? "DEMANDTAB\r\nELAPSEDYEARS\tGASDEMANDMMSCFPD\r\n"
                             : "DEMANDTAB\r\nELAPSEDYEARS\tGASSWINGMMSCFPD\r\n";
    for (int row = 0; row < std::clamp(g_DemandCurve.rowCount, 0, kDemandRows); ++row)
        AppendFormatted(out, DemandRowFormat(g_DemandCurve.years[row]), static_cast<double>(g_DemandCurve.years[row]),
                        static_cast<double>(g_DemandCurve.rate[row]));
    out += "\r\n";
}

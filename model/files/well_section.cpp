// The well keywords with rules of their own, their lines in the writer, and the resolution of the
// wells' reservoir assignments after a read.
#include "model/files/keyword_readers.h"
#include "model/files/keyword_table.h"
#include "model/files/line_format.h"
#include "model/files/line_scan.h"
#include "model/files/project_keywords.h"
#include "model/files/reader_state.h"
#include "model/files/section_writers.h"
#include "model/files/value_ranges.h"
#include "model/store/data_store.h"
#include "model/store/development_counts.h"
#include "model/store/diagram_extents.h"
#include "model/store/field_ranges.h"
#include "model/store/model_state.h"
#include "model/store/object_lookup.h"
#include "model/store/project_defaults.h"
#include "model/store/store_hooks.h"
#include "model/util/text_utils.h"
#include "model/vfp/lift_table_depth.h"
#include "model/vfp/vfp_reader.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kAsgnResLineChars = 199;

// A dropped well's slot is taken by the next well: it must start from the defaults, not from
// what the dropped well left in it.
void ResetWellSlot(ReaderState& state, int well)
{
    WellBlock& w = *g_WellBlock;
    w.completion[well] = WellCompletion{};
    w.decline[well] = DeclineRecord{};
    w.composition[well] = CompositionRecord{};
    w.aFactor[well] = w.bFactor[well] = w.valuePerM[well] = w.wellDepth[well] = 0.0f;
    w.priorityWell[well] = 0;
    DefaultWell(well);
    WellCurveHead& head = *g_WellCurveHead;
    head.curveCount[well] = 0;
    for (int c = 0; c < kMaxCurves; ++c) {
        head.pointCount[well][c] = 0;
        head.psep[well][c] = 100.0f;
    }
    std::memset(g_WellCurvePressures->value[well], 0, sizeof(g_WellCurvePressures->value[well]));
    std::memset(g_WellCurveRates->value[well], 0, sizeof(g_WellCurveRates->value[well]));
    state.wellLinkNames[well] = NameField{};
    state.asgnResLines[well].clear();
    state.wellAsgnGrpLines[well].clear();
    state.tubingLineRead[well] = 0;
}

// The presence bits the next read finds in the save of `well`: the save writes an ASGNRES line for
// every well, the data of the well's last model only (a C and n well made a curve well by a later
// USEDELIVDATA is written without its factors), and its curves and rate-time rows whatever the
// model. A well complete only by data its save leaves out would be dropped by the next read.
int PresenceOfTheSave(int well)
{
    const int model = g_WellBlock->deliverabilityModel[well];
    const bool modelData = model == WellUseCnData || model == WellUseCnBhData || model == WellUseAbData
        || model == WellUseAbBhData || model == WellUseWellTestData || model == WellUseTbgData;
    int presence = kPresence1;
    if (modelData || g_WellCurveHead->curveCount[well] > 0 || g_WellRateTime->well[well].rowCount > 0)
        presence |= kPresence2 | kPresence4;
    return presence;
}

}  // namespace

void FinishWell(ReaderState& state)
{
    if (state.entity != ReadEntity::Well)
        return;
    state.entity = ReadEntity::None;  // the well's lines end here: what follows is not the well's
    const int well = g_CurrentWell;
    if (state.wellRefused || well < 0 || well >= g_WellCount)
        return;
    // A lift-table well needs nothing more; a model keyword after USEIPR&VFPFILE replaces that
    // model, and the well then needs the data of the model it has.
    const int presence =
        (state.presence & kPresenceImported) ? state.presence : state.presence & PresenceOfTheSave(well);
    if ((presence & kPresenceComplete) == kPresenceComplete
        || g_WellBlock->deliverabilityModel[well] == WellUseIprVfpFile)
        return;
    // One box names every such well when the read ends: a file of hundreds of wells that all lack
    // the same data would otherwise give a box for each.
    std::string missing;
    const auto lacks = [&](int bit, const char* what) {
        if ((presence & bit) == 0)
            missing += (missing.empty() ? "" : "; ") + std::string(what);
    };
    lacks(kPresence1, "no ASGNRES and no deliverability model");
    lacks(kPresence2, "none of PSEP, CFACTOR, AFACTOR, TBGID");
    lacks(kPresence4, "none of DELIVERTAB, NFACTOR, BFACTOR");
    state.refused.note(RefusedInput::IncompleteWell, state.wellLine + " (" + missing + ")");
    state.wellNames.erase(g_WellBlock->name[well]);
    ResetWellSlot(state, well);
    --g_WellCount;
}

void ReadWellName(ReaderState& state)
{
    FinishWell(state);
    // A reservoir's lines end here too: its end work runs on its own lines, before the well's
    // start its own.
    if (state.entity == ReadEntity::Reservoir && !state.reservoirFinished)
        FinishReservoir(state);
    state.entity = ReadEntity::Well;
    state.presence = 0;
    state.prmWellSlot = 0;
    state.skipCurveTable = false;
    g_CurrentWellCurve = -1;
    char name[BufferLineChars] = {};
    ScanLine(AfterFirstWord(state.line), "%511s", name);
    if (g_WellCount >= kMaxWells) {
        if (!state.wellRefused)
            ReaderMessage("The project holds at most 300 wells.\nWell " + std::string(name)
                              + " and the wells after it are not read.",
                          "Korvane Error", BoxOk | BoxIconError);
        state.wellRefused = true;
        g_CurrentWell = -1;
        return;
    }
    state.wellRefused = RefusedLongName(
        state, name, "well", [](ReaderState& read, const char* cut) { return read.wellNames.count(cut) > 0; });
    if (state.wellRefused) {
        g_CurrentWell = -1;
        return;
    }
    g_CurrentWell = g_WellCount;
    state.wellLine = LineLabel(state);
    char* field = g_WellBlock->name[g_CurrentWell];
    CopyName(field, kNameLength, name);
    ++g_WellCount;
    MakeUniqueWellName(state, field);
}

void ReadAsgnRes(ReaderState& state)
{
    if (!HasWell(state, KeyAsgnRes))
        return;
    state.presence |= kPresence1;
    g_WellBlock->completion[g_CurrentWell].zone[0] = -1;  // resolved when the reservoirs are known
    state.asgnResLines[g_CurrentWell].assign(state.line, strnlen(state.line, kAsgnResLineChars));
    NoteLongNames(state);
}

void ReadWellAsgnGrp(ReaderState& state)
{
    if (!HasWell(state, KeyAsgnGrp))
        return;
    int node = 0;
    int slot = 0;
    if (ScanLine(AfterFirstWord(state.line), "%d", &node) != 1 || !StoreZeroBased(node, slot))
        return;
    g_WellBlock->flowToLevel[g_CurrentWell] = 1;
    g_WellBlock->flowToNode[g_CurrentWell] = slot;
    state.wellAsgnGrpLines[g_CurrentWell] = LineLabel(state);  // checked when the network is known
}

void ReadPsep(ReaderState& state)
{
    if (!HasWell(state, KeyPsep))
        return;
    state.presence |= kPresence2;
    const int well = g_CurrentWell;
    WellCurveHead& head = *g_WellCurveHead;
    float key = 0.0f;
    ScanLine(AfterFirstWord(state.line), "%f", &key);
    if (head.curveCount[well] >= kMaxCurves) {
        state.skipCurveTable = true;
        if (state.curveMessageOff)
            return;
        char text[400];
        std::snprintf(text, sizeof text,
                      "You have provided too many well deliverability curves for\nwell %s at #%d starting at FTP "
                      "%f\nPlease reduce the # of Curves in the file and re-load the project\n",
                      g_WellBlock->name[well], well, static_cast<double>(head.psep[well][kMaxCurves - 1]));
        if (ShowMessageBox(text, "Data Input Error", BoxOkCancel) == AnswerCancel)
            state.curveMessageOff = true;
        return;
    }
    state.skipCurveTable = false;
    g_CurrentWellCurve = head.curveCount[well];
    head.psep[well][g_CurrentWellCurve] = key;
    head.pointCount[well][g_CurrentWellCurve] = 0;
    head.curveCount[well] = g_CurrentWellCurve + 1;
}

void ReadDeliverTab(ReaderState& state)
{
    if (!HasWell(state, KeyDeliverTab) || state.skipCurveTable || g_CurrentWellCurve < 0) {
        if (g_CurrentWell >= 0 && !state.wellRefused && !state.skipCurveTable && g_CurrentWellCurve < 0)
            WarnBeforeOwner(state, KeyDeliverTab, "PSEP");
        SkipTable(state);
        return;
    }
    state.presence |= kPresence4;
    const int well = g_CurrentWell;
    const int curve = g_CurrentWellCurve;
    float* pressure = g_WellCurvePressures->value[well][curve];
    float* rate = g_WellCurveRates->value[well][curve];
    int rows = ReadTableRows(state, kMaxCurvePoints, [&](const char* line, int n) {
        ScanLine(line, "%f %f", &pressure[n], &rate[n]);
        return RowResult::Keep;
    });
    const float key = g_WellCurveHead->psep[well][curve];
    if (rows > 0 && rows < kMaxCurvePoints && pressure[rows - 1] > key) {
        pressure[rows] = key;
        rate[rows] = 0.0f;
        ++rows;
    }
    g_WellCurveHead->pointCount[well][curve] = rows;
}

void ReadDeclineTab(ReaderState& state)
{
    if (!HasWell(state, KeyDeclineTab)) {
        SkipTable(state);
        return;
    }
    DeclineRecord& decline = g_WellBlock->decline[g_CurrentWell];
    g_WellBlock->declineSwitch[g_CurrentWell] = 1;
    decline.rowCount = ReadTableRows(state, kMaxDeclineRows, [&](const char* line, int n) {
        ScanLine(line, "%f %f", &decline.volume[n], &decline.depth[n]);
        return RowResult::Keep;
    });
    // Both columns are fractions (the Rate Deflaters dialog shows them as percentages). A value
    // outside 0 to 1, most likely a percentage typed into the file, is kept as read and the user
    // is told, once a read: the forecast would take 20 as 2000 %.
    if (state.declineWarned)
        return;
    for (int row = 0; row < decline.rowCount; ++row) {
        for (const float value : {decline.volume[row], decline.depth[row]}) {
            if (value >= 0.0f && value <= 1.0f)
                continue;
            state.declineWarned = true;
            ReaderMessage(FormatText("Well %s: its rate deflater table (DECLINETAB) holds fractions from 0 to 1 "
                                     "(0.25 for 25 %%), but row %d holds %g.\nPlease check the rate deflaters of "
                                     "the project's wells in their Rate Deflaters dialogs.",
                                     g_WellBlock->name[g_CurrentWell], row + 1, static_cast<double>(value)),
                          "Korvane Open Warning", BoxOk | BoxIconInformation);
            return;
        }
    }
}

void ReadRateTimeTab(ReaderState& state)
{
    if (!HasWell(state, KeyRateTimeTab)) {
        SkipTable(state);
        return;
    }
    WellRateTime& table = g_WellRateTime->well[g_CurrentWell];
    const int rows = ReadTableRows(state, kMaxRateTimeRows, [&](const char* line, int n) {
        ScanLine(line, "%f %f", &table.time[n], &table.rate[n]);
        return RowResult::Keep;
    });
    // A table without rows gives the well no rates: it is not written, so a well it made complete
    // would be dropped as incomplete by the next read. The well keeps what it had.
    if (rows == 0)
        return;
    table.rowCount = rows;
    state.presence |= kPresence2 | kPresence4;
}

void ReadPrsSepInit(ReaderState& state)
{
    if (!HasWell(state, KeyPrsSepInit))
        return;
    float& value = g_WellBlock->prsSepInit[g_CurrentWell];
    float read = value;
    ScanLine(AfterFirstWord(state.line), "%f", &read);
    if (RefusedOutOfRange(state, "PRSSEPINIT", read, WellFieldRange(WellField::SeparatorPressure)))
        return;
    value = read;
    g_WellBlock->useDnstrmPrs[g_CurrentWell] = value == 0.0f ? 1 : (value < 1.0f ? 2 : 0);
}

void ReadWellPosition(ReaderState& state)
{
    if (!HasWell(state, KeyWellXyLoc))
        return;
    float& x = g_WellBlock->x[g_CurrentWell];
    float& y = g_WellBlock->y[g_CurrentWell];
    ScanLine(AfterFirstWord(state.line), "%f %f", &x, &y);
    ClampXYLocation(&x, &y);
}

void ReadWellDepth(ReaderState& state)
{
    if (!HasWell(state, KeyWellDepth))
        return;
    ScanLine(AfterFirstWord(state.line), "%f", &g_WellBlock->wellDepth[g_CurrentWell]);
    TubingDepthFromWellDepth(g_CurrentWell);
}

void ReadRecompleteTo(ReaderState& state)
{
    if (!HasWell(state, KeyRecompleteTo))
        return;
    g_WellBlock->recompletionFlag[g_CurrentWell] = 1;
    char name[BufferLineChars] = {};
    if (ScanLine(AfterFirstWord(state.line), "%511s", name) == 1)
        CopyName(g_WellBlock->recompleteTo[g_CurrentWell], kNameLength, name);
    NoteLongNames(state);
}

void ReadUseTbgData(ReaderState& state)
{
    if (!HasWell(state, KeyUseTbgData))
        return;
    state.presence |= kPresence2 | kPresence4;
    WellCompletion& c = g_WellBlock->completion[g_CurrentWell];
    g_WellBlock->deliverabilityModel[g_CurrentWell] = WellUseTbgData;
    state.tubingLineRead[g_CurrentWell] = 1;
    char label[5][BufferLineChars];
    ScanLine(AfterFirstWord(state.line), "%511s %f %511s %f %511s %f %511s %f %511s %f", label[0], &c.tbgId, label[1],
             &c.tbgMd, label[2], &c.tbgTvd, label[3], &c.tbgRough, label[4], &c.tbgWht);
    std::fill(std::begin(c.weight), std::end(c.weight), 1.0f);
}

void ReadUseIprVfpFile(ReaderState& state)
{
    if (!HasWell(state, KeyUseIprVfpFile))
        return;
    const int well = g_CurrentWell;
    g_WellBlock->deliverabilityModel[well] = WellUseIprVfpFile;
    if (!NextLine(state))
        return;
    // The whole line, however long the path: a cut name would name another file, and the save
    // would keep the cut.
    g_WellVfpFileNames[well] = WholeLine(state);
    const auto refuse = [&state](const std::string& line) { state.refused.note(RefusedInput::Number, line); };
    if (ReadVfpFile(g_WellVfpFileNames[well], well, state.projectFolder, refuse) == 0)
        return;
    TubingDepthFromWellDepth(well);
}

void ReadNetToGross(ReaderState& state)
{
    if (!HasWell(state, KeyNetToGross))
        return;
    float* weight = g_WellBlock->completion[g_CurrentWell].weight;
    ScanLine(AfterFirstWord(state.line), "%f %f %f %f %f %f", &weight[0], &weight[1], &weight[2], &weight[3],
             &weight[4], &weight[5]);
    for (int i = 0; i < kMaxWellZones; ++i)
        if (weight[i] == 0.0f)
            weight[i] = 1.0f;
}

void ReadPrmWell(ReaderState& state)
{
    if (!HasWell(state, KeyPrmWell))
        return;
    if (state.prmWellSlot >= kMaxWellZones) {
        ReaderMessage("Well " + std::string(g_WellBlock->name[g_CurrentWell])
                          + " has more than 11 PRMWELL lines; the extra lines are ignored.",
                      "Korvane Open Warning", BoxOk | BoxIconInformation);
        return;
    }
    ReservoirIprRecord& ipr = g_WellBlock->ipr[g_CurrentWell][state.prmWellSlot++];
    ReservoirIprRecord read = ipr;
    read.netToGross = 100.0f;
    read.dFact = 0.0f;
    ScanLine(AfterFirstWord(state.line), "%f %f %f %f %f %f %f", &read.permeability, &read.thickness, &read.skin,
             &read.externalRadius, &read.sandfaceRadius, &read.dFact, &read.netToGross);
    // A refused line keeps the connection's slot, so the lines after it stay with their reservoirs.
    if (!RefusedIprRecord(state, read))
        ipr = read;
}

namespace {

void ReadWellLinkTo(ReaderState& state)
{
    if (!HasWell(state, KeyLinkTo))
        return;
    char name[BufferLineChars] = {};
    NameField& entry = state.wellLinkNames[g_CurrentWell];
    entry = NameField{};
    if (ScanLine(AfterFirstWord(state.line), "%511s", name) == 1)
        CopyName(entry.data(), kNameLength, name);
    NoteLongNames(state);
}

}  // namespace

void ReadUseDnstrmPrs(ReaderState& state)
{
    if (state.entity != ReadEntity::Well) {
        ReadNodeUseDnstrmPrs(state);
        return;
    }
    if (HasWell(state, KeyUseDnstrmPrs))
        g_WellBlock->useDnstrmPrs[g_CurrentWell] = 1;
}

void ReadLinkTo(ReaderState& state)
{
    if (g_CurrentLevel >= 1)
        ReadNodeLinkTo(state);
    else
        ReadWellLinkTo(state);
}

// ---------------------------------------------------------------------------------------------

namespace {

void CutConnectionsToReservoirsInUse();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The kept ASGNRES line without its line end and trailing blanks.
std::string TrimmedLine(std::string line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    return line;
}

// Wells on the tubing model whose first reservoir has no IPR data: one box names them all.
void ShowWellsWithoutIpr(const std::vector<int>& wells)
{
    constexpr std::size_t kMaxListed = 20;  // the rest are counted
    if (wells.empty())
        return;
    std::string text;
    for (std::size_t i = 0; i < std::min(wells.size(), kMaxListed); ++i)
        text += FormatText("Reservoir IPR does not exist for well #%2d\n", wells[i] + 1);
    if (wells.size() > kMaxListed)
        text += "... and " + std::to_string(wells.size() - kMaxListed) + " more\n";
    ShowMessageBox(text, "Well Rate will be zero", BoxOk);
}

}  // namespace

void ResolveWellReservoirs(ReaderState& state)
{
    std::vector<int> wellsWithoutIpr;
    for (int well = 0; well < g_WellCount; ++well) {
        WellCompletion& c = g_WellBlock->completion[well];
        if (c.zone[0] != -1 || state.asgnResLines[well].empty())
            continue;
        std::fill(std::begin(c.zone), std::end(c.zone), -1);
        g_WellBlock->firstReservoir[well] = kNoReservoir;  // until a name is found
        char names[12][BufferLineChars] = {};
        const int found = ScanLine(AfterFirstWord(state.asgnResLines[well].c_str()),
                                   "%511s %511s %511s %511s %511s %511s %511s %511s %511s %511s %511s %511s", names[0],
                                   names[1], names[2], names[3], names[4], names[5], names[6], names[7], names[8],
                                   names[9], names[10], names[11]);
        if (found < 1)
            continue;
        int first = -1;
        const ObjectRef ref = LookupObject(names[0], ObjectReservoir);
        if (ref.kind == ObjectReservoir) {
            first = ref.index;
        } else if (IsDigit(names[0][0])) {
            // A reservoir by its number from 1, as older files give it.
            if (!state.oldStyleWarned) {
                state.oldStyleWarned = true;
                ShowMessageBox("This dataset looks like it has old style reservoir assignments\n please check and "
                               "re-save",
                               "Korvane Warning", BoxOk);
            }
            first = std::atoi(names[0]) - 1;
        }
        if (first < 0 || first >= g_ReservoirCount) {
            // One box for all such wells when the read ends: a file cut short before its
            // reservoirs would otherwise give a box for every well.
            state.refused.note(RefusedInput::Reservoir,
                               "well " + std::string(FieldText(g_WellBlock->name[well])) + ": "
                                   + TrimmedLine(state.asgnResLines[well]));
            continue;
        }
        g_WellBlock->firstReservoir[well] = first;
        c.zone[0] = first;
        int filled = 1;
        for (int i = 1; i < found && filled < kMaxWellZones; ++i) {
            const ObjectRef more = LookupObject(names[i], ObjectReservoir);
            if (more.kind != ObjectReservoir)
                break;
            c.zone[filled++] = more.index;
            if (auto build = CurrentStoreHooks().buildReservoirGasTables)
                build(more.index);
        }
        if (g_WellBlock->deliverabilityModel[well] == WellUseTbgData && g_ReservoirBlock->iprKind[first] == 0)
            wellsWithoutIpr.push_back(well);
    }
    ShowWellsWithoutIpr(wellsWithoutIpr);
    CutConnectionsToReservoirsInUse();
}

// ---------------------------------------------------------------------------------------------

namespace {

// Connections past the reservoirs read (the new-project default when the file had no reservoir,
// say) are cut, so every connection names a reservoir in use; a well left without one is on no
// reservoir, as a bare ASGNRES line puts it.
void CutConnectionsToReservoirsInUse()
{
    for (int well = 0; well < g_WellCount; ++well) {
        WellCompletion& c = g_WellBlock->completion[well];
        for (int slot = 0; slot < kMaxWellZones; ++slot)
            if (c.zone[slot] < -1 || c.zone[slot] >= g_ReservoirCount)
                std::fill(c.zone + slot, c.zone + kMaxWellZones, -1);
        int& first = g_WellBlock->firstReservoir[well];
        if (c.zone[0] < 0)
            first = kNoReservoir;
        else if (first < 0 || first >= g_ReservoirCount)
            first = c.zone[0];  // the first connection is the first reservoir
    }
}

}  // namespace

namespace {

void WriteTubing(std::string& out, int well)
{
    for (int keyword : {KeyTbgId, KeyTbgMd, KeyTbgTvd, KeyTbgRough, KeyTbgWht, KeyTbg2pMethod})
        WritePlainKeyword(out, keyword, 0, well);
}

void WritePrmWells(std::string& out, int well)
{
    const WellCompletion& c = g_WellBlock->completion[well];
    for (int slot = 0; slot < kMaxWellZones && c.zone[slot] >= 0; ++slot) {
        const ReservoirIprRecord& r = g_WellBlock->ipr[well][slot];
        AppendFormatted(out, "PRMWELL \t%10.4Ff", static_cast<double>(r.permeability));
        AppendFormatted(out, "\t%10.2Ff", static_cast<double>(r.thickness));
        AppendFormatted(out, "\t%10.2Ff", static_cast<double>(r.skin));
        AppendFormatted(out, "\t%10.1Ff", static_cast<double>(r.externalRadius));
        AppendFormatted(out, "\t%10.4Ff", static_cast<double>(r.sandfaceRadius));
        AppendFormatted(out, "\t%12.8Ff", static_cast<double>(r.dFact));
        AppendFormatted(out, "\t%6.2Ff\r\n", static_cast<double>(r.netToGross));
    }
}

// The zones' net-to-gross weights the file can give (NETTOGROSS), after the model line that sets
// them back to 1; written only when one of them is another than 1.
void WriteNetToGross(std::string& out, int well)
{
    constexpr int kWeightsOnLine = 6;
    const float* weight = g_WellBlock->completion[well].weight;
    if (std::all_of(weight, weight + kWeightsOnLine, [](float value) { return value == 1.0f; }))
        return;
    out += "NETTOGROSS";
    for (int i = 0; i < kWeightsOnLine; ++i)
        AppendFormatted(out, " %.9g", static_cast<double>(weight[i]));
    out += "\r\n";
}

void WriteModel(std::string& out, int well)
{
    switch (g_WellBlock->deliverabilityModel[well]) {
    case WellUseDelivData: WritePlainKeyword(out, KeyUseDelivData, 0, well); break;
    case WellUseTbgData:
        out += "USETBGDATA\r\n";
        WriteTubing(out, well);
        WritePrmWells(out, well);
        break;
    case WellUseStreamData: WritePlainKeyword(out, KeyUseStreamData, 0, well); break;
    case WellUseCnData:
    case WellUseCnBhData:
        WritePlainKeyword(out, g_WellBlock->deliverabilityModel[well] == WellUseCnData ? KeyUseCnData : KeyUseCnBhData,
                          0, well);
        WritePlainKeyword(out, KeyCFactor, 0, well);
        WritePlainKeyword(out, KeyNFactor, 0, well);
        if (g_WellBlock->deliverabilityModel[well] == WellUseCnBhData)
            WriteTubing(out, well);
        break;
    case WellUseAbData:
    case WellUseAbBhData:
    case WellUseWellTestData: {
        const int model = g_WellBlock->deliverabilityModel[well];
        WritePlainKeyword(out,
                          model == WellUseAbData         ? KeyUseAbData
                              : model == WellUseAbBhData ? KeyUseAbBhData
                                                         : KeyUseWellTestData,
                          0, well);
        WritePlainKeyword(out, KeyAFactor, 0, well);
        WritePlainKeyword(out, KeyBFactor, 0, well);
        if (model != WellUseAbData)
            WriteTubing(out, well);
        break;
    }
    case WellUseIprVfpFile:
        out += "USEIPR&VFPFILE\r\n";
        out += g_WellVfpFileNames[well];
        out += "\r\n";
        WritePrmWells(out, well);
        break;
    default: break;
    }
}

}  // namespace

void WriteWell(std::string& out, int well)
{
    WellBlock& w = *g_WellBlock;
    AppendFormatted(out, "\r\nWELLNAME\t     %-10s\r\n", w.name[well]);
    const WellCompletion& c = w.completion[well];
    // A well on no reservoir gets an ASGNRES line naming none: without the line the reader would
    // put it on the first reservoir, or drop it as incomplete.
    out += "ASGNRES";
    for (int slot = 0; slot < kMaxWellZones && c.zone[slot] >= 0 && c.zone[slot] < g_ReservoirCount; ++slot)
        AppendFormatted(out, " %s", g_ReservoirBlock->name[c.zone[slot]]);
    out += "\r\n";
    const std::string link = NodeNameAt(w.flowToLevel[well], w.flowToNode[well]);
    AppendFormatted(out, "LINKTO         \t %s\r\n", link.empty() ? "<none>" : link.c_str());
    // The project's own priority, without what this run's cut-backs added to it.
    AppendFormatted(out, "PRIORITYWELL   \t %10Fd\r\n", w.priorityWell[well] - w.priorityRaised[well]);
    WritePlainKeyword(out, KeyRteMaxWell, 0, well);
    WritePlainKeyword(out, KeyRteMinWell, 0, well);
    if (w.recompletionFlag[well] == 1 && std::strncmp(w.recompleteTo[well], "<none>", 6) != 0)
        AppendFormatted(out, "RECOMPLETETO     \t %Fs\r\n", w.recompleteTo[well]);
    WritePlainKeyword(out, KeyValuePerM, 0, well);
    WritePlainKeyword(out, KeyDlvMaxWell, 0, well);
    switch (w.useDnstrmPrs[well]) {
    case 0: AppendFormatted(out, "PRSSEPINIT     \t%10.4Ff\r\n", static_cast<double>(w.prsSepInit[well])); break;
    case 1: out += "USEDNSTRMPRS\r\n"; break;
    case 2: AppendFormatted(out, "PRSSEPINIT \t%10.3Ff\r\n", static_cast<double>(w.prsSepInit[well])); break;
    default: break;
    }
    if (w.x[well] <= 0.0f)
        w.x[well] = 0.0001f;
    if (w.y[well] <= 0.0f)
        w.y[well] = 0.0001f;
    AppendFormatted(out, "WELLXYLOC     \t%12Ff\t%12Ff\r\n", static_cast<double>(w.x[well]),
                    static_cast<double>(w.y[well]));
    WritePlainKeyword(out, KeyWellCapital, 0, well);
    const float wells = SavedWellCount(well);
    if (wells != 1.0f)
        AppendFormatted(out, "NUMWELLS \t%10.2Ff\r\n", static_cast<double>(wells));
    if (w.grphData[well] == 1)
        WritePlainKeyword(out, KeyGrphData, 0, well);
    const DeclineRecord& decline = w.decline[well];
    if (w.declineSwitch[well] == 1 && decline.rowCount > 0) {
        out += "DECLINETAB \r\nVOLUME    \tDEPTH\r\n";
        for (int row = 0; row < std::min(decline.rowCount, kMaxDeclineRows); ++row)
            AppendFormatted(out, " %10.5Ff\t%10.5Ff\r\n", static_cast<double>(decline.volume[row]),
                            static_cast<double>(decline.depth[row]));
    }
    WriteModel(out, well);
    WriteNetToGross(out, well);
    AppendFormatted(out, "WELLDEPTH %Ff\r\n", static_cast<double>(w.wellDepth[well]));
    const WellCurveHead& head = *g_WellCurveHead;
    for (int curve = 0; curve < std::min(head.curveCount[well], kMaxCurves); ++curve) {
        AppendFormatted(out, "PSEP           \t%10.1Ff\r\n", static_cast<double>(head.psep[well][curve]));
        out += "DELIVERTAB\r\nPRSWELLDLV\t     RTEG\r\n";
        for (int point = 0; point < std::min(head.pointCount[well][curve], kMaxCurvePoints); ++point)
            AppendFormatted(out, "    %10.1Ff\t%10.3Ff\r\n",
                            static_cast<double>(g_WellCurvePressures->value[well][curve][point]),
                            static_cast<double>(g_WellCurveRates->value[well][curve][point]));
    }
    const WellRateTime& rateTime = g_WellRateTime->well[well];
    if (rateTime.rowCount > 0) {
        out += "RATETIMETAB\r\nTIME_MONTHS\t     RTEG_MMPD\r\n";
        for (int row = 0; row < std::min(rateTime.rowCount, kMaxRateTimeRows); ++row) {
            // A time one decimal cannot hold (a restart file's rows, moved back by the months the
            // forecast ran) is written to four, so the well's rate changes when it did.
            const double time = rateTime.time[row];
            const bool tenths = std::fabs(time * 10.0 - std::round(time * 10.0)) < 1.0e-3;
            AppendFormatted(out, tenths ? "%10.1Ff\t%10.3Ff\r\n" : "%10.4Ff\t%10.3Ff\r\n", time,
                            static_cast<double>(rateTime.rate[row]));
        }
    }
}

// A tubing well of method 0 has no correlation to traverse its tubing with: it would produce
// nothing, with no word of why. Only the wells the file made tubing wells are named: a well read
// without a model line has the tubing model as every new well has, and the method with it.
void GiveTubingWellsDefaultMethod(const ReaderState& state)
{
    constexpr std::size_t kMaxListed = 20;  // the rest are counted
    std::string listed;
    std::size_t count = 0;
    for (int well = 0; well < std::min(g_WellCount, kMaxWells); ++well) {
        WellCompletion& completion = g_WellBlock->completion[well];
        if (g_WellBlock->deliverabilityModel[well] != WellUseTbgData || completion.tbg2pMethod != 0)
            continue;
        completion.tbg2pMethod = kDefaultTubingMethod;
        if (!state.tubingLineRead[well])
            continue;
        if (++count <= kMaxListed)
            listed += "well " + std::string(FieldText(g_WellBlock->name[well])) + "\n";
    }
    if (count == 0)
        return;
    if (count > kMaxListed)
        listed += "... and " + std::to_string(count - kMaxListed) + " more\n";
    ReaderMessage(FormatText("These tubing wells have no TBG2PMETHOD; each is given method %d (Cullender-Smith), "
                             "the well dialog's default:\n",
                             kDefaultTubingMethod)
                      + listed,
                  "Korvane Open Warning", BoxOk | BoxIconInformation);
}

void ReportWellsAtLiftTableDatum()
{
    constexpr std::size_t kMaxListed = 20;  // the rest are counted
    std::string listed;
    std::size_t count = 0;
    for (int well = 0; well < g_WellCount; ++well) {
        const float datum = LiftTableDatumDepth(well);
        if (!(datum > 0.0f))
            continue;
        if (++count <= kMaxListed)
            listed += "well " + std::string(FieldText(g_WellBlock->name[well]))
                + FormatText(": %.1f ft\n", static_cast<double>(datum));
    }
    if (count == 0)
        return;
    if (count > kMaxListed)
        listed += "... and " + std::to_string(count - kMaxListed) + " more\n";
    ReaderMessage("These lift-table wells have no WELLDEPTH; each is taken at its table's datum depth, where the "
                  "table's pressures hold as they are:\n"
                      + listed,
                  "Korvane Open Warning", BoxOk | BoxIconInformation);
}

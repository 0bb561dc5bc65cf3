// The reservoir keywords with rules of their own, the end work of a reservoir and its lines in the
// writer.
#include "model/files/keyword_readers.h"
#include "model/files/keyword_table.h"
#include "model/files/line_format.h"
#include "model/files/line_scan.h"
#include "model/files/project_keywords.h"
#include "model/files/reader_state.h"
#include "model/files/section_writers.h"
#include "model/files/value_ranges.h"
#include "model/store/data_store.h"
#include "model/store/deliverability_gas.h"
#include "model/store/diagram_extents.h"
#include "model/store/field_ranges.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/store_hooks.h"
#include "model/util/field_units.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace {

void SetupTables(int reservoir)
{
    if (auto setup = CurrentStoreHooks().setupReservoirTables)
        setup(reservoir);
}

void UpdatePressures()
{
    if (auto update = CurrentStoreHooks().updateReservoirPressures)
        update();
}

// A dropped reservoir's slot is taken by the next one, which must start from the defaults.
void ResetReservoirSlot(int r)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    b.ipr[r] = ReservoirIprRecord{};
    b.composition[r] = CompositionRecord{};
    b.waterInflux[r] = WaterInfluxRecord{};
    b.deliverability[r] = ResDeliverabilityRecord{};
    b.hydrate[r] = HydrateRecord{};
    b.yieldMode[r] = 0;
    b.c3Yld[r] = b.c4Yld[r] = b.resShrink[r] = b.vLang[r] = b.pLang[r] = b.spgCoal[r] = 0.0f;
    b.compositionValue[r] = 0.0f;
    b.cumGasToDate[r] = b.cumOilToDate[r] = 0.0f;
    DefaultReservoir(r);
    b.model[r] = ReservoirOgipOnly;
}

const char* Name(int r) { return g_ReservoirBlock->name[r]; }

// What makes hydrate data unusable to the hydrate model, "" when nothing does. The model divides
// by the width (and by the gas in place, checked when the reservoir ends), and a negative dip,
// thickness, saturation or dissociation constant turns the dissociation round: the reservoir would
// silently follow another pressure.
const char* HydrateDataFault(float saturation, const HydrateRecord& h)
{
    if (saturation < 0.0f)
        return "a negative hydrate saturation";
    if (h.formationWidth == 0.0f)
        return "a formation width of 0";
    if (h.dip < 0.0f)
        return "a negative dip";
    if (h.netThickness < 0.0f)
        return "a negative net thickness";
    if (h.dissociationConstant < 0.0)
        return "a negative dissociation constant";
    return "";
}

std::string HydrateRefusal(const char* fault, int r, const char* kept)
{
    return std::string("(hydrate data with ") + fault + "; reservoir " + Name(r) + " keeps " + kept + ")";
}

// A reservoir whose gas in place is 0 once its tables are built (OGIPMMCF may follow HYDRATEDATA,
// and RGIPMMCF gives it only then) cannot hold hydrate data: its HYDRATEDATA line is refused.
void RefuseHydrateWithoutGas(ReaderState& state, int r)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    if (b.hydrateValue[r] == 0.0f || b.ogipMmcf[r] > 0.0f)
        return;
    b.hydrateValue[r] = 0.0f;
    b.hydrate[r] = HydrateRecord{};
    state.refused.note(RefusedInput::Range,
                       state.hydrateLine + " " + HydrateRefusal("a gas in place of 0", r, "no hydrate data"));
}

}  // namespace

void FinishReservoir(ReaderState& state)
{
    state.reservoirFinished = true;
    const int r = g_CurrentReservoir;
    if (state.reservoirRefused || r < 0 || r >= g_ReservoirCount)
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    // A table model without its table would forecast on whatever rows the slot held (a new
    // project's, say), and its save would write those rows as the reservoir's table.
    const bool tableMissing = (b.model[r] == ReservoirUsePCumTab && !state.pressureTableRead)
        || (b.model[r] == ReservoirUsePzCumTab && !state.pzTableRead);
    if (tableMissing && !state.tableModelLine.empty()) {
        state.refused.note(RefusedInput::PressureTable, state.tableModelLine + " (reservoir " + Name(r) + ")");
        b.model[r] = state.modelBeforeTableLine;
    }
    char text[160];
    if (!(state.presence & kPresence4)) {
        // No yield data: one row at the initial pressure with no liquid.
        b.yieldRows[r] = 1;
        b.yieldPressure[r][0] = b.prsRes[r];
        b.yieldValue[r][0] = 0.0f;
        b.yieldMode[r] = 0;
        state.presence |= kPresence4;
        std::snprintf(text, sizeof text, "Reservoir %s # %d", Name(r), r);
        ReaderMessage(text, "Setting Defaults", BoxOk | BoxIconInformation);
    }
    if (state.rgipCounter == 1) {
        std::snprintf(text, sizeof text, "Check Reservoir %s # %d", Name(r), r + 1);
        ReaderMessage("You MUST enter both RGIP and Abandon prs if using the RGIPMMCF keyword,  Use OGIPMMCF instead "
                      "and check/update your data in the Reservoirs Dialog ",
                      text, BoxOk);
    }
    if (b.temRes[r] == 0.0f)
        b.temRes[r] = 200.0f;
    if (b.spgGas[r] == 0.0f)
        b.spgGas[r] = 0.7f;
    // On the deliverability model the gas in place is the table's last cumulative, as the
    // reservoir dialog stores it.
    if (b.model[r] == ReservoirResDeliv)
        b.ogipMmcf[r] = DeliverabilityTableGas(r);
    SetupTables(r);
    RefuseHydrateWithoutGas(state, r);
}

namespace {

// Ends the previous reservoir at RESNAME: an incomplete one is dropped.
void EndReservoir(ReaderState& state)
{
    const int r = g_CurrentReservoir;
    if (state.reservoirRefused || r < 0 || r >= g_ReservoirCount || state.reservoirFinished)
        return;
    const int presence = state.presence;
    if ((presence & (kPresence1 | kPresence2)) != (kPresence1 | kPresence2)) {
        char text[96];
        std::snprintf(text, sizeof text, "Reservoir %s # %d", Name(r), r);
        ReaderMessage(text, "Incomplete Reservoir Data, this reservoir will be ignored", BoxOk | BoxIconWarning);
        ResetReservoirSlot(r);
        --g_ReservoirCount;
        state.reservoirFinished = true;
        return;
    }
    FinishReservoir(state);
}

// The line's value, stored in `field` unless it is outside the field's range (then refused and
// the field keeps its value). Returns what the field holds afterwards.
float ReadFloat(ReaderState& state, float& field, ReservoirField range)
{
    float value = 0.0f;
    if (ScanLine(AfterFirstWord(state.line), "%f", &value) == 1
        && !RefusedOutOfRange(state, state.word, value, ReservoirFieldRange(range)))
        field = value;
    return field;
}

// A gas composition's line: GASHCCOMP gives components 0 to 9, GASIMPCOMP 10 to 16.
constexpr int kHydrocarbonComponents = 10;
constexpr int kComponents = static_cast<int>(std::size(CompositionRecord{}.component));

// The components [first, end) of `read`, as the current line gives them: refused, all of them,
// when one is outside a component's range.
bool RefusedComposition(ReaderState& state, const float* read, int first, int end)
{
    const BoxRange range = ReservoirFieldRange(ReservoirField::CompositionFraction);
    for (int i = first; i < end; ++i)
        if (RefusedOutOfRange(state, state.word, read[i], range))
            return true;
    return false;
}

void ReadPressureTable(ReaderState& state, bool pzGiven)
{
    if (!HasReservoir(state, pzGiven ? KeyPzCumTab : KeyPCumTab)) {
        SkipTable(state);
        return;
    }
    const int r = g_CurrentReservoir;
    ReservoirBlock& b = *g_ReservoirBlock;
    state.presence |= kPresence2;
    b.zFromTable[r] = pzGiven ? 1 : 0;
    b.model[r] = pzGiven ? ReservoirUsePzCumTab : ReservoirUsePCumTab;
    b.tableRows[r] = ReadTableRows(state, kMaxPressureTableRows, [&](const char* line, int n) {
        float pz = 0.0f, cum = 0.0f, p = 0.0f, z = 0.0f;
        const int given =
            pzGiven ? ScanLine(line, "%f %f %f %f", &pz, &cum, &p, &z) : ScanLine(line, "%f %f", &p, &cum);
        // A row without all its values would take 0 for those it lacks, which the engine's order of
        // the rows and the next read of the save would each make something else of.
        if (given < (pzGiven ? 4 : 2)) {
            NoteRefusedLine(state, RefusedInput::TableRow);
            return RowResult::Skip;
        }
        const char* table = pzGiven ? "PZCUMTAB" : "PCUMTAB";
        // The table holds the p/z of the row's pressure and z, as the engine works it out from them
        // (a p/z given beside them is not kept), and the save writes that: it must be one the next
        // read takes.
        const float heldPz = z > 0.0f ? static_cast<float>(static_cast<double>(p) / z) : p;
        if (RefusedAnyOutOfRange(state,
                                 {{table, pzGiven ? pz : 1.0f, ReservoirFieldRange(ReservoirField::PzRatio)},
                                  {table, pzGiven ? heldPz : 1.0f, ReservoirFieldRange(ReservoirField::PzRatio)},
                                  {table, cum, ReservoirFieldRange(ReservoirField::TableCumulative)},
                                  {table, p, ReservoirFieldRange(ReservoirField::TablePressure)},
                                  {table, z, ReservoirFieldRange(ReservoirField::TableZFactor)}}))
            return RowResult::Skip;
        if (n > 0 && cum < b.tableCumGas[r][n - 1])
            return RowResult::EndConsumed;
        // The pressure falls as gas is produced: the table is kept in the order of its pressures, so
        // a row above the one before it would be saved among the rows of lower cumulatives, where
        // the next read would end the table.
        if (n > 0 && p > b.tablePressure[r][n - 1]) {
            NoteRefusedLine(state, RefusedInput::PressureTable, "(reservoir " + std::string(Name(r)) + ")");
            return RowResult::Skip;
        }
        b.tableCumGas[r][n] = cum;
        b.tablePressure[r][n] = p;
        if (pzGiven) {
            b.tablePz[r][n] = pz;
            b.tableZ[r][n] = z;
        }
        return RowResult::Keep;
    });
    (pzGiven ? state.pzTableRead : state.pressureTableRead) = b.tableRows[r] > 0;
    if (pzGiven || b.tableRows[r] == 0)
        return;
    if (b.tableCumGas[r][0] == 0.0f) {
        b.prsRes[r] = b.currentPressure[r] = b.tablePressure[r][0];
    } else {
        ReaderMessage("It is strongly recommended that the initial pressure in the p vs. cum\ntable be the same as the "
                      "initial pressure for reservoir ===> "
                          + std::string(Name(r)) + " <===\nPlease review results carefully",
                      "Korvane Open Warning", BoxOk | BoxIconError);
    }
    // Its p/z and z are the engine's, computed when the reservoir is set up.
}

void ReadIprRecord(const char* values, ReservoirIprRecord& ipr, bool labelled)
{
    ipr.netToGross = 100.0f;
    ipr.dFact = 0.0f;
    if (labelled) {
        char label[5][BufferLineChars];
        ScanLine(values, "%f %511s %f %511s %f %511s %f %511s %f %511s %f %f", &ipr.permeability, label[0],
                 &ipr.thickness, label[1], &ipr.skin, label[2], &ipr.externalRadius, label[3], &ipr.sandfaceRadius,
                 label[4], &ipr.dFact, &ipr.netToGross);
    } else {
        ScanLine(values, "%f %f %f %f %f %f %f", &ipr.permeability, &ipr.thickness, &ipr.skin, &ipr.externalRadius,
                 &ipr.sandfaceRadius, &ipr.dFact, &ipr.netToGross);
    }
}

void ReadDepthTable(ReaderState& state, int keyword, float* first, float* second, std::int32_t& rows)
{
    if (!HasReservoir(state, keyword)) {
        SkipTable(state);
        return;
    }
    rows = ReadTableRows(state, kMaxDepthTableRows, [&](const char* line, int n) {
        ScanLine(line, "%f %f", &first[n], &second[n]);
        return RowResult::Keep;
    });
}

}  // namespace

void ReadResName(ReaderState& state)
{
    FinishWell(state);
    EndReservoir(state);
    char name[BufferLineChars] = {};
    ScanLine(AfterFirstWord(state.line), "%511s", name);
    state.entity = ReadEntity::Reservoir;
    state.presence = 0;
    state.rgipCounter = 0;
    state.pressureTableRead = state.pzTableRead = false;
    state.tableModelLine.clear();
    state.hydrateLine.clear();
    if (g_ReservoirCount >= kMaxReservoirs) {
        if (!state.reservoirRefused)
            ReaderMessage("The project holds at most 200 reservoirs.\nReservoir " + std::string(name)
                              + " and the reservoirs after it are not read.",
                          "Korvane Error", BoxOk | BoxIconError);
        state.reservoirRefused = true;
        g_CurrentReservoir = -1;
        return;
    }
    if (name[0] == '\0') {
        // Its save would read back as another project: the wells on it are written naming none.
        NoteRefusedLine(state, RefusedInput::UnnamedReservoir);
        state.reservoirRefused = true;
        g_CurrentReservoir = -1;
        return;
    }
    state.reservoirRefused = RefusedLongName(state, name, "reservoir", [](ReaderState&, const char* cut) {
        for (int r = 0; r < g_ReservoirCount; ++r)
            if (std::strncmp(g_ReservoirBlock->name[r], cut, kNameLength) == 0)
                return true;
        return false;
    });
    if (state.reservoirRefused) {
        g_CurrentReservoir = -1;
        return;
    }
    state.reservoirFinished = false;
    state.pressuresUpdated = false;
    g_CurrentReservoir = g_ReservoirCount++;
    CopyName(g_ReservoirBlock->name[g_CurrentReservoir], kNameLength, name);
    UpdatePressures();
}

void ReadYieldTable(ReaderState& state)
{
    if (!HasReservoir(state, KeyYieldTab)) {
        SkipTable(state);
        return;
    }
    const int r = g_CurrentReservoir;
    ReservoirBlock& b = *g_ReservoirBlock;
    state.presence |= kPresence4;
    b.yieldRows[r] =
        ReadRangedPairs(state, "YIELDTAB", kMaxYieldRows, ReservoirFieldRange(ReservoirField::TablePressure),
                        ReservoirFieldRange(ReservoirField::Yield), b.yieldPressure[r], b.yieldValue[r]);
    b.yieldMode[r] = 2;
    g_LiquidYieldSwitch = 0;
}

void ReadComposition(ReaderState& state)
{
    const int r = g_CurrentReservoir;
    float* c = g_ReservoirBlock->composition[r].component;
    CompositionRecord read = g_ReservoirBlock->composition[r];
    float* t = read.component;
    ScanLine(AfterFirstWord(state.line), "%f %f %f %f %f %f %f %f %f %f", &t[0], &t[1], &t[2], &t[3], &t[4], &t[5],
             &t[6], &t[7], &t[8], &t[9]);
    if (!RefusedComposition(state, t, 0, kHydrocarbonComponents))
        std::copy(t, t + kHydrocarbonComponents, c);
    // The impurities follow on a GASIMPCOMP line; a file without one keeps its next line.
    if (NextLine(state)) {
        if (std::strcmp(state.word, "GASIMPCOMP") == 0) {
            ScanLine(AfterFirstWord(state.line), "%f %f %f %f %f %f %f", &t[10], &t[11], &t[12], &t[13], &t[14], &t[15],
                     &t[16]);
            if (!RefusedComposition(state, t, kHydrocarbonComponents, kComponents))
                std::copy(t + kHydrocarbonComponents, t + kComponents, c + kHydrocarbonComponents);
        } else {
            state.reuseLine = true;
        }
    }
    g_ReservoirBlock->compositionValue[r] = c[12];
    g_CompositionsOn = 1;
}

void ReadPresFtp(ReaderState& state)
{
    if (!HasReservoir(state, KeyPresFtp)) {
        NextLine(state);
        SkipTable(state);
        return;
    }
    const int r = g_CurrentReservoir;
    ResDeliverabilityRecord& d = g_ReservoirBlock->deliverability[r];
    state.presence |= kPresence2;
    g_ReservoirBlock->model[r] = ReservoirResDeliv;
    float key = 0.0f;
    ScanLine(AfterFirstWord(state.line), "%f", &key);
    NextLine(state);  // the RESDELIVTAB line
    const int curve = std::max(d.curveCount, 0);
    if (curve >= kMaxDeliverabilityCurves) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "Reservoir %s has more than 5 PRESFTP deliverability curves.\nThe curve at %.1f is ignored.",
                      Name(r), static_cast<double>(key));
        ReaderMessage(text, "Data Input Error", BoxOk | BoxIconInformation);
        SkipTable(state);
        return;
    }
    d.key[curve] = key;
    d.pointCount[curve] = ReadTableRows(state, kMaxCurvePoints, [&](const char* line, int n) {
        float cum = 0.0f;
        ScanLine(line, "%f %f", &cum, &d.rate[curve][n]);
        if (curve == 0)
            d.cumulative[0][n] = cum;  // all curves share the first one's cumulative column
        return RowResult::Keep;
    });
    d.curveCount = curve + 1;
}

// HYDRATEDATA values up to the one that closes the layer's state at the start date.
constexpr int kHydrateValuesWithState = 16;

void ReadHydrate(ReaderState& state)
{
    const int r = g_CurrentReservoir;
    // Read into a copy: a line the hydrate model cannot use leaves the reservoir as it was.
    HydrateRecord h = g_ReservoirBlock->hydrate[r];
    float saturation = g_ReservoirBlock->hydrateValue[r];
    // The twelfth value, the hydrate pressure decline, is written only when it is set; a line of
    // eleven leaves it at 0.
    h.pressureDecline = 0.0;
    // Values 13 to 16, written into a restart file, are the layer's state at the start date: the
    // gas it has released, its gas-hydrate contact, its hydrate pressure and the days it has been
    // dissociating. A line without them starts a layer that has released nothing.
    double released = 0.0, contact = 0.0, hydratePressure = 0.0, days = 0.0;
    const int values =
        ScanLine(AfterFirstWord(state.line), "%f %f %f %f %f %f %f %f %lf %lf %lf %lf %lf %lf %lf %lf", &saturation,
                 &h.topOfHydrate, &h.hydrateContactEntered, &h.waterContact, &h.dip, &h.netThickness, &h.formationWidth,
                 &h.porosity, &h.interfaceArea, &h.timeConstant, &h.dissociationConstant, &h.pressureDecline, &released,
                 &contact, &hydratePressure, &days);
    const bool stateToDate = values >= kHydrateValuesWithState && std::isfinite(released) && released > 0.0
        && std::isfinite(contact) && std::isfinite(hydratePressure) && std::isfinite(days) && days >= 0.0;
    // A saturation of 0 holds no hydrate layer: the line changes no pressure and is taken as it is.
    if (saturation != 0.0f) {
        const char* fault = HydrateDataFault(saturation, h);
        if (*fault) {
            NoteRefusedLine(state, RefusedInput::Range, HydrateRefusal(fault, r, "the hydrate data it had"));
            return;
        }
    }
    state.hydrateLine = LineLabel(state);
    g_ReservoirBlock->hydrateValue[r] = saturation;
    g_ReservoirBlock->hydrate[r] = h;
    HydrateRecord& kept = g_ReservoirBlock->hydrate[r];
    kept.topOfHydrateCopy = kept.topOfHydrate;
    kept.hydrateContact = kept.hydrateContactEntered;
    kept.waterContactCopy = kept.waterContact;
    kept.dissociated = 0;
    kept.releasedBeforeStart = stateToDate ? released : 0.0;
    kept.contactAtStart = stateToDate ? contact : 0.0;
    kept.pressureAtStart = stateToDate ? hydratePressure : 0.0;
    kept.daysBeforeStart = stateToDate ? days : 0.0;
    kept.releasedGas = kept.releasedBeforeStart;
    kept.hydratePressure = kept.pressureAtStart;
    if (stateToDate) {
        kept.hydrateContact = static_cast<float>(contact);
        kept.dissociated = kept.hydrateContact <= kept.topOfHydrate ? 1 : 0;
    }
}

void ReadWgrTable(ReaderState& state)
{
    if (!HasReservoir(state, KeyWgrRecTab)) {
        SkipTable(state);
        return;
    }
    const int r = g_CurrentReservoir;
    ReservoirBlock& b = *g_ReservoirBlock;
    b.wgrRows[r] =
        ReadRangedPairs(state, "WGRRECTAB", kMaxWgrRows, ReservoirFieldRange(ReservoirField::WaterRecoveryPercent),
                        ReservoirFieldRange(ReservoirField::WaterGasRatio), b.wgrRecovery[r], b.wgrRatio[r]);
}

void ReadPCumTab(ReaderState& state) { ReadPressureTable(state, false); }

namespace {

void ReadUseTableModel(ReaderState& state, int model)
{
    int& held = g_ReservoirBlock->model[g_CurrentReservoir];
    if (state.tableModelLine.empty())
        state.modelBeforeTableLine = held;
    state.tableModelLine = LineLabel(state);
    held = model;
}

}  // namespace

void ReadUsePCumTab(ReaderState& state) { ReadUseTableModel(state, ReservoirUsePCumTab); }
void ReadUsePzCumTab(ReaderState& state) { ReadUseTableModel(state, ReservoirUsePzCumTab); }
void ReadPzCumTab(ReaderState& state) { ReadPressureTable(state, true); }

void ReadVolDepTab(ReaderState& state)
{
    if (g_CurrentReservoir >= 0 && g_CurrentReservoir < g_ReservoirCount) {
        WaterInfluxRecord& w = g_ReservoirBlock->waterInflux[g_CurrentReservoir];
        ReadDepthTable(state, KeyVolDepTab, w.volume, w.depth, w.rowCount);
    } else {
        HasReservoir(state, KeyVolDepTab);
        SkipTable(state);
    }
}

void ReadAreaDepTabHyd(ReaderState& state)
{
    if (g_CurrentReservoir >= 0 && g_CurrentReservoir < g_ReservoirCount) {
        HydrateRecord& h = g_ReservoirBlock->hydrate[g_CurrentReservoir];
        ReadDepthTable(state, KeyAreaDepTabHyd, h.area, h.depth, h.rowCount);
    } else {
        HasReservoir(state, KeyAreaDepTabHyd);
        SkipTable(state);
    }
}

// The readers below stand on the current reservoir: their keyword rows name the reservoir as
// owner.

void ReadPrsRes(ReaderState& state)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = g_CurrentReservoir;
    state.presence |= kPresence1;
    // A PCUMTAB whose first row is at no gas produced has given the initial pressure, as it does
    // before a PRSRES; the save writes PRSRES first, so a PRSRES after the table that said
    // otherwise would read back as the table's.
    float value = 0.0f;
    if (state.pressureTableRead && b.model[r] == ReservoirUsePCumTab && b.tableCumGas[r][0] == 0.0f
        && ScanLine(AfterFirstWord(state.line), "%f", &value) == 1 && value != b.tablePressure[r][0]) {
        NoteRefusedLine(state, RefusedInput::PressureTable);
        return;
    }
    b.currentPressure[r] = ReadFloat(state, b.prsRes[r], ReservoirField::InitialPressure);
}

void ReadRgipMmcf(ReaderState& state)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = g_CurrentReservoir;
    state.presence |= kPresence2;
    ++state.rgipCounter;
    ReadFloat(state, b.rgipMmcf[r], ReservoirField::RecoverableGas);
    if (b.prsAbandon[r] != 0.0f)
        SetupTables(r);
}

void ReadPrsAbandon(ReaderState& state)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = g_CurrentReservoir;
    ++state.rgipCounter;
    ReadFloat(state, b.prsAbandon[r], ReservoirField::AbandonPressure);
    if (b.rgipMmcf[r] != 0.0f)
        SetupTables(r);
}

void ReadTemRes(ReaderState& state)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = g_CurrentReservoir;
    float value = 0.0f;
    if (ScanLine(AfterFirstWord(state.line), "%f", &value) != 1)
        return;
    if (value > kRankineOffset)
        value -= kRankineOffset;  // given in degrees Rankine
    if (!RefusedOutOfRange(state, "TEMRES", value, ReservoirFieldRange(ReservoirField::Temperature)))
        b.temRes[r] = value;
}

void ReadYield(ReaderState& state)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = g_CurrentReservoir;
    state.presence |= kPresence4;
    float yield = b.yieldValue[r][0];
    ScanLine(AfterFirstWord(state.line), "%f", &yield);
    if (RefusedOutOfRange(state, "YIELD", yield, ReservoirFieldRange(ReservoirField::Yield)))
        return;
    b.yieldPressure[r][0] = -1.0f;
    b.yieldValue[r][0] = yield;
    b.yieldRows[r] = 1;
    b.yieldMode[r] = b.yieldValue[r][0] > 0.0f ? 1 : 0;
}

void ReadPrm(ReaderState& state)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = g_CurrentReservoir;
    ReservoirIprRecord read = b.ipr[r];
    ReadIprRecord(AfterFirstWord(state.line), read, true);
    if (RefusedIprRecord(state, read))
        return;
    b.ipr[r] = read;
    b.iprKind[r] = kIprCopyToWells;
    if (auto build = CurrentStoreHooks().buildReservoirGasTables)
        build(r);
}

void ReadPrmRsvr(ReaderState& state)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = g_CurrentReservoir;
    ReservoirIprRecord read = b.ipr[r];
    ReadIprRecord(AfterFirstWord(state.line), read, false);
    if (RefusedIprRecord(state, read))
        return;
    b.ipr[r] = read;
    if (b.iprKind[r] == 0)
        b.iprKind[r] = 1;  // the reservoir now has IPR data of its own
}

void ReadResPosition(ReaderState& state)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const int r = g_CurrentReservoir;
    ScanLine(AfterFirstWord(state.line), "%f %f", &b.x[r], &b.y[r]);
    ClampXYLocation(&b.x[r], &b.y[r]);
}

// ---------------------------------------------------------------------------------------------

namespace {

void WriteTwoColumns(std::string& out, const char* format, const float* first, const float* second, int rows, int limit)
{
    for (int row = 0; row < std::min(rows, limit); ++row)
        AppendFormatted(out, format, D(first[row]), D(second[row]));
}

// The GASHCCOMP and GASIMPCOMP lines of a composition.
std::string CompositionLines(const CompositionRecord& composition)
{
    const float* c = composition.component;
    std::string lines;
    // The fractions keep the digits the composition dialog shows them with (percentages to four
    // decimals), so a composition read back is the one the user saw.
    AppendFormatted(lines, "GASHCCOMP %4.6Ff %4.6Ff %4.6Ff %4.6Ff %4.6Ff %4.6Ff %4.6Ff %4.6Ff %4.6Ff %4.6Ff\r\n",
                    D(c[0]), D(c[1]), D(c[2]), D(c[3]), D(c[4]), D(c[5]), D(c[6]), D(c[7]), D(c[8]), D(c[9]));
    AppendFormatted(lines, "GASIMPCOMP %4.6Ff %4.6Ff %4.6Ff %4.4Ff %7.1Ff %7.1Ff %7.1Ff\r\n", D(c[10]), D(c[11]),
                    D(c[12]), D(c[13]), D(c[14]), D(c[15]), D(c[16]));
    return lines;
}

// Reading a GASHCCOMP line turns composition tracking on, so the lines are written only for a
// reservoir whose composition shows in them: a project without compositions gains no composition
// log by being saved. A project that tracks compositions all given as zeros keeps its zero lines
// on every reservoir, and with them its tracking.
bool WritesComposition(const std::string& lines)
{
    static const std::string zero = CompositionLines(CompositionRecord{});
    if (lines != zero)
        return true;
    if (!g_CompositionsOn)
        return false;
    for (int r = 0; r < std::min(g_ReservoirCount, kMaxReservoirs); ++r)
        if (CompositionLines(g_ReservoirBlock->composition[r]) != zero)
            return false;
    return true;
}

}  // namespace

void WriteReservoir(std::string& out, int r)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    AppendFormatted(out, "\r\nRESNAME     \t%Fs\r\n", b.name[r]);
    AppendFormatted(out, "PRSRES      \t%10.1Ff\r\n", D(b.prsRes[r]));
    // A recoverable-gas reservoir keeps its RGIPMMCF even without an abandonment pressure: its gas
    // in place then follows from that line on every read, as it did on this one.
    if (b.rgipMmcf[r] != 0.0f && (b.prsAbandon[r] != 0.0f || b.model[r] == ReservoirRgip)) {
        AppendFormatted(out, "RGIPMMCF    \t%10.3Ff\r\n", D(b.rgipMmcf[r]));
        // A coal-bed reservoir (a Langmuir pressure) desorbs from the gas in place it holds, which
        // its recoverable gas never gives: without the line it would read back with a new
        // reservoir's gas in place.
        if (b.pLang[r] > 0.0f)
            WritePlainKeyword(out, KeyOgipMmcf, 0, r);
    } else {
        if (b.ogipMmcf[r] == 0.0f)
            b.ogipMmcf[r] = b.rgipMmcf[r];
        WritePlainKeyword(out, KeyOgipMmcf, 0, r);
    }
    // The reader takes a temperature above the Rankine offset as degrees Rankine: one of more
    // degrees Fahrenheit than that is written in Rankine, so that it reads back as itself rather
    // than 460 degrees cooler. The test is on the value as written, to a tenth.
    const double temperature = std::round(D(b.temRes[r]) * 10.0) / 10.0;
    AppendFormatted(out, "TEMRES      \t%10.1Ff\r\n",
                    temperature > kRankineOffset ? temperature + kRankineOffset : D(b.temRes[r]));
    WritePlainKeyword(out, KeySpgGas, 0, r);
    if (b.prsAbandon[r] != 0.0f)
        AppendFormatted(out, "PRSABANDON  \t%10.1Ff\r\n", D(b.prsAbandon[r]));
    if (b.recFactPercent[r] != 100.0f)
        WritePlainKeyword(out, KeyRecFact, 0, r);
    // A reservoir that has taken in more gas than it gave holds a negative volume to date.
    if (b.cumGasToDate[r] != 0.0f)
        WritePlainKeyword(out, KeyCumGasToDate, 0, r);
    for (int keyword : {KeyCumOilToDate, KeyBtuCont, KeyWiConPot})
        if (*static_cast<const float*>(FindPlainKeyword(keyword)->field(0, r)) > 0.0f)
            WritePlainKeyword(out, keyword, 0, r);
    if (b.pLang[r] > 0.0f)
        for (int keyword : {KeySpgCoal, KeyVLang, KeyPLang})
            WritePlainKeyword(out, keyword, 0, r);
    AppendFormatted(out, "RESXYLOC     \t%12Ff\t%12Ff\r\n", D(b.x[r]), D(b.y[r]));
    const std::string composition = CompositionLines(b.composition[r]);
    if (WritesComposition(composition))
        out += composition;
    const ReservoirIprRecord& ipr = b.ipr[r];
    AppendFormatted(out, "PRMRSVR \t%10.4Ff", D(ipr.permeability));
    AppendFormatted(out, "\t%10.2Ff", D(ipr.thickness));
    AppendFormatted(out, "\t%10.2Ff", D(ipr.skin));
    AppendFormatted(out, "\t%10.1Ff", D(ipr.externalRadius));
    AppendFormatted(out, "\t%10.4Ff", D(ipr.sandfaceRadius));
    AppendFormatted(out, "\t%12.8Ff", D(ipr.dFact));
    AppendFormatted(out, "\t%6.2Ff\r\n", D(ipr.netToGross));
    if (b.wgrRows[r] > 0) {
        out += "WGRRECTAB \r\nREC    \tWGRBPMM\r\n";
        WriteTwoColumns(out, " %10.1Ff\t%10.3Ff\r\n", b.wgrRecovery[r], b.wgrRatio[r], b.wgrRows[r], kMaxWgrRows);
    }
    const WaterInfluxRecord& w = b.waterInflux[r];
    // The influx constants are the user's whether or not the depth table has rows yet: a value
    // typed into the dialog survives the save.
    const bool influxConstantsSet =
        w.standoff != 0.0f || w.trappedGas != 0.0f || w.sweepEff != 0.0f || w.wtrCmpr != 0.0f || w.rockCmpr != 0.0f;
    if (w.rowCount > 0 || influxConstantsSet)
        for (int keyword : {KeyStandoff, KeyTrappedGas, KeySweepEff, KeyWtrCmpr, KeyRockCmpr})
            WritePlainKeyword(out, keyword, 0, r);
    if (w.rowCount > 0) {
        // The volumes to the two decimals their dialog shows.
        out += "VOLDEPTAB \r\nVOLUME    \tDEPTH\r\n";
        WriteTwoColumns(out, " %10.2Ff\t%10.3Ff\r\n", w.volume, w.depth, w.rowCount, kMaxDepthTableRows);
    }
    if (b.hydrateValue[r] > 0.0f) {
        const HydrateRecord& h = b.hydrate[r];
        AppendFormatted(out, "HYDRATEDATA\t%g\t%g\t%g\t%g\t%g\t%g\t%g\t%g\t%g\t%g\t%g", D(b.hydrateValue[r]),
                        D(h.topOfHydrate), D(h.hydrateContactEntered), D(h.waterContact), D(h.dip), D(h.netThickness),
                        D(h.formationWidth), D(h.porosity), h.interfaceArea, h.timeConstant, h.dissociationConstant);
        // The pressure decline drives the hydrate pressure of a forecast, so it is saved with the
        // record; a reservoir without one keeps the eleven-value line other readers expect.
        // A layer that had given gas by the start date carries its state at that date (a restart
        // file's: the forecast goes on from it); the decline is written then, 0 or not, to keep
        // the values in their places.
        if (h.releasedBeforeStart > 0.0)
            AppendFormatted(out, "\t%g\t%.9g\t%.9g\t%.9g\t%.9g", h.pressureDecline, h.releasedBeforeStart,
                            h.contactAtStart, h.pressureAtStart, h.daysBeforeStart);
        else if (h.pressureDecline != 0.0)
            AppendFormatted(out, "\t%g", h.pressureDecline);
        out += "\r\n";
        if (h.rowCount > 0) {
            out += "AREADEPTABHYD \r\nVOLUME    \tDEPTH\r\n";
            WriteTwoColumns(out, " %10.1Ff\t%10.3Ff\r\n", h.area, h.depth, h.rowCount, kMaxDepthTableRows);
        }
    }
    switch (b.model[r]) {
    case ReservoirUsePCumTab:
        out += "PCUMTAB \r\nPRESSURE    \tCUMGAS\r\n";
        WriteTwoColumns(out, " %10.1Ff\t%10.3Ff\r\n", b.tablePressure[r], b.tableCumGas[r], b.tableRows[r],
                        kMaxPressureTableRows);
        break;
    case ReservoirUsePzCumTab:
        out += "PZCUMTAB \r\nP/Z    \tCUMGAS  \tP    \tZ\r\n";
        for (int row = 0; row < std::min(b.tableRows[r], kMaxPressureTableRows); ++row)
            AppendFormatted(out, " %10.1f\t%10.3f\t%10.3f\t%10.6f\r\n", D(b.tablePz[r][row]), D(b.tableCumGas[r][row]),
                            D(b.tablePressure[r][row]), D(b.tableZ[r][row]));
        break;
    case ReservoirResDeliv: {
        const ResDeliverabilityRecord& d = b.deliverability[r];
        for (int curve = 0; curve < std::min(d.curveCount, kMaxDeliverabilityCurves); ++curve) {
            AppendFormatted(out, "PRESFTP\t\t%10.1Ff\r\n", D(d.key[curve]));
            out += "RESDELIVTAB \r\n  CUMGAS \t RATE\r\n";
            WriteTwoColumns(out, " %10.1Ff\t%10.3Ff\r\n", d.cumulative[0], d.rate[curve], d.pointCount[curve],
                            kMaxCurvePoints);
        }
        break;
    }
    default: break;
    }
    switch (b.yieldMode[r]) {
    case 2:
        out += "YIELDTAB\r\nPRSRESYLD\tYIELD\r\n";
        WriteTwoColumns(out, "  %10.1Ff\t%10.3Ff\r\n", b.yieldPressure[r], b.yieldValue[r], b.yieldRows[r],
                        kMaxYieldRows);
        break;
    case 3:
        WritePlainKeyword(out, KeyC3Yld, 0, r);
        WritePlainKeyword(out, KeyC4Yld, 0, r);
        WritePlainKeyword(out, KeyResShrink, 0, r);
        break;
    // The constant yield to the two decimals its dialog shows.
    default: AppendFormatted(out, "YIELD      \t%10.2Ff\r\n", D(b.yieldValue[r][0])); break;
    }
    switch (b.model[r]) {
    case ReservoirOgipOnly: WritePlainKeyword(out, KeyOgipOnly, 0, r); break;
    case ReservoirRgip: WritePlainKeyword(out, KeyRgip, 0, r); break;
    case ReservoirUsePCumTab: out += "USEPCUMTAB\r\n"; break;
    case ReservoirResDeliv: out += "RESDELIV\r\n"; break;
    case ReservoirUsePzCumTab: out += "USEPZCUMTAB\r\n"; break;
    default: break;
    }
    if (b.grphRes[r] == 1)
        WritePlainKeyword(out, KeyGrphRes, 0, r);
}

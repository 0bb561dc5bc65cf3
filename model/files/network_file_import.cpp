// The "SIMSCI" network file: reservoirs from its IPR groups, then the wells, nodes and connections
// of its SOURCE, SINK, JUNCTION and LINK records, on level 1.
#include "model/files/builtin_well_tables.h"
#include "model/files/foreign_import.h"
#include "model/files/foreign_lines.h"
#include "model/files/line_scan.h"
#include "model/files/project_keywords.h"
#include "model/files/project_reader.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/equipment_defaults.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/object_lookup.h"
#include "model/store/store_hooks.h"
#include "model/util/text_utils.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kIprStart = "IPR";
constexpr std::string_view kSourceStart = "SOURCE NAME=";
constexpr std::string_view kSinkStart = "SINK NAME=";
constexpr std::string_view kJunctionStart = "JUNCTION NAME=";
constexpr std::string_view kLinkStart = "LINK NAME=";

constexpr int kImportLevel = 1;  // every node imported is on level 1

// IPR groups.
constexpr float kReservoirGasGravity = 0.565f;
constexpr int kListLines = 4;                 // an ARRAY list and its three continuation lines
constexpr std::size_t kContinuationMark = 2;  // characters a continued line ends with

// Wells.
constexpr float kWellCFactor = 0.07316f;  // 7.316e-05 in the file's unit
constexpr float kWellNFactor = 0.85f;
constexpr float kCFactorScale = 1000.0f;  // the file's C unit is a thousandth of ours

// Delivery nodes.
constexpr float kDeliveryOutletPressure = 200.0f;  // psig

// Pipelines.
constexpr float kPipeLength = 5280.0f;        // ft, when the PIPE line gives none
constexpr float kPipeInsideDiameter = 10.0f;  // inches, when the PIPE line gives none
constexpr float kPipeLargestBore = 120.0f;    // inches: the widest line a gathering network has
constexpr float kPipeSmallestBore = 0.5f;     // inches: below half-inch line pipe's bore no gas line is laid
constexpr float kPipeShortest = 1.0f;         // ft
constexpr int kCullenderAndSmith = 4;
constexpr float kPipeRateMin = 0.01f, kPipeRateStep = 1.0f, kPipeRateMax = 20.0f;        // MMscf/d
constexpr float kPipeOutletMin = 5.0f, kPipeOutletStep = 5.0f, kPipeOutletMax = 100.0f;  // psig
constexpr float kPipeAverageTemperature = 50.0f;                                         // deg F
constexpr float kPipeGasGravity = 0.565f;

// Compressors.
constexpr float kCompressorHorsepower = 4900.0f;  // when the name line gives none
constexpr float kCompressorOutletMax = 1000.0f;   // psig, when the name line gives none
constexpr float kCompressorInletTemperature = 45.0f;
constexpr float kCompressorGasGravity = 0.75f;
constexpr float kCompressorMaxRatio = 20.0f;
constexpr float kOutletRangeSteps = 10.0f;  // the outlet pressures: a tenth of the maximum up to it, in ten steps
constexpr float kPercent = 100.0f;
constexpr float kLowestOutletMax = 1.0f;  // psig: the table's outlet pressures start no lower
constexpr int kCompressorLinesSkipped = 3;

bool StartsConnectionRecord(std::string_view line)
{
    return BeginsWith(line, kSourceStart) || BeginsWith(line, kSinkStart) || BeginsWith(line, kJunctionStart)
        || BeginsWith(line, kLinkStart);
}

bool StartsAnyRecord(std::string_view line) { return BeginsWith(line, kIprStart) || StartsConnectionRecord(line); }

// The name a SOURCE, SINK or JUNCTION record gives: after its record start, up to a comma.
std::string RecordName(std::string_view line, std::string_view start)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    return ImportedName(line.substr(start.size()));
}

// ---------------------------------------------------------------------------------------------
// Pass 1: reservoirs.

// An ARRAY list: `lines`' current line and the three after it, each following line in place of
// the continuation mark the text so far ends with, stars read as blanks. False when the file or
// the group ends first (the text then holds what was read).
bool JoinList(ForeignLines& lines, std::string& text)
{
    text = lines.line();
    bool whole = true;
    for (int joined = 1; joined < kListLines; ++joined) {
        if (!lines.nextInRecord()) {
            whole = false;
            break;
        }
        text.resize(text.size() >= kContinuationMark ? text.size() - kContinuationMark : 0);
        text += lines.line();
    }
    std::replace(text.begin(), text.end(), '*', ' ');
    return whole;
}

// The numbers of a joined list after its first comma, up to `most`, ending at the first piece that
// is no number.
std::vector<float> ListValues(std::string_view text, int most)
{
    std::vector<float> values;
    for (int piece = 1; static_cast<int>(values.size()) < most; ++piece) {
        const std::optional<float> value = NumberAfter(text, ',', piece);
        if (!value)
            break;
        values.push_back(*value);
    }
    return values;
}

// The gas in place on the last line of a group: its third word, or its second when the third
// reads as no gas.
float GasInPlace(const char* line)
{
    float third = 0.0f;
    if (ScanLine(line, "%*s %*s %f", &third) == 1 && third != 0.0f)
        return third;
    float second = 0.0f;
    ScanLine(line, "%*s %f", &second);
    return second;
}

// The first `rows` rows of a pressure-cumulative table, as a project file holds them.
std::string PressureTableLines(const std::vector<float>& pressures, const std::vector<float>& cumulatives,
                               std::size_t rows)
{
    std::string text = "PCUMTAB\nPRESSURE\tCUMGAS\n";
    for (std::size_t row = 0; row < rows; ++row)
        text += FloatText(pressures[row]) + "\t" + FloatText(cumulatives[row]) + "\n";
    return text;
}

// An IPR group: the reservoir named after the group line's third "=", its cumulative gas after the
// second "/" of the third line after it, then an ARRAY line, whose first value is the initial
// pressure. The ARRAY list gives the pressures of the table, from the initial one down; the list
// after it the cumulative gas at each; the last line of that list the gas in place.
void ImportReservoirGroup(ReaderState& state, ForeignLines& lines)
{
    const ForeignLines::Place group = lines.place();
    const std::string name = ImportedName(WordAfter(lines.line(), '=', 3));
    if (name.empty()) {
        lines.note("(no reservoir is named after a third '=': the group is not imported)");
        return;
    }
    for (int skipped = 0; skipped < 3; ++skipped) {
        if (!lines.nextInRecord()) {
            lines.note(group, "(the group ends before its cumulative gas: it is not imported)");
            return;
        }
    }
    const std::optional<std::string_view> cumulativeText = PieceAfter(lines.line(), '/', 2);
    if (!cumulativeText) {
        lines.note("(no cumulative gas after a second '/': the group is not imported)");
        return;
    }
    float cumulative = 0.0f;
    const bool cumulativeRead = ScanLine(std::string(*cumulativeText).c_str(), "%*s %f", &cumulative) == 1;
    if (!cumulativeRead)
        lines.note("(the cumulative gas is no number: the reservoir has none)");
    if (!lines.nextInRecord() || !BeginsWith(lines.line(), "ARRAY")) {
        lines.note(group, "(no ARRAY line follows the cumulative gas: the group is not imported)");
        return;
    }
    const ForeignLines::Place arrayLine = lines.place();
    const std::optional<float> initialPressure = NumberAfter(lines.line(), ',', 1);
    std::string list;
    const bool pressuresWhole = JoinList(lines, list);
    const std::vector<float> pressures = ListValues(list, kMaxPressureTableRows);
    std::vector<float> cumulatives;
    bool cumulativesWhole = false;
    if (pressuresWhole && lines.nextInRecord()) {
        cumulativesWhole = JoinList(lines, list);
        cumulatives = ListValues(list, static_cast<int>(pressures.size()));
    }
    const ForeignLines::Place lastLine = lines.place();
    const float gasInPlace = cumulativesWhole ? GasInPlace(lines.text()) : 0.0f;

    if (!CreateImportedRecord(state, KeyResName, name))
        return;  // over capacity: the reader has said so
    ParseKeywordLines(KeySpgGas, KeywordLine("SPGGAS", kReservoirGasGravity));
    if (initialPressure)
        ParseKeywordLines(KeyPrsRes, KeywordLine("PRSRES", *initialPressure));
    if (cumulativeRead)
        ParseKeywordLines(KeyCumGasToDate, KeywordLine("CUMGASTODATE", cumulative));
    // A row needs both its pressure and its cumulative gas.
    const std::size_t rows = std::min(pressures.size(), cumulatives.size());
    if (rows > 0)
        ParseKeywordLines(KeyPCumTab, PressureTableLines(pressures, cumulatives, rows));
    if (!cumulativesWhole)
        lines.note(arrayLine, "(the group ends inside its lists: what is missing is not imported)");
    else if (rows == 0)
        lines.note(arrayLine, "(no pressure with its cumulative gas: the reservoir keeps its gas-in-place model)");
    else if (cumulatives.size() < pressures.size())
        lines.note(lastLine, "(fewer cumulatives than pressures: the table ends where they do)");
    if (gasInPlace > 0.0f)
        ParseKeywordLines(KeyOgipMmcf, KeywordLine("OGIPMMCF", gasInPlace));
    else if (cumulativesWhole)
        lines.note(lastLine, "(no gas in place in its second or third word: the reservoir keeps its default)");
    // No liquid: what the reader gives a reservoir without yield data, and what a save of it
    // reads back as.
    ParseKeywordLines(KeyYield, "YIELD 0");
    FinishReservoir(state);
}

void ImportReservoirs(ReaderState& state, ForeignLines& lines)
{
    while (lines.next())
        if (BeginsWith(lines.line(), kIprStart))
            ImportReservoirGroup(state, lines);
}

// ---------------------------------------------------------------------------------------------
// Pass 2: wells, nodes and connections.

// A record whose name another of its kind had already is imported under a name of its own: say so,
// with both names, so that a link naming the first is not taken for the second.
void NoteRenamed(ForeignLines& lines, const char* kind, const std::string& given, const char* stored)
{
    if (given != stored)
        lines.note(FormatText("(a second %s named %s: it is imported as %s)", kind, given.c_str(), stored));
}

// A well's own reservoir, made when the well is: named after the well and filled from the
// built-in table when the well is in it, else given the slot's name and defaults. It becomes the
// well's first reservoir; a LINK may put the well on another. Over capacity the well is on none.
void MakeWellReservoir(ReaderState& state, ForeignLines& lines, const ForeignLines::Place& record, int well)
{
    const int reservoir = g_ReservoirCount;
    WellCompletion& completion = g_WellBlock->completion[well];
    std::fill(std::begin(completion.zone), std::end(completion.zone), -1);
    g_WellBlock->firstReservoir[well] = kNoReservoir;
    // The slot's name, unless an IPR group has it: two reservoirs of one name are one reservoir to
    // whatever names it, and a save read back puts the well on the first of them.
    const std::string slotName = "Resvr" + std::to_string(reservoir + 1);
    std::string name = slotName;
    for (int number = reservoir + 2; LookupObject(name, ObjectReservoir).kind == ObjectReservoir; ++number)
        name = "Resvr" + std::to_string(number);
    if (name != slotName)
        lines.note(record,
                   FormatText("(a reservoir is named %s already: the well's own reservoir is named %s)",
                              slotName.c_str(), name.c_str()));
    if (!CreateImportedRecord(state, KeyResName, name)) {
        lines.note(FormatText("(each imported well is given a reservoir of its own, and the project holds at most %d "
                              "reservoirs: this well is on none)",
                              kMaxReservoirs));
        return;
    }
    ParseKeywordLines(KeyOgipOnly, "OGIPONLY");
    ParseKeywordLines(KeyYield, "YIELD 0");  // no liquid, as the reservoirs of the first pass
    ApplyBuiltInReservoirTable(reservoir, well);
    g_WellBlock->firstReservoir[well] = reservoir;
    completion.zone[0] = reservoir;
    FinishReservoir(state);
    if (auto update = CurrentStoreHooks().updateReservoirPressures)
        update();
}

// The position on `line` after its n-th and m-th "=", scaled with the others when the pass ends.
// False (the position left as it was) when either is missing.
bool ReadPosition(std::string_view line, int xAfter, int yAfter, float& x, float& y)
{
    const std::optional<float> px = NumberAfter(line, '=', xAfter);
    const std::optional<float> py = NumberAfter(line, '=', yAfter);
    if (!px || !py)
        return false;
    x = *px;
    y = *py;
    return true;
}

// The line after a record's first that gives its position after its first and second "=".
void ReadPositionLine(ForeignLines& lines, const ForeignLines::Place& record, float& x, float& y)
{
    if (!lines.nextInRecord()) {
        lines.note(record, "(the record ends before its position: it keeps the default one)");
        return;
    }
    if (!ReadPosition(lines.line(), 1, 2, x, y))
        lines.note("(no position after a first and a second '=': the default one is kept)");
}

// SOURCE: a well on the back-pressure model with the file's usual C and n (or the built-in
// table's), unlinked until a LINK links it, and its own reservoir.
void ImportSource(ReaderState& state, ForeignLines& lines)
{
    const ForeignLines::Place record = lines.place();
    const std::string name = RecordName(lines.line(), kSourceStart);
    if (name.empty()) {
        lines.note("(the well has no name: it is not imported)");
        return;
    }
    if (!CreateImportedRecord(state, KeyWellName, name))
        return;  // over capacity: the reader has said so
    const int well = g_CurrentWell;
    NoteRenamed(lines, "well", name, g_WellBlock->name[well]);
    ParseKeywordLines(KeyUseCnData, "USECNDATA");
    ParseKeywordLines(KeyCFactor, KeywordLine("CFACTOR", kWellCFactor));
    ParseKeywordLines(KeyNFactor, KeywordLine("NFACTOR", kWellNFactor));
    ApplyBuiltInDeliverabilityTable(well);
    g_WellBlock->flowToLevel[well] = g_WellBlock->flowToNode[well] = 0;
    // The line after the record is passed over; the one after it holds the position.
    if (lines.nextInRecord())
        ReadPositionLine(lines, record, g_WellBlock->x[well], g_WellBlock->y[well]);
    else
        lines.note(record, "(the record ends before its position: it keeps the default one)");
    MakeWellReservoir(state, lines, record, well);
}

// A node of level 1 named by a SINK or JUNCTION line, unlinked until a LINK links it; -1 when it
// could not be made.
int MakeNode(ReaderState& state, ForeignLines& lines, std::string_view start)
{
    const std::string name = RecordName(lines.line(), start);
    if (name.empty()) {
        lines.note("(the node has no name: it is not imported)");
        return -1;
    }
    if (!CreateImportedRecord(state, KeyGrpName, name))
        return -1;  // over capacity: the reader has said so
    NodeBlock& b = *g_NodeBlocks[kImportLevel];
    NoteRenamed(lines, "node", name, b.name[g_CurrentNode]);
    b.flowToLevel[g_CurrentNode] = b.flowToNode[g_CurrentNode] = 0;
    return g_CurrentNode;
}

// SINK: a delivery node at 200 psig.
void ImportSink(ReaderState& state, ForeignLines& lines)
{
    const ForeignLines::Place record = lines.place();
    const int node = MakeNode(state, lines, kSinkStart);
    if (node < 0)
        return;
    ParseKeywordLines(KeyDelivery, "DELIVERY");
    ParseKeywordLines(KeyInitPrsOut, KeywordLine("INITPRSOUT", kDeliveryOutletPressure));
    NodeBlock& b = *g_NodeBlocks[kImportLevel];
    ReadPositionLine(lines, record, b.x[node], b.y[node]);
}

// JUNCTION: a pipeline node. With a pressure ("PRES") the record line holds the position after
// its second and third "="; with "TROC" x follows its third "=" and y the first "=" of the next
// line; else the next line holds it.
void ImportJunction(ReaderState& state, ForeignLines& lines)
{
    const ForeignLines::Place record = lines.place();
    const int node = MakeNode(state, lines, kJunctionStart);
    if (node < 0)
        return;
    ParseKeywordLines(KeyPipeline, "PIPELINE");
    NodeBlock& b = *g_NodeBlocks[kImportLevel];
    // The markers are looked for after the name, which may hold the same letters.
    const std::string_view line = lines.line();
    const std::string_view rest = line.substr(std::min(line.find(','), line.size()));
    if (rest.find("PRES") != std::string_view::npos) {
        if (!ReadPosition(line, 2, 3, b.x[node], b.y[node]))
            lines.note("(no position after a second and a third '=': the default one is kept)");
    } else if (rest.find("TROC") != std::string_view::npos) {
        const std::optional<float> x = NumberAfter(line, '=', 3);
        std::optional<float> y;
        if (lines.nextInRecord())
            y = NumberAfter(lines.line(), '=', 1);
        if (x && y) {
            b.x[node] = *x;
            b.y[node] = *y;
        } else {
            lines.note(record, "(no x after a third '=' or no y on the next line: the default position is kept)");
        }
    } else {
        ReadPositionLine(lines, record, b.x[node], b.y[node]);
    }
}

// Makes node `node` of level 1 the current one, as the node keywords need.
void SelectNode(ReaderState& state, int node)
{
    g_CurrentLevel = kImportLevel;
    g_CurrentNode = node;
    state.nodeRefused = false;
    state.entity = ReadEntity::Node;
}

// A PIPE line: the current node becomes a pipeline of the length after the line's second "=" and
// the inside diameter after its third, gas at the Cullender and Smith equation's usual values.
void ImportPipe(ForeignLines& lines, int node)
{
    ParseKeywordLines(KeyPipeline, "PIPELINE");
    NodeBlock& b = *g_NodeBlocks[kImportLevel];
    if (b.recordKind[node] != NodePipeline || !b.record[node])
        return;
    PipelineData& p = b.record[node]->pipeline;
    p.length = NumberAfter(lines.line(), '=', 2).value_or(kPipeLength);
    p.insideDiameter = NumberAfter(lines.line(), '=', 3).value_or(kPipeInsideDiameter);
    // A pipe has a length and a bore: a value no pipe can have is refused by its line, as a number
    // that is no number is, and the usual one used.
    std::string refused;  // the line is listed once, with all it gave that no pipe has
    if (!(p.length >= kPipeShortest)) {
        refused = FormatText("a length of %g ft is no pipe's: %g ft is used", static_cast<double>(p.length),
                             static_cast<double>(kPipeLength));
        p.length = kPipeLength;
    }
    if (!(p.insideDiameter >= kPipeSmallestBore && p.insideDiameter <= kPipeLargestBore)) {
        refused += (refused.empty() ? "" : "; ")
            + FormatText("an inside diameter of %g in is no pipe's: %g in is used",
                         static_cast<double>(p.insideDiameter), static_cast<double>(kPipeInsideDiameter));
        p.insideDiameter = kPipeInsideDiameter;
    }
    if (!refused.empty())
        lines.note("(" + refused + ")");
    p.flowEquation = kCullenderAndSmith;
    p.twoPhaseCorrelation = 0;
    p.numberInParallel = 1.0f;
    p.rateMin = kPipeRateMin;
    p.rateStep = kPipeRateStep;
    p.rateMax = kPipeRateMax;
    p.outletPressureMin = kPipeOutletMin;
    p.outletPressureStep = kPipeOutletStep;
    p.outletPressureMax = kPipeOutletMax;
    p.elevationChange = 0.0f;
    p.roughness = g_PipelineDefaults.roughness;
    p.averageTemperature = kPipeAverageTemperature;
    p.gasGravity = kPipeGasGravity;
    b.ignoreDp[node] = 0;
    if (auto build = CurrentStoreHooks().buildPipelinePerformance)
        build(kImportLevel, node);
}

// Renames a node, keeping the read's names unique.
void RenameNode(ReaderState& state, int node, const std::string& name)
{
    char* field = g_NodeBlocks[kImportLevel]->name[node];
    if (name.empty() || name == field)
        return;
    state.nodeNames.erase(field);
    CopyName(field, kNameLength, name);
    MakeUniqueNodeName(state, field);
}

// Compressor lines: the current node becomes a compressor, with a fresh record in place of the
// pipeline record a junction holds. The equipment line is the first of three; the third names the
// machine (after its first "="), gives its horsepower (after the second) and its largest outlet
// pressure (after the third); the next line its polytropic efficiency in percent. Three lines
// follow that are not read.
void ImportCompressor(ReaderState& state, ForeignLines& lines, int node)
{
    const ForeignLines::Place first = lines.place();
    ParseKeywordLines(KeyCompressor, "COMPRESSOR");
    NodeBlock& b = *g_NodeBlocks[kImportLevel];
    if (b.recordKind[node] != NodeCompressor || !b.record[node])
        return;
    CompressorData& c = b.record[node]->compressor;
    // A machine compresses only with some horsepower, at an efficiency above 0 and at most 100 %,
    // to an outlet pressure above the atmosphere's: a value outside is refused by its line, as a
    // number that is no number is, and the usual one used.
    float horsepower = kCompressorHorsepower;
    float outletMax = kCompressorOutletMax;
    std::string refused;  // the name line is listed once, with all it gave that no compressor has
    std::string refusedEfficiency;
    const auto refuse = [&refused](const std::string& what) { refused += (refused.empty() ? "" : "; ") + what; };
    ForeignLines::Place nameLine = first, efficiencyLine = first;
    if (lines.nextInRecord() && lines.nextInRecord()) {
        nameLine = lines.place();
        RenameNode(state, node, ImportedName(WordAfter(lines.line(), '=', 1)));
        if (const std::optional<float> given = NumberAfter(lines.line(), '=', 2)) {
            if (*given > 0.0f)
                horsepower = *given;
            else
                refuse(FormatText("%g HP is no compressor's: %g HP is used", static_cast<double>(*given),
                                  static_cast<double>(kCompressorHorsepower)));
        }
        if (const std::optional<float> given = NumberAfter(lines.line(), '=', 3)) {
            if (*given >= kLowestOutletMax)
                outletMax = *given;
            else
                refuse(FormatText("an outlet pressure of %g psig is no compressor's: %g psig is used",
                                  static_cast<double>(*given), static_cast<double>(kCompressorOutletMax)));
        }
        if (lines.nextInRecord()) {
            efficiencyLine = lines.place();
            if (const std::optional<float> given = NumberAfter(lines.line(), '=', 1)) {
                if (*given > 0.0f && *given <= kPercent)
                    c.polytropicEfficiency = *given / kPercent;
                else
                    refusedEfficiency =
                        FormatText("(an efficiency of %g %% is no compressor's: %g %% is used)",
                                   static_cast<double>(*given), static_cast<double>(c.polytropicEfficiency * kPercent));
            }
        } else {
            lines.note(first, "(the compressor's efficiency line is missing: it keeps the default efficiency)");
        }
    } else {
        lines.note(first, "(the compressor's name line is missing: 4900 HP, 1000 psig and the node's name are used)");
    }
    if (!refused.empty())
        lines.note(nameLine, "(" + refused + ")");
    if (!refusedEfficiency.empty())
        lines.note(efficiencyLine, refusedEfficiency);
    c.maxHorsepower = horsepower;
    c.outletPressureMax = outletMax;
    c.inletTemperature = kCompressorInletTemperature;
    c.inletGravity = kCompressorGasGravity;
    c.recycleFlag = 0;
    c.maxCompressionRatio = kCompressorMaxRatio;
    c.polytropicModel = 1;
    c.numberInParallel = 1.0f;
    c.outletPressureMin = c.outletPressureMax / kOutletRangeSteps;
    c.outletPressureStep = (c.outletPressureMax - c.outletPressureMin) / kOutletRangeSteps;
    b.ignoreDp[node] = 0;
    if (auto build = CurrentStoreHooks().buildCompressorTable)
        build(kImportLevel, node);
    for (int skipped = 0; skipped < kCompressorLinesSkipped; ++skipped)
        if (!lines.nextInRecord())
            break;
}

// The level-1 node named `name`, or -1.
int NodeNamed(const std::string& name)
{
    const ObjectRef found = LookupObject(name, ObjectNode);
    return found.kind == ObjectNode && found.level == kImportLevel ? found.index : -1;
}

// A well's LINK: the well flows to the level-1 node named after the line's third "=". The next line
// names its reservoir after its third "="; when one has that name, the well produces from it and
// the third line after gives C (after the first comma that follows the line's first "=", in the
// file's unit) and n (after the next comma). False when the reservoir line names no reservoir.
bool LinkWell(ForeignLines& lines, int well, const std::string& to)
{
    const ForeignLines::Place link = lines.place();
    const int node = NodeNamed(to);
    g_WellBlock->flowToLevel[well] = node >= 0 ? kImportLevel : 0;
    g_WellBlock->flowToNode[well] = node >= 0 ? node : 0;
    if (node < 0)
        lines.note("(no node of level 1 is named " + to + ": the well is left unlinked)");
    if (!lines.nextInRecord()) {
        lines.note(link, "(the link ends before its reservoir line: the well keeps its own reservoir)");
        return true;
    }
    const std::string reservoirName = ImportedName(WordAfter(lines.line(), '=', 3));
    const ObjectRef reservoir = LookupObject(reservoirName, ObjectReservoir);
    if (reservoir.kind != ObjectReservoir) {
        lines.note("(no reservoir is named " + reservoirName + ": the well keeps its own reservoir)");
        return false;
    }
    WellCompletion& completion = g_WellBlock->completion[well];
    std::fill(std::begin(completion.zone), std::end(completion.zone), -1);
    completion.zone[0] = reservoir.index;
    g_WellBlock->firstReservoir[well] = reservoir.index;
    const ForeignLines::Place reservoirLine = lines.place();
    for (int skipped = 0; skipped < 3; ++skipped) {
        if (!lines.nextInRecord()) {
            lines.note(reservoirLine, "(the link ends before its C and n: the well keeps its C and n)");
            return true;
        }
    }
    const std::string_view values = TextAfter(lines.line(), '=');
    const std::optional<float> c = NumberAfter(values, ',', 1);
    const std::optional<float> n = NumberAfter(values, ',', 2);
    if (c && n) {
        g_WellBlock->cFactor[well] = *c * kCFactorScale;
        g_WellBlock->nFactor[well] = *n;
    } else {
        lines.note("(no C and n after the first '=' and its commas: the well keeps its C and n)");
    }
    return true;
}

void ImportLink(ReaderState& state, ForeignLines& lines)
{
    const ForeignLines::Place link = lines.place();
    const std::string from = ImportedName(WordAfter(lines.line(), '=', 2));
    const std::string to = ImportedName(WordAfter(lines.line(), '=', 3));
    const ObjectRef well = LookupObject(from, ObjectWell);
    if (well.kind == ObjectWell && LinkWell(lines, well.index, to))
        return;
    const int fromNode = NodeNamed(from);
    if (fromNode < 0) {
        if (well.kind != ObjectWell)
            lines.note(link, "(no well or node of level 1 is named " + from + ": nothing is linked)");
        return;
    }
    const int toNode = NodeNamed(to);
    if (toNode < 0) {
        lines.note(link, "(no node of level 1 is named " + to + ": " + from + " is left unlinked)");
        return;
    }
    NodeBlock& b = *g_NodeBlocks[kImportLevel];
    b.flowToLevel[fromNode] = kImportLevel;
    b.flowToNode[fromNode] = toNode;
    SelectNode(state, fromNode);
    if (!lines.nextInRecord()) {
        lines.note(link, "(the link ends before its equipment: " + from + " keeps what it is)");
        return;
    }
    if (BeginsWith(lines.line(), "PIPE"))
        ImportPipe(lines, fromNode);
    else
        ImportCompressor(state, lines, fromNode);
    lines.nextInRecord();  // the line that closes a link between nodes
}

void ImportConnections(ReaderState& state, ForeignLines& lines)
{
    while (lines.next()) {
        const std::string_view line = lines.line();
        if (BeginsWith(line, kSourceStart))
            ImportSource(state, lines);
        else if (BeginsWith(line, kSinkStart))
            ImportSink(state, lines);
        else if (BeginsWith(line, kJunctionStart))
            ImportJunction(state, lines);
        else if (BeginsWith(line, kLinkStart))
            ImportLink(state, lines);
    }
}

}  // namespace

void ImportForeignNetworkFile(ReaderState& state)
{
    ForeignLines reservoirLines(state, StartsAnyRecord);
    ImportReservoirs(state, reservoirLines);

    // The connections' lines may begin as an IPR group does (a well's reservoir line): within a
    // connection only the four connection records end a record.
    ForeignLines lines(state, StartsConnectionRecord);
    lines.rewind();
    lines.next();  // the title line
    g_LevelActive[kImportLevel] = 1;
    ImportConnections(state, lines);

    // The file's positions are in its own units; the diagram's are fractions of the drawing, which
    // a saved project keeps (the reader resets any outside 0..1).
    SpreadImportedReservoirs(ImportedPositions::FileUnits);
    ComputeNetworkExtents(1, static_cast<int>(strnlen(g_ProjectHeader->backgroundBitmap, kBackgroundPathLength)));
    RoundPositionsAsSaved();
}

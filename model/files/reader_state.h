#pragma once
// The state of one project-file read, shared by the line loop and the keyword handlers of every
// section. The selection globals (g_CurrentWell, g_CurrentReservoir, g_CurrentLevel,
// g_CurrentNode and the curve cursors) are the read's cursors, as the node-record allocators
// expect; everything else lives here.
#include "model/files/refused_input.h"
#include "model/store/capacities.h"
#include "model/util/text_utils.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

enum class ReadEntity { None = 0, Well = 1, Reservoir = 2, Node = 3 };

// Presence bits of a well or reservoir; an entity is complete with all three.
inline constexpr int kPresence1 = 1;
inline constexpr int kPresence2 = 2;
inline constexpr int kPresence4 = 4;
inline constexpr int kPresenceComplete = 7;
// A record a foreign import made: complete as the import made it, whatever its lines.
inline constexpr int kPresenceImported = 8;

inline constexpr int kMaxIncludeDepth = 8;

// A line-loop branch named by BRANCHTO, resolved when the whole file is read.
struct BranchLink {
    std::int32_t ownerLevel = 0;
    std::int32_t ownerNode = 0;
    char target[kNameLength] = {};
};

using NameField = std::array<char, kNameLength>;

struct ReaderState {
    // The text being read: the project file, then the files INCLUDE lines open, innermost last.
    struct Source {
        std::string text;
        std::size_t position = 0;
        int file = 0;            // its name in fileNames
        int nextLineNumber = 1;  // the number of the line that starts at `position`
        std::string identity;    // the file's canonical path ("" for text that is no file)
    };
    std::vector<Source> sources;
    std::vector<std::string> fileNames{""};  // "" the project file, then each INCLUDE file read
    std::string projectFolder;               // for relative INCLUDE and lift-table names

    char line[BufferLineChars] = {};  // the current line (its first 511 characters)
    std::size_t lineStart = 0;        // where it begins in the innermost source's text
    char word[BufferLineChars] = {};  // its first word
    bool reuseLine = false;           // a table stopped on `line`: the loop handles it next
    int lineFile = 0;                 // where `line` stands: its file and line number
    int lineNumber = 0;

    int progressShown = -1;        // thousandths of the project file read, as the progress bar last showed
    std::string progressName;      // the item last read, named by the progress text
    bool progressPending = false;  // progressName is not yet on the dialog
    std::chrono::steady_clock::time_point progressTextTime;  // when the progress text was last set
    bool progressTextSet = false;
    std::size_t bytesSinceAbortCheck = 0;  // text read since the Abort button was last looked at
    bool abortable = false;                // the body is being read under a dialog with an Abort button
    bool aborted = false;                  // the user pressed Abort: no line is read after it

    RefusedInputLog refused;           // reported when the read ends
    unsigned long numberRefusals = 0;  // ScanLineRefusals() when `line` was read
    std::string lastRefusedLine;       // the kind and label last noted, so a line is noted once

    ReadEntity entity = ReadEntity::None;
    int presence = 0;              // presence bits of the current well or reservoir
    int prmWellSlot = 0;           // next PRMWELL connection of the current well
    int rgipCounter = 0;           // RGIPMMCF and PRSABANDON lines of the current reservoir
    bool curveMessageOff = false;  // Cancel on the too-many-curves message
    bool skipCurveTable = false;   // the last PSEP or PRSOUT was refused: skip its table
    bool oldStyleWarned = false;
    bool declineWarned = false;            // a DECLINETAB holding values outside 0 to 1 was said
    std::set<std::string> orphanWarnings;  // "keyword owner" pairs already warned about
    std::string wellLine;                  // the current well's WELLNAME line, as LineLabel names it
    bool wellRefused = false;              // the last WELLNAME was over capacity
    bool reservoirRefused = false;
    bool nodeRefused = false;         // the last GRPNAME was refused (full level or level)
    bool levelRefused = false;        // a GRPLEVEL past the last level was refused
    bool reservoirFinished = false;   // the last reservoir's end work has run
    bool pressuresUpdated = true;     // the reservoirs' pressures were brought up to date after the last one read
    bool nativeFile = false;          // the first line is a save's SOURCE line
    bool endRead = false;             // the END line that closes every saved project was read
    bool entityRead = false;          // a WELLNAME, RESNAME, GRPLEVEL or GRPNAME line was read
    bool generalSectionRead = false;  // the line a save writes before its general settings was read
    std::string hydrateLine;          // the label of the current reservoir's HYDRATEDATA line taken

    // The current reservoir's pressure tables: which were read with rows, and the USEPCUMTAB or
    // USEPZCUMTAB line that chose a table model, with the model it replaced.
    bool pressureTableRead = false;  // a PCUMTAB
    bool pzTableRead = false;        // a PZCUMTAB
    std::string tableModelLine;
    int modelBeforeTableLine = 0;

    std::map<int, NameField> nodeLinkNames;        // [level * 300 + node]: LINKTO of each node that has one
    std::vector<NameField> wellLinkNames;          // LINKTO of each well slot
    std::vector<std::string> asgnResLines;         // the ASGNRES line of each well slot
    std::vector<std::string> wellAsgnGrpLines;     // the ASGNGRP line of each well slot
    std::vector<char> tubingLineRead;              // 1 for each well slot with a USETBGDATA line
    std::map<int, std::string> secondOutletLines;  // [level * 300 + node]: the node's last SPLIT,
                                                   // SPLITPRI, JUMPER or CO2REMOVAL line
    struct RecordReferenceLine {
        int kind = 0;  // the kind of record the line filled
        std::string line;
    };
    std::map<int, RecordReferenceLine> recordReferenceLines;  // [level * 300 + node]: the node's last
                                                              // REFRPLANT, DEWDATA, NGLPLANT or LINELOOP line
    std::vector<BranchLink> pendingBranchLinks;
    std::unordered_set<std::string> wellNames;  // names taken in this read, for unique names
    std::unordered_set<std::string> nodeNames;
    bool nodeLimitWarned = false;

    ReaderState();
    // A node's LINKTO entry, made empty on first use; kept only for the nodes that have a LINKTO line, so
    // that a read does not clear a table the size of a full network first.
    char* nodeLinkName(int level, int node) { return nodeLinkNames[level * kMaxNodesPerLevel + node].data(); }
    // A node's LINKTO name, "" for a node that has none.
    const char* foundNodeLinkName(int level, int node) const
    {
        const auto found = nodeLinkNames.find(level * kMaxNodesPerLevel + node);
        return found == nodeLinkNames.end() ? "" : found->second.data();
    }
};

// The identity of the file at `path`, so one file named two ways is known as one.
std::string FileIdentity(const std::string& path);

// The read in progress, or nullptr.
extern ReaderState* g_ActiveReader;

// Reads the next line into state.line and its first word into state.word, unless reuseLine is
// set (then it is cleared and the held line is kept). Ends included files as their text runs
// out. False at the end of the main text.
bool NextLine(ReaderState& state);

// The current line as its text holds it, however long (state.line keeps at most 511 characters of
// it), up to its line end or a NUL byte. Valid until the next NextLine or INCLUDE.
std::string_view WholeLine(const ReaderState& state);

// The text of `line` after its first word and the blanks that follow it.
const char* AfterFirstWord(const char* line);

// What a table row handler makes of a row.
enum class RowResult { Keep, Skip, EndConsumed };

// A table below its keyword line: skips the header line, then hands each row to `row(line, n)`
// (n = rows kept so far; without `skipHeader` the caller has read the header) until a line ends
// the table (a keyword or other words, left for the loop), a line holds no word (consumed) or the
// text ends. A row that is not all numbers is refused (noted) and the table goes on; rows beyond
// `maxRows` are read past and noted. Returns the rows kept.
template <typename RowFn>
int ReadTableRows(ReaderState& state, int maxRows, RowFn row, bool skipHeader = true);
// A table that cannot be taken (its keyword has no owner): its header and rows are read past.
inline void SkipTable(ReaderState& state);

// How a line below a table's keyword stands to the table.
enum class TableLine { Row, BadRow, End };
// A line whose first word begins with a letter ends the table, unless the word reads as a
// number ("nan 10.4", "inf 3": a row). A row is Bad unless every word of it is a whole, finite
// number.
TableLine ClassifyTableLine(const ReaderState& state);
// Notes the rows of the table under line `tableLine` beyond the `kept` the project keeps:
// `leftOut` of them, the first of them `firstLeftOut` (its LineLabel).
void NoteRowsLeftOut(ReaderState& state, const std::string& firstLeftOut, int tableLine, int kept, int leftOut);

// A warning box with the information icon; reading goes on.
void ReaderMessage(std::string_view text, std::string_view caption, int style);

// "line 12: SPLIT 3 7" or "line 4 of wells.inc: ...": where the current line stands, and its text.
std::string LineLabel(const ReaderState& state);
// Notes the current line as refused input of `kind`, once per line; `detail` follows its label.
void NoteRefusedLine(ReaderState& state, RefusedInput kind, const std::string& detail = "");

// True when the current well, reservoir or node can take a keyword. Keywords that come before
// their owner are ignored with one warning per read; those of a refused entity silently.
bool HasWell(ReaderState& state, int keyword);
bool HasReservoir(ReaderState& state, int keyword);
bool HasNode(ReaderState& state, int keyword);
// The warning for a keyword that comes before its `owner` keyword (once per pair and read).
void WarnBeforeOwner(ReaderState& state, int keyword, const char* owner);

// An INCLUDE line: the named file's text is read next (read-only; at most 8 files deep). A file
// already being read (the INCLUDE line's own file, or one that includes it) is refused: reading it
// again would read the same lines over and over.
bool ReadIncludeLine(ReaderState& state);

// Second outlets, the nodes that equipment records name (a liquids plant's receiver, a dew-point
// control's product node, an NGL plant's fuel node, a line loop's numbered branches) and wells'
// ASGNGRP numbers that name no node in use are refused (noted, and the link cleared), once the
// whole network is known.
void CheckNodeReferences(ReaderState& state);

// Every node read holds the equipment record its type's line gives on the next read, and no other:
// a record whose type a later line replaced (a JUMPER line and then TRANSFER), or a type whose
// record another kind's line took (PLANTEFFTAB after JUMPER), would be written as the type alone
// and read back with the type's defaults, or would give a node of no such kind the performance
// table of one. A type without its record takes the record its type's line gives with no values.
// The jumper count is the jumpers so kept.
void KeepNodeRecordsWithTheirTypes();

// End work of the sections, run by the reader.
// The current well's lines end (at the next WELLNAME, RESNAME or GRPNAME, or the text's end): a
// well without the data every well needs is dropped and noted. Nothing when no well is being read.
void FinishWell(ReaderState& state);
void FinishReservoir(ReaderState& state);  // the current reservoir is complete
void FinishNodeCurves();                   // sorts the current node's curves
// A PRSOUT line whose table gave no point leaves a curve that the writer leaves out: it is dropped,
// so that a node whose only curves are such is read as one without curves (a compressor or a line
// then takes its equipment's table) on this read as on the next.
void DropNodeCurvesWithoutPoints();
void StartLevel(ReaderState& state, int level);  // a GRPLEVEL line
void ResolveWellReservoirs(ReaderState& state);
// One box names the lift-table wells read without a WELLDEPTH, which stand at their table's datum.
void ReportWellsAtLiftTableDatum();
// Each tubing well read without a TBG2PMETHOD takes the well dialog's default method; one box
// names those read with a USETBGDATA line.
void GiveTubingWellsDefaultMethod(const ReaderState& state);
void ResolveNetworkLinks(ReaderState& state);
// The node's curves replaced by what writing them into a project file and reading them back gives.
void ReadBackNodeCurves(int level, int node);
// Every compressor, pipeline and jumper read takes the performance table of its equipment record
// (equipment_tables.cpp).
void TakeEquipmentTables();

// A name of a WELLNAME, RESNAME or GRPNAME line longer than a name holds is cut, and noted; when the
// cut name is `taken` already by another of its `kind`, the line is noted as refused and true is
// returned (the entity is not made: two names told apart only after the cut would be one).
bool RefusedLongName(ReaderState& state, const char* typed, const char* kind, bool (*taken)(ReaderState&, const char*));

// A line naming others (LINKTO, ASGNRES, BRANCHTO, RECOMPLETETO, AUTODRILL, DRILLINGORDER): its names
// longer than a name holds are cut as they are read, and noted with the names as cut.
void NoteLongNames(ReaderState& state);

// Unique names: "_<counter>" appended (the counters live as long as the program).
// `name` is a name field of kNameLength characters; the suffix never makes it longer than 31.
void MakeUniqueWellName(ReaderState& state, char* name);
void MakeUniqueNodeName(ReaderState& state, char* name);

// ---------------------------------------------------------------------------------------------

template <typename RowFn>
int ReadTableRows(ReaderState& state, int maxRows, RowFn row, bool skipHeader)
{
    const int tableLine = state.lineNumber;
    if (skipHeader && !NextLine(state))  // the header line of column labels
        return 0;
    int kept = 0;
    int leftOut = 0;
    std::string firstLeftOut;
    while (NextLine(state)) {
        if (state.word[0] == '\0')
            break;
        const TableLine kind = ClassifyTableLine(state);
        if (kind == TableLine::End) {
            state.reuseLine = true;
            break;
        }
        if (kind == TableLine::BadRow) {
            NoteRefusedLine(state, RefusedInput::TableRow);
            continue;
        }
        if (kept == maxRows) {
            if (leftOut++ == 0)
                firstLeftOut = LineLabel(state);
            continue;
        }
        RowResult result = row(static_cast<const char*>(state.line), kept);
        if (result == RowResult::EndConsumed)
            break;
        if (result == RowResult::Keep)
            ++kept;
    }
    if (leftOut > 0)
        NoteRowsLeftOut(state, firstLeftOut, tableLine, kept, leftOut);
    return kept;
}

inline void SkipTable(ReaderState& state)
{
    if (!NextLine(state))  // the header line
        return;
    while (NextLine(state) && state.word[0] != '\0') {
        if (ClassifyTableLine(state) == TableLine::End) {
            state.reuseLine = true;
            return;
        }
    }
}

#include "model/files/project_reader.h"

#include "model/files/foreign_import.h"
#include "model/files/keyword_table.h"
#include "model/files/line_scan.h"
#include "model/files/project_keywords.h"
#include "model/files/reader_state.h"
#include "model/files/section_writers.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/store/store_hooks.h"
#include "model/store/well_curves.h"
#include "model/util/dates.h"
#include "model/util/file_size_limit.h"
#include "platform/blanks.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

double g_FileDate = 1990.0;
ReaderState* g_ActiveReader = nullptr;

namespace {

// Bytes read between two looks at the progress dialog's Abort button: often enough that an Abort
// is seen at once, seldom enough that the look (which lets the windows handle their events) costs
// nothing beside the read.
constexpr std::size_t kAbortCheckBytes = std::size_t(1) << 20;

void TakeFirstWord(const char* line, char* word)
{
    while (IsBlank(*line))
        ++line;
    std::size_t n = 0;
    while (line[n] != '\0' && !IsBlank(line[n]))
        ++n;
    std::memcpy(word, line, n);
    word[n] = '\0';
}

// The keyword of a line: its index, with ASGNGRP inside a level meaning the node's assignment.
int KeywordOf(const char* word)
{
    int index = ProjectKeywordIndex(word);
    if (index == KeyAsgnGrp && g_CurrentLevel >= 1)
        index = KeyNodeAsgnGrp;
    return index;
}

// "Now Reading Data for <name>", and under it how much of the project file is read; the progress
// bar moves with it, in steps of a thousandth.
// The dialog names the item being read a few times a second: a large project holds thousands, and
// each text shown repaints the dialog and lets the event loop run, which would take longer than
// the reading itself.
constexpr std::chrono::milliseconds kReadingProgressInterval{200};

void PresentReadingProgress(ReaderState& state)
{
    constexpr std::size_t kKilobyte = 1024;
    constexpr double kBarSteps = 1000.0;
    const ReaderState::Source& file = state.sources.front();
    const std::size_t size = file.text.size();
    const std::size_t read = std::min(file.position, size);
    char text[160];
    std::snprintf(text, sizeof text, "Now Reading Data for %s\n%zu of %zu KB read", state.progressName.c_str(),
                  (read + kKilobyte - 1) / kKilobyte, (size + kKilobyte - 1) / kKilobyte);
    Ui().progressText(text, "Korvane Project File Reading Status");
    state.progressPending = false;
    state.progressTextSet = true;
    state.progressTextTime = std::chrono::steady_clock::now();
    const int shown =
        size > 0 ? static_cast<int>(static_cast<double>(read) / static_cast<double>(size) * kBarSteps) : 0;
    if (shown != state.progressShown) {
        state.progressShown = shown;
        Ui().progressFraction(shown / kBarSteps);
    }
}

void ShowReadingProgress(ReaderState& state, const char* name)
{
    state.progressName = FieldText(name, kNameLength);
    state.progressPending = true;
    if (!state.progressTextSet || std::chrono::steady_clock::now() - state.progressTextTime >= kReadingProgressInterval)
        PresentReadingProgress(state);
}

void Dispatch(ReaderState& state, int index)
{
    ReadKeyword(state, index);

    switch (index) {
    case KeyWellName:
        if (g_CurrentWell >= 0)
            ShowReadingProgress(state, g_WellBlock->name[g_CurrentWell]);
        break;
    case KeyResName:
        if (g_CurrentReservoir >= 0 && !state.reservoirRefused)
            ShowReadingProgress(state, g_ReservoirBlock->name[g_CurrentReservoir]);
        break;
    case KeyGrpName:
        if (!state.nodeRefused && g_CurrentNode >= 0)
            ShowReadingProgress(state, g_NodeBlocks[g_CurrentLevel]->name[g_CurrentNode]);
        break;
    default: break;
    }
}

// True for the line a save writes before the project's general settings.
bool IsGeneralSectionStart(const char* line)
{
    return std::strncmp(line, kGeneralSectionLine, std::strlen(kGeneralSectionLine)) == 0;
}

// A save writes the reservoirs before the network, whose first node brings their pressures (and
// what the engine derives with them, such as a hydrate layer's interface area) up to date once
// they are all read. A file whose reservoirs stand elsewhere (after the network, or before the
// wells) is brought up to date at its end, so that it holds what its save will read back as.
void BringPressuresUpToDate(ReaderState& state)
{
    if (state.pressuresUpdated || g_ReservoirCount <= 0)
        return;
    if (std::none_of(g_NodeCounts + 1, g_NodeCounts + kMaxLevels + 1, [](int count) { return count > 0; }))
        return;
    if (auto update = CurrentStoreHooks().updateReservoirPressures)
        update();
    state.pressuresUpdated = true;
}

// The lines of the text: levels are started by the loop itself, every other keyword by its
// handler. INCLUDE lines push their file's text, which NextLine reads before going on.
void ReadProjectBody(ReaderState& state)
{
    g_CurrentLevel = 0;
    while (NextLine(state)) {
        if (std::strncmp(state.word, "GRPLEVEL", 8) == 0) {
            state.entityRead = true;
            StartLevel(state, std::atoi(state.word + 8));
            continue;
        }
        const int keyword = KeywordOf(state.word);
        state.endRead = state.endRead || keyword == KeyEnd;
        state.entityRead = state.entityRead || keyword == KeyWellName || keyword == KeyResName || keyword == KeyGrpName;
        state.generalSectionRead = state.generalSectionRead || IsGeneralSectionStart(state.line);
        Dispatch(state, keyword);
    }
    if (state.aborted)
        return;
    // The dialog ends on the last item read, with the whole file counted.
    if (state.progressPending)
        PresentReadingProgress(state);
    FinishWell(state);
    // A save ends with its general settings and END. A file that ends before END where a save has
    // no END to come (in its header, before any well, reservoir or node, or after the line that
    // starts its general settings) was cut short, and what followed the cut is lost: what is
    // there is read, and the user told. (A file written by hand may end after its network.)
    if (state.nativeFile && !state.endRead && (!state.entityRead || state.generalSectionRead))
        ReaderMessage("The project file ends early, at its line "
                          + std::to_string(state.sources.front().nextLineNumber - 1)
                          + ", before the END line that closes a project: it may have been cut short.\nWhat it "
                            "holds is read; please check the project before saving it over the file.",
                      "Korvane Open Warning", BoxOk | BoxIconWarning);
    FinishNodeCurves();
    if (!state.reservoirFinished)
        FinishReservoir(state);
    BringPressuresUpToDate(state);
    DropNodeCurvesWithoutPoints();
    KeepNodeRecordsWithTheirTypes();
    CheckNodeReferences(state);
    ResolveNetworkLinks(state);
}

// The file date on the first line: "m/d/y" as a decimal year.
double FileDateOf(const char* line)
{
    char first[BufferLineChars], second[BufferLineChars], third[BufferLineChars];
    if (ScanLine(line, "%511s %511s %511s", first, second, third) < 3)
        return 1990.0;
    for (char* c = third; *c; ++c)
        if (*c == '/')
            *c = ' ';
    int month = 0, day = 0, year = 0;
    if (ScanLine(third, "%d %d %d", &month, &day, &year) != 3)
        return 1990.0;
    const double part = month / 12.0 + day / 365.25;
    if (year >= 2000)
        return year + part;
    if (year == 0)
        return 2000.0 + part;
    if (year >= 1 && year <= 99)
        return 1900.0 + year + part;
    return year + part;  // a year from 100 to 1999 is taken as written
}

// Step 7 of a lenient read: the first 20 lines after line 1 are searched for a place to start.
bool LenientStart(ReaderState& state)
{
    for (int i = 0; i < 20; ++i) {
        if (!NextLine(state))
            return false;
        if (std::strcmp(state.word, "DATESTART") == 0) {
            Dispatch(state, KeyDateStart);
            ShowMessageBox("The word DATESTART was found lower in the project file\nKorvane will continue to read "
                           "the file but you should try to save it\nto clean up the top of the file",
                           "Korvane Project file Warning", BoxOk | BoxIconInformation);
            return true;
        }
        if (std::strcmp(state.word, "WELLNAME") == 0) {
            SetStartDate("01/01/2001");
            g_CurrentTime = 0.0f;
            UpdateCurrentDate(0.0);
            g_CurrentWell = -1;
            Dispatch(state, KeyWellName);
            ShowMessageBox("The start of WELLNAME block was found lower in the project file\nKorvane will continue "
                           "to read the file but you should try to save it\nto clean up the top of the file.",
                           "Korvane Project file Warning", BoxOk | BoxIconInformation);
            return true;
        }
        if (std::strcmp(state.word, "NOTE") == 0)
            return true;
    }
    return false;
}

void ResetReadCounts()
{
    g_CurrentLevel = 0;
    g_WellCount = 0;
    g_ReservoirCount = 0;
    for (int level = 1; level <= kMaxLevels; ++level) {
        g_NodeCounts[level] = 0;
        g_LevelActive[level] = 0;
    }
    g_CurrentNodeCurve = 0;
    Ui().resetListingTopRows();
    g_ResultRowCount = 0;
    g_LiquidYieldSwitch = 0;
    g_LevelCount = 2;
    g_JumperCount = 0;
    g_DemandMode = 0;
    g_ProjectHeader->titleLineCount = 0;
    for (int r = 0; r < kMaxReservoirs; ++r)
        g_ReservoirBlock->model[r] = ReservoirOgipOnly;
    g_CurrentWell = g_CurrentWellCurve = g_CurrentReservoir = g_CurrentNode = g_CurrentNodeCurve = -1;
}

// After the body: gas tables, reservoir assignments, the compressors' and lines' performance
// tables, reservoir IPRs moved to their wells.
void FinishRead(ReaderState& state)
{
    const StoreHooks& hooks = CurrentStoreHooks();
    for (int r = 0; r < g_ReservoirCount; ++r)
        if (hooks.buildReservoirGasTables)
            hooks.buildReservoirGasTables(r);
    ResolveWellReservoirs(state);
    ReportWellsAtLiftTableDatum();
    GiveTubingWellsDefaultMethod(state);
    // The curves in the order the well dialog keeps them, so that a dialog closed without an edit
    // moves none (the engine reads them in any order).
    for (int w = 0; w < std::min(g_WellCount, kMaxWells); ++w)
        SortWellCurves(w);
    TakeEquipmentTables();
    for (int r = 0; r < g_ReservoirCount; ++r) {
        if (g_ReservoirBlock->iprKind[r] != kIprCopyToWells)
            continue;
        ShowMessageBox("IPR data has been found for the reservoir\r\nit is being moved to the well data and will be "
                       "saved there",
                       "Korvane Update Interface Message", BoxOk);
        MoveReservoirIprToWells(r);
    }
    state.refused.show();
    Ui().resetListingScrollRanges();
    Ui().showMemoryUsage(g_AllocatedBytes);
}

}  // namespace

ReaderState::ReaderState()
    : wellLinkNames(kMaxWells, NameField{}), asgnResLines(kMaxWells), wellAsgnGrpLines(kMaxWells),
      tubingLineRead(kMaxWells, 0)
{
    numberRefusals = ScanLineRefusals();
}

namespace {

// Where the line that starts at `start` ends: at its CR or LF, or at a NUL byte, whichever comes
// first; the text's size when none follows.
std::size_t LineEndOrNul(std::string_view text, std::size_t start)
{
    std::size_t end = start;
    // A character above CR is never one of the three.
    while (end < text.size()
           && (static_cast<unsigned char>(text[end]) > '\r'
               || (text[end] != '\r' && text[end] != '\n' && text[end] != '\0')))
        ++end;
    return end;
}

// True once the user has pressed the progress dialog's Abort; looked at after each
// kAbortCheckBytes of text read.
bool ReadAborted(ReaderState& state, std::size_t bytes)
{
    if (state.aborted)
        return true;
    if (!state.abortable)
        return false;
    state.bytesSinceAbortCheck += bytes;
    if (state.bytesSinceAbortCheck < kAbortCheckBytes)
        return false;
    state.bytesSinceAbortCheck = 0;
    state.aborted = Ui().progressAborted();
    return state.aborted;
}

}  // namespace

bool NextLine(ReaderState& state)
{
    // A number the handlers refused on the line just read is noted before the line goes.
    if (ScanLineRefusals() != state.numberRefusals) {
        state.numberRefusals = ScanLineRefusals();
        if (state.lineNumber > 0)
            NoteRefusedLine(state, RefusedInput::Number);
    }
    if (state.aborted)
        return false;
    if (state.reuseLine) {
        state.reuseLine = false;
        return true;
    }
    while (!state.sources.empty()) {
        ReaderState::Source& source = state.sources.back();
        const std::string_view text(source.text);
        const std::size_t start = source.position;
        if (start < text.size()) {
            // A NUL byte is no text: the line ends there, and what follows it is a line of its
            // own (read next), rather than being lost and letting its keyword's lines fall to
            // the one before. The line is cut at the NUL byte before it is read, and a run of
            // them is passed over at once, so that a file's tail of zeros (what a crash can
            // leave) is read in one pass and named once.
            const std::size_t end = LineEndOrNul(text, start);
            const bool nul = end < text.size() && text[end] == '\0';
            if (nul) {
                const std::size_t length = std::min(end - start, sizeof state.line - 1);
                std::memcpy(state.line, text.data() + start, length);
                state.line[length] = '\0';
                source.position = text.find_first_not_of('\0', end);
                if (source.position == std::string_view::npos)
                    source.position = text.size();
            } else {
                ReadBufferLine(text, source.position, state.line, sizeof state.line);
            }
            state.lineStart = start;
            state.lineFile = source.file;
            state.lineNumber = source.nextLineNumber;
            if (nul)
                NoteRefusedLine(state, RefusedInput::NulByte);
            else
                ++source.nextLineNumber;
            TakeFirstWord(state.line, state.word);
            return !ReadAborted(state, source.position - start);
        }
        if (state.sources.size() == 1)
            return false;  // the main text ended; it stays for the lenient search
        state.sources.pop_back();
    }
    return false;
}

std::string_view WholeLine(const ReaderState& state)
{
    if (state.sources.empty())
        return state.line;
    const std::string& text = state.sources.back().text;
    if (state.lineStart >= text.size())
        return {};
    const std::string_view rest = std::string_view(text).substr(state.lineStart);
    return rest.substr(0, rest.find_first_of(std::string_view("\r\n\0", 3)));
}

const char* AfterFirstWord(const char* line)
{
    while (IsBlank(*line))
        ++line;
    while (*line != '\0' && !IsBlank(*line))
        ++line;
    while (IsBlank(*line))
        ++line;
    return line;
}

void ReaderMessage(std::string_view text, std::string_view caption, int style) { ShowMessageBox(text, caption, style); }

std::string LineLabel(const ReaderState& state)
{
    constexpr std::size_t kShownChars = 60;  // enough to recognise a line by
    std::string label = "line " + std::to_string(state.lineNumber);
    if (const std::string& file = state.fileNames[static_cast<std::size_t>(state.lineFile)]; !file.empty())
        label += " of " + file;
    std::string_view text(state.line);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    label += ": ";
    label += text.substr(0, kShownChars);
    if (text.size() > kShownChars)
        label += "...";
    return label;
}

void NoteRefusedLine(ReaderState& state, RefusedInput kind, const std::string& detail)
{
    std::string label = LineLabel(state);
    // A line is noted once per kind, however many of its values were refused.
    const std::string key = std::to_string(static_cast<int>(kind)) + label;
    if (key == state.lastRefusedLine)
        return;
    state.lastRefusedLine = key;
    state.refused.note(kind, detail.empty() ? label : label + " " + detail);
}

namespace {

bool EndsWord(char c) { return c == '\0' || IsBlank(c); }

// True when the word at `s` reads as a number as the C library reads one ("12", "nan", "1e5",
// "3000,0"), whether or not it is all of the word.
bool BeginsNumber(const char* s)
{
    char* end = nullptr;
    std::strtof(s, &end);
    return end != s;
}

// True when the words of `s` are whole, finite numbers, at least one of them.
bool AllWholeNumbers(const char* s)
{
    int numbers = 0;
    for (;;) {
        while (IsBlank(*s))
            ++s;
        if (*s == '\0')
            return numbers > 0;
        char* end = nullptr;
        const float value = std::strtof(s, &end);
        if (end == s || !EndsWord(*end) || !std::isfinite(value))
            return false;
        s = end;
        ++numbers;
    }
}

}  // namespace

TableLine ClassifyTableLine(const ReaderState& state)
{
    const unsigned char first = static_cast<unsigned char>(state.word[0]);
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    if (letter) {
        if (std::strncmp(state.word, "GRPLEVEL", 8) == 0 || ProjectKeywordIndex(state.word) != KeyNone)
            return TableLine::End;
        // "nan 10.4" or "inf 3" is a row gone wrong; other words (a comment, a keyword this
        // reader does not know) end the table.
        if (!BeginsNumber(state.word))
            return TableLine::End;
    }
    return AllWholeNumbers(state.line) ? TableLine::Row : TableLine::BadRow;
}

void NoteRowsLeftOut(ReaderState& state, const std::string& firstLeftOut, int tableLine, int kept, int leftOut)
{
    state.refused.note(RefusedInput::RowsLeftOut,
                       firstLeftOut + " (" + std::to_string(leftOut) + (leftOut == 1 ? " row" : " rows")
                           + " of the table under line " + std::to_string(tableLine) + " left out: it keeps "
                           + std::to_string(kept) + ")");
}

void WarnBeforeOwner(ReaderState& state, int keyword, const char* owner)
{
    const std::string name(ProjectKeywordName(keyword));
    if (!state.orphanWarnings.insert(name + " " + owner).second)
        return;
    ShowMessageBox("The keyword " + name + " comes before any " + owner
                       + " it could belong to.\nThis line and others like it are ignored.",
                   "Korvane Open Warning", BoxOk | BoxIconInformation);
}

namespace {

bool Orphan(ReaderState& state, bool refused, int keyword, const char* owner)
{
    if (!refused)
        WarnBeforeOwner(state, keyword, owner);
    return false;
}

}  // namespace

bool HasWell(ReaderState& state, int keyword)
{
    // A well's lines end at the next RESNAME or GRPNAME: a well keyword after them has no well.
    if (g_CurrentWell >= 0 && g_CurrentWell < g_WellCount && !state.wellRefused && state.entity == ReadEntity::Well)
        return true;
    return Orphan(state, state.wellRefused, keyword, "WELLNAME");
}

bool HasReservoir(ReaderState& state, int keyword)
{
    // A reservoir's lines end at the next WELLNAME or GRPNAME: a reservoir keyword after them
    // (after the reservoir's end work has given it its defaults) has no reservoir.
    if (g_CurrentReservoir >= 0 && g_CurrentReservoir < g_ReservoirCount && !state.reservoirRefused
        && state.entity == ReadEntity::Reservoir)
        return true;
    return Orphan(state, state.reservoirRefused, keyword, "RESNAME");
}

bool HasNode(ReaderState& state, int keyword)
{
    if (g_CurrentLevel >= 1 && g_CurrentLevel <= kMaxLevels && g_CurrentNode >= 0
        && g_CurrentNode < g_NodeCounts[g_CurrentLevel] && !state.nodeRefused && !state.levelRefused)
        return true;
    return Orphan(state, state.nodeRefused || state.levelRefused, keyword, "GRPNAME");
}

int ParseKeywordLines(int index, std::string_view lines)
{
    ReaderState* active = g_ActiveReader;
    if (!active)
        return 0;
    ReaderState& state = *active;
    // The composed lines stand in for the text being read while the handler works; the importer's
    // line, its place in the file and any line held for reuse are back in place afterwards.
    std::vector<ReaderState::Source> held = std::move(state.sources);
    char line[BufferLineChars];
    std::memcpy(line, state.line, sizeof line);
    const int lineFile = state.lineFile;
    const int lineNumber = state.lineNumber;
    const bool reuseLine = state.reuseLine;
    state.sources.clear();
    state.sources.push_back({std::string(lines), 0, lineFile, lineNumber, {}});
    state.reuseLine = false;
    if (NextLine(state))
        Dispatch(state, index);
    state.sources = std::move(held);
    std::memcpy(state.line, line, sizeof line);
    TakeFirstWord(state.line, state.word);
    state.lineFile = lineFile;
    state.lineNumber = lineNumber;
    state.reuseLine = reuseLine;
    return 0;
}

namespace {

// INCLUDE: the named file's lines are read here, as if they stood in place of the INCLUDE line.
// A file that cannot be read is skipped, and said so when the read ends.
bool ReadIncludeFile(ReaderState& state, const std::string& name)
{
    if (state.sources.size() > kMaxIncludeDepth) {
        NoteRefusedLine(state, RefusedInput::Include,
                        "(INCLUDE files nest more than " + std::to_string(kMaxIncludeDepth) + " deep)");
        return false;
    }
    std::string path = NativePath(name);
    std::string text;
    std::error_code error;
    FileReadStatus status = ReadWholeFile(path, text, kProjectFileSizeLimit, error);
    if (status != FileReadStatus::Ok && !path.empty() && path.front() != '/') {
        // Relative to the project's folder; the reason given is that of this second try, unless
        // it found nothing where the first found a file it could not read.
        const std::error_code first = error;
        const FileReadStatus firstStatus = status;
        status = ReadWholeFile(state.projectFolder + path, text, kProjectFileSizeLimit, error);
        if (status == FileReadStatus::Missing && firstStatus != FileReadStatus::Missing)
            error = first;
        else
            path = state.projectFolder + path;
    }
    if (status != FileReadStatus::Ok) {
        const std::string reason = error == std::errc::file_too_large ? kFileTooLargeReason : error.message();
        NoteRefusedLine(state, RefusedInput::Include, "(" + reason + ")");
        return false;
    }
    std::string identity = FileIdentity(path);
    for (const ReaderState::Source& source : state.sources)
        if (!source.identity.empty() && source.identity == identity) {
            NoteRefusedLine(state, RefusedInput::Include, "(the file is already being read)");
            return false;
        }
    state.fileNames.push_back(name);
    state.sources.push_back({std::move(text), 0, static_cast<int>(state.fileNames.size() - 1), 1, std::move(identity)});
    return true;
}

}  // namespace

std::string FileIdentity(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

bool ReadIncludeLine(ReaderState& state)
{
    char name[BufferLineChars] = {};
    if (ScanLine(AfterFirstWord(state.line), "%511s", name) != 1) {
        NoteRefusedLine(state, RefusedInput::Include, "(no file is named)");
        return true;
    }
    if (g_ProjectKeywords)
        CopyName(g_ProjectKeywords->includeFile, sizeof g_ProjectKeywords->includeFile, name);
    ReadIncludeFile(state, name);
    return true;
}

int ReadProjectFile(int lenient)
{
    if (!g_WellBlock)
        return -1;
    InitProjectKeywords();
    for (int level = 1; level <= g_LevelsAllocated; ++level)
        for (int node = 0; node < kMaxNodesPerLevel; ++node)
            FreeNodeTypeData(level, node);

    ReaderState state;
    std::string text;
    std::error_code error;
    if (ReadWholeFile(g_ProjectPath, text, kProjectFileSizeLimit, error) != FileReadStatus::Ok) {
        if (error == std::errc::file_too_large)
            ShowMessageBox("The Project Datafile\n" + g_ProjectPath + "\nis not read: " + kFileTooLargeReason + ".",
                           "Open Error", BoxOk | BoxIconInformation);
        else
            ShowMessageBox("There was a problem opening the Project Datafile\n" + g_ProjectPath
                               + "\nIs it 'read only' (see file properties from explorer)\nIs it open in another "
                                 "application?\nHas it been moved since you last used it?",
                           "Open Error", BoxOk | BoxIconInformation);
        return -1;
    }
    const std::size_t slash = g_ProjectPath.find_last_of('/');
    state.projectFolder = slash == std::string::npos ? std::string() : g_ProjectPath.substr(0, slash + 1);
    g_LiftTableNamesFolder = state.projectFolder;
    state.sources.push_back({std::move(text), 0, 0, 1, FileIdentity(g_ProjectPath)});

    ResetReadCounts();
    ReaderState* previous = g_ActiveReader;
    g_ActiveReader = &state;

    char first[BufferLineChars] = {}, second[BufferLineChars] = {};
    bool read = NextLine(state);
    if (read)
        ScanLine(state.line, "%511s %511s", first, second);
    int result = 0;
    if (read && (std::strcmp(second, "KORVANE") == 0 || std::strcmp(second, "Korvane") == 0)) {
        // A native file: a save, or written as one.
        state.nativeFile = true;
    } else if (read && (std::strcmp(second, "SIMSCI") == 0 || std::strcmp(first, "$SYSTEM") == 0)) {
        Ui().progressBegin("Loading Project File", "Korvane Status");
        if (std::strcmp(second, "SIMSCI") == 0)
            ImportForeignNetworkFile(state);
        else
            ImportSystemFile(state);
        FinishNodeCurves();
        if (!state.reservoirFinished)
            FinishReservoir(state);
        FinishRead(state);
        Ui().progressEnd();
        g_ProjectPath.clear();  // saving asks for a name: the foreign file is never written over
        g_ActiveReader = previous;
        return 0;
    } else if (!lenient || !LenientStart(state)) {
        result = -1;
    }
    if (result == 0) {
        g_FileDate = FileDateOf(state.line);
        Ui().progressBegin("Loading Project File", "Korvane Status");
        // Asked once at the start, so that the dialog shows its Abort button from the first line.
        state.abortable = true;
        state.aborted = Ui().progressAborted();
        ReadProjectBody(state);
        if (state.aborted)
            result = kProjectReadAborted;  // what was read is half a project: nothing more is made of it
        else
            FinishRead(state);
        Ui().progressEnd();
    }
    g_ActiveReader = previous;
    if (result == 0)
        RemoveKilledWriteTemporary(g_ProjectPath);
    return result;
}

void MoveReservoirIprToWells(int reservoir)
{
    if (!IsReservoirSlot(reservoir))
        return;
    for (int well = 0; well < kMaxWells; ++well)
        for (int slot = 0; slot < kMaxWellZones; ++slot)
            if (g_WellBlock->completion[well].zone[slot] == reservoir)
                g_WellBlock->ipr[well][slot] = g_ReservoirBlock->ipr[reservoir];
    g_ReservoirBlock->iprKind[reservoir] = 1;
    if (auto build = CurrentStoreHooks().buildReservoirGasTables)
        build(reservoir);
}

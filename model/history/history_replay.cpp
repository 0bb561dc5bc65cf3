#include "model/history/history_replay.h"

#include "model/history/field_records.h"
#include "model/history/grid_edits.h"
#include "model/history/history_records.h"
#include "model/history/history_text.h"
#include "model/history/shape_records.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/object_lookup.h"
#include "model/store/store_hooks.h"
#include "model/util/dates.h"
#include "model/util/number_text.h"
#include "model/util/status_messages.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr const char* kHistoryCaption = "Korvane History";
constexpr std::string_view kWellSecondaryLetters = "CFLPMGDRW";
constexpr std::string_view kNodeSecondaryLetters = "LOPFMDIS";
// DTIME records chain through their comments; a chain longer than this is cut.
constexpr int kMaxChainedRecords = 32;

using Words = std::vector<std::string_view>;

int LevelOfKeyword(int code)
{
    if (code == HistoryLevel1)
        return 1;
    return code >= HistoryLevel2 && code <= HistoryLevel15 ? code : 0;
}

// The record without its comment, and the comment.
std::string_view RecordBody(std::string_view record)
{
    const std::size_t semicolon = record.find(';');
    return semicolon == std::string_view::npos ? record : record.substr(0, semicolon);
}

std::string_view RecordComment(std::string_view record)
{
    const std::size_t semicolon = record.find(';');
    return semicolon == std::string_view::npos ? std::string_view() : record.substr(semicolon + 1);
}

// The words from `from` on, joined by single blanks (a name given at the end of a record).
std::string JoinedWords(const Words& words, std::size_t from)
{
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) {
        if (!text.empty())
            text += ' ';
        text += words[i];
    }
    return text;
}

// The record being replayed and its 1-based number among the history's records (0: not known),
// for the messages that name it.
std::string g_replayedRecord;
int g_replayedNumber = 0;

void ShowOutOfRange(const char* what, int number)
{
    std::string text = FormatText("%s index > %d < is out of range in history file", what, number);
    if (g_replayedNumber > 0)
        text += FormatText("\nrecord %d: ", g_replayedNumber) + g_replayedRecord;
    else if (!g_replayedRecord.empty())
        text += "\nrecord: " + g_replayedRecord;
    ShowMessageBox(text, kHistoryCaption, BoxOk | BoxIconWarning);
}

void PostSecondaryUnknown(std::string_view record)
{
    AddStatusMessage("Secondary KeyWord not identified in history file:=>" + std::string(record));
}

void PostValueUnknown(std::string_view record)
{
    AddStatusMessage("Value not identified in history file:=>" + std::string(record));
}

void PostNotFound(std::string_view name)
{
    AddStatusMessage(">>>" + std::string(name) + "<<<< was not found when looking for an object");
}

double StepAtLeastZero(double step)
{
    // A step back is never replayed: a record for a time already passed solves at the current time.
    if (!(step > 0.0) || std::fabs(step) < 0.01)
        return 0.0;
    return step;
}

// The first number after the secondary keyword.
bool ValueAt(const Words& words, std::size_t at, float& value)
{
    double number = 0.0;
    if (at >= words.size() || !ParseHistoryNumber(words[at], number) || std::fabs(number) > 3.0e38)
        return false;
    value = static_cast<float>(number);
    return true;
}

// The link target of a record: a node number within `numberLevel` for the numbered forms, a node
// name otherwise. "<none>" unlinks a well or a node. False (after a message) when there is no such node.
bool LinkTarget(const Words& words, std::size_t at, bool byNumber, int numberLevel, bool allowNone, int& level,
                int& node, std::string_view record)
{
    if (at >= words.size()) {
        PostValueUnknown(record);
        return false;
    }
    int number = 0;
    if (byNumber && ParseHistoryInteger(words[at], number)) {
        if (!IsNodeInUse(numberLevel, number - 1)) {
            ShowOutOfRange("Node", number);
            return false;
        }
        level = numberLevel;
        node = number - 1;
        return true;
    }
    const std::string name = JoinedWords(words, at);
    if (allowNone && name == "<none>") {
        level = 0;
        node = 0;
        return true;
    }
    // The name says the level: a link below level 1 replays to the node it names.
    ObjectRef found = LookupObject(name, ObjectNode);
    if (found.kind != ObjectNode)
        found = LookupObject(words[at], ObjectNode);
    if (found.kind != ObjectNode) {
        PostNotFound(name);
        return false;
    }
    level = found.level;
    node = found.index;
    return true;
}

// Replays a record about a well; false when nothing changed and no step is to follow.
bool ReplayWell(int well, bool byNumber, const Words& words, std::size_t at, std::string_view record)
{
    if (at >= words.size()) {
        PostSecondaryUnknown(record);
        return false;
    }
    WellBlock& w = *g_WellBlock;
    float value = 0.0f;
    const char letter = words[at].front();
    if (kWellSecondaryLetters.find(letter) == std::string_view::npos) {
        PostSecondaryUnknown(record);
        return false;
    }
    if (letter != 'L' && letter != 'R' && !ValueAt(words, at + 1, value)) {
        PostValueUnknown(record);
        return false;
    }
    switch (letter) {
    case 'C': {
        float n = 0.0f;
        if (!ValueAt(words, at + 2, n)) {
            PostValueUnknown(record);
            return false;
        }
        w.cFactor[well] = value;
        w.nFactor[well] = n;
        return true;
    }
    case 'F': ApplyWellSeparatorPressure(well, value); return true;
    case 'L': {
        int level = 0;
        int node = 0;
        if (!LinkTarget(words, at + 1, byNumber, 1, true, level, node, record))
            return false;
        w.flowToLevel[well] = level;
        w.flowToNode[well] = node;
        g_NetworkChanged = 1;
        return true;
    }
    case 'P':
        w.priorityWell[well] = ClampPriority(value);
        w.priorityRaised[well] = 0;
        return true;
    case 'M': w.rteMaxWell[well] = value; return true;
    case 'G': w.rteMinWell[well] = value; return true;
    case 'D': w.dlvMaxWell[well] = value; return true;
    case 'R': {
        if (at + 1 >= words.size()) {
            PostValueUnknown(record);
            return false;
        }
        int number = 0;
        if (byNumber && ParseHistoryInteger(words[at + 1], number)) {
            if (!ApplyWellFirstReservoir(well, number - 1)) {
                ShowOutOfRange("Reservoir", number);
                return false;
            }
            return true;
        }
        int found[kMaxWellZones];
        int count = 0;
        for (std::size_t i = at + 1; i < words.size() && count < kMaxWellZones; ++i) {
            const ObjectRef ref = LookupObject(words[i], ObjectReservoir);
            if (ref.kind == ObjectReservoir)
                found[count++] = ref.index;
            else
                PostNotFound(words[i]);
        }
        if (count == 0)
            return false;
        WellCompletion& c = w.completion[well];
        std::fill(std::begin(c.zone), std::end(c.zone), -1);
        for (int slot = 0; slot < count; ++slot) {
            c.zone[slot] = found[slot];
            w.ipr[well][slot] = g_ReservoirBlock->ipr[found[slot]];
        }
        w.firstReservoir[well] = found[0];
        return true;
    }
    case 'W':
        if (!ApplyWellMultiplier(well, value))
            return false;  // unchanged: no step
        AddStatusMessage(std::string(FieldText(w.name[well])) + " was just modified to a multiplier of "
                         + PlainNumberText(static_cast<double>(value)));
        return true;
    }
    return false;
}

bool ReplayNode(int level, int node, bool byNumber, const Words& words, std::size_t at, std::string_view record)
{
    if (at >= words.size()) {
        PostSecondaryUnknown(record);
        return false;
    }
    NodeBlock& b = *g_NodeBlocks[level];
    const char letter = words[at].front();
    if (kNodeSecondaryLetters.find(letter) == std::string_view::npos) {
        PostSecondaryUnknown(record);
        return false;
    }
    if (letter == 'L') {
        int toLevel = 0;
        int toNode = 0;
        if (!LinkTarget(words, at + 1, byNumber, level + 1, true, toLevel, toNode, record))
            return false;
        b.flowToLevel[node] = toLevel;
        b.flowToNode[node] = toNode;
        g_NetworkChanged = 1;
        return true;
    }
    float value = 0.0f;
    if (!ValueAt(words, at + 1, value)) {
        PostValueUnknown(record);
        return false;
    }
    switch (letter) {
    case 'O': ApplyNodeOutletPressure(level, node, value); return true;
    case 'P': b.priorityGrp[node] = ClampPriority(value); return true;
    case 'F': b.gasUse[node] = value; return true;
    case 'M':
        // The run raises the contract node's maximum to the demand and records each raise, since a
        // replay leaves the development to the records (the replay's opening raises nothing). A
        // record that takes the contract node's maximum higher while the development runs is
        // replayed as such a raise: the maximum the node held before stays kept as the user's own,
        // for the project file. A maximum the user set says so in its comment; it, and any other
        // record, becomes the node's own.
        if (g_AutoDevelop == 1 && level == g_ContractLevel && node == g_ContractNode && value > b.maximum[node]
            && !RecordHasNote(record, kSetByTheUser)) {
            if (b.maximumRaised[node] == 0)
                b.maximumOwn[node] = b.maximum[node];
            b.maximumRaised[node] = 1;
            b.maximum[node] = value;
            return true;
        }
        b.maximum[node] = value;
        b.maximumRaised[node] = 0;
        return true;
    case 'D': b.downtimePercent[node] = value; return true;
    case 'I': ApplyNodeItems(level, node, value); return true;
    case 'S':
        if (ApplySplitVolume(level, node, value))
            return true;  // a SPLIT: its current row, as the grid set it
        if (b.nodeType[node] == NodeSplitPri && b.recordKind[node] == NodeSplitPri && b.record[node]) {
            b.record[node]->splitter.value6 = value;
            b.splitRows[node] = 2;
            b.splitTime[node][0] = 0.0f;
            b.splitTime[node][1] = 100.0f;
            b.splitVolume[node][0] = value;
            b.splitVolume[node][1] = value;
            return true;
        }
        return false;
    }
    return false;
}

// The forecast a record runs. Drilling is left to the records: the history holds the wells the
// development turned on (WELL n WL# records) as they were answered while it was recorded, so the
// development is not asked again for a step the history already answered.
void RunReplayStep()
{
    auto forecast = CurrentStoreHooks().runForecast;
    if (!forecast)
        return;
    g_ReadingHistoryRecord = 1;
    g_ReplayingHistoryStep = true;
    forecast();
    g_ReplayingHistoryStep = false;
    g_ReadingHistoryRecord = 0;
}

// How a record is run: as the player reaches it; taken in before the opening solve of a replay; or
// passed over, as a record the read took in so.
enum class RecordRun { Replay, OpeningTakeIn, TakenInByTheRead };

// A record read that is no change (blank, a comment, the header's stamp).
bool IsAsideRecord(std::string_view text)
{
    return text.empty() || IsHistoryComment(text) || text.starts_with(HistoryKeywordName(HistoryRecorded));
}

// Whether record `index` is one of the changes a run's opening made, which the replay's read took
// in: it says so, and so does every record read before it that is a change.
bool IsOpeningRecord(int index)
{
    if (index < 0 || index >= std::clamp(g_HistoryReadCount, 0, kMaxHistoryRecords))
        return false;
    for (int i = 0; i <= index; ++i) {
        const std::string record = HistoryRecordText(i);
        const std::string_view text = TrimHistoryText(record);
        if (i < index && IsAsideRecord(text))
            continue;
        if (!RecordHasNote(text, kTakenInByTheOpening))
            return false;
    }
    return true;
}

int ExecuteRecord(std::string_view record, int depth, RecordRun run = RecordRun::Replay)
{
    if (run == RecordRun::TakenInByTheRead)
        return 0;
    g_ReadingHistoryRecord = 1;
    const std::string_view text = TrimHistoryText(record);
    if (text.empty()) {
        g_ReadingHistoryRecord = 0;
        return 0;
    }
    if (IsHistoryComment(text)) {
        AddStatusMessage("Rem " + std::string(text));
        g_ReadingHistoryRecord = 0;
        return 0;
    }
    const Words words = SplitHistoryWords(RecordBody(text));
    if (words.empty()) {
        g_ReadingHistoryRecord = 0;
        return 0;
    }
    const int code = HistoryKeywordCode(words[0]);
    bool step = true;
    // The header's stamp of when the history was recorded changes nothing, and solves nothing:
    // the read solved time 0 as Open solves it, and the run recorded took no further solve there.
    // A re-solve from a solved state does not land on it to the last bit, so one more solve here
    // would start every record from a state the run never had.
    if (code == HistoryEnd || code == HistoryRecorded || (code == HistoryNone && words[0] == "Created")) {
        g_ReadingHistoryRecord = 0;
        return 0;
    }
    // An item added or a link changed between steps: the model takes it, and the solve comes
    // with the record that follows (a RESOLVE or a step), as it came in the run recorded.
    if (code == HistoryNone && IsShapeRecord(words[0])) {
        ExecuteShapeRecord(words);
        g_ReadingHistoryRecord = 0;
        return 0;
    }
    g_StepLength = 0.0f;
    const float unit = g_StepUnitDays;
    switch (code) {
    case HistoryNone: {
        const ObjectRef ref = LookupObject(words[0], ObjectWell);
        if (ref.kind == ObjectWell && IsWellInUse(ref.index)) {
            step = ReplayWell(ref.index, false, words, 1, text);
        } else if (ref.kind == ObjectNode && IsNodeInUse(ref.level, ref.index)) {
            step = ReplayNode(ref.level, ref.index, false, words, 1, text);
        } else {
            AddStatusMessage("Word not identified in history file: =>" + std::string(text));
            step = false;
        }
        break;
    }
    case HistoryDate:
        g_StepLength = static_cast<float>(
            StepAtLeastZero(HistoryDateDays(words.size() > 1 ? words[1] : std::string_view()) - g_CurrentTime));
        break;
    case HistoryTime:
    case HistoryDeltaTime: {
        double t = 0.0;
        if (words.size() > 1 && !ParseHistoryNumber(words[1], t))
            t = 0.0;
        const double target = t * unit;
        g_StepLength = static_cast<float>(StepAtLeastZero(code == HistoryTime ? target - g_CurrentTime : target));
        break;
    }
    case HistoryWell: {
        int number = 0;
        if (words.size() < 2 || !ParseHistoryInteger(words[1], number) || !IsWellInUse(number - 1)) {
            ShowOutOfRange("Well", number);
            step = false;
            break;
        }
        g_NetworkChanged = 1;
        step = ReplayWell(number - 1, true, words, 2, text);
        break;
    }
    default:
        if (const int level = LevelOfKeyword(code); level > 0) {
            int number = 0;
            if (words.size() < 2 || !ParseHistoryInteger(words[1], number) || !IsNodeInUse(level, number - 1)) {
                ShowOutOfRange("Node", number);
                step = false;
                break;
            }
            step = ReplayNode(level, number - 1, true, words, 2, text);
        }
        // RESOLVE and the other keywords solve again at the current time.
        break;
    }
    g_ReadingHistoryRecord = 0;
    if (!step)
        return 0;
    // A change the run recorded as the step after it took it in: that step solves with it, as the
    // run did; a re-solve here would move the rates the step starts from.
    // A DTIME record's comment is a record of its own, run after the step.
    const bool takenIn = code == HistoryDeltaTime ? TrimHistoryText(RecordComment(text)) == kTakenInByNextStep
                                                  : RecordHasNote(text, kTakenInByNextStep);
    // A change the run's opening made is solved by the replay's opening, as the run's opening
    // solved the opened state again with it.
    if (takenIn || run == RecordRun::OpeningTakeIn)
        return 0;
    RunReplayStep();
    if (code == HistoryDeltaTime && depth < kMaxChainedRecords) {
        const std::string_view chained = TrimHistoryText(RecordComment(text));
        if (chained.size() > 2)
            ExecuteRecord(chained, depth + 1);
    }
    return 0;
}

}  // namespace

bool IsHistoryComment(std::string_view record)
{
    for (std::string_view mark : {";", "c***", "!", "////", "//", "'"})
        if (record.starts_with(mark))
            return true;
    return false;
}

double HistoryDateDays(std::string_view date)
{
    if (date.size() == 5)
        return MonthYearToMonths(date) * MonthStepDays;
    return DateTextToDays(date);
}

void TakeInOpeningRecords()
{
    for (int i = 0; i < std::clamp(g_HistoryReadCount, 0, kMaxHistoryRecords); ++i) {
        const std::string record = HistoryRecordText(i);
        const std::string_view text = TrimHistoryText(record);
        if (IsAsideRecord(text))
            continue;
        if (!RecordHasNote(text, kTakenInByTheOpening))
            break;  // the opening's changes are the run's first records
        g_replayedRecord = std::string(text);
        g_replayedNumber = i + 1;
        ExecuteRecord(text, 0, RecordRun::OpeningTakeIn);
    }
    g_replayedRecord.clear();
    g_replayedNumber = 0;
}

int ExecuteHistoryRecord(std::string_view record, int recordNumber)
{
    g_replayedRecord = std::string(TrimHistoryText(record));
    g_replayedNumber = recordNumber;
    const int result =
        ExecuteRecord(record, 0, IsOpeningRecord(recordNumber - 1) ? RecordRun::TakenInByTheRead : RecordRun::Replay);
    g_replayedRecord.clear();
    g_replayedNumber = 0;
    return result;
}

bool CheckHistoryRecord(std::string_view record)
{
    const std::string_view text = TrimHistoryText(record);
    if (text.empty() || IsHistoryComment(text))
        return true;
    const Words words = SplitHistoryWords(RecordBody(text));
    if (words.empty())
        return true;
    const int code = HistoryKeywordCode(words[0]);
    std::size_t at = 1;
    std::string_view letters;
    int level = 0;
    if (code == HistoryWell) {
        letters = kWellSecondaryLetters;
        at = 2;
    } else if (LevelOfKeyword(code) > 0) {
        level = LevelOfKeyword(code);
        int number = 0;
        if (words.size() < 2 || !ParseHistoryInteger(words[1], number) || !IsNodeInUse(level, number - 1)) {
            ShowOutOfRange("Node", number);
            return false;
        }
        letters = kNodeSecondaryLetters;
        at = 2;
    } else if (code == HistoryNone) {
        const ObjectRef ref = LookupObject(words[0], ObjectWell);
        if (ref.kind == ObjectWell)
            letters = kWellSecondaryLetters;
        else if (ref.kind == ObjectNode)
            letters = kNodeSecondaryLetters;
        else
            return true;
    } else {
        return true;
    }
    if (at >= words.size() || letters.find(words[at].front()) == std::string_view::npos) {
        const std::string secondary(at < words.size() ? words[at] : std::string_view());
        ShowMessageBox(FormatText("Secondary KeyWord > %s < not identified in history file", secondary.c_str()),
                       kHistoryCaption, BoxOk | BoxIconWarning);
        return false;
    }
    return true;
}

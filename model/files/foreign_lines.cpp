#include "model/files/foreign_lines.h"

#include "model/files/line_scan.h"
#include "model/files/project_keywords.h"
#include "model/files/project_reader.h"
#include "model/store/capacities.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "platform/blanks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view FirstWord(std::string_view text)
{
    text = WithoutLeadingBlanks(text);
    std::size_t n = 0;
    while (n < text.size() && !IsBlank(text[n]))
        ++n;
    return text.substr(0, n);
}

std::string_view CutAtComma(std::string_view text) { return text.substr(0, text.find(',')); }

// Enough digits for any float to read back as itself.
constexpr int kFloatDigits = 9;

// A project file writes positions with six decimals.
constexpr double kPositionScale = 1.0e6;

void RoundPosition(float& x, float& y)
{
    for (float* value : {&x, &y})
        *value = static_cast<float>(std::round(static_cast<double>(*value) * kPositionScale) / kPositionScale);
}

}  // namespace

std::optional<std::string_view> PieceAfter(std::string_view line, char separator, int n)
{
    std::size_t at = 0;
    for (int run = 0; run < n; ++run) {
        at = line.find(separator, at);
        if (at == std::string_view::npos)
            return std::nullopt;
        while (at < line.size() && line[at] == separator)
            ++at;
    }
    const std::string_view rest = line.substr(at);
    return rest.substr(0, rest.find(separator));
}

std::optional<float> LeadingNumber(std::string_view text)
{
    const std::string piece(WithoutLeadingBlanks(text));
    float value = 0.0f;
    if (ScanLinePrefix(piece.c_str(), "%f", &value) != 1)
        return std::nullopt;
    return value;
}

std::optional<float> NumberAfter(std::string_view line, char separator, int n)
{
    const std::optional<std::string_view> piece = PieceAfter(line, separator, n);
    if (!piece)
        return std::nullopt;
    return LeadingNumber(*piece);
}

std::string_view TextAfter(std::string_view line, char separator)
{
    std::size_t at = line.find(separator);
    if (at == std::string_view::npos)
        return {};
    while (at < line.size() && line[at] == separator)
        ++at;
    return line.substr(at);
}

std::string WordAfter(std::string_view line, char separator, int n)
{
    const std::optional<std::string_view> piece = PieceAfter(line, separator, n);
    return piece ? std::string(CutAtComma(FirstWord(*piece))) : std::string();
}

std::string ImportedName(std::string_view text)
{
    return std::string(CutAtComma(FirstWord(text)).substr(0, kNameLength - 1));
}

bool BeginsWith(std::string_view line, std::string_view prefix)
{
    return WithoutLeadingBlanks(line).substr(0, prefix.size()) == prefix;
}

std::string FloatText(float value)
{
    char number[32];
    std::snprintf(number, sizeof number, "%.*g", kFloatDigits, static_cast<double>(value));
    return number;
}

std::string KeywordLine(std::string_view keyword, float value) { return std::string(keyword) + " " + FloatText(value); }

void RoundPositionsAsSaved()
{
    for (int well = 0; well < g_WellCount; ++well)
        RoundPosition(g_WellBlock->x[well], g_WellBlock->y[well]);
    for (int reservoir = 0; reservoir < g_ReservoirCount; ++reservoir)
        RoundPosition(g_ReservoirBlock->x[reservoir], g_ReservoirBlock->y[reservoir]);
    if (NodeBlock* level1 = g_NodeBlocks[1])
        for (int node = 0; node < g_NodeCounts[1]; ++node)
            RoundPosition(level1->x[node], level1->y[node]);
}

void SpreadImportedReservoirs(ImportedPositions units)
{
    // Without wells: the drawing's own fractions, the reservoirs along its bottom.
    constexpr float kNoWellsLeft = 0.1f, kNoWellsRight = 0.9f, kNoWellsRow = 0.85f;
    // The row lies this share of the wells' height below the lowest well, or, when the wells are in
    // one row, one unit of the file or this fraction of the drawing; a fraction stays inside it.
    constexpr float kRowGapShare = 0.15f;
    constexpr float kRowGapFraction = 0.1f;
    constexpr float kLowestRow = 0.95f;
    const int reservoirs = std::clamp(g_ReservoirCount, 0, kMaxReservoirs);
    if (reservoirs == 0)
        return;
    float left = kNoWellsLeft, right = kNoWellsRight, top = kNoWellsRow, bottom = kNoWellsRow;
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    for (int well = 0; well < wells; ++well) {
        const float x = g_WellBlock->x[well], y = g_WellBlock->y[well];
        if (well == 0) {
            left = right = x;
            top = bottom = y;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // The row spans the network's width: the wells may stand in one column at its side.
    for (int level = 1; level < kLevelSlots && wells > 0; ++level) {
        const NodeBlock* nodes = g_NodeBlocks[level];
        const int count = nodes ? std::clamp(g_NodeCounts[level], 0, kMaxNodesPerLevel) : 0;
        for (int node = 0; node < count; ++node) {
            left = std::min(left, nodes->x[node]);
            right = std::max(right, nodes->x[node]);
        }
    }
    const float span = bottom - top;
    const bool fractions = units == ImportedPositions::Fractions;
    float row = wells == 0 ? kNoWellsRow
                           : bottom
            + (span > 0.0f     ? kRowGapShare * span
                   : fractions ? kRowGapFraction
                               : 1.0f);
    if (fractions) {
        // Wells bunched at their defaults would bunch the reservoirs too: the row spans the drawing.
        row = std::min(row, kLowestRow);
        left = std::min(left, kNoWellsLeft);
        right = std::max(right, kNoWellsRight);
    }
    for (int reservoir = 0; reservoir < reservoirs; ++reservoir) {
        const float share = (static_cast<float>(reservoir) + 0.5f) / static_cast<float>(reservoirs);
        g_ReservoirBlock->x[reservoir] =
            right > left ? left + share * (right - left) : left + static_cast<float>(reservoir);
        g_ReservoirBlock->y[reservoir] = row;
    }
}

bool CreateImportedRecord(ReaderState& state, int keyword, const std::string& name)
{
    const int before = state.presence;
    ParseKeywordLines(keyword, std::string(ProjectKeywordName(keyword)) + " " + name);
    bool made = false;
    switch (keyword) {
    case KeyWellName: made = !state.wellRefused && g_CurrentWell >= 0; break;
    case KeyResName: made = !state.reservoirRefused && g_CurrentReservoir >= 0; break;
    case KeyGrpName: made = !state.nodeRefused && !state.levelRefused && g_CurrentNode >= 0; break;
    default: break;
    }
    // The handlers end the record before by these marks: a refused record must not make the
    // reader drop the one before it, which the import completed.
    state.presence = made ? kPresenceComplete | kPresenceImported : before;
    return made;
}

bool ForeignLines::next() { return NextLine(m_state); }

bool ForeignLines::nextInRecord()
{
    if (!NextLine(m_state))
        return false;
    if (m_recordStart && m_recordStart(m_state.line)) {
        m_state.reuseLine = true;
        return false;
    }
    return true;
}

void ForeignLines::rewind()
{
    ReaderState::Source& text = m_state.sources.front();
    text.position = 0;
    text.nextLineNumber = 1;
    m_state.reuseLine = false;
}

void ForeignLines::note(const Place& place, const std::string& detail)
{
    // The reader labels a note with its current line: the noted line stands in for it meanwhile.
    char line[BufferLineChars];
    std::memcpy(line, m_state.line, sizeof line);
    const int number = m_state.lineNumber;
    CopyName(m_state.line, sizeof m_state.line, place.text);
    m_state.lineNumber = place.number;
    NoteRefusedLine(m_state, RefusedInput::ForeignLine, detail);
    std::memcpy(m_state.line, line, sizeof line);
    m_state.lineNumber = number;
}

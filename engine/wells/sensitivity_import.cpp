#include "engine/wells/sensitivity_import.h"

#include "engine/wells/well_curve_order.h"
#include "model/store/data_store.h"
#include "model/util/file_size_limit.h"
#include "model/util/text_utils.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The block's title line: 29 blanks and the title, of which the last "*" is not compared.
constexpr const char* kMarker = "                             *** SENSITIVITY INTERSECTIONS ***";
constexpr std::size_t kMarkerCompared = 61;
constexpr int kLinesBeforeKeyRow = 6;          // between the marker line and the key row
constexpr int kMaxColumns = 20;                // values of the key row
constexpr int kMaxRows = 20;                   // data rows
constexpr float kRatesPerCurveUnit = 1000.0f;  // the report's rates are in Mscf/d

constexpr const char* kNoDataText =
    "This file does not contain the proper data\nPress YES to go to the help file on this subject";
constexpr const char* kNoDataCaption = "OpenFlow Import File Error";
constexpr const char* kAddingText =
    "Importing ADDITIONAL deliverability data onto a well\nis not always stable in this version\nYou can "
    "attempt it and cross your fingers or merge the curves in an editor\nby joining the curves from multiple "
    "wells.  Hit OK to attempt the merge";
constexpr const char* kWarningCaption = "Korvane Warning";

// How a row of numbers reads: its values; no values when it does not begin with a number (a text
// line, which ends the data); refused when one of its words is not a finite number whole ("2O00",
// "1,500", "7x": read as far as it goes, such a word would become another number, or 0).
enum class RowRead { Values, NoValues, Refused };

RowRead ReadRow(const char* line, float (&v)[kMaxColumns], int& count)
{
    count = 0;
    const char* at = line;
    while (count < kMaxColumns) {
        while (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n')
            ++at;
        if (*at == '\0')
            break;
        char* end = nullptr;
        const float value = std::strtof(at, &end);
        if (end == at) {
            if (count == 0)
                return RowRead::NoValues;
            return RowRead::Refused;
        }
        const bool wordEnds = *end == '\0' || *end == ' ' || *end == '\t' || *end == '\r' || *end == '\n';
        if (!wordEnds || !std::isfinite(value))
            return RowRead::Refused;
        v[count++] = value;
        at = end;
    }
    return count == 0 ? RowRead::NoValues : RowRead::Values;
}

struct IntersectionTable {
    int columns = 0;
    std::string refusedKeys;           // the key row, when a value of it is not a number
    std::vector<std::string> refused;  // data rows with a value that is not a number
    float key[kMaxColumns] = {};
    int rows = 0;
    float pressure[kMaxRows] = {};
    float rate[kMaxRows][kMaxColumns - 1] = {};  // the 20th value of a row is not read
};

class Lines {
public:
    explicit Lines(std::string_view text) : m_text(text) {}
    bool next()
    {
        if (ReadBufferLine(m_text, m_position, m_line) < 0)
            return false;
        ++m_number;
        return true;
    }
    const char* line() const { return m_line; }
    // "line 12: the line's text", to name the line in a message.
    std::string named() const { return "line " + std::to_string(m_number) + ": " + m_line; }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
    int m_number = 0;
    char m_line[BufferLineChars] = {};
};

bool IsMarker(const char* line)
{
    return std::strlen(line) >= kMarkerCompared && std::strncmp(line, kMarker, kMarkerCompared) == 0;
}

// Reads the block after its marker; false when the file has no marker.
bool ReadIntersections(std::string_view text, IntersectionTable& table)
{
    Lines lines(text);
    bool found = false;
    while (!found && lines.next())
        found = IsMarker(lines.line());
    if (!found)
        return false;
    for (int skip = 0; skip < kLinesBeforeKeyRow; ++skip)
        lines.next();
    if (!lines.next())
        return true;
    if (ReadRow(lines.line(), table.key, table.columns) == RowRead::Refused) {
        table.columns = 0;
        table.refusedKeys = lines.named();
        return true;
    }
    lines.next();  // the line under the key row
    while (table.rows < kMaxRows && lines.next()) {
        float v[kMaxColumns] = {};
        int count = 0;
        const RowRead read = ReadRow(lines.line(), v, count);
        if (read == RowRead::NoValues)
            break;
        if (read == RowRead::Refused) {
            table.refused.push_back(lines.named());
            continue;
        }
        // A row repeating the previous pressure replaces that row.
        int row = table.rows;
        if (row > 0 && v[0] == table.pressure[row - 1])
            --row;
        table.pressure[row] = v[0];
        std::copy(v + 1, v + kMaxColumns, table.rate[row]);
        table.rows = row + 1;
    }
    return true;
}

// The lines refused for a value that is not a number, in one box.
void TellRefused(const IntersectionTable& table)
{
    std::string text;
    if (!table.refusedKeys.empty())
        text = "The sensitivity values of this line are not all numbers, so no curves are imported:\n  "
            + table.refusedKeys + "\n";
    if (!table.refused.empty()) {
        text += "These lines hold a value that is not a number; they are not imported, and the other lines are:\n";
        for (const std::string& line : table.refused)
            text += "  " + line + "\n";
    }
    if (!text.empty())
        ShowMessageBox(text, "Data Input Error", BoxOk | BoxIconInformation);
}

void TellNoData()
{
    if (ShowMessageBox(kNoDataText, kNoDataCaption, BoxYesNo | BoxIconWarning) == AnswerYes)
        Ui().showHelpTopic("");
}

}  // namespace

SensitivityImport ImportSensitivityCurves(int well, const std::string& path)
{
    if (!IsWellSlot(well) || !g_WellCurveHead || !g_WellCurvePressures || !g_WellCurveRates)
        return SensitivityImport::Unreadable;
    std::string text;
    if (ReadWholeFile(path, text, kProjectFileSizeLimit) != FileReadStatus::Ok)
        return SensitivityImport::Unreadable;

    IntersectionTable table;
    const bool found = ReadIntersections(text, table);
    TellRefused(table);
    if (!table.refusedKeys.empty())
        return SensitivityImport::NoData;
    if (!found || table.columns == 0 || table.rows == 0) {
        TellNoData();
        return SensitivityImport::NoData;
    }

    WellCurveHead& head = *g_WellCurveHead;
    int slot = std::clamp(static_cast<int>(head.curveCount[well]), 0, kMaxCurves);
    if (slot > 0) {
        if (ShowMessageBox(kAddingText, kWarningCaption, BoxOkCancel) != AnswerOk)
            return SensitivityImport::Cancelled;
        // One empty curve between the old curves and the new ones.
        if (slot < kMaxCurves)
            ClearWellCurve(well, slot);
        ++slot;
    }
    for (int column = 0; column < table.columns && slot < kMaxCurves; ++column, ++slot) {
        ClearWellCurve(well, slot);
        head.psep[well][slot] = table.key[column];
        const int points = std::min(table.rows, kMaxCurvePoints);
        for (int row = 0; row < points; ++row) {
            g_WellCurvePressures->value[well][slot][row] = table.pressure[row];
            const float rate = column < kMaxColumns - 1 ? table.rate[row][column] : 0.0f;
            g_WellCurveRates->value[well][slot][row] = rate / kRatesPerCurveUnit;
        }
        head.pointCount[well][slot] = points;
    }
    head.curveCount[well] = std::min(slot, kMaxCurves);
    SortDeliverabilityCurves(well);
    return SensitivityImport::Imported;
}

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
// The values a deliverability point can hold: a pressure in psi and a rate in Mscf/d, neither
// negative; above these no gas well flows, so such a value is a misprint or a sentinel (1e38).
constexpr float kMaxPressure = 30000.0f;
constexpr float kMaxRateMscfd = 1.0e6f;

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
// "1,500", "7x": read as far as it goes, such a word would become another number, or 0), or when it
// holds more words than the block's columns.
enum class RowRead { Values, NoValues, Refused };

RowRead ReadRow(const char* line, float* v, int capacity, int& count)
{
    count = 0;
    const char* at = line;
    while (true) {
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
        if (!wordEnds || !std::isfinite(value) || count == capacity)
            return RowRead::Refused;
        v[count++] = value;
        at = end;
    }
    return count == 0 ? RowRead::NoValues : RowRead::Values;
}

// Why a data row of `count` values cannot be imported into `columns` curves; empty when it can. A
// row without a rate for every column cannot say which is missing: taken as it stands, the rates
// after a blank cell would move onto the curves of the columns before them.
std::string RowRefusal(const float* v, int count, int columns)
{
    const int expected = columns + 1;
    if (count != expected)
        return FormatText("%d values where the pressure and %d rates are due", count, expected - 1);
    if (v[0] < 0.0f || v[0] > kMaxPressure)
        return FormatText("a pressure outside 0 to %.0f psi", static_cast<double>(kMaxPressure));
    for (int i = 1; i < count; ++i)
        if (v[i] < 0.0f || v[i] > kMaxRateMscfd)
            return FormatText("a rate outside 0 to %.0f Mscf/d", static_cast<double>(kMaxRateMscfd));
    return {};
}

struct IntersectionTable {
    int columns = 0;
    std::string refusedKeys;           // the key row, when a value of it is not a number
    std::vector<std::string> refused;  // data rows with a value that is not a number
    float key[kMaxColumns] = {};
    int rows = 0;
    float pressure[kMaxRows] = {};
    float rate[kMaxRows][kMaxColumns] = {};
};

// The lines of the report, each whole however long: a line cut to a buffer would cut its last
// number too ("25000.0" read as "2500").
class Lines {
public:
    explicit Lines(std::string_view text) : m_text(text) {}
    bool next()
    {
        if (m_position >= m_text.size())
            return false;
        std::size_t end = m_text.find('\n', m_position);
        if (end == std::string_view::npos)
            end = m_text.size();
        m_line.assign(m_text.substr(m_position, end - m_position));
        if (!m_line.empty() && m_line.back() == '\r')
            m_line.pop_back();
        m_position = end + 1;
        ++m_number;
        return true;
    }
    const char* line() const { return m_line.c_str(); }
    // "line 12: the line's text", to name the line in a message.
    std::string named() const { return "line " + std::to_string(m_number) + ": " + m_line; }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
    int m_number = 0;
    std::string m_line;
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
    const bool keysRead = ReadRow(lines.line(), table.key, kMaxColumns, table.columns) != RowRead::Refused;
    const bool keysInRange = std::all_of(table.key, table.key + table.columns, [](float key) { return key >= 0.0f; });
    if (!keysRead || !keysInRange) {
        table.columns = 0;
        table.refusedKeys = lines.named();
        return true;
    }
    lines.next();  // the line under the key row
    while (table.rows < kMaxRows && lines.next()) {
        float v[kMaxColumns + 1] = {};  // the pressure and a rate per column
        int count = 0;
        const RowRead read = ReadRow(lines.line(), v, kMaxColumns + 1, count);
        if (read == RowRead::NoValues)
            break;
        if (read == RowRead::Refused) {
            table.refused.push_back(lines.named());
            continue;
        }
        if (const std::string why = RowRefusal(v, count, table.columns); !why.empty()) {
            table.refused.push_back(lines.named() + "  (" + why + ")");
            continue;
        }
        // A row repeating the previous pressure replaces that row.
        int row = table.rows;
        if (row > 0 && v[0] == table.pressure[row - 1])
            --row;
        table.pressure[row] = v[0];
        std::copy(v + 1, v + 1 + table.columns, table.rate[row]);
        table.rows = row + 1;
    }
    return true;
}

// The lines refused for a value that is not a number, in one box.
void TellRefused(const IntersectionTable& table)
{
    std::string text;
    if (!table.refusedKeys.empty())
        text = "The sensitivity values of this line are not all numbers of 0 or more, so no curves are imported:\n  "
            + table.refusedKeys + "\n";
    if (!table.refused.empty()) {
        text += "These lines hold a value that is not a number, is out of range or is missing; they are not "
                "imported, and the other lines are:\n";
        for (const std::string& line : table.refused)
            text += "  " + line + "\n";
    }
    if (!text.empty())
        ShowMessageBox(text, "Data Input Error", BoxOk | BoxIconInformation);
}

// Says that the file could not be read, and why.
void TellUnreadable(const std::string& path, FileReadStatus status, const std::error_code& error)
{
    std::string why = status == FileReadStatus::Missing ? "it does not exist" : error.message();
    if (error == std::errc::file_too_large)
        why = kFileTooLargeReason;
    ShowMessageBox(FormatText("The file %s cannot be read: %s.", path.c_str(), why.c_str()), kNoDataCaption,
                   BoxOk | BoxIconWarning);
}

// Names the sensitivity values whose curves found no slot left on the well, and the rows past a
// curve's points.
void TellLeftOut(const IntersectionTable& table, int imported)
{
    std::string text;
    if (imported < table.columns) {
        text = FormatText("A well holds at most %d curves: the curves of these sensitivity values were not imported:",
                          kMaxCurves);
        for (int column = imported; column < table.columns; ++column)
            text += FormatText(" %g", static_cast<double>(table.key[column]));
        text += "\n";
    }
    if (table.rows > kMaxCurvePoints)
        text += FormatText("A curve holds at most %d points: the last %d rows were not imported.\n", kMaxCurvePoints,
                           table.rows - kMaxCurvePoints);
    if (!text.empty())
        ShowMessageBox(text, kWarningCaption, BoxOk | BoxIconInformation);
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
    std::error_code error;
    if (const FileReadStatus status = ReadWholeFile(path, text, kProjectFileSizeLimit, error);
        status != FileReadStatus::Ok) {
        TellUnreadable(path, status, error);
        return SensitivityImport::Unreadable;
    }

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
    // The new curves go after the old ones and one empty slot between them.
    if (slot + 1 >= kMaxCurves) {
        ShowMessageBox(FormatText("This well already holds %d curves, and a well holds at most %d with one empty "
                                  "slot before imported curves: no curve was imported.",
                                  slot, kMaxCurves),
                       kWarningCaption, BoxOk | BoxIconWarning);
        return SensitivityImport::NoRoom;
    }
    if (slot > 0) {
        if (ShowMessageBox(kAddingText, kWarningCaption, BoxOkCancel) != AnswerOk)
            return SensitivityImport::Cancelled;
        // One empty curve between the old curves and the new ones.
        if (slot < kMaxCurves)
            ClearWellCurve(well, slot);
        ++slot;
    }
    int imported = 0;
    for (int column = 0; column < table.columns && slot < kMaxCurves; ++column, ++slot, ++imported) {
        ClearWellCurve(well, slot);
        head.psep[well][slot] = table.key[column];
        const int points = std::min(table.rows, kMaxCurvePoints);
        for (int row = 0; row < points; ++row) {
            g_WellCurvePressures->value[well][slot][row] = table.pressure[row];
            g_WellCurveRates->value[well][slot][row] = table.rate[row][column] / kRatesPerCurveUnit;
        }
        head.pointCount[well][slot] = points;
    }
    head.curveCount[well] = std::min(slot, kMaxCurves);
    SortDeliverabilityCurves(well);
    TellLeftOut(table, imported);
    return SensitivityImport::Imported;
}

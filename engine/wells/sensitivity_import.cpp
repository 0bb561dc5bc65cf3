#include "engine/wells/sensitivity_import.h"

#include "engine/wells/well_curve_order.h"
#include "model/files/line_scan.h"
#include "model/store/data_store.h"
#include "model/util/text_utils.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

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

// Up to 20 numbers at the start of a line, as the report's rows are read; the count, 0 when the
// line starts with none.
int ScanRow(const char* line, float (&v)[kMaxColumns])
{
    const int n = ScanLine(line, "%f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f", &v[0], &v[1], &v[2],
                           &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13], &v[14],
                           &v[15], &v[16], &v[17], &v[18], &v[19]);
    return n > 0 ? n : 0;
}

struct IntersectionTable {
    int columns = 0;
    float key[kMaxColumns] = {};
    int rows = 0;
    float pressure[kMaxRows] = {};
    float rate[kMaxRows][kMaxColumns - 1] = {};  // the 20th value of a row is not read
};

class Lines {
public:
    explicit Lines(std::string_view text) : m_text(text) {}
    bool next() { return ReadBufferLine(m_text, m_position, m_line) >= 0; }
    const char* line() const { return m_line; }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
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
    table.columns = ScanRow(lines.line(), table.key);
    lines.next();  // the line under the key row
    while (table.rows < kMaxRows && lines.next()) {
        float v[kMaxColumns] = {};
        if (ScanRow(lines.line(), v) == 0)
            break;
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
    if (ReadWholeFile(path, text, std::numeric_limits<std::size_t>::max()) != FileReadStatus::Ok)
        return SensitivityImport::Unreadable;

    IntersectionTable table;
    if (!ReadIntersections(text, table) || table.columns == 0 || table.rows == 0) {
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

#include "model/vfp/vfp_reader.h"

#include "model/store/data_store.h"
#include "model/util/file_size_limit.h"
#include "model/util/text_utils.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// One line of the file with its continuations joined, and the number of its first line.
struct JoinedLine {
    std::string text;
    int number = 0;
};

// The file's lines with their continuations joined: a line holding '>' is cut there and the next
// line is appended to it. Lines may be of any length.
std::vector<JoinedLine> JoinedLines(std::string_view text)
{
    std::vector<JoinedLine> lines;
    std::size_t position = 0;
    bool continued = false;
    int number = 0;
    while (position < text.size()) {
        std::size_t end = text.find('\n', position);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(position, end - position));
        position = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (continued)
            lines.back().text += line;
        else
            lines.push_back({std::move(line), number});
        const std::size_t marker = lines.back().text.find('>');
        continued = marker != std::string::npos;
        if (continued)
            lines.back().text.erase(marker);
    }
    return lines;
}

bool IsComment(const JoinedLine& line) { return !line.text.empty() && line.text[0] == 'C'; }

// What a table takes from its file's text: the table, and the lines holding a number no lift table
// can use.
struct VfpParse {
    VfpTable& table;
    std::vector<std::string> refused;  // "7: QGAS 1 nan 3"
};

// The numbers of `text`, at most `limit`, read with the C library's conversion. A number that is not
// finite or beyond the range the well calculations hold ("nan", "inf", "1e39") ends the numbers
// read, and its line is noted as refused.
int ReadNumbers(VfpParse& parse, const JoinedLine& line, const char* text, double* values, int limit)
{
    int count = 0;
    int used = 0;
    double value = 0.0;
    while (count < limit && std::sscanf(text, "%lf%n", &value, &used) == 1) {
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
            parse.refused.push_back(std::to_string(line.number) + ": " + line.text);
            break;
        }
        values[count++] = value;
        text += used;
    }
    return count;
}

const char* AfterWord(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    while (*text && *text != ' ' && *text != '\t')
        ++text;
    return text;
}

int WordCount(const JoinedLine& joined)
{
    int words = 0;
    bool inWord = false;
    for (char c : joined.text) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    }
    return words;
}

bool StartsWith(const JoinedLine& line, const char* word) { return line.text.compare(0, std::strlen(word), word) == 0; }

// The pressure rows below an IOGR or IGLR header. Each row starts with three index numbers when
// the header has four words, four otherwise; the pressures follow, up to the THP count.
void ReadPressureRows(const std::vector<JoinedLine>& lines, std::size_t& next, int headerWords, VfpParse& parse,
                      bool gas)
{
    VfpTable& t = parse.table;
    const int indexes = headerWords == 4 ? 3 : 4;
    const int thp = std::clamp(t.countThp, 0, kVfpThpValues);
    const int outer = std::clamp(gas ? t.countOgr : t.countQliq, 0, kVfpAxisValues);
    const int middle = std::clamp(gas ? t.countWgr : t.countGlr, 0, kVfpAxisValues);
    const int inner = std::clamp(gas ? t.countQgas : t.countWcut, 0, kVfpAxisValues);
    for (int a = 0; a < outer; ++a)
        for (int b = 0; b < middle; ++b)
            for (int c = 0; c < inner; ++c) {
                // Comments between the rows are read over, so a row never shifts.
                while (next < lines.size() && IsComment(lines[next]))
                    ++next;
                if (next >= lines.size())
                    return;
                double values[4 + kVfpThpValues] = {};
                const JoinedLine& line = lines[next++];
                const int read = ReadNumbers(parse, line, line.text.c_str(), values, indexes + thp);
                double* row = gas ? t.pressure[a][b][c] : t.pressure[b][c][a];
                for (int k = 0; k < std::min(read - indexes, thp); ++k)
                    row[k] = values[indexes + k];
            }
}

// The lines of a lift table that hold a number it cannot use: handed to `refuse` (the project
// reader's log, which names them with the rest of its refused lines), else shown in a box of their own.
void RefuseVfpLines(std::string_view fileName, int well, const std::vector<std::string>& lines,
                    const VfpRefusal& refuse)
{
    const std::string table =
        "(the lift table of well " + std::string(FieldText(g_WellBlock->name[well])) + " is not taken)";
    if (refuse) {
        for (const std::string& line : lines) {
            const std::size_t colon = line.find(':');
            refuse("line " + line.substr(0, colon) + " of " + std::string(fileName) + line.substr(colon) + " " + table);
        }
        return;
    }
    std::string text = "These lines of the lift table " + std::string(fileName)
        + " hold a number that is not finite or is too large to hold.\nThe table is not taken:\n";
    for (const std::string& line : lines)
        text += "  line " + line + "\n";
    ShowMessageBox(text, "Data Input Error", BoxOk | BoxIconInformation);
}

}  // namespace

bool ParseVfpText(std::string_view text, VfpTable& t, std::vector<std::string>* refused)
{
    const std::vector<JoinedLine> lines = JoinedLines(text);
    VfpParse parse{t, {}};
    std::size_t next = 0;
    while (next < lines.size()) {
        const JoinedLine& line = lines[next++];
        if (IsComment(line))
            continue;
        const char* values = AfterWord(line.text.c_str());
        auto numbers = [&](double* axis, int limit) { return ReadNumbers(parse, line, values, axis, limit); };
        if (StartsWith(line, "BHPTAB")) {
            int tableNumber = 0;
            double datum = 0.0;
            if (std::sscanf(values, "%d %lf", &tableNumber, &datum) == 2) {
                if (std::isfinite(datum) && std::fabs(datum) <= std::numeric_limits<float>::max())
                    t.datum = datum;
                else
                    parse.refused.push_back(std::to_string(line.number) + ": " + line.text);
            }
        } else if (StartsWith(line, "QLIQ")) {
            t.rateKind = 0;
            t.countQliq = numbers(t.qliq, kVfpAxisValues);
        } else if (StartsWith(line, "QGAS")) {
            t.rateKind = 1;
            t.countQgas = numbers(t.qgas, kVfpAxisValues);
        } else if (StartsWith(line, "OGR")) {
            t.countOgr = numbers(t.ogr, kVfpAxisValues);
        } else if (StartsWith(line, "WGR")) {
            t.countWgr = numbers(t.wgr, kVfpAxisValues);
        } else if (StartsWith(line, "GLR")) {
            t.countGlr = numbers(t.glr, kVfpAxisValues);
        } else if (StartsWith(line, "WCUT")) {
            t.countWcut = numbers(t.wcut, kVfpAxisValues);
        } else if (StartsWith(line, "THP")) {
            t.countThp = numbers(t.thp, kVfpThpValues);
        } else if (StartsWith(line, "IOGR")) {
            ReadPressureRows(lines, next, WordCount(line), parse, true);
        } else if (StartsWith(line, "IGLR")) {
            ReadPressureRows(lines, next, WordCount(line), parse, false);
        }
    }
    if (refused)
        *refused = parse.refused;
    // A table with a number it cannot use is not taken at all: an axis cut short at the number
    // would lay every row after it against the wrong rates.
    if (!parse.refused.empty())
        return false;
    if (t.rateKind == 1)
        return t.countQgas * t.countOgr * t.countWgr * t.countThp != 0;
    return t.countQliq * t.countGlr * t.countWcut * t.countThp != 0;
}

int ReadVfpFile(std::string_view fileName, int well, std::string_view folder, const VfpRefusal& refuse)
{
    const std::string path = NativePath(fileName);
    std::string text;
    std::error_code error;
    // A relative name belongs to the project: its folder is looked in first, so a file of the same
    // name in whatever folder the program was started from never stands in for the project's own.
    const bool relative = !path.empty() && path.front() != '/' && !folder.empty();
    FileReadStatus status = FileReadStatus::Missing;
    bool tooLarge = false;
    if (relative) {
        status = ReadWholeFile(std::string(folder) + path, text, kProjectFileSizeLimit, error);
        tooLarge = error == std::errc::file_too_large;
    }
    if (status == FileReadStatus::Missing) {
        status = ReadWholeFile(path, text, kProjectFileSizeLimit, error);
        tooLarge = tooLarge || error == std::errc::file_too_large;
    }
    if (status != FileReadStatus::Ok && tooLarge) {
        ShowMessageBox("VFP Target filename " + std::string(fileName) + " is not read: " + kFileTooLargeReason + ".",
                       "Korvane Warning", BoxOk);
        FreeWellVfpTable(well);
        return 0;
    }
    if (status != FileReadStatus::Ok) {
        ShowMessageBox("VFP Target filename " + std::string(fileName) + " does not exist, please check this file",
                       "Korvane Warning", BoxOk);
        FreeWellVfpTable(well);
        return 0;
    }
    VfpTable* table = AllocWellVfpTable(well);
    if (!table)
        return 1;
    std::vector<std::string> refused;
    if (!ParseVfpText(text, *table, &refused)) {
        if (refused.empty())
            ShowMessageBox("the data inside your VFP file does not match the correct format", "Korvane Warning", BoxOk);
        else
            RefuseVfpLines(fileName, well, refused, refuse);
        FreeWellVfpTable(well);
    }
    return 1;
}

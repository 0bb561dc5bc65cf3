#include "model/vfp/vfp_reader.h"

#include "model/store/data_store.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kNoSizeLimit = std::size_t(1) << 32;

// The file's lines with their continuations joined: a line holding '>' is cut there and the next
// line is appended to it. Lines may be of any length.
std::vector<std::string> JoinedLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t position = 0;
    bool continued = false;
    while (position < text.size()) {
        std::size_t end = text.find('\n', position);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(position, end - position));
        position = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (continued)
            lines.back() += line;
        else
            lines.push_back(std::move(line));
        const std::size_t marker = lines.back().find('>');
        continued = marker != std::string::npos;
        if (continued)
            lines.back().erase(marker);
    }
    return lines;
}

bool IsComment(const std::string& line) { return !line.empty() && line[0] == 'C'; }

// The numbers of `text`, at most `limit`, read with the C library's conversion.
int ReadNumbers(const char* text, double* values, int limit)
{
    int count = 0;
    int used = 0;
    while (count < limit && std::sscanf(text, "%lf%n", &values[count], &used) == 1) {
        ++count;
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

int WordCount(const std::string& line)
{
    int words = 0;
    bool inWord = false;
    for (char c : line) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    }
    return words;
}

bool StartsWith(const std::string& line, const char* word) { return line.compare(0, std::strlen(word), word) == 0; }

// The pressure rows below an IOGR or IGLR header. Each row starts with three index numbers when
// the header has four words, four otherwise; the pressures follow, up to the THP count.
void ReadPressureRows(const std::vector<std::string>& lines, std::size_t& next, int headerWords, VfpTable& t, bool gas)
{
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
                const int read = ReadNumbers(lines[next++].c_str(), values, indexes + thp);
                double* row = gas ? t.pressure[a][b][c] : t.pressure[b][c][a];
                for (int k = 0; k < std::min(read - indexes, thp); ++k)
                    row[k] = values[indexes + k];
            }
}

}  // namespace

bool ParseVfpText(std::string_view text, VfpTable& t)
{
    const std::vector<std::string> lines = JoinedLines(text);
    std::size_t next = 0;
    while (next < lines.size()) {
        const std::string& line = lines[next++];
        if (IsComment(line))
            continue;
        const char* values = AfterWord(line.c_str());
        if (StartsWith(line, "BHPTAB")) {
            int tableNumber = 0;
            std::sscanf(values, "%d %lf", &tableNumber, &t.datum);
        } else if (StartsWith(line, "QLIQ")) {
            t.rateKind = 0;
            t.countQliq = ReadNumbers(values, t.qliq, kVfpAxisValues);
        } else if (StartsWith(line, "QGAS")) {
            t.rateKind = 1;
            t.countQgas = ReadNumbers(values, t.qgas, kVfpAxisValues);
        } else if (StartsWith(line, "OGR")) {
            t.countOgr = ReadNumbers(values, t.ogr, kVfpAxisValues);
        } else if (StartsWith(line, "WGR")) {
            t.countWgr = ReadNumbers(values, t.wgr, kVfpAxisValues);
        } else if (StartsWith(line, "GLR")) {
            t.countGlr = ReadNumbers(values, t.glr, kVfpAxisValues);
        } else if (StartsWith(line, "WCUT")) {
            t.countWcut = ReadNumbers(values, t.wcut, kVfpAxisValues);
        } else if (StartsWith(line, "THP")) {
            t.countThp = ReadNumbers(values, t.thp, kVfpThpValues);
        } else if (StartsWith(line, "IOGR")) {
            ReadPressureRows(lines, next, WordCount(line), t, true);
        } else if (StartsWith(line, "IGLR")) {
            ReadPressureRows(lines, next, WordCount(line), t, false);
        }
    }
    if (t.rateKind == 1)
        return t.countQgas * t.countOgr * t.countWgr * t.countThp != 0;
    return t.countQliq * t.countGlr * t.countWcut * t.countThp != 0;
}

int ReadVfpFile(std::string_view fileName, int well, std::string_view folder)
{
    std::string path = NativePath(fileName);
    std::string text;
    FileReadStatus status = ReadWholeFile(path, text, kNoSizeLimit);
    if (status != FileReadStatus::Ok && !path.empty() && path.front() != '/' && !folder.empty()) {
        const std::string inFolder = std::string(folder) + path;
        status = ReadWholeFile(inFolder, text, kNoSizeLimit);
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
    if (!ParseVfpText(text, *table)) {
        ShowMessageBox("the data inside your VFP file does not match the correct format", "Korvane Warning", BoxOk);
        FreeWellVfpTable(well);
    }
    return 1;
}

#include "model/listings/export_table.h"

#include "model/util/text_utils.h"

#include <algorithm>

namespace {

std::string CellText(const std::vector<std::string>& line, std::size_t column)
{
    std::string text = column < line.size() ? TrimmedText(line[column]) : std::string();
    return text.empty() ? std::string(kNoValueCell) : text;
}

}  // namespace

std::string ExportTableText(const ExportTable& table, const char* lineEnd)
{
    const std::size_t columns = table.rightAligned.size();
    std::vector<std::size_t> widths(columns, 0);
    for (const auto& line : table.lines)
        for (std::size_t c = 0; c < columns; ++c)
            widths[c] = std::max(widths[c], CellText(line, c).size());

    std::string text;
    for (const auto& line : table.lines) {
        std::string out;
        for (std::size_t c = 0; c < columns; ++c) {
            const std::string cell = CellText(line, c);
            const std::string pad(widths[c] - cell.size(), ' ');
            if (c > 0)
                out += ' ';
            out += table.rightAligned[c] ? pad + cell : cell + pad;
        }
        out.erase(out.find_last_not_of(' ') + 1);
        text += out + lineEnd;
    }
    return text;
}

std::string OneWord(std::string_view heading)
{
    std::string word;
    for (char c : heading)
        if (c != ' ')
            word += c;
    return word;
}

#pragma once
// A text report read back as the tests check it: its lines, each row split at its tabs, and the
// rows gathered by item.
#include <cstdlib>
#include <string>
#include <vector>

using Row = std::vector<std::string>;

struct ReportItem {
    std::string name;
    std::vector<Row> rows;
};

inline Row SplitTabs(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    Row fields;
    std::size_t at = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', at);
        fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos)
            return fields;
        at = tab + 1;
    }
}

inline std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

// Items of a report: the full form opens each with a blank line and three heading lines; the
// compact form has one heading line and the rows of each item one after another.
inline std::vector<ReportItem> ItemsOf(const std::string& text, bool compact, int headingLines = 3)
{
    std::vector<ReportItem> items;
    const std::vector<std::string> lines = LinesOf(text);
    for (std::size_t i = compact ? 1 : 0; i < lines.size(); ++i) {
        if (!compact && lines[i] == " \r\n") {
            items.emplace_back();
            i += headingLines;
            continue;
        }
        if (lines[i].rfind("Note:\t", 0) == 0)
            continue;  // said under an item's table, not a row of it
        Row row = SplitTabs(lines[i]);
        if (compact && (items.empty() || items.back().name != row.at(1)))
            items.push_back({row.at(1), {}});
        if (!compact && items.back().name.empty())
            items.back().name = row.at(1);
        items.back().rows.push_back(std::move(row));
    }
    return items;
}

inline double Number(const Row& row, int column)
{
    return std::strtod(row.at(static_cast<std::size_t>(column)).c_str(), nullptr);
}

#pragma once
// Mutations of a project file for the fuzz tests: whole lines shuffled, dropped or duplicated,
// numbers and names made extreme, lines cut or joined, keyword lines of any kind inserted. The
// random source is seeded, so a run is the same every time.
#include "model/files/project_keywords.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

inline std::string MutateProject(const std::string& text, std::mt19937& random, int mutations)
{
    static const char* const kExtremeNumbers[] = {"1e38", "-1e38", "2147483647", "-2147483648", "nan",
                                                  "inf",  "0",     "-1",         "99999999999", "1e-45"};
    std::vector<std::string> lines = SplitLines(text);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    for (int m = 0; m < mutations && !lines.empty(); ++m) {
        const std::size_t i = pick(lines.size());
        switch (pick(9)) {
        case 0: {  // shuffle a short run of lines
            const std::size_t end = std::min(lines.size(), i + 1 + pick(8));
            std::shuffle(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(end), random);
            break;
        }
        case 1: lines.erase(lines.begin() + static_cast<long>(i)); break;
        case 2: lines.insert(lines.begin() + static_cast<long>(i), lines[i]); break;
        case 3: {  // a number made extreme
            std::string& line = lines[i];
            const std::size_t digit = line.find_first_of("0123456789");
            if (digit != std::string::npos) {
                const std::size_t end = line.find_first_of(" \t\r", digit);
                line.replace(digit, end == std::string::npos ? std::string::npos : end - digit,
                             kExtremeNumbers[pick(std::size(kExtremeNumbers))]);
            }
            break;
        }
        case 4: {  // a name made long or empty
            std::string& line = lines[i];
            const std::size_t blank = line.find_first_of(" \t");
            if (blank != std::string::npos)
                line = line.substr(0, blank + 1) + (pick(2) ? std::string(40 + pick(600), 'N') : std::string());
            break;
        }
        case 5: lines[i].resize(pick(lines[i].size() + 1)); break;  // a line cut
        case 6:                                                     // two lines joined
            if (i + 1 < lines.size()) {
                lines[i] += lines[i + 1];
                lines.erase(lines.begin() + static_cast<long>(i) + 1);
            }
            break;
        case 7: {  // any keyword with a few numbers
            std::string line(ProjectKeywordName(static_cast<int>(pick(kProjectKeywordEntries))));
            for (std::size_t k = pick(5); k > 0; --k)
                line += " " + std::to_string(static_cast<int>(pick(40)) - 5);
            lines.insert(lines.begin() + static_cast<long>(i), line);
            break;
        }
        default: {  // a level jump or a long run of one line (capacities)
            const std::string line = pick(2) ? "GRPLEVEL" + std::to_string(pick(25)) : lines[i];
            lines.insert(lines.begin() + static_cast<long>(i), pick(4) == 0 ? 320 : 1, line);
            break;
        }
        }
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 < lines.size() || pick(2))
            out += '\n';
    }
    return out;
}

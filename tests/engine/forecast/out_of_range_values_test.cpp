// A number of the example replaced in turn by NaN, an infinity, a huge value of either sign, its
// negative and 0: a value outside its field's range is refused when read, with the line named in the
// refused lines' box, and the twelve months that follow carry only finite rates, cumulatives and
// pressures, none negative, into the model and the run logs.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/util/text_utils.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMonths = 12;

// A number of the example: the first line beginning with `keyword`, the `lineAfter`-th line after
// it (a table's row), its `column`-th number.
struct Target {
    const char* keyword;
    int lineAfter;
    int column;
    bool zeroRefused;  // 0 is outside the field's range (a pressure or gas in place of a reservoir)
};

const Target kTargets[] = {
    {"BTUCONT", 0, 0, false},   {"GASHCCOMP", 0, 0, false},  {"GASIMPCOMP", 0, 1, false}, {"YIELD ", 0, 0, false},
    {"YIELDTAB", 2, 1, false},  {"C3YLD", 0, 0, false},      {"C4YLD", 0, 0, false},      {"RESSHRINK", 0, 0, false},
    {"RECFACT%", 0, 0, false},  {"TRAPPEDGAS", 0, 0, false}, {"SWEEPEFF", 0, 0, false},   {"WGRRECTAB", 2, 1, false},
    {"PRMWELL", 0, 0, false},   {"RTEMAXGRP", 0, 0, false},  {"GASUSE", 0, 0, false},     {"VARFUEL", 0, 0, false},
    {"SHRINKAGE", 0, 0, false}, {"COMPDATA", 0, 1, false},   {"JUMPER", 0, 4, false},     {"SPLITTAB", 2, 1, false},
    {"PRSRES", 0, 0, true},     {"OGIPMMCF", 0, 0, true},    {"PZCUMTAB", 2, 0, true},    {"RGIPMMCF", 0, 0, true},
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

bool IsNumber(const std::string& word)
{
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size();
}

// `line` with its `column`-th number replaced by `value`; the number it held in `old`.
std::string Replaced(const std::string& line, int column, const std::string& value, double& old)
{
    std::size_t at = 0;
    int seen = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        const std::string word = line.substr(start, end - start);
        if (IsNumber(word) && seen++ == column) {
            old = std::strtod(word.c_str(), nullptr);
            return line.substr(0, start) + value + line.substr(end);
        }
        at = end;
    }
    ADD_FAILURE() << "no number " << column << " on: " << line;
    return line;
}

// The first of the model's rates, cumulatives and pressures that is not finite or is negative.
std::string BadState()
{
    auto bad = [](float v) { return !std::isfinite(v) || v < 0.0f; };
    for (int w = 0; w < g_WellCount; ++w)
        if (bad(g_WellBlock->gasRate[w]) || bad(g_WellBlock->cumGas[w]) || bad(g_WellBlock->oilRate[w])
            || bad(g_WellBlock->waterRate[w]))
            return "well " + std::string(g_WellBlock->name[w]);
    for (int r = 0; r < g_ReservoirCount; ++r) {
        const ReservoirBlock& b = *g_ReservoirBlock;
        if (bad(b.gasRate[r]) || bad(b.oilRate[r]) || bad(b.waterRate[r]) || bad(b.currentPressure[r])
            || bad(b.cumGas[r]) || bad(b.cumOil[r]) || bad(b.cumWater[r]))
            return "reservoir " + std::string(b.name[r]);
    }
    for (int level = 1; level <= g_LevelCount; ++level)
        for (int n = 0; n < g_NodeCounts[level]; ++n) {
            const NodeBlock& b = *g_NodeBlocks[level];
            if (bad(b.inletRate[n]) || bad(b.outletRate[n]) || bad(b.inletPressure[n]))
                return "node " + std::string(b.name[n]);
        }
    return "";
}

// The first run log holding a number that is not finite ("nan", "-inf", ...), or "".
std::string NonFiniteLog(const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".pro")
            continue;  // the project read, not a log
        std::ifstream in(entry.path(), std::ios::binary);
        for (std::string word; in >> word;) {
            for (char& c : word)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (word.find("nan") != std::string::npos || word.find("inf") != std::string::npos)
                return entry.path().filename().string() + ": " + word;
        }
    }
    return "";
}

class OutOfRangeValues : public ForecastTest, public ::testing::WithParamInterface<Target> {};

TEST_P(OutOfRangeValues, AreRefusedNamingTheLineAndTheForecastStaysFinite)
{
    const Target target = GetParam();
    std::ifstream in(ExampleProject("brackwater_field.pro"), std::ios::binary);
    const std::vector<std::string> lines =
        Lines(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind(target.keyword, 0) != 0)
        ++at;
    ASSERT_LT(at, lines.size()) << target.keyword;
    at += static_cast<std::size_t>(target.lineAfter);

    for (const char* value : {"nan", "inf", "-inf", "1e38", "-1e38", "negative", "0"}) {
        std::vector<std::string> mutated = lines;
        double old = 0.0;
        mutated[at] = Replaced(lines[at], target.column, "@", old);
        std::string typed = value;
        if (typed == "negative")
            typed = old == 0.0 ? "-1" : FormatText("%g", -old);
        const std::size_t mark = mutated[at].find('@');
        mutated[at].replace(mark, 1, typed);
        // The box names a line by its number and its first characters.
        constexpr std::size_t kNamedChars = 40;
        const std::string shown = mutated[at].substr(0, kNamedChars);
        SCOPED_TRACE("line " + std::to_string(at + 1) + ": " + shown);

        ui.clearRecord();
        ASSERT_EQ(openText(Joined(mutated)), 0);
        const bool refused = typed != "0" || target.zeroRefused;
        bool named = false;
        for (const ShownBox& box : ui.boxes())
            named = named
                || (box.caption == "Data Input Error"
                    && box.text.find("line " + std::to_string(at + 1) + ": " + shown) != std::string::npos);
        EXPECT_EQ(named, refused);

        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < kMonths; ++month) {
            step(g_StepUnitDays);
            ASSERT_EQ(BadState(), "") << "month " << month + 1;
        }
        EXPECT_EQ(NonFiniteLog(folder.path()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Example, OutOfRangeValues, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             std::string name;
                             for (const char* c = info.param.keyword; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

}  // namespace

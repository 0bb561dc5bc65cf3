#include "reports/plot/chart_settings.h"

#include "platform/file_system.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace {

constexpr std::string_view kFirstLine = "Korvane chart settings 1";
// A settings file is a few lines; anything much larger is not one.
constexpr std::size_t kMaxFileBytes = 4096;

constexpr std::array<std::pair<LegendSide, std::string_view>, 4> kSides = {{
    {LegendSide::Right, "right"},
    {LegendSide::Bottom, "bottom"},
    {LegendSide::Top, "top"},
    {LegendSide::Left, "left"},
}};

std::string_view SideName(LegendSide side)
{
    for (const auto& [value, name] : kSides)
        if (value == side)
            return name;
    return kSides[0].second;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void ReadFlag(std::string_view value, bool& flag)
{
    if (const std::optional<int> n = Number(value); n && (*n == 0 || *n == 1))
        flag = *n == 1;
}

void ApplyLine(std::string_view key, std::string_view value, ChartSettings& settings)
{
    if (key == "legend")
        ReadFlag(value, settings.legend);
    else if (key == "grid")
        ReadFlag(value, settings.grid);
    else if (key == "markers")
        ReadFlag(value, settings.markers);
    else if (key == "lineWidth") {
        if (const std::optional<int> n = Number(value);
            n && *n >= ChartSettings::kMinimumLineWidth && *n <= ChartSettings::kMaximumLineWidth)
            settings.lineWidth = *n;
    } else if (key == "legendSide") {
        for (const auto& [side, name] : kSides)
            if (value == name)
                settings.legendSide = side;
    }
}

}  // namespace

std::string ChartSettingsText(const ChartSettings& settings)
{
    std::string text(kFirstLine);
    text += "\n";
    text += "legend=" + std::to_string(settings.legend ? 1 : 0) + "\n";
    text += "legendSide=" + std::string(SideName(settings.legendSide)) + "\n";
    text += "grid=" + std::to_string(settings.grid ? 1 : 0) + "\n";
    text += "markers=" + std::to_string(settings.markers ? 1 : 0) + "\n";
    text += "lineWidth=" + std::to_string(settings.lineWidth) + "\n";
    return text;
}

std::optional<ChartSettings> ParseChartSettings(std::string_view text)
{
    ChartSettings settings;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (first) {
            if (line != kFirstLine)
                return std::nullopt;
            first = false;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos)
            ApplyLine(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), settings);
    }
    if (first)
        return std::nullopt;
    return settings;
}

bool WriteChartSettings(const std::string& path, const ChartSettings& settings)
{
    return WriteFileAtomically(path, ChartSettingsText(settings));
}

std::optional<ChartSettings> ReadChartSettings(const std::string& path)
{
    std::string text;
    if (ReadWholeFile(path, text, kMaxFileBytes) != FileReadStatus::Ok)
        return std::nullopt;
    return ParseChartSettings(text);
}

#pragma once
// What a user may change on a chart (from its right-button menu) and keep from one run to the
// next: the legend and its side, the grid lines, point markers and the line width. The frame
// saves each chart's settings at close; a chart created later applies them. The live chart keeps
// "krvn.cht" in the work folder, the result chart "krvn1.cht".
//
// The file is plain text, one "key=value" a line after a first line naming the format:
//   Korvane chart settings 1
//   legend=1
//   legendSide=right
//   grid=1
//   markers=0
//   lineWidth=2
// A reader takes any order, ignores unknown keys and keeps the default of a value it cannot read;
// a file without the first line is not a settings file and is not applied.
#include <optional>
#include <string>
#include <string_view>

enum class LegendSide { Right, Bottom, Top, Left };

struct ChartSettings {
    static constexpr int kMinimumLineWidth = 1;
    static constexpr int kMaximumLineWidth = 4;

    bool legend = true;
    LegendSide legendSide = LegendSide::Right;
    bool grid = true;
    bool markers = false;
    int lineWidth = 2;  // pixels, kMinimumLineWidth to kMaximumLineWidth

    friend bool operator==(const ChartSettings&, const ChartSettings&) = default;
};

inline constexpr std::string_view kRateChartSettingsFile = "krvn.cht";
inline constexpr std::string_view kResultChartSettingsFile = "krvn1.cht";

// The text of a settings file, and the settings it holds (nothing when it is not one).
std::string ChartSettingsText(const ChartSettings& settings);
std::optional<ChartSettings> ParseChartSettings(std::string_view text);

// Writes the file (through a temporary file renamed over the old one); false when it could not be
// written. Reads it; nothing when it is missing, unreadable or not a settings file.
bool WriteChartSettings(const std::string& path, const ChartSettings& settings);
std::optional<ChartSettings> ReadChartSettings(const std::string& path);

#include "engine/equipment/pipeline_match_parameters.h"

#include "engine/pipelines/pipeline_equations.h"

#include <algorithm>
#include <cmath>

namespace {

// The bounds of a real line. A line is at least a hundredth of one pipe and at most a hundred
// pipes side by side; a bore from a tenth of an inch (small tubing) to ten feet; a length from a
// foot to a thousand miles. Panhandle's efficiency is at most 1 (new, clean pipe). A roughness runs
// from a smooth drawn tube up to 5% of the bore, the roughest pipe the friction-factor chart
// holds. Gas flows in a line between -60 and 400 deg F, and natural gas is no lighter than
// methane (0.55) and no heavier than twice air.
constexpr float kFewestLines = 0.01f, kMostLines = 100.0f;
constexpr float kSmallestBore = 0.1f, kLargestBore = 120.0f;      // inches
constexpr float kShortestLine = 1.0f, kLongestLine = 5280000.0f;  // ft
constexpr float kLeastEfficiency = 0.01f, kMostEfficiency = 1.0f;
constexpr float kSmoothestPipe = 0.00001f;                   // inches
constexpr float kRoughestRelativeToBore = 0.05f;             // roughness / inside diameter
constexpr float kColdestGas = -60.0f, kHottestGas = 400.0f;  // deg F
constexpr float kLightestGas = 0.55f, kHeaviestGas = 2.0f;

bool HoldsEfficiency(const LineData& line)
{
    return line.flowEquation == PipelinePanhandleA || line.flowEquation == PipelinePanhandleB;
}

}  // namespace

float& MatchParameterField(LineData& line, MatchParameter parameter)
{
    switch (parameter) {
    case MatchParameter::LinesInParallel: return line.numberInParallel;
    case MatchParameter::InsideDiameter: return line.insideDiameter;
    case MatchParameter::Length: return line.length;
    case MatchParameter::ElevationChange: return line.elevationChange;
    case MatchParameter::EfficiencyOrRoughness: return line.roughness;
    case MatchParameter::Temperature: return line.averageTemperature;
    case MatchParameter::Gravity: break;
    }
    return line.gasGravity;
}

float MatchParameterValue(const LineData& line, MatchParameter parameter)
{
    LineData copy = line;
    return MatchParameterField(copy, parameter);
}

void SetMatchParameterValue(LineData& line, MatchParameter parameter, float value)
{
    MatchParameterField(line, parameter) = value;
}

float MatchFirstStep(MatchParameter parameter)
{
    switch (parameter) {
    case MatchParameter::LinesInParallel: return -0.05f;
    case MatchParameter::InsideDiameter: return -0.1f;
    case MatchParameter::Length: return 100.0f;
    case MatchParameter::ElevationChange: return 10.0f;
    case MatchParameter::EfficiencyOrRoughness: return 0.0001f;
    case MatchParameter::Temperature: return 10.0f;
    case MatchParameter::Gravity: break;
    }
    return 0.01f;
}

MatchRange MatchParameterRange(const LineData& line, MatchParameter parameter)
{
    switch (parameter) {
    case MatchParameter::LinesInParallel: return {kFewestLines, kMostLines, true};
    case MatchParameter::InsideDiameter: return {kSmallestBore, kLargestBore, true};
    case MatchParameter::Length: return {kShortestLine, kLongestLine, true};
    case MatchParameter::ElevationChange: {
        // A line rises or falls at most its own length.
        const float length = std::isfinite(line.length) ? std::fabs(line.length) : 0.0f;
        return {-length, length, false};
    }
    case MatchParameter::EfficiencyOrRoughness: {
        if (HoldsEfficiency(line))
            return {kLeastEfficiency, kMostEfficiency, false};
        const float bore = std::clamp(std::isfinite(line.insideDiameter) ? line.insideDiameter : kLargestBore,
                                      kSmallestBore, kLargestBore);
        return {kSmoothestPipe, kRoughestRelativeToBore * bore, true};
    }
    case MatchParameter::Temperature: return {kColdestGas, kHottestGas, false};
    case MatchParameter::Gravity: break;
    }
    return {kLightestGas, kHeaviestGas, false};
}

std::string MatchParameterName(const LineData& line, MatchParameter parameter)
{
    switch (parameter) {
    case MatchParameter::LinesInParallel: return "number of lines in parallel";
    case MatchParameter::InsideDiameter: return "inside diameter";
    case MatchParameter::Length: return "length";
    case MatchParameter::ElevationChange: return "elevation change";
    case MatchParameter::EfficiencyOrRoughness: return HoldsEfficiency(line) ? "efficiency" : "roughness";
    case MatchParameter::Temperature: return "temperature";
    case MatchParameter::Gravity: break;
    }
    return "gas gravity";
}

const char* MatchParameterUnit(const LineData& line, MatchParameter parameter)
{
    switch (parameter) {
    case MatchParameter::InsideDiameter: return "in";
    case MatchParameter::Length:
    case MatchParameter::ElevationChange: return "ft";
    case MatchParameter::EfficiencyOrRoughness: return HoldsEfficiency(line) ? "" : "in";
    case MatchParameter::Temperature: return "deg F";
    case MatchParameter::LinesInParallel:
    case MatchParameter::Gravity: break;
    }
    return "";
}

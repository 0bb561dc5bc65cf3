#pragma once
// The parameters of a line that the pipeline matching utility can tune: where each lives in the
// line data, the first step of the search, and the values a real line can have.
#include "engine/equipment/pipeline_performance.h"

#include <string>

// The parameters that can be tuned, in the order of the utility's "!" buttons.
enum class MatchParameter {
    LinesInParallel,
    InsideDiameter,
    Length,
    ElevationChange,
    EfficiencyOrRoughness,
    Temperature,
    Gravity,
};

// The parameter's value in the line, and its first step in the search.
float MatchParameterValue(const LineData& line, MatchParameter parameter);
void SetMatchParameterValue(LineData& line, MatchParameter parameter, float value);
float& MatchParameterField(LineData& line, MatchParameter parameter);
float MatchFirstStep(MatchParameter parameter);

// The values of a parameter that a real line can have, given the rest of the line: a match outside
// them is no match, however well it meets the pressure. `logarithmic`: the range spans orders of
// magnitude and is searched in ratios rather than differences.
struct MatchRange {
    float low;
    float high;
    bool logarithmic;
};
MatchRange MatchParameterRange(const LineData& line, MatchParameter parameter);

// How the utility names the parameter in its messages ("efficiency" for the Panhandle equations,
// whose roughness word holds the efficiency, else "roughness"), and its unit ("" for none).
std::string MatchParameterName(const LineData& line, MatchParameter parameter);
const char* MatchParameterUnit(const LineData& line, MatchParameter parameter);

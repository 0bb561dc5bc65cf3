#include "model/files/value_ranges.h"

#include "model/files/line_scan.h"
#include "model/files/reader_state.h"
#include "model/store/field_ranges.h"
#include "model/store/records.h"

#include <string>

bool RefusedOutOfRange(ReaderState& state, const char* what, double value, const BoxRange& range)
{
    const std::string problem = BoxRangeProblem(value, range);
    if (problem.empty())
        return false;
    NoteRefusedLine(state, RefusedInput::Range, FormatText("(%s %g %s)", what, value, problem.c_str()));
    return true;
}

bool RefusedAnyOutOfRange(ReaderState& state, const std::vector<RangedValue>& values)
{
    for (const RangedValue& v : values)
        if (RefusedOutOfRange(state, v.what, v.value, v.range))
            return true;
    return false;
}

int ReadRangedPairs(ReaderState& state, const char* keyword, int maxRows, const BoxRange& firstRange,
                    const BoxRange& secondRange, float* first, float* second, bool skipHeader)
{
    return ReadTableRows(
        state, maxRows,
        [&](const char* line, int n) {
            float a = 0.0f, b = 0.0f;
            ScanLine(line, "%f %f", &a, &b);
            if (RefusedAnyOutOfRange(state, {{keyword, a, firstRange}, {keyword, b, secondRange}}))
                return RowResult::Skip;
            first[n] = a;
            second[n] = b;
            return RowResult::Keep;
        },
        skipHeader);
}

bool RefusedIprRecord(ReaderState& state, const ReservoirIprRecord& ipr)
{
    const char* what = state.word;
    return RefusedAnyOutOfRange(state,
                                {
                                    {what, ipr.permeability, IprFieldRange(IprField::Permeability)},
                                    {what, ipr.thickness, IprFieldRange(IprField::Thickness)},
                                    {what, ipr.skin, IprFieldRange(IprField::Skin)},
                                    {what, ipr.externalRadius, IprFieldRange(IprField::ExternalRadius)},
                                    {what, ipr.sandfaceRadius, IprFieldRange(IprField::WellboreRadius)},
                                    {what, ipr.dFact, IprFieldRange(IprField::NonDarcy)},
                                    {what, ipr.netToGross, IprFieldRange(IprField::NetToGrossPercent)},
                                });
}

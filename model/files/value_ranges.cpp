#include "model/files/value_ranges.h"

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

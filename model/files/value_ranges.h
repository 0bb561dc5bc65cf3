#pragma once
// The read's check of each number against its field's range (model/store/field_ranges.h): a value
// outside it is refused with the other refused lines, the line named with why, and the field, the
// row or the record keeps what it held.
#include "model/util/box_range.h"

#include <vector>

struct ReaderState;

// `value`, read for `what` (a keyword, or a keyword and its column), outside `range`: the current
// line is noted as refused and true is returned.
bool RefusedOutOfRange(ReaderState& state, const char* what, double value, const BoxRange& range);

// One value of a line or row whose values are taken together.
struct RangedValue {
    const char* what;
    double value;
    BoxRange range;
};
// True, with the line noted once for the first value outside its range, when any value is.
bool RefusedAnyOutOfRange(ReaderState& state, const std::vector<RangedValue>& values);

// A table of two columns whose rows are taken whole, below a line keyword `keyword`: a row with
// either value outside its column's range is refused (the line noted) and left out; the rows kept
// go to first[n] and second[n], at most `maxRows`. Returns the rows kept. Without `skipHeader`
// the caller has read the column labels.
int ReadRangedPairs(ReaderState& state, const char* keyword, int maxRows, const BoxRange& firstRange,
                    const BoxRange& secondRange, float* first, float* second, bool skipHeader = true);

// An inflow description read from a PRM, PRMRSVR or PRMWELL line, refused (the line noted) when
// one of its values is outside its range.
struct ReservoirIprRecord;
bool RefusedIprRecord(ReaderState& state, const ReservoirIprRecord& ipr);

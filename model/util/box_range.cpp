#include "model/util/box_range.h"

#include "model/util/text_utils.h"

#include <cmath>

std::string BoxRangeProblem(double value, const BoxRange& range)
{
    if (!std::isfinite(value))
        return "is not a finite number the field can hold";
    if (range.whole && value != std::floor(value))
        return "is not a whole number";
    const bool belowLeast = value < range.least || (range.leastExcluded && value == range.least);
    const bool aboveMost = value > range.most || (range.mostExcluded && value == range.most);
    if (!belowLeast && !aboveMost)
        return {};
    constexpr double kNoBound = std::numeric_limits<float>::max();
    const bool hasLeast = range.least > -kNoBound;
    const bool hasMost = range.most < kNoBound;
    if (!range.leastExcluded && !range.mostExcluded) {
        if (!hasMost)
            return FormatText("is below %g", range.least);
        if (!hasLeast)
            return FormatText("is above %g", range.most);
        return FormatText("is outside %g to %g", range.least, range.most);
    }
    // A bound that is itself refused is said in words: "is below 1" would not refuse 1.
    const std::string lower = FormatText(range.leastExcluded ? "above %g" : "at least %g", range.least);
    const std::string upper = FormatText(range.mostExcluded ? "below %g" : "at most %g", range.most);
    if (!hasMost)
        return "must be " + lower;
    if (!hasLeast)
        return "must be " + upper;
    return "must be " + lower + " and " + upper;
}

BoxRange ScaledRange(const BoxRange& range, double scale)
{
    BoxRange scaled = range;
    constexpr double kNoBound = std::numeric_limits<float>::max();
    if (range.least > -kNoBound)
        scaled.least = range.least * scale;
    if (range.most < kNoBound)
        scaled.most = range.most * scale;
    return scaled;
}

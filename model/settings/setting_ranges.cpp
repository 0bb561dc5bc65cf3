#include "model/settings/setting_ranges.h"

namespace {

constexpr double kMostIterations = 999.0;
constexpr double kWhole = 100.0;

}  // namespace

BoxRange WaterSaturationRange()
{
    BoxRange range;
    range.least = 0.0;
    range.most = 1.0;
    range.mostExcluded = true;
    return range;
}

BoxRange CompressibilityRange()
{
    BoxRange range;
    range.least = 0.0;
    return range;
}

BoxRange ToleranceRange()
{
    BoxRange range;
    range.least = 0.0;
    range.leastExcluded = true;
    return range;
}

BoxRange IterationCountRange()
{
    BoxRange range;
    range.least = 1.0;
    range.most = kMostIterations;
    range.whole = true;
    return range;
}

BoxRange PercentRange()
{
    BoxRange range;
    range.least = 0.0;
    range.most = kWhole;
    return range;
}

BoxRange FractionRange()
{
    BoxRange range;
    range.least = 0.0;
    range.most = 1.0;
    return range;
}

BoxRange SwitchRange() { return ChoiceRange(2); }

BoxRange ChoiceRange(int count)
{
    BoxRange range;
    range.least = 0.0;
    range.most = static_cast<double>(count - 1);
    range.whole = true;
    return range;
}

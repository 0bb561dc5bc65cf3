#pragma once
// What a number may hold: the range of a field, as the project reader, the data dialogs' boxes and
// the list windows' cells check it, and the words that say why a value is outside it.
#include <limits>
#include <optional>
#include <string>

// A finite number from `least` to `most` (a bound marked excluded is itself refused: a saturation
// below 1, a tolerance above 0), a whole number where `whole` says so; an empty box is refused
// unless it has a meaning of its own (`whenEmpty`).
struct BoxRange {
    double least = -std::numeric_limits<float>::max();
    double most = std::numeric_limits<float>::max();
    std::optional<double> whenEmpty;
    bool leastExcluded = false;
    bool mostExcluded = false;
    bool whole = false;
};

// Why `value` is outside `range` ("is below 0", "must be at least 0 and below 1", "is not a whole
// number"); empty when the range takes it.
std::string BoxRangeProblem(double value, const BoxRange& range);

// The same range for a box that shows the value times `scale` (a fraction shown as a percentage).
BoxRange ScaledRange(const BoxRange& range, double scale);

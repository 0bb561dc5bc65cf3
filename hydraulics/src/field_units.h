#pragma once
// Oilfield-unit constants of the hydraulics library. The library stands alone, so it keeps its own
// copy of what the engine's model/util/field_units.h also holds.

namespace field_units {

// Degrees Rankine are degrees Fahrenheit plus this.
inline constexpr double kRankineOffset = 460.0;

// Standard (base) pressure of gas volumes, psia; also the atmosphere added to a gauge reading.
inline constexpr double kStandardPressure = 14.7;

}  // namespace field_units

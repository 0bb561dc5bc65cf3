#pragma once
// Standing's pseudo-critical point of a natural gas, linear in its specific gravity (air = 1),
// which the Hall-Yarborough z reads through the reduced temperature and pressure. The hydraulics
// library and the forecast engine both compile this header, so the two give one answer.

namespace standing {

// Pseudo-critical temperature, degrees Rankine.
inline constexpr double pseudoCriticalTemperature(double gasGravity) { return 169.0 + 314.0 * gasGravity; }

// Pseudo-critical pressure, psia.
inline constexpr double pseudoCriticalPressure(double gasGravity) { return 708.75 - 57.5 * gasGravity; }

}  // namespace standing

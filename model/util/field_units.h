#pragma once
// Oilfield-unit constants the model and the engine share.

// Degrees Rankine are degrees Fahrenheit plus this.
inline constexpr double kRankineOffset = 460.0;

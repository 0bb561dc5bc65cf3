// Operations on result records and well descriptions that callers use around a traverse: one
// quantity of a result at a depth or over the whole traverse, the friction drop, joining the
// points of two results, and cutting a well description at a true vertical depth.
//
// The exported C functions of the same purpose take the library lock, check their indexes and
// counts, and call these.
#pragma once
#include "tavik.h"

#include <cstdint>

namespace tavik {

// The answer of a getter asked for something that is not there.
inline constexpr double kNoValue = TAVIK_UNKNOWN_ITEM;

// GetMPOParameter: column `parameter` - 1 of `mpo` at true vertical depth `tvd` (mode -1) or, down
// to `tvd` (0 or less: the whole traverse), its integral over measured depth (modes 0 and 4: each
// step's length times its value), its length-weighted average over the steps (1), its maximum (2)
// or minimum (3); 0.0 for any other mode. A step's value is the one the march held at the step's
// end for the gradient columns, the mean of its two ends for the others. The points are taken from
// the top down, so a traverse marched up from the bottom answers as the same well marched down.
// kNoValue for a parameter outside 1..42, an empty result, or an average over no length.
double resultParameter(const MPOStructure& mpo, int32_t parameter, int32_t mode, double tvd);

// Friction pressure drop over the whole traverse, psi: the friction gradient of each step times
// its measured length.
double frictionDrop(const MPOStructure& mpo);

// Copies point j of `src` into point i of `dst` (every column, the correlation number, the flow
// name). Indexes outside 0..199 copy nothing.
void copyPoint(MPOStructure& dst, int32_t i, const MPOStructure& src, int32_t j);

// Appends the points of `src` after point 0 to `dst`, making their depths continue from the last
// point of `dst`, up to the 200 points a record holds. Returns the new count of `dst`; an empty
// `dst` is left unchanged and gives 0.
int32_t appendPoints(MPOStructure& dst, const MPOStructure& src);

// Removes the part of the well above true vertical depth `cut` and re-references what remains to
// it; removes the part below `cut`. Both return 1, or 0 (nothing changed) for a record whose
// segment count is out of range or a cut that is not a number.
int32_t clipTopOff(HydraulicsStructure& hs, double cut);
int32_t clipBottomOff(HydraulicsStructure& hs, double cut);

}  // namespace tavik

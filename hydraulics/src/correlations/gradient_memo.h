// Answers a traverse's gradient calls take from the calls before them: within a segment every
// step has the same inclination, so the trigonometry of the angle and the logarithm of the holdup
// fit's coefficient repeat from call to call. The slots answer, to the last bit, what the
// evaluation gives (repeat_slot.h).
#pragma once

#include "repeat_slot.h"

namespace tavik {

struct GradientMemo {
    RepeatSlot<1> elevationCosine;  // cos of the angle from vertical
    RepeatSlot<1> inclinationSine;  // sin 1.8 theta of the Beggs-Brill inclination factor
    RepeatSlot<1> inclinationLog;   // ln e of its coefficients
    // Orkiszewski's liquid distribution coefficient: the diameter's log10 and powers.
    RepeatSlot<1> diameterLog;
    RepeatSlot<2> diameterPowerSlow;   // d^1.415, mixture velocity up to 10 ft/s
    RepeatSlot<2> diameterPowerFast;   // d^1.371
    RepeatSlot<2> diameterPowerSlope;  // d^1.571
};

}  // namespace tavik

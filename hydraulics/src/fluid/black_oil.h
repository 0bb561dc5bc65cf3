// Black-oil correlations of one pressure and temperature point. Oilfield units: psia, F, scf/stb,
// bbl/stb, API degrees, gas gravity relative to air. Every argument is passed by pointer; each
// routine clears its status to 0 and sets it to 1 when a chart lookup or a range check fails, with
// a line in the error report saying which.
#pragma once

#include <cstdint>

namespace tavik {
struct PvtMemo;
}

// Solution gas/oil ratio Rs and the separator-corrected gas gravity. gorcorl: 0 Lasater,
// 1 Standing, 2 Vazquez-Beggs, 3 Glaso. A gas gravity below 0.55 is replaced by 0.7.
void calsolg(const double* p, const double* T, double* gg, const double* api, const double* gor,
             const double* separatorT, const double* separatorP, double* rs, double* correctedGravity,
             const int32_t* gorcorl, int32_t* status, tavik::PvtMemo* memo = nullptr);

// Bubble-point pressure for the producing GOR, by the same correlation numbers.
void calpb(const double* T, double* gg, const double* api, const double* gor, const double* correctedGravity,
           double* pb, const int32_t* gorcorl, int32_t* status, tavik::PvtMemo* memo = nullptr);

// Oil formation volume factor. fvfcorl: 0 Vazquez-Beggs, 1 Standing, 2 Glaso. An out-of-range Pb
// is reset in place.
void calfvf(const double* T, const double* p, const double* api, const double* gg, const double* correctedGravity,
            double* pb, const double* gor, const double* rs, double* bo, const int32_t* fvfcorl, int32_t* status,
            tavik::PvtMemo* memo = nullptr);

// Gravity of the gas dissolved in the oil.
void calsgdg(const double* p, const double* T, const double* gg, const double* api, const double* oilRate,
             const double* waterRate, const double* gor, const double* rs, double* dissolvedGravity, int32_t* status,
             tavik::PvtMemo* memo = nullptr);

// Gravity of the free gas.
void calsgfg(const double* p, const double* T, const double* gg, const double* oilRate, const double* waterRate,
             const double* gor, const double* rs, const double* dissolvedGravity, double* freeGravity, int32_t* status);

// Clears the once-per-process flags of the formation-volume-factor range messages (tests only).
void resetFvfRangeMessages();

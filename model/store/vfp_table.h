#pragma once
// A well's lift table (vertical flow performance), read from the file its USEIPR&VFPFILE model
// names. Held outside the WellBlock (in g_WellVfpTables): it is input read from a file, never
// changed by a forecast step, and large.
#include <cstdint>

inline constexpr int kVfpAxisValues = 10;
inline constexpr int kVfpThpValues = 12;

struct VfpTable {
    double datum;
    std::int32_t rateKind;  // 0 liquid rates (QLIQ), 1 gas rates (QGAS)
    std::int32_t countQliq, countQgas, countOgr, countWgr, countGlr, countWcut, countThp;
    double qliq[kVfpAxisValues];
    double qgas[kVfpAxisValues];
    double ogr[kVfpAxisValues];
    double wgr[kVfpAxisValues];
    double glr[kVfpAxisValues];
    double wcut[kVfpAxisValues];
    double thp[kVfpThpValues];
    double pressure[kVfpAxisValues][kVfpAxisValues][kVfpAxisValues][kVfpThpValues];
};

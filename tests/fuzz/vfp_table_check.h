#pragma once
// What a parsed lift table must hold, whatever the file held: axis counts within their
// capacities; and for a table the parse took, finite axis values and grid cells, and a finite
// bottom-hole pressure (or the no-data answer) from a look-up at every axis's first, middle and
// last value. Returns the first violation found, or an empty text.
#include "engine/tables/lift_tables.h"
#include "model/store/vfp_table.h"

#include <cmath>
#include <string>

inline std::string CheckVfpTable(const VfpTable& t, bool taken)
{
    const struct {
        const char* name;
        int count;
        int capacity;
        const double* values;
    } axes[] = {{"QLIQ", t.countQliq, kVfpAxisValues, t.qliq}, {"QGAS", t.countQgas, kVfpAxisValues, t.qgas},
                {"OGR", t.countOgr, kVfpAxisValues, t.ogr},    {"WGR", t.countWgr, kVfpAxisValues, t.wgr},
                {"GLR", t.countGlr, kVfpAxisValues, t.glr},    {"WCUT", t.countWcut, kVfpAxisValues, t.wcut},
                {"THP", t.countThp, kVfpThpValues, t.thp}};
    for (const auto& axis : axes)
        if (axis.count < 0 || axis.count > axis.capacity)
            return std::string(axis.name) + " count " + std::to_string(axis.count);
    if (!taken)
        return "";
    for (const auto& axis : axes)
        for (int i = 0; i < axis.count; ++i)
            if (!std::isfinite(axis.values[i]))
                return std::string(axis.name) + " value " + std::to_string(i) + " is not finite";
    for (const auto& a : t.pressure)
        for (const auto& b : a)
            for (const auto& c : b)
                for (double cell : c)
                    if (!std::isfinite(cell))
                        return "a grid cell is not finite";
    // Each axis at its first, middle and last value, the others at their first.
    const bool gas = t.rateKind == 1;
    const double* rate = gas ? t.qgas : t.qliq;
    const double* first = gas ? t.ogr : t.glr;
    const double* second = gas ? t.wgr : t.wcut;
    const int counts[] = {gas ? t.countQgas : t.countQliq, gas ? t.countOgr : t.countGlr,
                          gas ? t.countWgr : t.countWcut, t.countThp};
    const double* values[] = {rate, first, second, t.thp};
    for (int axis = 0; axis < 4; ++axis)
        for (int at : {0, counts[axis] / 2, counts[axis] - 1}) {
            double q[4] = {rate[0], first[0], second[0], t.thp[0]};
            q[axis] = values[axis][at];
            for (int hold = 0; hold <= 1; ++hold) {
                const double bhp = gas ? LiftTableLookup(q[0], q[1], q[2], q[3], t, hold)
                                       : LiquidLiftTableLookup(q[0], q[1], q[2], q[3], t, hold);
                if (!std::isfinite(bhp))
                    return "the look-up at value " + std::to_string(at) + " of axis " + std::to_string(axis)
                        + " is not finite";
            }
        }
    return "";
}

#pragma once
// Bottom-hole pressure from a well's lift table (VfpTable) at a rate, two ratios and a tubing-head
// pressure. Each axis contributes its own straight-line correction from the grid value at the
// four bracket indexes (the sum of four one-axis interpolations; no cross terms). Queries above
// an axis's last value extend its last segment, up to a cap; queries below its first value extend
// the first segment. With dontExtrapolate not 0 every axis is held to its end values instead.
#include "model/store/vfp_table.h"

#include <string>
#include <vector>

// The answer of a look-up in a table with an axis of no values.
inline constexpr double kLiftTableNoData = -9.0;

// Gas-rate table: axes QGAS, OGR, WGR and THP, grid pressure[OGR][WGR][QGAS][THP]. A query more
// than one interval above an axis's last value is held at one interval. A negative rate
// (injection) answers the queried THP itself.
double LiftTableLookup(double rate, double ogr, double wgr, double thp, const VfpTable& table, int dontExtrapolate);

// The status messages of a gas-rate-table query, one for each axis it lies more than one interval
// above ("A rate (60000.000000) was just requested way outside the table boundaries"), in the
// order rate, OGR, WGR, THP. The look-up itself says nothing: a well's solve queries the table at
// a score of trial rates, and only the rate it settles on is worth a line.
std::vector<std::string> LiftTableQueryWarnings(double rate, double ogr, double wgr, double thp, const VfpTable& table);

// Liquid-rate table: axes QLIQ, GLR, WCUT and THP, grid pressure[GLR][WCUT][QLIQ][THP]. Above an
// axis's last value the extension is capped at 1.1 intervals, without a message.
double LiquidLiftTableLookup(double rate, double glr, double wcut, double thp, const VfpTable& table,
                             int dontExtrapolate);

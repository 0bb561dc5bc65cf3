#pragma once
// A reservoir's own deliverability table (up to 5 columns, each a flowing tubing pressure with 15
// rates, sharing one column of cumulative gas produced): the dialog's reading rules and the column
// order the engine expects.
#include "model/store/capacities.h"

#include <string>

// Orders the reservoir's columns by tubing pressure, lowest first; columns of equal pressure keep
// their order, and each column keeps its own rates. The shared cumulative column is not touched.
void SortResDeliverabilityColumns(int reservoir);

// What the dialog's cells hold, as typed.
struct DeliverabilityGrid {
    std::string columnPressure[kMaxDeliverabilityCurves];
    std::string cumulative[kMaxCurvePoints];
    std::string rate[kMaxDeliverabilityCurves][kMaxCurvePoints];
};

// The dialog's OK: the first column's pressure; the rows up to the first blank cumulative cell give
// the cumulatives and the first column's rates; each further column whose pressure cell is not
// blank gives its pressure and its rates for those rows, and the first blank pressure ends the
// columns. Then the columns are put in order. A grid without a cumulative row clears the record
// (out of use).
void StoreResDeliverabilityGrid(int reservoir, const DeliverabilityGrid& grid);

#pragma once
// Loading a well's deliverability curves from the "*** SENSITIVITY INTERSECTIONS ***" block of a
// nodal-analysis report: a row of sensitivity values (one per column) and rows of a pressure
// followed by the intersection rate of each column, in Mscf/d. Each column becomes one curve of
// the well, keyed by its sensitivity value, with a point (pressure, rate / 1000) per row.
#include <string>

enum class SensitivityImport {
    Imported,
    Unreadable,  // the file could not be read: the user was told why, the well is unchanged
    NoData,      // no intersection block, one without values, or a key row with a value that is not a
                 // number: the user was told
    Cancelled,   // the user declined adding to the well's existing curves
    NoRoom,      // the well's curve slots are full: the user was told, the well is unchanged
};

// Appends the report's curves to `well`: at most 15 curves in all, each of at most 15 points, from
// a key row of at most 20 values and at most 20 data rows (a row repeating the previous row's
// pressure replaces it). A well that already has curves is asked first and, on OK, keeps one empty
// curve slot between its curves and the new ones. SortDeliverabilityCurves tidies the result.
// A data row with a value that is not a number ("2O00", "1,500"), out of range (a negative or a
// 1e38) or missing (fewer rates than columns) is left out, and the rows left out are named in one
// "Data Input Error" box; the other rows are imported. Columns and rows beyond the well's curves
// and points are named in a box of their own.
SensitivityImport ImportSensitivityCurves(int well, const std::string& path);

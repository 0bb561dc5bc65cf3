#pragma once
// The well dialog's rules for what is typed into it, without the window: the checks with their
// messages (shown through the platform's message boxes), the conversions between the boxes and the
// well's fields, and the edits of its curves, zones and rate table.
#include "model/edit/entry_checks.h"
#include "model/store/capacities.h"

#include <string_view>
#include <vector>

// ---- tubing ---------------------------------------------------------------------------------

// 1 when the well's tubing is usable; 0 after "Measured depth cannot be shorter than TVD" (TVD
// above MD) or "Tubing ID cannot be less than or equal to zero" (caption "Korvane Warning").
int CheckTubingGeometry(int well);

// The "Correlation" list: 13 entries, each with the method number the well stores.
inline constexpr int kTubingCorrelations = 13;
std::string_view TubingCorrelationName(int listIndex);
int TubingCorrelationMethod(int listIndex);  // -1 outside the list
int TubingCorrelationListIndex(int method);  // a method not in the list selects the first entry

// ---- wellhead pressure ----------------------------------------------------------------------

// "WHP=Next Node Inlet" checked: USEDNSTRMPRS 1 and the pressure box is not read. Unchecked:
// PRSSEPINIT := value, with USEDNSTRMPRS 2 (a factor of the reservoir pressure) for a value of at
// most 1.0, else 0.
void ApplyWellheadPressureEntry(int well, bool nextNodeInlet, float value);
// The box's format: 6.3 for a factor (at most 1.0), 6.0 for a pressure.
double WellheadPressureSpec(float value);

// ---- checks of ReadWellPanel ----------------------------------------------------------------

// The reservoir combo's choice: "Bad reservoir specified" (caption "Korvane Warning") for no
// choice (-1) or an index not below the reservoir count.
bool CheckWellReservoir(int reservoir);
// C above 0 and n not 0; else "You need to enter valid C & N data or ..." .
bool CheckCandN(float c, float n);
// A above 0; else the message of the surface (model 5) or bottom-hole (model 6) A and B model.
bool CheckAFactor(float a, int model);
// At most 10 zones flow into one well; more gives "A maximum of 10 zones can flow together...".
inline constexpr int kMaxFlowingZones = 10;
bool CheckZoneCount(int selected);

// ---- edits ----------------------------------------------------------------------------------

// Models 0 and 7: the grid rows that hold a pressure (at most 15; a blank rate reads as 0) become
// the points of curve `curve` with key `key`, ordered by rate, largest first; under the well-test
// model (7) a rate of 0 is taken as 1.0. Fewer than two points
// refuse the panel with "You must enter at least two pressure points per curve or ..." unless
// `lenient`; a refused panel changes nothing. With two points or more the curves are ordered by
// key (SortWellCurves). True when stored.
bool StoreWellCurveRows(int well, int curve, float key, const std::vector<EntryRow>& rows, bool wellTestModel,
                        bool lenient);

// Curve "new": the first curve of a well gets key 0 and one point (0, 0); a later one the previous
// curve's key minus 100 and a copy of its first points (at most 2). Refused with a message at 15
// curves. Returns the new curve's index, or -1.
int AddWellCurve(int well);

// Well "new": one more well with its defaults; refused with a message at 300 wells. Returns the
// new well's index, or -1.
int AddWell();

// The zones chosen in the zone list (reservoir indexes in list order, at most 10): the well's 11
// reservoir slots are -1 and then filled with them, and its first reservoir is the first of them
// (0 when none). True when the slots changed, so that the caller records them.
bool StoreWellZones(int well, const std::vector<int>& reservoirs);

// Model 2: the rows of "Time (yrs)" and "Gas Rate" (at most 22) become the well's rate table in
// months, ordered by time; a row with a blank time is skipped, and a time of 0 is taken only for
// the first row taken.
inline constexpr int kRateTableGridRows = 22;
void StoreRateTimeRows(int well, const std::vector<EntryRow>& rows);
// A click on the rate plot adds (years, rate) while the table holds fewer than the grid's 22 rows;
// false when it is full.
bool AppendRateTimeRow(int well, float years, float rate);

// "Rate Decline Table" OK: the rows of "OGIP Produced (%)" and "Deflate Calculated Rate by ..(%)",
// as many as the record holds (a table read from a project keeps all its rows); a row counts when its first cell is
// neither empty nor a single blank; both values are stored divided by 100, and the well's decline flag is set when a
// row was taken.
inline constexpr int kDeclineGridRows = kMaxDeclineRows;
void StoreDeclineRows(int well, const std::vector<EntryRow>& rows);

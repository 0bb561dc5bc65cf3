#pragma once
// The reservoir dialog's and its sub-dialogs' rules for what is typed, without the window.
// Warnings and refusals show their message through the platform's message boxes.
#include "model/edit/entry_checks.h"
#include "model/store/deliverability_gas.h"

#include <string>
#include <string_view>
#include <vector>

// The pressure table of the table models, from the grid's rows (left cell, "Gp (MM)"): under
// USEPCUMTAB (3) the left cell is the pressure, under USEPZCUMTAB (5) p/z. Every row whose Gp cell
// is not blank is taken in order, up to the table's 25 rows, a left value of 0 as 1.0 (at least one
// row is held). Fewer than 3
// rows are stored with a warning that the performance will be a straight line. The rows are then
// ordered by their left value, largest first, each keeping its own Gp.
void StorePressureTableRows(int reservoir, int model, const std::vector<EntryRow>& rows);

// The liquid yield: mode 0 "Dry Gas" (one row: the initial pressure and 0), 1 "Const. Yld" (one
// row: the initial pressure and the yield box), 2 the yield table (rows whose pressure cell is not
// blank, at most 5, ordered by pressure, largest first), 3 "NGL Components" (C3 and C4 yields and
// the residue percentage, stored as a fraction).
struct YieldEntry {
    int mode = 0;
    std::string constantYield;
    std::vector<EntryRow> rows;
    float c3Yield = 0.0f;
    float c4Yield = 0.0f;
    float residuePercent = 0.0f;
};
void StoreYieldEntry(int reservoir, const YieldEntry& entry);

// "New": one more reservoir with the reservoir defaults; refused with a message at 200 reservoirs.
// Returns the new reservoir's index, or -1.
int AddReservoir();
// What "Dupl" copies beside the panel: the reservoir's data records (IPR and coal, composition,
// water influx, deliverability, hydrate, water production), so the copy is a whole reservoir.
void CopyReservoirRecords(int from, int to);
// The name "Dupl" gives the copy: the shown name followed by "cpy" (the name cut so that both fit).
std::string DuplicateReservoirName(std::string_view shown);

// The IPR kind the "Reservoir Performance Data" OK stores: 1 for a reservoir, 2 for coal (a coal
// gravity other than 0).
int IprKindForCoal(float coalGravity);

// "Gas Hydrate Dissociation" OK with the width and saturation it would store, and whether the user
// changed any of its values: refused with "Width, GIP and KimBishnoiTerm1 cannot be zero, please fix
// or cancel" (caption "Data Validation Error") when the formation width times the reservoir's gas
// in place is 0 and either the reservoir would be depleted by the hydrate form (a saturation other
// than 0 without a water-influx constant), which cannot work without them, or the user typed
// hydrate data. An OK that leaves a reservoir without hydrate data as it was is accepted.
bool CheckHydrateEntry(int reservoir, float formationWidth, float saturation, bool edited);

// The name typed for a reservoir: at most 32 characters read, the first blank taken out, cut to
// what a name holds. A blank name leaves the name as it was.
void StoreReservoirName(int reservoir, std::string_view typed);

// The wells that produce from a reservoir: every well whose first reservoir it is, and every well
// that has it in a further connection of its completion; in well order, each once.
std::vector<int> WellsCompletedIn(int reservoir);

// A two-column table of a sub-dialog: the rows whose first cell is not blank, in order, at most
// `capacity`, into `first` and `second`. Returns the count taken.
int StoreTableRows(const std::vector<EntryRow>& rows, int capacity, float* first, float* second);

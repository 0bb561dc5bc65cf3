#pragma once
// Automatic development as its dialog edits it: the drilling order (entries of well names, or one
// node whose wells come on line together), the demand node and the demand schedule it follows.
// The dialog edits a copy of the drilling order and stores the copy on OK, so Cancel leaves the
// project's order as it was.
#include "model/edit/entry_checks.h"
#include "model/store/model_state.h"

#include <string>
#include <vector>

// The drilling order's entry as its list shows it: its names joined by ", ".
std::string DevelopEntryText(const DevelopQueue& queue, int entry);

// Adds an entry before `position` (appended when `position` is not an entry). The entry holds the
// selected wells in their order; with no well selected, the selected node alone. `nodeListSelected`
// says whether anything of the node list was selected, `node` the node's name (empty when the
// selection is no node). Refusals, each in a message box captioned "Korvane Avoiding a problem
// Warning" with the queue unchanged: nothing selected, a node selection that is no node, more
// wells than an entry holds, an order already full. An entry placed among those already drilled
// goes after them, so it is still drilled. Returns the new entry's index, or -1 when refused.
int AddDevelopEntry(DevelopQueue& queue, int position, const std::vector<std::string>& wells, bool nodeListSelected,
                    const std::string& node);

// Removes entry `position`; later entries move up. An entry already drilled leaves the next one
// to drill where it was. False when `position` is not an entry.
bool RemoveDevelopEntry(DevelopQueue& queue, int position);

struct DevelopmentForm {
    bool autoDevelop = false;
    bool swingCapacity = false;        // "Rates are Rqd Swing Cap": the rates are a swing demand
    std::string demandNode;            // the demand node's name
    std::vector<EntryRow> demandRows;  // "Year", "Rate (MM/d)" as typed
    DevelopQueue queue{};
};

// What the dialog shows; the schedule's numbers with every digit their floats hold, so that an OK
// without an edit stores them as they were.
DevelopmentForm CurrentDevelopmentForm();

// What a rate cell of the schedule takes: a number of at least 0; a blank cell reads as 0.
BoxRange DemandScheduleCell();
// What a year cell takes: the years the file takes, a restart's rows before its start date at
// negative years among them; a blank cell reads as 0.
BoxRange DemandYearCell();

// The schedule's cells that hold no number their column takes, each named by its column and row
// ("Year, row 3: "abc" is not a number"): a rate is a number of at least 0, a year one of the years
// the file takes; a blank cell is no number.
std::vector<std::string> DemandScheduleRefusals(const std::vector<EntryRow>& rows);

// Stores the form: the switch, the demand kind, the demand node (looked up by name, which makes
// it the current node; a name that is no node's keeps the node before), the schedule rows whose
// year is filled, in order of year (a blank rate is 0), and the drilling order. The project is
// marked unsaved. A schedule with a refused cell stores nothing: the refusals are shown in one
// message captioned "Data Input Error" and false is returned.
bool StoreDevelopmentForm(const DevelopmentForm& form);

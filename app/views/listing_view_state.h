#pragma once
// Where the list windows stand: the rows at their tops, the Network Listing's folded levels and how
// far their results are scrolled across. Kept beside the windows rather than in them, since the
// windows come and go with the project while a window opened again shows the rows it showed. A
// new run and a project being read take them back to their first rows: the core says when,
// through UiServices.
#include "model/listings/node_grid.h"

extern int g_WellsTopRow;                  // first well shown by the Wells window
extern int g_ResTopRow;                    // first reservoir shown by the Reservoirs window
extern NodeGridView g_NetworkListingView;  // the Network Listing's top and folds
extern int g_WellsHScroll;                 // characters cut off the Wells results, 0..kMaxHScroll
extern int g_NodesHScroll;                 // characters cut off the Network Listing results, 0..kMaxHScroll

// A new run: the Wells window and the Network Listing from their first rows, every level of the
// listing unfolded.
void ResetListingsForNewRun();

// A project being read: the Wells window and the Network Listing's top level from their first
// rows.
void ResetListingTopRows();

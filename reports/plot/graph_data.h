#pragma once
// Loading the result chart's series from the plot work file ("scratch" in the work folder), a
// standard text report of the chosen items in its full form: for each item a blank line, two
// heading lines, a dash row and the item's rows, tab-separated. For every item and every chosen
// plot item (g_PlotColumns) one series of g_ChartSeries is filled, item by item: series
// i x columns + c holds item i's values of plot item c against the row dates.
//
// Each series keeps its own x values (months since the start date) and its own point count: a row
// whose value cannot be read gives that series no point and leaves the others as they are. Every
// item's series start at its first row after the dash row; a name with blanks is kept whole (cut
// to 23 characters). At most 1000 rows an item are loaded, and at most 50 series: with more items
// x columns than that, the later items are left out.

// Series loaded by the last successful load (g_ChartSeriesCount holds it too).
int LoadedSeriesCount();

// Loads the plot work file. Shows the wait cursor and the progress dialog "Loading Graph Data",
// whose Abort stops the load. 1 when series were loaded; 0 when the file is missing, empty or
// holds no item block (a compact report has none), no plot item is chosen, the store is not
// allocated or the user aborted: the series loaded before are then left as they were.
int LoadGraphData();

#pragma once
// The rate history the forecast records for the live chart, read for drawing: a row per step (its
// time in step units since the run start, where it stands on the chart's axis) and, per row, the
// gas rate of each series. The series are the items flagged for plotting, in the engine's order:
// flagged wells in well order, then flagged nodes level by level, then flagged reservoirs.
#include <string>
#include <vector>

// Series and rows held, within the store's capacities (0 while the store is not allocated).
int RateSeriesCount();
int RateRowCount();
// The time of a row in step units (a step that starts mid-month stands mid-month), and the gas
// rate (MM/D) of a series in a row.
double RateRowMonth(int row);
double RateValue(int series, int row);

// Raises `max` and lowers `min` to take in every series' rate over rows `firstRow` to `lastRow`.
void SeriesValueRange(int seriesCount, int firstRow, int lastRow, double& max, double& min);

// The names of the items flagged for plotting, in series order.
std::vector<std::string> FlaggedItemNames();

#pragma once
// Two conversions of fixed-column production listings printed by another system, run from the
// frame's utilities command, on files of fixed names in a folder (the current folder when none
// is given):
// - ConvertPrnReport: "pro2.prn" to "pro2a.txt", filling blank key columns down from the line
//   above;
// - ConvertProductionReport: the listing named on the first line of "Files.in" (with the output
//   file after it) to one line per well and month with its rates and carried values.
// Lines they cannot use go to "badlines.txt" in the same folder, which each creates afresh unless
// told to add to it: the utilities command runs both, and the second adds its lines after the
// first's so that neither's are lost. The input is only read. Every hundred lines the
// toolbar shows the line count, and the progress dialog's Abort stops the conversion there.
#include <string>

enum ConversionResult : int {
    ConversionDone = 0,
    ConversionNotRun = 1,  // an input could not be opened or an output created: nothing was done
    ConversionAborted = 2,
    // "Files.in" names as an output a file the converter reads (the listing, or "Files.in" itself),
    // or the bad-line file is one of them: writing it would empty the input before it is read.
    ConversionOutputIsInput = 3,
};

enum class BadLines { Fresh, Append };

// The bad-line file of a folder.
std::string BadLinesPath(const std::string& folder = {});

// The message that says why a conversion did not run, for a result that has one; empty otherwise.
std::string ConversionRefusalText(int result, const std::string& folder = {});

int ConvertPrnReport(const std::string& folder = {}, BadLines badLines = BadLines::Fresh);
int ConvertProductionReport(const std::string& folder = {}, BadLines badLines = BadLines::Fresh);

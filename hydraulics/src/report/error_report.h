// The error report: numbered lines that describe what went wrong in a calculation. A report is
// open only while a calculation runs (between beginErrorReport and endErrorReport); the file is
// created and appended to only when a line is written, so a clean run leaves no file behind.
//
// Several processes may append to one file, each numbering its lines from 1, so each process's
// block of lines is headed "==== process <id>, started <UTC time> ====". A file that has grown
// past 1 MiB when a calculation opens it is kept as "<name>.1" (replacing the one before) and a new
// file starts.
#pragma once
#include <cstdint>

namespace tavik {

// Appends "message N, /0" followed by `text` (no line end added; the callers' texts carry their
// own "\r\n"). Nothing happens while no report is open, or for a null or empty text.
void WriteErrorString(const char* text);

// The folder of the report file (and of the input dump) for the calculations that follow; null or
// empty: the system's temporary folder ($TMPDIR, else /tmp).
void setErrorReportFolder(const char* folder);

// Opens the report of one calculation. Its file is named by the environment variable
// TAVIK_ERROR_REPORT; when unset, "tavik_errors.txt" in the folder of setErrorReportFolder; no
// report when set empty. Calls nest: only the outermost pair opens and closes.
void beginErrorReport();
void endErrorReport();

// Lines written since the process started (the number of the last line).
int32_t errorMessageCount();

// Test hook: numbering starts again at 1.
void resetErrorMessageCountForTest();

// A report open for one export's run, for the exports that refuse their input outside a
// calculation.
class ErrorReportScope {
public:
    ErrorReportScope() { beginErrorReport(); }
    ~ErrorReportScope() { endErrorReport(); }
    ErrorReportScope(const ErrorReportScope&) = delete;
    ErrorReportScope& operator=(const ErrorReportScope&) = delete;
};

}  // namespace tavik

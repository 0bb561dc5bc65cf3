#pragma once
// Reading the numbers and words of a project-file line. ScanLine gives what std::sscanf gives for
// the same text and format (the values, the count, EOF when the text ends before the first
// conversion), without sscanf's cost per call: the plain tokens the files hold ("12", "-3.50",
// "1e-05", a name) are converted here, and anything else is handed to vsscanf from the point it
// starts, so every unusual input reads exactly as the C library reads it.
//
// One departure: a number no project value can hold fails to match, as text where a number should
// be does, so no value is ever set to one: for "%f" and "%lf" a token that reads as a number that
// is not finite ("nan", "inf", or beyond the type's range), for "%d" one beyond the range of int,
// and for all three a number that runs into other characters ("3000.0nan", the decimal comma of
// "3000,0", "2.5" for "%d"), of which the C library reads the first part and leaves the rest to
// the next directive: a number is the whole token. Each such refusal is counted
// (ScanLineRefusals), so a reader can tell the user.
//
// The formats taken directly are whitespace, "%d", "%f", "%lf" and "%<width>s". A format holding
// anything else ("%n", a literal character, "%*d", ...) is scanned by vsscanf as a whole.

#if defined(__GNUC__)
#define KORVANE_SCANF_FORMAT(f, a) __attribute__((format(scanf, f, a)))
#else
#define KORVANE_SCANF_FORMAT(f, a)
#endif

int ScanLine(const char* text, const char* format, ...) KORVANE_SCANF_FORMAT(2, 3);

// ScanLine for the lines of foreign files, whose numbers run into the separators of their
// fields ("XY=100.5,"): a number is read up to the first character that is none of it, as the C
// library reads it; numbers that are not finite are refused all the same.
int ScanLinePrefix(const char* text, const char* format, ...) KORVANE_SCANF_FORMAT(2, 3);

// How many numbers ScanLine has refused in this thread so far. A reader compares it before and
// after a line to learn that a value on the line was refused.
unsigned long ScanLineRefusals();

// Stores in `slot` the 0-based form of `oneBased`, a 1-based number ScanLine read (a node, a
// receiving node, a switch position). The one int that has none (INT_MIN) is refused and counted
// as ScanLine counts its own refusals, and `slot` keeps its value. False when refused.
bool StoreZeroBased(int oneBased, int& slot);

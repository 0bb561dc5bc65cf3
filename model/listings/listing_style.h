#pragma once
// What the list windows share without a window: their text colours, the number formats built from
// the decimal-places setting, and the pixel geometry of rows and grid columns (columns are counted
// in g_CharWidth, the grid font's average character width + 1).
#include <cstdint>
#include <string>
#include <string_view>

// A text colour as red, green and blue.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace ListingColour {
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Green{0, 255, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb DarkGreen{0, 50, 0};
}  // namespace ListingColour

// Every listing row is 13 pixels high; row r of the Wells and Network Listing grids spans
// y = 13 r + 14 to 13 r + 27.
inline constexpr int kListingRowHeight = 13;
inline constexpr int kGridTop = 14;

inline constexpr int kWellGridColumns = 7;
inline constexpr int kNodeGridColumns = 5;

// The x of grid column edge `edge` (0 .. columns; edge `columns` ends the last column), in pixels.
int WellGridEdge(int edge, int charWidth);
int NodeGridEdge(int edge, int charWidth);

// Rows shown by a list window of `clientHeight` pixels: height / 13, less 2 (the heading and a
// partly shown last row), at least 0.
int VisibleGridRows(int clientHeight);

// The number formats of rates: "%6.<d>Ff" right-aligned and "%-6.<d>Ff" left-aligned, <d> the
// decimal places 0..3. The "F" is an old size prefix that the formatter drops.
extern std::string g_RightNumberFormat;
extern std::string g_LeftNumberFormat;

// Rebuilds both formats from `decimalPlaces` (kept within 0..3).
void RebuildNumberFormats(int decimalPlaces);

// `value` in g_RightNumberFormat, as the rate columns show it: six characters with at least one
// blank before the value. A value that would fill the field shows fewer decimals (down to none),
// and one too wide even then takes more room after its blank, so neighbouring values never run
// together whatever number of decimal places is chosen.
std::string RightNumber(double value);

// `value` in a one-number format of the system's (size prefix allowed).
std::string FormatValue(const char* format, double value);

// `text` cut to `width` characters or padded with blanks to it on the right (left-aligned); and
// `text` without its leading blanks, padded on the left to `width` (right-aligned; a longer number
// is kept whole rather than losing digits).
std::string FitLeft(std::string_view text, std::size_t width);
std::string FitRight(std::string_view text, std::size_t width);

// A number's text shortened to at most `chars` characters by showing fewer decimals (rounded
// afresh), so a cell never shows a number cut at its left ("00.00" for 100.00). A trailing "%"
// is kept. Other text, or a number too wide even without decimals, comes back without its
// leading blanks.
std::string FitNumber(std::string_view text, std::size_t chars);

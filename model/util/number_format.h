#pragma once
// Number formatting. The file writers' and listings' formats may carry an "F" (or "N") size prefix
// before the conversion ("%7.0Ff", "%Flf") that the C library reads as a conversion of its own;
// RemoveSizePrefix takes it out before a format reaches printf or scanf.
#include <cstddef>
#include <string>
#include <string_view>

// `format` with the size prefix removed from every conversion: "%7.0Ff" -> "%7.0f",
// "%-10.3Flf" -> "%-10.3lf", "%Fs" -> "%s". Everything else, "%%" included, is kept.
std::string RemoveSizePrefix(std::string_view format);

// Formats one floating value with a format of the system's (size prefix allowed) that holds
// exactly one floating conversion (f, e, g, a, any case, optionally with 'l'); an empty text for
// any other format. At most `limit` characters.
std::string FormatPrefixed(std::string_view format, double value, std::size_t limit = 767);

// `value` with its width and decimals given as one number, width.decimals: 6.2 formats as "%6.2f",
// -8.1 as "%-8.1f" (left-aligned); a number of magnitude below 1e-10 formats with "%g". At most
// 767 characters.
std::string FormatNumber(float value, double widthDecimals);
// "%d".
std::string FormatInt(int value);

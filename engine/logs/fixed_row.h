#pragma once
// A run-log row of fixed byte length, built field by field. Every field is formatted into a
// bounded buffer and then fitted to its width: a value too wide for its field is written with
// fewer decimals, then in exponent form, and when even that does not fit the field is filled with
// '*'. So a row always has exactly its length and always ends with its line end, and readers that
// step through a log by row length never lose their place.
//
// A step writes thousands of rows, so a row is built in a buffer on the stack and appended to the
// caller's text in one copy: no string is made, copied and freed per row.
#include <cstddef>
#include <string>
#include <string_view>

class FixedRow {
public:
    // The longest row any run log has, with room to spare; a longer row is cut to this.
    static constexpr std::size_t kCapacity = 512;

    // A row of `length` bytes (at most kCapacity) that finish() appends to `out`.
    FixedRow(std::string& out, std::size_t length) : m_out(out), m_length(length < kCapacity ? length : kCapacity) {}

    // Text right-aligned (or left-aligned) in `width` characters; longer text is cut to `width`.
    void text(std::string_view value, int width, bool leftAligned = false);
    // An integer right-aligned in `width` characters.
    void integer(long long value, int width);
    // A number as "%width.precisionf" would print it when it fits.
    void number(double value, int width, int precision);
    // Separators and the line end, copied as they stand.
    void literal(std::string_view value) { put(value.data(), value.size()); }

    // Appends the row to `out` at exactly its length: cut when longer, padded with zero bytes when
    // shorter.
    void finish();

private:
    void put(const char* bytes, std::size_t count);
    void fill(char c, std::size_t count);

    std::string& m_out;
    std::size_t m_length;
    std::size_t m_used = 0;
    char m_text[kCapacity + 64];  // room for one number field written past the capacity
};

// A number formatted to fit `width` characters (see FixedRow); exposed for the tests.
std::string FitNumber(double value, int width, int precision);

// "%.*g" of `value` with `significant` digits, as printf prints it, written to `out` (room for
// kGeneralBuffer characters); returns its length, 0 when it cannot be formatted.
inline constexpr std::size_t kGeneralBuffer = 64;
std::size_t FormatGeneral(char* out, double value, int significant);

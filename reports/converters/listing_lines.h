#pragma once
// Reading and writing the listings the converters work on: lines read whole without their line end
// and padded with blanks to at least 150 characters, so that every fixed position of a line can be
// read whatever its length; the bad-line file; and the progress shown every hundred lines. A line
// longer than 150 characters stays one line: cutting it would turn its tail into a line of its own
// whose text other lines then take as their keys.
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kListingLineChars = 150;
inline constexpr long kMaxListingLines = 10'000'000;
inline constexpr long kProgressEveryLines = 100;
inline constexpr std::string_view kProgressCaption = "Korvane Reports";

// An open file, closed at the end of the scope.
class ListingFile {
public:
    ListingFile(const std::string& path, const char* mode) : m_file(std::fopen(path.c_str(), mode)) {}
    ~ListingFile()
    {
        if (m_file)
            std::fclose(m_file);
    }
    ListingFile(const ListingFile&) = delete;
    ListingFile& operator=(const ListingFile&) = delete;
    std::FILE* get() const { return m_file; }
    explicit operator bool() const { return m_file != nullptr; }

private:
    std::FILE* m_file;
};

struct ListingLine {
    std::string text;     // the characters of the line
    std::string lineEnd;  // "\r\n", "\n" or empty (the file's last line)
    std::string padded;   // the text padded with blanks to at least 150 characters
};

// Reads the lines of a file, in time linear in its size however long a line is.
class ListingReader {
public:
    explicit ListingReader(std::FILE* file) : m_file(file) {}
    // The next line; false at the end of the file.
    bool next(ListingLine& line);

private:
    std::FILE* m_file;
};

// A path in `folder` ("" for the current folder); a name that is already absolute is kept.
std::string ListingPath(const std::string& folder, std::string_view name);

// True when `output` is the same file as one of `inputs` (the same path, a link to it or a hard
// link): opening it for writing would empty that input.
bool IsOneOfTheInputs(const std::string& output, std::initializer_list<std::string> inputs);

// The bad-line record of line `number`: the line and the last line written.
void WriteBadLine(std::FILE* bad, long number, std::string_view line, std::string_view lastWritten);

// The text with the blanks at its right removed.
std::string_view TrimmedRight(std::string_view text);

// The number read from `text` at `position` as a scan of "%lf" would read it (leading blanks
// skipped), looking no further than `length` characters; 0 when there is none.
double NumberAt(std::string_view text, std::size_t position, std::size_t length = std::string_view::npos);
// The number of a data field: the first blank-delimited word of `length` characters at `position`,
// read whole. Blank is 0; digits grouped by commas ("3,000") read as the number they group. A word
// that is not a number as a whole ("N/A", "3000.0nan", "3,00") gives nothing, so that the caller
// records the line rather than converting a value that is not there.
std::optional<double> FieldNumberAt(std::string_view text, std::size_t position, std::size_t length);
// The blank-delimited word at or after `position`; empty when there is none.
std::string WordAt(std::string_view text, std::size_t position, std::size_t* end = nullptr);

// Shows "%7ld %12s %4s" (line number, status, key) on the toolbar, 25 characters; true when the
// user has asked to stop.
bool ShowListingProgress(long number, std::string_view status, std::string_view key);

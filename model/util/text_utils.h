#pragma once
// Text helpers of the whole-file readers and writers: line reading from a loaded file, output
// buffers, path joining and the small string clean-ups. Every helper that writes into a caller's
// buffer is given its capacity and never writes past it.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Lines of the whole-file readers hold at most 511 characters.
constexpr std::size_t BufferLineChars = 512;

// Scratch text for message and line formatting (768 characters).
constexpr std::size_t ScratchTextChars = 768;
extern char g_ScratchText[ScratchTextChars];

// Copies the next line of `buffer` from `position` into `line` (capacity `lineSize`, always
// terminated) and moves `position` past its line end. Results: a line ended by CR (alone or as CR
// LF) gives its length + 1; one ended by LF, or the last line without a line end, gives its length;
// -1 at the end of the buffer, with `line` and `position` unchanged. A line longer than the
// capacity is cut to fit and the rest of it, up to its line end, is skipped.
int ReadBufferLine(std::string_view buffer, std::size_t& position, char* line, std::size_t lineSize = BufferLineChars);

// Appends `text` (without terminator) at `buffer` + `offset` and advances `offset`; the buffer
// stays terminated. False when the text did not fit (what fits is copied).
bool AppendText(char* buffer, std::size_t capacity, std::size_t& offset, std::string_view text);
void AppendText(std::string& buffer, std::string_view text);

// `folder` followed directly by `name`: folders are kept with their trailing '/'.
std::string JoinPath(std::string_view folder, std::string_view name);

// The first occurrence of `part` in `text`, or nullptr.
const char* FindSubstring(const char* text, const char* part);

// Ends `text` at its first comma.
void CutAtComma(char* text);

// Collapses each doubled backslash into one; returns the number of characters removed.
int UnescapeBackslashes(char* text);
int UnescapeBackslashes(std::string& text);
// Doubles every backslash; returns the number of characters added.
int EscapeBackslashes(std::string& text);

// Replaces every `from` by `to`.
void SubstituteChar(char* text, char from, char to);
// The same, refusing (0) a text of more than 32000 characters; 1 otherwise.
int ReplaceChar(char* text, char from, char to);

// Removes every character of `text` that occurs in `set`.
void StripChars(char* text, const char* set);

// Returns a pointer past the leading blanks of `text` and ends the text after its last non-blank
// character, never cutting its first two characters.
char* TrimSpaces(char* text);

// Pads `text` with blanks to min(width, limit) characters and terminates it; `text` must hold
// min(width, limit) + 1 characters. A longer text is left as it is.
void PadSpaces(char* text, int width, int limit);

// The number of blank-separated words of `line`, at most 5.
int CountWords(const char* line);

// When `line` contains `marker`, cuts it there, appends the next line of `file` (at most 255
// characters, line end removed) and returns true.
bool JoinContinuedLine(std::FILE* file, std::string& line, char marker);

// Copies `text` into a fixed name field of `size` characters, cut to size - 1 and terminated.
void CopyName(char* field, std::size_t size, std::string_view text);

// The text of a fixed field of `size` characters, which may lack its terminator.
std::string_view FieldText(const char* field, std::size_t size);
// `text` without its leading and trailing blanks and tabs.
std::string TrimmedText(std::string_view text);
template <std::size_t Size>
std::string_view FieldText(const char (&field)[Size])
{
    return FieldText(field, Size);
}

// printf into a string of any length.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The system date and time as "MM/DD/YY : HH:MM:SS".
std::string DateTimeText();

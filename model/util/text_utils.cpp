#include "model/util/text_utils.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <ctime>

char g_ScratchText[ScratchTextChars] = "";

int ReadBufferLine(std::string_view buffer, std::size_t& position, char* line, std::size_t lineSize)
{
    if (position >= buffer.size() || lineSize == 0)
        return -1;
    std::string_view rest = buffer.substr(position);
    // A plain loop (find_first_of searches its set of two for every character); a character above
    // CR is never a line end.
    std::size_t end = 0;
    while (end < rest.size()
           && (static_cast<unsigned char>(rest[end]) > '\r' || (rest[end] != '\r' && rest[end] != '\n')))
        ++end;
    std::size_t length = end;
    if (end == rest.size())
        end = std::string_view::npos;
    std::size_t kept = std::min(length, lineSize - 1);
    std::memcpy(line, rest.data(), kept);
    line[kept] = '\0';

    if (end == std::string_view::npos) {
        // The last line without a line end.
        position = buffer.size();
        return static_cast<int>(kept);
    }
    if (rest[end] == '\n') {
        position += end + 1;
        return static_cast<int>(kept);
    }
    // A CR, taken as the first of a CR LF pair; the LF is skipped only when it is there.
    std::size_t skip = (end + 1 < rest.size() && rest[end + 1] == '\n') ? 2 : 1;
    position += end + skip;
    return static_cast<int>(kept) + 1;
}

bool AppendText(char* buffer, std::size_t capacity, std::size_t& offset, std::string_view text)
{
    if (capacity == 0 || offset >= capacity) {
        return text.empty();
    }
    std::size_t room = capacity - 1 - offset;
    std::size_t copied = std::min(room, text.size());
    std::memcpy(buffer + offset, text.data(), copied);
    offset += copied;
    buffer[offset] = '\0';
    return copied == text.size();
}

void AppendText(std::string& buffer, std::string_view text) { buffer.append(text); }

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string path;
    path.reserve(folder.size() + name.size());
    path.append(folder);
    path.append(name);
    return path;
}

const char* FindSubstring(const char* text, const char* part) { return std::strstr(text, part); }

void CutAtComma(char* text)
{
    if (char* comma = std::strchr(text, ','))
        *comma = '\0';
}

int UnescapeBackslashes(char* text)
{
    char* out = text;
    int removed = 0;
    for (const char* in = text; *in; ++in) {
        *out++ = *in;
        if (in[0] == '\\' && in[1] == '\\') {
            ++in;
            ++removed;
        }
    }
    *out = '\0';
    return removed;
}

int UnescapeBackslashes(std::string& text)
{
    int removed = UnescapeBackslashes(text.data());
    text.resize(text.size() - static_cast<std::size_t>(removed));
    return removed;
}

int EscapeBackslashes(std::string& text)
{
    std::string out;
    out.reserve(text.size() * 2);
    int added = 0;
    for (char c : text) {
        out += c;
        if (c == '\\') {
            out += '\\';
            ++added;
        }
    }
    text = std::move(out);
    return added;
}

void SubstituteChar(char* text, char from, char to)
{
    for (; *text; ++text)
        if (*text == from)
            *text = to;
}

int ReplaceChar(char* text, char from, char to)
{
    if (std::strlen(text) > 32000)
        return 0;
    SubstituteChar(text, from, to);
    return 1;
}

void StripChars(char* text, const char* set)
{
    char* out = text;
    for (const char* in = text; *in; ++in)
        if (!std::strchr(set, *in))
            *out++ = *in;
    *out = '\0';
}

char* TrimSpaces(char* text)
{
    std::size_t length = std::strlen(text);
    // The first two characters are never cut, as the fixed-column readers expect.
    while (length > 2 && text[length - 1] == ' ')
        text[--length] = '\0';
    char* start = text;
    while (*start == ' ')
        ++start;
    return start;
}

void PadSpaces(char* text, int width, int limit)
{
    int target = std::min(width, limit);
    if (target < 0)
        return;
    std::size_t length = std::strlen(text);
    if (length >= static_cast<std::size_t>(target))
        return;
    std::memset(text + length, ' ', static_cast<std::size_t>(target) - length);
    text[target] = '\0';
}

int CountWords(const char* line)
{
    int words = 0;
    bool inWord = false;
    for (const char* c = line; *c && words <= 5; ++c) {
        bool blank = *c == ' ' || *c == '\t' || *c == '\r' || *c == '\n';
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    }
    return std::min(words, 5);
}

bool JoinContinuedLine(std::FILE* file, std::string& line, char marker)
{
    std::size_t at = line.find(marker);
    if (at == std::string::npos)
        return false;
    line.resize(at);
    char next[256];
    if (file && std::fgets(next, sizeof next, file)) {
        std::size_t length = std::strcspn(next, "\r\n");
        line.append(next, length);
        // The rest of an over-long line is not part of this one.
        if (length == std::strlen(next) && length == sizeof next - 1) {
            int c;
            while ((c = std::fgetc(file)) != EOF && c != '\n')
                ;
        }
    }
    return true;
}

void CopyName(char* field, std::size_t size, std::string_view text)
{
    if (size == 0)
        return;
    std::size_t kept = std::min(text.size(), size - 1);
    std::memcpy(field, text.data(), kept);
    std::memset(field + kept, 0, size - kept);
}

std::string DateTimeText()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // The C runtime's date and time texts: "MM/DD/YY" and "HH:MM:SS".
    if (std::strftime(text, sizeof text, "%m/%d/%y : %H:%M:%S", &local) == 0)
        return {};
    return text;
}

std::string_view FieldText(const char* field, std::size_t size)
{
    return std::string_view(field, strnlen(field, size));
}

std::string TrimmedText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, copy);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(copy);
    return text;
}

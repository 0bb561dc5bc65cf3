/*
 * Line-level helpers for the two converters. ListingReader::next fills the three fields of a
 * ListingLine; the converters read fixed columns from padded and write text and lineEnd back out.
 * Other helpers build the paths of the fixed-named files, tell when an output is also an input,
 * write the bad-line records and show progress. NumberAt reads a number loosely, the way a scan
 * would. FieldNumberAt refuses any word that is not a number as a whole, so that the caller can
 * record the line instead of converting it.
 */
#include "reports/converters/listing_lines.h"
#include "reports/converters/converters.h"

#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr std::size_t kProgressChars = 25;

}  // namespace

// Reads one character at a time up to '\n' or the end of the file. A last line without '\n' still
// returns true, with an empty lineEnd. A line holding only "\n" returns true with empty text.
// False comes only when no character at all could be read.
bool ListingReader::next(ListingLine& line)
{
    line.text.clear();
    line.lineEnd.clear();
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(m_file)) != EOF) {
        any = true;
        if (c == '\n') {
            line.lineEnd = "\n";
            break;
        }
        line.text.push_back(static_cast<char>(c));
    }
    if (!any)
        return false;
    // A '\r' is removed only when '\n' follows it; a lone '\r' ending a file without a newline
    // stays in text.
    if (!line.lineEnd.empty() && !line.text.empty() && line.text.back() == '\r') {
        line.text.pop_back();
        line.lineEnd = "\r\n";
    }
    line.padded = line.text;
    // A line longer than the minimum keeps its full length in padded.
    if (line.padded.size() < kListingLineChars)
        line.padded.resize(kListingLineChars, ' ');
    return true;
}

std::string ListingPath(const std::string& folder, std::string_view name)
{
    // An empty folder leaves the name relative to the current folder; a name starting with '/' is
    // already absolute.
    if (folder.empty() || (!name.empty() && name.front() == '/'))
        return std::string(name);
    return JoinPath(folder, name);
}

std::string BadLinesPath(const std::string& folder) { return ListingPath(folder, "badlines.txt"); }

bool IsOneOfTheInputs(const std::string& output, std::initializer_list<std::string> inputs)
{
    std::error_code error;
    // If the output's canonical path cannot be formed, only the equivalent test below is used.
    const std::filesystem::path outputPath = std::filesystem::weakly_canonical(output, error);
    for (const std::string& input : inputs) {
        std::error_code sameError;
        // equivalent gives false or an error when a file does not exist yet, so the canonical
        // paths are compared as well; these still match when the same path names an output not yet
        // created.
        if (std::filesystem::equivalent(output, input, sameError) && !sameError)
            return true;
        std::error_code inputError;
        if (!error && std::filesystem::weakly_canonical(input, inputError) == outputPath && !inputError)
            return true;
    }
    return false;
}

std::string ConversionRefusalText(int result, const std::string& folder)
{
    // Only ConversionOutputIsInput has a message.
    if (result != ConversionOutputIsInput)
        return {};
    return FormatText("Nothing was converted: \"Files.in\" in %s names as an output a file that is also read "
                      "(the listing, \"Files.in\" or \"badlines.txt\"). Name an output of its own.",
                      folder.empty() ? "the current folder" : folder.c_str());
}

void WriteBadLine(std::FILE* bad, long number, std::string_view line, std::string_view lastWritten)
{
    // Each record is two lines: the line number with "bad>" and the line, then "last>" and the
    // last line written. The precision of %.*s means the views need not end in a null character.
    std::fprintf(bad, "%ld bad>%.*s\nlast>%.*s\n", number, static_cast<int>(line.size()), line.data(),
                 static_cast<int>(lastWritten.size()), lastWritten.data());
}

std::string_view TrimmedRight(std::string_view text)
{
    // An empty or all-blank text gives an empty view.
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

double NumberAt(std::string_view text, std::size_t position, std::size_t length)
{
    // A position past the end reads as 0. strtod skips leading whitespace and stops at the first
    // character it cannot use, so "  12.5kg" gives 12.5, and text with no number gives 0.
    if (position >= text.size())
        return 0.0;
    const std::string field(text.substr(position, length));
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    return end == field.c_str() ? 0.0 : value;
}

namespace {

constexpr std::size_t kDigitGroup = 3;

// "3,000,000" as "3000000"; empty when the commas do not group whole threes of digits.
std::string WithoutDigitGrouping(const std::string& word)
{
    if (word.find(',') == std::string::npos)
        return word;
    std::string plain;
    std::size_t digitsInGroup = 0;
    bool grouped = false;
    // A leading sign is copied over and is not counted as a digit.
    std::size_t i = (word[0] == '-' || word[0] == '+') ? 1 : 0;
    plain.append(word, 0, i);
    // Only the integer part is checked here. The fraction is appended unchecked, but the final
    // find still rejects a comma inside it.
    for (; i < word.size() && word[i] != '.'; ++i) {
        const char c = word[i];
        if (c == ',') {
            // The first group may hold one to three digits, and every later group exactly three.
            // "12,345,678" passes, as groups of 2, 3 and 3. "1234,567" fails, because its first
            // group has 4 digits. ",5" fails because its first group is empty.
            if (digitsInGroup == 0 || (grouped && digitsInGroup != kDigitGroup)
                || (!grouped && digitsInGroup > kDigitGroup))
                return {};
            grouped = true;
            digitsInGroup = 0;
        } else if (c >= '0' && c <= '9') {
            plain.push_back(c);
            ++digitsInGroup;
        } else {
            return {};
        }
    }
    // This rejects a short last group, as in "3,00", and a trailing comma, which leaves a group of
    // zero digits.
    if (digitsInGroup != kDigitGroup)
        return {};
    plain.append(word, i);
    return plain.find(',') == std::string::npos ? plain : std::string();
}

}  // namespace

std::optional<double> FieldNumberAt(std::string_view text, std::size_t position, std::size_t length)
{
    // A field past the end of the text counts as blank, which reads as 0.
    if (position >= text.size())
        return 0.0;
    const std::string_view field = text.substr(position, length);
    // Only the field's first word is read; any later words in the field are ignored.
    const std::string word = WordAt(field, 0);
    if (word.empty())
        return 0.0;
    const std::string plain = WithoutDigitGrouping(word);
    // The character filter rejects words such as "3000.0nan" at the 'n'. After that, strtod must
    // use up the whole word, and infinities such as "1e999" are refused as well.
    if (plain.empty() || plain.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    if (end == plain.c_str() || *end != '\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string WordAt(std::string_view text, std::size_t position, std::size_t* end)
{
    std::size_t start = position;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    std::size_t stop = start;
    while (stop < text.size() && text[stop] != ' ' && text[stop] != '\t')
        ++stop;
    if (end)
        *end = stop;
    // When position lies past the text, start is past its end too; min keeps substr in range, and
    // the result is empty.
    return std::string(text.substr(std::min(start, text.size()), stop - std::min(start, text.size())));
}

bool ShowListingProgress(long number, std::string_view status, std::string_view key)
{
    // Each precision is the full length of its view, so the format cuts nothing; the 25-character
    // limit trims instead. With an 8-character status, the key keeps only its first 4 characters.
    std::string text = FormatText("%7ld %12.*s %4.*s", number, static_cast<int>(status.size()), status.data(),
                                  static_cast<int>(key.size()), key.data());
    text.resize(std::min(text.size(), kProgressChars));
    Ui().showToolbarText(text);
    // Reports whether the user has asked to stop, after the new text is shown.
    return Ui().progressAborted();
}

// The production listing named in "Files.in" to one line per well and month: the field,
// reservoir and formation in force (from the heading lines above), the well's key, the month, its
// daily rates over the days produced, three values carried from line to line of a key, and the
// field and reservoir totals.
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/converters/converters.h"
#include "reports/converters/listing_lines.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr std::size_t kKeyAt = 6;
constexpr std::size_t kKeyChars = 4;
constexpr std::size_t kStatusAt = 15;
constexpr std::size_t kHeadingKindAt = 3;
constexpr std::size_t kLastWrittenChars = 100;
constexpr std::size_t kOutputChars = 130;
constexpr std::size_t kNumbersAt = 33;
constexpr std::size_t kCarriedChars = 9;  // d and the carried values: nine characters each
constexpr double kThousand = 1000.0;
constexpr double kPercent = 100.0;

// Single characters taken out of a data line, in this order: each (position, characters pulled
// left by one from the position after it). The last two positions go together.
struct Deletion {
    std::size_t at;
    std::size_t from;
    std::size_t pulled;
};
constexpr Deletion kDeletions[] = {
    {129, 130, 5}, {125, 126, 10}, {117, 118, 20}, {113, 115, 20}, {105, 106, 30}, {101, 102, 30}, {83, 84, 50},
};

struct ListingState {
    std::string key = "xxxxxxxxxxx";  // the key in force in its first four characters
    std::string fieldName, reservoirName, formation;
    double fieldTotal = 0.0;
    double reservoirTotal = 0.0;
    double carried[3] = {};
    std::string lastWritten;
};

// A data line begins with its month: any digit there, 0 included (October written month first is
// "10"), makes it data rather than a heading.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void ResetCarried(ListingState& state) { state.carried[0] = state.carried[1] = state.carried[2] = 0.0; }

void TakeKey(ListingState& state, std::string_view key)
{
    state.key.replace(0, kKeyChars, key);
    ResetCarried(state);
}

// Thousands and units printed apart ("  1,234"): the first number read no further than the
// second's position.
double JoinedTotal(std::string_view line, std::size_t thousandsAt, std::size_t unitsAt)
{
    return NumberAt(line, thousandsAt, unitsAt - thousandsAt) * kThousand + NumberAt(line, unitsAt);
}

// A text written at `at`, padded with blanks and cut where the next piece begins, at `limit`.
void Place(std::string& out, std::size_t at, std::string_view text, std::size_t limit)
{
    std::string piece(text);
    piece.resize(limit - at, ' ');
    out.replace(at, piece.size(), piece);
}

void ReadHeading(ListingState& state, const std::string& line)
{
    const std::string_view kind = std::string_view(line).substr(kHeadingKindAt, 5);
    if (kind == "RESER") {
        state.reservoirName = WordAt(line, 15);
        state.reservoirTotal = JoinedTotal(line, 118, 124);
    } else if (kind == "FORMA") {
        state.formation = WordAt(line, 15);
    } else if (kind == "FIELD") {
        std::size_t end = 0;
        state.fieldName = WordAt(line, 70, &end);
        state.fieldName += WordAt(line, end);
        state.fieldTotal = JoinedTotal(line, 102, 106);
    }
}

// The numbers a data line gives, each read within its field: up to where the next one read begins,
// so a blank field is 0 and never the number of the column after it.
struct DataNumbers {
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    double carried[3] = {};
};

std::optional<DataNumbers> ReadDataNumbers(std::string_view line)
{
    const auto a = FieldNumberAt(line, 63, 79 - 63);
    const auto b = FieldNumberAt(line, 19, 53 - 19);
    const auto c = FieldNumberAt(line, 53, 63 - 53);
    const auto d = FieldNumberAt(line, 79, kCarriedChars);
    const std::size_t carriedAt[3] = {97, 106, 115};
    DataNumbers numbers;
    for (int i = 0; i < 3; ++i) {
        const auto value = FieldNumberAt(line, carriedAt[i], kCarriedChars);
        if (!value)
            return std::nullopt;
        numbers.carried[i] = *value;
    }
    if (!a || !b || !c || !d)
        return std::nullopt;
    numbers.a = *a;
    numbers.b = *b;
    numbers.c = *c;
    numbers.d = *d;
    return numbers;
}

// One data line converted; false when it is passed over. A line whose numbers cannot all be read
// goes to the bad lines whole, as it was read.
bool ConvertDataLine(ListingState& state, std::string& line, std::FILE* bad, long number, std::string& output)
{
    const std::string asRead(TrimmedRight(line));
    if (line[0] == '1' || line[0] == '0')
        line[0] = ' ';  // printer control
    if (line[kStatusAt] != 'P') {
        if (std::strchr("ECASI", line[kStatusAt]) == nullptr || line[kStatusAt] == '\0')
            std::fprintf(bad, "???? %ld %s\n", number, std::string(TrimmedRight(line)).c_str());
        const char c = line[kKeyAt];
        if (!(c >= '0' && c <= ':'))
            return false;
    }
    const std::string_view key = std::string_view(line).substr(kKeyAt, kKeyChars);
    if (key == "    ")
        line.replace(kKeyAt, kKeyChars, state.key, 0, kKeyChars);
    else if (key != std::string_view(state.key).substr(0, kKeyChars))
        TakeKey(state, key);
    for (const Deletion& d : kDeletions)
        std::copy(line.begin() + d.from, line.begin() + d.from + d.pulled, line.begin() + d.at);
    const std::optional<DataNumbers> numbers = ReadDataNumbers(line);
    if (!numbers) {
        WriteBadLine(bad, number, asRead, state.lastWritten);
        return false;
    }

    output.assign(kOutputChars, ' ');
    Place(output, 0, state.fieldName, 6);
    Place(output, 6, state.reservoirName, 12);
    Place(output, 12, state.formation, 17);
    Place(output, 17, std::string_view(state.key).substr(0, kKeyChars), 26);
    output.replace(26, 5, line.substr(1, 2) + "/" + line.substr(3, 2));

    const auto [a, b, c, d, carried] = *numbers;
    double rates[3] = {};
    if (b > 0.0) {
        std::copy(std::begin(carried), std::end(carried), state.carried);
        rates[0] = a / b;
        rates[1] = d / b;
        rates[2] = a / b * c / kPercent;
    }
    output.resize(kNumbersAt);
    output += FormatText("%5.0f %5.0f %5.0f %7.0f %7.0f %7.0f %9.2f %9.2f\n", rates[0], rates[1], rates[2],
                         state.carried[0], state.carried[1], state.carried[2], state.fieldTotal, state.reservoirTotal);
    return true;
}

}  // namespace

int ConvertProductionReport(const std::string& folder, BadLines badLines)
{
    std::string input, output;
    {
        ListingFile names(ListingPath(folder, "Files.in"), "rb");
        if (!names)
            return ConversionNotRun;
        ListingReader reader(names.get());
        ListingLine first;
        if (!reader.next(first))
            return ConversionNotRun;
        std::size_t end = 0;
        input = WordAt(first.text, 0, &end);
        output = WordAt(first.text, end);
        if (input.empty() || output.empty())
            return ConversionNotRun;
    }
    const std::string inputPath = ListingPath(folder, input);
    const std::string outputPath = ListingPath(folder, output);
    const std::string namesPath = ListingPath(folder, "Files.in");
    ListingFile in(inputPath, "rb");
    if (!in)
        return ConversionNotRun;
    if (IsOneOfTheInputs(outputPath, {inputPath, namesPath})
        || IsOneOfTheInputs(BadLinesPath(folder), {inputPath, namesPath, outputPath}))
        return ConversionOutputIsInput;
    ListingFile out(outputPath, "wb");
    ListingFile bad(BadLinesPath(folder), badLines == BadLines::Append ? "ab" : "wb");
    if (!out || !bad)
        return ConversionNotRun;
    ScopedProgress progress("Converting " + input, kProgressCaption);

    ListingState state;
    ListingReader reader(in.get());
    ListingLine line;
    std::string converted;
    for (long number = 1; number <= kMaxListingLines && reader.next(line); ++number) {
        std::string& text = line.padded;
        if (line.text.size() <= kStatusAt) {
            // Too short to hold a status: a line that may still start a new key.
            const std::string_view key = std::string_view(text).substr(kKeyAt, kKeyChars);
            if (key != std::string_view(state.key).substr(0, kKeyChars) && key.front() != ' ')
                TakeKey(state, key);
            WriteBadLine(bad.get(), number, line.text, state.lastWritten);
        } else if (!IsDigit(text[2])) {
            ReadHeading(state, text);
        } else if (ConvertDataLine(state, text, bad.get(), number, converted)) {
            std::fwrite(converted.data(), 1, converted.size(), out.get());
            state.lastWritten = TrimmedRight(std::string_view(text).substr(0, kLastWrittenChars));
        }
        if (number % kProgressEveryLines == 0 && ShowListingProgress(number, "lines read", state.key))
            return ConversionAborted;
    }
    return ConversionDone;
}

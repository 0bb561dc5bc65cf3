// "pro2.prn" to "pro2a.txt": a listing that prints its key columns only when they change gets
// them filled down, so every line carries its keys.
#include "platform/ui_services.h"
#include "reports/converters/converters.h"
#include "reports/converters/listing_lines.h"

#include <algorithm>
#include <array>

namespace {

struct KeyColumn {
    std::size_t start;
    std::size_t width;
};

constexpr std::array<KeyColumn, 4> kKeyColumns = {{{0, 15}, {16, 7}, {24, 8}, {34, 8}}};
constexpr std::string_view kUnchangedKey = "xxxxxxxxxxx";

void Write(std::FILE* out, std::string_view text, std::string_view lineEnd)
{
    std::fwrite(text.data(), 1, text.size(), out);
    std::fwrite(lineEnd.data(), 1, lineEnd.size(), out);
}

}  // namespace

int ConvertPrnReport(const std::string& folder, BadLines badLines)
{
    const std::string inputPath = ListingPath(folder, "pro2.prn");
    ListingFile in(inputPath, "rb");
    if (!in)
        return ConversionNotRun;
    // Links can make one file of two names: never write over the listing being read.
    if (IsOneOfTheInputs(ListingPath(folder, "pro2a.txt"), {inputPath})
        || IsOneOfTheInputs(BadLinesPath(folder), {inputPath}))
        return ConversionOutputIsInput;
    ListingFile out(ListingPath(folder, "pro2a.txt"), "wb");
    ListingFile bad(BadLinesPath(folder), badLines == BadLines::Append ? "ab" : "wb");
    if (!out || !bad)
        return ConversionNotRun;
    ScopedProgress progress("Converting pro2.prn", kProgressCaption);

    ListingReader reader(in.get());
    ListingLine line;
    std::array<std::string, kKeyColumns.size()> remembered;
    std::string lastWritten;
    for (long number = 1; number <= kMaxListingLines && reader.next(line); ++number) {
        if (number == 1) {
            // The first line gives the keys the next lines start from; it is written as it stands.
            for (std::size_t k = 0; k < kKeyColumns.size(); ++k)
                remembered[k] = line.padded.substr(kKeyColumns[k].start, kKeyColumns[k].width);
            Write(out.get(), line.text, line.lineEnd);
            lastWritten = line.text;
        } else if (line.text.empty()) {
            WriteBadLine(bad.get(), number, line.text, lastWritten);
        } else {
            std::string text = line.padded;
            std::size_t length = line.text.size();
            for (std::size_t k = 0; k < kKeyColumns.size(); ++k) {
                const KeyColumn& column = kKeyColumns[k];
                if (text[column.start] == ' ') {
                    text.replace(column.start, column.width, remembered[k]);
                    length = std::max(length, column.start + TrimmedRight(remembered[k]).size());
                } else {
                    remembered[k] = text.substr(column.start, column.width);
                }
            }
            text.resize(length);
            Write(out.get(), text, line.lineEnd);
            lastWritten = text;
        }
        if (number % kProgressEveryLines == 0 && ShowListingProgress(number, "pro2.prn", kUnchangedKey))
            return ConversionAborted;
    }
    return ConversionDone;
}

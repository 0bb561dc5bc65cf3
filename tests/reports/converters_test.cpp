// The two listing converters on listings laid out with a column ruler: each field placed at the
// character position the converters read it from.
#include "reports/converters/converters.h"

#include "platform/recording_ui_services.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A line of blanks with texts placed at 0-based positions.
class Ruler {
public:
    Ruler& put(std::size_t position, const std::string& text)
    {
        if (m_line.size() < position + text.size())
            m_line.resize(position + text.size(), ' ');
        m_line.replace(position, text.size(), text);
        return *this;
    }
    const std::string& line() const { return m_line; }

private:
    std::string m_line;
};

class ConvertersTest : public ::testing::Test {
protected:
    RecordingUiServices ui;
    ScopedUiServices scopedUi{ui};
    TempFolder folder;
};

// --- Fill-down of the key columns (positions 0, 16, 24 and 34; widths 15, 7, 8 and 8) ---

TEST_F(ConvertersTest, PrnKeysAreFilledDownFromTheLastLineThatHadThem)
{
    const std::string first =
        Ruler().put(0, "FIELD A").put(16, "RES1").put(24, "ZONE7").put(34, "W-101").put(44, "12.5").line();
    const std::string blanks = Ruler().put(44, "13.0").line();
    const std::string newWell = Ruler().put(34, "W-102").put(44, "9.0").line();
    const std::string shortLine = "X";  // padded: every other key column is blank
    folder.write("pro2.prn", first + "\r\n" + blanks + "\r\n" + newWell + "\r\n" + shortLine + "\r\n");

    EXPECT_EQ(ConvertPrnReport(folder.path()), ConversionDone);
    const std::string expected = first + "\r\n"
        + Ruler().put(0, "FIELD A").put(16, "RES1").put(24, "ZONE7").put(34, "W-101").put(44, "13.0").line() + "\r\n"
        + Ruler().put(0, "FIELD A").put(16, "RES1").put(24, "ZONE7").put(34, "W-102").put(44, "9.0").line() + "\r\n"
        + Ruler().put(0, "X").put(16, "RES1").put(24, "ZONE7").put(34, "W-102").line() + "\r\n";
    EXPECT_EQ(folder.read("pro2a.txt"), expected);
    EXPECT_EQ(folder.read("badlines.txt"), "");
}

TEST_F(ConvertersTest, PrnEmptyLineGoesToTheBadLines)
{
    folder.write("pro2.prn", "A\n\nB\n");
    EXPECT_EQ(ConvertPrnReport(folder.path()), ConversionDone);
    EXPECT_EQ(folder.read("badlines.txt"), "2 bad>\nlast>A\n");
    EXPECT_EQ(folder.read("pro2a.txt").substr(0, 2), "A\n");
}

TEST_F(ConvertersTest, PrnWithoutInputDoesNothing)
{
    EXPECT_EQ(ConvertPrnReport(folder.path()), ConversionNotRun);
    EXPECT_FALSE(folder.exists("pro2a.txt"));
    EXPECT_FALSE(folder.exists("badlines.txt"));
}

// --- The production listing ---

// Characters a data line loses before its numbers are read, by position in the converted line
// and count: the listing's column rules. A fixture line is laid out as the numbers are read and
// the rules put back, last taken out first.
std::string WithColumnRules(std::string line)
{
    line.resize(130, ' ');
    const std::pair<std::size_t, std::size_t> rules[] = {{83, 1},  {101, 1}, {105, 1}, {113, 2},
                                                         {117, 1}, {125, 1}, {129, 1}};
    for (const auto& [at, count] : rules)
        line.insert(at, count, '|');
    return line;
}

// A data line: date "MMYY" at 1, key at 6, status at 15, days b at 19, percent c at 53, gas a at
// 63, d in the nine characters at 79, carried values at 97, 106 and 115 (as read).
std::string DataLine(const std::string& date, const std::string& key, char status, const std::string& days,
                     const std::string& percent, const std::string& gas, const std::string& d,
                     const std::vector<std::string>& carried)
{
    Ruler r;
    r.put(1, date).put(6, key).put(15, std::string(1, status)).put(19, days).put(53, percent).put(63, gas).put(79, d);
    const std::size_t at[] = {97, 106, 115};
    for (std::size_t i = 0; i < carried.size(); ++i)
        r.put(at[i], carried[i]);
    return WithColumnRules(r.line());
}

const std::string kFieldLine = Ruler().put(3, "FIELD").put(70, "BRACK WATER").put(102, "  1,234").line();
const std::string kReservoirLine = Ruler().put(3, "RESERVOIR").put(15, "NORTH").put(118, "   12,345").line();
const std::string kFormationLine = Ruler().put(3, "FORMATION").put(15, "MESA").line();
const std::string kHeadings = kFieldLine + "\n" + kReservoirLine + "\n" + kFormationLine + "\n";

// The converted line: field, reservoir, formation, key and month in their columns, then the rates
// and the carried values and totals.
std::string Converted(const std::string& key, const std::string& month, const std::string& numbers)
{
    return "BRACKWNORTH MESA " + key + "     " + month + "  " + numbers + "   1234.00  12345.00\n";
}

void WriteFilesIn(const TempFolder& folder, const std::string& listing)
{
    folder.write("Files.in", "listing.txt out.txt\n");
    folder.write("listing.txt", listing);
}

TEST_F(ConvertersTest, ProductionLinesGetRatesAndCarriedValues)
{
    WriteFilesIn(folder,
                 kHeadings
                     // 3000 over 30 days is 100 a day; d = 600 gives 20; half of it at 50 percent.
                     + DataLine("0125", "1001", 'P', "30", "50", "3000", "600", {"11", "22", "33"})
                     + "\n"
                     // The key left blank is the key above; no days: zero rates, the values carried.
                     + DataLine("0225", "    ", 'P', "0", "50", "3000", "600", {"44", "55", "66"})
                     + "\n"
                     // A new key starts its carried values afresh before reading its own.
                     + DataLine("0125", "1002", 'P', "31", "10", "620", "31", {"7"}) + "\n"
                     + DataLine("0225", "    ", 'P', "0", "0", "0", "0", {}) + "\n");
    EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionDone);
    const std::string expected = Converted("1001", "01/25", "  100    20    50      11      22      33")
        + Converted("1001", "02/25", "    0     0     0      11      22      33")
        + Converted("1002", "01/25", "   20     1     2       7       0       0")
        + Converted("1002", "02/25", "    0     0     0       7       0       0");
    EXPECT_EQ(folder.read("out.txt"), expected);
    EXPECT_EQ(folder.read("badlines.txt"), "");
}

// A short line after a long one reads blanks where the long one had numbers, never its leftovers;
// a blank field reads as nothing rather than as the next column's number.
TEST_F(ConvertersTest, ProductionShortLineReadsNoLeftovers)
{
    const std::string shortData =
        Ruler().put(1, "0325").put(6, "1001").put(15, "P").put(19, "30").put(63, "300").line();
    WriteFilesIn(folder,
                 kHeadings + DataLine("0225", "1001", 'P', "30", "50", "3000", "600", {"11", "22", "33"}) + "\n"
                     + shortData + "\n");
    EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionDone);
    const std::string out = folder.read("out.txt");
    EXPECT_NE(out.find(Converted("1001", "03/25", "   10     0     0       0       0       0")), std::string::npos)
        << out;
}

std::string TrimmedRight(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST_F(ConvertersTest, ProductionBadLinesAndPassedOverLines)
{
    // Line 4: a printer control character at the start is blanked.
    const std::string printerControl = "1" + DataLine("0125", "1001", 'P', "30", "50", "3000", "600", {}).substr(1);
    // Line 5: a status of no known kind is recorded, and the line still converted.
    const std::string unknownStatus = DataLine("0225", "1001", 'Q', "30", "50", "3000", "600", {});
    // Lines 6 and 7: a key that does not start with a digit passes a line over unless it is a 'P' line.
    const std::string unknownNoKey = DataLine("0325", "ABCD", 'X', "30", "50", "3000", "600", {});
    const std::string knownNoKey = DataLine("0325", "ABCD", 'E', "30", "50", "3000", "600", {});
    // Line 8: too short for a status: its key becomes the key, and it is a bad line.
    const std::string shortLine = Ruler().put(0, "0").put(6, "1003").line();
    WriteFilesIn(folder,
                 kHeadings + printerControl + "\n" + unknownStatus + "\n" + unknownNoKey + "\n" + knownNoKey + "\n"
                     + shortLine + "\n" + DataLine("0425", "    ", 'P', "30", "0", "300", "0", {}) + "\n");
    EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionDone);
    const std::string expected = Converted("1001", "01/25", "  100    20    50       0       0       0")
        + Converted("1001", "02/25", "  100    20    50       0       0       0")
        + Converted("1003", "04/25", "   10     0     0       0       0       0");
    EXPECT_EQ(folder.read("out.txt"), expected);
    // The last line written as converted: its column rules (from position 83 on) taken out.
    const std::string lastWritten = TrimmedRight(unknownStatus.substr(0, 83));
    EXPECT_EQ(folder.read("badlines.txt"),
              "???? 5 " + TrimmedRight(unknownStatus) + "\n" + "???? 6 " + TrimmedRight(unknownNoKey) + "\n"
                  + "8 bad>0     1003\nlast>" + lastWritten + "\n");
}

TEST_F(ConvertersTest, ProductionInputIsOnlyRead)
{
    const std::string listing = kHeadings + DataLine("0125", "1001", 'P', "30", "50", "3000", "600", {}) + "\n";
    WriteFilesIn(folder, listing);
    std::filesystem::permissions(folder.path() + "listing.txt", std::filesystem::perms::owner_read);
    EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionDone);
    EXPECT_EQ(folder.read("listing.txt"), listing);
    EXPECT_FALSE(folder.read("out.txt").empty());
}

TEST_F(ConvertersTest, ProductionAbortStopsAtTheProgressLine)
{
    std::string listing = kHeadings;
    for (int i = 0; i < 250; ++i)
        listing += DataLine("0125", "1001", 'P', "30", "50", "3000", "600", {}) + "\n";
    WriteFilesIn(folder, listing);
    ui.abortAtCheck = 1;
    EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionAborted);
    EXPECT_EQ(ui.callCount("showToolbarText     100   lines read 1001"), 1);
    const std::string out = folder.read("out.txt");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 97);  // lines 4 to 100
    EXPECT_EQ(ui.callCount("progressBegin Converting listing.txt | Korvane Reports"), 1);
    EXPECT_EQ(ui.callCount("progressEnd"), 1);
}

TEST_F(ConvertersTest, ProductionWithoutFilesInDoesNothing)
{
    EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionNotRun);
    folder.write("Files.in", "only-one-name\n");
    EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionNotRun);
    folder.write("Files.in", "missing.txt out.txt\n");
    EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionNotRun);
    EXPECT_FALSE(folder.exists("out.txt"));
    EXPECT_FALSE(folder.exists("badlines.txt"));
}

// A month is data whatever its digits: written month first, October is "10..", whose third
// character is a 0.
TEST_F(ConvertersTest, ProductionMonthsWithAZeroAreData)
{
    WriteFilesIn(folder,
                 kHeadings + DataLine("0925", "1001", 'P', "30", "50", "3000", "600", {"1", "2", "3"}) + "\n"
                     + DataLine("1025", "    ", 'P', "31", "50", "3100", "620", {"1", "2", "3"}) + "\n"
                     + DataLine("1125", "    ", 'P', "30", "50", "3000", "600", {"1", "2", "3"}) + "\n");
    EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionDone);
    const std::string out = folder.read("out.txt");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
    EXPECT_NE(out.find(Converted("1001", "10/25", "  100    20    50       1       2       3")), std::string::npos)
        << out;
    EXPECT_EQ(folder.read("badlines.txt"), "");
}

// A well's key on a line of its own starts that well: its first month without days prints its own
// (none yet) carried values, never the previous well's.
TEST_F(ConvertersTest, ProductionKeyOnALineOfItsOwnStartsTheCarriedValuesAfresh)
{
    WriteFilesIn(folder,
                 kHeadings + DataLine("0125", "1001", 'P', "30", "50", "3000", "600", {"11", "22", "33"}) + "\n"
                     + Ruler().put(0, "0").put(6, "1002").line() + "\n"
                     + DataLine("0125", "    ", 'P', "0", "0", "0", "0", {}) + "\n");
    EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionDone);
    const std::string out = folder.read("out.txt");
    EXPECT_NE(out.find(Converted("1002", "01/25", "    0     0     0       0       0       0")), std::string::npos)
        << out;
}

// Each number field is read whole: digits grouped by commas give the number they group; a field
// that is not a number sends the line to the bad lines as read, and nothing is converted from it.
TEST_F(ConvertersTest, ProductionNumberFieldsAreReadWhole)
{
    struct Case {
        const char* gas;
        const char* days;
        const char* converted;  // the rates, or nullptr when the line is a bad line
    };
    const Case cases[] = {
        {"3,000", "30", "  100     0     0"},
        {"1,234,500", "30", "41150     0     0"},
        {"N/A", "30", nullptr},
        {"3000.0nan", "30", nullptr},
        {"3,00", "30", nullptr},
        {"3000", "inf", nullptr},
        {"3000", "-", nullptr},
    };
    for (const Case& c : cases) {
        const std::string line = DataLine("0125", "1001", 'P', c.days, "0", c.gas, "0", {});
        WriteFilesIn(folder, kHeadings + line + "\n");
        EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionDone) << c.gas;
        const std::string out = folder.read("out.txt");
        if (c.converted) {
            EXPECT_EQ(out, Converted("1001", "01/25", std::string(c.converted) + "       0       0       0")) << c.gas;
            EXPECT_EQ(folder.read("badlines.txt"), "") << c.gas;
        } else {
            EXPECT_EQ(out, "") << c.gas;
            EXPECT_EQ(folder.read("badlines.txt"), "4 bad>" + TrimmedRight(line) + "\nlast>\n") << c.gas;
        }
    }
}

// An output that is one of the inputs would empty it before it is read: the converter refuses and
// leaves every file as it was.
TEST_F(ConvertersTest, ProductionRefusesAnOutputThatIsAnInput)
{
    const std::string listing = kHeadings + DataLine("0125", "1001", 'P', "30", "50", "3000", "600", {}) + "\n";
    const std::string namings[] = {"listing.txt listing.txt\n", "listing.txt Files.in\n", "listing.txt ./listing.txt\n",
                                   "listing.txt badlines.txt\n", "badlines.txt out.txt\n"};
    for (const std::string& filesIn : namings) {
        folder.write("Files.in", filesIn);
        folder.write("listing.txt", listing);
        folder.write("badlines.txt", listing);
        EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionOutputIsInput) << filesIn;
        EXPECT_EQ(folder.read("listing.txt"), listing) << filesIn;
        EXPECT_EQ(folder.read("Files.in"), filesIn);
        EXPECT_EQ(folder.read("badlines.txt"), listing) << filesIn;
        EXPECT_FALSE(ConversionRefusalText(ConversionOutputIsInput, folder.path()).empty());
    }
    // A link under another name is the same file.
    folder.write("Files.in", "listing.txt alias.txt\n");
    std::filesystem::create_hard_link(folder.path() + "listing.txt", folder.path() + "alias.txt");
    EXPECT_EQ(ConvertProductionReport(folder.path()), ConversionOutputIsInput);
    EXPECT_EQ(folder.read("listing.txt"), listing);
    EXPECT_EQ(ConversionRefusalText(ConversionDone), "");
}

TEST_F(ConvertersTest, PrnRefusesAnOutputLinkedToTheListing)
{
    folder.write("pro2.prn", "FIELD A\r\n");
    std::filesystem::create_symlink(folder.path() + "pro2.prn", folder.path() + "pro2a.txt");
    EXPECT_EQ(ConvertPrnReport(folder.path()), ConversionOutputIsInput);
    EXPECT_EQ(folder.read("pro2.prn"), "FIELD A\r\n");
}

// A line longer than 150 characters stays one line: its tail is neither a line of its own nor the
// keys of the lines after it.
TEST_F(ConvertersTest, PrnLongLineStaysOneLine)
{
    const std::string first = Ruler().put(0, "FIELD A").put(16, "RES1").put(24, "ZONE7").put(34, "W-101").line();
    const std::string longLine = Ruler().put(44, "12.5").put(200, "TAIL TEXT").line();
    const std::string next = Ruler().put(44, "13.0").line();
    folder.write("pro2.prn", first + "\n" + longLine + "\n" + next + "\n");
    EXPECT_EQ(ConvertPrnReport(folder.path()), ConversionDone);
    const std::string keys = first;
    const std::string expected = first + "\n" + Ruler().put(0, keys).put(44, "12.5").put(200, "TAIL TEXT").line() + "\n"
        + Ruler().put(0, keys).put(44, "13.0").line() + "\n";
    EXPECT_EQ(folder.read("pro2a.txt"), expected);
    EXPECT_EQ(folder.read("badlines.txt"), "");
}

}  // namespace

#include "platform/ini_file.h"

#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

namespace {

const char* const SampleIni = "; settings\r\n"
                              "[Colors]\r\n"
                              "red=255,0,0\r\n"
                              "\r\n"
                              "[Korvane]\r\n"
                              "MaximumIterations = 25 \r\n"
                              "DefStartDate=\"03/01/2010\"\r\n"
                              "Tolerance=0.5\r\n"
                              "maximumiterations=99\r\n"
                              "\r\n"
                              "[Paths]\r\n"
                              "WorkDir=/tmp/work/\r\n";

}  // namespace

TEST(IniFile, NamesAreFoundWithoutRegardToCaseAndTheFirstDuplicateWins)
{
    IniFile ini;
    ASSERT_TRUE(ini.parse(SampleIni));
    EXPECT_TRUE(ini.hasSection("colors"));
    EXPECT_EQ(ini.readInt("KORVANE", "maximumITERATIONS", 0), 25);
    EXPECT_EQ(ini.readString("korvane", "defstartdate", ""), "03/01/2010");  // quotes removed
    EXPECT_EQ(ini.readString("paths", "WORKDIR", ""), "/tmp/work/");
    EXPECT_DOUBLE_EQ(ini.readDouble("Korvane", "Tolerance", 1.0), 0.5);
}

TEST(IniFile, MissingKeysAndSectionsReadAsTheDefault)
{
    IniFile ini;
    ASSERT_TRUE(ini.parse(SampleIni));
    EXPECT_EQ(ini.readInt("Korvane", "StopIterations", 10), 10);
    EXPECT_EQ(ini.readString("Nowhere", "red", "N/A"), "N/A");
    // A key of another section is not seen.
    EXPECT_EQ(ini.readString("Korvane", "red", "none"), "none");
}

TEST(IniFile, ValuesThatDoNotParseReadAsTheDefault)
{
    struct Case {
        const char* value;
        int asInt;
        double asDouble;
    } cases[] = {
        {"42", 42, 42.0},    {"  -7  ", -7, -7.0}, {"+3", 3, 3.0},
        {"12abc", 12, 12.0},  // the leading number, as the profile functions read it
        {"abc", -1, -1.0},    // no number at all: the default
        {"", -1, -1.0},      {"1.5e3", 1, 1500.0}, {"99999999999", 2147483647, 99999999999.0},
        {"nan", -1, -1.0},   {"1e999", 1, -1.0},  // out of range as a double
        {"0,25", 0, 0.0},                         // the C locale: a comma ends the number
    };
    for (const Case& c : cases) {
        IniFile ini;
        ASSERT_TRUE(ini.parse(std::string("[S]\nK=") + c.value + "\n"));
        EXPECT_EQ(ini.readInt("S", "K", -1), c.asInt) << '"' << c.value << '"';
        EXPECT_DOUBLE_EQ(ini.readDouble("S", "K", -1.0), c.asDouble) << '"' << c.value << '"';
    }
}

TEST(IniFile, WritingOneKeyKeepsEveryOtherLine)
{
    IniFile ini;
    ASSERT_TRUE(ini.parse(SampleIni));
    ini.write("korvane", "MAXIMUMITERATIONS", "40");  // existing key: replaced in place, its spelling kept
    ini.write("Korvane", "StopIterations", "12");     // new key: at the end of its section
    ini.write("Extra", "Key", "v");                   // new section: at the end of the file
    EXPECT_EQ(ini.text(),
              "; settings\r\n"
              "[Colors]\r\n"
              "red=255,0,0\r\n"
              "\r\n"
              "[Korvane]\r\n"
              "MaximumIterations=40\r\n"
              "DefStartDate=\"03/01/2010\"\r\n"
              "Tolerance=0.5\r\n"
              "maximumiterations=99\r\n"
              "StopIterations=12\r\n"
              "\r\n"
              "[Paths]\r\n"
              "WorkDir=/tmp/work/\r\n"
              "[Extra]\r\n"
              "Key=v\r\n");
}

TEST(IniFile, LineEndsInAValueCannotSplitTheEntry)
{
    IniFile ini;
    ini.write("S", "K", "one\r\n[Evil]\nX=1");
    IniFile back;
    ASSERT_TRUE(back.parse(ini.text()));
    EXPECT_FALSE(back.hasSection("Evil"));
    EXPECT_EQ(back.readString("S", "K", ""), "one  [Evil] X=1");
}

// What a read gives, written and read again, gives the same: values that the read would trim or
// unquote are written within quotes, and a CR inside a line is trimmed as a blank is.
TEST(IniFile, ValuesReadBackAsWritten)
{
    struct Case {
        const char* what;
        std::string file;
        const char* read;
    } cases[] = {
        {"a CR before the value", "[S]\nK=\r/A\n", "/A"},
        {"a CR after the value", "[S]\nK=/A\r\r\n", "/A"},
        {"quotes around blanks", "[S]\nK=\" /A \"\n", " /A "},
        {"quotes around quotes", "[S]\nK=\"\"x\"\"\n", "\"x\""},
        {"a plain value", "[S]\nK=x y\n", "x y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniFile first;
        ASSERT_TRUE(first.parse(c.file));
        const std::string read = first.readString("S", "K", "");
        EXPECT_EQ(read, c.read);
        for (const bool existing : {false, true}) {
            IniFile written;
            if (existing) {
                ASSERT_TRUE(written.parse("[S]\nK=old\n"));
            }
            written.write("S", "K", read);
            IniFile back;
            ASSERT_TRUE(back.parse(written.text()));
            EXPECT_EQ(back.readString("S", "K", ""), read) << written.text();
        }
    }
}

TEST(IniFile, BinaryBytesAndBrokenSectionLinesAreCorrupt)
{
    IniFile ini;
    EXPECT_FALSE(ini.parse(std::string("[Colors]\nred=1\0\x01\x02", 16)));
    EXPECT_FALSE(ini.parse("[Colors\nred=1\n"));
    EXPECT_FALSE(ini.hasSection("Colors"));
    // Lines that are neither sections nor keys are kept and ignored, as the profile functions do.
    EXPECT_TRUE(ini.parse("[Colors]\njust some words\nred=1\x1a"));
    EXPECT_EQ(ini.readString("Colors", "red", ""), "1");
}

TEST(IniFile, FilesOnDisk)
{
    TempFolder folder;
    const std::string path = folder.path() + "k.ini";

    IniFile missing;
    EXPECT_EQ(missing.load(path), IniFile::LoadResult::Missing);
    EXPECT_EQ(ReadProfileString("Korvane", "DefStartDate", "07/01/2022", path), "07/01/2022");
    EXPECT_EQ(ReadProfileInt("Korvane", "report0dec", 1, path), 1);

    // Written from nothing, then one key updated: the rest stays.
    ASSERT_TRUE(WriteProfileString("Korvane", "report0dec", "2", path));
    ASSERT_TRUE(WriteProfileString("Paths", "WorkDir", "/w/", path));
    ASSERT_TRUE(WriteProfileString("korvane", "REPORT0DEC", "3", path));
    EXPECT_EQ(folder.read("k.ini"), "[Korvane]\r\nreport0dec=3\r\n[Paths]\r\nWorkDir=/w/\r\n");
    EXPECT_EQ(ReadProfileInt("Korvane", "report0dec", 1, path), 3);

    // LF-only files read the same.
    folder.write("lf.ini", "[A]\nb=c\n");
    EXPECT_EQ(ReadProfileString("a", "B", "", folder.path() + "lf.ini"), "c");

    // A folder in place of the file cannot be read, and a corrupt file is never overwritten.
    std::filesystem::create_directory(folder.path() + "dir.ini");
    IniFile unreadable;
    EXPECT_EQ(unreadable.load(folder.path() + "dir.ini"), IniFile::LoadResult::Unreadable);
    folder.write("bad.ini", std::string("[A]\nb=\0\0", 8));
    EXPECT_EQ(unreadable.load(folder.path() + "bad.ini"), IniFile::LoadResult::Corrupt);
    EXPECT_FALSE(WriteProfileString("A", "b", "c", folder.path() + "bad.ini"));
    EXPECT_EQ(folder.read("bad.ini"), std::string("[A]\nb=\0\0", 8));
}

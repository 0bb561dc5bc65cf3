#include "model/util/text_utils.h"

#include "tests/platform/temp_folder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct LineRead {
    int result;
    std::string line;
};

std::vector<LineRead> ReadAll(std::string_view buffer, std::size_t lineSize = BufferLineChars)
{
    std::vector<LineRead> out;
    std::vector<char> line(lineSize + 8, 'Z');
    std::size_t position = 0;
    for (int guard = 0; guard < 1000; ++guard) {
        int result = ReadBufferLine(buffer, position, line.data(), lineSize);
        out.push_back({result, result < 0 ? std::string() : std::string(line.data())});
        if (result < 0)
            break;
    }
    return out;
}

}  // namespace

TEST(ReadBufferLine, LineEnds)
{
    struct Case {
        const char* buffer;
        std::vector<LineRead> expected;
        const char* why;
    } cases[] = {
        {"ab\r\ncd",
         {{3, "ab"}, {2, "cd"}, {-1, ""}},
         "CR LF gives length + 1; a last line without an end is returned"},
        {"ab\ncd\n", {{2, "ab"}, {2, "cd"}, {-1, ""}}, "LF gives the length"},
        {"ab\rcd", {{3, "ab"}, {2, "cd"}, {-1, ""}}, "a lone CR skips no character of the next line"},
        {"ab\r", {{3, "ab"}, {-1, ""}}, "a final CR never moves past the end"},
        {"\r\n\n \r\n", {{1, ""}, {0, ""}, {2, " "}, {-1, ""}}, "empty and one-character lines"},
        {"", {{-1, ""}}, "empty buffer"},
    };
    for (const Case& c : cases) {
        std::vector<LineRead> got = ReadAll(c.buffer);
        ASSERT_EQ(got.size(), c.expected.size()) << c.why;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].result, c.expected[i].result) << c.why << ", line " << i;
            EXPECT_EQ(got[i].line, c.expected[i].line) << c.why << ", line " << i;
        }
    }
}

TEST(ReadBufferLine, EndOfBufferLeavesLineAndPositionAlone)
{
    char line[16] = "untouched";
    std::size_t position = 2;
    EXPECT_EQ(ReadBufferLine("ab", position, line, sizeof line), -1);
    EXPECT_EQ(position, 2u);
    EXPECT_STREQ(line, "untouched");
}

// A run longer than a line neither stalls the readers that loop until -1 nor is read past: it is
// cut to 511 characters, terminated, and the rest of it is skipped.
TEST(ReadBufferLine, OverlongRunsAreCutAndPassed)
{
    std::string buffer = std::string(600, 'x') + "\r\nnext\n" + std::string(5000, 'y');
    std::vector<LineRead> got = ReadAll(buffer);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].result, 512);
    EXPECT_EQ(got[0].line, std::string(511, 'x'));
    EXPECT_EQ(got[1].line, "next");
    EXPECT_EQ(got[2].result, 511);
    EXPECT_EQ(got[3].result, -1);
    // Exactly 511 characters fit whole.
    got = ReadAll(std::string(511, 'z') + "\n");
    EXPECT_EQ(got[0].line.size(), 511u);
    EXPECT_EQ(got[0].result, 511);
}

TEST(AppendText, BoundedBufferStaysTerminated)
{
    char buffer[8];
    std::size_t offset = 0;
    EXPECT_TRUE(AppendText(buffer, sizeof buffer, offset, "abc"));
    EXPECT_TRUE(AppendText(buffer, sizeof buffer, offset, "def"));
    EXPECT_EQ(offset, 6u);
    EXPECT_FALSE(AppendText(buffer, sizeof buffer, offset, "ghij"));  // one more fits, then full
    EXPECT_EQ(offset, 7u);
    EXPECT_STREQ(buffer, "abcdefg");
    EXPECT_FALSE(AppendText(buffer, sizeof buffer, offset, "k"));
    EXPECT_STREQ(buffer, "abcdefg");
    std::string out;
    AppendText(out, "ab");
    AppendText(out, "cd");
    EXPECT_EQ(out, "abcd");
}

TEST(JoinPath, NoSeparatorIsAdded)
{
    EXPECT_EQ(JoinPath("/home/u/work/", "korvane.wel"), "/home/u/work/korvane.wel");
    EXPECT_EQ(JoinPath("/home/u/work", "korvane.wel"), "/home/u/workkorvane.wel");
    // Long folders are kept whole.
    std::string folder = "/" + std::string(700, 'f') + "/";
    EXPECT_EQ(JoinPath(folder, "a.txt").size(), folder.size() + 5);
}

TEST(StringHelpers, CleanUps)
{
    char text[64] = "a,b,c";
    CutAtComma(text);
    EXPECT_STREQ(text, "a");

    std::strcpy(text, "c:\\\\data\\\\x");
    EXPECT_EQ(UnescapeBackslashes(text), 2);
    EXPECT_STREQ(text, "c:\\data\\x");
    std::string path = "c:\\data\\x";
    EXPECT_EQ(EscapeBackslashes(path), 2);
    EXPECT_EQ(path, "c:\\\\data\\\\x");
    EXPECT_EQ(UnescapeBackslashes(path), 2);
    EXPECT_EQ(path, "c:\\data\\x");
    // A path longer than any work buffer doubles without overrunning.
    std::string longPath(400, '\\');
    EXPECT_EQ(EscapeBackslashes(longPath), 400);
    EXPECT_EQ(longPath.size(), 800u);

    std::strcpy(text, "a-b-c");
    SubstituteChar(text, '-', '+');
    EXPECT_STREQ(text, "a+b+c");
    EXPECT_EQ(ReplaceChar(text, '+', '_'), 1);
    EXPECT_STREQ(text, "a_b_c");
    std::string huge(32001, '+');
    EXPECT_EQ(ReplaceChar(huge.data(), '+', '_'), 0);
    EXPECT_EQ(huge[0], '+');

    std::strcpy(text, "\"quoted\" name");
    StripChars(text, "\" ");
    EXPECT_STREQ(text, "quotedname");
    EXPECT_STREQ(FindSubstring("WELLNAME abc", "abc"), "abc");
    EXPECT_EQ(FindSubstring("WELLNAME", "xyz"), nullptr);
}

TEST(StringHelpers, TrimAndPad)
{
    char text[32] = "   name   ";
    EXPECT_STREQ(TrimSpaces(text), "name");
    char shortText[8] = "a    ";
    EXPECT_STREQ(TrimSpaces(shortText), "a ");  // the first two characters stay
    char blank[8] = "   ";
    EXPECT_STREQ(TrimSpaces(blank), "");

    char pad[16] = "ab";
    PadSpaces(pad, 6, 10);
    EXPECT_STREQ(pad, "ab    ");
    PadSpaces(pad, 12, 8);
    EXPECT_STREQ(pad, "ab      ");
    PadSpaces(pad, 3, 10);  // already longer
    EXPECT_STREQ(pad, "ab      ");
}

TEST(StringHelpers, CountWordsUpToFive)
{
    EXPECT_EQ(CountWords(""), 0);
    EXPECT_EQ(CountWords("  one  two\tthree "), 3);
    EXPECT_EQ(CountWords("1 2 3 4 5 6 7"), 5);
}

TEST(StringHelpers, CopyNameCutsAndTerminates)
{
    char field[8];
    std::memset(field, 'Z', sizeof field);
    CopyName(field, sizeof field, "a very long name");
    EXPECT_STREQ(field, "a very ");
    CopyName(field, sizeof field, "ab");
    EXPECT_STREQ(field, "ab");
    EXPECT_EQ(field[7], '\0');
}

TEST(StringHelpers, JoinContinuedLine)
{
    TempFolder folder;
    folder.write("vfp.txt", "  4 5 6\r\n" + std::string(300, 'q') + "\nafter\n");
    std::FILE* file = std::fopen((folder.path() + "vfp.txt").c_str(), "r");
    ASSERT_NE(file, nullptr);
    std::string line = "1 2 3 > comment";
    EXPECT_TRUE(JoinContinuedLine(file, line, '>'));
    EXPECT_EQ(line, "1 2 3   4 5 6");
    std::string plain = "no marker";
    EXPECT_FALSE(JoinContinuedLine(file, plain, '>'));
    EXPECT_EQ(plain, "no marker");
    std::string longer = "x>";
    EXPECT_TRUE(JoinContinuedLine(file, longer, '>'));
    EXPECT_EQ(longer.size(), 1u + 255u);  // at most 255 characters of the next line
    char rest[16] = "";
    ASSERT_NE(std::fgets(rest, sizeof rest, file), nullptr);
    EXPECT_STREQ(rest, "after\n");
    std::fclose(file);
}

TEST(StringHelpers, DateTimeTextShape)
{
    std::string text = DateTimeText();
    ASSERT_EQ(text.size(), 19u) << text;  // "MM/DD/YY : HH:MM:SS"
    EXPECT_EQ(text[2], '/');
    EXPECT_EQ(text.substr(8, 3), " : ");
    EXPECT_EQ(text[13], ':');
}

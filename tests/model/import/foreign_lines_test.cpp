// The fields of a foreign record line: the piece after the n-th separator (a run of separators
// counting as one), the number or word that begins it, names cut to a name field, and numbers
// written so that they read back unchanged.
#include "model/files/foreign_lines.h"
#include "model/files/line_scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

// A run of separators counts as one, a leading separator counts as the first, and the last piece
// runs to the end of the line. Asking past the last separator gives no piece.
TEST(ForeignFields, PieceAfterTheNthSeparator)
{
    struct Case {
        const char* line;
        char separator;
        int n;
        std::optional<std::string> piece;
        const char* why;
    } cases[] = {
        {"LINK NAME=L1, FROM=W1, TO=J1", '=', 1, "L1, FROM", "up to the next separator"},
        {"LINK NAME=L1, FROM=W1, TO= J1", '=', 3, " J1", "the last piece runs to the end"},
        {"LINK NAME=L1, FROM=W1, TO=J1", '=', 4, std::nullopt, "fewer separators than asked for"},
        {"A==B=C", '=', 1, "B", "a run of separators is one"},
        {"A==B=C", '=', 2, "C", "and counts once"},
        {"=X=Y", '=', 1, "X", "a leading separator is the first"},
        {" DATA / CUM / GCUM 1500", '/', 2, " GCUM 1500", "another separator"},
        {"A=", '=', 1, "", "an empty last piece"},
    };
    // An absent piece and an empty piece are told apart: "A=" gives an empty piece, not none.
    for (const Case& c : cases) {
        const std::optional<std::string_view> piece = PieceAfter(c.line, c.separator, c.n);
        ASSERT_EQ(piece.has_value(), c.piece.has_value()) << c.why;
        if (piece) {
            EXPECT_EQ(std::string(*piece), *c.piece) << c.why;
        }
    }
}

// A number must begin its piece. Empty pieces, missing pieces and nan give no value.
TEST(ForeignFields, NumbersAndWordsBeginTheirPiece)
{
    EXPECT_EQ(NumberAfter(" XY=100.5, Y=-2E3", '=', 1), 100.5f);
    EXPECT_EQ(NumberAfter(" XY=100.5, Y=-2E3", '=', 2), -2000.0f);
    EXPECT_EQ(NumberAfter(" XY=, Y=3", '=', 1), std::nullopt);  // the piece holds no number
    EXPECT_EQ(NumberAfter("PIPE", '=', 2), std::nullopt);
    EXPECT_EQ(NumberAfter("X=nan", '=', 1), std::nullopt);  // no number the model can hold
    // TextAfter keeps the part after the first '='. Its second comma piece, " 0.8 / MMSCF", begins
    // with 0.8.
    EXPECT_EQ(NumberAfter(std::string(TextAfter(" PARAM=1, 8.0E-05, 0.8 / MMSCF", '=')), ',', 2), 0.8f);

    EXPECT_EQ(WordAfter("LINK NAME=L1, FROM=W1, TO=J1", '=', 2), "W1");
    EXPECT_EQ(WordAfter("LINK NAME=L1, FROM=W1,TO=J1", '=', 3), "J1");
    EXPECT_EQ(WordAfter("LINK NAME=L1", '=', 3), "");
    EXPECT_TRUE(TextAfter("NO SEPARATOR", '=').empty());
}

// A name is the first word after leading blanks, ending at a blank or a comma, and is cut to 31
// characters.
TEST(ForeignFields, NamesAreOneWordCutToTheField)
{
    EXPECT_EQ(ImportedName("  SALES, PRES=800"), "SALES");
    EXPECT_EQ(ImportedName("TWO WORDS"), "TWO");
    EXPECT_EQ(ImportedName(""), "");
    const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    EXPECT_EQ(ImportedName(longName), longName.substr(0, 31));
}

// Leading blanks and tabs are skipped, but the spacing inside the keyword must match exactly.
TEST(ForeignFields, RecordStartsMayBeIndented)
{
    EXPECT_TRUE(BeginsWith(" ARRAY, 5000", "ARRAY"));
    EXPECT_TRUE(BeginsWith("\tSOURCE NAME=W1", "SOURCE NAME="));
    EXPECT_FALSE(BeginsWith("SOURCE  NAME=W1", "SOURCE NAME="));
}

// For each value, the line KeywordLine writes is scanned back, and the float must come back
// exactly equal, small, fractional and negative values alike.
TEST(ForeignFields, ComposedNumbersReadBackUnchanged)
{
    for (float value : {0.07316f, 7.316e-05f, 6.065f, 1.0f / 3.0f, 123456.789f, -0.565f}) {
        float read = 0.0f;
        ASSERT_EQ(ScanLine(KeywordLine("CFACTOR", value).c_str(), "%*s %f", &read), 1);
        EXPECT_EQ(read, value);
    }
}

}  // namespace

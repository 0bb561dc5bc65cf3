// The chart settings file: every setting read back as written, and a file of another kind or with
// bad values never applied wrongly.
#include "reports/plot/chart_settings.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartSettingsFile, RoundTripsEverySetting)
{
    TempFolder folder;
    // The first case is the default settings; the others vary every field.
    const ChartSettings cases[] = {
        {},
        {false, LegendSide::Bottom, false, true, 1},
        {true, LegendSide::Left, true, false, 4},
        {true, LegendSide::Top, false, false, 3},
    };
    for (const ChartSettings& settings : cases) {
        // The text form is checked apart from the file, so a failure points at either the parser
        // or the writer.
        EXPECT_EQ(ParseChartSettings(ChartSettingsText(settings)), settings);
        ASSERT_TRUE(WriteChartSettings(folder.path() + "krvn.cht", settings));
        EXPECT_EQ(ReadChartSettings(folder.path() + "krvn.cht"), settings);
    }
    // Each write replaces the file, so it holds only the last case, field by field in the order of
    // its braces.
    EXPECT_EQ(folder.read("krvn.cht"),
              "Korvane chart settings 1\nlegend=1\nlegendSide=top\ngrid=0\nmarkers=0\nlineWidth=3\n");
}

TEST(ChartSettingsFile, AFileOfAnotherKindIsNotAppliedAndBadValuesKeepTheirDefaults)
{
    // Empty text and a file with a different first line both give no settings.
    EXPECT_FALSE(ParseChartSettings(""));
    EXPECT_FALSE(ParseChartSettings("CFX template\nlegend=0\n"));
    EXPECT_FALSE(ReadChartSettings("/nonexistent/krvn.cht"));
    // The parser accepts CRLF line ends and spaces around '='. Only legend = 0 is applied; the bad
    // or unknown values keep their defaults.
    const std::optional<ChartSettings> read = ParseChartSettings(
        "Korvane chart settings 1\r\nlegend = 0\r\nlineWidth=9\r\nlegendSide=middle\r\ncolour=red\r\nmarkers=yes\r\n");
    ASSERT_TRUE(read);
    ChartSettings expected;
    expected.legend = false;
    EXPECT_EQ(*read, expected);
}

}  // namespace

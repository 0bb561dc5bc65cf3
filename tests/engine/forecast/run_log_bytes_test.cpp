// The run logs of both examples, byte for byte, against logs kept from a run of the same steps:
// the rows are formatted for speed (numbers without printf, rows straight into the step's write
// buffer), and none of that may change a byte the reports read. The steps are a year of months, a
// step back and the month again, then two one-year steps (run in monthly sub-steps), so the time-0
// rows, calendar months, sub-steps and a rewind all show.
//
// The kept logs live in tests/data/run_logs/<project>/. To make them afresh from a build that is
// known to be right, run this test with KORVANE_WRITE_RUN_LOG_FIXTURES=1 set.
#include "tests/engine/forecast/forecast_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

std::string FixtureFolder(const std::string& project)
{
    return std::string(KORVANE_TEST_DATA) + "/run_logs/" + project.substr(0, project.find('.')) + "/";
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where two texts first differ, with the row around it, for a failure that can be read.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const std::size_t from = at >= 80 ? at - 80 : 0;
    std::ostringstream text;
    text << "sizes " << expected.size() << " and " << actual.size() << ", first difference at byte " << at
         << "\n expected: " << expected.substr(from, 160) << "\n actual:   " << actual.substr(from, 160);
    return text.str();
}

class RunLogBytesTest : public ForecastTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RunLogBytesTest, LogsAreTheKeptLogsByteForByte)
{
    const std::string project = GetParam();
    ASSERT_EQ(open(ExampleProject(project)), 0);
    g_StepUnitDays = MonthStepDays;
    for (int month = 1; month <= 12; ++month)
        step(g_StepUnitDays);
    step(-1.0f);  // undo the twelfth month and run it again
    step(g_StepUnitDays);
    for (int year = 2; year <= 3; ++year)
        step(12.0f * g_StepUnitDays);

    std::vector<std::string> names = {RunLogFileName(RunLog::Well), RunLogFileName(RunLog::Reservoir),
                                      RunLogFileName(RunLog::Balance), RunLogFileName(RunLog::Composition)};
    for (int level = 1; level <= kNodeLogFiles; ++level)
        names.push_back(RunLogFileName(RunLog::Node, level));

    const std::string kept = FixtureFolder(project);
    if (std::getenv("KORVANE_WRITE_RUN_LOG_FIXTURES")) {
        std::filesystem::create_directories(kept);
        for (const std::string& name : names)
            std::ofstream(kept + name, std::ios::binary) << folder.read(name);
        GTEST_SKIP() << "kept logs written to " << kept;
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(kept + name)) << "no kept log " << kept + name;
        const std::string expected = ReadFile(kept + name);
        const std::string actual = folder.read(name);
        EXPECT_TRUE(expected == actual) << FirstDifference(expected, actual);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, RunLogBytesTest, ::testing::Values("minimal.pro", "brackwater_field.pro"));

}  // namespace

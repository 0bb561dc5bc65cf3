// Two years of monthly steps of each example and of a project whose wells are all on the tubing
// model write run logs byte for byte the same as the ones kept under tests/data/run_logs/monthly:
// a change meant to make the forecast faster without changing it must leave every row as it was.
// KORVANE_WRITE_RUN_LOGS=1 writes the kept logs afresh instead (only when a change of results is
// intended).
#include "engine/logs/cumulative_companions.h"
#include "tests/engine/forecast/forecast_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

constexpr int kMonths = 24;

struct LoggedProject {
    const char* path;  // under tests/data
    const char* logs;  // folder of the kept logs under tests/data/run_logs/monthly
};

// The companions of the model's cumulatives are binary records of this machine's doubles, written
// beside the logs for the reports: they are not kept (the reports' own tests hold them to the model).
std::set<std::string> LogNames(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().stem() == "korvane" && !IsCumulativeCompanionFileName(entry.path().filename().string()))
            names.insert(entry.path().filename().string());
    return names;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RunLogFixtureTest : public ForecastTest, public ::testing::WithParamInterface<LoggedProject> {};

TEST_P(RunLogFixtureTest, LogsMatchTheKeptOnes)
{
    const std::string data = KORVANE_TEST_DATA;
    ASSERT_EQ(open(data + "/" + GetParam().path), 0);
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month < kMonths; ++month)
        step(g_StepUnitDays);
    CloseRunLogs();

    const std::string kept = data + "/run_logs/monthly/" + GetParam().logs + "/";
    const std::set<std::string> written = LogNames(folder.path());
    ASSERT_FALSE(written.empty());
    if (const char* update = std::getenv("KORVANE_WRITE_RUN_LOGS"); update && std::string(update) == "1") {
        std::filesystem::remove_all(kept);
        std::filesystem::create_directories(kept);
        for (const std::string& name : written)
            std::filesystem::copy_file(folder.path() + name, kept + name);
        GTEST_SKIP() << "kept logs written to " << kept;
    }
    ASSERT_EQ(written, LogNames(kept));
    for (const std::string& name : written) {
        const std::string now = folder.read(name);
        const std::string before = ReadFile(kept + name);
        ASSERT_EQ(now.size(), before.size()) << name;
        // The first differing row says more than two megabytes of text would.
        const auto [a, b] = std::mismatch(now.begin(), now.end(), before.begin());
        if (a != now.end()) {
            const std::size_t at = static_cast<std::size_t>(a - now.begin());
            const std::size_t start = now.rfind('\n', at) == std::string::npos ? 0 : now.rfind('\n', at) + 1;
            ADD_FAILURE() << name << " differs at byte " << at
                          << "\nnow:    " << now.substr(start, now.find('\n', at) - start)
                          << "\nbefore: " << before.substr(start, before.find('\n', at) - start);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, RunLogFixtureTest,
                         ::testing::Values(LoggedProject{"../../examples/minimal.pro", "minimal"},
                                           LoggedProject{"../../examples/brackwater_field.pro", "brackwater_field"},
                                           LoggedProject{"projects/tubing_wells.pro", "tubing_wells"}),
                         [](const auto& info) { return std::string(info.param.logs); });

}  // namespace

// The restart project file: writing it leaves the run in memory as it was (the model, the dates
// and the run logs go on as if it had never been written), and the file, opened and stepped,
// starts on the forecast's date with the cumulatives reached as its cumulatives to date.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/engine/forecast/model_image.h"
#include "tests/engine/forecast/run_log_sets.h"

#include "model/commands/restart_file.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kMonths = 12;

// What a year on shows of the reservoirs and the clock.
struct Reached {
    std::string date;
    float time = 0.0f;
    std::vector<float> cumGas, cumOil, pressure;
};

class RestartFileTest : public ForecastTest {
protected:
    void months(int n)
    {
        for (int month = 0; month < n; ++month)
            step(g_StepUnitDays);
    }

    static Reached reached()
    {
        Reached r;
        UpdateCurrentDate(g_CurrentTime);
        r.date = g_CurrentDateText;
        r.time = g_CurrentTime;
        for (int res = 0; res < g_ReservoirCount; ++res) {
            r.cumGas.push_back(g_ReservoirBlock->cumGas[res]);
            r.cumOil.push_back(g_ReservoirBlock->cumOil[res]);
            r.pressure.push_back(g_ReservoirBlock->currentPressure[res]);
        }
        return r;
    }

    std::string restartPath() const { return folder.path() + "restart.pro"; }
};

TEST_F(RestartFileTest, WritingItLeavesTheRunAsItWas)
{
    for (const char* name : {"minimal.pro", "brackwater_field.pro"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(open(ExampleProject(name)), 0);
        months(kMonths);
        const std::string project = g_ProjectPath;
        const std::string startDate = g_StartDate;
        const ModelImage before = ModelImage::Take();
        ASSERT_TRUE(WriteRestartProjectFile(restartPath()));
        EXPECT_EQ(ModelImage::Take().firstDifference(before), "");
        EXPECT_EQ(g_StartDate, startDate);
        EXPECT_EQ(g_ProjectPath, project);
        EXPECT_EQ(ui.boxes().size(), 0u);
        months(kMonths);
        const Reached withRestart = reached();
        const RunLogSet logsWithRestart = ReadRunLogs(folder);

        ASSERT_EQ(open(ExampleProject(name)), 0);
        months(2 * kMonths);
        const Reached without = reached();
        EXPECT_EQ(withRestart.date, without.date);
        EXPECT_EQ(withRestart.time, without.time);
        EXPECT_EQ(withRestart.cumGas, without.cumGas);
        EXPECT_EQ(withRestart.cumOil, without.cumOil);
        EXPECT_EQ(withRestart.pressure, without.pressure);
        ExpectSameRunLogs(ReadRunLogs(folder), logsWithRestart);
    }
}

// The file is the project as the forecast left it: opened, its clock starts at 0 on the date the
// forecast had reached, with the gas and oil produced by then as its cumulatives to date, and a
// year of its steps ends on the date two years of the first run reach.
TEST_F(RestartFileTest, OpenedItStartsOnTheForecastDate)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    months(kMonths);
    const Reached atRestart = reached();
    ASSERT_GT(atRestart.cumGas[0], 0.0f);
    ASSERT_TRUE(WriteRestartProjectFile(restartPath()));
    months(kMonths);
    const Reached twoYears = reached();

    ASSERT_EQ(open(restartPath()), 0);
    EXPECT_EQ(g_CurrentTime, 0.0f);
    EXPECT_EQ(g_StartDate, atRestart.date);
    // The file holds them to three decimals.
    EXPECT_NEAR(g_ReservoirBlock->cumGasToDate[0], atRestart.cumGas[0], 0.001f);
    EXPECT_NEAR(g_ReservoirBlock->cumOilToDate[0], atRestart.cumOil[0], 0.001f);
    months(kMonths);
    EXPECT_EQ(reached().date, twoYears.date);
}

// A file that cannot be written is said, the old file kept, and the run goes on untouched.
TEST_F(RestartFileTest, AFailedWriteIsSaidAndKeepsTheOldFile)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    months(1);
    folder.write("restart.pro", "kept");
    std::filesystem::permissions(restartPath(), std::filesystem::perms::owner_read);
    const ModelImage before = ModelImage::Take();
    EXPECT_FALSE(WriteRestartProjectFile(restartPath()));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "SaveData Error");
    EXPECT_EQ(ui.boxes()[0].text,
              "The restart project file could not be saved to\r\n" + restartPath()
                  + "\r\nthe file is read-only.\r\nThe file on disk is as it was. Please select another.");
    EXPECT_EQ(folder.read("restart.pro"), "kept");
    EXPECT_EQ(ModelImage::Take().firstDifference(before), "");
}

}  // namespace

// The New command without a window: the smallest project, with no file, solved as an opened
// project is, so that its opening is settled and its time-0 rows are in the run logs.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/commands/new_project.h"
#include "model/listings/text_windows_export.h"
#include "tests/engine/forecast/run_log_sets.h"

namespace {

class NewProjectTest : public ForecastTest {};

TEST_F(NewProjectTest, IsTheSmallestProjectWithNoFileAndASettledOpening)
{
    g_ProjectPath = folder.path() + "earlier.pro";
    g_ProjectSaved = 0;
    NewProjectCommand();
    EXPECT_EQ(g_ProjectPath, "");
    EXPECT_EQ(g_ProjectSaved, 1);
    EXPECT_EQ(g_StartDate, kNewProjectStartDate);
    EXPECT_EQ(g_WellCount, 1);
    EXPECT_EQ(g_ReservoirCount, 1);
    EXPECT_EQ(g_NodeCounts[1], 2);
    EXPECT_EQ(g_NodeCounts[2], 1);
    EXPECT_EQ(g_WellBlock->deliverabilityModel[0], 1);
    EXPECT_GT(g_WellBlock->gasRate[0], 0.0f);

    // Settled: the time-0 rows are written, and a re-solve at time 0 changes nothing shown.
    const RunLogSet logs = ReadRunLogs(folder);
    const std::string& wells = logs.at("korvane.owl");
    EXPECT_EQ(wells.size(), static_cast<std::size_t>(kWellLogHeaderBytes + kWellLogRowBytes));
    const std::string listings = TextWindowsExport();
    step(0.0f);
    ExpectSameRunLogs(logs, ReadRunLogs(folder));
    EXPECT_EQ(TextWindowsExport(), listings);
}

}  // namespace

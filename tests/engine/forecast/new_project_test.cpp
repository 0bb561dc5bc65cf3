// The New command without a window: the smallest project, with no file, solved as an opened
// project is, so that its opening is settled and its time-0 rows are in the run logs.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/commands/new_project.h"
#include "model/listings/text_windows_export.h"
#include "tests/engine/forecast/run_log_sets.h"

#include <cmath>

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
    EXPECT_EQ(g_WellBlock->grphData[0], 1) << "the well has its place on the production plot";
    EXPECT_GT(g_WellBlock->gasRate[0], 0.0f);

    // The items stand apart on the diagram, each clear of the others' labels (nodes added one by
    // one stand a few pixels apart).
    struct Item {
        const char* what;
        float x, y;
    };
    const Item items[] = {
        {"reservoir", g_ReservoirBlock->x[0], g_ReservoirBlock->y[0]},
        {"well", g_WellBlock->x[0], g_WellBlock->y[0]},
        {"first level-1 node", g_NodeBlocks[1]->x[0], g_NodeBlocks[1]->y[0]},
        {"second level-1 node", g_NodeBlocks[1]->x[1], g_NodeBlocks[1]->y[1]},
        {"level-2 node", g_NodeBlocks[2]->x[0], g_NodeBlocks[2]->y[0]},
    };
    constexpr float kApart = 0.1f;  // a tenth of the diagram's side
    for (const Item& a : items) {
        EXPECT_TRUE(a.x >= 0.0f && a.x <= 1.0f && a.y >= 0.0f && a.y <= 1.0f) << a.what << " is off the diagram";
        for (const Item& b : items) {
            if (&a < &b) {
                EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), kApart) << a.what << " and " << b.what;
            }
        }
    }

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

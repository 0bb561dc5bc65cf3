// The largest project the blocks hold reads without a message, fills every block to its capacity,
// and saves, reads and saves again to the same bytes, the second read restoring every field.
#include "model/store/node_type_data.h"
#include "tests/model/files/model_invariants.h"
#include "tests/model/files/project_file_fixture.h"
#include "tests/model/files/store_snapshot.h"
#include "tools/make_largest_project.h"

namespace {

using GeneratedProjectTest = ProjectFileTest;

TEST_F(GeneratedProjectTest, LargestProjectRoundTrips)
{
    LargestProjectSize size;  // every count at its capacity; fewer curves keep the sanitizer run short
    size.nodeCurves = 1;
    size.wellCurves = 2;
    size.lineLoops = true;  // every node type
    ASSERT_EQ(readText(MakeLargestProject(size)), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(g_WellCount, 300);
    EXPECT_EQ(g_ReservoirCount, 200);
    EXPECT_EQ(g_LevelCount, 19);
    for (int level = 1; level <= 19; ++level)
        EXPECT_EQ(g_NodeCounts[level], 300) << level;
    EXPECT_EQ(CheckModelInvariants(), "");
    EXPECT_EQ(g_WellBlock->completion[10].zone[10], 20);  // eleven reservoirs
    EXPECT_EQ(g_DevelopQueue.entryCount, 20);
    EXPECT_EQ(g_ProjectHeader->titleLineCount, 10);
    EXPECT_EQ(g_AllocationTable->rowCount, 30);
    EXPECT_EQ(g_NodeCurveMain[19]->pointCount[0][0], 15);

    const StoreSnapshot firstRead = StoreSnapshot::Take();
    const std::string first = ComposeProjectText();
    folder.write("first.pro", first);
    ASSERT_EQ(readPath(folder.path() + "first.pro"), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(SnapshotDifferences(firstRead, StoreSnapshot::Take()), "");
    EXPECT_EQ(ComposeProjectText(), first);
}

}  // namespace

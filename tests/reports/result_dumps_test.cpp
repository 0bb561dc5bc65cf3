// The result dumps' files, with a report writer that writes each report as one line naming its
// subject and level: which reports reach which file, and what the user is told.
#include "reports/converters/result_dumps.h"

#include "model/store/model_state.h"
#include "platform/recording_ui_services.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

class ResultDumpsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::copy(std::begin(g_NodeCounts), std::end(g_NodeCounts), std::begin(m_nodeCounts));
        m_levels = g_LevelCount;
        m_wells = g_WellCount;
        m_reservoirs = g_ReservoirCount;
        std::fill(std::begin(g_NodeCounts), std::end(g_NodeCounts), 0);
        g_WellCount = 2;
        g_ReservoirCount = 1;
    }
    void TearDown() override
    {
        SetTextReportWriter(nullptr);
        std::copy(std::begin(m_nodeCounts), std::end(m_nodeCounts), std::begin(g_NodeCounts));
        g_LevelCount = m_levels;
        g_WellCount = m_wells;
        g_ReservoirCount = m_reservoirs;
    }

    // A writer that writes "<subject> <level> <items>" and fails where `fails` says.
    static void installWriter(std::function<bool(const TextReportRequest&)> fails = {})
    {
        SetTextReportWriter([fails](const TextReportRequest& request) {
            if (fails && fails(request))
                return false;
            std::ofstream(request.path, std::ios::binary | std::ios::trunc)
                << static_cast<int>(request.subject) << " " << request.level << " " << request.items.size() << "\n";
            return true;
        });
    }

    bool toldSuccess() const
    {
        return std::any_of(ui.boxes().begin(), ui.boxes().end(),
                           [](const ShownBox& box) { return box.caption == "Korvane Information"; });
    }

    RecordingUiServices ui;
    ScopedUiServices scopedUi{ui};
    TempFolder folder;

private:
    int m_nodeCounts[std::size(g_NodeCounts)] = {};
    int m_levels = 0, m_wells = 0, m_reservoirs = 0;
};

// A network whose level 3 is empty and whose delivery point is on level 4: nodes.txt holds levels
// 1, 2 and 4, in order, and the scratch files are gone.
TEST_F(ResultDumpsTest, EveryLevelHoldingNodesIsDumpedPastAnEmptyOne)
{
    g_LevelCount = 4;
    g_NodeCounts[1] = 3;
    g_NodeCounts[2] = 2;
    g_NodeCounts[4] = 1;
    installWriter();
    ASSERT_TRUE(DumpResults(folder.path()));
    EXPECT_EQ(folder.read("nodes.txt"), "1 1 3\n1 2 2\n1 4 1\n");
    EXPECT_EQ(folder.read("wells.txt"), "0 0 2\n");
    EXPECT_EQ(folder.read("reservoirs.txt"), "2 0 1\n");
    for (const char* scratch : {"nodes1.txt", "nodes2.txt", "nodes3.txt"})
        EXPECT_FALSE(folder.exists(scratch)) << scratch;
    EXPECT_TRUE(toldSuccess());

    // With level 1 empty, the first level that holds nodes starts the file.
    g_NodeCounts[1] = 0;
    ui.clearRecord();
    ASSERT_TRUE(DumpResults(folder.path()));
    EXPECT_EQ(folder.read("nodes.txt"), "1 2 2\n1 4 1\n");
}

// A level that cannot be written ends the dump with its failure and without the success message,
// whichever level it is.
TEST_F(ResultDumpsTest, ADumpThatStopsPartWayNeverSaysItWasSent)
{
    g_LevelCount = 4;
    g_NodeCounts[1] = 3;
    g_NodeCounts[2] = 2;
    g_NodeCounts[4] = 1;
    for (int failing : {1, 2, 4}) {
        SCOPED_TRACE(failing);
        installWriter([failing](const TextReportRequest& request) {
            return request.subject == DumpSubject::Nodes && request.level == failing;
        });
        ui.clearRecord();
        EXPECT_FALSE(DumpResults(folder.path()));
        EXPECT_FALSE(toldSuccess());
        ASSERT_EQ(ui.boxes().size(), 1u);
        EXPECT_TRUE(ui.boxes()[0].text.starts_with("Error opening nodes file")) << ui.boxes()[0].text;
        EXPECT_FALSE(folder.exists("reservoirs.txt"));
    }
}

}  // namespace

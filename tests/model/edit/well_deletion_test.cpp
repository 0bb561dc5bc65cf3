// Deleting wells and reservoirs: every later entry moves down with all its data, every index that
// names one moves with it, and the refusals say what still uses the item.
#include "deletion_fixture.h"

#include "model/edit/deletion.h"
#include "model/store/project_defaults.h"

namespace {

using WellDeletion = DeletionTest;
using ReservoirDeletion = DeletionTest;

TEST_F(WellDeletion, LaterWellsMoveDownWithAllTheirData)
{
    const StoreSnapshot before = StoreSnapshot::Take();
    const auto refs = ReferenceNames();
    ui.queueAnswer(AnswerOk);
    g_CurrentWell = 4;
    g_StepBackDepth = 3;

    ASSERT_TRUE(DeleteWellAt(2, true));
    ExpectOneBox("Are you sure you want to delete well W3", "Warning");
    EXPECT_EQ(ui.boxes()[0].style, BoxOkCancel | BoxIconQuestion);

    EXPECT_EQ(g_WellCount, 4);
    for (int w = 0; w < g_WellCount; ++w) {
        const int from = SlotBefore(w, 2);
        EXPECT_EQ(SlotDifferences(WellBlockFields(), before.wells.get(), g_WellBlock, from, w), "") << w;
        EXPECT_EQ(std::memcmp(&before.wellCurveHead->psep[from], &g_WellCurveHead->psep[w], sizeof(float) * kMaxCurves),
                  0);
        EXPECT_EQ(before.wellCurveHead->curveCount[from], g_WellCurveHead->curveCount[w]);
        EXPECT_EQ(std::memcmp(&before.wellCurveRates->value[from], &g_WellCurveRates->value[w],
                              sizeof g_WellCurveRates->value[w]),
                  0);
        EXPECT_EQ(std::memcmp(&before.wellCurvePressures->value[from], &g_WellCurvePressures->value[w],
                              sizeof g_WellCurvePressures->value[w]),
                  0);
    }
    // The splits that send gas to wells 4 and 5 still name them.
    EXPECT_EQ(ReferenceNames(), WithoutHolder(refs, "well W3"));
    EXPECT_EQ(g_CurrentWell, 3);
    EXPECT_EQ(CheckModelInvariants(), "");
    EXPECT_EQ(g_NetworkChanged, 1);
    EXPECT_EQ(g_ProjectSaved, 0);
    EXPECT_EQ(g_StepBackDepth, 0);
}

TEST_F(WellDeletion, CancelLeavesEverythingAsItWas)
{
    const StoreSnapshot before = StoreSnapshot::Take();
    ui.queueAnswer(AnswerCancel);
    g_CurrentWell = 0;
    EXPECT_FALSE(DeleteWell(1));
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(SnapshotDifferences(before, StoreSnapshot::Take()), "");
}

TEST_F(WellDeletion, AWellASplitSendsGasToIsRefused)
{
    const StoreSnapshot before = StoreSnapshot::Take();
    EXPECT_FALSE(DeleteWellAt(3, true));
    ExpectOneBox("  1 split nodes send gas to this well\nPlease reset them before deleting the well",
                 "Korvane Warning");
    EXPECT_EQ(SnapshotDifferences(before, StoreSnapshot::Take()), "");

    // A split without a diversion table sends nothing: its well may go.
    const ObjectRef sw = Find("SW");
    g_NodeBlocks[sw.level]->splitRows[sw.index] = 0;
    ui.clearRecord();
    EXPECT_TRUE(DeleteWellAt(3, false));
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
}

TEST_F(WellDeletion, TheOnlyWellIsNeverDeleted)
{
    NewProjectData();
    ui.clearRecord();
    g_CurrentWell = 0;
    EXPECT_FALSE(DeleteWell(1));
    ExpectOneBox("Unable to delete last well.\nYou must have at least one well.", "Well Delete Error");
    EXPECT_EQ(g_WellCount, 1);
}

TEST_F(WellDeletion, DeletingTheLastOfTwoLeavesTheOtherWhole)
{
    NewProjectData();
    g_WellCount = 2;
    DefaultWell(1);
    g_WellBlock->cFactor[0] = 0.5f;
    g_WellBlock->cFactor[1] = 0.25f;
    const StoreSnapshot before = StoreSnapshot::Take();

    EXPECT_TRUE(DeleteWellAt(1, false));
    EXPECT_EQ(g_WellCount, 1);
    EXPECT_EQ(SlotDifferences(WellBlockFields(), before.wells.get(), g_WellBlock, 0, 0), "");

    g_WellCount = 2;
    DefaultWell(1);
    g_WellBlock->cFactor[1] = 0.25f;
    const StoreSnapshot two = StoreSnapshot::Take();
    EXPECT_TRUE(DeleteWellAt(0, false));
    EXPECT_EQ(SlotDifferences(WellBlockFields(), two.wells.get(), g_WellBlock, 1, 0), "");
    EXPECT_FLOAT_EQ(g_WellBlock->cFactor[0], 0.25f);
}

TEST_F(WellDeletion, LiftTablesAndTheirFilesMoveWithTheirWellsAndTheDeletedOneIsFreed)
{
    VfpTable* second = AllocWellVfpTable(2);
    VfpTable* fifth = AllocWellVfpTable(4);
    second->datum = 2.0;
    fifth->datum = 5.0;
    const std::string fifthFile = "lift/" + std::string(300, 'f') + ".vfp";
    g_WellVfpFileNames[2] = "second.vfp";
    g_WellVfpFileNames[4] = fifthFile;
    // Well 3 is not sent gas by any split once SW's table is gone.
    const ObjectRef sw = Find("SW");
    g_NodeBlocks[sw.level]->splitRows[sw.index] = 0;

    ASSERT_TRUE(DeleteWellAt(2, false));     // the sanitizer reports its table if it is not freed
    EXPECT_EQ(g_WellVfpTables[2], nullptr);  // well 4 had none
    EXPECT_EQ(g_WellVfpTables[3], fifth);
    EXPECT_EQ(g_WellVfpTables[4], nullptr);  // the spare slot owns nothing
    EXPECT_EQ(g_WellVfpFileNames[2], "");
    EXPECT_EQ(g_WellVfpFileNames[3], fifthFile);
    EXPECT_EQ(g_WellVfpFileNames[4], "");
}

TEST_F(WellDeletion, SelectionStaysOnItsWellOrTheLastOne)
{
    struct Case {
        int selected, deleted, expected;
    };
    for (const Case& c : {Case{4, 2, 3}, Case{1, 2, 1}, Case{2, 2, 2}}) {
        ASSERT_EQ(readPath(TestDataPath("projects/deletion_network.pro")), 0);
        g_NodeBlocks[Find("SW").level]->splitRows[Find("SW").index] = 0;
        g_CurrentWell = c.selected;
        ASSERT_TRUE(DeleteWellAt(c.deleted, false));
        EXPECT_EQ(g_CurrentWell, c.expected) << c.selected;
    }
    // The last well deleted while selected: the new last one is.
    ASSERT_EQ(readPath(TestDataPath("projects/deletion_network.pro")), 0);
    g_NodeBlocks[Find("SX").level]->splitRows[Find("SX").index] = 0;
    g_CurrentWell = 4;
    ASSERT_TRUE(DeleteWellAt(4, false));
    EXPECT_EQ(g_CurrentWell, 3);
}

TEST_F(ReservoirDeletion, AReservoirAWellUsesIsRefusedWithTheCount)
{
    struct Case {
        const char* name;
        int wells;
        const char* why;
    };
    for (const Case& c : {
             Case{"RA", 2, "first reservoir of W1 and W3"},
             Case{"RB", 3, "first of W2 and W5, second connection of W4"},
             Case{"RC", 1, "only a second connection of W2"},
             Case{"RD", 1, "W3 is to be recompleted to it"},
             Case{"RF", 1, "first of W4"},
         }) {
        ui.clearRecord();
        const StoreSnapshot before = StoreSnapshot::Take();
        g_CurrentReservoir = LookupObject(c.name, ObjectReservoir).index;
        EXPECT_FALSE(DeleteReservoir(1)) << c.why;
        ExpectOneBox(FormatText("%3d wells are set to this reservoir\n", c.wells)
                         + "Please reset them before deleting the reservoir",
                     "Korvane Warning");
        EXPECT_EQ(SnapshotDifferences(before, StoreSnapshot::Take()), "") << c.why;
    }
}

TEST_F(ReservoirDeletion, LaterReservoirsMoveDownAndWellsFollowThem)
{
    const StoreSnapshot before = StoreSnapshot::Take();
    const auto refs = ReferenceNames();
    ui.queueAnswer(AnswerOk);
    const int re = LookupObject("RE", ObjectReservoir).index;
    g_CurrentReservoir = 5;

    ASSERT_TRUE(DeleteReservoirAt(re, true));
    ExpectOneBox("Are you sure you want to delete reservoir RE", "Warning");
    EXPECT_EQ(g_ReservoirCount, 5);
    for (int r = 0; r < g_ReservoirCount; ++r)
        EXPECT_EQ(
            SlotDifferences(ReservoirBlockFields(), before.reservoirs.get(), g_ReservoirBlock, SlotBefore(r, re), r),
            "")
            << r;
    // W4's first reservoir RF and its connections kept their reservoirs.
    EXPECT_EQ(ReferenceNames(), refs);
    const int w4 = Find("W4").index;
    EXPECT_EQ(g_WellBlock->firstReservoir[w4], 4);
    EXPECT_EQ(g_WellBlock->completion[w4].zone[0], 4);
    EXPECT_EQ(g_WellBlock->completion[w4].zone[1], 1);
    EXPECT_EQ(g_CurrentReservoir, 4);
    EXPECT_EQ(CheckModelInvariants(), "");
}

TEST_F(ReservoirDeletion, AnUnusedReservoirGoesWithoutAQuestionWhenNoneIsAsked)
{
    NewProjectData();
    g_ReservoirCount = 2;
    DefaultReservoir(1);
    g_CurrentReservoir = 1;
    EXPECT_TRUE(DeleteReservoir(0));
    EXPECT_EQ(g_ReservoirCount, 1);
    EXPECT_EQ(g_CurrentReservoir, 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
}

}  // namespace

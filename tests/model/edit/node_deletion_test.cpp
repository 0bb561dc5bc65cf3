// Deleting nodes: a node anything still sends to, takes from or loops through stays, with a message
// naming where the referrers are; otherwise later nodes move down with their equipment records and
// curves, and every reference to them follows. A deleted and saved project reads back as it was.
#include "deletion_fixture.h"

#include "model/edit/deletion.h"

namespace {

using NodeDeletion = DeletionTest;

std::string Referrers(const std::string& lines) { return lines + "Please reset them before deleting the node"; }

TEST_F(NodeDeletion, ANodeStillNamedIsRefusedWithWhereItIsNamed)
{
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const std::string oneOnLevel1 = "  1 node in level   1 is set to this location\n";
    for (const Case& c : {
             Case{"T1", Referrers("  2 nodes in level   1 are set to this location\n"), "downstream of G1 and G2"},
             Case{"T4", Referrers(oneOnLevel1), "the second outlet of split S1"},
             Case{"T6", Referrers(oneOnLevel1), "the fuel source of the NGL plant"},
             Case{"T7", Referrers(oneOnLevel1), "where the dew-point plant sends its products"},
             Case{"T8", Referrers(oneOnLevel1), "the CO2 receiver"},
             Case{"T9", Referrers(oneOnLevel1), "the liquids receiver"},
             Case{"T10", Referrers(oneOnLevel1), "a jumper's far end"},
             Case{"T11", Referrers(oneOnLevel1), "a line of the line loop"},
             Case{"T5", Referrers(oneOnLevel1 + "  1 node in level   2 is set to this location\n"),
                  "downstream of G4 and the receiver of T3's CO2"},
             Case{"G1", Referrers("  1 well is set to this location\n"), "W1 flows to it"},
             Case{"T13", Referrers("  1 well is set to this location\nAutomatic development follows this node\n"),
                  "W5 flows to it; the contract node"},
             Case{"D0", Referrers(" 15 nodes in level   2 are set to this location\n"), "the terminal of level 2"},
         }) {
        ui.clearRecord();
        const StoreSnapshot before = StoreSnapshot::Take();
        const ObjectRef node = Find(c.name);
        g_CurrentLevel = node.level;
        g_CurrentNode = node.index;
        EXPECT_FALSE(DeleteNode(1)) << c.why;
        ExpectOneBox(c.text, "Korvane Warning");
        EXPECT_EQ(ui.boxes()[0].style, BoxOk | BoxIconWarning);
        EXPECT_EQ(SnapshotDifferences(before, StoreSnapshot::Take()), "") << c.why;
    }
}

// The referrers of level 0 are wells and are called so, not "nodes in level 0".
TEST_F(NodeDeletion, WellsFlowingToTheNodeAreCalledWells)
{
    const ObjectRef g1 = Find("G1");
    for (const char* name : {"W2", "W3"}) {
        const ObjectRef well = Find(name);
        g_WellBlock->flowToLevel[well.index] = g1.level;
        g_WellBlock->flowToNode[well.index] = g1.index;
    }
    g_CurrentLevel = g1.level;
    g_CurrentNode = g1.index;
    EXPECT_FALSE(DeleteNode(1));
    ExpectOneBox(Referrers("  3 wells are set to this location\n"), "Korvane Warning");
}

TEST_F(NodeDeletion, LaterNodesMoveDownAndEveryReferenceFollows)
{
    const StoreSnapshot before = StoreSnapshot::Take();
    const auto refs = ReferenceNames();
    const ObjectRef t3 = Find("T3");
    ASSERT_EQ(t3.level, 2);
    ASSERT_EQ(t3.index, 3);
    ASSERT_EQ(g_NodeBlocks[2]->recordKind[3], NodeCo2Removal);
    ui.queueAnswer(AnswerOk);

    // The sanitizer reports the CO2 record if it is not freed, and a record freed twice.
    ASSERT_TRUE(DeleteNodeAt(2, 3, true));
    ExpectOneBox("Are you sure you want to delete node T3", "Warning");
    EXPECT_EQ(g_NodeCounts[2], 14);
    EXPECT_EQ(ReferenceNames(), WithoutHolder(refs, "node T3"));

    // A reference to node 6 of the level is now to node 5, one to node 3 stays 3.
    const ObjectRef g4 = Find("G4"), g3 = Find("G3");
    EXPECT_EQ(g_NodeBlocks[1]->flowToNode[g4.index], 4);
    EXPECT_EQ(g_NodeBlocks[1]->flowToNode[g3.index], 2);
    // The jumper whose far end was itself still names itself, in its record and its second outlet.
    const NodeBlock& b = *g_NodeBlocks[2];
    EXPECT_EQ(b.record[13]->jumper.farNode, 13);
    EXPECT_EQ(b.secondOutletNode[13], 13);
    EXPECT_EQ(g_ContractNode, 12);

    const std::set<std::string> renumbered = {"flowToLevel", "flowToNode", "secondOutletLevel", "secondOutletNode",
                                              "levelBalance"};
    for (int n = 0; n < g_NodeCounts[2]; ++n) {
        const int from = SlotBefore(n, 3);
        EXPECT_EQ(SlotDifferences(NodeBlockFields(), before.nodes[2].get(), &b, from, n, renumbered), "") << n;
        EXPECT_EQ(b.record[n] != nullptr, before.nodes[2]->record[from] != nullptr);
        if (b.record[n]) {  // past the words that name nodes
            EXPECT_EQ(std::memcmp(&before.records[2][from].word[4], &b.record[n]->word[4], 4 * (kJumperDataWords - 4)),
                      0)
                << n;
        }
        const NodeCurveMain& curves = *g_NodeCurveMain[2];
        EXPECT_EQ(before.nodeCurves[2]->curveCount[from], curves.curveCount[n]);
        EXPECT_EQ(std::memcmp(before.nodeCurves[2]->rate[from], curves.rate[n], sizeof curves.rate[n]), 0);
        EXPECT_EQ(std::memcmp(before.nodeCurvePressures[2]->inletPrs[from], g_NodeCurvePressures[2]->inletPrs[n],
                              sizeof g_NodeCurvePressures[2]->inletPrs[n]),
                  0);
    }
    EXPECT_EQ(CheckModelInvariants(), "");
    EXPECT_EQ(g_NetworkChanged, 1);
    EXPECT_EQ(g_ProjectSaved, 0);
}

TEST_F(NodeDeletion, CancelLeavesEverythingAsItWas)
{
    const StoreSnapshot before = StoreSnapshot::Take();
    ui.queueAnswer(AnswerCancel);
    EXPECT_FALSE(DeleteNodeAt(2, 3, true));
    EXPECT_EQ(SnapshotDifferences(before, StoreSnapshot::Take()), "");
}

TEST_F(NodeDeletion, ADeletedAndSavedProjectReadsBackAsItWas)
{
    ASSERT_TRUE(DeleteWellAt(Find("W3").index, false));
    ASSERT_TRUE(DeleteReservoirAt(LookupObject("RE", ObjectReservoir).index, false));
    ASSERT_TRUE(DeleteNodeAt(2, Find("T3").index, false));
    ASSERT_TRUE(DeleteNodeAt(2, Find("T14").index, false));
    EXPECT_FALSE(DeleteNodeAt(2, Find("T0").index, false));  // S1 .. SX still send to it
    ASSERT_EQ(CheckModelInvariants(), "");
    const StoreSnapshot deleted = StoreSnapshot::Take();

    folder.write("deleted.pro", ComposeProjectText());
    ui.clearRecord();
    ASSERT_EQ(readPath(folder.path() + "deleted.pro"), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(CheckModelInvariants(), "");
    EXPECT_EQ(SnapshotDifferences(deleted, StoreSnapshot::Take()), "");
}

TEST_F(NodeDeletion, TheJumperCountFollowsADeletedJumper)
{
    ASSERT_EQ(g_JumperCount, 2);
    const ObjectRef t14 = Find("T14");
    ASSERT_TRUE(DeleteNodeAt(t14.level, t14.index, false));
    EXPECT_EQ(g_JumperCount, 1);
}

TEST_F(NodeDeletion, UnusedReferencesToTheDeletedNodeAreReset)
{
    // A gathering point keeps the second outlet it had as a split; a line loop a slot past its lines.
    const ObjectRef t0 = Find("T0"), ll = Find("LL");
    g_NodeBlocks[2]->secondOutletLevel[t0.index] = 2;
    g_NodeBlocks[2]->secondOutletNode[t0.index] = 3;
    LineLoopData& loop = g_NodeBlocks[1]->record[ll.index]->lineLoop;
    loop.branchLevel[5] = 2;
    loop.branchNode[5] = 3;
    loop.branchLevel[6] = 2;
    loop.branchNode[6] = 7;

    ASSERT_TRUE(DeleteNodeAt(2, 3, false));
    EXPECT_EQ(g_NodeBlocks[2]->secondOutletLevel[t0.index], 0);
    EXPECT_EQ(g_NodeBlocks[2]->secondOutletNode[t0.index], 0);
    EXPECT_EQ(loop.branchLevel[5], 1);  // its own node, as a new line loop's slots are
    EXPECT_EQ(loop.branchNode[5], ll.index);
    EXPECT_EQ(loop.branchNode[6], 6);
}

TEST_F(NodeDeletion, TheContractNodeRefusesOnlyWhileDevelopmentFollowsIt)
{
    g_ContractLevel = 2;
    g_ContractNode = 3;
    EXPECT_FALSE(DeleteNodeAt(2, 3, false));
    ExpectOneBox("Automatic development follows this node\nPlease reset them before deleting the node",
                 "Korvane Warning");

    g_AutoDevelop = 0;
    EXPECT_TRUE(DeleteNodeAt(2, 3, false));
    EXPECT_EQ(g_ContractLevel, 0);
    EXPECT_EQ(g_ContractNode, 0);
}

TEST_F(NodeDeletion, SelectionsOnTheLevelFollowTheirNodes)
{
    g_CurrentLevel = 2;
    g_CurrentNode = 10;
    g_EditLevel = 2;
    g_EditNode = 14;
    ASSERT_TRUE(DeleteNodeAt(2, 3, false));
    EXPECT_EQ(g_CurrentNode, 9);
    EXPECT_EQ(g_EditNode, 13);

    // A selection on another level stays.
    g_CurrentLevel = 1;
    g_CurrentNode = 10;
    ASSERT_TRUE(DeleteNodeAt(2, Find("T14").index, false));
    EXPECT_EQ(g_CurrentNode, 10);
}

TEST_F(NodeDeletion, NothingHappensForANodeNotInUse)
{
    const StoreSnapshot before = StoreSnapshot::Take();
    for (const auto& [level, node] :
         {std::pair{2, 15}, std::pair{2, -1}, std::pair{0, 0}, std::pair{4, 0}, std::pair{20, 0}})
        EXPECT_FALSE(DeleteNodeAt(level, node, true)) << level << "/" << node;
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(SnapshotDifferences(before, StoreSnapshot::Take()), "");
}

}  // namespace

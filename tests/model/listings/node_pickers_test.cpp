// The node pickers without a control: entries, selection and storing the chosen link.
#include "tests/model/listings/listing_fixture.h"

#include "model/listings/node_pickers.h"

namespace {

// Keeps the entries' texts in their order, so whole picker lists can be compared.
std::vector<std::string> Texts(const std::vector<PickerEntry>& entries)
{
    std::vector<std::string> texts;
    for (const PickerEntry& e : entries)
        texts.push_back(e.text);
    return texts;
}

using Names = std::vector<std::string>;

TEST_F(ListingTest, ItemDataIsTheLevelShiftedOverTheNode)
{
    // The level is put above the node's 16 bits: 3 << 16 = 196608, plus 7 gives 196615.
    EXPECT_EQ(NodeItemData(3, 7), 196615);
    EXPECT_EQ(NodeOfItemData(196615), (PickedNode{3, 7}));
    EXPECT_EQ(NodeOfItemData(0), (PickedNode{0, 0})) << "\"<none>\"";
}

TEST_F(ListingTest, PickersListLevelsInOrderWithTheOptionalNone)
{
    EXPECT_EQ(Texts(NodePickerEntries(-1, -1, false)), (Names{"N1", "N2", "P1", "S1"}));
    const std::vector<PickerEntry> downstream = DownstreamPickerEntries(1, 0);
    EXPECT_EQ(Texts(downstream), (Names{"<none>", "N2", "P1", "S1"})) << "the node itself is left out";
    EXPECT_EQ(downstream[0].data, 0);
    EXPECT_EQ(downstream[2].data, NodeItemData(2, 0));
    // Leaving out N2 shortens the list by one instead of leaving a gap.
    EXPECT_EQ(Texts(NodePickerEntries(1, 1, false)), (Names{"N1", "P1", "S1"}))
        << "excluding the last node of a level adds nothing in its place";
}

TEST_F(ListingTest, AnEmptyLevelEndsTheNodePickerButNotTheAllNodesOne)
{
    // With level 2 empty, the node picker stops after level 1 and never gets to S1; the all-nodes
    // picker skips the empty level and goes on.
    g_NodeCounts[2] = 0;
    EXPECT_EQ(Texts(NodePickerEntries(-1, -1, true)), (Names{"<none>", "N1", "N2"}));
    EXPECT_EQ(Texts(AllNodesPickerEntries()), (Names{"N1", "N2", "S1"}));
}

TEST_F(ListingTest, SelectingFindsTheNodesEntryOrNone)
{
    const std::vector<PickerEntry> entries = DownstreamPickerEntries(1, 0);
    // The index is optional: N1 (level 1, node 0) was left out of these entries, so it gives no
    // selection at all rather than index 0.
    EXPECT_EQ(PickerIndexOf(entries, 2, 0), 2);
    EXPECT_EQ(PickerIndexOf(entries, 0, 0), 0);
    EXPECT_FALSE(PickerIndexOf(entries, 1, 0)) << "a node not in the control: no selection";
    EXPECT_FALSE(PickerIndexOf(entries, -1, 0)) << "level -1 selects nothing";

    EXPECT_EQ(PickedNodeAt(entries, 2), (PickedNode{2, 0}));
    EXPECT_EQ(PickedNodeAt(entries, std::nullopt), (PickedNode{0, 0})) << "nothing selected";
    EXPECT_EQ(PickedNodeAt(entries, 9), (PickedNode{0, 0}));

    const std::vector<PickerEntry> all = AllNodesPickerEntries();
    EXPECT_EQ(WellPickerIndex(all, 1), 1) << "W2 flows to N2";
    g_WellBlock->flowToLevel[1] = 0;
    g_WellBlock->flowToNode[1] = 0;
    EXPECT_FALSE(WellPickerIndex(all, 1)) << "an unlinked well selects nothing when \"<none>\" is not offered";
    EXPECT_EQ(WellPickerIndex(NodePickerEntries(-1, -1, true), 1), 0) << "and \"<none>\" when it is";
}

TEST_F(ListingTest, StoringThePickedNodeLinksOrUnlinks)
{
    WellBlock& w = *g_WellBlock;
    EXPECT_TRUE(StoreWellNode(0, {3, 0}));
    EXPECT_EQ(w.flowToLevel[0], 3);
    EXPECT_EQ(w.flowToNode[0], 0);
    EXPECT_TRUE(StoreWellNode(0, {0, 0}));
    EXPECT_EQ(w.flowToLevel[0], 0) << "\"<none>\" for a well stores level 0 and node 0";
    EXPECT_EQ(w.flowToNode[0], 0);
    // Level 1 has no node 9, so the store returns false and the earlier link stays.
    EXPECT_FALSE(StoreWellNode(0, {1, 9}));
    EXPECT_EQ(w.flowToLevel[0], 0) << "a node not in use leaves the old link";
    EXPECT_FALSE(StoreWellNode(7, {1, 0})) << "a well not in use";

    NodeBlock& l1 = *g_NodeBlocks[1];
    EXPECT_TRUE(StoreNodeDownstream(1, 0, {3, 0}));
    EXPECT_EQ(l1.flowToLevel[0], 3);
    // Choosing N1 as its own downstream node is refused, and its level stays 3.
    EXPECT_FALSE(StoreNodeDownstream(1, 0, {1, 0})) << "a node never flows to itself";
    EXPECT_EQ(l1.flowToLevel[0], 3);
    EXPECT_TRUE(StoreNodeDownstream(1, 0, {0, 0}));
    EXPECT_EQ(l1.flowToLevel[0], 0);
}

}  // namespace

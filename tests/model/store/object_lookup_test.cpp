#include "store_fixture.h"

#include "model/store/object_lookup.h"
#include "model/store/record_copies.h"
#include "model/util/status_messages.h"

#include <cstring>
#include <string>

namespace {

void Name(char (&field)[kNameLength], const char* name) { std::strncpy(field, name, kNameLength - 1); }

}  // namespace

using ObjectLookupTest = StoreTest;

TEST_F(ObjectLookupTest, SearchOrderFollowsTheKind)
{
    Name(g_WellBlock->name[0], "Alpha");
    Name(g_NodeBlocks[2]->name[0], "Alpha");
    Name(g_ReservoirBlock->name[0], "Alpha");
    Name(g_NodeBlocks[1]->name[1], "Beta");
    Name(g_ReservoirBlock->name[0], "Alpha");

    struct Case {
        int kind;
        int expected;
    };
    for (const Case c : {Case{ObjectWell, ObjectWell},
                         {0, ObjectWell},
                         {77, ObjectWell},
                         {ObjectNode, ObjectNode},
                         {ObjectReservoir, ObjectReservoir}}) {
        EXPECT_EQ(FindObjectByName("Alpha", c.kind), c.expected) << c.kind;
    }
    g_CurrentLevel = 0;
    g_CurrentNode = -1;
    EXPECT_EQ(FindObjectByName("Beta", ObjectReservoir), ObjectNode);  // found after the others
    EXPECT_EQ(g_CurrentLevel, 1);
    EXPECT_EQ(g_CurrentNode, 1);
}

TEST_F(ObjectLookupTest, FoundObjectBecomesTheSelection)
{
    g_WellCount = 3;
    g_ReservoirCount = 2;
    Name(g_WellBlock->name[2], "W3");
    Name(g_ReservoirBlock->name[1], "R2");
    EXPECT_EQ(FindObjectByName("W3", ObjectWell), ObjectWell);
    EXPECT_EQ(g_CurrentWell, 2);
    EXPECT_EQ(FindObjectByName("R2", ObjectWell), ObjectReservoir);
    EXPECT_EQ(g_CurrentReservoir, 1);
    EXPECT_EQ(FindObjectByName("NodeL2N1", ObjectWell), ObjectNode);
    EXPECT_EQ(g_CurrentLevel, 2);
    EXPECT_EQ(g_CurrentNode, 0);

    const ObjectRef ref = LookupObject("W3", ObjectNode);  // the pure look-up moves nothing
    g_CurrentWell = -1;
    EXPECT_EQ(LookupObject("W3", ObjectNode).index, ref.index);
    EXPECT_EQ(g_CurrentWell, -1);
}

TEST_F(ObjectLookupTest, OnlyObjectsInUseAreFound)
{
    // Level 1 holds two nodes: the default name of its third slot is not a node.
    EXPECT_EQ(FindObjectByName("NodeL1N3", ObjectNode), ObjectNone);
    EXPECT_EQ(FindObjectByName("Well2 ", ObjectWell), ObjectNone);
    // Levels past the level count are not searched, even when allocated.
    ASSERT_TRUE(EnsureLevelAllocated(3));
    g_NodeCounts[3] = 1;
    ASSERT_TRUE(EnsureLevelAllocated(2));
    EXPECT_EQ(FindObjectByName("NodeL3N1", ObjectNode), ObjectNone);
}

TEST_F(ObjectLookupTest, NamesMatchExactly)
{
    EXPECT_EQ(FindObjectByName("Well1 ", ObjectWell), ObjectWell);
    EXPECT_EQ(FindObjectByName("Well1", ObjectWell), ObjectNone);  // the default name keeps its blank
    EXPECT_EQ(FindObjectByName("well1 ", ObjectWell), ObjectNone);
    EXPECT_EQ(FindObjectByName(";Well1 ", ObjectWell), ObjectNone);
}

TEST_F(ObjectLookupTest, LongNamesCompareAsTheFieldHoldsThem)
{
    const std::string longName(40, 'N');
    Name(g_WellBlock->name[0], longName.c_str());  // held cut to 31 characters
    EXPECT_EQ(FindObjectByName(longName, ObjectWell), ObjectWell);
    EXPECT_EQ(FindObjectByName(std::string(500, 'N'), ObjectWell), ObjectWell);
}

TEST_F(ObjectLookupTest, MissingNameIsReportedOnTheStatusRing)
{
    ASSERT_EQ(g_StatusMessages->count, 0);
    EXPECT_EQ(FindObjectByName("Nowhere", ObjectNode), ObjectNone);
    ASSERT_EQ(g_StatusMessages->count, 1);
    EXPECT_NE(std::string(g_StatusMessages->line[0]).find(">>>Nowhere<<<< was not found when looking for an object"),
              std::string::npos);

    EXPECT_EQ(FindObjectByName(";comment", ObjectNode), ObjectNone);  // silent
    EXPECT_EQ(g_StatusMessages->count, 1);
    EXPECT_EQ(FindObjectByName(std::string(300, 'Z'), ObjectNode), ObjectNone);  // a long name is cut, not overrun
    EXPECT_EQ(g_StatusMessages->count, 2);
}

TEST_F(ObjectLookupTest, TotalNodeCountStopsAtTheFirstEmptyLevel)
{
    struct Case {
        int counts[5];  // levels 1..5
        int expected;
    };
    for (const Case& c : {Case{{2, 1, 0, 0, 0}, 3}, Case{{3, 2, 0, 4, 0}, 5}, Case{{0, 5, 0, 0, 0}, 0},
                          Case{{300, 300, 300, 300, 300}, 1500}}) {
        std::fill(std::begin(g_NodeCounts), std::end(g_NodeCounts), 0);
        std::copy(std::begin(c.counts), std::end(c.counts), &g_NodeCounts[1]);
        EXPECT_EQ(TotalNodeCount(), c.expected);
    }
    std::fill(std::begin(g_NodeCounts), std::end(g_NodeCounts), 1);
    EXPECT_EQ(TotalNodeCount(), kMaxLevels);  // every level 1..19 counts
}

TEST_F(ObjectLookupTest, RecordCopiesCopyWholeRecords)
{
    g_ReservoirBlock->deliverability[0].curveCount = 3;
    g_ReservoirBlock->deliverability[0].rate[4][14] = 8.0f;
    CopyResDeliverabilityRecord(&g_ReservoirBlock->deliverability[1], &g_ReservoirBlock->deliverability[0]);
    EXPECT_EQ(std::memcmp(&g_ReservoirBlock->deliverability[1], &g_ReservoirBlock->deliverability[0],
                          sizeof(ResDeliverabilityRecord)),
              0);

    WellCompletion saved{};
    CopyWellCompletion(&saved, &g_WellBlock->completion[0]);
    g_WellBlock->completion[0].zone[3] = 9;
    g_WellBlock->completion[0].tbgWht = 1.0f;
    CopyWellCompletion(&g_WellBlock->completion[0], &saved);  // Cancel puts the copy back
    EXPECT_EQ(g_WellBlock->completion[0].zone[3], -1);
    EXPECT_FLOAT_EQ(g_WellBlock->completion[0].tbgWht, 100.0f);

    ReservoirIprRecord ipr{};
    CopyIprRecord(&ipr, &g_WellBlock->ipr[0][0]);
    EXPECT_FLOAT_EQ(ipr.sandfaceRadius, 0.354f);
    CopyIprRecord(nullptr, &ipr);
    CopyIprRecord(&ipr, nullptr);
}

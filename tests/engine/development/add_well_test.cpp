// Applying the development queue: wells and nodes brought on line, with their history records.
#include "tests/engine/development/development_fixture.h"

#include "model/history/history_records.h"

namespace {

using Texts = std::vector<std::string>;

class AddWellTest : public DevelopmentTest {
protected:
    void SetUp() override
    {
        DevelopmentTest::SetUp();
        AddNode(1, 0, "Gather", 0, 0);
        w1 = AddWell("W1", 1, 0, 0.0f);
        w2 = AddWell("W2", 1, 0, 1.0f);
        w3 = AddWell("W3", 1, 0, 0.0f);
        ClearStatusMessages();
    }
    int w1 = -1, w2 = -1, w3 = -1;
};

TEST_F(AddWellTest, WellEntryAddsOneWellAndRecordsIt)
{
    QueueEntry({"W2"});
    EXPECT_EQ(AddWellToMeetContract(), 1);
    EXPECT_FLOAT_EQ(Mult(w2), 2.0f);
    EXPECT_EQ(g_WellBlock->developmentFlag[w2], 1);
    EXPECT_FLOAT_EQ(Mult(w1), 0.0f);
    EXPECT_EQ(g_DevelopQueue.nextEntry, 1);
    // ";%s": no space between the semicolon and the name.
    // The well's record, then the order's position after it (for a replay to go on from).
    EXPECT_EQ(HistoryTexts(), (Texts{"WELL  2  WL#    2.0 ;W2", "DEVQUEUE 1 0"}));
    EXPECT_EQ(StatusTexts(), (Texts{"W2: one more well drilled to meet the contract (2 in all)"}));
    EXPECT_TRUE(ui.boxes().empty());

    EXPECT_EQ(AddWellToMeetContract(), 0) << "the queue is exhausted";
    EXPECT_FLOAT_EQ(Mult(w2), 2.0f);
}

// A well drilled by the development queue books its capital cost once, when it is drilled, as a
// multiplier raised by hand or by a replayed history does.
TEST_F(AddWellTest, ADrilledWellBooksItsCapitalOnce)
{
    g_WellBlock->wellCapital[w2] = 2.5e6f;
    const int booked = g_CapitalTable->count;
    QueueEntry({"W2"});
    QueueEntry({"W1"});
    EXPECT_EQ(AddWellToMeetContract(), 1);
    ASSERT_EQ(g_CapitalTable->count, booked + 1);
    EXPECT_FLOAT_EQ(g_CapitalTable->cost[booked], 2.5e6f);
    EXPECT_EQ(StatusTexts(),
              (Texts{"W2 just incurred a capital cost of 2,500,000",
                     "W2: one more well drilled to meet the contract (2 in all)"}));
    EXPECT_EQ(AddWellToMeetContract(), 1);  // W1 carries no capital cost
    EXPECT_EQ(g_CapitalTable->count, booked + 1);
}

TEST_F(AddWellTest, EveryNameOfTheEntryCarriesTheEntrysFirstName)
{
    QueueEntry({"W1", "W3"});
    QueueEntry({"W2"});
    EXPECT_EQ(AddWellToMeetContract(), 1);
    EXPECT_FLOAT_EQ(Mult(w1), 1.0f);
    EXPECT_FLOAT_EQ(Mult(w3), 1.0f);
    EXPECT_FLOAT_EQ(Mult(w2), 1.0f) << "the next entry waits";
    EXPECT_EQ(HistoryTexts(), (Texts{"WELL  1  WL#    1.0 ;W1", "WELL  3  WL#    1.0 ;W1", "DEVQUEUE 1 0"}));
    EXPECT_EQ(AddWellToMeetContract(), 1);
    EXPECT_FLOAT_EQ(Mult(w2), 2.0f);
}

TEST_F(AddWellTest, UnknownNameAppliesNothing)
{
    const struct {
        const char* note;
        const char* name;
    } cases[] = {
        {"no object of that name", "Nowhere"},
        {"a reservoir is neither a well nor a node", "Res"},
    };
    AddReservoir("Res");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        g_DevelopQueue = DevelopQueue{};
        g_HistoryCount = 0;
        ui.clearRecord();
        QueueEntry({"W1", c.name, "W3"});
        EXPECT_EQ(AddWellToMeetContract(), -1);
        ASSERT_EQ(ui.boxes().size(), 1u);
        EXPECT_EQ(ui.boxes()[0].text, "name not found in Addwell to meet contract");
        EXPECT_EQ(ui.boxes()[0].caption, "Korvane Warning");
        // W1 comes before the unknown name and is not turned on either.
        EXPECT_FLOAT_EQ(Mult(w1), 0.0f);
        EXPECT_FLOAT_EQ(Mult(w3), 0.0f);
        EXPECT_EQ(g_WellBlock->developmentFlag[w1], 0);
        EXPECT_EQ(g_HistoryCount, 0);
        EXPECT_EQ(g_DevelopQueue.nextEntry, 0) << "the entry is not consumed";
    }
}

TEST_F(AddWellTest, SelectionIsNotMoved)
{
    AddNode(2, 0, "Plant", 0, 0);
    g_NodeBlocks[1]->flowToLevel[0] = 2;
    g_CurrentWell = w1;
    g_CurrentLevel = 1;
    g_CurrentNode = 0;
    g_CurrentReservoir = -1;
    QueueEntry({"W3", "Plant"});
    EXPECT_EQ(AddWellToMeetContract(), 1);
    EXPECT_EQ(g_CurrentWell, w1);
    EXPECT_EQ(g_CurrentLevel, 1);
    EXPECT_EQ(g_CurrentNode, 0);
    EXPECT_EQ(g_CurrentReservoir, -1);
}

// Levels: X (1) -> A (2) -> B (3); Y (1) -> B directly; Z (1) -> C (3), another terminal node.
class NodeEntryTest : public DevelopmentTest {
protected:
    void SetUp() override
    {
        DevelopmentTest::SetUp();
        AddNode(3, 0, "B", 0, 0);
        AddNode(3, 1, "C", 0, 0);
        AddNode(2, 0, "A", 3, 0);
        AddNode(1, 0, "X", 2, 0);
        AddNode(1, 1, "Y", 3, 0);
        AddNode(1, 2, "Z", 3, 1);
        onB = AddWell("OnB", 3, 0, 0.0f);
        onA = AddWell("OnA", 2, 0, 1.0f);
        onX = AddWell("OnX", 1, 0, 0.0f);
        onY = AddWell("OnY", 1, 1, 0.0f);
        onZ = AddWell("OnZ", 1, 2, 0.0f);
        onA2 = AddWell("OnA2", 2, 0, 0.0f);
    }
    int onB = -1, onA = -1, onX = -1, onY = -1, onZ = -1, onA2 = -1;
};

TEST_F(NodeEntryTest, TurnsOnItsWellsAndThoseOfNodesAssignedDirectlyToIt)
{
    QueueEntry({"B"});
    EXPECT_EQ(AddWellToMeetContract(), 1);
    const struct {
        const char* note;
        int well;
        float mult;
        int turnOns;
    } expected[] = {
        {"on the node itself", onB, 1.0f, 1},
        {"on a node assigned to it", onA, 2.0f, 1},
        {"the second well of that node", onA2, 1.0f, 1},
        {"on a node two levels down assigned to it", onY, 1.0f, 1},
        {"further upstream: not turned on", onX, 0.0f, 0},
        {"under another node: not turned on", onZ, 0.0f, 0},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.note);
        EXPECT_FLOAT_EQ(Mult(e.well), e.mult);
        EXPECT_EQ(g_WellBlock->developmentFlag[e.well], e.turnOns);
    }
    // One record per well: the node's own wells, then those of the nodes feeding it, level by level;
    // then the order's position.
    EXPECT_EQ(HistoryTexts(),
              (Texts{"WELL  1 WL#  1.0000", "WELL  4 WL#  1.0000", "WELL  2 WL#  2.0000", "WELL  6 WL#  1.0000",
                     "DEVQUEUE 1 0"}));
    EXPECT_TRUE(StatusTexts().empty());
}

TEST_F(NodeEntryTest, TurnOnNodeWellsAnswersWhetherAWellWasTurnedOn)
{
    EXPECT_EQ(TurnOnNodeWells(1, 0), 1);
    EXPECT_FLOAT_EQ(Mult(onX), 1.0f);
    AddNode(1, 3, "Empty", 2, 0);
    EXPECT_EQ(TurnOnNodeWells(1, 3), 0);
}

}  // namespace

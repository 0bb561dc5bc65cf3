// Gestures on the diagram of the example field: moving, connecting, adding, duplicating, and what
// they leave in the blocks and the history. A history recorded by gestures replays to the same
// network.
#include "tests/app/diagram_test_fixture.h"

#include "app/commands.h"
#include "engine/forecast/run_forecast.h"
#include "model/diagram/diagram_transforms.h"
#include "model/diagram/title_placement.h"
#include "model/edit/diagram_edits.h"
#include "model/history/history_replay.h"
#include "model/store/node_type_data.h"

#include "model/util/text_utils.h"

#include <cstring>
#include <map>

namespace {

// Adds to the diagram fixture ways to read the network by name and as raw bytes, so a gesture's
// effect, or its lack of one, can be checked whole.
class DiagramGestureTest : public DiagramWindowTest {
protected:
    // Every well's and node's link, by names.
    static std::map<std::string, std::string> Links()
    {
        // The key prefixes and suffix keep wells, nodes and well-to-reservoir links apart. Because
        // the values are target names, two networks compare by name even when their indexes
        // differ.
        std::map<std::string, std::string> links;
        for (int w = 0; w < g_WellCount; ++w)
            links["well " + DiagramItemName({ItemWell, 0, w})] =
                DiagramItemName({ItemNode, g_WellBlock->flowToLevel[w], g_WellBlock->flowToNode[w]});
        // Node blocks and node counts are indexed from 1 up to and including g_LevelCount.
        for (int level = 1; level <= g_LevelCount; ++level)
            for (int n = 0; n < g_NodeCounts[level]; ++n)
                links["node " + DiagramItemName({ItemNode, level, n})] = DiagramItemName(
                    {ItemNode, g_NodeBlocks[level]->flowToLevel[n], g_NodeBlocks[level]->flowToNode[n]});
        for (int w = 0; w < g_WellCount; ++w)
            links["well " + DiagramItemName({ItemWell, 0, w}) + " reservoir"] =
                DiagramItemName({ItemReservoir, 0, g_WellBlock->firstReservoir[w]});
        return links;
    }

    // The blocks as bytes, to show that a gesture changed nothing.
    struct Blocks {
        // Holds raw copies of the blocks and the counts beside them; the defaulted == compares
        // every field, bytes included.
        std::vector<char> wells, reservoirs, nodes;
        int wellCount = 0, reservoirCount = 0, levelOneCount = 0, history = 0;
        bool operator==(const Blocks&) const = default;
    };
    static Blocks Snapshot()
    {
        Blocks b;
        // Copies n bytes starting at p, so later writes to a block do not change the snapshot.
        auto bytes = [](const void* p, std::size_t n) {
            const char* c = static_cast<const char*>(p);
            return std::vector<char>(c, c + n);
        };
        b.wells = bytes(g_WellBlock, sizeof(WellBlock));
        b.reservoirs = bytes(g_ReservoirBlock, sizeof(ReservoirBlock));
        // Every level's block is appended, in level order, into one byte vector.
        for (int level = 1; level <= g_LevelCount; ++level) {
            const std::vector<char> one = bytes(g_NodeBlocks[level], sizeof(NodeBlock));
            b.nodes.insert(b.nodes.end(), one.begin(), one.end());
        }
        b.wellCount = g_WellCount;
        b.reservoirCount = g_ReservoirCount;
        // Only level one's count is kept; that is the level the add and duplicate gestures below
        // grow.
        b.levelOneCount = g_NodeCounts[1];
        // The history count catches a refused gesture that still wrote a record.
        b.history = g_HistoryCount;
        return b;
    }

    void connect(const DiagramItem& from, const DiagramItem& to)
    {
        // Connect mode is set before every drag, because some refused connects send the window
        // back to moving.
        window->command(Cmd::ConnectMode);
        drag(At(from), At(to));
    }
};

TEST_F(DiagramGestureTest, DraggingANodeStoresTheDropPointAndRecordsNothing)
{
    const DiagramItem g3 = Node("G3");
    const QPoint drop = At(g3) + QPoint(60, -40);
    drag(At(g3), drop);
    // The dropped node stores the world position of the drop pixel and is drawn back at that
    // pixel.
    EXPECT_FLOAT_EQ(g_NodeBlocks[g3.level]->x[g3.index], ScreenToWorldX(drop.x()));
    EXPECT_FLOAT_EQ(g_NodeBlocks[g3.level]->y[g3.index], ScreenToWorldY(drop.y()));
    EXPECT_TRUE(NearPixel(At(g3), drop));
    // A plain move adds no history record and leaves the drag state idle afterwards.
    EXPECT_EQ(g_HistoryCount, 0);
    EXPECT_EQ(window->dragState(), DragIdle);
    EXPECT_EQ(g_ProjectSaved, 0);
}

TEST_F(DiagramGestureTest, APressAndReleaseWithinFivePixelsMovesNothing)
{
    const DiagramItem well = Well("E-01");
    const float x = g_WellBlock->x[well.index];
    const float y = g_WellBlock->y[well.index];
    const QPoint at = At(well);
    press(at);
    move(at + QPoint(3, -4));
    // Neither the move nor the release leaves the five-pixel allowance, so the press counts as a
    // click. The stored position is untouched, which is why it is compared exactly.
    release(at + QPoint(5, 5));
    EXPECT_EQ(g_WellBlock->x[well.index], x);
    EXPECT_EQ(g_WellBlock->y[well.index], y);
}

TEST_F(DiagramGestureTest, TheTitleBoxIsDraggedByWhereItWasGrabbed)
{
    // The title box is only drawn when its flag is set; the repaint lets ShownTitlePixel report
    // where it was drawn.
    g_ShowWhatFlags |= ShowProjectDescription;
    window->viewport()->repaint();
    const PixelPoint title = ShownTitlePixel();  // where the window drew it
    const QPoint grab(title.x + 10, title.y + 5);
    drag(grab, grab + QPoint(200, 100));
    // The box moves by the drag's offset, so the grab point stays 10 by 5 pixels inside it.
    EXPECT_TRUE(NearPixel(QPoint(TitlePixel().x, TitlePixel().y), QPoint(title.x + 200, title.y + 100)));
}

TEST_F(DiagramGestureTest, ConnectingRecordsTheLinksAndTheHistoryReplaysThem)
{
    const DiagramItem n01 = Well("N-01");
    const DiagramItem g2 = Node("G2");
    const DiagramItem g3 = Node("G3");
    const DiagramItem cs1 = Node("CS1");
    const DiagramItem dew1 = Node("DEW1");
    connect(n01, g2);
    connect(g3, cs1);
    connect(g3, dew1);  // a node may flow past the next level
    connect(Reservoir("EAST"), Well("N-03"));
    EXPECT_EQ(window->mouseMode(), ModeConnect);  // connect mode stays for the next link
    EXPECT_TRUE(ui.boxes().empty());

    EXPECT_EQ(g_WellBlock->flowToLevel[n01.index], g2.level);
    EXPECT_EQ(g_WellBlock->flowToNode[n01.index], g2.index);
    EXPECT_EQ(g_NodeBlocks[g3.level]->flowToLevel[g3.index], dew1.level);
    EXPECT_EQ(g_NodeBlocks[g3.level]->flowToNode[g3.index], dew1.index);
    EXPECT_EQ(g_WellBlock->firstReservoir[Well("N-03").index], Reservoir("EAST").index);
    // Each link becomes one history record, in gesture order.
    EXPECT_EQ(History(),
              (std::vector<std::string>{"N-01 LINK G2", "G3 LINK CS1", "G3 LINK DEW1", "N-03 RESVR EAST SOUTH"}));
    // Each edit was solved at once: the well now feeds G2.
    EXPECT_GT(g_WellBlock->gasRate[n01.index], 0.0f);

    // The links, rates and records are captured before the project is reopened.
    const auto links = Links();
    std::vector<float> rates(g_WellBlock->gasRate, g_WellBlock->gasRate + g_WellCount);
    const std::vector<std::string> records = History();

    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    // Reopening brings back the project's own links, so the replay below has something to restore.
    ASSERT_NE(Links(), links);
    for (const std::string& record : records)
        ExecuteHistoryRecord(record);
    // Replaying the records in order rebuilds the same links by name. The rates match within 1e-4
    // of each rate, or within 1e-4 absolute for rates below 1.
    EXPECT_EQ(Links(), links);
    for (int w = 0; w < g_WellCount; ++w)
        EXPECT_NEAR(g_WellBlock->gasRate[w], rates[w], 1e-4f * std::max(1.0f, rates[w])) << "well " << w;
}

TEST_F(DiagramGestureTest, RefusedConnectsShowTheirBoxAndChangeNothing)
{
    struct Case {
        const char* what;
        DiagramItem from;
        QPoint drop;
        std::string text;
        int modeAfter;
    };
    const DiagramItem g1 = Node("G1");
    // The loop message takes the names in the order from, to, to, from.
    const auto loop = [](const char* from, const char* to) {
        return FormatText(kClosesLoopFormat, from, to, to, from);
    };
    // A drop on empty ground is reported with the same text as a drop back on the start. The cases
    // that end in ModeMove leave connect mode; the others keep it.
    const Case cases[] = {
        {"dropped on nothing", g1, At(g1) + QPoint(0, -60), kSameNodeText, ModeConnect},
        {"dropped where it began", g1, At(g1), kSameNodeText, ModeConnect},
        {"a node into a well", g1, At(Well("N-02")), kIntoSourceText, ModeMove},
        {"a well into a reservoir", Well("S-01"), At(Reservoir("SOUTH")), kIntoSourceText, ModeMove},
        {"a reservoir onto a node", Reservoir("NORTH"), At(Node("G2")), kReservoirToWellOnlyText, ModeConnect},
        {"a compressor into the gathering node that feeds it", Node("CS1"), At(g1), loop("CS1", "G1"), ModeConnect},
        {"the delivery node into a node upstream of it", Node("SALES"), At(g1), loop("SALES", "G1"), ModeConnect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.clearRecord();
        // The bytes and the history count taken before each attempt are what a refused connect
        // must leave unchanged.
        const Blocks before = Snapshot();
        const int history = g_HistoryCount;
        // Connect mode is set again for each case, because the refusals into a source leave it.
        window->command(Cmd::ConnectMode);
        drag(At(c.from), c.drop);
        ASSERT_EQ(ui.boxes().size(), 1u);
        EXPECT_EQ(ui.boxes()[0].text, c.text);
        EXPECT_EQ(ui.boxes()[0].caption, kNetworkModifierCaption);
        EXPECT_EQ(ui.boxes()[0].style, BoxOk | BoxIconError);
        // Nothing in the well, reservoir or node blocks may change, and no count may change
        // either.
        EXPECT_TRUE(Snapshot() == before);
        EXPECT_EQ(g_HistoryCount, history);
        EXPECT_EQ(window->mouseMode(), c.modeAfter);
    }
}

TEST_F(DiagramGestureTest, ConnectWithoutAValidNodeOffersRetry)
{
    // Only a node can be connected: a source that is no longer in use finds no valid node.
    const Blocks before = Snapshot();
    // Answers are queued for the message boxes in order: the first box gets Retry and the second
    // Cancel, and ConnectItems returns them as outcomes.
    ui.queueAnswer(AnswerRetry);
    // The last well slot is not in use, and level one's node at index g_NodeCounts[1] is one past
    // the last, so neither finds a valid node.
    EXPECT_EQ(ConnectItems({ItemWell, 0, kMaxWells - 1}, Node("G1")), ConnectOutcome::Retry);
    ui.queueAnswer(AnswerCancel);
    EXPECT_EQ(ConnectItems({ItemNode, 1, g_NodeCounts[1]}, Node("CS1")), ConnectOutcome::Cancel);
    ASSERT_EQ(ui.boxes().size(), 2u);
    EXPECT_EQ(ui.boxes()[0].text, kNoValidNodeText);
    EXPECT_EQ(ui.boxes()[0].style, BoxRetryCancel | BoxIconError);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(DiagramGestureTest, CtrlDropDuplicatesANodeOnLevelOneWithARecordOfItsOwn)
{
    const DiagramItem pipe = Node("PL1A");
    // The source is on level 3, so a copy found on level 1 shows that the copy does not keep its
    // source's level.
    ASSERT_EQ(pipe.level, 3);
    const int count = g_NodeCounts[1];
    const QPoint drop(600, 620);
    press(At(pipe), Qt::ControlModifier);
    move(At(pipe) + QPoint(40, 40), Qt::ControlModifier);
    // The drag shows a line and the item's name at the cursor, and moves nothing.
    EXPECT_TRUE(window->overlay().line);
    EXPECT_EQ(window->overlay().name, "PL1A");
    move(drop, Qt::ControlModifier);
    release(drop, Qt::ControlModifier);

    ASSERT_EQ(g_NodeCounts[1], count + 1);
    // The copy takes the next free index on level one, which is the old count.
    const int copy = count;
    const NodeBlock& level1 = *g_NodeBlocks[1];
    const NodeBlock& level3 = *g_NodeBlocks[3];
    // The copy is named after its source with "cpy" appended, and it keeps the source's type and
    // downstream link.
    EXPECT_EQ(DiagramItemName({ItemNode, 1, copy}), "PL1Acpy");
    EXPECT_EQ(level1.nodeType[copy], NodePipeline);
    EXPECT_EQ(level1.flowToLevel[copy], level3.flowToLevel[pipe.index]);
    EXPECT_EQ(level1.flowToNode[copy], level3.flowToNode[pipe.index]);
    EXPECT_FLOAT_EQ(level1.x[copy], ScreenToWorldX(drop.x()));
    EXPECT_FLOAT_EQ(level1.y[copy], ScreenToWorldY(drop.y()));
    EXPECT_FLOAT_EQ(level3.x[pipe.index], g_NodeBlocks[3]->x[pipe.index]);

    // The copy's equipment record is its own: same data, its own node in words 0 and 1.
    NodeTypeData* source = level3.record[pipe.index];
    NodeTypeData* record = level1.record[copy];
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record, source);
    EXPECT_EQ(level1.recordKind[copy], NodePipeline);
    EXPECT_EQ(record->word[0], 1);
    EXPECT_EQ(record->word[1], copy);
    EXPECT_EQ(std::memcmp(&record->word[2], &source->word[2], sizeof(std::int32_t) * (kNodeTypeDataWords - 2)), 0);
    const float diameter = source->pipeline.insideDiameter;
    // Writing the copy's diameter leaves the source's diameter alone, so the two records do not
    // share storage.
    record->pipeline.insideDiameter = 2.0f * diameter;
    EXPECT_EQ(source->pipeline.insideDiameter, diameter);
    // Back to moving, and the current node is the copy.
    EXPECT_EQ(window->mouseMode(), ModeMove);
    EXPECT_EQ(g_CurrentLevel, 1);
    EXPECT_EQ(g_CurrentNode, copy);
}

// A line loop copied does not claim the original's lines: it gets a fresh loop with none and no
// downstream node, the original keeps its own, and the network still steps.
TEST_F(DiagramGestureTest, ACopiedLineLoopClaimsNoLines)
{
    const DiagramItem loop = Node("LL1");
    const LineLoopData before = g_NodeBlocks[loop.level]->record[loop.index]->lineLoop;
    ASSERT_GT(before.branchCount, 0);
    // DuplicateItem takes the drop position as world fractions, here 0.5 for x and 0.6 for y.
    const DiagramItem copy = DuplicateItem(loop, 0.5f, 0.6f);
    ASSERT_TRUE(copy.found());
    const NodeBlock& b = *g_NodeBlocks[copy.level];
    EXPECT_EQ(b.nodeType[copy.index], NodeLineLoop);
    ASSERT_NE(b.record[copy.index], nullptr);
    // The copy starts with no branches and no downstream node (flowToLevel 0).
    EXPECT_EQ(b.record[copy.index]->lineLoop.branchCount, 0);
    EXPECT_EQ(b.flowToLevel[copy.index], 0);
    const LineLoopData& original = g_NodeBlocks[loop.level]->record[loop.index]->lineLoop;
    // The original's line-loop data is compared byte for byte with the copy taken before
    // duplicating.
    EXPECT_EQ(std::memcmp(&original, &before, sizeof before), 0);
    ui.clearRecord();
    // The forecast runs one step of one unit length; it must raise no message box and must advance
    // the clock.
    g_StepLength = g_StepUnitDays;
    RunForecast();
    EXPECT_EQ(ui.boxes().size(), 0u) << ui.boxes()[0].text;
    EXPECT_GT(g_CurrentTime, 0.0f);
}

TEST_F(DiagramGestureTest, CtrlDropOfAWellDuplicatesIt)
{
    const DiagramItem well = Well("S-02");
    const int count = g_WellCount;
    const QPoint drop = At(well) + QPoint(0, -45);
    drag(At(well), drop, Qt::ControlModifier);
    // A well copy is appended at index count and keeps the source's link, deliverability model and
    // curve count.
    ASSERT_EQ(g_WellCount, count + 1);
    EXPECT_EQ(DiagramItemName({ItemWell, 0, count}), "S-02cpy");
    EXPECT_EQ(g_WellBlock->flowToNode[count], g_WellBlock->flowToNode[well.index]);
    EXPECT_EQ(g_WellBlock->deliverabilityModel[count], g_WellBlock->deliverabilityModel[well.index]);
    EXPECT_EQ(g_WellCurveHead->curveCount[count], g_WellCurveHead->curveCount[well.index]);
    EXPECT_TRUE(NearPixel(At({ItemWell, 0, count}), drop));
}

TEST_F(DiagramGestureTest, AddModesPlaceADefaultItemAndReturnToMoving)
{
    const int wells = g_WellCount;
    window->command(Cmd::AddWellMode);
    EXPECT_EQ(window->mouseMode(), ModeAddWell);
    const QPoint at(500, 640);
    press(at);
    release(at);
    ASSERT_EQ(g_WellCount, wells + 1);
    // The new well takes the next index and becomes the current well.
    EXPECT_EQ(g_CurrentWell, wells);
    EXPECT_TRUE(NearPixel(At({ItemWell, 0, wells}), at));
    EXPECT_EQ(window->mouseMode(), ModeMove);

    const int nodes = g_NodeCounts[1];
    window->command(Cmd::AddNodeMode);
    press(QPoint(950, 250));
    release(QPoint(950, 250));
    ASSERT_EQ(g_NodeCounts[1], nodes + 1);
    // A default node is named by its level and its 1-based number: with 5 nodes on level 1, index
    // 5 is named NodeL1N6.
    EXPECT_EQ(DiagramItemName({ItemNode, 1, nodes}), "NodeL1N" + std::to_string(nodes + 1));
    EXPECT_EQ(window->mouseMode(), ModeMove);
}

TEST_F(DiagramGestureTest, AddingAWellIsRefusedAtThreeHundred)
{
    // Fill the block with copies of the first well.
    while (g_WellCount < kMaxWells)
        ASSERT_TRUE(DuplicateItem({ItemWell, 0, 0}, 0.5f, 0.9f).found());
    // The block is now full, so this snapshot is what the refused add must leave.
    const Blocks before = Snapshot();
    window->command(Cmd::AddWellMode);
    press(QPoint(500, 640));
    release(QPoint(500, 640));
    EXPECT_EQ(g_WellCount, kMaxWells);
    EXPECT_TRUE(Snapshot() == before);
    // Even a refused add ends the add mode.
    EXPECT_EQ(window->mouseMode(), ModeMove);
    // Nor does a Ctrl-drop add one.
    drag(At(Well("N-01")), QPoint(500, 640), Qt::ControlModifier);
    // A Ctrl-drop copy is refused the same way once the block is full.
    EXPECT_EQ(g_WellCount, kMaxWells);
}

TEST_F(DiagramGestureTest, ValueBoxesShowWhatFlowsIntoTheClickedNode)
{
    const DiagramItem cs1 = Node("CS1");
    // The gas-sources mode shows its value boxes while the button is down, so they are read before
    // the release.
    window->setMouseMode(ModeGasSources);
    press(At(cs1));
    const std::vector<ValueBox> boxes = window->overlay().valueBoxes;
    release(At(cs1));
    // G1 and G2 flow into CS1, and the wells into them: one box each.
    int feeding = 0;
    // Counts the level-one wells that feed G1 or G2; each gets a box, alongside the two boxes for
    // G1 and G2.
    for (int w = 0; w < g_WellCount; ++w) {
        const int node = g_WellBlock->flowToNode[w];
        if (g_WellBlock->flowToLevel[w] == 1 && (node == Node("G1").index || node == Node("G2").index))
            ++feeding;
    }
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(2 + feeding));
    // The direct sources' shares add up to the whole.
    double direct = 0.0;
    for (const char* name : {"G1", "G2"}) {
        // Boxes are drawn at a fixed offset from their item, so each box is found by that
        // position.
        const QPoint at = At(Node(name)) + QPoint(kValueBoxDx, kValueBoxDy);
        bool found = false;
        for (const ValueBox& box : boxes)
            if (box.at.x == at.x() && box.at.y == at.y()) {
                // The box text is read as a number; the direct sources' values sum to about 100,
                // within 0.2 for rounding.
                direct += std::stod(box.text);
                found = true;
            }
        EXPECT_TRUE(found) << name;
    }
    EXPECT_NEAR(direct, 100.0, 0.2);
    // They stay until the next click.
    EXPECT_EQ(window->overlay().valueBoxes.size(), boxes.size());
    // A press elsewhere clears the boxes.
    press(QPoint(5, 5));
    EXPECT_TRUE(window->overlay().valueBoxes.empty());
}

TEST_F(DiagramGestureTest, HoveringNamesTheItemAndFlashesALink)
{
    const DiagramItem cs1 = Node("CS1");
    // Hovering writes the fixed-width readout and sends the same text to the toolbar.
    move(At(cs1) + QPoint(3, 3), Qt::NoModifier, false);
    EXPECT_EQ(window->readout(), "Node CS1         ");
    EXPECT_EQ(ui.calls().back(), "showToolbarText Node CS1         ");

    // Half way along G1's link to CS1.
    const QPoint middle = (At(Node("G1")) + At(cs1)) / 2;
    // At the midpoint of G1's link to CS1, the readout names the link by its upstream node and
    // flashes the line.
    move(middle, Qt::NoModifier, false);
    EXPECT_EQ(window->readout(), "link G1          ");
    EXPECT_TRUE(window->overlay().line);
    // Waiting twice the flash time gives the timer room to clear the line.
    QTest::qWait(2 * kFlashMilliseconds);
    EXPECT_FALSE(window->overlay().line);

    // Near the right edge, away from any item, the readout is all spaces at its full width.
    move(QPoint(kDiagramClientWidth - 5, kDiagramClientHeight / 2), Qt::NoModifier, false);
    EXPECT_EQ(window->readout(), std::string(kReadoutCharacters, ' '));
}

TEST_F(DiagramGestureTest, TheConnectRubberBandIsClearedByTheTimer)
{
    window->command(Cmd::ConnectMode);
    press(At(Node("G4")));
    // A press on a node in connect mode marks it as the source.
    EXPECT_TRUE(window->overlay().sourceMark);
    move(At(Node("G4")) + QPoint(30, -30));
    EXPECT_TRUE(window->overlay().line);
    EXPECT_TRUE(window->overlay().square);
    // The flash timer clears the drag's line and square while the button is still down; the source
    // mark stays until the release.
    QTest::qWait(2 * kFlashMilliseconds);
    EXPECT_FALSE(window->overlay().line);
    EXPECT_FALSE(window->overlay().square);
    release(At(Node("G4")) + QPoint(30, -30));
    EXPECT_FALSE(window->overlay().sourceMark);
}

}  // namespace

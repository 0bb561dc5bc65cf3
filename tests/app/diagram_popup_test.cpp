// The diagram's popup menu: Copy into a clipboard outside the blocks, Paste, Delete with the
// core's reference checks, and the Insert commands; and the names copies get.
#include "tests/app/diagram_test_fixture.h"

#include "app/commands.h"
#include "model/edit/diagram_copies.h"
#include "model/store/node_type_data.h"
#include "model/util/text_utils.h"

#include <QAction>
#include <QMenu>

#include <cstring>

namespace {

// Extends the window fixture with two helpers: one drives the popup menu through a real right
// click, and one takes byte snapshots that prove a block was left unchanged.
class DiagramPopupTest : public DiagramWindowTest {
protected:
    // Right-clicks at `at` and picks the menu item `id`, as a user would.
    void choose(int id, QPoint at)
    {
        // The runner is installed before the click, so the menu that this click opens is answered
        // by it; it returns the action whose data equals `id`, the same number the menu stores for
        // each command.
        window->setPopupRunner([id](QMenu& menu, QPoint) -> QAction* {
            for (QAction* action : menu.actions())
                if (action->data().toInt() == id)
                    return action;
            return nullptr;
        });
        // Press and release fall at one point, in viewport client pixels, so the click lands on
        // the item found at `at`.
        press(at, Qt::NoModifier, Qt::RightButton);
        release(at, Qt::NoModifier, Qt::RightButton);
    }

    // Copies the `n` bytes at `p` into a vector, so later writes to the block leave the snapshot
    // as it was, and two snapshots compare with ==.
    static std::vector<char> Bytes(const void* p, std::size_t n)
    {
        const char* c = static_cast<const char*>(p);
        return {c, c + n};
    }
};

TEST_F(DiagramPopupTest, TheMenuHoldsItsCommands)
{
    // Separators are skipped, so the expected list pins only the commands' ids, their text and
    // their order.
    std::vector<std::pair<int, std::string>> items;
    for (QAction* action : window->popupMenu()->actions())
        if (!action->isSeparator())
            items.emplace_back(action->data().toInt(), action->text().toStdString());
    EXPECT_EQ(items,
              (std::vector<std::pair<int, std::string>>{{40018, "Copy"},
                                                        {40017, "Paste"},
                                                        {2001, "Delete"},
                                                        {40020, "Insert Node"},
                                                        {40021, "Insert Well"},
                                                        {40022, "Insert Reservoir"}}));
}

TEST_F(DiagramPopupTest, CopyLeavesEveryBlockAsItWas)
{
    // The snapshots are taken before any click, so the comparisons below catch any byte that Copy
    // changes in the well, reservoir or node blocks.
    const std::vector<char> wells = Bytes(g_WellBlock, sizeof(WellBlock));
    const std::vector<char> reservoirs = Bytes(g_ReservoirBlock, sizeof(ReservoirBlock));
    std::vector<std::vector<char>> levels;
    for (int level = 1; level <= g_LevelCount; ++level)
        levels.push_back(Bytes(g_NodeBlocks[level], sizeof(NodeBlock)));
    // The window starts in zoom mode here so the check below shows that a right click puts the
    // mouse mode back to moving.
    window->command(Cmd::ZoomMode);  // a right click returns to moving
    // Each copy replaces the clipboard's item, so the clipboard ends holding DEEP.
    for (const DiagramItem& item : {Well("N-03"), Node("LL1"), Reservoir("DEEP")}) {
        choose(Cmd::PopupCopy, At(item));
        EXPECT_EQ(window->clipboard().item(), item);
    }
    EXPECT_EQ(window->mouseMode(), ModeMove);
    // The last item clicked becomes current: its reservoir index, with the dialog start item one
    // past it (index 2 would give 3).
    EXPECT_EQ(g_CurrentReservoir, Reservoir("DEEP").index);
    EXPECT_EQ(g_DialogStartItem, Reservoir("DEEP").index + 1);
    EXPECT_TRUE(Bytes(g_WellBlock, sizeof(WellBlock)) == wells);
    EXPECT_TRUE(Bytes(g_ReservoirBlock, sizeof(ReservoirBlock)) == reservoirs);
    for (int level = 1; level <= g_LevelCount; ++level)
        EXPECT_TRUE(Bytes(g_NodeBlocks[level], sizeof(NodeBlock)) == levels[level - 1]) << "level " << level;
    // Copying writes no history record.
    EXPECT_EQ(g_HistoryCount, 0);
}

TEST_F(DiagramPopupTest, APastedNodeIsTheNodeAsCopiedWithARecordOfItsOwn)
{
    const DiagramItem compressor = Node("CS1");
    NodeBlock& level2 = *g_NodeBlocks[compressor.level];
    choose(Cmd::PopupCopy, At(compressor));
    // Changes made after the copy do not reach the pasted node.
    const float horsepower = level2.record[compressor.index]->compressor.maxHorsepower;
    level2.record[compressor.index]->compressor.maxHorsepower = 1.0f;
    level2.initPrsOut[compressor.index] = 1234.0f;

    // CS1 sits on compressor.level (level 2, as the curve check below reads it), while the paste
    // point is on level 1, so the copy is counted on level 1.
    const int count = g_NodeCounts[1];
    const QPoint at(560, 400);
    choose(Cmd::PopupPaste, at);
    ASSERT_EQ(g_NodeCounts[1], count + 1);
    const NodeBlock& level1 = *g_NodeBlocks[1];
    // The copy's name is the source name with "cpy" added; the second paste below gets "_2"
    // because "CS1cpy" is then in use.
    EXPECT_EQ(DiagramItemName({ItemNode, 1, count}), "CS1cpy");
    EXPECT_EQ(level1.nodeType[count], NodeCompressor);
    // 900 is the outlet pressure as copied, not the 1234 written afterwards.
    EXPECT_EQ(level1.initPrsOut[count], 900.0f);
    EXPECT_EQ(g_NodeCurveMain[1]->curveCount[count], g_NodeCurveMain[2]->curveCount[compressor.index]);
    EXPECT_EQ(g_NodeCurveMain[1]->rate[count][0][0], g_NodeCurveMain[2]->rate[compressor.index][0][0]);
    const NodeTypeData* record = level1.record[count];
    ASSERT_NE(record, nullptr);
    // The pasted node gets a record of its own, whose level and node point at the new slot, not at
    // CS1's.
    EXPECT_NE(record, level2.record[compressor.index]);
    EXPECT_EQ(level1.recordKind[count], NodeCompressor);
    EXPECT_EQ(record->compressor.level, 1);
    EXPECT_EQ(record->compressor.node, count);
    EXPECT_EQ(record->compressor.maxHorsepower, horsepower);
    // NearPixel allows one pixel, because the stored position is truncated.
    EXPECT_TRUE(NearPixel(At({ItemNode, 1, count}), at));
    EXPECT_EQ(g_CurrentLevel, 1);
    EXPECT_EQ(g_CurrentNode, count);

    // A second paste gets a name of its own.
    choose(Cmd::PopupPaste, at + QPoint(60, 0));
    EXPECT_EQ(DiagramItemName({ItemNode, 1, count + 1}), "CS1cpy_2");
    EXPECT_NE(level1.record[count + 1], record);
}

// A pasted line loop claims none of the original's lines (two loops on the same lines stop every
// step): it has none until the user gives them. A pasted jumper is counted.
TEST_F(DiagramPopupTest, ALineLoopCopyClaimsNoLinesAndAJumperCopyIsCounted)
{
    const DiagramItem loop = Node("LL1");
    // Held by value, so the memcmp below compares against the loop as it was before the copy and
    // paste.
    const LineLoopData source = g_NodeBlocks[loop.level]->record[loop.index]->lineLoop;
    ASSERT_GT(source.branchCount, 0);
    choose(Cmd::PopupCopy, At(loop));
    choose(Cmd::PopupPaste, QPoint(420, 400));
    const int copy = g_NodeCounts[1] - 1;
    EXPECT_EQ(g_NodeBlocks[1]->nodeType[copy], NodeLineLoop);
    EXPECT_EQ(g_NodeBlocks[1]->record[copy]->lineLoop.branchCount, 0);
    // The copy also has no flow-to level: it is tied to nothing until the user sets it.
    EXPECT_EQ(g_NodeBlocks[1]->flowToLevel[copy], 0);
    const LineLoopData& original = g_NodeBlocks[loop.level]->record[loop.index]->lineLoop;
    EXPECT_EQ(std::memcmp(&original, &source, sizeof source), 0) << "the original keeps its lines";

    const int jumpers = g_JumperCount;
    const DiagramItem jumper = Node("JMP");
    choose(Cmd::PopupCopy, At(jumper));
    choose(Cmd::PopupPaste, QPoint(900, 400));
    const int jumperCopy = g_NodeCounts[1] - 1;
    const JumperData& j = g_NodeBlocks[1]->record[jumperCopy]->jumper;
    EXPECT_EQ(j.level, 1);
    EXPECT_EQ(j.node, jumperCopy);
    // The far node is copied as it stands, while level and node name the copy's own slot.
    EXPECT_EQ(j.farNode, g_NodeBlocks[1]->record[jumper.index]->jumper.farNode);
    EXPECT_EQ(g_JumperCount, jumpers + 1);
}

TEST_F(DiagramPopupTest, PastedWellsAndReservoirsTakeTheCopiedSettings)
{
    const DiagramItem well = Well("D-03");  // a well on a lift-table file
    choose(Cmd::PopupCopy, At(well));
    const int wells = g_WellCount;
    choose(Cmd::PopupPaste, QPoint(700, 520));
    ASSERT_EQ(g_WellCount, wells + 1);
    const WellBlock& w = *g_WellBlock;
    EXPECT_EQ(DiagramItemName({ItemWell, 0, wells}), "D-03cpy");
    EXPECT_EQ(w.deliverabilityModel[wells], w.deliverabilityModel[well.index]);
    EXPECT_EQ(std::memcmp(&w.completion[wells], &w.completion[well.index], sizeof(WellCompletion)), 0);
    EXPECT_EQ(std::memcmp(w.ipr[wells], w.ipr[well.index], sizeof(w.ipr[0])), 0);
    // The lift-table file is not taken along.
    EXPECT_EQ(g_WellVfpFileNames[wells], "");
    EXPECT_EQ(g_WellVfpTables[wells], nullptr);

    const DiagramItem reservoir = Reservoir("COAL");
    const ReservoirBlock& r = *g_ReservoirBlock;
    choose(Cmd::PopupCopy, At(reservoir));
    const int reservoirs = g_ReservoirCount;
    choose(Cmd::PopupPaste, QPoint(560, 660));
    ASSERT_EQ(g_ReservoirCount, reservoirs + 1);
    EXPECT_EQ(DiagramItemName({ItemReservoir, 0, reservoirs}), "COALcpy");
    EXPECT_EQ(r.model[reservoirs], r.model[reservoir.index]);
    EXPECT_EQ(r.vLang[reservoirs], r.vLang[reservoir.index]);
    // The hydrate record is the copy's own (held by value): editing one leaves the other.
    EXPECT_EQ(std::memcmp(&r.hydrate[reservoirs], &r.hydrate[reservoir.index], sizeof(HydrateRecord)), 0);
    // Equal bytes at distinct addresses show that the record was copied into the new slot, not
    // shared.
    EXPECT_NE(&r.hydrate[reservoirs], &r.hydrate[reservoir.index]);
    // The copy's current pressure starts at its own prsRes value.
    EXPECT_EQ(r.currentPressure[reservoirs], r.prsRes[reservoirs]);
}

TEST_F(DiagramPopupTest, PasteWithAnEmptyClipboardOrAFullBlockAddsNothing)
{
    const int wells = g_WellCount;
    // With nothing copied yet, Paste adds no well.
    choose(Cmd::PopupPaste, QPoint(500, 500));
    EXPECT_EQ(g_WellCount, wells);
    // Fills the well block by duplicating well 0 until it reaches kMaxWells, so both the Paste and
    // the Insert Well below meet a full block.
    while (g_WellCount < kMaxWells)
        ASSERT_TRUE(DuplicateItem({ItemWell, 0, 0}, 0.5f, 0.9f).found());
    choose(Cmd::PopupCopy, At(Well("N-01")));
    choose(Cmd::PopupPaste, QPoint(500, 500));
    EXPECT_EQ(g_WellCount, kMaxWells);
    choose(Cmd::PopupInsertWell, QPoint(500, 500));
    EXPECT_EQ(g_WellCount, kMaxWells);
}

TEST_F(DiagramPopupTest, DeleteAsksFirstAndChecksReferences)
{
    const int wells = g_WellCount;
    // The first confirmation is answered Cancel: the well stays, and exactly one box was shown.
    ui.queueAnswer(AnswerCancel);
    choose(Cmd::PopupDelete, At(Well("W-02")));
    EXPECT_EQ(g_WellCount, wells);
    ASSERT_EQ(ui.boxes().size(), 1u);

    // With no answer queued, the box takes its default, OK, and the well is removed, so looking up
    // its name finds nothing.
    choose(Cmd::PopupDelete, At(Well("W-02")));  // the default answer, OK
    EXPECT_EQ(g_WellCount, wells - 1);
    EXPECT_EQ(LookupObject("W-02", ObjectWell).kind, ObjectNone);

    // A node that wells still flow into stays.
    const int nodes = g_NodeCounts[1];
    // Clearing the record first means the check below counts only boxes raised by the attempt to
    // delete G4.
    ui.clearRecord();
    choose(Cmd::PopupDelete, At(Node("G4")));
    EXPECT_EQ(g_NodeCounts[1], nodes);
    EXPECT_FALSE(ui.boxes().empty());
}

TEST_F(DiagramPopupTest, InsertAddsADuplicateOfTheLastItemOfItsKind)
{
    const int nodes = g_NodeCounts[1];
    const std::string lastNode = DiagramItemName({ItemNode, 1, nodes - 1});
    choose(Cmd::PopupInsertNode, QPoint(300, 420));
    ASSERT_EQ(g_NodeCounts[1], nodes + 1);
    // Insert duplicates the last node of level 1, so the name follows the same "cpy" rule as a
    // paste.
    EXPECT_EQ(DiagramItemName({ItemNode, 1, nodes}), lastNode + "cpy");

    const int reservoirs = g_ReservoirCount;
    choose(Cmd::PopupInsertReservoir, QPoint(300, 660));
    ASSERT_EQ(g_ReservoirCount, reservoirs + 1);
    EXPECT_EQ(DiagramItemName({ItemReservoir, 0, reservoirs}),
              DiagramItemName({ItemReservoir, 0, reservoirs - 1}) + "cpy");
    // Insert does not go through the clipboard: it is still empty afterwards.
    EXPECT_TRUE(window->clipboard().empty());
}

TEST(DiagramCopyNames, GainCpyOrEndInATildeAndStayUnique)
{
    // Worked cases: a 26-character name takes "cpy" and becomes 29 characters, while 27 or 31
    // characters are cut by one and end in "~", keeping lengths of 27 and 31.
    struct Case {
        std::string source;
        std::string copy;
    } cases[] = {
        {"G1", "G1cpy"},
        {std::string(26, 'A'), std::string(26, 'A') + "cpy"},
        {std::string(27, 'B'), std::string(26, 'B') + "~"},
        {std::string(31, 'C'), std::string(30, 'C') + "~"},
    };
    // With no project in use every name is free.
    for (const Case& c : cases)
        EXPECT_EQ(CopiedItemName(c.source, ItemNode), c.copy) << c.source;
}

TEST_F(DiagramPopupTest, ANameInUseGetsANumber)
{
    // Uniqueness is checked per kind: "G1" is taken among nodes but free among wells.
    EXPECT_EQ(UniqueItemName("G1", ItemNode), "G1_2");
    EXPECT_EQ(UniqueItemName("G1", ItemWell), "G1");
    EXPECT_EQ(UniqueItemName("N-01", ItemWell), "N-01_2");
    const std::string longName(31, 'x');
    CopyName(g_WellBlock->name[0], kNameLength, longName);
    // A 31-character name in use comes back as 29 of its characters plus "_2", still 31 characters
    // long.
    EXPECT_EQ(UniqueItemName(longName, ItemWell), std::string(29, 'x') + "_2");
}

}  // namespace

// The node dialog's form without a window: what it loads, that storing it unedited changes no byte
// and marks nothing, how each kind of field is stored, and what it refuses.
#include "engine/equipment/node_entry.h"
#include "engine/forms/node_form.h"
#include "model/edit/deletion.h"
#include "model/store/node_curves.h"
#include "model/store/project_defaults.h"
#include "tests/engine/equipment/equipment_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every byte of level 1's nodes and curves, and the history's length.
struct StoreBytes {
    std::unique_ptr<NodeBlock> nodes = std::make_unique<NodeBlock>(*g_NodeBlocks[1]);
    std::unique_ptr<NodeCurveMain> curves = std::make_unique<NodeCurveMain>(*g_NodeCurveMain[1]);
    std::unique_ptr<NodeCurvePressures> pressures = std::make_unique<NodeCurvePressures>(*g_NodeCurvePressures[1]);
    int historyCount = g_HistoryCount;

    bool sameAsNow() const
    {
        return std::memcmp(nodes.get(), g_NodeBlocks[1], sizeof(NodeBlock)) == 0
            && std::memcmp(curves.get(), g_NodeCurveMain[1], sizeof(NodeCurveMain)) == 0
            && std::memcmp(pressures.get(), g_NodeCurvePressures[1], sizeof(NodeCurvePressures)) == 0
            && historyCount == g_HistoryCount;
    }
};

// Level 1's node 0: a compressor flowing to level 2's node, with limits, fuel and two curves, and
// values whose percentages are no round numbers of a float.
class NodeFormTest : public EquipmentTest {
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        MakeNode();
    }

    void MakeNode()
    {
        DefaultNode(kLevel, kNode);
        ChangeNodeType(kLevel, kNode, NodeCompressor);
        NodeBlock& b = *g_NodeBlocks[kLevel];
        b.flowToLevel[kNode] = 2;
        b.flowToNode[kNode] = 0;
        b.maximum[kNode] = 75.3f;
        b.maximumUnit[kNode] = MaximumEnergy;
        b.shrinkage[kNode] = 0.0123f;
        b.downtimePercent[kNode] = 2.5f;
        b.gasUse[kNode] = 1.25f;
        b.varFuel[kNode] = 0.0317f;
        b.flareExcess[kNode] = 1;
        b.ignoreDp[kNode] = 0;
        b.useDnstrmPrs[kNode] = 0;
        b.initPrsOut[kNode] = 900.0f;
        ResetNodeCurves(kLevel, kNode);
        SetCurve(0, 800.0f, {{9.1f, 1100.0f}, {7.0f, 1080.0f}, {5.0f, 1050.7f}});
        SetCurve(1, 1000.0f, {{8.0f, 1200.0f}, {4.0f, 1150.0f}});
        g_HistoryCount = 0;
        g_NetworkChanged = 0;
    }

    void SetCurve(int curve, float key, const std::vector<CurvePoint>& points)
    {
        NodeCurveMain& main = *g_NodeCurveMain[kLevel];
        main.prsOut[kNode][curve] = key;
        main.pointCount[kNode][curve] = static_cast<int>(points.size());
        for (std::size_t j = 0; j < points.size(); ++j) {
            main.rate[kNode][curve][j] = points[j].rate;
            g_NodeCurvePressures[kLevel]->inletPrs[kNode][curve][j] = points[j].inletPressure;
        }
        main.curveCount[kNode] = std::max(main.curveCount[kNode], curve + 1);
    }

    static NodeForm Load(int curve = 0) { return LoadNodeForm(kLevel, kNode, curve); }
};

TEST_F(NodeFormTest, LoadShowsTheNodeInTheBoxesUnits)
{
    const NodeForm form = Load(1);
    EXPECT_EQ(form.type, NodeCompressor);
    EXPECT_EQ(form.flowTo, (PickedNode{2, 0}));
    EXPECT_EQ(form.maximum, 75.3f);
    EXPECT_EQ(form.maximumUnit, MaximumEnergy);
    EXPECT_EQ(form.shrinkagePercent, static_cast<double>(0.0123f) * 100.0);
    EXPECT_EQ(form.variableFuelPercent, static_cast<double>(0.0317f) * 100.0);
    EXPECT_EQ(form.downTimePercent, 2.5);
    EXPECT_EQ(form.fixedFuel, 1.25);
    EXPECT_TRUE(form.flareExcess);
    EXPECT_FALSE(form.noDeltaPressure);
    EXPECT_FALSE(form.nextNodeInlet);
    EXPECT_EQ(form.outletPressure, 900.0);
    ASSERT_EQ(form.curves.size(), 2u);
    EXPECT_EQ(form.curves[0].key, 800.0f);
    EXPECT_EQ(form.curves[0].points.size(), 3u);
    EXPECT_EQ(form.curves[1].key, 1000.0f);
    EXPECT_EQ(form.curve, 1);
    ASSERT_EQ(form.rows.size(), 2u);
    EXPECT_EQ(form.rows[0].first, "1200");
    EXPECT_EQ(form.rows[0].second, "8");
    EXPECT_EQ(Load(0).rows[2].first, "1050.69995");  // every digit of the float

    // A node without delta pressure shows no curves; a curve the node lacks shows no rows.
    EXPECT_TRUE(Load(5).rows.empty());
    g_NodeBlocks[kLevel]->ignoreDp[kNode] = 1;
    EXPECT_TRUE(Load(0).curves.empty());
    EXPECT_TRUE(Load(0).rows.empty());
    EXPECT_EQ(g_NetworkChanged, 0);
}

// Loading and storing with no edit, at OK or not, with any curve shown, changes no byte of the
// blocks, writes no history and leaves the network unmarked.
TEST_F(NodeFormTest, StoreWithoutEditsChangesNothing)
{
    for (const bool noDeltaPressure : {false, true}) {
        g_NodeBlocks[kLevel]->ignoreDp[kNode] = noDeltaPressure ? 1 : 0;
        for (const int curve : {0, 1, 5}) {
            for (const NodeFormEnd end : {NodeFormEnd::Stay, NodeFormEnd::Close}) {
                SCOPED_TRACE(testing::Message()
                             << noDeltaPressure << " curve " << curve << " end " << static_cast<int>(end));
                g_NetworkChanged = 0;
                const StoreBytes before;
                const NodeFormStored stored = StoreNodeForm(Load(curve), end);
                EXPECT_TRUE(stored.refusals.empty());
                EXPECT_FALSE(stored.changed);
                EXPECT_TRUE(before.sameAsNow());
                EXPECT_EQ(g_NetworkChanged, 0);
            }
        }
    }
}

struct EditCase {
    const char* what;
    std::function<void(NodeForm&)> edit;
    std::function<bool()> stored;
};

// Each kind of field stored as the dialog stores it, marking the network changed.
TEST_F(NodeFormTest, EachEditIsStored)
{
    const NodeBlock& b = *g_NodeBlocks[kLevel];
    const NodeCurveMain& main = *g_NodeCurveMain[kLevel];
    const EditCase cases[] = {
        {"a percentage becomes a fraction", [](NodeForm& f) { f.shrinkagePercent = 2.5; },
         [&] { return b.shrinkage[kNode] == static_cast<float>(2.5 / 100.0); }},
        {"the variable fuel too", [](NodeForm& f) { f.variableFuelPercent = 50.0; },
         [&] { return b.varFuel[kNode] == 0.5f; }},
        {"the down time stays a percentage", [](NodeForm& f) { f.downTimePercent = 7.0; },
         [&] { return b.downtimePercent[kNode] == 7.0f; }},
        {"the maximum and its unit", [](NodeForm& f) { f.maximum = 40.0, f.maximumUnit = MaximumGasPercent; },
         [&] { return b.maximum[kNode] == 40.0f && b.maximumUnit[kNode] == MaximumGasPercent; }},
        {"the fixed fuel through a FUEL record", [](NodeForm& f) { f.fixedFuel = 2.0; },
         [&] { return b.gasUse[kNode] == 2.0f && g_HistoryCount == 1; }},
        {"the flare switch", [](NodeForm& f) { f.flareExcess = false; }, [&] { return b.flareExcess[kNode] == 0; }},
        {"a typed name loses its first blank", [](NodeForm& f) { f.typedName = "CS 9"; },
         [&] { return std::strcmp(b.name[kNode], "CS9") == 0; }},
        {"unlinked", [](NodeForm& f) { f.flowTo = {}; },
         [&] { return b.flowToLevel[kNode] == 0 && b.flowToNode[kNode] == 0; }},
        {"an outlet pressure of 0 is 250 psi", [](NodeForm& f) { f.outletPressure = 0.0; },
         [&] { return b.initPrsOut[kNode] == kDefaultOutletPressure && b.useDnstrmPrs[kNode] == 0; }},
        {"the outlet tied to the next node", [](NodeForm& f) { f.nextNodeInlet = true, f.outletPressure = 5.0; },
         [&] { return b.useDnstrmPrs[kNode] == 1 && b.initPrsOut[kNode] == 900.0f; }},
        {"a row of the table, the points ordered by rate",
         [](NodeForm& f) {
             f.rows[1] = {"1090", "9.5"};
         },
         [&] { return main.rate[kNode][0][0] == 9.5f && main.rate[kNode][0][1] == 9.1f; }},
        {"a blank pressure drops its row", [](NodeForm& f) { f.rows[2].first = " "; },
         [&] { return main.pointCount[kNode][0] == 2; }},
        {"no delta pressure, after the rows it hides",
         [](NodeForm& f) { f.noDeltaPressure = true, f.rows[0].first = "1111"; },
         [&] { return b.ignoreDp[kNode] == 1 && g_NodeCurvePressures[kLevel]->inletPrs[kNode][0][0] == 1111.0f; }},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        MakeNode();
        NodeForm form = Load(0);
        c.edit(form);
        const NodeFormStored stored = StoreNodeForm(form);
        EXPECT_TRUE(stored.refusals.empty());
        EXPECT_TRUE(stored.changed);
        EXPECT_TRUE(c.stored());
        EXPECT_EQ(g_NetworkChanged, 1);
    }
}

// A key typed for the curve shown keys it anew; the curves go by key and the one stored is shown
// where that puts it.
TEST_F(NodeFormTest, ATypedKeyReordersTheCurves)
{
    NodeForm form = Load(0);
    form.typedKey = "1200";
    const NodeFormStored stored = StoreNodeForm(form);
    EXPECT_EQ(stored.curve, 1);
    EXPECT_EQ(Key(0), 1000.0f);
    EXPECT_EQ(Key(1), 1200.0f);
    EXPECT_EQ(Points(1).size(), 3u);
}

// A node without curves takes rows typed for it as its first curve, keyed 0 or as typed; with
// nothing typed it keeps none.
TEST_F(NodeFormTest, RowsTypedForANodeWithoutCurvesMakeItsFirst)
{
    ResetNodeCurves(kLevel, kNode);
    NodeForm form = Load(0);
    form.rows = {{"", ""}, {" ", "3"}};
    EXPECT_FALSE(StoreNodeForm(form).changed);
    EXPECT_EQ(CurveCount(), 0);
    form.rows = {{"640", "12"}, {"", ""}, {"610", "20"}};
    form.typedKey = "500";
    EXPECT_TRUE(StoreNodeForm(form).changed);
    ASSERT_EQ(CurveCount(), 1);
    EXPECT_EQ(Key(0), 500.0f);
    EXPECT_EQ(Points(0), (std::vector<CurvePoint>{{20.0f, 610.0f}, {12.0f, 640.0f}}));
}

struct RefusalCase {
    const char* what;
    std::function<void(NodeForm&)> edit;
    std::vector<std::string> refusals;
};

// A value its field does not take is refused with the boxes' message and nothing is stored.
TEST_F(NodeFormTest, RefusedValuesStoreNothing)
{
    const RefusalCase cases[] = {
        {"a shrinkage above 100 %",
         [](NodeForm& f) { f.shrinkagePercent = 150.0; },
         {"Shrinkage (%): \"150\" is outside 0 to 100"}},
        {"a variable fuel of all the gas",
         [](NodeForm& f) { f.variableFuelPercent = 100.0; },
         {"Var Fuel Gas (%): \"100\" is outside 0 to 99.99"}},
        {"a negative maximum and fuel",
         [](NodeForm& f) {
             f.maximum = -1.0;
             f.fixedFuel = -2.0;
         },
         {"Maximum QGas: \"-1\" is outside 0 to 1e+10", "Fixed Fuel Gas: \"-2\" is outside 0 to 1e+06"}},
        {"a negative outlet pressure",
         [](NodeForm& f) { f.outletPressure = -5.0; },
         {"Fixed Outlet Pressure: \"-5\" is outside 0 to 100000"}},
        {"a row that is no number",
         [](NodeForm& f) { f.rows[1].second = "7x"; },
         {"Rate, row 2: \"7x\" is not a number"}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        NodeForm form = Load(0);
        form.typedName = "Renamed";
        c.edit(form);
        EXPECT_EQ(NodeFormRefusals(form), c.refusals);
        const StoreBytes before;
        const NodeFormStored stored = StoreNodeForm(form);
        EXPECT_EQ(stored.refusals, c.refusals);
        EXPECT_FALSE(stored.changed);
        EXPECT_TRUE(before.sameAsNow());
        EXPECT_EQ(g_NetworkChanged, 0);
    }
    // A tied outlet's box is not read.
    NodeForm form = Load(0);
    form.nextNodeInlet = true;
    form.outletPressure = -5.0;
    EXPECT_TRUE(NodeFormRefusals(form).empty());
}

// A value the node already holds is taken as it stands, in range or not, as a box left as shown is.
TEST_F(NodeFormTest, AValueAlreadyHeldIsTaken)
{
    g_NodeBlocks[kLevel]->shrinkage[kNode] = 1.5f;
    const NodeForm form = Load(0);
    EXPECT_EQ(form.shrinkagePercent, 150.0);
    EXPECT_TRUE(NodeFormRefusals(form).empty());
    EXPECT_FALSE(StoreNodeForm(form).changed);
}

TEST_F(NodeFormTest, ADraggedPointMovesAndMarksTheNetwork)
{
    EXPECT_TRUE(MoveNodeCurvePoint(kLevel, kNode, 1, 1, 4.5f, -3.0f));
    EXPECT_EQ(Points(1)[1].rate, 4.5f);
    EXPECT_EQ(Points(1)[1].inletPressure, 0.0f);
    EXPECT_EQ(g_NetworkChanged, 1);
    g_NetworkChanged = 0;
    const StoreBytes before;
    EXPECT_FALSE(MoveNodeCurvePoint(kLevel, kNode, 1, 2, 1.0f, 1.0f));
    EXPECT_FALSE(MoveNodeCurvePoint(kLevel, kNode, 2, 0, 1.0f, 1.0f));
    EXPECT_TRUE(before.sameAsNow());
    EXPECT_EQ(g_NetworkChanged, 0);
}

// The dialog's commands that change the network's shape or a node's curves mark it changed.
TEST_F(NodeFormTest, CommandsMarkTheNetworkChanged)
{
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"new node", [] { AddNode(kLevel); }},
        {"new curve", [] { AddNodeCurve(kLevel, kNode); }},
        {"type change", [] { ChangeNodeType(kLevel, kNode, NodePipeline); }},
        {"curve deleted", [] { DeleteNodeCurveAt(kLevel, kNode, 0); }},
    };
    for (const auto& [what, command] : commands) {
        SCOPED_TRACE(what);
        g_NetworkChanged = 0;
        command();
        EXPECT_EQ(g_NetworkChanged, 1);
    }
}

}  // namespace

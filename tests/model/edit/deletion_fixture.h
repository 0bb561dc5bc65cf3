#pragma once
// The deletion tests' project (tests/data/projects/deletion_network.pro): 5 wells, 6 reservoirs
// and three levels, in which every kind of reference the model holds names a node of level 2 from
// level 1 (downstream links, a split's second outlet, the NGL fuel source, the dew-point products,
// the CO2 and liquids receivers, a jumper's far end, line-loop lines), two splits send gas to wells
// 4 and 5, a well flows to a level-2 node and automatic development follows one.
//
// Beside the fixture, the tests' own view of the model, written independently of the code under
// test: every reference as the name of what it names, and the slot-by-slot data of the blocks.
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/object_lookup.h"
#include "model/util/text_utils.h"
#include "tests/model/files/model_invariants.h"
#include "tests/model/files/project_file_fixture.h"
#include "tests/model/files/store_snapshot.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

inline std::string NodeNameOrBad(int level, int node)
{
    if (level >= 1 && level <= g_LevelCount && node >= 0 && node < g_NodeCounts[level])
        return std::string(FieldText(g_NodeBlocks[level]->name[node]));
    return "<bad " + std::to_string(level) + "/" + std::to_string(node) + ">";
}

inline std::string ReservoirNameOrBad(int reservoir)
{
    if (reservoir >= 0 && reservoir < g_ReservoirCount)
        return std::string(FieldText(g_ReservoirBlock->name[reservoir]));
    return "<bad reservoir " + std::to_string(reservoir) + ">";
}

inline std::string WellNameOrBad(int well)
{
    if (well >= 0 && well < g_WellCount)
        return std::string(FieldText(g_WellBlock->name[well]));
    return "<bad well " + std::to_string(well) + ">";
}

// Every reference of the model, keyed by its holder's name and role, as the name it points at.
inline std::map<std::string, std::string> ReferenceNames()
{
    std::map<std::string, std::string> refs;
    const WellBlock& w = *g_WellBlock;
    for (int i = 0; i < g_WellCount; ++i) {
        const std::string well = "well " + std::string(FieldText(w.name[i])) + " ";
        refs[well + "link"] =
            w.flowToLevel[i] == 0 && w.flowToNode[i] == 0 ? "<none>" : NodeNameOrBad(w.flowToLevel[i], w.flowToNode[i]);
        refs[well + "first reservoir"] = ReservoirNameOrBad(w.firstReservoir[i]);
        std::string zones;
        for (int zone : w.completion[i].zone) {
            if (zone < 0)
                break;
            zones += ReservoirNameOrBad(zone) + " ";
        }
        refs[well + "zones"] = zones;
        refs[well + "recompletes to"] = std::string(FieldText(w.recompleteTo[i]));
    }
    for (int level = 1; level <= g_LevelCount; ++level) {
        const NodeBlock& b = *g_NodeBlocks[level];
        for (int n = 0; n < g_NodeCounts[level]; ++n) {
            const std::string node = "node " + std::string(FieldText(b.name[n])) + " ";
            refs[node + "link"] = b.flowToLevel[n] == 0 && b.flowToNode[n] == 0
                ? "<none>"
                : NodeNameOrBad(b.flowToLevel[n], b.flowToNode[n]);
            const int type = b.nodeType[n];
            if ((type == NodeSplit || type == NodeSplitPri) && b.secondOutletLevel[n] <= 0)
                refs[node + "sends to well"] = WellNameOrBad(b.secondOutletNode[n]);
            else if (type == NodeSplit || type == NodeSplitPri || type == NodeCo2Removal || type == NodeRefrPlant
                     || type == NodeJumper)
                refs[node + "second outlet"] = NodeNameOrBad(b.secondOutletLevel[n], b.secondOutletNode[n]);
            const NodeTypeData* r = b.record[n];
            if (!r)
                continue;
            const int kind = b.recordKind[n];
            if (kind != NodeLineLoop)
                refs[node + "record owner"] = NodeNameOrBad(r->word[0], r->word[1]);
            switch (kind) {
            case NodeNglPlant: refs[node + "fuel"] = NodeNameOrBad(r->nglPlant.fuelLevel, r->nglPlant.fuelNode); break;
            case NodeDpControl:
                refs[node + "products"] = NodeNameOrBad(r->dewPoint.productLevel, r->dewPoint.productNode);
                break;
            case NodeCo2Removal:
                refs[node + "receiver"] = NodeNameOrBad(r->co2Removal.receiverLevel, r->co2Removal.receiverNode);
                break;
            case NodeRefrPlant:
                refs[node + "receiver"] =
                    NodeNameOrBad(r->liquidsRemoval.receiverLevel, r->liquidsRemoval.receiverNode);
                break;
            case NodeJumper: refs[node + "far end"] = NodeNameOrBad(r->jumper.farLevel, r->jumper.farNode); break;
            case NodeLineLoop:
                for (int i = 0; i < r->lineLoop.branchCount; ++i)
                    refs[node + "line " + std::to_string(i)] =
                        NodeNameOrBad(r->lineLoop.branchLevel[i], r->lineLoop.branchNode[i]);
                break;
            default: break;
            }
        }
    }
    if (g_AutoDevelop)
        refs["contract"] = NodeNameOrBad(g_ContractLevel, g_ContractNode);
    return refs;
}

// The references before a deletion less those the deleted item held.
inline std::map<std::string, std::string> WithoutHolder(std::map<std::string, std::string> refs,
                                                        const std::string& holder)
{
    for (auto it = refs.begin(); it != refs.end();)
        it = it->first.rfind(holder + " ", 0) == 0 ? refs.erase(it) : std::next(it);
    return refs;
}

// The fields of a block copy whose slot `to` (after) differs from slot `from` (before), one line
// each; `skip` names fields left out (renumbered references, per-level values).
inline std::string SlotDifferences(const std::vector<FieldSpan>& fields, const void* before, const void* after,
                                   int from, int to, const std::set<std::string>& skip = {})
{
    std::string out;
    const auto* b = static_cast<const unsigned char*>(before);
    const auto* a = static_cast<const unsigned char*>(after);
    for (const FieldSpan& f : fields) {
        if (skip.count(f.name))
            continue;
        if (std::memcmp(b + f.offset + f.slotSize * from, a + f.offset + f.slotSize * to, f.slotSize) != 0)
            out += std::string(f.name) + " of slot " + std::to_string(from) + " at " + std::to_string(to) + "\n";
    }
    return out;
}

// The slot an entry moved to after entry `removed` went: later entries one place down.
inline int SlotBefore(int slotAfter, int removed) { return slotAfter < removed ? slotAfter : slotAfter + 1; }

class DeletionTest : public ProjectFileTest {
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        ASSERT_EQ(readPath(TestDataPath("projects/deletion_network.pro")), 0);
        ASSERT_TRUE(ui.boxes().empty()) << boxesShown();
        ASSERT_EQ(CheckModelInvariants(), "");
        ui.clearRecord();
    }

    static ObjectRef Find(const char* name)
    {
        const ObjectRef found = LookupObject(name, ObjectWell);
        EXPECT_NE(found.kind, ObjectNone) << name;
        return found;
    }

    // One box was shown, with this text and caption.
    void ExpectOneBox(const std::string& text, const std::string& caption)
    {
        ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
        EXPECT_EQ(ui.boxes()[0].text, text);
        EXPECT_EQ(ui.boxes()[0].caption, caption);
    }
};

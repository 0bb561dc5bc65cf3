// The lines the writer gives each kind of equipment record, against texts kept from the writer:
// a node of every type with no record, its own record (the kind's defaults) and another kind's
// record; and the network sections of projects whose records carry values and tables of their
// own. A format changes only where a test says so.
#include "model/files/network_equipment.h"
#include "model/store/node_type_data.h"
#include "tests/model/files/project_file_fixture.h"

#include <array>

namespace {

using EquipmentLinesTest = ProjectFileTest;

TEST_F(EquipmentLinesTest, EveryNodeTypeIsWrittenAsKept)
{
    constexpr std::array<const char*, 3> kRecords = {"no record", "its own record", "another kind's record"};
    std::string lines;
    for (int type = 0; type < kNodeTypeCount; ++type)
        for (int record = 0; record < static_cast<int>(kRecords.size()); ++record) {
            ASSERT_EQ(readPath(ExamplePath("minimal.pro")), 0);
            g_CurrentLevel = 1;
            g_CurrentNode = 0;
            FreeNodeTypeData(1, 0);
            if (record == 1)
                AllocNodeTypeData(NodeTypeRecordKind(type));
            if (record == 2)
                AllocNodeTypeData(type == NodeCompressor ? NodePipeline : NodeCompressor);
            g_NodeBlocks[1]->nodeType[0] = type;
            lines += "== " + std::string(NodeTypeKeyword(type)) + ", " + kRecords[record] + "\n";
            WriteEquipment(lines, 1, 0);
        }
    EXPECT_EQ(lines, ReadFileText(TestDataPath("saves/equipment_lines.txt")));
}

TEST_F(EquipmentLinesTest, NetworkSectionsAreWrittenAsKept)
{
    struct Case {
        std::string project;
        const char* kept;
    } cases[] = {
        {ExamplePath("brackwater_field.pro"), "saves/brackwater_field.network.txt"},  // lines, jumper, dew point
        {TestDataPath("projects/equipment_records.pro"), "saves/equipment_records.network.txt"},  // tables, loop
        {TestDataPath("projects/splits_and_removals.pro"), "saves/splits_and_removals.network.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        ASSERT_EQ(readPath(c.project), 0);
        const std::string text = ComposeProjectText();
        const std::size_t network = text.find("Comment Network Nodes Section");
        ASSERT_NE(network, std::string::npos);
        EXPECT_EQ(text.substr(network), ReadFileText(TestDataPath(c.kept)));
    }
}

}  // namespace

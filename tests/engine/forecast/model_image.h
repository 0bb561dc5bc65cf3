#pragma once
// The whole model as bytes, section by section, for tests that undo edits: two images are equal
// when the blocks, the equipment records' contents (not their addresses), the curves, the lift
// tables and their files, the counts and the history records are. A failing comparison names the
// first section that differs.
#include "model/listings/grid_commit.h"
#include "model/store/data_store.h"
#include "model/store/equipment_defaults.h"
#include "model/store/model_state.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>

class ModelImage {
public:
    static ModelImage Take()
    {
        ModelImage image;
        image.add("counts", Counts());
        image.addBlock("wells", g_WellBlock);
        image.addBlock("reservoirs", g_ReservoirBlock);
        for (int level = 1; level <= g_LevelsAllocated && level < kLevelSlots; ++level) {
            const std::string at = " " + std::to_string(level);
            if (const NodeBlock* live = g_NodeBlocks[level]) {
                // The record addresses are not the model: a restored record may live elsewhere.
                auto copy = std::make_unique<NodeBlock>(*live);
                std::fill(std::begin(copy->record), std::end(copy->record), nullptr);
                image.addBlock("nodes" + at, copy.get());
                std::string records;
                for (int n = 0; n < kMaxNodesPerLevel; ++n) {
                    if (!live->record[n])
                        continue;
                    records += "node " + std::to_string(n) + ":";
                    records.append(reinterpret_cast<const char*>(live->record[n]), sizeof(NodeTypeData));
                }
                image.add("records" + at, records);
            }
            image.addBlock("curves" + at, g_NodeCurveMain[level]);
            image.addBlock("curve pressures" + at, g_NodeCurvePressures[level]);
        }
        image.addBlock("well curves", g_WellCurveHead);
        image.addBlock("well curve pressures", g_WellCurvePressures);
        image.addBlock("well curve rates", g_WellCurveRates);
        image.addBlock("rate-time", g_WellRateTime);
        // Each well's lift-table file and the table read from it, by content: a table that moved
        // off its well is a wrong lift table for both wells.
        std::string lift;
        for (int well = 0; well < kMaxWells; ++well) {
            lift += g_WellVfpFileNames[well] + "\n";
            if (const VfpTable* table = g_WellVfpTables[well])
                lift.append(reinterpret_cast<const char*>(table), sizeof(VfpTable));
        }
        image.add("lift tables", lift);
        std::string history;
        for (int i = 0; i < g_HistoryCount && g_HistoryRecords; ++i)
            history += std::string(g_HistoryRecords->record[i]) + "\n";
        image.add("history", history);
        image.addBlock("compressor defaults", &g_CompressorDefaults);
        image.addBlock("pipeline defaults", &g_PipelineDefaults);
        return image;
    }

    // True when section `name` (say "wells") holds the same bytes in both images.
    bool sameSection(const std::string& name, const ModelImage& other) const
    {
        const auto mine = m_sections.find(name);
        const auto theirs = other.m_sections.find(name);
        return mine != m_sections.end() && theirs != other.m_sections.end() && mine->second == theirs->second;
    }

    // The name of the first section that differs from `other`; empty when none does.
    std::string firstDifference(const ModelImage& other) const
    {
        for (const auto& [name, bytes] : m_sections) {
            const auto it = other.m_sections.find(name);
            if (it == other.m_sections.end() || it->second != bytes)
                return name;
        }
        for (const auto& [name, bytes] : other.m_sections)
            if (!m_sections.count(name))
                return name;
        return {};
    }

private:
    static std::string Counts()
    {
        std::string text = "wells " + std::to_string(g_WellCount) + " reservoirs " + std::to_string(g_ReservoirCount)
            + " levels " + std::to_string(g_LevelCount) + " jumpers " + std::to_string(g_JumperCount) + " history "
            + std::to_string(g_HistoryCount) + " date due " + std::to_string(g_DateRecordDue) + " step back "
            + std::to_string(g_StepBackDepth) + " saved " + std::to_string(g_ProjectSaved) + " time "
            + std::to_string(g_CurrentTime) + " nodes";
        for (int level = 1; level < kLevelSlots; ++level)
            text += " " + std::to_string(g_NodeCounts[level]) + "/" + std::to_string(g_LevelActive[level]);
        return text;
    }

    template <typename Block>
    void addBlock(const std::string& name, const Block* block)
    {
        if (block)
            add(name, std::string(reinterpret_cast<const char*>(block), sizeof(Block)));
    }

    void add(const std::string& name, std::string bytes) { m_sections[name] = std::move(bytes); }

    std::map<std::string, std::string> m_sections;
};

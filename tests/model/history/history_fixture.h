#pragma once
// A fresh store with a small project built in code, a folder for history files, and a forecast
// hook that records the step length of every solve and moves the clock on by it.
#include "model/history/grid_edits.h"
#include "model/history/history_file.h"
#include "model/history/history_player.h"
#include "model/history/history_records.h"
#include "model/history/history_replay.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/store/store_hooks.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"
#include "platform/recording_ui_services.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The step lengths the forecast was run with, in order.
inline std::vector<float>& ForecastSteps()
{
    static std::vector<float> steps;
    return steps;
}

inline void CountingForecast()
{
    ForecastSteps().push_back(g_StepLength);
    g_CurrentTime += g_StepLength;
}

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RestoreSettingDefaults();
        StoreHooks hooks;
        hooks.runForecast = CountingForecast;
        m_previousHooks = SetStoreHooks(hooks);
        AllocateDataStore();
        NewProjectData();
        ResetRunState();
        InitHistoryKeywords();
        ASSERT_TRUE(SetStartDate("01/01/2024"));
        g_TimeStepsSizeIndex = 0;
        g_StepUnitDays = MonthStepDays;
        UpdateCurrentDate(0.0);
        BuildProject();
        ForecastSteps().clear();
        ui.clearRecord();
        g_HistoryPath = folder.path() + "run.hst";
    }

    void TearDown() override
    {
        EXPECT_EQ(ui.pendingAnswers(), 0u) << "answers were scripted for message boxes that never came";
        ReleaseDataStore();
        SetStoreHooks(m_previousHooks);
    }

    // Wells W1, W2 (level 1 nodes N1, N2 gather into level 2 node P1, which delivers to level 3
    // node S1); reservoirs R1 and R2; N2 is a compressor, P1 a pipeline.
    void BuildProject()
    {
        g_WellCount = 2;
        g_ReservoirCount = 2;
        EnsureLevelAllocated(3);
        g_LevelCount = 3;
        g_NodeCounts[1] = 2;
        g_NodeCounts[2] = 1;
        g_NodeCounts[3] = 1;
        for (int level = 1; level <= 3; ++level)
            g_LevelActive[level] = 1;
        for (int w = 0; w < 2; ++w) {
            DefaultWell(w);
            std::snprintf(g_WellBlock->name[w], kNameLength, "W%d", w + 1);
            g_WellBlock->flowToLevel[w] = 1;
            g_WellBlock->flowToNode[w] = w;
        }
        for (int r = 0; r < 2; ++r) {
            DefaultReservoir(r);
            std::snprintf(g_ReservoirBlock->name[r], kNameLength, "R%d", r + 1);
            g_ReservoirBlock->ipr[r].permeability = 10.0f * (r + 1);
        }
        addNode(1, 0, "N1", NodeGather, 2, 0);
        addNode(1, 1, "N2", NodeCompressor, 2, 0);
        addNode(2, 0, "P1", NodePipeline, 3, 0);
        addNode(3, 0, "S1", NodeDelivery, 0, 0);
    }

    void addNode(int level, int node, const char* name, int type, int toLevel, int toNode)
    {
        DefaultNode(level, node);
        NodeBlock& b = *g_NodeBlocks[level];
        std::snprintf(b.name[node], kNameLength, "%s", name);
        b.nodeType[node] = type;
        b.flowToLevel[node] = toLevel;
        b.flowToNode[node] = toNode;
        g_CurrentLevel = level;
        g_CurrentNode = node;
        AllocNodeTypeData(type);
    }

    // Puts `records` into the history as if recorded.
    static void Hold(const std::vector<std::string>& records)
    {
        g_HistoryCount = 0;
        for (const std::string& record : records)
            AppendHistoryRecord(record);
    }

    static std::vector<std::string> HeldRecords(int count)
    {
        std::vector<std::string> records;
        for (int i = 0; i < count; ++i)
            records.push_back(HistoryRecordText(i));
        return records;
    }

    // True when a status line holds `part`.
    static bool StatusHas(std::string_view part)
    {
        for (int i = 0; g_StatusMessages && i < g_StatusMessages->count; ++i)
            if (std::string_view(g_StatusMessages->line[i]).find(part) != std::string_view::npos)
                return true;
        return false;
    }

    int boxCount(std::string_view caption) const
    {
        return static_cast<int>(std::count_if(ui.boxes().begin(), ui.boxes().end(),
                                              [&](const ShownBox& box) { return box.caption == caption; }));
    }

    RecordingUiServices ui;
    ScopedUiServices scopedUi{ui};
    TempFolder folder;

private:
    StoreHooks m_previousHooks;
};

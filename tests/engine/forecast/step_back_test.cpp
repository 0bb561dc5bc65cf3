// The step-back stack over the examples and the project fixtures: each step back puts the whole
// model (every block, equipment record, curve, lift table, count and history record) and every run
// log back byte for byte as they stood before the step undone, through steps that drill a well and
// across an edit made between steps; and steps undone and run again give the same model and logs.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/engine/forecast/model_image.h"

#include "model/history/history_records.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace {

struct SteppedProject {
    const char* path;  // under tests/data
    int answer;        // the answer to a drilling question, 0 when the project asks none
};

// Projects that open and step: the examples, and the fixtures whose networks build.
constexpr SteppedProject kProjects[] = {
    {"../../examples/minimal.pro", 0},
    {"../../examples/brackwater_field.pro", 0},
    {"projects/contract_drilling.pro", AnswerYes},
    {"projects/composition_without_impurities.pro", 0},
    {"projects/compressor_without_curves.pro", 0},
    {"projects/deletion_network.pro", 0},
    {"projects/general_tables.pro", 0},
    {"projects/jumper_with_own_wells.pro", 0},
    {"projects/line_loop_network.pro", 0},
    {"projects/losses_at_every_level.pro", 0},
    {"projects/shrinkage_under_contract.pro", 0},
    {"projects/splits_and_removals.pro", 0},
    {"projects/tubing_wells.pro", 0},
    {"projects/variable_fuel.pro", 0},
};

// The model and every run log at one moment.
struct Moment {
    ModelImage model;
    std::map<std::string, std::string> logs;
};

class StepBackTest : public ForecastTest {
protected:
    Moment now() const
    {
        Moment moment{ModelImage::Take(), {}};
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().stem() == "korvane")
                moment.logs[entry.path().filename().string()] = folder.read(entry.path().filename().string());
        return moment;
    }

    static void expectSame(const Moment& expected, const Moment& actual)
    {
        EXPECT_EQ(actual.model.firstDifference(expected.model), "") << "the first part of the model that differs";
        ASSERT_EQ(actual.logs.size(), expected.logs.size());
        for (const auto& [name, bytes] : expected.logs) {
            const auto it = actual.logs.find(name);
            ASSERT_NE(it, actual.logs.end()) << name;
            EXPECT_TRUE(it->second == bytes) << name << " differs";
        }
    }

    void openProject(const SteppedProject& project)
    {
        ASSERT_EQ(open(std::string(KORVANE_TEST_DATA) + "/" + project.path), 0);
        g_StepUnitDays = MonthStepDays;
        if (project.answer != 0)
            ui.queueAnswer(project.answer);  // asked once: "yes" drills this entry and every later one
    }

    // A step as the toolbar takes it: what the step recorded in the history (a drilled well)
    // follows a DATE record of the time it reached, and is cut with it when the step is undone.
    void stepForward()
    {
        const int first = g_HistoryCount;
        step(g_StepUnitDays);
        UpdateCurrentDate(g_CurrentTime);
        char record[64];
        std::snprintf(record, sizeof record, "DATE %-10s @ %9.4f days", g_CurrentDateText,
                      static_cast<double>(g_CurrentTime));
        InsertHistoryRecord(first, record);
    }

    // An edit as a data dialog's OK makes it: inputs of a well, a reservoir and a node changed, a
    // node renamed, then the re-solve at the same time that follows every edit.
    void edit()
    {
        g_WellBlock->rteMaxWell[0] *= 0.75f;
        g_WellBlock->wellDepth[0] += 100.0f;
        g_ReservoirBlock->spgGas[0] += 0.01f;
        g_NodeBlocks[1]->gasUse[0] += 0.1f;
        std::snprintf(g_NodeBlocks[1]->name[0], kNameLength, "%s", "Edited");
        step(0.0f);
    }
};

// Every step of a full stack undone one by one gives back, each time, the moment before that step;
// the moment after the edit is the one the step after it pushed, and the moment before the edit
// comes back with the step before it undone.
TEST_F(StepBackTest, EachStepBackRestoresTheWholeModelAndTheLogs)
{
    constexpr int kEditAfter = 3;
    for (const SteppedProject& project : kProjects) {
        SCOPED_TRACE(project.path);
        openProject(project);
        std::vector<Moment> before;  // before[i]: the moment step i started from
        for (int i = 0; i < kStepBackDepth; ++i) {
            if (i == kEditAfter)
                edit();
            before.push_back(now());
            stepForward();
        }
        ASSERT_EQ(g_StepBackDepth, kStepBackDepth);
        if (project.answer != 0) {
            EXPECT_GT(g_WellBlock->numWells[1], 0.0f) << "a step drilled the well";
        }
        for (int i = kStepBackDepth - 1; i >= 0; --i) {
            SCOPED_TRACE("back to the start of step " + std::to_string(i));
            step(-1.0f);
            expectSame(before[static_cast<std::size_t>(i)], now());
        }
        EXPECT_EQ(g_StepBackDepth, 0);
    }
}

// Undone steps run again write the same model and logs as a run that never stepped back.
TEST_F(StepBackTest, UndoneStepsRunAgainGiveTheSameModelAndLogs)
{
    for (const SteppedProject& project : kProjects) {
        SCOPED_TRACE(project.path);
        openProject(project);
        for (int i = 0; i < 5; ++i)
            stepForward();
        const Moment straight = now();

        openProject(project);
        for (int i = 0; i < 5; ++i)
            stepForward();
        for (int i = 0; i < 3; ++i)
            step(-1.0f);
        if (project.answer != 0)
            ui.queueAnswer(project.answer);  // the drilling undone is asked about again
        for (int i = 0; i < 3; ++i)
            stepForward();
        expectSame(straight, now());
        EXPECT_EQ(g_StepNumber, 6);
    }
}

}  // namespace

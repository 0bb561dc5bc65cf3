#pragma once
// A fresh store for each test, a folder for the files it reads and writes, and a recording UI.
// The engine's hooks that the reader calls are stood in for by simple versions: z = 1 and the
// descending point sort.
#include "model/files/project_reader.h"
#include "model/files/project_writer.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/store/store_hooks.h"
#include "platform/recording_ui_services.h"
#include "tests/model/files/project_texts.h"
#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

// The descending sort of (x, y) points the network code uses for performance curves.
inline void SortPointsDescendingForTests(float* x, float* y, int n)
{
    for (int i = 0; i < n; ++i)
        for (int j = 0; j + 1 < n - i; ++j)
            if (x[j] < x[j + 1]) {
                std::swap(x[j], x[j + 1]);
                std::swap(y[j], y[j + 1]);
            }
}

inline std::string ReadFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RestoreSettingDefaults();
        StoreHooks hooks;
        hooks.sortPointsDescending = SortPointsDescendingForTests;
        m_previousHooks = SetStoreHooks(hooks);
        AllocateDataStore();
        NewProjectData();
        ResetRunState();
        ui.clearRecord();
    }

    void TearDown() override
    {
        EXPECT_EQ(ui.pendingAnswers(), 0u) << "answers were scripted for message boxes that never came";
        ReleaseDataStore();
        SetStoreHooks(m_previousHooks);
    }

    // Reads `path` as Open does: a new project, then the file.
    int readPath(const std::string& path, int lenient = 0)
    {
        NewProjectData();
        ResetRunState();
        ui.clearRecord();
        g_ProjectPath = path;
        return ReadProjectFile(lenient);
    }

    // Reads `text` from a file in the test's folder.
    int readText(const std::string& text, int lenient = 0, const std::string& name = "project.pro")
    {
        folder.write(name, text);
        return readPath(folder.path() + name, lenient);
    }

    // The boxes shown, as "caption: text" lines, for failure messages.
    std::string boxesShown() const
    {
        std::string all;
        for (const ShownBox& box : ui.boxes())
            all += box.caption + ": " + box.text + "\n";
        return all;
    }

    int boxCount(std::string_view caption) const
    {
        return static_cast<int>(std::count_if(ui.boxes().begin(), ui.boxes().end(),
                                              [&](const ShownBox& box) { return box.caption == caption; }));
    }

    bool boxTextContains(std::string_view part) const
    {
        return std::any_of(ui.boxes().begin(), ui.boxes().end(),
                           [&](const ShownBox& box) { return box.text.find(part) != std::string::npos; });
    }

    RecordingUiServices ui;
    ScopedUiServices scopedUi{ui};
    TempFolder folder;

private:
    StoreHooks m_previousHooks;
};

// The folder of the test data and of the examples.
inline std::string TestDataPath(const std::string& name) { return std::string(KORVANE_TEST_DATA) + "/" + name; }

inline std::string ExamplePath(const std::string& name)
{
    return std::string(KORVANE_TEST_DATA) + "/../../examples/" + name;
}

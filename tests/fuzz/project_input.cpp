#include "tests/fuzz/project_input.h"

#include "engine/forecast/engine_store_hooks.h"
#include "engine/forecast/run_forecast.h"
#include "engine/forecast/step_back.h"
#include "engine/logs/run_logs.h"
#include "model/files/project_reader.h"
#include "model/files/project_writer.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/util/dates.h"
#include "platform/ui_services.h"
#include "tests/fuzz/fuzz_scratch.h"
#include "tests/model/files/model_invariants.h"

#include <algorithm>

namespace {

// Answers every box as a user pressing Enter would, and keeps no record: a record of every box
// would grow and be freed across inputs.
class SilentUiServices : public UiServices {
public:
    int messageBox(std::string_view, std::string_view, int style) override { return DefaultBoxAnswer(style); }
};

// The input as a project file, and the save of what was read from it, in the scratch folder: an
// INCLUDE or lift-table line of an input finds the files put there for it, and nothing of anyone's.
const std::string& InputPath()
{
    static const std::string path = FuzzScratchFolder() + "input.pro";
    return path;
}

const std::string& SavedPath()
{
    static const std::string path = FuzzScratchFolder() + "saved.pro";
    return path;
}

// Levels kept allocated from one input to the next. A level's blocks (about 2.7 MB with its
// step-back copies) are a dozen large allocations, which AddressSanitizer maps, poisons and unmaps
// one by one: allocated and given back for each input that declared the level, they cost an input
// about 2.6 ms a level, where a kept level costs each input's new project about 0.08 ms. The
// examples and most inputs use at most five levels.
constexpr int kKeptLevels = 5;

// Gives back what the input made beyond a new project: levels above the kept ones (only an input
// that declared them pays for them), node records, lift tables, the step's snapshot and the run
// logs it opened.
void ReleaseInputRecords()
{
    ClearStepBack();
    CloseRunLogs();
    ReleaseLevelsAbove(kKeptLevels);
    for (int level = 1; level <= g_LevelsAllocated; ++level)
        for (int node = 0; node < kMaxNodesPerLevel; ++node)
            if (g_NodeBlocks[level] && g_NodeBlocks[level]->record[node])
                FreeNodeTypeData(level, node);
    for (int well = 0; well < kMaxWells; ++well) {
        FreeWellVfpTable(well);
        std::string().swap(g_WellVfpFileNames[well]);
    }
}

// Reads `path` into a new project and a fresh run; the reader's result.
int ReadFresh(const std::string& path, int lenient)
{
    NewProjectData();
    ResetRunState();
    ClearStepBack();
    g_NetworkChanged = 1;
    g_ProjectPath = path;  // a foreign import forgets the name
    return ReadProjectFile(lenient);
}

// Where two saves first differ, as their lines there.
std::string FirstDifference(const std::string& first, const std::string& second)
{
    const auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    const auto lineStart = [](const std::string& text, std::size_t at) {
        const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        return start == std::string::npos ? 0 : start + 1;
    };
    const auto lineAt = [&](const std::string& text, std::size_t at) {
        const std::size_t start = lineStart(text, at);
        return text.substr(start, text.find_first_of("\r\n", start) - start);
    };
    const auto at = static_cast<std::size_t>(a - first.begin());
    const long line = 1 + std::count(first.begin(), a, '\n');
    (void)b;
    return "line " + std::to_string(line) + ": \"" + lineAt(first, at) + "\" then \"" + lineAt(second, at) + "\"";
}

// The solves that follow an open, then one step of a month, as the user's first step runs.
void StepAMonth()
{
    g_TimeStepsSizeIndex = 0;
    g_StepUnitDays = MonthStepDays;
    g_StepLength = 0.0f;
    RunForecast();
    RunForecast();
    g_StepLength = MonthStepDays;
    RunForecast();
}

}  // namespace

void PrepareProjectInputs()
{
    static SilentUiServices services;
    RestoreSettingDefaults();
    g_WorkDir = FuzzScratchFolder();  // the run logs of the steps
    SetUiServices(&services);
    InstallEngineStoreHooks();
    InstallForecastHooks();
    AllocateDataStore();
    RewriteScratchFile(InputPath(), "");
    RewriteScratchFile(SavedPath(), "");
}

std::string ReadProjectInput(std::string_view bytes, InputSteps steps)
{
    RewriteScratchFile(InputPath(), bytes);
    const int read = ReadFresh(InputPath(), bytes.size() % 2 == 0 ? 0 : 1);
    std::string violation = CheckModelInvariants();
    const std::string saved = ComposeProjectText();
    if (violation.empty() && read == 0 && steps == InputSteps::AMonth) {
        // The solves and a month's step on what was read.
        StepAMonth();
        if (violation = CheckModelInvariants(); !violation.empty())
            violation = "after a month's step: " + violation;
    }
    // What was read, saved, read back and saved again: the two saves are the same text.
    if (violation.empty() && read == 0) {
        RewriteScratchFile(SavedPath(), saved);
        if (ReadFresh(SavedPath(), 0) != 0)
            violation = "the save of what was read does not read";
        else if (const std::string again = ComposeProjectText(); again != saved)
            violation = "the save of what was read reads back as another project, " + FirstDifference(saved, again);
        else if (violation = CheckModelInvariants(); !violation.empty())
            violation = "the save of what was read: " + violation;
    }
    ReleaseInputRecords();
    return violation;
}

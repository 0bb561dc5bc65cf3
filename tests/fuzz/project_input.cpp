#include "tests/fuzz/project_input.h"

#include "model/files/project_reader.h"
#include "model/files/project_writer.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/node_type_data.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "platform/ui_services.h"
#include "tests/model/files/model_invariants.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Answers every box as a user pressing Enter would, and keeps no record: a record of every box
// would grow and be freed across inputs.
class SilentUiServices : public UiServices {
public:
    int messageBox(std::string_view, std::string_view, int style) override { return DefaultBoxAnswer(style); }
};

[[noreturn]] void Fail(const char* what)
{
    std::perror(what);
    std::abort();
}

struct Scratch {
    std::string path;
    int fd = -1;
};

// A file in a folder of its own, so that an INCLUDE line of an input finds nothing of anyone's.
Scratch MakeScratch()
{
    char folder[] = "/tmp/korvane-fuzz-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        Fail("mkdtemp");
    Scratch scratch;
    scratch.path = std::string(folder) + "/input.pro";
    scratch.fd = ::open(scratch.path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (scratch.fd < 0)
        Fail("open");
    return scratch;
}

const Scratch& ScratchFile()
{
    static const Scratch scratch = MakeScratch();
    return scratch;
}

void WriteInput(std::string_view bytes)
{
    const int fd = ScratchFile().fd;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
        if (n <= 0)
            Fail("pwrite");
        written += static_cast<std::size_t>(n);
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        Fail("ftruncate");
}

// Levels kept allocated from one input to the next. A level's blocks (about 2.7 MB with its
// step-back copies) are a dozen large allocations, which AddressSanitizer maps, poisons and unmaps
// one by one: allocated and given back for each input that declared the level, they cost an input
// about 2.6 ms a level, where a kept level costs each input's new project about 0.08 ms. The
// examples and most inputs use at most five levels.
constexpr int kKeptLevels = 5;

// Gives back what the input made beyond a new project: levels above the kept ones (only an input
// that declared them pays for them), node records and lift tables.
void ReleaseInputRecords()
{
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

}  // namespace

void PrepareProjectInputs()
{
    static SilentUiServices services;
    RestoreSettingDefaults();
    SetUiServices(&services);
    AllocateDataStore();
    g_ProjectPath = ScratchFile().path;
}

std::string ReadProjectInput(std::string_view bytes)
{
    WriteInput(bytes);
    NewProjectData();
    ResetRunState();
    g_ProjectPath = ScratchFile().path;  // a foreign import forgets the name
    ReadProjectFile(bytes.size() % 2 == 0 ? 0 : 1);
    std::string violation = CheckModelInvariants();
    if (violation.empty()) {
        const std::string saved = ComposeProjectText();
        (void)saved;
    }
    ReleaseInputRecords();
    return violation;
}

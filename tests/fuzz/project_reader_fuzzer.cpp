// libFuzzer entry: any bytes as a project file. The read must not crash, must leave the model within
// its invariants, and must save what it read. Run, for example:
//   project_reader_fuzzer -max_len=20000 corpus/ ../examples/ ../tests/data/projects/
#include "model/files/project_reader.h"
#include "model/files/project_writer.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "platform/recording_ui_services.h"
#include "tests/model/files/model_invariants.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

RecordingUiServices& Services()
{
    static RecordingUiServices services;
    return services;
}

const std::string& ScratchPath()
{
    static const std::string path = [] {
        char name[] = "/tmp/korvane-fuzz-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0)
            ::close(fd);
        return std::string(name);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RestoreSettingDefaults();
    SetUiServices(&Services());
    AllocateDataStore();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(ScratchPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Services().clearRecord();
    NewProjectData();
    ResetRunState();
    g_ProjectPath = ScratchPath();
    ReadProjectFile(size % 2 == 0 ? 0 : 1);
    if (const std::string violation = CheckModelInvariants(); !violation.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", violation.c_str());
        std::abort();
    }
    const std::string saved = ComposeProjectText();
    (void)saved;
    return 0;
}

// libFuzzer entry: any bytes as the settings file korvane.ini. The read must not crash; a file it
// takes must give window placements whose corner is on the screen and whose size is at least the
// smallest window's, and written back and read again it must write the same file. A file it refuses must be left as it
// was. Run, for example:
//   settings_fuzzer -max_len=20000 corpus/ ../tests/fuzz/seeds/settings/
#include "model/settings/ini_settings.h"
#include "platform/ui_services.h"
#include "tests/fuzz/fuzz_scratch.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// Answers every box as Enter would, and gives a screen of a common size.
class SilentUiServices : public UiServices {
public:
    int messageBox(std::string_view, std::string_view, int style) override { return DefaultBoxAnswer(style); }
    ScreenMetrics screenMetrics() override { return {1920, 1080, 112, 27}; }
};

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file is written afresh each time: a save of the settings replaces it by a rename.
void WriteFile(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

[[noreturn]] void Broken(const std::string& what)
{
    std::fprintf(stderr, "settings broken: %s\n", what.c_str());
    std::abort();
}

std::string PlacementViolation(const ScreenMetrics& screen)
{
    for (std::size_t i = 0; i < g_WindowPlacements.size(); ++i) {
        const WindowPlacement& p = g_WindowPlacements[i];
        const long long width = static_cast<long long>(p.right) - p.left;
        const long long height = static_cast<long long>(p.bottom) - p.top;
        if (p.left < 0 || p.top < 0 || p.left > screen.width || p.top > screen.height || width < screen.minWindowWidth
            || height < screen.minWindowHeight)
            return "placement " + std::to_string(i) + " is " + std::to_string(p.left) + "," + std::to_string(p.top)
                + "," + std::to_string(p.right) + "," + std::to_string(p.bottom);
    }
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static SilentUiServices services;
    SetUiServices(&services);
    // The default working folder, which a read makes when the file names none, is the scratch's.
    ::setenv("XDG_DATA_HOME", FuzzScratchFolder().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", FuzzScratchFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzScratchFolder();
    const std::string path = folder + IniFileName;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    WriteFile(path, bytes);
    RestoreSettingDefaults();
    if (ReadIniSettings(folder) != 0) {
        if (FileText(path) != bytes)
            Broken("a file that was refused was changed");
        return 0;
    }
    if (const std::string violation = PlacementViolation(Ui().screenMetrics()); !violation.empty())
        Broken(violation);
    // What was read, written and read again, writes the same file.
    if (!WriteIniSettings(folder))
        Broken("the settings that were read cannot be written");
    const std::string first = FileText(path);
    RestoreSettingDefaults();
    if (ReadIniSettings(folder) != 0)
        Broken("the written settings cannot be read");
    if (!WriteIniSettings(folder))
        Broken("the settings read again cannot be written");
    if (FileText(path) != first)
        Broken("the written settings read back as others");
    return 0;
}

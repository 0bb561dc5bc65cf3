#include "tests/fuzz/fuzz_scratch.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderPrefix = "korvane-fuzz-";
constexpr const char* kOwnerFile = "owner.pid";

[[noreturn]] void Fail(const char* what)
{
    std::perror(what);
    std::abort();
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Folders of ours whose process is gone.
void RemoveOrphanedFolders(const fs::path& temp)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(temp, error)) {
        if (entry.path().filename().string().rfind(kFolderPrefix, 0) != 0)
            continue;
        const long pid = std::strtol(ReadText(entry.path() / kOwnerFile).c_str(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            fs::remove_all(entry.path(), error);
    }
}

// The files an input may name: the example's lift table under its own name (the example names it)
// and under a short one, and an INCLUDE file with a well, a reservoir and a level of nodes.
void WriteReachableFiles(const std::string& folder)
{
    const std::string lift = ReadText(KORVANE_SOURCE_DIR "/examples/deep_well_lift.vfp");
    std::ofstream(folder + "deep_well_lift.vfp", std::ios::binary) << lift;
    std::ofstream(folder + "lift.vfp", std::ios::binary) << lift;
    std::ofstream(folder + "fuzz.inc", std::ios::binary)
        << "WELLNAME INCLUDED\r\nASGNRES R1\r\nLINKTO N1\r\nUSECNDATA\r\nCFACTOR 0.01\r\nNFACTOR 0.8\r\n"
           "USEIPR&VFPFILE\r\nlift.vfp\r\nRESNAME R1\r\nPRSRES 3000\r\nOGIPMMCF 50000\r\nYIELD 10\r\n"
           "GRPLEVEL1\r\nGRPNAME N1\r\nLINKTO SALES\r\nGATHER\r\nGRPLEVEL2\r\nGRPNAME SALES\r\nDELIVERY\r\n";
}

std::string MakeFolder()
{
    const fs::path temp = fs::temp_directory_path();
    RemoveOrphanedFolders(temp);
    std::string pattern = (temp / (std::string(kFolderPrefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        Fail("mkdtemp");
    const std::string folder = pattern + "/";
    std::ofstream(folder + kOwnerFile) << ::getpid();
    WriteReachableFiles(folder);
    // The handler runs after the static that holds the folder's name is destroyed: it keeps a
    // copy of its own.
    static char removed[4096];
    folder.copy(removed, sizeof removed - 1);
    std::atexit([] {
        std::error_code error;
        fs::remove_all(removed, error);
    });
    return folder;
}

}  // namespace

const std::string& FuzzScratchFolder()
{
    static const std::string folder = MakeFolder();
    return folder;
}

void RewriteScratchFile(const std::string& path, std::string_view bytes)
{
    static std::map<std::string, int> open;
    int& fd = open[path];
    if (fd == 0) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            Fail("open");
    }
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

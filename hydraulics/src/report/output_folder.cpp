#include "report/output_folder.h"

#include <string>
#include <system_error>

namespace tavik {

namespace {

constexpr const char* kLastResortFolder = "/tmp";

std::string g_OutputFolder;  // the caller's folder; empty: the system's temporary folder

}  // namespace

void setOutputFolder(const char* folder) { g_OutputFolder = folder ? folder : ""; }

std::filesystem::path outputFolder()
{
    if (!g_OutputFolder.empty())
        return g_OutputFolder;
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path(kLastResortFolder) : folder;
}

}  // namespace tavik

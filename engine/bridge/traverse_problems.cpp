#include "engine/bridge/traverse_problems.h"

#include "engine/bridge/tubing_traverse_reuse.h"
#include "model/store/setting_values.h"
#include "model/util/status_messages.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr const char* kReportName = "tavik_errors.txt";
constexpr const char* kReportVariable = "TAVIK_ERROR_REPORT";

int g_ReportedTraverses = 0;

}  // namespace

std::string HydraulicsErrorReportPath()
{
    if (const char* named = std::getenv(kReportVariable))
        return named;
    std::filesystem::path folder = g_WorkDir;
    if (g_WorkDir.empty()) {
        const char* temporary = std::getenv("TMPDIR");
        folder = temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
    }
    return (folder / kReportName).string();
}

std::uintmax_t HydraulicsErrorReportSize(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

void CountReportedTraverse() { ++g_ReportedTraverses; }

int TakeReportedTraverseCount()
{
    const int count = g_ReportedTraverses + static_cast<int>(TubingTraversesOfStep().TakeReported());
    g_ReportedTraverses = 0;
    return count;
}

void SayReportedTraverses(const char* when)
{
    const int count = TakeReportedTraverseCount();
    if (count == 0)
        return;
    // The report lies in the working directory the user chose, which the Preferences dialog shows
    // in full under that name: the line says so, not a long folder the Status window's lines cut.
    const std::filesystem::path report = HydraulicsErrorReportPath();
    const bool inWorkDir = std::getenv(kReportVariable) == nullptr && !g_WorkDir.empty();
    const std::string where =
        inWorkDir ? " in the working directory" : " in the folder " + report.parent_path().string();
    AddStatusMessage(std::to_string(count) + (count == 1 ? " traverse" : " traverses")
                     + " did not converge or met a problem " + when + ": see " + report.filename().string() + where);
}

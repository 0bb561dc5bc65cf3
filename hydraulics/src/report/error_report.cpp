#include "report/error_report.h"

#include "library_state.h"
#include "report/output_folder.h"
#include "tavik.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <unistd.h>

namespace tavik {

namespace {

constexpr const char* kDefaultReportName = "tavik_errors.txt";
constexpr const char* kOldReportSuffix = ".1";         // the one older file kept
constexpr std::uintmax_t kReportSizeLimit = 1u << 20;  // bytes, past which a new file starts

int32_t g_ErrorMessageCount = 0;  // process-wide, never reset outside tests
int g_ReportDepth = 0;            // open calculations; the report is open while above 0
std::string g_ReportPath;         // empty: no report for this calculation
std::FILE* g_ErrorReportFile = nullptr;
// Where this process's last line left each report file. A file of another length has been
// started, cut or written by another process since, so this process heads its lines again.
std::map<std::string, std::uintmax_t> g_ReportEnds;

// When the library was loaded into the process: the start of the process as far as its report
// is concerned.
const std::time_t g_ProcessStart = std::time(nullptr);

// Where the report goes when the environment names no file: never the folder the program happened
// to start in.
std::string defaultReportPath() { return (outputFolder() / kDefaultReportName).string(); }

std::uintmax_t fileSize(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// The heading of a process's block of lines: which process wrote them, and since when.
std::string blockHeading()
{
    char started[32] = "unknown time";
    std::tm utc{};
    if (gmtime_r(&g_ProcessStart, &utc))
        std::strftime(started, sizeof started, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return "==== process " + std::to_string(static_cast<long>(::getpid())) + ", started " + started + " ====\r\n";
}

// Opens the report for appending. A file past the size limit becomes the one old file kept
// (replacing the one before it) and a new file starts.
std::FILE* openReport(const std::string& path)
{
    std::uintmax_t size = fileSize(path);
    if (size >= kReportSizeLimit) {
        std::error_code error;
        std::filesystem::rename(path, path + kOldReportSuffix, error);
        if (!error)
            size = 0;
    }
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file)
        return nullptr;
    const auto known = g_ReportEnds.find(path);
    if (size == 0 || known == g_ReportEnds.end() || known->second != size) {
        const std::string heading = blockHeading();
        std::fwrite(heading.data(), 1, heading.size(), file);
    }
    return file;
}

}  // namespace

void setErrorReportFolder(const char* folder) { setOutputFolder(folder); }

void beginErrorReport()
{
    if (g_ReportDepth++ > 0)
        return;
    const char* path = std::getenv("TAVIK_ERROR_REPORT");
    g_ReportPath = path ? path : defaultReportPath();
}

void endErrorReport()
{
    if (g_ReportDepth == 0 || --g_ReportDepth > 0)
        return;
    if (g_ErrorReportFile)
        std::fclose(g_ErrorReportFile);
    g_ErrorReportFile = nullptr;
    g_ReportPath.clear();
}

void WriteErrorString(const char* text)
{
    if (g_ReportDepth == 0 || g_ReportPath.empty() || !text || !*text)
        return;
    if (!g_ErrorReportFile) {
        g_ErrorReportFile = openReport(g_ReportPath);
        if (!g_ErrorReportFile)
            return;  // an unwritable report never stops the calculation
    }
    ++g_ErrorMessageCount;
    std::string line = "message " + std::to_string(g_ErrorMessageCount) + ", /0";
    line += text;
    std::fwrite(line.data(), 1, line.size(), g_ErrorReportFile);
    std::fflush(g_ErrorReportFile);
    const long end = std::ftell(g_ErrorReportFile);
    if (end >= 0)
        g_ReportEnds[g_ReportPath] = static_cast<std::uintmax_t>(end);
}

int32_t errorMessageCount() { return g_ErrorMessageCount; }

void resetErrorMessageCountForTest() { g_ErrorMessageCount = 0; }

}  // namespace tavik

extern "C" TAVIK_API void WriteErrorString(const char* text)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    tavik::WriteErrorString(text);
}

extern "C" TAVIK_API void SetErrorReportFolder(const char* folder)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    tavik::setErrorReportFolder(folder);
}

#include "report/error_report.h"

#include "library_state.h"
#include "report/output_folder.h"
#include "tavik.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tavik {

namespace {

constexpr const char* kDefaultReportName = "tavik_errors.txt";

int32_t g_ErrorMessageCount = 0;  // process-wide, never reset outside tests
int g_ReportDepth = 0;            // open calculations; the report is open while above 0
std::string g_ReportPath;         // empty: no report for this calculation
std::FILE* g_ErrorReportFile = nullptr;

// Where the report goes when the environment names no file: never the folder the program happened
// to start in.
std::string defaultReportPath() { return (outputFolder() / kDefaultReportName).string(); }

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
        g_ErrorReportFile = std::fopen(g_ReportPath.c_str(), "ab");
        if (!g_ErrorReportFile)
            return;  // an unwritable report never stops the calculation
    }
    ++g_ErrorMessageCount;
    std::string line = "message " + std::to_string(g_ErrorMessageCount) + ", /0";
    line += text;
    std::fwrite(line.data(), 1, line.size(), g_ErrorReportFile);
    std::fflush(g_ErrorReportFile);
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

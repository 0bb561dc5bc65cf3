// Opens an error report in a temporary file for the duration of a test and reads back its lines.
#pragma once

#include "report/error_report.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

inline std::string withoutHeadings(const std::string& text)
{
    static const std::regex heading("==== process [0-9]+, started [^=]* ====\\r\\n");
    return std::regex_replace(text, heading, "");
}

class ErrorReportCapture {
public:
    ErrorReportCapture()
        : path_(std::filesystem::temp_directory_path() / ("tavik_fluid_errors_" + std::to_string(::getpid()) + ".txt"))
    {
        std::filesystem::remove(path_);
        setenv("TAVIK_ERROR_REPORT", path_.c_str(), 1);
        tavik::beginErrorReport();
        start_ = tavik::errorMessageCount();
    }
    ~ErrorReportCapture()
    {
        tavik::endErrorReport();
        unsetenv("TAVIK_ERROR_REPORT");
        std::filesystem::remove(path_);
    }
    int32_t lines() const { return tavik::errorMessageCount() - start_; }
    // The numbered lines, without the heading each process puts over its block.
    std::string text() const { return withoutHeadings(raw()); }
    // The file as written, the headings of the processes' blocks included.
    std::string raw() const
    {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path path_;
    int32_t start_ = 0;
};

// Points the library's error report at a file of the test's own for the life of the object, and
// reads back what was written.
#pragma once
#include "report/error_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

inline std::string withoutHeadings(const std::string& text)
{
    static const std::regex heading("==== process [0-9]+, started [^=]* ====\\r\\n");
    return std::regex_replace(text, heading, "");
}

class ErrorReportCapture {
public:
    ErrorReportCapture()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path()
            / (std::string("tavik_errors_") + info->test_suite_name() + "_" + info->name() + ".txt");
        std::filesystem::remove(path_);
        const char* old = std::getenv("TAVIK_ERROR_REPORT");
        hadOld_ = old != nullptr;
        if (hadOld_)
            old_ = old;
        setenv("TAVIK_ERROR_REPORT", path_.c_str(), 1);
        tavik::resetErrorMessageCountForTest();
    }
    ~ErrorReportCapture()
    {
        if (hadOld_)
            setenv("TAVIK_ERROR_REPORT", old_.c_str(), 1);
        else
            unsetenv("TAVIK_ERROR_REPORT");
        std::filesystem::remove(path_);
    }
    ErrorReportCapture(const ErrorReportCapture&) = delete;
    ErrorReportCapture& operator=(const ErrorReportCapture&) = delete;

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
    bool exists() const { return std::filesystem::exists(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::string old_;
    bool hadOld_ = false;
};

// A report open for the life of the object, as during a calculation.
struct OpenErrorReport {
    OpenErrorReport() { tavik::beginErrorReport(); }
    ~OpenErrorReport() { tavik::endErrorReport(); }
};

#pragma once
// The input report's text as it grows, with its page count: lines are counted as they are added,
// and at each page check the page header is written again once the page holds more lines than
// the check's limit.
#include <string>
#include <string_view>

inline constexpr int kWellPageLines = 50;  // the check before each well
inline constexpr int kPageLines = 52;      // every other check
// Names looked up by an index that names nothing in use.
inline constexpr std::string_view kNoItemName = "<none>";

class InputReportText {
public:
    explicit InputReportText(std::string path) : m_path(std::move(path)) {}

    // Text as it stands; every line end in it counts a line.
    void add(std::string_view text);
    // A label followed by one value formatted with `format` (a printf format of one conversion and
    // any trailing text). The label is never read as a format, so a '%' in it prints as it stands.
    void value(std::string_view label, const char* format, double number);
    void value(std::string_view label, const char* format, int number);
    void value(std::string_view label, const char* format, std::string_view text);

    // The page header, and the line count back to 0.
    void pageHeader();
    // A new page when more than `limit` lines are on this one.
    void pageCheck(int limit = kPageLines);
    void setLines(int lines) { m_lines = lines; }

    const std::string& text() const { return m_text; }

private:
    std::string m_path;
    std::string m_text;
    int m_lines = 0;
};

// A model value as the file wrote it: the float's shortest decimal text read as a double, so that
// 1234.56 prints as 1234.560000 and never as the float's binary neighbour 1234.560059.
double Float(float value);

// The sections, in report order.
void WriteRunSection(InputReportText& out);
void WriteWellSection(InputReportText& out);
void WriteReservoirSection(InputReportText& out);
void WriteNodeSection(InputReportText& out);

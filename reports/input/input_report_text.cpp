#include "reports/input/input_report_text.h"

#include "model/util/text_utils.h"
#include "reports/input/input_report.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

void InputReportText::add(std::string_view text)
{
    m_text.append(text);
    m_lines += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

void InputReportText::value(std::string_view label, const char* format, double number)
{
    add(label);
    add(FormatText(format, number));
}

void InputReportText::value(std::string_view label, const char* format, int number)
{
    add(label);
    add(FormatText(format, number));
}

void InputReportText::value(std::string_view label, const char* format, std::string_view text)
{
    add(label);
    add(FormatText(format, std::string(text).c_str()));
}

void InputReportText::pageHeader()
{
    WriteInputReportHeader(m_text, m_path);
    m_lines = 0;
}

void InputReportText::pageCheck(int limit)
{
    if (m_lines > limit)
        pageHeader();
}

double Float(float value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    if (error != std::errc())
        return static_cast<double>(value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

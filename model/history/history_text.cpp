#include "model/history/history_text.h"

#include "platform/blanks.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::vector<std::string_view> SplitHistoryWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlankOrLineEnd(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlankOrLineEnd(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::string_view TrimHistoryText(std::string_view text)
{
    while (!text.empty() && IsBlankOrLineEnd(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankOrLineEnd(text.back()))
        text.remove_suffix(1);
    return text;
}

bool ParseHistoryNumber(std::string_view word, double& value)
{
    if (word.empty() || word.size() > 63)
        return false;
    char text[64];
    std::memcpy(text, word.data(), word.size());
    text[word.size()] = '\0';
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool ParseHistoryInteger(std::string_view word, int& value)
{
    if (word.empty() || word.size() > 15)
        return false;
    char text[16];
    std::memcpy(text, word.data(), word.size());
    text[word.size()] = '\0';
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || parsed < -1000000 || parsed > 1000000)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

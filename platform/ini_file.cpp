#include "platform/ini_file.h"

#include "platform/blanks.h"
#include "platform/file_system.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

std::string_view Trim(std::string_view text)
{
    // A CR inside a line (a file of CR line ends read as one line, say) is trimmed at either end.
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Bytes that never occur in a text file: NUL and the other control characters but tab, CR, LF
// and the Ctrl-Z that old editors leave at the end.
bool IsBinaryByte(unsigned char c) { return c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != 0x1A; }

}  // namespace

IniFile::LoadResult IniFile::load(const std::string& path)
{
    m_lines.clear();
    std::string text;
    switch (ReadWholeFile(path, text, kIniSizeLimit, m_loadError)) {
    case FileReadStatus::Missing: return LoadResult::Missing;
    case FileReadStatus::Failed: return LoadResult::Unreadable;
    case FileReadStatus::Ok: break;
    }
    return parse(text) ? LoadResult::Ok : LoadResult::Corrupt;
}

bool IniFile::parse(std::string_view text)
{
    m_lines.clear();
    if (text.size() > kIniSizeLimit
        || std::any_of(text.begin(), text.end(), [](char c) { return IsBinaryByte(static_cast<unsigned char>(c)); }))
        return false;
    // A trailing Ctrl-Z ends the text.
    while (!text.empty() && text.back() == 0x1A)
        text.remove_suffix(1);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        start = end + 1;

        Line line;
        line.raw = std::string(raw);
        std::string_view body = Trim(raw);
        if (!body.empty() && body.front() == '[') {
            std::size_t close = body.find(']');
            if (close == std::string_view::npos) {
                m_lines.clear();
                return false;
            }
            line.isSection = true;
            line.name = std::string(Trim(body.substr(1, close - 1)));
        } else if (!body.empty() && body.front() != ';') {
            std::size_t equals = body.find('=');
            if (equals != std::string_view::npos && equals > 0) {
                line.isKey = true;
                line.name = std::string(Trim(body.substr(0, equals)));
                std::string_view value = Trim(body.substr(equals + 1));
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                    value = value.substr(1, value.size() - 2);
                line.value = std::string(value);
            }
        }
        m_lines.push_back(std::move(line));
    }
    return true;
}

std::string IniFile::text() const
{
    std::string out;
    for (const Line& line : m_lines) {
        out += line.raw;
        out += "\r\n";
    }
    return out;
}

bool IniFile::save(const std::string& path) const { return WriteFileAtomically(path, text()); }

bool IniFile::save(const std::string& path, FileWriteError& error) const
{
    return WriteFileAtomically(path, text(), error);
}

int IniFile::findSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].isSection && SameName(m_lines[i].name, section))
            return static_cast<int>(i);
    return -1;
}

int IniFile::findKey(int sectionLine, std::string_view key) const
{
    for (std::size_t i = static_cast<std::size_t>(sectionLine) + 1; i < m_lines.size() && !m_lines[i].isSection; ++i)
        if (m_lines[i].isKey && SameName(m_lines[i].name, key))
            return static_cast<int>(i);
    return -1;
}

bool IniFile::hasSection(std::string_view section) const { return findSection(section) >= 0; }

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    int s = findSection(section);
    if (s < 0)
        return std::nullopt;
    int k = findKey(s, key);
    if (k < 0)
        return std::nullopt;
    return m_lines[static_cast<std::size_t>(k)].value;
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    std::optional<std::string> found = value(section, key);
    return found ? *found : std::string(fallback);
}

int IniFile::readInt(std::string_view section, std::string_view key, int fallback) const
{
    std::optional<std::string> found = value(section, key);
    if (!found)
        return fallback;
    return ParseLeadingInt(*found).value_or(fallback);
}

double IniFile::readDouble(std::string_view section, std::string_view key, double fallback) const
{
    std::optional<std::string> found = value(section, key);
    if (!found)
        return fallback;
    return ParseLeadingDouble(*found).value_or(fallback);
}

void IniFile::write(std::string_view section, std::string_view key, std::string_view value)
{
    Line entry;
    entry.isKey = true;
    entry.name = std::string(key);
    entry.value = std::string(value);
    // A line end inside a value would split the entry in two.
    std::replace_if(
        entry.value.begin(), entry.value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // A value that the read would trim or unquote is written within quotes, which the read takes
    // off, so that it reads back as it was written.
    const std::string_view held = entry.value;
    const bool quoted = !held.empty()
        && (IsBlank(held.front()) || IsBlank(held.back())
            || (held.size() >= 2 && held.front() == '"' && held.back() == '"'));
    entry.raw = entry.name + "=" + (quoted ? "\"" + entry.value + "\"" : entry.value);

    int s = findSection(section);
    if (s < 0) {
        Line header;
        header.isSection = true;
        header.name = std::string(section);
        header.raw = "[" + header.name + "]";
        m_lines.push_back(std::move(header));
        m_lines.push_back(std::move(entry));
        return;
    }
    if (int k = findKey(s, key); k >= 0) {
        // Keep the key's spelling as the file has it.
        Line& line = m_lines[static_cast<std::size_t>(k)];
        line.value = entry.value;
        line.raw = line.name + entry.raw.substr(entry.name.size());
        return;
    }
    // After the section's last non-blank line, so blank lines that separate sections stay between them.
    std::size_t at = static_cast<std::size_t>(s) + 1;
    for (std::size_t i = at; i < m_lines.size() && !m_lines[i].isSection; ++i)
        if (!Trim(m_lines[i].raw).empty())
            at = i + 1;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
}

std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view fallback,
                              const std::string& path)
{
    IniFile file;
    file.load(path);
    return file.readString(section, key, fallback);
}

int ReadProfileInt(std::string_view section, std::string_view key, int fallback, const std::string& path)
{
    IniFile file;
    file.load(path);
    return file.readInt(section, key, fallback);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value, const std::string& path)
{
    IniFile file;
    IniFile::LoadResult loaded = file.load(path);
    if (loaded != IniFile::LoadResult::Ok && loaded != IniFile::LoadResult::Missing)
        return false;
    file.write(section, key, value);
    return file.save(path);
}

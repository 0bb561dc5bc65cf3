#pragma once
// Private-profile (ini) files with the semantics the settings code relies on: sections and keys
// are found without regard to case, a missing key reads as the caller's default, values are
// trimmed (and lose one pair of surrounding double quotes), the first of duplicate sections or
// keys wins, and writing one key keeps every other line of the file as it stands. Files are read
// with LF or CR LF line ends and written with CR LF, through a temporary file and a rename.
#include "platform/file_system.h"
#include "platform/number_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// A settings file is a few kilobytes; anything past this is not one.
inline constexpr std::size_t kIniSizeLimit = 1 << 20;

class IniFile {
public:
    enum class LoadResult {
        Ok,
        Missing,     // no file: the contents are empty
        Unreadable,  // exists but cannot be read
        Corrupt,     // not an ini text (binary bytes, a broken section line, absurd size)
    };

    // Loads `path`; on anything but Ok the contents are empty. A file larger than kIniSizeLimit is
    // Unreadable, with file_too_large as its loadError.
    LoadResult load(const std::string& path);
    // The system's reason the last load found the file Unreadable (or Missing); empty otherwise.
    std::error_code loadError() const { return m_loadError; }
    // Parses `text`; false (contents empty) when the text is not an ini text.
    bool parse(std::string_view text);
    bool save(const std::string& path) const;
    bool save(const std::string& path, FileWriteError& error) const;
    // The contents as written to disk.
    std::string text() const;

    bool hasSection(std::string_view section) const;
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // The leading integer of the value (sign and digits); `fallback` when the key is missing or
    // its value does not start with a number.
    int readInt(std::string_view section, std::string_view key, int fallback) const;
    // The leading number of the value, read in the C locale; `fallback` when missing or not a
    // finite number.
    double readDouble(std::string_view section, std::string_view key, double fallback) const;

    // Sets the key's value: in place when the key exists, else at the end of its section, else in
    // a new section at the end of the file.
    void write(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        std::string raw;  // the line as it stands, without line end
        bool isSection = false;
        bool isKey = false;
        std::string name;   // section or key name
        std::string value;  // a key's value, trimmed and unquoted
    };
    // Index of the section line, or -1.
    int findSection(std::string_view section) const;
    int findKey(int sectionLine, std::string_view key) const;

    std::vector<Line> m_lines;
    std::error_code m_loadError;
};

// One-call forms that read or update the file at `path` each time.
std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view fallback,
                              const std::string& path);
int ReadProfileInt(std::string_view section, std::string_view key, int fallback, const std::string& path);
// False when the file could not be read or written; the file is then unchanged.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path);

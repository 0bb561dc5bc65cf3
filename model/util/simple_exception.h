#pragma once
// The exception the network engine throws with a message of the program's string table. It is
// thrown by value and caught by reference.
#include <string>
#include <string_view>

// String-table ids.
constexpr int StringNetworkOverconstrained = 1000;
constexpr int StringLineLoopPaths = 1001;

// The program's string-table text of `id`; an empty text for an unknown id.
const char* ProgramString(int id);

class CSimpleException {
public:
    explicit CSimpleException(int id);
    // The text of `id`, then a blank line and `detail`: what in this network broke the rule the
    // text states (the nodes the user has to look at). The whole message is cut to 511 characters.
    CSimpleException(int id, std::string_view detail);
    const char* GetError() const { return m_message; }
    // The detail alone (empty when none was given), for a line short enough for the Status window.
    const std::string& Detail() const { return m_detail; }

private:
    char m_message[512];
    std::string m_detail;
};

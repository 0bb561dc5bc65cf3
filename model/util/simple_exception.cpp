#include "model/util/simple_exception.h"

#include <cstdio>

namespace {

struct ProgramStringEntry {
    int id;
    const char* text;
};

constexpr ProgramStringEntry ProgramStrings[] = {
    {StringNetworkOverconstrained, "The network is overconstrained.  Increase the maximum rates."},
    {StringLineLoopPaths,
     "All paths from a line loop node must reconverge at one node.  No additional paths may enter before "
     "reconvergence."},
};

}  // namespace

const char* ProgramString(int id)
{
    for (const ProgramStringEntry& entry : ProgramStrings)
        if (entry.id == id)
            return entry.text;
    return "";
}

CSimpleException::CSimpleException(int id) { std::snprintf(m_message, sizeof m_message, "%s", ProgramString(id)); }

CSimpleException::CSimpleException(int id, std::string_view detail) : m_detail(detail)
{
    std::snprintf(m_message, sizeof m_message, "%s\n\n%s", ProgramString(id), m_detail.c_str());
}

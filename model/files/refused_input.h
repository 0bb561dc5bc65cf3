#pragma once
// Input the project reader refuses, gathered while it reads and reported once at the end: a line
// naming a node the network does not hold, a link that sends a node's gas back upstream, a second outlet into the lines
// of a line loop, a well's reservoir that the project does not hold, a name longer than a name holds (cut, or refused
// when the cut name is taken), a number that is not finite or too large to hold, a variable fuel of 1 or more, a
// table row that is not all numbers, table rows beyond what the project keeps, an INCLUDE file
// that cannot be read, a NUL byte inside a line, a line of an imported foreign file that is not in the
// form its importer reads, a well without the data every well needs. Each kind gets one box listing the lines (the
// first few of them), never a box per line: "Data Input Error", or "Incomplete Well Data" for the wells.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

enum class RefusedInput {
    Reference,
    ClosedLoop,
    LineLoopEntry,
    Reservoir,
    LongName,
    Number,
    TableRow,
    RowsLeftOut,
    VariableFuel,
    Range,
    Include,
    NulByte,
    ForeignLine,
    PressureTable,
    UnnamedReservoir,
    IncompleteWell
};
inline constexpr std::size_t kRefusedInputKinds = static_cast<std::size_t>(RefusedInput::IncompleteWell) + 1;

class RefusedInputLog {
public:
    // Notes one refused line of `kind`: "line 12: SPLIT 3 7 (node S1)", say.
    void note(RefusedInput kind, std::string line);
    int count(RefusedInput kind) const;
    // One box per kind noted, in the order of the enumeration; then the log is empty.
    void show();

private:
    struct Lines {
        std::vector<std::string> shown;  // the first kMaxListed
        int total = 0;
    };
    std::array<Lines, kRefusedInputKinds> m_kinds;
};

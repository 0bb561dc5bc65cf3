/*
 * Gathers refused input lines by kind and reports them as message boxes. note files each line
 * under its kind, keeping at most the first kMaxListed lines as text while counting every one.
 * show walks the kinds in enumeration order and builds one box for each kind that holds any lines:
 * its heading, the kept lines indented by two spaces, and a count of the lines left unlisted. Each
 * kind's slot is cleared once its box is shown, so a later show reports only lines noted since
 * then.
 */
#include "model/files/refused_input.h"

#include "platform/ui_services.h"

namespace {

constexpr std::size_t kMaxListed = 20;  // lines listed in one box; the rest are counted

// One paragraph each: the message box wraps it to its own width, so no line ends mid-sentence.
const char* Heading(RefusedInput kind)
{
    // The switch names every enumerator. The empty string after it is reached only for a value
    // outside the enumeration, which show never passes because its index stays below
    // kRefusedInputKinds.
    switch (kind) {
    case RefusedInput::Reference:
        return "These lines name a node that is not in the network, and the link is not made "
               "(a well left without a node produces nothing):\n";
    case RefusedInput::ClosedLoop:
        return "These links send a node's gas or liquids back into the node itself or into a node that already "
               "flows into it, where they would go round in a loop that no delivery node ends. The link is not "
               "made:\n";
    case RefusedInput::LineLoopEntry:
        return "These lines send a second outlet's gas into the lines of a line loop before the lines meet again, "
               "where no other gas may join them (the network could not be built, nor any step run). The link is "
               "not made:\n";
    case RefusedInput::Reservoir:
        return "These wells name a reservoir that is not in the project, and are left without one "
               "(a well without a reservoir produces nothing):\n";
    case RefusedInput::LongName:
        return "These names are longer than the 31 characters a name holds, and are cut to their first 31. "
               "A cut name that another of its kind already has is not read, nor are the lines that follow it:\n";
    case RefusedInput::Number:
        return "These lines hold a number that is not finite, is too large to hold, or runs into other characters "
               "(a decimal comma, say). It is not read, nor are the values after it on its line:\n";
    case RefusedInput::TableRow:
        return "These rows of a table hold a value that is no number, is not finite, or runs into other "
               "characters (a decimal comma, say), or lack one of the values each row of their table gives. The "
               "row is not read; the rows after it are:\n";
    case RefusedInput::RowsLeftOut:
        return "These tables hold more rows than the project keeps. The rows beyond those kept are left out, "
               "from the row named:\n";
    case RefusedInput::VariableFuel:
        return "These lines give a variable fuel (VARFUEL) of 1 or more, which would burn all the gas the node "
               "receives. It must be a fraction below 1; the value is ignored and the node keeps the one it had:\n";
    case RefusedInput::Range:
        return "These lines hold a value outside the range its keyword takes. It is not taken, and what the line "
               "sets keeps the value it had:\n";
    case RefusedInput::Include: return "These INCLUDE files cannot be read and are skipped:\n";
    case RefusedInput::NulByte:
        return "These lines hold a NUL byte, which no text holds (is the file damaged?). "
               "Each is ended at the NUL byte, a run of NUL bytes is passed over as one, and what follows is read "
               "as a line of its own:\n";
    case RefusedInput::ForeignLine:
        return "These lines of the imported file are not in the form the import reads, or name nothing it has "
               "imported. What they were to give is left at its default, and the rest of the file is imported:\n";
    case RefusedInput::PressureTable:
        return "These lines of a reservoir disagree with its pressure table, and are not taken: a USEPCUMTAB or "
               "USEPZCUMTAB without the table it names leaves the reservoir on the model it had, a PRSRES after "
               "a PCUMTAB whose first row is at no gas produced leaves the initial pressure at that row's, and a "
               "row whose pressure is above the row's before it (the pressure falls as gas is produced) is left "
               "out:\n";
    case RefusedInput::UnnamedReservoir:
        return "These lines start a reservoir without a name, by which no well could be put on it. The reservoir is "
               "not read, nor are its lines up to the next well, reservoir or node:\n";
    case RefusedInput::IncompleteWell:
        return "These wells lack data that every well needs (a reservoir or a deliverability model, and both "
               "halves of its deliverability data), and are not read:\n";
    }
    return "";
}

// Only IncompleteWell gets its own caption. Every other kind shares "Data Input Error".
const char* Caption(RefusedInput kind)
{
    return kind == RefusedInput::IncompleteWell ? "Incomplete Well Data" : "Data Input Error";
}

// The icon follows the same split as the caption: a warning icon for incomplete wells and an
// information icon for every other kind.
int Icon(RefusedInput kind) { return kind == RefusedInput::IncompleteWell ? BoxIconWarning : BoxIconInformation; }

}  // namespace

void RefusedInputLog::note(RefusedInput kind, std::string line)
{
    // The enumerator is used directly as the array index. kRefusedInputKinds is IncompleteWell +
    // 1, so any declared kind falls inside m_kinds.
    Lines& lines = m_kinds[static_cast<std::size_t>(kind)];
    // Lines past the first kMaxListed are dropped but still counted below. This keeps the memory a
    // kind uses bounded however many lines a file refuses.
    if (lines.shown.size() < kMaxListed)
        lines.shown.push_back(std::move(line));
    ++lines.total;
}

// Reports every line noted, listed or not, since the last show cleared this kind.
int RefusedInputLog::count(RefusedInput kind) const { return m_kinds[static_cast<std::size_t>(kind)].total; }

void RefusedInputLog::show()
{
    for (std::size_t k = 0; k < m_kinds.size(); ++k) {
        Lines& lines = m_kinds[k];
        // Kinds with nothing noted are passed over, so no empty box appears.
        if (lines.total == 0)
            continue;
        // Each heading ends in a newline, so the first listed line starts on a line of its own.
        std::string text = Heading(static_cast<RefusedInput>(k));
        for (const std::string& line : lines.shown)
            text += "  " + line + "\n";
        // With 25 lines noted, 20 are listed and this adds "  ... and 5 more".
        if (lines.total > static_cast<int>(lines.shown.size()))
            text += "  ... and " + std::to_string(lines.total - static_cast<int>(lines.shown.size())) + " more\n";
        const auto refused = static_cast<RefusedInput>(k);
        // The OK button flag is combined with the kind's icon flag.
        ShowMessageBox(text, Caption(refused), BoxOk | Icon(refused));
        // Clearing the kind here means a second show repeats no box, and count returns 0 for the
        // kind until note is called again.
        lines = Lines{};
    }
}

#pragma once
// What a child window offers the frame: the menu, toolbar and forwarded commands arrive through
// command(id). The list windows, the diagram and the chart windows implement it; the frame sends
// to whichever child is active without knowing which kind it is.
class CommandTarget {
public:
    // Runs command `id` (a Cmd:: id); false when this window does not handle it.
    virtual bool command(int id) = 0;

protected:
    CommandTarget() = default;
    CommandTarget(const CommandTarget&) = default;
    CommandTarget& operator=(const CommandTarget&) = default;
    ~CommandTarget() = default;
};

#pragma once
// While a command or a solve runs, the program takes no new user input: the work runs on the one
// GUI thread and may pump events (progress dialogs, the wait cursor), and a menu click or a key
// arriving then would start a second command, or a second solve, inside the first. A gate on the
// application swallows mouse and key input while work is under way; the Abort button of an abortable
// status dialog and a modal box the work itself opens still take input.

// Marks work under way for the life of a scope (scopes nest).
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

bool IsBusy();

// Installs the gate on the application (once; later calls do nothing).
void InstallUserInputGate();

// Lets the windows repaint and the Abort buttons work in the middle of long work: processes the
// pending events, with user input gated as above.
void PumpEvents();

#pragma once
// Starting the outside programs that show outputs (the text viewer, the spreadsheet): the command
// set in the settings ("xdg-open" unless the ini names another) followed by the file. Tests put a
// recording launcher in place so that nothing is started.
#include <string>
#include <vector>

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts `program` with `arguments` detached from this process; false when it did not start.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// The launcher in force (the one that starts processes unless a test installed another).
Launcher& CurrentLauncher();
// Installs `launcher` (not owned); nullptr puts the process launcher back. Returns the one before.
Launcher* SetLauncher(Launcher* launcher);

// Splits `command` at blanks into the program and its first arguments, adds `path` as the last
// argument and starts it; false when the command is empty or did not start.
bool LaunchViewer(const std::string& command, const std::string& path);

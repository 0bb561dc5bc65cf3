#pragma once
// What the program's benchmarks share to start: a folder of their own for the settings, the
// instance lock and the project, and a main() that runs the benchmarks under a QApplication,
// offscreen unless QT_QPA_PLATFORM says otherwise.
#include <functional>
#include <string>

// A fresh folder under /tmp named from `prefix` ("/tmp/<prefix>-XXXXXX/"), holding an ini file with
// black as its only colour and the folder as the work folder; the program's settings, data and
// instance lock are kept there while it lives, and it is removed with everything in it at the end.
class ProgramBenchFolder {
public:
    explicit ProgramBenchFolder(const std::string& prefix);
    ~ProgramBenchFolder();
    ProgramBenchFolder(const ProgramBenchFolder&) = delete;
    ProgramBenchFolder& operator=(const ProgramBenchFolder&) = delete;

    // The folder, ending in '/'.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The benchmarks' main(): starts the QApplication, runs the benchmarks the command line selects,
// then `beforeQuit` (what must go before the QApplication does); 1 on an unknown argument.
int RunProgramBenchmarks(int argc, char** argv, const std::function<void()>& beforeQuit = {});

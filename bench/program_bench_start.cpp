#include "bench/program_bench_start.h"

#include "platform/instance_lock.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

ProgramBenchFolder::ProgramBenchFolder(const std::string& prefix)
{
    const std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        std::abort();  // never fall back on a shared folder: it is removed at the end
    path_ = std::string(name.data()) + "/";
    qputenv("KORVANE_CONFIG_DIR", QByteArray::fromStdString(path_));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(path_));
    // A copy of the program running on this desktop must not stop the benchmark's.
    SetInstanceLockFolder(path_);
    std::ofstream(path_ + "korvane.ini", std::ios::binary)
        << "[Colors]\r\nblack=0,0,0\r\n[Paths]\r\nWorkDir=" << path_ << "\r\n[Korvane]\r\n";
}

ProgramBenchFolder::~ProgramBenchFolder()
{
    SetInstanceLockFolder("");
    std::filesystem::remove_all(path_);
}

int RunProgramBenchmarks(int argc, char** argv, const std::function<void()>& beforeQuit)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeQuit)
        beforeQuit();
    return 0;
}

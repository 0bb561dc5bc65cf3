#include "app/qt/launcher.h"

#include <QProcess>
#include <QStringList>

#include <sstream>

namespace {

class ProcessLauncher final : public Launcher {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments) override
    {
        QStringList list;
        for (const std::string& argument : arguments)
            list << QString::fromStdString(argument);
        return QProcess::startDetached(QString::fromStdString(program), list);
    }
};

ProcessLauncher g_processLauncher;
Launcher* g_launcher = nullptr;

}  // namespace

Launcher& CurrentLauncher() { return g_launcher ? *g_launcher : g_processLauncher; }

Launcher* SetLauncher(Launcher* launcher)
{
    Launcher* previous = g_launcher;
    g_launcher = launcher;
    return previous;
}

bool LaunchViewer(const std::string& command, const std::string& path)
{
    std::istringstream words(command);
    std::vector<std::string> parts;
    for (std::string word; words >> word;)
        parts.push_back(word);
    if (parts.empty())
        return false;
    const std::string program = parts.front();
    parts.erase(parts.begin());
    parts.push_back(path);
    return CurrentLauncher().start(program, parts);
}

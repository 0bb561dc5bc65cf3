#include "dialogs/help_topics.h"

#include "model/settings/ini_settings.h"
#include "platform/qt/launcher.h"

namespace {

constexpr const char* kHelpFolder = "help/";
constexpr const char* kStartPage = "index";
constexpr const char* kPageExtension = ".htm";

}  // namespace

std::string HelpPagePath(std::string_view topic)
{
    return g_ProgramFolder + kHelpFolder + (topic.empty() ? std::string(kStartPage) : std::string(topic))
        + kPageExtension;
}

void ShowHelpTopic(std::string_view topic) { LaunchViewer(g_HelpViewerCommand, HelpPagePath(topic)); }

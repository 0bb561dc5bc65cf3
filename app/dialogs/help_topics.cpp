#include "app/dialogs/help_topics.h"

#include "app/qt/launcher.h"
#include "model/settings/ini_settings.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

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

void ShowHelpTopic(std::string_view topic)
{
    // A viewer that cannot be started is said, with the page's path, so the user can open it.
    const std::string page = HelpPagePath(topic);
    if (!LaunchViewer(g_HelpViewerCommand, page))
        ShowMessageBox(
            FormatText("Unable to start the help viewer \"%s\" for\n%s", g_HelpViewerCommand.c_str(), page.c_str()),
            "Korvane Error", BoxOk | BoxIconError);
}

#pragma once
// The help pages: help/<topic>.htm beside the program, opened in the desktop's browser through the
// help viewer command of the settings ("xdg-open" unless the ini names another). An empty topic
// opens the start page, help/index.htm.
#include <string>
#include <string_view>

// The topics the dialogs' "Help" buttons open.
namespace HelpTopic {
inline constexpr const char* StartPage = "";
inline constexpr const char* WellPanel = "WellPanel";
inline constexpr const char* ReservoirPanel = "ReservoirPanel";
inline constexpr const char* NodeDataDialog = "NodeDataDialog";
inline constexpr const char* CoalBedReservoir = "CBMRes";
inline constexpr const char* DewPointController = "DewPointController";
inline constexpr const char* LineLoopEvaluation = "LineLoopEvaluation";
inline constexpr const char* Pipeline = "Pipeline";
inline constexpr const char* Jumper = "Jumper";
inline constexpr const char* WaterInflux = "ReservoirWithWaterInflux";
inline constexpr const char* WaterProduction = "WGRData";
}  // namespace HelpTopic

// The page of a topic: <program folder>help/<topic>.htm, or help/index.htm for an empty topic.
std::string HelpPagePath(std::string_view topic);

// Opens the topic's page; nothing is reported when it cannot be shown.
void ShowHelpTopic(std::string_view topic);

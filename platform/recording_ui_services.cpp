#include "platform/recording_ui_services.h"

#include <algorithm>
#include <cstdio>

namespace {

const char* ViewName(AppView view)
{
    switch (view) {
    case AppView::All: return "All";
    case AppView::Wells: return "Wells";
    case AppView::Reservoirs: return "Reservoirs";
    case AppView::NetworkListing: return "NetworkListing";
    case AppView::NetworkDiagram: return "NetworkDiagram";
    case AppView::ProductionPlot: return "ProductionPlot";
    case AppView::MaterialBalance: return "MaterialBalance";
    case AppView::Status: return "Status";
    case AppView::Toolbar: return "Toolbar";
    }
    return "?";
}

std::string Joined(std::string_view name, std::string_view a, std::string_view b = {})
{
    std::string call(name);
    call += ' ';
    call += a;
    if (!b.empty()) {
        call += " | ";
        call += b;
    }
    return call;
}

}  // namespace

int RecordingUiServices::callCount(std::string_view call) const
{
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), call));
}

int RecordingUiServices::callCountStartingWith(std::string_view prefix) const
{
    return static_cast<int>(
        std::count_if(m_calls.begin(), m_calls.end(), [&](const std::string& c) { return c.starts_with(prefix); }));
}

void RecordingUiServices::clearRecord()
{
    m_boxes.clear();
    m_calls.clear();
}

std::optional<bool> RecordingUiServices::menuCheck(int command) const
{
    auto it = m_menuChecks.find(command);
    if (it == m_menuChecks.end())
        return std::nullopt;
    return it->second;
}

void RecordingUiServices::record(std::string call) { m_calls.push_back(std::move(call)); }

int RecordingUiServices::messageBox(std::string_view text, std::string_view caption, int style)
{
    int answer = DefaultBoxAnswer(style);
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    m_boxes.push_back({std::string(text), std::string(caption), style, answer});
    return answer;
}

void RecordingUiServices::createChildWindows() { record("createChildWindows"); }
void RecordingUiServices::enableProjectCommands(bool enable)
{
    record(enable ? "enableProjectCommands 1" : "enableProjectCommands 0");
}
void RecordingUiServices::showChildWindows(int how) { record("showChildWindows " + std::to_string(how)); }
void RecordingUiServices::refreshDisplays(AppView view) { record(std::string("refreshDisplays ") + ViewName(view)); }
void RecordingUiServices::resetListingScrollRanges() { record("resetListingScrollRanges"); }
void RecordingUiServices::resetListingsForNewRun() { record("resetListingsForNewRun"); }
void RecordingUiServices::resetListingTopRows() { record("resetListingTopRows"); }
void RecordingUiServices::showMemoryUsage(std::size_t bytes) { record("showMemoryUsage " + std::to_string(bytes)); }
void RecordingUiServices::showToolbarText(std::string_view text) { record(Joined("showToolbarText", text)); }
void RecordingUiServices::sendFrameCommand(int command) { record("sendFrameCommand " + std::to_string(command)); }

void RecordingUiServices::setMenuCheck(int command, bool checked)
{
    m_menuChecks[command] = checked;
    record("setMenuCheck " + std::to_string(command) + (checked ? " 1" : " 0"));
}

void RecordingUiServices::uncheckNetworkMenuItems()
{
    // Items 1177 to 1191 of the network menu.
    for (int item = 1177; item <= 1191; ++item)
        m_menuChecks.erase(item);
    record("uncheckNetworkMenuItems");
}

void RecordingUiServices::paintToolBarStatus() { record("paintToolBarStatus"); }
void RecordingUiServices::repaintStatusWindow() { record("repaintStatusWindow"); }
void RecordingUiServices::showStatusWindow() { record("showStatusWindow"); }
void RecordingUiServices::hideStatusWindow() { record("hideStatusWindow"); }
void RecordingUiServices::freeDrawingResources() { record("freeDrawingResources"); }
void RecordingUiServices::destroyWindowsAndQuit() { record("destroyWindowsAndQuit"); }
void RecordingUiServices::progressBegin(std::string_view text, std::string_view caption)
{
    record(Joined("progressBegin", text, caption));
}
void RecordingUiServices::progressText(std::string_view text, std::string_view caption)
{
    record(Joined("progressText", text, caption));
}
void RecordingUiServices::progressFraction(double fraction)
{
    char text[64];
    std::snprintf(text, sizeof text, "progressFraction %.3f", fraction);
    record(text);
}
void RecordingUiServices::frameProgress(double fraction)
{
    char text[64];
    std::snprintf(text, sizeof text, "frameProgress %.3f", fraction);
    record(text);
}
void RecordingUiServices::progressEnd() { record("progressEnd"); }

bool RecordingUiServices::progressAborted()
{
    // Polled often (every hundred lines of a conversion): counted, not recorded as calls.
    ++m_progressChecks;
    return abortAtCheck > 0 && m_progressChecks >= abortAtCheck;
}

int RecordingUiServices::listingClientHeight()
{
    record("listingClientHeight");
    return listingHeight;
}

void RecordingUiServices::setListingScroll(int range, int position)
{
    record("setListingScroll " + std::to_string(range) + " " + std::to_string(position));
}

void RecordingUiServices::measureTitleBlock() { record("measureTitleBlock"); }

bool RecordingUiServices::loadBackgroundMap(const std::string& path, int& width, int& height)
{
    record("loadBackgroundMap " + path);
    width = backgroundMapLoads ? backgroundMapWidth : 0;
    height = backgroundMapLoads ? backgroundMapHeight : 0;
    return backgroundMapLoads;
}

std::optional<WindowPlacement> RecordingUiServices::windowPlacement(PlacedWindow window)
{
    record("windowPlacement " + std::to_string(static_cast<int>(window)));
    auto it = placements.find(window);
    if (it == placements.end())
        return std::nullopt;
    return it->second;
}

std::optional<PlacedWindow> RecordingUiServices::focusedWindow()
{
    record("focusedWindow");
    return focus;
}

ScreenMetrics RecordingUiServices::screenMetrics() { return screen; }

std::optional<std::string> RecordingUiServices::chooseDatasetFile(bool save)
{
    record(save ? "chooseDatasetFile 1" : "chooseDatasetFile 0");
    if (fileChoices.empty())
        return std::nullopt;
    std::optional<std::string> choice = fileChoices.front();
    fileChoices.pop_front();
    return choice;
}

void RecordingUiServices::showHelpTopic(std::string_view topic) { record(Joined("showHelpTopic", topic)); }
void RecordingUiServices::setWaitCursor(bool on) { record(on ? "setWaitCursor 1" : "setWaitCursor 0"); }
void RecordingUiServices::showHistoryControls() { record("showHistoryControls"); }
void RecordingUiServices::closeHistoryControls() { record("closeHistoryControls"); }
void RecordingUiServices::updateRateChart(int mode) { record("updateRateChart " + std::to_string(mode)); }

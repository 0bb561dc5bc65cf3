#pragma once
// UiServices for tests: every message box is recorded (text, caption, style and the answer
// given) and answered from a script, falling back to the box's default button when the script
// is empty; every other service call is recorded as a line of text, e.g. "setMenuCheck 1177 1".
// The answers of the other questions (placements, focus, file choice...) are fields to set.
#include "platform/ui_services.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ShownBox {
    std::string text;
    std::string caption;
    int style = 0;
    int answer = 0;
};

class RecordingUiServices : public UiServices {
public:
    // Answers for the next message boxes, in order.
    void queueAnswer(int answer) { m_answers.push_back(answer); }
    std::size_t pendingAnswers() const { return m_answers.size(); }

    const std::vector<ShownBox>& boxes() const { return m_boxes; }
    const std::vector<std::string>& calls() const { return m_calls; }
    // How many recorded calls equal `call`.
    int callCount(std::string_view call) const;
    // How many recorded calls begin with `prefix` (a service's name, say).
    int callCountStartingWith(std::string_view prefix) const;
    // Forgets the boxes and calls recorded so far (the script and the fields stay).
    void clearRecord();

    // The last check state set per menu item; nothing for an item never set or unchecked by
    // uncheckNetworkMenuItems.
    std::optional<bool> menuCheck(int command) const;

    // Scripted answers of the other services.
    std::map<PlacedWindow, WindowPlacement> placements;
    std::optional<PlacedWindow> focus;
    ScreenMetrics screen;
    int listingHeight = 0;
    std::deque<std::optional<std::string>> fileChoices;  // empty: the dialog is cancelled
    bool backgroundMapLoads = false;
    // progressAborted answers true from its abortAtCheck-th call on (1: the first); 0 never.
    int abortAtCheck = 0;
    int progressChecks() const { return m_progressChecks; }
    int backgroundMapWidth = 0;
    int backgroundMapHeight = 0;

    int messageBox(std::string_view text, std::string_view caption, int style) override;

    void createChildWindows() override;
    void enableProjectCommands(bool enable) override;
    void showChildWindows(int how) override;
    void refreshDisplays(AppView view) override;
    void resetListingScrollRanges() override;
    void resetListingsForNewRun() override;
    void resetListingTopRows() override;
    void showMemoryUsage(std::size_t bytes) override;
    void showToolbarText(std::string_view text) override;
    void sendFrameCommand(int command) override;
    void setMenuCheck(int command, bool checked) override;
    void uncheckNetworkMenuItems() override;
    void paintToolBarStatus() override;
    void repaintStatusWindow() override;
    void showStatusWindow() override;
    void hideStatusWindow() override;
    void freeDrawingResources() override;
    void destroyWindowsAndQuit() override;
    void progressBegin(std::string_view text, std::string_view caption) override;
    void progressText(std::string_view text, std::string_view caption) override;
    void progressFraction(double fraction) override;
    void frameProgress(double fraction) override;
    void progressEnd() override;
    bool progressAborted() override;
    int listingClientHeight() override;
    void setListingScroll(int range, int position) override;
    void measureTitleBlock() override;
    bool loadBackgroundMap(const std::string& path, int& width, int& height) override;
    std::optional<WindowPlacement> windowPlacement(PlacedWindow window) override;
    std::optional<PlacedWindow> focusedWindow() override;
    ScreenMetrics screenMetrics() override;
    std::optional<std::string> chooseDatasetFile(bool save) override;
    void showHelpTopic(std::string_view topic) override;
    void setWaitCursor(bool on) override;
    void showHistoryControls() override;
    void closeHistoryControls() override;
    void updateRateChart(int mode) override;

private:
    void record(std::string call);

    std::deque<int> m_answers;
    std::vector<ShownBox> m_boxes;
    std::vector<std::string> m_calls;
    std::map<int, bool> m_menuChecks;
    int m_progressChecks = 0;
};

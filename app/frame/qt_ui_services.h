#pragma once
#include <string>
// The program's UiServices: message boxes, file dialogs, progress, repaints, the wait cursor,
// screen metrics, window placements and the frame's services, on Qt. A test may pass `prompts`:
// message boxes, file choices and help topics then go to it (a RecordingUiServices that scripts
// the answers) while everything else works on the real windows.
#include "platform/ui_services.h"

class QDialog;

class QtUiServices : public UiServices {
public:
    explicit QtUiServices(UiServices* prompts = nullptr) : m_prompts(prompts) {}
    ~QtUiServices() override;

    int messageBox(std::string_view text, std::string_view caption, int style) override;

    void createChildWindows() override;
    void enableProjectCommands(bool enable) override;
    void showChildWindows(int how) override;
    void refreshDisplays(AppView view) override;
    void resetListingScrollRanges() override;
    void resetListingsForNewRun() override;
    void resetListingTopRows() override;
    void showToolbarText(std::string_view text) override;
    void sendFrameCommand(int command) override;
    void setMenuCheck(int command, bool checked) override;
    void uncheckNetworkMenuItems() override;
    void paintToolBarStatus() override;
    void projectSavedChanged() override;
    void enableStepBack(bool enable) override;
    void repaintStatusWindow() override;
    void showStatusWindow() override;
    void hideStatusWindow() override;
    void destroyWindowsAndQuit() override;

    void progressBegin(std::string_view text, std::string_view caption) override;
    void progressText(std::string_view text, std::string_view caption) override;
    void progressFraction(double fraction) override;
    void progressEnd() override;
    void measureTitleBlock() override;
    bool progressAborted() override;

    int listingClientHeight() override;
    void setListingScroll(int range, int position) override;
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
    UiServices* m_prompts;
    QDialog* m_progress = nullptr;
    // The work that shows the progress asks whether to stop: its dialog then carries an Abort
    // button, and a click on it is remembered until the progress ends.
    bool m_progressAbortable = false;
    bool m_progressAbortClicked = false;
    std::string m_progressTextShown;
    std::string m_progressCaptionShown;
    int m_waitDepth = 0;
};

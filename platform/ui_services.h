#pragma once
// The one seam between the headless core and the GUI. The core never includes Qt: whenever it
// needs something of the windows (a repaint, a progress dialog, a question to the user, the
// frame's commands) it asks through UiServices. The program installs its Qt implementation at
// start-up with SetUiServices(); until then, and in headless runs, a default that shows nothing
// answers. Tests install RecordingUiServices (recording_ui_services.h) to script the answers of
// message boxes and to assert on every box shown.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Message-box styles and answers are fixed numeric codes: a style travels as one int (one button
// set ORed with one icon) and ShowMessageBox answers with one of the BoxAnswer codes.
enum BoxButtons : int {
    BoxOk = 0x0,
    BoxOkCancel = 0x1,
    BoxAbortRetryIgnore = 0x2,
    BoxYesNoCancel = 0x3,
    BoxYesNo = 0x4,
    BoxRetryCancel = 0x5,
};

enum BoxIcon : int {
    BoxIconNone = 0x00,
    BoxIconError = 0x10,
    BoxIconQuestion = 0x20,
    BoxIconWarning = 0x30,
    BoxIconInformation = 0x40,
};

enum BoxAnswer : int {
    AnswerOk = 1,
    AnswerCancel = 2,
    AnswerAbort = 3,
    AnswerRetry = 4,
    AnswerIgnore = 5,
    AnswerYes = 6,
    AnswerNo = 7,
};

constexpr int BoxButtonsMask = 0x0F;

// A style is written as buttons | icon.
constexpr int operator|(BoxButtons buttons, BoxIcon icon) { return static_cast<int>(buttons) | static_cast<int>(icon); }

// The answer of a box's default button, the first of its set, as a user pressing Enter gives.
int DefaultBoxAnswer(int style);

// The views that a repaint can name.
enum class AppView {
    All,
    Wells,
    Reservoirs,
    NetworkListing,
    NetworkDiagram,
    ProductionPlot,
    MaterialBalance,
    Status,
    Toolbar,
};

// The windows whose placement the ini file keeps, in the order the settings writer saves them.
enum class PlacedWindow { Frame, Plot, Reservoirs, Nodes, Network, Wells, MaterialBalance, ApplicationGraph };

struct WindowPlacement {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int state = 0;  // 1 minimised, -1 maximised, 0 normal
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The screen and the smallest window the desktop allows, in pixels; saved placements are clamped
// to them.
struct ScreenMetrics {
    int width = 1024;
    int height = 768;
    int minWindowWidth = 112;
    int minWindowHeight = 27;
};

// Frame commands the core may send (the menu's numeric command ids).
enum FrameCommand : int {
    CommandSaveProjectAs = 115,
    CommandExit = 121,
};

class UiServices {
public:
    virtual ~UiServices() = default;

    // A modal message box; returns one of BoxAnswer.
    virtual int messageBox(std::string_view text, std::string_view caption, int style) = 0;

    // Frame and child windows.
    virtual void createChildWindows() {}
    virtual void enableProjectCommands(bool /*enable*/) {}
    virtual void showChildWindows(int /*how*/) {}
    virtual void refreshDisplays(AppView /*view*/) {}
    virtual void resetListingScrollRanges() {}
    virtual void showMemoryUsage(std::size_t /*bytes*/) {}
    // A short text in the toolbar's status area (a running count, say).
    virtual void showToolbarText(std::string_view /*text*/) {}
    virtual void sendFrameCommand(int /*command*/) {}
    virtual void setMenuCheck(int /*command*/, bool /*checked*/) {}
    virtual void uncheckNetworkMenuItems() {}
    virtual void paintToolBarStatus() {}
    // The project's unsaved state (g_ProjectSaved) has changed: the frame's title mark follows it.
    virtual void projectSavedChanged() {}
    // The toolbar's step-back button and the menu's step-back item (130), enabled or greyed.
    virtual void enableStepBack(bool /*enable*/) {}
    virtual void repaintStatusWindow() {}
    // Shows the Status window in its normal size, or hides it.
    virtual void showStatusWindow() {}
    virtual void hideStatusWindow() {}
    virtual void freeDrawingResources() {}
    virtual void destroyWindowsAndQuit() {}

    // The modeless progress dialog of long work, and its progress bar.
    virtual void progressBegin(std::string_view /*text*/, std::string_view /*caption*/) {}
    virtual void progressText(std::string_view /*text*/, std::string_view /*caption*/) {}
    virtual void progressFraction(double /*fraction*/) {}
    // The frame's status progress area, which a nodal solve fills as it converges; kept apart from
    // the dialog's bar, which counts the long work around the solve.
    virtual void frameProgress(double /*fraction*/) {}
    virtual void progressEnd() {}
    // True once the user has pressed Abort on the progress dialog opened by progressBegin. Long
    // work (a report, a file conversion) asks between its pieces and stops when it is; the GUI
    // handles its pending events in the call, so the button is seen.
    virtual bool progressAborted() { return false; }

    // The Network Listing's client height in pixels (its rows are 13 pixels high); 0 headless.
    virtual int listingClientHeight() { return 0; }
    virtual void setListingScroll(int /*range*/, int /*position*/) {}

    // The diagram: the title box is measured with the diagram's font; the background map is a
    // bitmap the diagram loads (width 0: none).
    virtual void measureTitleBlock() {}
    virtual bool loadBackgroundMap(const std::string& /*path*/, int& width, int& height)
    {
        width = height = 0;
        return false;
    }

    // Window placements kept in the ini file; nothing when the window does not exist.
    virtual std::optional<WindowPlacement> windowPlacement(PlacedWindow /*window*/) { return std::nullopt; }
    // The placed window that has the focus; nothing when none of them has it.
    virtual std::optional<PlacedWindow> focusedWindow() { return std::nullopt; }
    virtual ScreenMetrics screenMetrics() { return {}; }

    // The open or save file dialog; the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> chooseDatasetFile(bool /*save*/) { return std::nullopt; }

    // Opens a help topic in the desktop's browser.
    virtual void showHelpTopic(std::string_view /*topic*/) {}

    // The wait cursor while a long piece of work (a history replay, say) runs.
    virtual void setWaitCursor(bool /*on*/) {}
    // Shows the modeless history-control dialog over the frame (bottom right of the desktop);
    // its buttons drive the history player (model/history/history_player.h).
    virtual void showHistoryControls() {}
    // Closes the history-control dialog when it is open.
    virtual void closeHistoryControls() {}

    // Redraws the live production-rate chart from the engine's result series.
    virtual void updateRateChart(int /*mode*/) {}
};

// The services in force: the installed implementation, or the headless default.
UiServices& Ui();

// Installs `services` (not owned); nullptr restores the headless default. Returns the services
// installed before (nullptr for the headless default).
UiServices* SetUiServices(UiServices* services);

// Installs services for the life of a scope, then puts back what was installed before.
class ScopedUiServices {
public:
    explicit ScopedUiServices(UiServices& services) : m_previous(SetUiServices(&services)) {}
    ~ScopedUiServices() { SetUiServices(m_previous); }
    ScopedUiServices(const ScopedUiServices&) = delete;
    ScopedUiServices& operator=(const ScopedUiServices&) = delete;

private:
    UiServices* m_previous;
};

// The wait cursor for the life of a scope.
class ScopedWaitCursor {
public:
    ScopedWaitCursor() { Ui().setWaitCursor(true); }
    ~ScopedWaitCursor() { Ui().setWaitCursor(false); }
    ScopedWaitCursor(const ScopedWaitCursor&) = delete;
    ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;
};

// The progress dialog for the life of a scope.
class ScopedProgress {
public:
    ScopedProgress(std::string_view text, std::string_view caption) { Ui().progressBegin(text, caption); }
    ~ScopedProgress() { Ui().progressEnd(); }
    ScopedProgress(const ScopedProgress&) = delete;
    ScopedProgress& operator=(const ScopedProgress&) = delete;
};

// Shorthand for Ui().messageBox; within a ScopedBoxesShownOnce a repeated notice is not shown again.
int ShowMessageBox(std::string_view text, std::string_view caption, int style);

// For the life of a scope (a forecast step, say), a notice box (an OK button only) whose text and
// caption were already shown in the scope is not shown again and answers OK: a fault met in every
// pass of a solve or every sub-step of a step is told once. A box that asks a question is always
// shown. Scopes nest; the notices shown are forgotten when the outermost one ends.
class ScopedBoxesShownOnce {
public:
    ScopedBoxesShownOnce();
    ~ScopedBoxesShownOnce();
    ScopedBoxesShownOnce(const ScopedBoxesShownOnce&) = delete;
    ScopedBoxesShownOnce& operator=(const ScopedBoxesShownOnce&) = delete;
};

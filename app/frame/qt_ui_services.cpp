#include "app/frame/qt_ui_services.h"

#include "app/app_windows.h"
#include "app/charts/plot_window.h"
#include "app/diagram/diagram_painter.h"
#include "app/dialogs/help_topics.h"
#include "app/frame/child_windows.h"
#include "app/frame/frame_title.h"
#include "app/frame/frame_window.h"
#include "app/frame/history_controls.h"
#include "app/frame/network_menu_check.h"
#include "app/frame/project_commands.h"
#include "app/frame/view_refresh.h"
#include "app/progress/status_dialogs.h"
#include "app/progress/user_input_gate.h"
#include "app/qt/file_dialogs.h"
#include "app/qt/qt_message_box.h"
#include "app/toolbar/toolbar_strip.h"
#include "app/views/listing_view_state.h"
#include "app/views/refresh_displays.h"

#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QScreen>

namespace {

constexpr int kMinimumWindowWidth = 112;
constexpr int kMinimumWindowHeight = 27;

QWidget* DialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return App().frame;
}

}  // namespace

QtUiServices::~QtUiServices()
{
    CloseStatusDialog(m_progress);
    while (m_waitDepth > 0)
        setWaitCursor(false);
}

int QtUiServices::messageBox(std::string_view text, std::string_view caption, int style)
{
    if (m_prompts)
        return m_prompts->messageBox(text, caption, style);
    return ShowQtMessageBox(DialogParent(), text, caption, style);
}

void QtUiServices::createChildWindows() { CreateChildWindows(); }
void QtUiServices::enableProjectCommands(bool enable) { EnableProjectCommands(enable); }
void QtUiServices::showChildWindows(int /*how*/) { ShowChildWindows(); }
void QtUiServices::refreshDisplays(AppView view) { RepaintViews(view); }
void QtUiServices::resetListingScrollRanges() { ResetListingScrollRanges(); }
void QtUiServices::resetListingsForNewRun() { ResetListingsForNewRun(); }
void QtUiServices::resetListingTopRows() { ResetListingTopRows(); }

void QtUiServices::showToolbarText(std::string_view text)
{
    if (ToolBarStrip* bar = ToolBar())
        bar->showMessage(text, true);
}

void QtUiServices::sendFrameCommand(int command) { SendFrameCommand(command); }
void QtUiServices::setMenuCheck(int command, bool checked) { SetNetworkMenuCheck(command, checked); }
void QtUiServices::uncheckNetworkMenuItems() { UncheckNetworkMenuItems(); }
void QtUiServices::paintToolBarStatus() { PaintToolBarStatus(); }
void QtUiServices::projectSavedChanged() { RefreshFrameTitle(); }

void QtUiServices::enableStepBack(bool /*enable*/)
{
    // The button follows the engine's step-back depth, which is already set when this is called.
    if (ToolBarStrip* bar = ToolBar())
        bar->updateStepButtons();
}

void QtUiServices::repaintStatusWindow() { RefreshDisplays(AppView::Status); }
void QtUiServices::showStatusWindow() { ShowStatusChild(); }
void QtUiServices::hideStatusWindow() { HideStatusChild(); }

void QtUiServices::destroyWindowsAndQuit()
{
    CloseHistoryControls();
    if (FrameWindow* frame = Frame())
        frame->finishShutdown();
    else
        QCoreApplication::quit();
}

void QtUiServices::progressBegin(std::string_view text, std::string_view caption)
{
    CloseStatusDialog(m_progress);
    m_progress = ShowStatusDialog(App().frame, text, caption);
    m_progressAbortable = false;
    m_progressAbortClicked = false;
    m_progressTextShown = text;
    m_progressCaptionShown = caption;
}

void QtUiServices::progressText(std::string_view text, std::string_view caption)
{
    if (!m_progress)
        m_progress = ShowStatusDialog(App().frame, text, caption);
    else
        SetStatusDialogText(m_progress, text, caption);
    m_progressTextShown = text;
    m_progressCaptionShown = caption;
}

void QtUiServices::progressFraction(double fraction) { SetStatusDialogFraction(m_progress, fraction); }

void QtUiServices::progressEnd()
{
    CloseStatusDialog(m_progress);
    m_progress = nullptr;
    m_progressAbortable = false;
    m_progressAbortClicked = false;
}

bool QtUiServices::progressAborted()
{
    // Work that checks for an abort gets the abortable form of its dialog the first time it asks:
    // the dialog shown takes the Abort button where it stands.
    if (!m_progressAbortable) {
        const AbortCallback abort = [this](QDialog*) { m_progressAbortClicked = true; };
        if (!MakeStatusDialogAbortable(m_progress, abort)) {
            CloseStatusDialog(m_progress);
            m_progress = ShowAbortStatusDialog(App().frame, m_progressTextShown, m_progressCaptionShown, abort);
        }
        m_progressAbortable = true;
    }
    PumpEvents();
    return m_progressAbortClicked;
}

void QtUiServices::measureTitleBlock() { MeasureDiagramTitleBlock(); }

int QtUiServices::listingClientHeight() { return ListingClientHeight(); }
void QtUiServices::setListingScroll(int range, int position) { SetListingScroll(range, position); }

bool QtUiServices::loadBackgroundMap(const std::string& path, int& width, int& height)
{
    const QSize size = QImageReader(QString::fromStdString(path)).size();
    width = size.isValid() ? size.width() : 0;
    height = size.isValid() ? size.height() : 0;
    return size.isValid();
}

std::optional<WindowPlacement> QtUiServices::windowPlacement(PlacedWindow window)
{
    return CurrentWindowPlacement(window);
}

std::optional<PlacedWindow> QtUiServices::focusedWindow() { return FocusedPlacedWindow(); }

ScreenMetrics QtUiServices::screenMetrics()
{
    ScreenMetrics metrics;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        metrics.width = screen->geometry().width();
        metrics.height = screen->geometry().height();
    }
    metrics.minWindowWidth = kMinimumWindowWidth;
    metrics.minWindowHeight = kMinimumWindowHeight;
    return metrics;
}

std::optional<std::string> QtUiServices::chooseDatasetFile(bool save)
{
    if (m_prompts) {
        std::optional<std::string> choice = m_prompts->chooseDatasetFile(save);
        TakeFileDialogRequest();
        return choice;
    }
    return RunFileDialog(DialogParent(), save);
}

void QtUiServices::showHelpTopic(std::string_view topic)
{
    if (m_prompts)
        m_prompts->showHelpTopic(topic);
    ShowHelpTopic(topic);
}

void QtUiServices::setWaitCursor(bool on)
{
    if (on) {
        ++m_waitDepth;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (m_waitDepth > 0) {
        --m_waitDepth;
        QGuiApplication::restoreOverrideCursor();
    }
}

void QtUiServices::showHistoryControls() { ShowHistoryControls(); }
void QtUiServices::closeHistoryControls() { CloseHistoryControls(); }
void QtUiServices::updateRateChart(int /*mode*/) { UpdateRateChart(); }

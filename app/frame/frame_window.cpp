/*
 * Builds the MDI frame: a central widget that stacks the toolbar strip over the QMdiArea, and a
 * menu bar built from the command table with one QAction per command id. Each action's trigger
 * calls command(id). The frame registers itself, its area, its toolbar, its dispatcher and its
 * FrameLink in App(), which is how other code reaches it. The enabled state is kept in two layers:
 * m_wanted holds what callers asked for, and each action shows that value ANDed with
 * commandAvailable, so refreshCommandStates can reapply both. Activating an MDI child switches the
 * visible menu set and the tool buttons.
 */
#include "app/frame/frame_window.h"

#include "app/app_windows.h"
#include "app/charts/result_chart_window.h"
#include "app/commands.h"
#include "app/diagram/diagram_menu_checks.h"
#include "app/diagram/network_diagram_window.h"
#include "app/frame/frame_link_handler.h"
#include "app/frame/frame_title.h"
#include "app/frame/network_menu_check.h"
#include "app/frame/project_commands.h"
#include "app/progress/user_input_gate.h"
#include "app/toolbar/toolbar_strip.h"
#include "model/diagram/diagram_state.h"
#include "model/files/project_writer.h"
#include "model/settings/ini_settings.h"
#include "reports/converters/result_dumps.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// This is null before the constructor and after the destructor; Frame() and CommandAction return
// null in that time.
FrameWindow* g_frame = nullptr;

// Any set other than Network or Graph falls back to the main bit.
unsigned SetBit(MenuSet set)
{
    switch (set) {
    case MenuSet::Network: return MenuSetNetwork;
    case MenuSet::Graph: return MenuSetGraph;
    default: return MenuSetMain;
    }
}

// A recent path as a menu text: "&" would otherwise underline the next letter.
QString MenuText(const std::string& path) { return QString::fromStdString(path).replace("&", "&&"); }

}  // namespace

FrameWindow* Frame() { return g_frame; }

QAction* CommandAction(int id) { return g_frame ? g_frame->action(id) : nullptr; }

FrameWindow::FrameWindow()
{
    g_frame = this;
    setObjectName("MdiFrame");
    setWindowTitle(kProgramName);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBar = new ToolBarStrip(central);
    m_toolBar->setFixedHeight(ToolBarHeight);
    layout->addWidget(m_toolBar);
    m_mdiArea = new QMdiArea(central);
    m_mdiArea->setObjectName("MDICLIENT");
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(m_mdiArea, 1);
    setCentralWidget(central);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &FrameWindow::subWindowActivated);

    // App() is filled before buildMenus because buildMenus ends with refreshCommandStates, whose
    // commandAvailable reads App().exportTextWindows.
    AppWindows& app = App();
    app.frame = this;
    app.mdiArea = m_mdiArea;
    app.toolBar = m_toolBar;
    app.frameCommand = [this](int id) { command(id); };
    // The frame owns the handler; App().frameLink only points at it and is cleared by the
    // destructor.
    m_link = std::make_unique<FrameLinkHandler>();
    app.frameLink = m_link.get();

    // The check-mark, decimal and menu-set calls that follow act on the actions made here, so they
    // must come after it.
    buildMenus();
    // The diagram opens in move mode with everything shown; the marks say so before it exists.
    ShowDiagramMenuChecks(ModeMove);
    ApplyMenuChecks();
    syncDecimalPlaces();
    // The frame starts in the main set, so network-only items stay hidden until the diagram
    // becomes active.
    setMenuSet(MenuSet::Main);
}

FrameWindow::~FrameWindow()
{
    // The children go after this class is gone: none of their signals may reach it then.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    // The toolbar and MDI area are deleted here, while this object is still whole; the base
    // destructor would otherwise delete them later.
    delete takeCentralWidget();
    if (g_frame == this)
        g_frame = nullptr;
    // Resets every registry pointer and callback, so no code reaches this frame through App()
    // afterwards.
    App() = AppWindows{};
}

QAction* FrameWindow::action(int id) const
{
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// The object name has the form "id" plus the number, for example "id42". A later call for the same
// id replaces the map entry.
QAction* FrameWindow::makeAction(int id, const QString& text, bool checkable)
{
    auto* action = new QAction(text, this);
    action->setData(id);
    action->setObjectName("id" + QString::number(id));
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [this, id] { command(id); });
    m_actions[id] = action;
    return action;
}

void FrameWindow::buildMenus()
{
    for (const PopupTitle& popup : MenuPopups()) {
        QMenu* menu = menuBar()->addMenu(popup.title);
        // The object name is the title without "&", spaces or "/". For example, "&Report/plot"
        // becomes "Reportplot".
        menu->setObjectName(QString(popup.title).remove('&').remove(' ').remove('/'));
        m_menus[popup.popup] = menu;
        if (popup.popup == Popup::ScreenOptions) {
            QMenu* places = menu->addMenu("&Decimal Places");
            places->setObjectName("DecimalPlaces");
            m_menus[Popup::DecimalPlaces] = places;
        }
    }
    m_decimalGroup = new QActionGroup(this);
    m_decimalGroup->setExclusive(true);
    for (const MenuEntry& entry : MenuEntries()) {
        QMenu* menu = m_menus[entry.popup];
        if (entry.id == 0) {
            // The data 0 marks a separator, following the table's convention that id 0 means a
            // separator.
            menu->addSeparator()->setData(0);
            continue;
        }
        QAction* action = makeAction(entry.id, entry.text, entry.checkable);
        // The exclusive group lets only one decimal count be checked at a time.
        if (entry.popup == Popup::DecimalPlaces)
            m_decimalGroup->addAction(action);
        m_sets[entry.id] = entry.sets;
        menu->addAction(action);
    }
    // The File menu's list ends with the recent files and a separator before "E&xit".
    m_recentSeparator = new QAction(this);
    m_recentSeparator->setSeparator(true);
    // Recent items are inserted before this separator, so they sit above the separator that
    // precedes Exit.
    m_menus[Popup::File]->insertAction(action(Cmd::Exit), m_recentSeparator);
    // Commands with no menu item still have their action, so every id is dispatched alike.
    for (int id : {Cmd::Quit, Cmd::CloseChild, Cmd::CloseAllChildren, Cmd::RepaintAll, Cmd::SystemClose,
                   Cmd::HelpManualAlt, Cmd::SaveReport, Cmd::OpenWellDialog, Cmd::OpenReservoirDialog,
                   Cmd::OpenNodeDialog, Cmd::SpareProjectCommand, Cmd::ConvertPrnReport, Cmd::DumpComparison,
                   Cmd::SpareNetworkOption1, Cmd::SpareNetworkOption2, Cmd::Cut, Cmd::Copy, Cmd::Paste, Cmd::Delete})
        if (!m_actions.count(id))
            addAction(makeAction(id, QString(), false));

    QMenu* window = m_menus[Popup::Window];
    // The Window menu is rebuilt each time it opens, so its list of children is always current.
    connect(window, &QMenu::aboutToShow, this, &FrameWindow::rebuildWindowMenu);
    updateRecentFileItems();
    // Every action made so far starts as wanted, and refreshCommandStates then greys only the ones
    // commandAvailable refuses.
    for (const auto& [id, action] : m_actions)
        m_wanted[id] = true;
    refreshCommandStates();
}

// For example, the graph set has bit 4: Move Nodes (sets 2) is hidden, and so is the Network
// Options title (sets 3). Actions that are not in m_sets, such as the recent files and the actions
// without a menu item, are never hidden here.
void FrameWindow::setMenuSet(MenuSet set)
{
    m_menuSet = set;
    const unsigned bit = SetBit(set);
    for (const auto& [id, sets] : m_sets)
        if (QAction* a = action(id))
            a->setVisible((sets & bit) != 0);
    for (const PopupTitle& popup : MenuPopups())
        m_menus[popup.popup]->menuAction()->setVisible((popup.sets & bit) != 0);
    const bool graph = set == MenuSet::Graph;
    action(Cmd::PrintSetup)->setText(graph ? GraphPrintSetupText : "Printer &Setup...");
    action(Cmd::Print)->setText(graph ? GraphPrintText : "&Print Graph");
}

// Copy Text Windows needs an export callback installed in App(), and Dump Results needs a text
// report writer. Every other id is always available.
bool FrameWindow::commandAvailable(int id) const
{
    if (id == Cmd::CopyTextWindows)
        return static_cast<bool>(App().exportTextWindows);
    if (id == Cmd::DumpResults)
        return TextReportWriterInstalled();
    return true;
}

void FrameWindow::setCommandEnabled(int id, bool enabled)
{
    // The request is kept even when the id has no action yet.
    m_wanted[id] = enabled;
    if (QAction* a = action(id))
        a->setEnabled(enabled && commandAvailable(id));
}

void FrameWindow::refreshCommandStates()
{
    for (const auto& [id, wanted] : m_wanted)
        if (QAction* a = action(id))
            a->setEnabled(wanted && commandAvailable(id));
}

// Each call drops all recent actions and rebuilds them from g_RecentFiles, skipping slots that are
// empty or hold NoRecentFile. The ids keep the slot index, so the ids can have gaps. deleteLater
// defers each deletion until control returns to the event loop.
void FrameWindow::updateRecentFileItems()
{
    QMenu* file = m_menus[Popup::File];
    for (int id = Cmd::RecentFirst; id <= Cmd::RecentLast; ++id) {
        if (QAction* old = action(id)) {
            file->removeAction(old);
            m_actions.erase(id);
            m_wanted.erase(id);
            old->deleteLater();
        }
    }
    for (int i = 0; i < RecentFileCount; ++i) {
        const std::string& path = g_RecentFiles[static_cast<std::size_t>(i)];
        if (path.empty() || path == NoRecentFile)
            continue;
        QAction* item = makeAction(Cmd::RecentFirst + i, MenuText(path), false);
        file->insertAction(m_recentSeparator, item);
    }
}

// A value outside 0 to 3 leaves none of the four items checked.
void FrameWindow::syncDecimalPlaces()
{
    for (int places = 0; places <= 3; ++places)
        if (QAction* a = action(Cmd::DecimalPlaces0 + places))
            a->setChecked(places == g_DecimalPlaces);
}

// A null window, meaning no active child, falls to the main set with the tool buttons hidden, the
// same as any child that is neither the diagram nor a chart.
void FrameWindow::subWindowActivated(QMdiSubWindow* window)
{
    // Leaving a grid for another window commits what was being typed in it.
    if (App().commitPendingGridEdit)
        App().commitPendingGridEdit();
    QWidget* child = window ? window->widget() : nullptr;
    if (child && child == App().diagram) {
        setMenuSet(MenuSet::Network);
        m_toolBar->showToolButtons(true);
    } else {
        setMenuSet(qobject_cast<ResultChartWindow*>(child) ? MenuSet::Graph : MenuSet::Main);
        m_toolBar->showToolButtons(false);
    }
}

// Items made on an earlier opening carry the windowItem property and are removed first. Hidden
// children are skipped, but the numbers stay consecutive: 1, 2, 3 over the visible children in
// creation order.
void FrameWindow::rebuildWindowMenu()
{
    QMenu* menu = m_menus[Popup::Window];
    for (QAction* a : menu->actions())
        if (a->property("windowItem").toBool()) {
            menu->removeAction(a);
            a->deleteLater();
        }
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    QAction* separator = menu->addSeparator();
    separator->setProperty("windowItem", true);
    int number = 1;
    for (QMdiSubWindow* window : windows) {
        if (!window->isVisible())
            continue;
        QAction* item = menu->addAction(QString("&%1 %2").arg(number++).arg(window->windowTitle()));
        item->setProperty("windowItem", true);
        item->setCheckable(true);
        item->setChecked(window == m_mdiArea->activeSubWindow());
        connect(item, &QAction::triggered, this, [this, window] {
            // A minimised child is restored first; activating it alone would leave it as an icon.
            if (window->isMinimized())
                window->showNormal();
            m_mdiArea->setActiveSubWindow(window);
        });
    }
}

void FrameWindow::finishShutdown()
{
    // The flag is set before quit, so closeEvent accepts without asking again and command ignores
    // any late trigger.
    m_shutDown = true;
    hide();
    QCoreApplication::quit();
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    // A long step or an open shows its status dialog meanwhile; the program ends once it is done
    // (or stopped with the dialog's Abort), never from under it.
    if (!m_shutDown && IsBusy()) {
        event->ignore();
        return;
    }
    // ExitProgram(false) decides whether the close goes ahead. When shutdown is already under way,
    // the question is skipped.
    if (m_shutDown || ExitProgram(false))
        event->accept();
    else
        event->ignore();
}

#pragma once
// The MDI frame: the menu bar of the three menu sets, the toolbar strip across the top and the MDI
// area below it. Every menu item is one QAction whose data() is its command id (object name
// "id<N>"); a triggered item goes to command(id), the frame's one dispatcher.
#include "app/frame/command_table.h"

#include <QMainWindow>

#include <map>
#include <memory>

class FrameLinkHandler;
class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class ToolBarStrip;

class FrameWindow : public QMainWindow {
    Q_OBJECT
public:
    FrameWindow();
    ~FrameWindow() override;

    // Carries out a command id as a menu item, a toolbar button or another window would send it.
    void command(int id);

    QAction* action(int id) const;
    QMdiArea* mdiArea() const { return m_mdiArea; }
    ToolBarStrip* toolBar() const { return m_toolBar; }

    // Shows the items of one menu set.
    void setMenuSet(MenuSet set);
    MenuSet menuSet() const { return m_menuSet; }

    // The state a command should have; pending commands stay greyed whatever is asked.
    void setCommandEnabled(int id, bool enabled);
    // Applies the wanted states again (after a view registered a service, say).
    void refreshCommandStates();

    // Rewrites the recent-file items 3001.. from g_RecentFiles: one per entry that is not "N/A",
    // before the separator above "E&xit".
    void updateRecentFileItems();
    // Checks the decimal-places item of g_DecimalPlaces.
    void syncDecimalPlaces();

    bool childWindowsCreated() const { return m_childWindowsCreated; }
    void setChildWindowsCreated() { m_childWindowsCreated = true; }

    // The shutdown work is done: the frame hides, closes without asking, and the event loop ends.
    void finishShutdown();
    bool shutDown() const { return m_shutDown; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QAction* makeAction(int id, const QString& text, bool checkable);
    void subWindowActivated(QMdiSubWindow* window);
    void rebuildWindowMenu();
    bool commandAvailable(int id) const;

    QMdiArea* m_mdiArea = nullptr;
    ToolBarStrip* m_toolBar = nullptr;
    std::unique_ptr<FrameLinkHandler> m_link;
    std::map<int, QAction*> m_actions;
    std::map<int, bool> m_wanted;
    std::map<int, unsigned> m_sets;
    std::map<Popup, QMenu*> m_menus;
    QActionGroup* m_decimalGroup = nullptr;
    QAction* m_recentSeparator = nullptr;
    MenuSet m_menuSet = MenuSet::Main;
    bool m_childWindowsCreated = false;
    bool m_shutDown = false;
};

// The frame of this process, or nullptr before it exists.
FrameWindow* Frame();
// The action of a command id in the frame's menus, or nullptr.
QAction* CommandAction(int id);

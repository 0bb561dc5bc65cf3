#pragma once
// The program's windows, created once and kept for the whole run. The frame fills this in as it
// creates them; views and commands reach one another through it instead of through handles.
class QMainWindow;
class QMdiArea;
class QWidget;
class ListWindow;
class NetworkDiagramWindow;
class PlotWindow;
class FrameLink;

#include <functional>
#include <string>

struct AppWindows {
    QMainWindow* frame = nullptr;
    QMdiArea* mdiArea = nullptr;
    QWidget* toolBar = nullptr;

    // The seven MDI children, in their creation order.
    ListWindow* wells = nullptr;              // "WellClass", "Wells"
    ListWindow* nodeListing = nullptr;        // "NodeClass", "Network Listing"
    ListWindow* reservoirs = nullptr;         // "ResClass", "Reservoirs"
    NetworkDiagramWindow* diagram = nullptr;  // "MdiDrawChild", "Network Diagram"
    PlotWindow* historyPlot = nullptr;        // "Plot", "Production History"
    ListWindow* materialBalance = nullptr;    // "MatBalClass", "Material Balance"
    ListWindow* status = nullptr;             // "StatusClass", "Status Window"

    // The frame's command dispatcher, set when the frame is created.
    std::function<void(int)> frameCommand;
    // What the windows and dialogs ask of the frame (app/frame_link.h), set when it is created.
    FrameLink* frameLink = nullptr;

    // Services the views register for the frame and the toolbar:
    // commits a value typed into a grid cell and not yet committed (false when none was pending);
    // the toolbar's step commands run it before they step.
    std::function<bool()> commitPendingGridEdit;
    // writes the Network Listing, Wells and Reservoirs listings as text to a file (command 127);
    // false when the file could not be written. The command stays greyed until it is set.
    std::function<bool(const std::string& path)> exportTextWindows;
    // repaints the Network Diagram: the views' repaint entry (app/views/refresh_displays.h) reaches
    // the diagram, which sits above the views, through it. Set when the diagram is made.
    std::function<void()> repaintDiagram;
};

// The one set of windows of this process.
AppWindows& App();

// Sends a command id to the frame's dispatcher, as a menu item or toolbar button would; ignored
// before the frame exists.
void SendFrameCommand(int id);

// 1 once a project is open (New, Open, Re-load, a history); 0 after Close Project.
extern int g_ProjectLoaded;
// The desktop's size over the 800 x 600 that dialog layouts are designed for; set at start-up.
extern double g_ScreenScaleX;
extern double g_ScreenScaleY;

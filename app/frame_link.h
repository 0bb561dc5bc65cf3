#pragma once
// What the windows and dialogs ask of the frame above them. They never include app/frame/: the
// frame implements this interface and puts it in App().frameLink when it is made, as the program
// implements UiServices for the core. Before the frame exists (a window tested alone) nothing is
// done and a request reports that it was not carried out.
#include "platform/ui_services.h"

class FrameLink {
public:
    virtual ~FrameLink() = default;

    // Repaints the views through their one repaint entry, with the toolbar's fields and the
    // frame's title.
    virtual void repaintViews(AppView view) = 0;
    // The state a menu command should have; pending commands stay greyed whatever is asked.
    virtual void setCommandEnabled(int id, bool enabled) = 0;
    // Saves the report of the selection the report dialog stored where the user chooses; true when
    // it was written.
    virtual bool saveReport() = 0;
    // Draws the result chart of the selection the graph dialog stored; true when a chart was drawn.
    virtual bool drawResultGraph() = 0;
};

// The frame's link, or one that does nothing while there is no frame.
FrameLink& LinkToFrame();

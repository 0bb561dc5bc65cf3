/*
 * Turns a tool button's id into work for the network diagram: a diagram command, a value-box mouse
 * mode, or the help page. ToolButtonCommand tries DiagramCommandOfTool first, then
 * DiagramMouseModeOfTool, then focuses the diagram and marks the button pressed on the toolbar
 * strip.
 */
#include "app/diagram/tool_commands.h"

#include "app/app_windows.h"
#include "app/commands.h"
#include "app/diagram/network_diagram_window.h"
#include "app/toolbar/toolbar_strip.h"
#include "platform/ui_services.h"

namespace {

void FocusDiagram()
{
    // Does nothing when no diagram window is open.
    if (NetworkDiagramWindow* diagram = App().diagram)
        diagram->setFocus(Qt::OtherFocusReason);
}

}  // namespace

int DiagramCommandOfTool(int id)
{
    switch (id) {
    case Cmd::ToolMove: return Cmd::MoveMode;
    case Cmd::ToolConnect: return Cmd::ConnectMode;
    case Cmd::ToolAddWell: return Cmd::AddWellMode;
    case Cmd::ToolAddNode: return Cmd::AddNodeMode;
    case Cmd::ToolZoom: return Cmd::ZoomMode;
    case Cmd::ToolZoomOut: return Cmd::DiagramZoomOut;
    default: return 0;
    }
}

int DiagramMouseModeOfTool(int id)
{
    switch (id) {
    case Cmd::ToolPressureBoxes: return 4;
    case Cmd::ToolRateBoxes: return 3;
    case Cmd::ToolSourceBoxes: return 5;
    default: return 0;
    }
}

void ToolButtonCommand(int id)
{
    // Ids outside the tool range are ignored.
    if (id < Cmd::ToolFirst || id > Cmd::ToolLast)
        return;
    if (id == Cmd::ToolHelp) {
        Ui().showHelpTopic("");
        return;
    }
    NetworkDiagramWindow* diagram = App().diagram;
    if (const int command = DiagramCommandOfTool(id)) {
        // Without a diagram window the command is skipped, yet the button is still focused and
        // marked pressed below.
        if (diagram)
            diagram->command(command);
    } else if (const int mode = DiagramMouseModeOfTool(id)) {
        if (diagram)
            diagram->setMouseMode(mode);
    } else {
        return;  // 914 has no work
    }
    // The ToolMove call presses the move button itself, so the zoom-out button is never left
    // marked as pressed.
    if (id == Cmd::ToolZoomOut) {
        // Back to moving once the view is zoomed out.
        ToolButtonCommand(Cmd::ToolMove);
        return;
    }
    if (id != Cmd::ToolSourceBoxes && id != Cmd::ToolAddWell && id != Cmd::ToolAddNode)
        FocusDiagram();
    // The button index is the id's offset from Cmd::ToolFirst, so ToolFirst itself is index 0.
    if (ToolBarStrip* bar = ToolBar())
        bar->pressToolButton(id - Cmd::ToolFirst);
}

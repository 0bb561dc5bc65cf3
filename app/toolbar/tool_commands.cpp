#include "app/toolbar/tool_commands.h"

#include "app/app_windows.h"
#include "app/commands.h"
#include "app/toolbar/toolbar_strip.h"
#include "platform/ui_services.h"

#include <QMetaObject>
#include <QWidget>

namespace {

// The diagram takes its commands through an invokable command(int) and mouse modes through
// setMouseMode(int); a diagram without them (the placeholder) ignores the call.
void SendToDiagram(const char* method, int value)
{
    if (QWidget* diagram = App().diagram)
        QMetaObject::invokeMethod(diagram, method, Qt::DirectConnection, Q_ARG(int, value));
}

void FocusDiagram()
{
    if (QWidget* diagram = App().diagram)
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
    if (id < Cmd::ToolFirst || id > Cmd::ToolLast)
        return;
    if (id == Cmd::ToolHelp) {
        Ui().showHelpTopic("");
        return;
    }
    if (const int command = DiagramCommandOfTool(id)) {
        SendToDiagram("command", command);
    } else if (const int mode = DiagramMouseModeOfTool(id)) {
        SendToDiagram("setMouseMode", mode);
    } else {
        return;  // 914 has no work
    }
    if (id == Cmd::ToolZoomOut) {
        // Back to moving once the view is zoomed out.
        ToolButtonCommand(Cmd::ToolMove);
        return;
    }
    if (id != Cmd::ToolSourceBoxes && id != Cmd::ToolAddWell && id != Cmd::ToolAddNode)
        FocusDiagram();
    if (ToolBarStrip* bar = ToolBar())
        bar->pressToolButton(id - Cmd::ToolFirst);
}

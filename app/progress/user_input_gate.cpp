#include "app/progress/user_input_gate.h"

#include "app/progress/status_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

int g_busyDepth = 0;

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease: return true;
    default: return false;
    }
}

// Input that the work itself waits for: an Abort button, or a box the work opened. Input arrives
// first at a native window, which hands it on to the widget under it: only the widget's copy is
// judged.
bool MayTakeInput(QObject* receiver)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return true;
    QWidget* window = widget->window();
    if (IsAbortStatusDialog(window))
        return true;
    QWidget* modal = QApplication::activeModalWidget();
    return modal && (window == modal || modal->isAncestorOf(widget));
}

class UserInputGate : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (g_busyDepth > 0 && IsUserInput(event->type()) && !MayTakeInput(receiver))
            return true;
        return false;
    }
};

}  // namespace

BusyScope::BusyScope() { ++g_busyDepth; }
BusyScope::~BusyScope() { --g_busyDepth; }

bool IsBusy() { return g_busyDepth > 0; }

void InstallUserInputGate()
{
    static UserInputGate* gate = nullptr;
    if (gate || !qApp)
        return;
    gate = new UserInputGate(qApp);
    qApp->installEventFilter(gate);
}

void PumpEvents()
{
    InstallUserInputGate();
    // Outside work nothing gates the input, so it waits in the queue for the event loop.
    QCoreApplication::processEvents(IsBusy() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

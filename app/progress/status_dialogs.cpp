#include "app/progress/status_dialogs.h"

#include "app/progress/user_input_gate.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

struct RegisteredDialog {
    QDialog* dialog;
    AbortCallback callback;
};

std::vector<RegisteredDialog>& Registry()
{
    static std::vector<RegisteredDialog> registry;
    return registry;
}

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void CallAbort(QDialog* dialog)
{
    for (const RegisteredDialog& entry : Registry())
        if (entry.dialog == dialog) {
            // A copy: the callback may close the dialog and so change the registry.
            AbortCallback callback = entry.callback;
            callback(dialog);
            return;
        }
}

void Register(QDialog* dialog, AbortCallback callback)
{
    Registry().push_back({dialog, std::move(callback)});
    // A dialog destroyed with its owner leaves the registry too.
    QObject::connect(dialog, &QObject::destroyed, [dialog] {
        auto& registry = Registry();
        registry.erase(std::remove_if(registry.begin(), registry.end(),
                                      [dialog](const RegisteredDialog& entry) { return entry.dialog == dialog; }),
                       registry.end());
    });
}

void Present(QDialog* dialog)
{
    dialog->show();
    CenterWindow(dialog, false);
    dialog->repaint();
    PumpEvents();
}

}  // namespace

StatusDialog::StatusDialog(QWidget* owner, bool abortable) : QDialog(owner)
{
    setObjectName(abortable ? "STATUSABORT" : "STATUS");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setObjectName("id" + QString::number(StatusTextId));
    m_text->setMinimumWidth(280);
    m_text->setTextFormat(Qt::PlainText);
    layout->addWidget(m_text);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 1000);
    m_progress->hide();
    layout->addWidget(m_progress);
    if (abortable)
        addAbortButton();
}

void StatusDialog::addAbortButton()
{
    if (m_abort)
        return;
    setObjectName("STATUSABORT");
    m_abort = new QPushButton("&Abort", this);
    m_abort->setObjectName("id" + QString::number(StatusAbortId));
    m_abort->setAutoDefault(false);
    layout()->addWidget(m_abort);
    layout()->setAlignment(m_abort, Qt::AlignHCenter);
    connect(m_abort, &QPushButton::clicked, this, [this] { CallAbort(this); });
    if (isVisible()) {
        m_abort->show();
        adjustSize();
    }
}

void StatusDialog::reject()
{
    if (m_abort)
        CallAbort(this);
}

void StatusDialog::setText(std::string_view text, std::string_view caption)
{
    m_text->setText(ToQString(text));
    setWindowTitle(ToQString(caption));
}

void StatusDialog::setFraction(double fraction)
{
    if (fraction < 0.0) {
        m_progress->hide();
        return;
    }
    m_progress->setValue(static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 1000.0));
    m_progress->show();
}

QDialog* ShowStatusDialog(QWidget* owner, std::string_view text, std::string_view caption)
{
    auto* dialog = new StatusDialog(owner, false);
    dialog->setText(text, caption);
    Present(dialog);
    return dialog;
}

QDialog* ShowAbortStatusDialog(QWidget* owner, std::string_view text, std::string_view caption, AbortCallback callback)
{
    if (!callback || static_cast<int>(Registry().size()) >= MaxAbortStatusDialogs)
        return nullptr;
    auto* dialog = new StatusDialog(owner, true);
    dialog->setText(text, caption);
    Register(dialog, std::move(callback));
    Present(dialog);
    return dialog;
}

bool MakeStatusDialogAbortable(QDialog* dialog, AbortCallback callback)
{
    auto* status = qobject_cast<StatusDialog*>(dialog);
    if (!status || status->abortable() || !callback || static_cast<int>(Registry().size()) >= MaxAbortStatusDialogs)
        return false;
    Register(status, std::move(callback));
    status->addAbortButton();
    CenterWindow(status, true);
    return true;
}

void SetStatusDialogText(QDialog* dialog, std::string_view text, std::string_view caption)
{
    auto* status = qobject_cast<StatusDialog*>(dialog);
    if (!status)
        return;
    status->setText(text, caption);
    status->repaint();
    PumpEvents();
}

void SetStatusDialogFraction(QDialog* dialog, double fraction)
{
    auto* status = qobject_cast<StatusDialog*>(dialog);
    if (!status)
        return;
    status->setFraction(fraction);
    status->repaint();
    PumpEvents();
}

void CloseStatusDialog(QDialog* dialog)
{
    if (!dialog)
        return;
    auto& registry = Registry();
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [dialog](const RegisteredDialog& entry) { return entry.dialog == dialog; }),
                   registry.end());
    dialog->hide();
    dialog->deleteLater();
}

int RegisteredStatusDialogCount() { return static_cast<int>(Registry().size()); }

bool IsAbortStatusDialog(const QWidget* window)
{
    for (const RegisteredDialog& entry : Registry())
        if (entry.dialog == window)
            return true;
    return false;
}

QPoint CenteredPosition(QSize container, QSize window)
{
    return {std::max(0, (container.width() - window.width()) / 2),
            std::max(0, (container.height() - window.height()) / 2)};
}

void CenterWindow(QWidget* window, bool repaint)
{
    if (!window)
        return;
    QWidget* parent = window->parentWidget();
    if (parent && !window->isWindow()) {
        window->move(CenteredPosition(parent->rect().size(), window->size()));
    } else {
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        window->move(area.topLeft() + CenteredPosition(area.size(), window->frameGeometry().size()));
    }
    if (repaint)
        window->repaint();
}

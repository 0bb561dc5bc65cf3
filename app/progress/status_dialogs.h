#pragma once
// Modeless status dialogs: a line of text that long work (loading a project, writing a report)
// keeps up to date, and the abortable form with an "&Abort" button whose callback the work sees
// when it pumps events. Every function accepts a null dialog, so a caller need not check what
// ShowStatusDialog gave it.
#include <QDialog>

#include <functional>
#include <string_view>

class QLabel;
class QProgressBar;
class QPushButton;

// Control ids, kept as the controls' object names ("id100", "id102").
inline constexpr int StatusTextId = 100;
inline constexpr int StatusAbortId = 102;
// At most this many abortable dialogs are registered at once.
inline constexpr int MaxAbortStatusDialogs = 200;

using AbortCallback = std::function<void(QDialog* dialog)>;

class StatusDialog : public QDialog {
    Q_OBJECT
public:
    // `abortable`: the "STATUSABORT" form with its Abort button; else "STATUS".
    StatusDialog(QWidget* owner, bool abortable);
    void setText(std::string_view text, std::string_view caption);
    // A fraction in [0, 1] shows the progress bar; a negative one hides it.
    void setFraction(double fraction);
    bool abortable() const { return m_abort != nullptr; }
    // Gives the "STATUS" form the Abort button of the "STATUSABORT" form, in place.
    void addAbortButton();

protected:
    // Escape or the window's close button: the abortable form aborts, as its button does (a hidden
    // dialog would leave the work running with no way to stop it); the plain form stays.
    void reject() override;

private:
    QLabel* m_text = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_abort = nullptr;
};

// Creates, shows and paints the dialog; nullptr when it cannot be made.
QDialog* ShowStatusDialog(QWidget* owner, std::string_view text, std::string_view caption);
// The abortable form, registered with its callback; refused (nullptr) for an empty callback or
// when MaxAbortStatusDialogs are registered.
QDialog* ShowAbortStatusDialog(QWidget* owner, std::string_view text, std::string_view caption, AbortCallback callback);
// Registers a dialog made by ShowStatusDialog with `callback` and gives it its Abort button, where
// it stands; false (nothing changed) as ShowAbortStatusDialog refuses.
bool MakeStatusDialogAbortable(QDialog* dialog, AbortCallback callback);
void SetStatusDialogText(QDialog* dialog, std::string_view text, std::string_view caption);
void SetStatusDialogFraction(QDialog* dialog, double fraction);
// Destroys the dialog and takes it out of the registry (a dialog never registered just goes).
void CloseStatusDialog(QDialog* dialog);

int RegisteredStatusDialogCount();
bool IsAbortStatusDialog(const QWidget* window);

// Where a window of `window` size is centred in a container of `container` size: never negative.
QPoint CenteredPosition(QSize container, QSize window);
// Centres a child window in its parent, and any other window on the screen; the size is kept.
void CenterWindow(QWidget* window, bool repaint);

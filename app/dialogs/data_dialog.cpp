#include "app/dialogs/data_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/views/solve_guard.h"
#include "model/store/model_state.h"

#include <QComboBox>
#include <QLineEdit>

DataDialog::DataDialog(QWidget* parent, const char* templateName, const char* caption,
                       std::initializer_list<int*> selection)
    : QDialog(parent), m_selection(selection)
{
    setObjectName(templateName);
    setWindowTitle(caption);
    m_snapshot.Take();
}

DataDialog::~DataDialog()
{
    // The controls outlive the dialog's own parts: a box losing its focus as it goes must not
    // reach the panel's handlers.
    m_closed = true;
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void DataDialog::postApply()
{
    if (m_applyPosted)
        return;
    m_applyPosted = true;
    QMetaObject::invokeMethod(this, &DataDialog::apply, Qt::QueuedConnection);
}

void DataDialog::apply()
{
    m_applyPosted = false;
    if (m_closed)
        return;
    // A box refused shows its value again and is read as it stands; the boxes taken are read.
    CheckNumberBoxes(this);
    readForApply();
    // A solve never moves the user's selection; the panel keeps showing what it showed.
    std::vector<int> shown;
    for (const int* global : m_selection)
        shown.push_back(*global);
    ResolveAndRefresh();
    for (std::size_t i = 0; i < m_selection.size(); ++i)
        *m_selection[i] = shown[i];
}

void DataDialog::accept()
{
    // A box refused keeps the dialog open, showing the value the box held.
    if (m_closed || !CheckNumberBoxes(this) || !storeForOk())
        return;
    MarkProjectEdited();
    m_closed = true;
    m_snapshot.Clear();
    QDialog::accept();
}

void DataDialog::reject()
{
    if (m_closed)
        return;
    m_closed = true;
    m_snapshot.Restore();
    m_snapshot.Clear();
    restoreOnCancel();
    QDialog::reject();
}

void DataDialog::watchTyping(QComboBox* combo, bool& typed, std::function<void()> edited)
{
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [&typed] { typed = true; });
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, &typed, edited = std::move(edited)] {
        if (m_filling || m_closed || !typed)
            return;
        edited();
    });
}

#pragma once
// What the node, well and reservoir data dialogs have in common: each edits the live model in place
// from the moment it opens, so it copies the model as it opens; Cancel (or Esc, or the close box)
// puts that copy back and OK keeps every edit, leaving the project unsaved. Apply, asked for by a
// button or posted by an edit, reads the panel and re-solves the network without moving the user's
// selection. A dialog derived from this one keeps only its panel: what it shows, how it reads it
// and what OK or Cancel do beyond this.
#include "engine/forecast/edit_snapshot.h"

#include <QDialog>

#include <functional>
#include <initializer_list>
#include <vector>

class QComboBox;

class DataDialog : public QDialog {
    Q_OBJECT
public:
    ~DataDialog() override;

public slots:
    // OK: stores the panel (storeForOk) and closes, unless a check refused what was typed (a number
    // box holding no number its field takes, among them).
    void accept() final;
    // Cancel: the model goes back as it was when the dialog opened.
    void reject() final;
    // Reads the panel, shows it again, re-solves the network and repaints every view.
    void apply();

protected:
    // `templateName` names the dialog (its object name), `caption` is its title. `selection` holds
    // the globals that name what the panel shows (the current well, say): the re-solve of Apply
    // gives them back as they were. The model is copied here, before the panel is built.
    DataDialog(QWidget* parent, const char* templateName, const char* caption, std::initializer_list<int*> selection);

    // Runs apply once control is back in the event loop; edits made meanwhile ask for one run.
    void postApply();
    // Watches the line of an editable combo: a key typed there sets `typed`, and `edited` runs when
    // the user leaves the line (Enter or the focus going) with something typed, unless the panel
    // is being filled or the dialog has closed.
    void watchTyping(QComboBox* combo, bool& typed, std::function<void()> edited);

    // Reads the panel as Apply reads it and shows it again.
    virtual void readForApply() = 0;
    // Reads the panel as OK stores it, with whatever else OK does; false keeps the dialog open
    // (the user was told what was refused).
    virtual bool storeForOk() = 0;
    // What Cancel puts back that the copy taken on opening does not hold.
    virtual void restoreOnCancel() {}

    // True while the panel is being filled from the model: the controls' signals are the
    // dialog's own doing, not the user's.
    bool m_filling = false;
    // True once OK or Cancel has closed the dialog (or it is going): no handler reads the panel.
    bool m_closed = false;

private:
    EditSnapshot m_snapshot;
    std::vector<int*> m_selection;
    bool m_applyPosted = false;
};

#pragma once
// The row that picks which of a list a data dialog shows (a well's or a node's curves by their key,
// or the wells, nodes or reservoirs by name): an optional caption, an editable combo of the keys,
// "<" and ">" that step to the one before or after, and an optional "new" button. Each control is named by the id
// given, so that tests and the dialog find it as before; the dialog fills the combo and answers the steps.
#include <QWidget>

#include <string_view>

class QComboBox;
class QLabel;
class QPushButton;

// The controls' ids; a caption id of 0 names no caption, a new-button id of 0 makes no button.
struct CurveSelectorIds {
    int caption = 0;
    int combo = 0;
    int previous = 0;
    int next = 0;
    int add = 0;
};

class CurveSelector : public QWidget {
    Q_OBJECT
public:
    // `caption` (when not empty) stands before the combo, which is wide enough for `comboChars`.
    CurveSelector(QWidget* parent, std::string_view caption, const CurveSelectorIds& ids, int comboChars);

    QLabel* caption() const { return m_caption; }
    QComboBox* combo() const { return m_combo; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* newButton() const { return m_new; }

    void enableSteps(bool previous, bool next);
    // Enables "<" when a curve comes before `current` of `count`, ">" when one comes after it;
    // with no curve current (-1) neither.
    void showPosition(int current, int count);

signals:
    // "<" (-1) or ">" (+1) was pressed.
    void stepped(int delta);
    void newPressed();

private:
    QLabel* m_caption = nullptr;
    QComboBox* m_combo = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_new = nullptr;
};

#pragma once
// The controls the report and graph set-up dialogs share: the period and subject radios, the level
// combo ("Level 1".., shown for nodes) and the multiple-selection list of the subject's wells, nodes
// or reservoirs. The form shows a ReportChoice and reads one back.
#include "reports/text/report_choice.h"

#include <QObject>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace ReportChoiceId {
enum : int {
    Monthly = 1710,
    Quarterly = 1711,
    Yearly = 1712,
    Wells = 1720,
    Nodes = 1721,
    Reservoirs = 1722,
    LevelCombo = 1730,
    EntityList = 1731,
    EntityLabel = 1732,
    SelectAll = 1733,
};
}  // namespace ReportChoiceId

class ReportChoiceForm : public QObject {
    Q_OBJECT
public:
    explicit ReportChoiceForm(QWidget* parent);

    QGroupBox* periodBox() const { return m_periodBox; }
    QGroupBox* subjectBox() const { return m_subjectBox; }
    QLabel* levelLabel() const { return m_levelLabel; }
    QComboBox* levelCombo() const { return m_levelCombo; }
    QLabel* entityLabel() const { return m_entityLabel; }
    QListWidget* entityList() const { return m_entityList; }
    QPushButton* selectAllButton() const { return m_selectAll; }

    // The form as the set-up dialogs lay it out: the radio groups in a column, with a group of the
    // dialog's own `above` or `below` them, beside the level combo, the item list and "Select All".
    // `sideLabel` and `sideList`, when given, stand to the right of the item list.
    QHBoxLayout* layOut(QWidget* above, QWidget* below, QWidget* sideLabel = nullptr, QWidget* sideList = nullptr);

    // Checks the radios, picks the level and refills the list with the choice's items selected.
    void show(const ReportChoice& choice);
    // The period, subject, level and selected items (the kind and plot items as `base` has them).
    ReportChoice read(const ReportChoice& base) const;

    // Refills the entity list for the subject and level shown, nothing selected.
    void refillEntities();

signals:
    // A period, subject or level was picked.
    void choiceChanged();

private:
    void showLevelCombo();

    QGroupBox* m_periodBox = nullptr;
    QGroupBox* m_subjectBox = nullptr;
    QButtonGroup* m_periods = nullptr;
    QButtonGroup* m_subjects = nullptr;
    QLabel* m_levelLabel = nullptr;
    QComboBox* m_levelCombo = nullptr;
    QLabel* m_entityLabel = nullptr;
    QListWidget* m_entityList = nullptr;
    QPushButton* m_selectAll = nullptr;
};

#pragma once
// "Automatic Development Scheduling" (template AutoDevelop): the switch, the demand node and its
// rate schedule, and the drilling order built from the well and node lists. The order is edited
// on a copy that OK stores, so Cancel changes nothing.
#include "model/settings/development_form.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace AutoDevelopId {
enum : int {
    AutoDevelop = 1000,
    DemandNode = 1001,
    SwingCapacity = 1002,
    WellList = 1003,
    NodeList = 1004,
    Add = 1005,
    Remove = 1006,
    Sequence = 1007,
    FirstYear = 1100,  // one box per schedule row
    FirstRate = 1200,
};
}  // namespace AutoDevelopId

class AutoDevelopDialog : public QDialog {
    Q_OBJECT
public:
    explicit AutoDevelopDialog(QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    void autoDevelopClicked(bool checked);
    void addEntry();
    void removeEntry();
    void fillSequence(int selected);

    DevelopQueue m_queue{};
    QCheckBox* m_autoDevelop = nullptr;
    QComboBox* m_demandNode = nullptr;
    QCheckBox* m_swingCapacity = nullptr;
    QListWidget* m_wells = nullptr;
    QListWidget* m_nodes = nullptr;
    QListWidget* m_sequence = nullptr;
    QWidget* m_schedule = nullptr;
    std::vector<QLineEdit*> m_years;
    std::vector<QLineEdit*> m_rates;
};

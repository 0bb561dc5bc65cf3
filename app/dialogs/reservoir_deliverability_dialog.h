#pragma once
// "Reservoir Defined Deliverability": the record's full table of up to 5 tubing-pressure columns
// of 15 rates over a shared cumulative column.
// The reservoir dialog opens it for one reservoir: OK stores into the reservoir, Cancel ends without
// storing (the reservoir dialog's own Cancel then undoes whatever was stored).
#include <QDialog>

#include <vector>

class NumberBox;

namespace ReservoirSubDialogId {
enum : int {
    FirstColumnPressure = 1400,  // 5 columns
    FirstCumulative = 1410,      // 15 rows
    FirstRate = 1430,            // + 20 x column + row
};
}  // namespace ReservoirSubDialogId

class ResDeliverabilityDialog : public QDialog {
    Q_OBJECT
public:
    ResDeliverabilityDialog(int reservoir, QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    int m_reservoir;
    std::vector<NumberBox*> m_pressures;
    std::vector<NumberBox*> m_cumulatives;
    std::vector<std::vector<NumberBox*>> m_rates;
};

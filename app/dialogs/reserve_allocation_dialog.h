#pragma once
// "Reserve Allocation Factors" (template RESALLOCDLG): the NGL, fuel and flare fractions of each
// year, the first year editable and the next years following it. OK stores the year and every row.
#include <QDialog>

#include <vector>

class NumberBox;
class QLabel;

namespace ReserveAllocationId {
enum : int {
    FirstYear = 1000,
    FirstYearLabel = 1001,  // the following years, 1001..
    FirstNgl = 1100,
    FirstFuel = 1200,
    FirstFlare = 1300,
};
}  // namespace ReserveAllocationId

class ReserveAllocationDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReserveAllocationDialog(QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    void showYears();

    NumberBox* m_firstYear = nullptr;
    std::vector<QLabel*> m_years;
    std::vector<NumberBox*> m_ngl;
    std::vector<NumberBox*> m_fuel;
    std::vector<NumberBox*> m_flare;
};

// Runs the dialog modally on `parent`; returns its result.
int RunReserveAllocationDialog(QWidget* parent);

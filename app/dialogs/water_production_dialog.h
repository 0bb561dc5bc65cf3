#pragma once
// "Water Production": water-gas ratio against the recovery factor.
// The reservoir dialog opens it for one reservoir: OK stores into the reservoir, Cancel ends without
// storing (the reservoir dialog's own Cancel then undoes whatever was stored).
#include <QDialog>

class EntryGrid;

namespace ReservoirSubDialogId {
enum : int {
    FirstWgr = 1900,  // 15 rows
    FirstWgrRecovery = 1920,
};
}  // namespace ReservoirSubDialogId

class WaterProductionDialog : public QDialog {
    Q_OBJECT
public:
    WaterProductionDialog(int reservoir, QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    int m_reservoir;
    EntryGrid* m_table = nullptr;
};

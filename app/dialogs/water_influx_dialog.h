#pragma once
// "Water Influx": the pot aquifer's constants and the volume distribution over depth.
// The reservoir dialog opens it for one reservoir: OK stores into the reservoir, Cancel ends without
// storing (the reservoir dialog's own Cancel then undoes whatever was stored).
#include <QDialog>

#include <vector>

class EntryGrid;
class NumberBox;

namespace ReservoirSubDialogId {
enum : int {
    WiConstant = 1800,
    TrappedGas = 1801,
    SweepEfficiency = 1802,
    RockCompressibility = 1803,
    WaterCompressibility = 1804,
    Standoff = 1805,
    FirstInfluxDepth = 1810,  // 30 rows
    FirstInfluxVolume = 1850,
};
}  // namespace ReservoirSubDialogId

class WaterInfluxDialog : public QDialog {
    Q_OBJECT
public:
    WaterInfluxDialog(int reservoir, QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    int m_reservoir;
    std::vector<NumberBox*> m_constants;
    EntryGrid* m_table = nullptr;
};

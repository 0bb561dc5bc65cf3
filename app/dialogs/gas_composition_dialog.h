#pragma once
// "Gas Composition": 13 mole percentages, the p versus z table and the pure-CO2 check.
// The reservoir dialog opens it for one reservoir: OK stores into the reservoir (the gravity and
// heating value worked from the composition only when a percentage was edited), Cancel ends without
// storing (the reservoir dialog's own Cancel then undoes whatever was stored).
#include <QDialog>

#include <vector>

class EntryGrid;
class NumberBox;
class QCheckBox;
class QLabel;

namespace ReservoirSubDialogId {
enum : int {
    FirstComponent = 1600,  // 13 boxes in the order shown
    FirstZPressure = 1620,  // 25 rows
    FirstZFactor = 1650,
    FirstCorrectedPz = 1680,
    CalcZ = 1710,
    DefineZ = 1711,
    Co2Temperature = 1712,
    Co2Pressure = 1713,
    Co2Calc = 1714,
    Co2Density = 1715,
    Co2Viscosity = 1716,
    Co2Z = 1717,
    Total = 1718,
};
}  // namespace ReservoirSubDialogId

class GasCompositionDialog : public QDialog {
    Q_OBJECT
public:
    GasCompositionDialog(int reservoir, QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    void fillZTable();
    void showTotal();
    void zTyped();
    void calcZ();
    void defineZ(bool checked);
    void co2Check();
    void readComponents(float (&fractions)[13]) const;

    int m_reservoir;
    bool m_filling = false;
    std::vector<NumberBox*> m_components;
    QLabel* m_total = nullptr;
    EntryGrid* m_zTable = nullptr;
    QCheckBox* m_defineZ = nullptr;
    NumberBox* m_co2Temperature = nullptr;
    NumberBox* m_co2Pressure = nullptr;
    NumberBox* m_co2Density = nullptr;
    NumberBox* m_co2Viscosity = nullptr;
    NumberBox* m_co2Z = nullptr;
};

#pragma once
// "Reservoir Performance Data": the reservoir's default IPR, turbulence and coal parameters. OK
// sets the IPR kind: 2 with a coal gravity, else 1.
// The reservoir dialog opens it for one reservoir: OK stores into the reservoir, Cancel ends without
// storing (the reservoir dialog's own Cancel then undoes whatever was stored).
#include <QDialog>

class NumberBox;
class QRadioButton;

namespace ReservoirSubDialogId {
enum : int {
    Permeability = 1500,
    Thickness = 1501,
    Skin = 1502,
    ExternalRadius = 1503,
    SandfaceRadius = 1504,
    RameyRadio = 1505,
    RameyFactor = 1506,
    QuadraticRadio = 1507,
    CoalGravity = 1508,
    LangmuirPressure = 1509,
    LangmuirVolume = 1510,
};
}  // namespace ReservoirSubDialogId

class ReservoirIprDialog : public QDialog {
    Q_OBJECT
public:
    ReservoirIprDialog(int reservoir, QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    int m_reservoir;
    NumberBox* m_permeability;
    NumberBox* m_thickness;
    NumberBox* m_skin;
    NumberBox* m_externalRadius;
    NumberBox* m_sandfaceRadius;
    QRadioButton* m_ramey;
    NumberBox* m_rameyFactor;
    NumberBox* m_coalGravity;
    NumberBox* m_langmuirPressure;
    NumberBox* m_langmuirVolume;
};

#pragma once
// The dialogs the reservoir dialog opens for one reservoir: its IPR and coal parameters
// (IPRDATA), its own deliverability table (RESDELDATA), its gas composition with the p versus z
// table and the CO2 check (GAS_COMP), water influx (WIDIALOG), water production trends
// (WTRCONINGDLG) and gas hydrate dissociation (HYDRATEDIALOG). Each edits the reservoir's fields
// and records in place: OK stores, Cancel ends without storing (the reservoir dialog's own Cancel
// then undoes whatever they stored).
#include <QDialog>

#include <vector>

class EntryGrid;
class NumberBox;
class QCheckBox;
class QLabel;
class QRadioButton;

namespace ReservoirSubDialogId {
enum : int {
    // "Reservoir Performance Data"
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
    // "Reservoir Defined Deliverability": column c's pressure and rates, the shared cumulatives
    FirstColumnPressure = 1400,  // 5 columns
    FirstCumulative = 1410,      // 15 rows
    FirstRate = 1430,            // + 20 x column + row
    // "Gas Composition"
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
    // "Water Influx"
    WiConstant = 1800,
    TrappedGas = 1801,
    SweepEfficiency = 1802,
    RockCompressibility = 1803,
    WaterCompressibility = 1804,
    Standoff = 1805,
    FirstInfluxDepth = 1810,  // 30 rows
    FirstInfluxVolume = 1850,
    // "Water Production"
    FirstWgr = 1900,  // 15 rows
    FirstWgrRecovery = 1920,
    // "Gas Hydrate Dissociation"
    HydrateSaturation = 2000,
    TopOfHydrate = 2001,
    HydrateContact = 2002,
    WaterContact = 2003,
    Dip = 2004,
    NetThickness = 2005,
    FormationWidth = 2006,
    Porosity = 2007,
    TimeConstant = 2008,
    DissociationConstant = 2009,
    PressureDecline = 2010,
    FirstSliceDepth = 2020,  // 30 rows
    FirstSliceArea = 2060,
};
}  // namespace ReservoirSubDialogId

// "Reservoir Performance Data": the reservoir's default IPR, turbulence and coal parameters. OK
// sets the IPR kind: 2 with a coal gravity, else 1.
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

// "Reservoir Defined Deliverability": the record's full table of up to 5 tubing-pressure columns
// of 15 rates over a shared cumulative column.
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

// "Gas Composition": 13 mole percentages, the p versus z table and the pure-CO2 check.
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

// "Water Influx": the pot aquifer's constants and the volume distribution over depth.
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

// "Water Production": water-gas ratio against the recovery factor.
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

// "Gas Hydrate Dissociation": the hydrate layer, the Kim-Bishnoi constants and the horizontal
// slice distribution. Refused while the formation width times the gas in place is 0.
class HydrateDialog : public QDialog {
    Q_OBJECT
public:
    HydrateDialog(int reservoir, QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    int m_reservoir;
    std::vector<NumberBox*> m_values;
    EntryGrid* m_table = nullptr;
};

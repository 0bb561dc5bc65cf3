/*
 * Declares the six plant dialogs. Each is a NodeEquipmentDialog whose constructor builds and fills
 * its widgets and whose accept slot reads them back, and the id enum names every widget the
 * constructors create. The widget pointers stay null until the constructor sets them. Each widget
 * gets the dialog or one of its group boxes as parent, so Qt deletes it with the dialog.
 */
#pragma once
// The small equipment dialogs of the node dialog's equipment button, each on the node in
// g_EditLevel/g_EditNode: "SPLIT DATA" (templates SPLITDATA, types 6 and 11), "Looped Line Inlet
// Description" (LineLoopData, 12), "Dew Point Control" (DEWPOINT, 7), "NGL PLANT DATA" (NGLPLANT,
// 5), "Refrigeration Details" (REFRIGPLANTDLG, 13) and "CO2 Removal" (CO2REMOVEDIALOG, 9). Each
// stores on OK; none builds curves.
#include "dialogs/node_equipment_dialog.h"

#include <vector>

class NumberBox;
class QComboBox;
class QLabel;

namespace PlantDialogId {
// Each dialog takes its own block of a hundred ids; names starting with First are bases to which a
// row or branch index is added.
enum : int {
    SplitTo = 1600,
    // Years and volumes are 20 apart, so their id ranges stay apart only while the split grid has
    // at most 20 rows. At 16 rows they run 1610 to 1625 and 1630 to 1645.
    FirstSplitYear = 1610,    // 16 rows
    FirstSplitVolume = 1630,  // 16 rows
    LoopInletName = 1700,
    // With 10 combos the connected-node ids run 1710 to 1719.
    FirstConnectedNode = 1710,  // 10 combos
    DewSendTo = 1800,
    YieldFromComposite = 1801,
    ConstantYield = 1802,
    RichPercent = 1803,
    RichBtu = 1804,
    LeanPercent = 1805,
    LeanBtu = 1806,
    ResiduePercent = 1807,
    ResidueBtu = 1808,
    C3Yield = 1809,
    C4Yield = 1810,
    PlantName = 1900,
    TiedLevel = 1901,
    TiedNode = 1902,
    ResidueGasBtu = 1903,
    FirstConditionRate = 1910,        // 4 rows
    FirstConditionEfficiency = 1920,  // 4 rows
    FixedFuel = 1930,
    HeaterFuel = 1931,
    RefrigerationFuel = 1932,
    PlatformFuel = 1933,
    OtherFuel = 1934,
    LiquidsSendTo = 2000,
    PassThroughBtu = 2001,
    IncrementalYield = 2002,
    Co2SendTo = 2100,
    MaximumCo2 = 2101,
};
}  // namespace PlantDialogId

class SplitDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit SplitDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    QComboBox* m_splitTo = nullptr;
    // Parallel columns: row r of m_years and m_volumes together make one split entry.
    std::vector<NumberBox*> m_years;
    std::vector<NumberBox*> m_volumes;
};

class LineLoopDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit LineLoopDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    // One combo per loop branch, in branch order.
    std::vector<QComboBox*> m_lines;
};

class DewPointDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit DewPointDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    QComboBox* m_sendTo = nullptr;
    NumberBox* m_richPercent = nullptr;
    NumberBox* m_richBtu = nullptr;
    NumberBox* m_leanPercent = nullptr;
    NumberBox* m_leanBtu = nullptr;
    NumberBox* m_residuePercent = nullptr;
    NumberBox* m_residueBtu = nullptr;
    NumberBox* m_c3 = nullptr;
    NumberBox* m_c4 = nullptr;
};

class NglPlantDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit NglPlantDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    NumberBox* m_tiedLevel = nullptr;
    NumberBox* m_tiedNode = nullptr;
    NumberBox* m_residueBtu = nullptr;
    // Parallel with m_efficiencies, one entry per plant-condition row.
    std::vector<NumberBox*> m_rates;
    std::vector<NumberBox*> m_efficiencies;
    NumberBox* m_fixedFuel = nullptr;
    NumberBox* m_heaterFuel = nullptr;
    NumberBox* m_refrigerationFuel = nullptr;
    NumberBox* m_platformFuel = nullptr;
    NumberBox* m_otherFuel = nullptr;
};

class RefrigerationDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit RefrigerationDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    QComboBox* m_sendTo = nullptr;
    NumberBox* m_passThroughBtu = nullptr;
    NumberBox* m_incrementalYield = nullptr;
};

class Co2RemovalDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit Co2RemovalDialog(QWidget* parent = nullptr);
public slots:
    void accept() override;

private:
    QComboBox* m_sendTo = nullptr;
    NumberBox* m_maximumCo2 = nullptr;
};

#pragma once
// "Compressor Description" (template COMPDATA): the compressor record of the node in
// g_EditLevel/g_EditNode. OK without an edit changes nothing. Otherwise it stores the machine, makes
// it the default of the next new compressor and, when what the curves are built from was changed (or
// the node has none), rebuilds the node's performance curves from it; curves the user entered are
// replaced only when the user agrees.
#include "dialogs/node_equipment_dialog.h"

#include <vector>

class NumberBox;
class QComboBox;
class QRadioButton;

namespace CompressorDialogId {
enum : int {
    NodeName = 1200,
    Adiabatic = 1201,
    Polytropic = 1202,
    NumberInParallel = 1203,
    RateMin = 1204,
    RateStep = 1205,
    RateMax = 1206,
    OutletMin = 1207,
    OutletStep = 1208,
    OutletMax = 1209,
    Horsepower = 1210,
    InletTemperature = 1211,
    Gravity = 1212,
    PolytropicEfficiency = 1213,
    AdiabaticEfficiency = 1214,
    CompressionRatio = 1215,
    Manufacturer = 1216,
    FirstRecycleTime = 1220,    // 11 rows, years
    FirstRecycleVolume = 1240,  // 11 rows, MMscf/d
};
}  // namespace CompressorDialogId

class CompressorDialog : public NodeEquipmentDialog {
    Q_OBJECT
public:
    explicit CompressorDialog(QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    void build();
    void showRecord();

    QRadioButton* m_adiabatic = nullptr;
    QRadioButton* m_polytropic = nullptr;
    NumberBox* m_numberInParallel = nullptr;
    NumberBox* m_rateMin = nullptr;
    NumberBox* m_rateStep = nullptr;
    NumberBox* m_rateMax = nullptr;
    NumberBox* m_outletMin = nullptr;
    NumberBox* m_outletStep = nullptr;
    NumberBox* m_outletMax = nullptr;
    NumberBox* m_horsepower = nullptr;
    NumberBox* m_temperature = nullptr;
    NumberBox* m_gravity = nullptr;
    NumberBox* m_polytropicEfficiency = nullptr;
    NumberBox* m_adiabaticEfficiency = nullptr;
    NumberBox* m_ratio = nullptr;
    std::vector<NumberBox*> m_recycleTimes;
    std::vector<NumberBox*> m_recycleVolumes;
};

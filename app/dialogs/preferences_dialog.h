#pragma once
// "Korvane Preferences (stored on this computer)" (template Prefs): the solve settings, the step
// unit and the working folder, kept in the settings file. OK stores every setting; a working
// folder that takes no files is refused and the dialog stays open with the rest stored.
#include <QDialog>

class NumberBox;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace PreferencesId {
enum : int {
    WaterSaturation = 1000,
    RockCompressibility = 1001,
    WaterCompressibility = 1002,
    MaximumIterations = 1003,
    WarnIterations = 1004,
    StopIterations = 1005,
    PressureTolerance = 1006,
    SecondOrder = 1007,
    DontExtrapolate = 1008,
    ConvergeMaterialBalance = 1009,
    HoldRatesFlat = 1010,
    IgnoreMinimumLift = 1011,
    TimeStep = 1012,
    WorkDir = 1013,
    ResetCharts = 1014,
};
}  // namespace PreferencesId

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget* parent = nullptr);

    // After OK: the working folder is a new one (the run logs must be started there).
    bool workDirChanged() const { return m_workDirChanged; }

public slots:
    void accept() override;

private:
    void resetCharts();

    NumberBox* m_waterSaturation = nullptr;
    NumberBox* m_rockCompressibility = nullptr;
    NumberBox* m_waterCompressibility = nullptr;
    NumberBox* m_maximumIterations = nullptr;
    NumberBox* m_warnIterations = nullptr;
    NumberBox* m_stopIterations = nullptr;
    NumberBox* m_pressureTolerance = nullptr;
    QCheckBox* m_secondOrder = nullptr;
    QCheckBox* m_dontExtrapolate = nullptr;
    QCheckBox* m_convergeMaterialBalance = nullptr;
    QCheckBox* m_holdRatesFlat = nullptr;
    QCheckBox* m_ignoreMinimumLift = nullptr;
    QComboBox* m_timeStep = nullptr;
    QLineEdit* m_workDir = nullptr;
    bool m_workDirChanged = false;
};

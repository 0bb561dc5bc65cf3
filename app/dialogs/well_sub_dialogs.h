#pragma once
// The three small dialogs the well dialog opens for the current well (g_CurrentWell): the well-test
// utility that merges typed tests into the deliverability curves, the well's initial capital, and
// its rate deflaters (the decline table).
#include <QDialog>

#include <functional>
#include <vector>

class NumberBox;

namespace WellSubDialogId {
enum : int {
    TestRate = 1700,
    TestTubingPressure = 1701,
    TestReservoirPressure = 1702,
    TestDataFile = 1703,
    TestApply = 1704,
    TestDone = 1705,
    Capital = 1710,
    FirstDeclineVolumeRow = 1720,  // "OGIP Produced (%)"
    FirstDeclineFactorRow = 1750,  // "Deflate Calculated Rate by ..(%)"
};
}  // namespace WellSubDialogId

// "Well Test Importing Utility" (template WELLTESTDATA). Each "Apply" merges the typed test into
// the well's curves and calls `merged`, so the well dialog shows the curves as they now stand; the
// dialog stays open for the next test until "Done".
class WellTestDialog : public QDialog {
    Q_OBJECT
public:
    WellTestDialog(QWidget* parent, std::function<void()> merged);

private:
    void applyTest();

    std::function<void()> m_merged;
    NumberBox* m_rate = nullptr;
    NumberBox* m_tubingPressure = nullptr;
    NumberBox* m_reservoirPressure = nullptr;
};

// "Item Capital Expenditure" (template CAPITAL): the well's initial capital, M$.
class CapitalDialog : public QDialog {
    Q_OBJECT
public:
    explicit CapitalDialog(QWidget* parent);
    void accept() override;

private:
    NumberBox* m_capital = nullptr;
};

// "Well Rate Deflaters" (template DECLINEDATA): rows of the share of the gas in place produced and
// the factor the calculated rate is deflated by, both in percent.
class DeclineDialog : public QDialog {
    Q_OBJECT
public:
    explicit DeclineDialog(QWidget* parent);
    void accept() override;

private:
    std::vector<NumberBox*> m_volumes;
    std::vector<NumberBox*> m_factors;
};

#include "app/dialogs/well_sub_dialogs.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/help_topics.h"
#include "engine/wells/well_entry.h"
#include "engine/wells/well_test_merge.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace WellSubDialogId;

constexpr const char* kTestDataFile = "Deftestdata.dat";
constexpr double kPercent = 100.0;
constexpr double kVolumeFormat = 6.1;
constexpr double kFactorFormat = 7.1;
// Six decimals of thousands of dollars are fractions of a cent: money shows two decimals.
constexpr double kMoneyFormat = 12.2;

void ShowStartPage() { Ui().showHelpTopic(HelpTopic::StartPage); }

}  // namespace

// ---- well test ------------------------------------------------------------------------------------

WellTestDialog::WellTestDialog(QWidget* parent, std::function<void()> merged)
    : QDialog(parent), m_merged(std::move(merged))
{
    setObjectName("WELLTESTDATA");
    setWindowTitle("Well Test Importing Utility");
    auto* grid = new QGridLayout;
    m_rate = new NumberBox(this, TestRate);
    m_tubingPressure = new NumberBox(this, TestTubingPressure);
    m_reservoirPressure = new NumberBox(this, TestReservoirPressure);
    const std::pair<const char*, NumberBox*> boxes[] = {{"Rate MM/D (x scale)", m_rate},
                                                        {"Flowing Tbg Press psig (Curve val)", m_tubingPressure},
                                                        {"Reservoir Pressure  psig (y scale)", m_reservoirPressure}};
    int row = 0;
    // A test is its three numbers: a box left empty or holding no number is refused, never read as 0.
    for (const auto& [label, box] : boxes) {
        box->setField(ShownText(label).trimmed(), NonNegativeBox());
        box->showText("");
        grid->addWidget(MakeLabel(this, label), row, 0);
        grid->addWidget(box, row++, 1);
    }
    // The file of several tests is shown for reference; tests are typed one at a time.
    auto* file = Named(new QLineEdit(this), TestDataFile);
    file->setText(ShownText(JoinPath(g_WorkDir, kTestDataFile)));
    file->setReadOnly(true);
    file->setMinimumWidth(260);
    grid->addWidget(MakeLabel(this, "Test Data File ( Format =  Rate, Reservoir Pressure, Tubing Pressure)"), row++, 0,
                    1, 2);
    grid->addWidget(file, row++, 0, 1, 2);

    auto* apply = MakeButton(this, "Apply", TestApply);
    auto* done = MakeButton(this, "Done", TestDone);
    auto* help = MakeButton(this, "Help", kHelpId);
    apply->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(done);
    buttons->addWidget(help);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(grid);
    whole->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, &WellTestDialog::applyTest);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, &ShowStartPage);
}

void WellTestDialog::applyTest()
{
    if (!IsWellInUse(g_CurrentWell))
        return;
    // Every box is checked before anything is merged: a refused box leaves the curves as they were.
    if (!CheckNumberBoxes(this))
        return;
    // A box still empty as the dialog showed it is no part of a test either.
    std::vector<std::string> empty;
    for (NumberBox* box : {m_rate, m_tubingPressure, m_reservoirPressure})
        if (const BoxEntry entry = ReadBoxEntry(ModelText(box->text()), NonNegativeBox()); !entry.value)
            empty.push_back(BoxRefusal(ModelText(box->accessibleName()), ModelText(box->text()), entry.problem));
    if (!empty.empty()) {
        RefuseBoxEntries(empty);
        return;
    }
    MergeWellTest(g_CurrentWell, m_rate->value(), m_tubingPressure->value(), m_reservoirPressure->value(),
                  kWellTestKeyTolerance);
    if (m_merged)
        m_merged();
}

// ---- capital --------------------------------------------------------------------------------------

CapitalDialog::CapitalDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("CAPITAL");
    setWindowTitle("Item Capital Expenditure");
    constexpr const char* kCaption = "Initial Capital (M$)";
    m_capital = new NumberBox(this, Capital, 12);
    // A cost is never negative; a box left as shown stores the cost it held, every digit kept.
    m_capital->setField(ShownText(kCaption), NonNegativeBox());
    if (IsWellInUse(g_CurrentWell))
        m_capital->showValue(g_WellBlock->wellCapital[g_CurrentWell], kMoneyFormat);
    auto* row = new QHBoxLayout;
    row->addWidget(MakeLabel(this, kCaption));
    row->addWidget(m_capital);
    const StandardButtons standard = MakeStandardButtons(this, true);
    connect(standard.help, &QPushButton::clicked, this, &ShowStartPage);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(row);
    whole->addLayout(StandardButtonRow(standard));
}

void CapitalDialog::accept()
{
    if (!CheckNumberBoxes(this))
        return;
    if (IsWellInUse(g_CurrentWell))
        g_WellBlock->wellCapital[g_CurrentWell] = static_cast<float>(m_capital->value());
    QDialog::accept();
}

// ---- rate deflaters -------------------------------------------------------------------------------

DeclineDialog::DeclineDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("DECLINEDATA");
    setWindowTitle("Well Rate Deflaters");
    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(this, "OGIP Produced (%)"), 0, 0);
    grid->addWidget(MakeLabel(this, "Deflate Calculated Rate by ..(%)"), 0, 1);
    // Both columns are percentages, stored as fractions; an empty row is no row.
    BoxRange percentCell = PercentBox();
    percentCell.whenEmpty = 0.0;
    for (int r = 0; r < kDeclineGridRows; ++r) {
        m_volumes.push_back(new NumberBox(this, FirstDeclineVolumeRow + r));
        m_factors.push_back(new NumberBox(this, FirstDeclineFactorRow + r));
        m_volumes.back()->setField(ShownText(FormatText("OGIP Produced (%%), row %d", r + 1)), percentCell);
        m_factors.back()->setField(ShownText(FormatText("Deflate Calculated Rate by ..(%%), row %d", r + 1)),
                                   percentCell);
        m_volumes.back()->showText("");
        m_factors.back()->showText("");
        grid->addWidget(m_volumes.back(), r + 1, 0);
        grid->addWidget(m_factors.back(), r + 1, 1);
    }
    if (IsWellInUse(g_CurrentWell)) {
        const DeclineRecord& decline = g_WellBlock->decline[g_CurrentWell];
        const int rows = std::clamp(static_cast<int>(decline.rowCount), 0, kDeclineGridRows);
        for (int r = 0; r < rows; ++r) {
            m_volumes[r]->showValue(decline.volume[r] * kPercent, kVolumeFormat);
            m_factors[r]->showValue(decline.depth[r] * kPercent, kFactorFormat);
        }
    }
    const StandardButtons standard = MakeStandardButtons(this, true);
    connect(standard.help, &QPushButton::clicked, this, &ShowStartPage);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(grid);
    whole->addLayout(StandardButtonRow(standard));
}

void DeclineDialog::accept()
{
    if (!CheckNumberBoxes(this))
        return;
    if (IsWellInUse(g_CurrentWell))
        StoreDeclineRows(g_CurrentWell,
                         GridRows({m_volumes.begin(), m_volumes.end()}, {m_factors.begin(), m_factors.end()}));
    QDialog::accept();
}

#include "app/dialogs/report_setup_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/report_choice_form.h"
#include "app/dialogs/reserve_allocation_dialog.h"
#include "app/frame_link.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/text/report_selection.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using namespace ReportSetupId;

DialogOpener& ReserveAllocationOpener()
{
    static DialogOpener opener = [](QWidget* parent) { RunReserveAllocationDialog(parent); };
    return opener;
}

constexpr const char* kNoItemText = "Select at least one item to report on.";
constexpr const char* kNoItemCaption = "Korvane Report Error";

}  // namespace

void SetReserveAllocationOpener(DialogOpener opener) { ReserveAllocationOpener() = std::move(opener); }

ReportSetupDialog::ReportSetupDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("Report");
    setWindowTitle("Text Report Setup");
    m_form = new ReportChoiceForm(this);

    auto* kindBox = new QGroupBox("Report Type", this);
    auto* kindLayout = new QVBoxLayout(kindBox);
    m_kinds = new QButtonGroup(kindBox);
    const std::pair<const char*, int> kinds[] = {
        {"Standard", Standard}, {"NGL Reserve Rpt", NglReserve}, {"Material Balance", MaterialBalance}};
    for (int kind = 0; kind < 3; ++kind) {
        auto* radio = Named(new QRadioButton(kinds[kind].first, kindBox), kinds[kind].second);
        m_kinds->addButton(radio, kind);
        kindLayout->addWidget(radio);
    }

    m_allocFactors = MakeButton(this, "Alloc Factors", AllocFactors);
    m_allocFactors->setEnabled(static_cast<bool>(ReserveAllocationOpener()));
    auto* build = MakeButton(this, "Build Report", BuildReport);
    build->setDefault(true);
    auto* done = MakeButton(this, "Cancel", kCancelId);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_allocFactors);
    buttons->addStretch(1);
    buttons->addWidget(build);
    buttons->addWidget(done);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(m_form->layOut(kindBox, nullptr), 1);
    whole->addLayout(buttons);

    connect(m_kinds, &QButtonGroup::idClicked, this, &ReportSetupDialog::kindChanged);
    connect(m_allocFactors, &QPushButton::clicked, this, [this] {
        if (ReserveAllocationOpener())
            ReserveAllocationOpener()(this);
    });
    connect(build, &QPushButton::clicked, this, &ReportSetupDialog::buildReport);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);

    // Every opening starts from a standard report of the wells, every step, on level 1.
    m_kinds->button(ReportStandard)->setChecked(true);
    m_form->show(ReportChoice{});
    kindChanged();
}

void ReportSetupDialog::kindChanged()
{
    const int kind = m_kinds->checkedId();
    const bool reserve = kind == ReportNglReserve;
    const bool balance = kind == ReportLevelBalance;
    if (reserve) {
        // The reserve report is of wells, by year ends.
        ReportChoice choice = m_form->read({});
        const bool refill = choice.subject != ReportWells;
        choice.frequency = ReportYearly;
        choice.subject = ReportWells;
        if (refill)
            choice.items.clear();
        m_form->show(choice);
    }
    m_form->periodBox()->setVisible(!reserve);
    m_form->subjectBox()->setVisible(!reserve && !balance);
    m_form->entityLabel()->setVisible(!balance);
    m_form->entityList()->setVisible(!balance);
    m_form->selectAllButton()->setVisible(!balance);
    const bool levels = balance || (!reserve && m_form->read({}).subject == ReportNodes);
    m_form->levelLabel()->setVisible(levels);
    m_form->levelCombo()->setVisible(levels);
    m_allocFactors->setVisible(reserve);
}

void ReportSetupDialog::buildReport()
{
    ReportChoice choice;
    choice.kind = m_kinds->checkedId();
    choice = m_form->read(choice);
    if (choice.kind != ReportLevelBalance && choice.items.empty()) {
        ShowMessageBox(kNoItemText, kNoItemCaption, BoxOk | BoxIconInformation);
        return;
    }
    StoreReportChoice(choice);
    if (!LinkToFrame().saveReport())
        return;
    const std::string question =
        FormatText("%s has been created successfully\n", g_ReportPath.c_str()) + "Answer OK for another Transaction";
    if (ShowMessageBox(question, "Korvane", BoxOkCancel) != AnswerOk)
        accept();
}

void OpenReportSetupDialog(QWidget* parent)
{
    ReportSetupDialog dialog(parent);
    dialog.exec();
}

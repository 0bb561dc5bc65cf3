/*
 * Builds the text report setup dialog from a column of report-kind radios, taken from
 * ReportKindRows, and the shared ReportChoiceForm. kindChanged() adapts the form to the checked
 * kind: it forces a kind's fixed period or subject and hides the groups the kind does not use.
 * buildReport() combines the kind with the form's reading, requires items where the kind takes
 * them, stores the choice, and has the frame save the report. The "Alloc Factors" button runs a
 * process-wide opener that SetReserveAllocationOpener can replace.
 */
#include "app/dialogs/report_setup_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/report_choice_form.h"
#include "app/dialogs/reserve_allocation_dialog.h"
#include "app/frame_link.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/text/report_kinds.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

using namespace ReportSetupId;

// A function-local static, built on first use. By default it opens the real reserve allocation
// dialog, and every setup dialog shares it.
DialogOpener& ReserveAllocationOpener()
{
    static DialogOpener opener = [](QWidget* parent) { RunReserveAllocationDialog(parent); };
    return opener;
}

constexpr const char* kNoItemText = "Select at least one item to report on.";
constexpr const char* kNoItemCaption = "Korvane Report Error";

// The control of each kind's radio.
constexpr std::pair<ReportKind, int> kKindControls[] = {
    {ReportStandard, Standard}, {ReportNglReserve, NglReserve}, {ReportLevelBalance, MaterialBalance}};

// Returns 0 for a kind missing from kKindControls, so that kind's radio is named with id 0.
int KindControl(ReportKind kind)
{
    for (const auto& [controlKind, id] : kKindControls)
        if (controlKind == kind)
            return id;
    return 0;
}

// The row of the kind checked; the first kind's while none is.
const ReportKindRow& CheckedKind(const QButtonGroup& kinds)
{
    // Falls back to front() when no row matches, for example when checkedId() is -1, so
    // ReportKindRows() must not be empty.
    const ReportKindRow* row = FindReportKind(kinds.checkedId());
    return row ? *row : ReportKindRows().front();
}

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
    for (const ReportKindRow& kind : ReportKindRows()) {
        auto* radio = Named(new QRadioButton(ShownText(kind.title), kindBox), KindControl(kind.kind));
        // The button id is the kind value, so checkedId() gives the kind directly, both for
        // FindReportKind and for choice.kind.
        m_kinds->addButton(radio, kind.kind);
        kindLayout->addWidget(radio);
    }

    m_allocFactors = MakeButton(this, "Alloc Factors", AllocFactors);
    // The opener is tested only here, when the dialog is built. An opener set while a dialog is
    // already open does not enable that dialog's button.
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
    // The kind group stands above the period and subject radios in the form's column.
    whole->addLayout(m_form->layOut(kindBox, nullptr), 1);
    whole->addLayout(buttons);

    connect(m_kinds, &QButtonGroup::idClicked, this, &ReportSetupDialog::kindChanged);
    connect(m_allocFactors, &QPushButton::clicked, this, [this] {
        // The opener is tested again at click time, since it may have been cleared after the
        // dialog was built.
        if (ReserveAllocationOpener())
            ReserveAllocationOpener()(this);
    });
    connect(build, &QPushButton::clicked, this, &ReportSetupDialog::buildReport);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);

    // Every opening starts from a standard report of the wells, every step, on level 1.
    m_kinds->button(ReportStandard)->setChecked(true);
    m_form->show(ReportChoice{});
    // Runs after show() so the standard kind's fixed period or subject, and its visibility rules,
    // are applied before the dialog first appears.
    kindChanged();
}

void ReportSetupDialog::kindChanged()
{
    const ReportKindRow& kind = CheckedKind(*m_kinds);
    const std::optional<int> subject = FixedSubjectOf(kind);
    // Example: a kind fixed to nodes while the form shows wells. `refill` is true, the item rows
    // are dropped, and show() switches to nodes and refills the list with nothing selected.
    if (kind.frequency || subject) {
        // A kind written by one period, or of one subject, shows them chosen.
        ReportChoice choice = m_form->read({});
        // Computed before the subject is overwritten, because it compares the subject shown with
        // the fixed one.
        const bool refill = subject && choice.subject != *subject;
        if (kind.frequency)
            choice.frequency = *kind.frequency;
        if (subject)
            choice.subject = *subject;
        if (refill)
            choice.items.clear();
        // show() rebuilds the level combo and the list. When the subject did not change, the items
        // read above are selected again.
        m_form->show(choice);
    }
    const bool items = TakesItems(kind);
    m_form->periodBox()->setVisible(!kind.frequency);
    m_form->subjectBox()->setVisible(kind.on == ReportOn::ChosenSubject);
    m_form->entityLabel()->setVisible(items);
    m_form->entityList()->setVisible(items);
    m_form->selectAllButton()->setVisible(items);
    // Read after show(), so the level rule sees the subject the kind may just have forced.
    const bool levels = TakesLevel(kind, m_form->read({}).subject);
    m_form->levelLabel()->setVisible(levels);
    m_form->levelCombo()->setVisible(levels);
    m_allocFactors->setVisible(kind.usesAllocationFactors);
}

void ReportSetupDialog::buildReport()
{
    // The kind is set first because read() copies it from its base.
    ReportChoice choice;
    choice.kind = m_kinds->checkedId();
    choice = m_form->read(choice);
    // Only kinds that take items demand a selection. For other kinds an empty list passes.
    if (TakesItems(CheckedKind(*m_kinds)) && choice.items.empty()) {
        ShowMessageBox(kNoItemText, kNoItemCaption, BoxOk | BoxIconInformation);
        return;
    }
    StoreReportChoice(choice);
    // When the frame's save fails or is dropped, the dialog stays open, but the choice is already
    // stored.
    if (!LinkToFrame().saveReport())
        return;
    const std::string question =
        FormatText("%s has been created successfully\n", g_ReportPath.c_str()) + "Answer OK for another Transaction";
    // OK keeps the dialog open for another report. Cancel, or any other answer, closes it as
    // accepted.
    if (ShowMessageBox(question, "Korvane", BoxOkCancel) != AnswerOk)
        accept();
}

// The dialog lives on the stack and is destroyed when exec() returns.
void OpenReportSetupDialog(QWidget* parent)
{
    ReportSetupDialog dialog(parent);
    dialog.exec();
}

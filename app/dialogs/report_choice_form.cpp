/*
 * Builds the period radios, the subject radios, the level combo and the entity list on the parent
 * widget, and keeps them in step with one another. Picking a subject or a level refills the list
 * and then emits choiceChanged. show() writes a ReportChoice into the controls and read() builds
 * one back from them. refillEntities() calls read() to learn which subject and level are shown, so
 * it needs both radio groups and the combo to exist. The widgets belong to the parent, not to this
 * QObject, and layOut() only places them.
 */
#include "app/dialogs/report_choice_form.h"

#include "app/dialogs/dialog_controls.h"
#include "model/store/model_state.h"
#include "reports/text/report_request.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using namespace ReportChoiceId;

// One radio: its caption, the id passed to Named, and the setting used as its id in the button
// group. Because of that last field, checkedId() returns the setting itself rather than the
// control id.
struct Radio {
    const char* text;
    int id;     // control id
    int value;  // the setting it stands for
};

// The "Monthly" radio stands for ReportEveryStep, so a monthly choice is stored as every step.
constexpr Radio kPeriods[] = {
    {"Monthly", Monthly, ReportEveryStep}, {"Quarterly", Quarterly, ReportQuarterly}, {"Yearly", Yearly, ReportYearly}};
constexpr Radio kSubjects[] = {
    {"Wells", Wells, ReportWells}, {"Nodes", Nodes, ReportNodes}, {"Reservoirs", Reservoirs, ReportReservoirs}};

// Any subject other than nodes or reservoirs, including an unknown one, is titled as wells.
const char* EntityListTitle(int subject)
{
    switch (subject) {
    case ReportNodes: return "Node(s)";
    case ReportReservoirs: return "Reservoir(s)";
    default: return "Well(s)";
    }
}

// Returns the box and hands back its button group through `group`. The group is a child of the
// box, so the group is deleted along with the box.
QGroupBox* RadioBox(QWidget* parent, const char* title, const Radio* radios, int count, QButtonGroup*& group)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < count; ++i) {
        auto* radio = Named(new QRadioButton(radios[i].text, box), radios[i].id);
        group->addButton(radio, radios[i].value);
        layout->addWidget(radio);
    }
    return box;
}

}  // namespace

ReportChoiceForm::ReportChoiceForm(QWidget* parent) : QObject(parent)
{
    // Each widget is parented to `parent`, so the widgets live and die with the dialog rather than
    // with this form object.
    m_periodBox = RadioBox(parent, "Report Period", kPeriods, 3, m_periods);
    m_subjectBox = RadioBox(parent, "Report On", kSubjects, 3, m_subjects);
    m_levelLabel = MakeLabel(parent, "Network Level");
    m_levelCombo = Named(new QComboBox(parent), LevelCombo);
    m_entityLabel = MakeLabel(parent, "Well(s)", EntityLabel);
    m_entityList = Named(new QListWidget(parent), EntityList);
    m_entityList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_entityList->setMinimumHeight(160);
    m_selectAll = MakeButton(parent, "Select All", SelectAll);

    // idClicked comes only from user clicks, so the setChecked calls in show() never emit
    // choiceChanged.
    connect(m_periods, &QButtonGroup::idClicked, this, [this] { emit choiceChanged(); });
    // The level combo is shown or hidden, and the list refilled, before the signal goes out, so a
    // listener that calls read() sees the new subject's items.
    connect(m_subjects, &QButtonGroup::idClicked, this, [this] {
        showLevelCombo();
        refillEntities();
        emit choiceChanged();
    });
    connect(m_levelCombo, &QComboBox::activated, this, [this] {
        refillEntities();
        emit choiceChanged();
    });
    // "Select All" selects every row; it does not emit choiceChanged.
    connect(m_selectAll, &QPushButton::clicked, m_entityList, &QListWidget::selectAll);
}

// A null `above` or `below` is skipped. `sideLabel` is placed only when `sideList` is given.
QHBoxLayout* ReportChoiceForm::layOut(QWidget* above, QWidget* below, QWidget* sideLabel, QWidget* sideList)
{
    auto* choices = new QVBoxLayout;
    if (above)
        choices->addWidget(above);
    choices->addWidget(m_periodBox);
    choices->addWidget(m_subjectBox);
    if (below)
        choices->addWidget(below);
    choices->addStretch(1);

    auto* lists = new QGridLayout;
    lists->addWidget(m_levelLabel, 0, 0);
    lists->addWidget(m_levelCombo, 0, 1);
    lists->addWidget(m_entityLabel, 1, 0, 1, 2);
    lists->addWidget(m_entityList, 2, 0, 1, 2);
    lists->addWidget(m_selectAll, 3, 0);
    // The entity list's row and the combo's column take the extra space. A side list adds a third
    // column that stretches as much as the second.
    lists->setRowStretch(2, 1);
    lists->setColumnStretch(1, 1);
    if (sideList) {
        lists->addWidget(sideLabel, 1, 2);
        lists->addWidget(sideList, 2, 2);
        lists->setColumnStretch(2, 1);
    }

    auto* body = new QHBoxLayout;
    body->addLayout(choices);
    body->addLayout(lists, 1);
    return body;
}

void ReportChoiceForm::show(const ReportChoice& choice)
{
    // A frequency or subject with no matching button leaves the radio that was checked before.
    if (QAbstractButton* period = m_periods->button(choice.frequency))
        period->setChecked(true);
    if (QAbstractButton* subject = m_subjects->button(choice.subject))
        subject->setChecked(true);
    // The combo is rebuilt from g_LevelCount on every show. Level n becomes index n - 1, so level
    // 1 is index 0. A level of 0 gives index -1, which leaves no item current, and read() then
    // reports level 1.
    m_levelCombo->clear();
    for (int level = 1; level <= g_LevelCount; ++level)
        m_levelCombo->addItem(QString("Level %1").arg(level));
    m_levelCombo->setCurrentIndex(choice.level - 1);
    showLevelCombo();
    // The refill clears the selection. The choice's items are then reselected by row index, and
    // any index past the list's end is skipped.
    refillEntities();
    for (int item : choice.items)
        if (QListWidgetItem* entry = m_entityList->item(item))
            entry->setSelected(true);
}

ReportChoice ReportChoiceForm::read(const ReportChoice& base) const
{
    ReportChoice choice = base;
    // checkedId() is -1 while no radio is checked, so the defaults (every step, wells) stand in
    // for an empty group.
    choice.frequency = m_periods->checkedId() >= 0 ? m_periods->checkedId() : ReportEveryStep;
    choice.subject = m_subjects->checkedId() >= 0 ? m_subjects->checkedId() : ReportWells;
    // The combo index is 0-based and levels are 1-based: index 2 reads as level 3.
    choice.level = m_levelCombo->currentIndex() >= 0 ? m_levelCombo->currentIndex() + 1 : 1;
    choice.items.clear();
    // Items are row indexes in the list, collected in ascending order, which matches how show()
    // reselects them.
    for (int row = 0; row < m_entityList->count(); ++row)
        if (m_entityList->item(row)->isSelected())
            choice.items.push_back(row);
    return choice;
}

void ReportChoiceForm::refillEntities()
{
    // Only the subject and level of this read are used. The empty base keeps the stale selection
    // from mattering.
    const ReportChoice shown = read({});
    m_entityLabel->setText(EntityListTitle(shown.subject));
    m_entityList->clear();
    for (const std::string& name : ReportEntityNames(shown.subject, shown.level))
        m_entityList->addItem(ShownText(name));
}

void ReportChoiceForm::showLevelCombo()
{
    const bool nodes = m_subjects->checkedId() == ReportNodes;
    m_levelLabel->setVisible(nodes);
    m_levelCombo->setVisible(nodes);
}

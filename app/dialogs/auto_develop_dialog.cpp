/*
 * Loads the current development form once, keeps its drilling queue in m_queue and gives every
 * other control its starting value from the form. Add and Remove change only m_queue, through
 * AddDevelopEntry and RemoveDevelopEntry, and then rebuild the order list with fillSequence. OK
 * first checks the number boxes, then builds a new form from the controls and m_queue and stores
 * it. The dialog closes only when StoreDevelopmentForm succeeds. The check box decides whether the
 * demand node, the swing check and the schedule grid can be edited.
 */
#include "app/dialogs/auto_develop_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/views/node_picker_widgets.h"
#include "model/store/data_store.h"
#include "model/util/text_utils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace AutoDevelopId;

constexpr const char* kCaption = "Automatic Development Scheduling";
// Every row of the demand schedule a project may hold is shown, so none is lost on OK.
constexpr int kScheduleRows = kDemandRows;
// The scroll area's least height fits this many rows plus the header row. Each row is one box
// height plus the grid's spacing.
constexpr int kScheduleRowsVisible = 10;
// Entries the development has already brought on line stay in the list, marked.
constexpr const char* kOnLineMark = "  (on line)";

}  // namespace

AutoDevelopDialog::AutoDevelopDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("AutoDevelop");
    setWindowTitle(kCaption);
    // The form is read only here, so changes made elsewhere while the dialog is open are not
    // picked up.
    const DevelopmentForm form = CurrentDevelopmentForm();
    m_queue = form.queue;

    m_autoDevelop =
        Named(new QCheckBox("Automatically Drill Wells/Enable Nodes To Meet demand at Node ....", this), AutoDevelop);
    m_autoDevelop->setChecked(form.autoDevelop);
    m_demandNode = Named(new QComboBox(this), DemandNode);
    FillNodeCombo(*m_demandNode, 0, -1, -1, -1, false);
    // A stored node name that the combo does not hold gives -1 from findText, which leaves no node
    // selected.
    m_demandNode->setCurrentIndex(m_demandNode->findText(ShownText(form.demandNode)));
    m_demandNode->setMinimumContentsLength(16);
    m_swingCapacity = Named(new QCheckBox("Rates are Rqd Swing Cap", this), SwingCapacity);
    m_swingCapacity->setChecked(form.swingCapacity);
    auto* demandRow = new QHBoxLayout;
    demandRow->addWidget(m_autoDevelop);
    demandRow->addWidget(m_demandNode);
    demandRow->addStretch(1);

    // The rate schedule: "Year" and "Rate (MM/d)" rows in a scrolled grid.
    auto* scheduleBox = new QGroupBox("Define Rate Schedule", this);
    auto* scheduleLayout = new QVBoxLayout(scheduleBox);
    scheduleLayout->addWidget(m_swingCapacity);
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    grid->addWidget(MakeLabel(rows, "Year"), 0, 0);
    grid->addWidget(MakeLabel(rows, "Rate (MM/d)"), 0, 1);
    for (int r = 0; r < kScheduleRows; ++r) {
        // Rows past the stored count start empty. The check also keeps the index into demandRows
        // in range.
        const bool filled = r < static_cast<int>(form.demandRows.size());
        auto* year = new NumberBox(rows, FirstYear + r);
        auto* rate = new NumberBox(rows, FirstRate + r);
        // A cell refused on OK is named by its column and row and shows what it held again.
        year->setField(QStringLiteral("Year, row %1").arg(r + 1), DemandYearCell());
        rate->setField(QStringLiteral("Rate (MM/d), row %1").arg(r + 1), DemandScheduleCell());
        year->showText(filled ? ShownText(form.demandRows[static_cast<std::size_t>(r)].first) : QString());
        rate->showText(filled ? ShownText(form.demandRows[static_cast<std::size_t>(r)].second) : QString());
        grid->addWidget(year, r + 1, 0);
        grid->addWidget(rate, r + 1, 1);
        m_years.push_back(year);
        m_rates.push_back(rate);
    }
    auto* scroll = new QScrollArea(scheduleBox);
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This needs at least one schedule row. If a box is 20 px high and the spacing is 1, rowHeight
    // is 21 and the least height is 21 × 11 = 231.
    const int rowHeight = m_years.front()->sizeHint().height() + grid->verticalSpacing();
    scroll->setMinimumHeight(rowHeight * (kScheduleRowsVisible + 1));
    // The horizontal bar is off, so the least width is the rows' own width plus 24 pixels.
    scroll->setMinimumWidth(rows->sizeHint().width() + 24);
    scheduleLayout->addWidget(scroll, 1);
    // The scroll area is kept so autoDevelopClicked can disable the whole grid at once.
    m_schedule = scroll;

    // The lists: wells and nodes to pick from, and the drilling order.
    m_wells = Named(new QListWidget(this), WellList);
    m_wells->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The clamp keeps w inside the well block even when g_WellCount is negative or larger than
    // kMaxWells.
    for (int w = 0; w < std::clamp(g_WellCount, 0, kMaxWells); ++w)
        m_wells->addItem(ShownText(FieldText(g_WellBlock->name[w])));
    m_nodes = Named(new QListWidget(this), NodeList);
    FillNodeList(*m_nodes, 0, -1, -1, -1, false);
    m_sequence = Named(new QListWidget(this), Sequence);
    // Filled with no row selected, so a first Add goes wherever AddDevelopEntry places a row of
    // -1.
    fillSequence(-1);

    auto* add = MakeButton(this, "Add >", Add);
    auto* remove = MakeButton(this, "< Remove", Remove);
    connect(add, &QPushButton::clicked, this, &AutoDevelopDialog::addEntry);
    connect(remove, &QPushButton::clicked, this, &AutoDevelopDialog::removeEntry);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addStretch(1);

    auto* pickers = new QVBoxLayout;
    pickers->addWidget(MakeLabel(this, "Drill select wells"));
    pickers->addWidget(m_wells, 3);
    pickers->addWidget(MakeLabel(this, "Enable selected nodes"));
    pickers->addWidget(m_nodes, 2);
    auto* order = new QVBoxLayout;
    auto* orderLabel =
        MakeLabel(this, "Drill Wells to meet Demand in this order.  To insert, select well in this list also.");
    orderLabel->setWordWrap(true);
    order->addWidget(orderLabel);
    order->addWidget(m_sequence, 1);

    auto* lists = new QHBoxLayout;
    lists->addWidget(scheduleBox);
    lists->addLayout(pickers, 1);
    lists->addLayout(middle);
    lists->addLayout(order, 2);

    const StandardButtons standard = MakeStandardButtons(this, false);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(demandRow);
    whole->addLayout(lists, 1);
    whole->addLayout(StandardButtonRow(standard));

    connect(m_autoDevelop, &QCheckBox::toggled, this, &AutoDevelopDialog::autoDevelopClicked);
    // The box was checked before connect, and toggled fires only on a change, so the starting
    // enabled state is set by this direct call.
    autoDevelopClicked(form.autoDevelop);
}

// Without automatic development, the demand it follows cannot be edited.
void AutoDevelopDialog::autoDevelopClicked(bool checked)
{
    m_demandNode->setEnabled(checked);
    m_swingCapacity->setEnabled(checked);
    m_schedule->setEnabled(checked);
}

// Rebuilds the whole list from m_queue. Entries before nextEntry carry the on-line mark: with 4
// entries and nextEntry 2, rows 0 and 1 are marked. A selected row of -1 selects nothing.
void AutoDevelopDialog::fillSequence(int selected)
{
    m_sequence->clear();
    for (int e = 0; e < m_queue.entryCount; ++e)
        m_sequence->addItem(ShownText(DevelopEntryText(m_queue, e) + (e < m_queue.nextEntry ? kOnLineMark : "")));
    m_sequence->setCurrentRow(selected);
}

// Collects the selected wells in list order. The node's name is passed only when the picked node
// is in use. The node flag still follows whether any node row is selected, so an unused node gives
// true with an empty name. The sequence's current row is the insertion point. A negative result
// means nothing was added, and the picks stay selected.
void AutoDevelopDialog::addEntry()
{
    std::vector<std::string> wells;
    for (int row = 0; row < m_wells->count(); ++row)
        if (m_wells->item(row)->isSelected())
            wells.push_back(ModelText(m_wells->item(row)->text()));
    const QList<QListWidgetItem*> nodes = m_nodes->selectedItems();
    std::string node;
    if (!nodes.isEmpty()) {
        const PickedNode picked = GetListNode(*m_nodes);
        if (IsNodeInUse(picked.level, picked.node))
            node = ModelText(nodes.front()->text());
    }
    const int added = AddDevelopEntry(m_queue, m_sequence->currentRow(), wells, !nodes.isEmpty(), node);
    if (added < 0)
        return;
    fillSequence(added);
    m_wells->clearSelection();
    m_nodes->clearSelection();
}

// After a removal the same position stays selected, or the new last entry when the last one went.
// With 3 entries, removing row 2 selects min(2, 1) = 1. An emptied queue gives -1, which selects
// nothing.
void AutoDevelopDialog::removeEntry()
{
    const int position = m_sequence->currentRow();
    if (!RemoveDevelopEntry(m_queue, position))
        return;
    fillSequence(std::min(position, m_queue.entryCount - 1));
}

// A refusal from either the box check or the store returns without closing. The dialog and m_queue
// stay as they were, so the user can correct and press OK again.
void AutoDevelopDialog::accept()
{
    if (!CheckNumberBoxes(this))
        return;
    DevelopmentForm form;
    form.autoDevelop = m_autoDevelop->isChecked();
    form.swingCapacity = m_swingCapacity->isChecked();
    form.demandNode = ModelText(m_demandNode->currentText());
    form.demandRows = GridRows(m_years, m_rates);
    form.queue = m_queue;
    if (!StoreDevelopmentForm(form))
        return;
    QDialog::accept();
}

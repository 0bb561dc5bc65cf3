/*
 * Shows the current AllocationForm as a scrolling grid. The first row has an editable first-year
 * box, each later row has a year label, and every row has NGL, fuel and flare boxes. Editing the
 * first year relabels the later rows through showYears(). accept() builds a fresh form from every
 * box, in grid order, and stores it before closing.
 */
#include "app/dialogs/reserve_allocation_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "model/settings/allocation_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

using namespace ReserveAllocationId;

constexpr const char* kCaption = "Reserve Allocation Factors";
constexpr double kFractionFormat = 5.4;
constexpr double kYearFormat = 5.0;
// The scroll area is made tall enough for this many rows plus the heading row.
constexpr int kRowsVisible = 12;

}  // namespace

ReserveAllocationDialog::ReserveAllocationDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("RESALLOCDLG");
    setWindowTitle(kCaption);
    const AllocationForm form = CurrentAllocationForm();

    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setVerticalSpacing(1);
    const char* headings[] = {"Year", "NGL", "Fuel", "Flare"};
    for (int c = 0; c < 4; ++c)
        grid->addWidget(MakeLabel(rows, headings[c]), 0, c);
    m_firstYear = new NumberBox(rows, FirstYear, 6);
    m_firstYear->showValue(form.firstYear, kYearFormat);
    grid->addWidget(m_firstYear, 1, 0);
    // Grid row 0 holds the headings, so form row r sits on grid row r + 1. Only rows after the
    // first get a year label, because the first row's year is the edit box. The label ids run from
    // FirstYearLabel + 0.
    for (int r = 0; r < kAllocationRowsShown; ++r) {
        if (r > 0) {
            m_years.push_back(MakeLabel(rows, "", FirstYearLabel + r - 1));
            grid->addWidget(m_years.back(), r + 1, 0);
        }
        // form.rows must hold at least kAllocationRowsShown rows of three values each, because it
        // is indexed without a check.
        const auto& values = form.rows[static_cast<std::size_t>(r)];
        NumberBox* boxes[3] = {new NumberBox(rows, FirstNgl + r, 7), new NumberBox(rows, FirstFuel + r, 7),
                               new NumberBox(rows, FirstFlare + r, 7)};
        for (int c = 0; c < 3; ++c) {
            // The year beside a row changes with the first year: the row is named by its number.
            boxes[c]->setField(QStringLiteral("%1, row %2").arg(headings[c + 1]).arg(r + 1), TableCellBox());
            boxes[c]->showValue(values[static_cast<std::size_t>(c)], kFractionFormat);
            grid->addWidget(boxes[c], r + 1, c + 1);
        }
        m_ngl.push_back(boxes[0]);
        m_fuel.push_back(boxes[1]);
        m_flare.push_back(boxes[2]);
    }
    showYears();
    connect(m_firstYear, &QLineEdit::textEdited, this, &ReserveAllocationDialog::showYears);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(rows->sizeHint().width() + 24);
    // Each row is the box's height plus the one-pixel spacing, times 13, which is 12 rows plus the
    // headings.
    scroll->setMinimumHeight((m_firstYear->sizeHint().height() + 1) * (kRowsVisible + 1));

    const StandardButtons standard = MakeStandardButtons(this, false);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(scroll, 1);
    whole->addLayout(StandardButtonRow(standard));
    m_firstYear->setFocus();
}

// The rows after the first are the years after it.
void ReserveAllocationDialog::showYears()
{
    // Truncated, so 1999.7 labels the following rows 2000, 2001 and so on. A negative year
    // truncates toward zero.
    const double first = std::trunc(m_firstYear->value());
    // m_years[i] belongs to grid row i + 2, the (i + 2)th year, so it shows first + i + 1.
    for (std::size_t i = 0; i < m_years.size(); ++i)
        m_years[i]->setText(QString::number(first + static_cast<double>(i) + 1.0, 'f', 0));
}

void ReserveAllocationDialog::accept()
{
    AllocationForm form;
    const double year = m_firstYear->value();
    // The guard keeps the int conversion in range. A non-finite or huge value stores 0, and any
    // other value is truncated toward zero, so 2010.9 stores 2010.
    form.firstYear = std::isfinite(year) && std::fabs(year) < 1e9 ? static_cast<int>(year) : 0;
    // One row per NGL box, in grid order, with each value narrowed to float.
    for (std::size_t r = 0; r < m_ngl.size(); ++r)
        form.rows.push_back({static_cast<float>(m_ngl[r]->value()), static_cast<float>(m_fuel[r]->value()),
                             static_cast<float>(m_flare[r]->value())});
    StoreAllocationForm(form);
    QDialog::accept();
}

int RunReserveAllocationDialog(QWidget* parent)
{
    ReserveAllocationDialog dialog(parent);
    return dialog.exec();
}

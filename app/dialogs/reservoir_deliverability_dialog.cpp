/*
 * Shows one reservoir's deliverability record as a full grid: a tubing pressure box heads each
 * column, a shared cumulative column runs down the left, and one rate box sits per column and row.
 * The whole grid is always built. Only the columns and rows the record holds are filled, and the
 * rest stay empty. accept() reads every box as text, empty ones included, into a
 * DeliverabilityGrid and stores it for the reservoir.
 */
#include "app/dialogs/reservoir_deliverability_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "engine/reservoirs/reservoir_entry.h"
#include "model/reservoirs/deliverability_columns.h"
#include "model/store/data_store.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace ReservoirSubDialogId;

constexpr double kDeliverabilityFormat = 10.1;
// Rate box ids are FirstRate + 20 × column + row, with both counted from 0. Example: column 2, row
// 2 gives 1430 + 40 + 2 = 1472. With 15 rows per column, the columns' ids never overlap.
constexpr int kRateIdStride = 20;

}  // namespace

ResDeliverabilityDialog::ResDeliverabilityDialog(int reservoir, QWidget* parent)
    : QDialog(parent), m_reservoir(reservoir)
{
    setObjectName("RESDELDATA");
    setWindowTitle("Reservoir Defined Deliverability");
    const ResDeliverabilityRecord& d = g_ReservoirBlock->deliverability[reservoir];
    // The stored counts are clamped to the grid's size. The row count comes only from the first
    // curve's point count, so every filled column shows that many rows.
    const int columns = std::clamp(static_cast<int>(d.curveCount), 0, kMaxDeliverabilityCurves);
    const int rows = columns > 0 ? std::clamp(static_cast<int>(d.pointCount[0]), 0, kMaxCurvePoints) : 0;

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    grid->addWidget(new QLabel("*FTP of >>"), 0, 0, Qt::AlignRight);
    grid->addWidget(new QLabel("Cum Gp"), 1, 0);
    // Sized up front so that m_rates[c] can be appended to inside the row loop.
    m_rates.resize(kMaxDeliverabilityCurves);
    for (int c = 0; c < kMaxDeliverabilityCurves; ++c) {
        m_pressures.push_back(new NumberBox(this, FirstColumnPressure + c, 8));
        m_pressures.back()->setField(QStringLiteral("FTP, column %1").arg(c + 1), TableCellBox());
        grid->addWidget(m_pressures.back(), 0, c + 1);
        grid->addWidget(new QLabel("Rate* (MM/D)"), 1, c + 1);
        if (c < columns)
            m_pressures.back()->showValue(d.key[c], kDeliverabilityFormat);
    }
    for (int row = 0; row < kMaxCurvePoints; ++row) {
        m_cumulatives.push_back(new NumberBox(this, FirstCumulative + row, 8));
        m_cumulatives.back()->setField(QStringLiteral("Cum Gp, row %1").arg(row + 1), TableCellBox());
        grid->addWidget(m_cumulatives.back(), row + 2, 0);
        if (row < rows)
            m_cumulatives.back()->showValue(d.cumulative[0][row], kDeliverabilityFormat);
        for (int c = 0; c < kMaxDeliverabilityCurves; ++c) {
            auto* box = new NumberBox(this, FirstRate + kRateIdStride * c + row, 8);
            box->setField(QStringLiteral("Rate* (MM/D) of FTP column %1, row %2").arg(c + 1).arg(row + 1),
                          TableCellBox());
            m_rates[c].push_back(box);
            grid->addWidget(box, row + 2, c + 1);
            if (c < columns && row < rows)
                box->showValue(d.rate[c][row], kDeliverabilityFormat);
        }
    }
    const StandardButtons buttons = MakeStandardButtons(this, false);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(grid);
    whole->addWidget(new QLabel("* Rates at each flowing tubing pressure; columns are put in order of pressure."));
    whole->addLayout(StandardButtonRow(buttons));
}

void ResDeliverabilityDialog::accept()
{
    DeliverabilityGrid grid;
    for (int c = 0; c < kMaxDeliverabilityCurves; ++c) {
        // Text rather than numbers is passed on, so an empty box reaches the store as empty, not
        // as zero.
        grid.columnPressure[c] = ModelText(m_pressures[c]->valueText());
        for (int row = 0; row < kMaxCurvePoints; ++row)
            grid.rate[c][row] = ModelText(m_rates[c][row]->valueText());
    }
    for (int row = 0; row < kMaxCurvePoints; ++row)
        grid.cumulative[row] = ModelText(m_cumulatives[row]->valueText());
    StoreResDeliverabilityGrid(m_reservoir, grid);
    QDialog::accept();
}

/*
 * Shows one reservoir's table of water-gas ratio against recovery factor and writes it back on OK.
 * Unlike the water influx table, every row of its capacity is visible at once, because both the
 * capacity and the rows shown are kMaxWgrRows. Each format gives its column's width and decimals.
 */
#include "app/dialogs/water_production_dialog.h"

#include "app/dialogs/entry_grid.h"
#include "app/dialogs/help_topics.h"
#include "app/dialogs/reservoir_table_parts.h"
#include "engine/reservoirs/reservoir_entry.h"
#include "model/store/data_store.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {

using namespace ReservoirSubDialogId;

constexpr double kWgrFormat = 6.2;
constexpr double kRecoveryFormat = 7.2;

}  // namespace

WaterProductionDialog::WaterProductionDialog(int reservoir, QWidget* parent) : QDialog(parent), m_reservoir(reservoir)
{
    setObjectName("WTRCONINGDLG");
    setWindowTitle("Water Production");
    const ReservoirBlock& b = *g_ReservoirBlock;
    auto* trends = new QGroupBox("Water Production Trends", this);
    auto* trendsLayout = new QVBoxLayout(trends);
    m_table = new EntryGrid(trends, {"WGR (bbl/mm)", "Recovery Factor"}, {FirstWgr, FirstWgrRecovery}, kMaxWgrRows,
                            kMaxWgrRows);
    trendsLayout->addWidget(m_table);
    // The stored count is clamped before the reservoir's arrays are read, so a count out of range
    // cannot run past them.
    ShowTableRows(m_table, b.wgrRatio[reservoir], kWgrFormat, b.wgrRecovery[reservoir], kRecoveryFormat,
                  ClampedRowCount(b.wgrRows[reservoir], kMaxWgrRows));
    auto* body = new QVBoxLayout;
    body->addWidget(trends);
    FinishDialogLayout(this, body, HelpTopic::WaterProduction);
}

void WaterProductionDialog::accept()
{
    ReservoirBlock& b = *g_ReservoirBlock;
    // The count that StoreTableRows returns replaces wgrRows for this reservoir.
    b.wgrRows[m_reservoir] =
        StoreTableRows(m_table->entryRows(), kMaxWgrRows, b.wgrRatio[m_reservoir], b.wgrRecovery[m_reservoir]);
    QDialog::accept();
}

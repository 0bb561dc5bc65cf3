/*
 * Shows one reservoir's pot-aquifer constants as label and box rows beside a depth table, and on
 * OK writes them back into g_ReservoirBlock for that reservoir. The constant boxes keep the order
 * in which ConstantRows got them, and accept reads them back by index, so the two lists must stay
 * in step. The table has room for kMaxDepthTableRows rows, with kTableRowsShown of them visible at
 * once.
 */
#include "app/dialogs/water_influx_dialog.h"

#include "app/dialogs/entry_grid.h"
#include "app/dialogs/help_topics.h"
#include "app/dialogs/reservoir_table_parts.h"
#include "engine/reservoirs/reservoir_entry.h"
#include "model/store/data_store.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using namespace ReservoirSubDialogId;

}  // namespace

WaterInfluxDialog::WaterInfluxDialog(int reservoir, QWidget* parent) : QDialog(parent), m_reservoir(reservoir)
{
    setObjectName("WIDIALOG");
    setWindowTitle("Water Influx");
    const ReservoirBlock& b = *g_ReservoirBlock;
    const WaterInfluxRecord& w = b.waterInflux[reservoir];
    auto* constants = new QGridLayout;
    // The WI constant lives in the block's wiConPot array, while the other five come from the
    // reservoir's water influx record.
    m_constants = ConstantRows(this, constants,
                               {{"WI Constant (Bw/(day-psi))", WiConstant, b.wiConPot[reservoir]},
                                {"Trapped Gas Saturation", TrappedGas, w.trappedGas},
                                {"Sweep Efficiency", SweepEfficiency, w.sweepEff},
                                {"Rock Compressibility (v/v/psi)", RockCompressibility, w.rockCmpr},
                                {"Water Compressibility (v/v/psi)", WaterCompressibility, w.wtrCmpr},
                                {"Standoff From Water (ft)", Standoff, w.standoff}});
    auto* distribution = new QGroupBox("Volume Distribution", this);
    auto* distributionLayout = new QVBoxLayout(distribution);
    m_table = new EntryGrid(distribution, {"Depth (ss)", "% of PV between depths"},
                            {FirstInfluxDepth, FirstInfluxVolume}, kMaxDepthTableRows, kTableRowsShown);
    distributionLayout->addWidget(m_table);
    // The record's count is clamped first, so a count stored out of range cannot read past the
    // depth or volume arrays.
    ShowTableRows(m_table, w.depth, kDepthFormat, w.volume, kShareFormat,
                  ClampedRowCount(w.rowCount, kMaxDepthTableRows));
    // A stretch row under the last constant keeps the boxes at the top when the table is taller
    // than they are.
    constants->setRowStretch(constants->rowCount(), 1);
    auto* body = new QHBoxLayout;
    body->addLayout(constants);
    body->addWidget(distribution);
    FinishDialogLayout(this, body, HelpTopic::WaterInflux);
}

void WaterInfluxDialog::accept()
{
    ReservoirBlock& b = *g_ReservoirBlock;
    WaterInfluxRecord& w = b.waterInflux[m_reservoir];
    // Indices 0 to 5 follow the order of the list in the constructor: WI constant, trapped gas,
    // sweep, rock, water and standoff.
    b.wiConPot[m_reservoir] = FloatValue(m_constants[0]);
    w.trappedGas = FloatValue(m_constants[1]);
    w.sweepEff = FloatValue(m_constants[2]);
    w.rockCmpr = FloatValue(m_constants[3]);
    w.wtrCmpr = FloatValue(m_constants[4]);
    w.standoff = FloatValue(m_constants[5]);
    // StoreTableRows returns how many rows it wrote, and that number becomes the record's count.
    w.rowCount = StoreTableRows(m_table->entryRows(), kMaxDepthTableRows, w.depth, w.volume);
    // The deepest row is the aquifer's initial contact.
    if (w.rowCount > 0)
        w.initialContact = w.depth[w.rowCount - 1];
    QDialog::accept();
}

// "Water Influx", "Water Production" and "Gas Hydrate Dissociation": a reservoir's water and
// hydrate data, each a few constants and a two-column table.
#include "dialogs/dialog_controls.h"
#include "dialogs/entry_grid.h"
#include "dialogs/help_topics.h"
#include "dialogs/reservoir_sub_dialogs.h"
#include "engine/reservoirs/reservoir_entry.h"
#include "model/store/data_store.h"
#include "platform/ui_services.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace ReservoirSubDialogId;

constexpr double kDepthFormat = 6.2;
constexpr double kShareFormat = 7.2;
constexpr double kWgrFormat = 6.2;
constexpr double kRecoveryFormat = 7.2;
constexpr int kTableRowsShown = 11;

int Rows(std::int32_t count, int capacity) { return std::clamp(static_cast<int>(count), 0, capacity); }

// A table's rows into the grid.
void ShowRows(EntryGrid* grid, const float* first, double firstFormat, const float* second, double secondFormat,
              int rows)
{
    for (int row = 0; row < rows && row < grid->rows(); ++row) {
        grid->box(0, row)->showValue(first[row], firstFormat);
        grid->box(1, row)->showValue(second[row], secondFormat);
    }
}

// Label and box rows in a grid, each box showing its value with "%g".
std::vector<NumberBox*> ConstantRows(QWidget* parent, QGridLayout* grid,
                                     const std::vector<std::tuple<const char*, int, double>>& rows)
{
    std::vector<NumberBox*> boxes;
    for (const auto& [label, id, value] : rows) {
        auto* box = new NumberBox(parent, id, 12);
        box->showGeneral(value);
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(ShownText(label), parent), row, 0);
        grid->addWidget(box, row, 1);
        boxes.push_back(box);
    }
    return boxes;
}

void FinishLayout(QDialog* dialog, QLayout* body, const char* helpTopic)
{
    const StandardButtons buttons = MakeStandardButtons(dialog, true);
    const std::string topic = helpTopic;
    QObject::connect(buttons.help, &QPushButton::clicked, dialog, [topic] { Ui().showHelpTopic(topic); });
    auto* whole = new QVBoxLayout(dialog);
    whole->addLayout(body);
    whole->addLayout(StandardButtonRow(buttons));
}

float Value(const NumberBox* box) { return static_cast<float>(box->value()); }

// The record keeps the Kim-Bishnoi constants and the decline as doubles: a typed number is read
// at that precision.
double DoubleValue(const NumberBox* box)
{
    if (!box->edited())
        return box->value();
    bool ok = false;
    const double typed = box->text().trimmed().toDouble(&ok);
    return ok ? typed : box->value();
}

}  // namespace

// ---- "Water Influx" ----------------------------------------------------------------------------------

WaterInfluxDialog::WaterInfluxDialog(int reservoir, QWidget* parent) : QDialog(parent), m_reservoir(reservoir)
{
    setObjectName("WIDIALOG");
    setWindowTitle("Water Influx");
    const ReservoirBlock& b = *g_ReservoirBlock;
    const WaterInfluxRecord& w = b.waterInflux[reservoir];
    auto* constants = new QGridLayout;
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
    ShowRows(m_table, w.depth, kDepthFormat, w.volume, kShareFormat, Rows(w.rowCount, kMaxDepthTableRows));
    constants->setRowStretch(constants->rowCount(), 1);
    auto* body = new QHBoxLayout;
    body->addLayout(constants);
    body->addWidget(distribution);
    FinishLayout(this, body, HelpTopic::WaterInflux);
}

void WaterInfluxDialog::accept()
{
    ReservoirBlock& b = *g_ReservoirBlock;
    WaterInfluxRecord& w = b.waterInflux[m_reservoir];
    b.wiConPot[m_reservoir] = Value(m_constants[0]);
    w.trappedGas = Value(m_constants[1]);
    w.sweepEff = Value(m_constants[2]);
    w.rockCmpr = Value(m_constants[3]);
    w.wtrCmpr = Value(m_constants[4]);
    w.standoff = Value(m_constants[5]);
    w.rowCount = StoreTableRows(m_table->entryRows(), kMaxDepthTableRows, w.depth, w.volume);
    // The deepest row is the aquifer's initial contact.
    if (w.rowCount > 0)
        w.initialContact = w.depth[w.rowCount - 1];
    QDialog::accept();
}

// ---- "Water Production" -------------------------------------------------------------------------------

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
    ShowRows(m_table, b.wgrRatio[reservoir], kWgrFormat, b.wgrRecovery[reservoir], kRecoveryFormat,
             Rows(b.wgrRows[reservoir], kMaxWgrRows));
    auto* body = new QVBoxLayout;
    body->addWidget(trends);
    FinishLayout(this, body, HelpTopic::WaterProduction);
}

void WaterProductionDialog::accept()
{
    ReservoirBlock& b = *g_ReservoirBlock;
    b.wgrRows[m_reservoir] =
        StoreTableRows(m_table->entryRows(), kMaxWgrRows, b.wgrRatio[m_reservoir], b.wgrRecovery[m_reservoir]);
    QDialog::accept();
}

// ---- "Gas Hydrate Dissociation" --------------------------------------------------------------------------

HydrateDialog::HydrateDialog(int reservoir, QWidget* parent) : QDialog(parent), m_reservoir(reservoir)
{
    setObjectName("HYDRATEDIALOG");
    setWindowTitle("Gas Hydrate Dissociation");
    const ReservoirBlock& b = *g_ReservoirBlock;
    const HydrateRecord& h = b.hydrate[reservoir];
    auto* layer = new QGridLayout;
    m_values = ConstantRows(this, layer,
                            {{"Hydrate Saturation (%)", HydrateSaturation, b.hydrateValue[reservoir]},
                             {"Top of Hydrate (ft ss)", TopOfHydrate, h.topOfHydrate},
                             {"Gas-Hydrate Contact (ft ss)", HydrateContact, h.hydrateContactEntered},
                             {"Gas-Water Contact (ft ss)", WaterContact, h.waterContact},
                             {"Reservoir Dip (degrees)", Dip, h.dip},
                             {"Net Thickness (ft)", NetThickness, h.netThickness},
                             {"Formation Width (ft)", FormationWidth, h.formationWidth},
                             {"Formation Porosity (%)", Porosity, h.porosity}});
    auto* kimBishnoi = new QGroupBox("Kim-Bishnoi Constants", this);
    auto* kimGrid = new QGridLayout(kimBishnoi);
    const std::vector<NumberBox*> constants =
        ConstantRows(kimBishnoi, kimGrid,
                     {{"Time Constant (1/days)", TimeConstant, h.timeConstant},
                      {"Dissoc. Constant (#/(ft2-psi-day))", DissociationConstant, h.dissociationConstant}});
    m_values.insert(m_values.end(), constants.begin(), constants.end());
    const std::vector<NumberBox*> decline =
        ConstantRows(this, layer, {{"Hydrate Pressure Decline (%/year)", PressureDecline, h.pressureDecline}});
    m_values.insert(m_values.end(), decline.begin(), decline.end());

    auto* slices = new QGroupBox("Horizontal Slice Distribution", this);
    auto* slicesLayout = new QVBoxLayout(slices);
    m_table = new EntryGrid(slices, {"Depth (ss)", "% of average interface \nsurface area"},
                            {FirstSliceDepth, FirstSliceArea}, kMaxDepthTableRows, kTableRowsShown);
    slicesLayout->addWidget(m_table);
    ShowRows(m_table, h.depth, kDepthFormat, h.area, kShareFormat, Rows(h.rowCount, kMaxDepthTableRows));
    auto* left = new QVBoxLayout;
    left->addLayout(layer);
    left->addWidget(kimBishnoi);
    left->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(slices);
    FinishLayout(this, body, HelpTopic::StartPage);
}

void HydrateDialog::accept()
{
    enum { Saturation, Top, Contact, Water, DipValue, Thickness, Width, PorosityValue, Time, Dissociation, Decline };
    if (!CheckHydrateEntry(m_reservoir, Value(m_values[Width])))
        return;
    ReservoirBlock& b = *g_ReservoirBlock;
    HydrateRecord& h = b.hydrate[m_reservoir];
    b.hydrateValue[m_reservoir] = Value(m_values[Saturation]);
    h.topOfHydrate = h.topOfHydrateCopy = Value(m_values[Top]);
    h.hydrateContactEntered = h.hydrateContact = Value(m_values[Contact]);
    h.waterContact = h.waterContactCopy = Value(m_values[Water]);
    h.dip = Value(m_values[DipValue]);
    h.netThickness = Value(m_values[Thickness]);
    h.formationWidth = Value(m_values[Width]);
    h.porosity = Value(m_values[PorosityValue]);
    h.timeConstant = DoubleValue(m_values[Time]);
    h.dissociationConstant = DoubleValue(m_values[Dissociation]);
    h.pressureDecline = DoubleValue(m_values[Decline]);
    h.rowCount = StoreTableRows(m_table->entryRows(), kMaxDepthTableRows, h.depth, h.area);
    QDialog::accept();
}

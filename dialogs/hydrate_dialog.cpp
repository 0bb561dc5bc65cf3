#include "dialogs/hydrate_dialog.h"

#include "dialogs/dialog_controls.h"
#include "dialogs/entry_grid.h"
#include "dialogs/help_topics.h"
#include "dialogs/reservoir_table_parts.h"
#include "engine/reservoirs/reservoir_entry.h"
#include "model/store/data_store.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace ReservoirSubDialogId;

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
    ShowTableRows(m_table, h.depth, kDepthFormat, h.area, kShareFormat,
                  ClampedRowCount(h.rowCount, kMaxDepthTableRows));
    auto* left = new QVBoxLayout;
    left->addLayout(layer);
    left->addWidget(kimBishnoi);
    left->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(slices);
    FinishDialogLayout(this, body, HelpTopic::StartPage);
}

void HydrateDialog::accept()
{
    enum { Saturation, Top, Contact, Water, DipValue, Thickness, Width, PorosityValue, Time, Dissociation, Decline };
    const bool edited =
        std::any_of(m_values.begin(), m_values.end(), [](const NumberBox* box) { return box->edited(); })
        || m_table->edited();
    if (!CheckHydrateEntry(m_reservoir, FloatValue(m_values[Width]), FloatValue(m_values[Saturation]), edited))
        return;
    // An OK without an edit leaves the record exactly as it was.
    if (!edited) {
        QDialog::accept();
        return;
    }
    ReservoirBlock& b = *g_ReservoirBlock;
    HydrateRecord& h = b.hydrate[m_reservoir];
    b.hydrateValue[m_reservoir] = FloatValue(m_values[Saturation]);
    h.topOfHydrate = h.topOfHydrateCopy = FloatValue(m_values[Top]);
    h.hydrateContactEntered = h.hydrateContact = FloatValue(m_values[Contact]);
    h.waterContact = h.waterContactCopy = FloatValue(m_values[Water]);
    h.dip = FloatValue(m_values[DipValue]);
    h.netThickness = FloatValue(m_values[Thickness]);
    h.formationWidth = FloatValue(m_values[Width]);
    h.porosity = FloatValue(m_values[PorosityValue]);
    h.timeConstant = DoubleValue(m_values[Time]);
    h.dissociationConstant = DoubleValue(m_values[Dissociation]);
    h.pressureDecline = DoubleValue(m_values[Decline]);
    h.rowCount = StoreTableRows(m_table->entryRows(), kMaxDepthTableRows, h.depth, h.area);
    QDialog::accept();
}

/*
 * Edits one reservoir's inflow-performance data: the standard IPR terms, a Ramey D factor or the
 * automatic quadratic form, and the coal gravity and Langmuir constants. The constructor fills
 * every box from g_ReservoirBlock at the index it is given. accept() writes them back, then
 * derives the reservoir's IPR kind from the new coal gravity. The block is written only on OK, so
 * closing any other way leaves it unchanged.
 */
#include "app/dialogs/reservoir_ipr_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/help_topics.h"
#include "engine/reservoirs/reservoir_entry.h"
#include "model/store/data_store.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using namespace ReservoirSubDialogId;

// Label and box rows in a grid.
void AddRows(QGridLayout* grid, const std::vector<std::pair<const char*, NumberBox*>>& rows, int column = 0)
{
    // Rows start below whatever the grid already holds, so a second call appends rather than
    // overlapping; `column` places each label there and its box just right of it.
    int row = grid->rowCount();
    for (const auto& [label, box] : rows) {
        grid->addWidget(new QLabel(ShownText(label)), row, column);
        grid->addWidget(box, row++, column + 1);
    }
}

}  // namespace

// `reservoir` indexes g_ReservoirBlock's per-reservoir arrays directly, both here and in accept(),
// with no range check, so it must already be a valid index.
ReservoirIprDialog::ReservoirIprDialog(int reservoir, QWidget* parent) : QDialog(parent), m_reservoir(reservoir)
{
    setObjectName("IPRDATA");
    setWindowTitle("Reservoir Performance Data");
    const ReservoirBlock& b = *g_ReservoirBlock;
    const ReservoirIprRecord& ipr = b.ipr[reservoir];

    auto* standard = new QGroupBox("Standard IPR Parameters", this);
    auto* standardGrid = new QGridLayout(standard);
    m_permeability = new NumberBox(standard, Permeability);
    m_thickness = new NumberBox(standard, Thickness);
    m_skin = new NumberBox(standard, Skin);
    m_externalRadius = new NumberBox(standard, ExternalRadius);
    m_sandfaceRadius = new NumberBox(standard, SandfaceRadius);
    AddRows(standardGrid,
            {{"Permeability (md)", m_permeability},
             {"Thickness (ft)", m_thickness},
             {"Skin (-8 to 1000)", m_skin},
             {"External Radius (ft)", m_externalRadius},
             {"Sandface Radius (ft)", m_sandfaceRadius}});

    auto* turbulent = new QGroupBox("Turbulent Terms", this);
    auto* turbulentGrid = new QGridLayout(turbulent);
    m_ramey = Named(new QRadioButton("Ramey D factor (1/mscfpd)", turbulent), RameyRadio);
    auto* quadratic = Named(new QRadioButton("Use Automatic Quadratic Form", turbulent), QuadraticRadio);
    m_rameyFactor = new NumberBox(turbulent, RameyFactor, 12);
    turbulentGrid->addWidget(m_ramey, 0, 0);
    turbulentGrid->addWidget(m_rameyFactor, 0, 1);
    turbulentGrid->addWidget(quadratic, 1, 0, 1, 2);

    auto* coal = new QGroupBox("Coal Parameters", this);
    auto* coalGrid = new QGridLayout(coal);
    m_coalGravity = new NumberBox(coal, CoalGravity);
    m_langmuirPressure = new NumberBox(coal, LangmuirPressure);
    m_langmuirVolume = new NumberBox(coal, LangmuirVolume);
    AddRows(coalGrid,
            {{"Coal Specific Gravity (gm/cc)", m_coalGravity},
             {"Langmuir Pressure (psi)", m_langmuirPressure},
             {"Langmuir Volume (cm3/gm)", m_langmuirVolume}});

    m_permeability->showGeneral(ipr.permeability);
    m_thickness->showGeneral(ipr.thickness);
    m_skin->showGeneral(ipr.skin);
    m_externalRadius->showGeneral(ipr.externalRadius);
    m_sandfaceRadius->showGeneral(ipr.sandfaceRadius);
    // A D factor of zero is how the quadratic form is stored, so the nonzero test below picks
    // which radio starts checked.
    m_rameyFactor->showGeneral(ipr.dFact);
    (ipr.dFact != 0.0f ? m_ramey : quadratic)->setChecked(true);
    // The quadratic form has no D factor of its own: the box is greyed while it is chosen, so that a
    // factor is never typed only to be dropped on OK.
    m_rameyFactor->setEnabled(m_ramey->isChecked());
    // Both radios share one exclusive group, so checking the quadratic one unchecks m_ramey, which
    // fires toggled(false) and greys the box.
    connect(m_ramey, &QRadioButton::toggled, m_rameyFactor, &QWidget::setEnabled);
    m_coalGravity->showGeneral(b.spgCoal[reservoir]);
    m_langmuirPressure->showGeneral(b.pLang[reservoir]);
    m_langmuirVolume->showGeneral(b.vLang[reservoir]);

    const StandardButtons buttons = MakeStandardButtons(this, true);
    connect(buttons.help, &QPushButton::clicked, this, [] {
        Ui().showHelpTopic(HelpTopic::CoalBedReservoir);
        Ui().showHelpTopic(HelpTopic::StartPage);
    });
    auto* whole = new QVBoxLayout(this);
    // The heading names the reservoir whose record is being edited.
    whole->addWidget(new QLabel("Default IPR assigned to Reservoir:  " + ShownText(FieldText(b.name[reservoir]))));
    whole->addWidget(standard);
    whole->addWidget(turbulent);
    whole->addWidget(coal);
    whole->addLayout(StandardButtonRow(buttons));
    m_coalGravity->setFocus();
}

void ReservoirIprDialog::accept()
{
    ReservoirBlock& b = *g_ReservoirBlock;
    ReservoirIprRecord& ipr = b.ipr[m_reservoir];
    // Box values are narrowed to float to fit the block's fields.
    ipr.permeability = static_cast<float>(m_permeability->value());
    ipr.thickness = static_cast<float>(m_thickness->value());
    ipr.skin = static_cast<float>(m_skin->value());
    ipr.externalRadius = static_cast<float>(m_externalRadius->value());
    ipr.sandfaceRadius = static_cast<float>(m_sandfaceRadius->value());
    // Ramey with a factor of 0 stores 0.0, so the dialog reopens with the quadratic radio checked,
    // e.g. Ramey 0 → dFact 0 → quadratic.
    ipr.dFact = m_ramey->isChecked() ? static_cast<float>(m_rameyFactor->value()) : 0.0f;
    b.spgCoal[m_reservoir] = static_cast<float>(m_coalGravity->value());
    b.pLang[m_reservoir] = static_cast<float>(m_langmuirPressure->value());
    b.vLang[m_reservoir] = static_cast<float>(m_langmuirVolume->value());
    // This runs after spgCoal is written, so the IPR kind follows the gravity just entered rather
    // than the old one.
    b.iprKind[m_reservoir] = IprKindForCoal(b.spgCoal[m_reservoir]);
    // The block is written before the base accept closes the dialog with an Accepted result.
    QDialog::accept();
}

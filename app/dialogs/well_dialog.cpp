/*
 * Builds and drives the well deliverability panel. Its left column holds the current well's fields
 * and model, its middle column the curve rows, and its right column a plot with the tubing and
 * zone groups below it, all inside a scroll area above the button row. The well and curve shown
 * are g_CurrentWell and g_CurrentWellCurve, which the constructor hands to DataDialog. Most
 * commands follow one order: readPanel moves the boxes into the model, the model is changed,
 * fillPanel shows it again, and then postApply runs. A Strict read that fails stops the command,
 * while Lenient and Quiet reads are not checked. m_vfpReloaded collects wells whose lift tables
 * were freed or moved, and it is emptied on OK and used by Cancel.
 */
#include "app/dialogs/well_dialog.h"

#include "app/dialogs/curve_plot.h"
#include "app/dialogs/curve_selector.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/help_topics.h"
#include "app/dialogs/screen_fit.h"
#include "app/dialogs/well_sub_dialogs.h"
#include "app/qt/file_dialogs.h"
#include "app/views/refresh_displays.h"
#include "engine/wells/sensitivity_import.h"
#include "engine/wells/well_entry.h"
#include "engine/wells/well_test_merge.h"
#include "model/edit/deletion.h"
#include "model/files/deliverability_export.h"
#include "model/store/curve_blocks.h"
#include "model/store/data_store.h"
#include "model/store/field_ranges.h"
#include "model/store/model_state.h"
#include "model/store/well_block.h"
#include "model/util/text_utils.h"
#include "model/vfp/vfp_reader.h"
#include "platform/ui_services.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace WellDialogId;

constexpr const char* kCaption = "Well Deliverability";
constexpr int kCurveRows = kMaxCurvePoints;
// The order must match the model numbers, because modelChosen hands the combo's index straight to
// ChooseWellModel.
constexpr const char* kModelNames[] = {
    "Surface Deliverabiltiy Data", "Tubing and IPR Description",   "Defined Rate over Time",  "Surface C & N",
    "Bottom Hole C & N",           "Surface A and B (m(p) units)", "BH A and B (m(p) units)", "Well Tests Q & FBHP",
    "IPR and VFP Table",
};

// A row of a label and its control; a number box is named by its label in messages and takes what
// `range` allows.
void AddRow(QGridLayout* grid, int& row, QWidget* parent, const char* label, QWidget* control,
            const BoxRange& range = {})
{
    QLabel* caption = MakeLabel(parent, label);
    ShareTip(caption, control);
    grid->addWidget(caption, row, 0);
    grid->addWidget(control, row++, 1);
    // Only number boxes get a field name and a range; combos and other controls are just placed.
    if (auto* box = qobject_cast<NumberBox*>(control))
        box->setField(QString::fromLatin1(label), range);
}

// The stored count is clamped to 0..kMaxCurves, so stepping curves or indexing psep never goes
// past the arrays.
int CurveCount(int well) { return std::clamp(static_cast<int>(g_WellCurveHead->curveCount[well]), 0, kMaxCurves); }

}  // namespace

WellDialog::WellDialog(QWidget* parent)
    : DataDialog(parent, "WellData", kCaption, {&g_CurrentWell, &g_CurrentWellCurve})
{
    // Every control is built before the first fill, because fillPanel uses the members that build
    // sets.
    build();
    // A well not in use falls back to well 0, and the curve and zone always start at the first
    // one.
    if (!IsWellInUse(g_CurrentWell))
        g_CurrentWell = 0;
    g_CurrentWellCurve = 0;
    m_zone = 0;
    GiveDefaultTubingMethod(g_CurrentWell);
    fillPanel();
}

void WellDialog::showEvent(QShowEvent* event)
{
    DataDialog::showEvent(event);
    // Sized once more after showing, when the screen is known. GrowWithinScreen grows the dialog
    // toward its size hint within the screen's available area and moves it back inside, title bar
    // included.
    GrowWithinScreen(*this);
}

void WellDialog::build()
{
    QGridLayout* fields = buildWellFields();
    QGridLayout* curves = buildCurveRows();
    QVBoxLayout* plot = buildPlotColumn();

    auto* deleteBox = new QGroupBox("Delete Current ...", this);
    auto* deleteRow = new QHBoxLayout(deleteBox);
    deleteRow->addWidget(MakeButton(this, "Well", WellDialogId::DeleteWell));
    deleteRow->addWidget(MakeButton(this, "Curve", DeleteCurve));
    const StandardButtons standard = MakeStandardButtons(this, true);
    QHBoxLayout* buttons =
        StandardButtonRow(standard, {deleteBox},
                          {MakeButton(this, "Match points", MatchPoints), MakeButton(this, "Capital", Capital),
                           MakeButton(this, "Rate Decline Table", RateDecline), MakeButton(this, "Update", Update),
                           MakeButton(this, "Apply", Apply)},
                          Qt::AlignBottom);

    // The left column keeps one width whatever model the well shown has, so that "<" and ">" stay
    // under the mouse while the user walks the wells: its width takes the model groups it may show.
    auto* leftColumn = new QWidget(this);
    leftColumn->setObjectName("WellLeftColumn");
    fields->setContentsMargins(0, 0, 0, 0);
    leftColumn->setLayout(fields);
    // Both model groups are built for every well, so their hints are known here whatever model the
    // first well shown has.
    leftColumn->setMinimumWidth(
        std::max({leftColumn->sizeHint().width(), m_fittedGroup->sizeHint().width(), m_vfpGroup->sizeHint().width()}));
    // Room the other columns give up (a model without a plot) must not go to it either.
    leftColumn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* columns = new QHBoxLayout;
    columns->addWidget(leftColumn);
    columns->addSpacing(10);
    columns->addLayout(curves);
    columns->addSpacing(10);
    columns->addLayout(plot, 1);
    // The columns scroll inside the dialog, so that a well showing more groups (tubing, zones) than
    // the screen has room for keeps the dialog and its buttons on the screen.
    auto* body = new QWidget(this);
    columns->setContentsMargins(0, 0, 0, 0);
    body->setLayout(columns);
    // FittingScrollArea asks for the body's whole least size, so the dialog opens unscrolled when
    // the screen has room.
    m_body = new FittingScrollArea(this);
    m_body->setObjectName("WellBody");
    m_body->setWidget(body);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(m_body, 1);
    whole->addLayout(buttons);
    // Connected last, after every control they name exists.
    connectControls();
}

// The well: its name, links, limits and model, and the groups of the models fitted to tests and
// of a lift-table file.
QGridLayout* WellDialog::buildWellFields()
{
    auto* left = new QGridLayout;
    int row = 0;
    m_wells = new CurveSelector(this, "", {0, WellCombo, PreviousWell, NextWell, NewWell}, 14);
    left->addWidget(MakeLabel(this, "Well"), row, 0);
    left->addWidget(m_wells, row++, 1);
    m_maxDeliver = new NumberBox(this, MaxDeliver);
    m_maxRate = new NumberBox(this, MaxRate);
    m_minRate = new NumberBox(this, MinRate);
    AddRow(left, row, this, "Max Deliver (%)", m_maxDeliver, WellFieldRange(WellField::DeliverabilityPercent));
    AddRow(left, row, this, "Max (MMscf/d)", m_maxRate, WellFieldRange(WellField::MaximumRate));
    AddRow(left, row, this, "Min (MMscf/d)", m_minRate, WellFieldRange(WellField::MinimumRate));
    m_linkTo = MakeCombo(this, LinkTo, false);
    AddRow(left, row, this, "LinkTo", m_linkTo);
    m_nextNodeInlet = Named(new QCheckBox("WHP=Next Node Inlet", this), NextNodeInlet);
    left->addWidget(m_nextNodeInlet, row++, 1);
    m_wellheadPressure = new NumberBox(this, WellheadPressure);
    // The constant wellhead pressure takes the separator pressure's range.
    AddRow(left, row, this, "or cnst WH Prs", m_wellheadPressure, WellFieldRange(WellField::SeparatorPressure));
    m_recompleteTo = MakeCombo(this, RecompleteTo, false);
    AddRow(left, row, this, "Recomplete to Reservoir...", m_recompleteTo);
    m_reservoir = MakeCombo(this, Reservoir, false);
    AddRow(left, row, this, "Reservoir to connect to", m_reservoir);
    m_plotRates = Named(new QCheckBox("Plot well rates", this), PlotRates);
    left->addWidget(m_plotRates, row++, 1);
    m_wellDepth = new NumberBox(this, WellDepth);
    AddRow(left, row, this, "Well Depth (+ftss)", m_wellDepth);
    m_model = MakeCombo(this, Model, false);
    for (const char* name : kModelNames)
        m_model->addItem(name);
    // The model's label and combo span both columns, as do the two model groups below them.
    left->addWidget(MakeLabel(this, "Deliverability Model"), row++, 0, 1, 2);
    left->addWidget(m_model, row++, 0, 1, 2);
    m_fittedGroup = Named(new QGroupBox("Fitted to the tests", this), FittedGroup);
    auto* fitted = new QGridLayout(m_fittedGroup);
    int fittedRow = 0;
    m_aFactor = new NumberBox(m_fittedGroup, AFactor);
    m_bFactor = new NumberBox(m_fittedGroup, BFactor);
    AddRow(fitted, fittedRow, m_fittedGroup, "A factor", m_aFactor);
    AddRow(fitted, fittedRow, m_fittedGroup, "B", m_bFactor);
    left->addWidget(m_fittedGroup, row++, 0, 1, 2);
    m_vfpGroup = Named(new QGroupBox("VFP Table File:", this), VfpGroup);
    auto* vfp = new QHBoxLayout(m_vfpGroup);
    m_vfpFile = Named(new QLineEdit(m_vfpGroup), VfpFile);
    auto* browse = MakeButton(m_vfpGroup, "...", VfpBrowse);
    browse->setMaximumWidth(32);
    vfp->addWidget(m_vfpFile, 1);
    vfp->addWidget(browse);
    left->addWidget(m_vfpGroup, row++, 0, 1, 2);
    // The stretch row keeps the fields at the top of the column.
    left->setRowStretch(row, 1);
    return left;
}

// The curves, or the rate table, or the model's factors: a grid of two columns.
QGridLayout* WellDialog::buildCurveRows()
{
    auto* middle = new QGridLayout;
    m_curves = new CurveSelector(this, "FTP", {CurveLabel, CurveCombo, PreviousCurve, NextCurve, NewCurve}, 7);
    middle->addWidget(m_curves, 0, 0, 1, 2);
    m_firstHeader = MakeLabel(this, "Res Press", FirstHeader);
    m_secondHeader = MakeLabel(this, "Gas Rate", SecondHeader);
    middle->addWidget(m_firstHeader, 1, 0);
    middle->addWidget(m_secondHeader, 1, 1);
    // The rows scroll, so that the dialog fits a laptop's screen with its buttons in view.
    auto* rows = new QWidget(this);
    auto* rowGrid = new QGridLayout(rows);
    rowGrid->setContentsMargins(0, 0, 0, 0);
    for (int r = 0; r < kWellGridRows; ++r) {
        // All kWellGridRows rows are built at once; those past kShownWellRows are reached by
        // scrolling.
        m_firstRows.push_back(new NumberBox(rows, FirstRow + r, 8));
        m_secondRows.push_back(new NumberBox(rows, FirstSecondRow + r, 8));
        rowGrid->addWidget(m_firstRows.back(), r, 0);
        rowGrid->addWidget(m_secondRows.back(), r, 1);
    }
    auto* rowScroll = new QScrollArea(this);
    rowScroll->setObjectName("WellRows");
    rowScroll->setWidget(rows);
    rowScroll->setWidgetResizable(true);
    rowScroll->setFrameShape(QFrame::NoFrame);
    rowScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Wide enough for the boxes plus a vertical scroll bar, so the bar never covers part of a box
    // when it appears. The horizontal bar is always off.
    rowScroll->setMinimumWidth(rows->sizeHint().width() + rowScroll->verticalScrollBar()->sizeHint().width());
    // The height of kShownWellRows boxes and the gaps between them. Say 10 rows of 22 pixels with
    // a spacing of 6: 220 + 9 × 6 = 274 pixels.
    rowScroll->setMaximumHeight(kShownWellRows * m_firstRows.front()->sizeHint().height()
                                + (kShownWellRows - 1) * rowGrid->verticalSpacing());
    middle->addWidget(rowScroll, 2, 0, 1, 2);
    m_import = MakeButton(this, "Import", Import);
    auto* exportButton = MakeButton(this, "Export", Export);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_import);
    fileRow->addWidget(exportButton);
    middle->addLayout(fileRow, 3, 0, 1, 2);
    // Row 4 takes the spare height, so the selector, rows and file buttons stay at the top.
    middle->setRowStretch(4, 1);
    return middle;
}

// The plot, and under it the completion: tubing, zones and their inflow parameters.
QVBoxLayout* WellDialog::buildPlotColumn()
{
    auto* right = new QVBoxLayout;
    m_plotCaption = MakeLabel(this, "", PlotCaption);
    QFont captionFont = m_plotCaption->font();
    captionFont.setBold(true);
    m_plotCaption->setFont(captionFont);
    m_plot = new CurvePlot(this, Plot);
    m_plot->setAccessibleName("Well Deliverability Plot");
    // Low enough that a tubing well's completion groups still leave the dialog within a laptop's screen.
    m_plot->setMinimumSize(340, 180);
    m_plot->setAxesFromZero(true);
    right->addWidget(m_plotCaption);
    // The plot takes the column's spare height, and the completion groups keep theirs.
    right->addWidget(m_plot, 1);
    auto* completion = new QHBoxLayout;
    completion->addWidget(buildTubingGroup());
    // The zone group takes the spare width beside the tubing group.
    completion->addWidget(buildZoneGroup(), 1);
    right->addLayout(completion);
    return right;
}

QWidget* WellDialog::buildTubingGroup()
{
    m_tubingGroup = Named(new QGroupBox("Tubing", this), TubingGroup);
    auto* grid = new QGridLayout(m_tubingGroup);
    int row = 0;
    m_tubingId = new NumberBox(m_tubingGroup, TubingId, 8);
    m_tubingMd = new NumberBox(m_tubingGroup, TubingMd, 8);
    m_tubingTvd = new NumberBox(m_tubingGroup, TubingTvd, 8);
    m_roughness = new NumberBox(m_tubingGroup, Roughness, 8);
    m_wellheadTemperature = new NumberBox(m_tubingGroup, WellheadTemperature, 8);
    AddRow(grid, row, m_tubingGroup, "Tubing ID (in)", m_tubingId, WellFieldRange(WellField::TubingDiameter));
    AddRow(grid, row, m_tubingGroup, "Length MD (ft)", m_tubingMd, WellFieldRange(WellField::TubingLength));
    AddRow(grid, row, m_tubingGroup, "Depth TVD (ft)", m_tubingTvd, WellFieldRange(WellField::TubingDepth));
    AddRow(grid, row, m_tubingGroup, "Roughness (in)", m_roughness, WellFieldRange(WellField::TubingRoughness));
    AddRow(grid, row, m_tubingGroup, "WH Temperature (deg f)", m_wellheadTemperature,
           WellFieldRange(WellField::WellheadTemperature));
    m_correlation = MakeCombo(m_tubingGroup, Correlation, false);
    // Entry i names correlation i, so the combo's index is the correlation's number.
    for (int i = 0; i < kTubingCorrelations; ++i)
        m_correlation->addItem(ShownText(TubingCorrelationName(i)));
    AddRow(grid, row, m_tubingGroup, "Correlation", m_correlation);
    grid->addWidget(MakeButton(m_tubingGroup, "Tubing Help", TubingHelp), row++, 1);
    grid->setRowStretch(row, 1);
    return m_tubingGroup;
}

QWidget* WellDialog::buildZoneGroup()
{
    m_zoneGroup = Named(new QGroupBox("Zones", this), ZoneGroup);
    auto* box = new QVBoxLayout(m_zoneGroup);
    auto* listLabel =
        MakeLabel(m_zoneGroup, "Connect tubing to following reservoirs (SHIFT & Ctrl for multipleselection)");
    listLabel->setWordWrap(true);
    box->addWidget(listLabel);
    m_zoneList = Named(new QListWidget(m_zoneGroup), ZoneList);
    // Extended selection lets Shift and Ctrl pick several zones; zonesChanged stops reading when
    // more than kMaxFlowingZones are picked.
    m_zoneList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_zoneList->setMaximumHeight(80);
    box->addWidget(m_zoneList);
    auto* grid = new QGridLayout;
    int row = 0;
    m_iprZone = MakeCombo(m_zoneGroup, IprZone, false);
    AddRow(grid, row, m_zoneGroup, "IPR (each connected zone)", m_iprZone);
    m_permeability = new NumberBox(m_zoneGroup, Permeability, 8);
    m_thickness = new NumberBox(m_zoneGroup, Thickness, 8);
    m_skin = new NumberBox(m_zoneGroup, Skin, 8);
    m_externalRadius = new NumberBox(m_zoneGroup, ExternalRadius, 8);
    m_wellRadius = new NumberBox(m_zoneGroup, WellRadius, 8);
    m_percentOfPr = new NumberBox(m_zoneGroup, PercentOfPr, 8);
    AddRow(grid, row, m_zoneGroup, "Permeability (md)", m_permeability, IprFieldRange(IprField::Permeability));
    AddRow(grid, row, m_zoneGroup, "Thickness (ft)", m_thickness, IprFieldRange(IprField::Thickness));
    AddRow(grid, row, m_zoneGroup, "Skin (-8 to 1000)", m_skin, IprFieldRange(IprField::Skin));
    AddRow(grid, row, m_zoneGroup, "Re (ft)", m_externalRadius, IprFieldRange(IprField::ExternalRadius));
    AddRow(grid, row, m_zoneGroup, "Rw (ft)", m_wellRadius, IprFieldRange(IprField::WellboreRadius));
    AddRow(grid, row, m_zoneGroup, "% of Pr", m_percentOfPr, PercentBox());
    m_dFactorRadio = Named(new QRadioButton("D(1/mscfpd)", m_zoneGroup), DFactorRadio);
    m_dFactor = new NumberBox(m_zoneGroup, DFactor, 8);
    m_automaticQuadratic = Named(new QRadioButton("Automatic Quadratic", m_zoneGroup), AutomaticQuadratic);
    // The group makes the two turbulence choices exclusive, and it is owned by the zone group.
    auto* turbulence = new QButtonGroup(m_zoneGroup);
    turbulence->addButton(m_dFactorRadio);
    turbulence->addButton(m_automaticQuadratic);
    grid->addWidget(m_dFactorRadio, row, 0);
    grid->addWidget(m_dFactor, row++, 1);
    // Placed by hand beside its radio button rather than through AddRow, so its name and range are
    // set here.
    m_dFactor->setField(QStringLiteral("D(1/mscfpd)"), IprFieldRange(IprField::NonDarcy));
    grid->addWidget(m_automaticQuadratic, row++, 0, 1, 2);
    box->addLayout(grid);
    return m_zoneGroup;
}

void WellDialog::connectControls()
{
    // Buttons with no member are found by the name ControlName gives their id, so each must have
    // been made with that id before this runs.
    auto button = [this](int id) { return findChild<QPushButton*>(ControlName(id)); };
    connect(m_wells->combo(), &QComboBox::activated, this, &WellDialog::wellChosen);
    // A typed well name takes a Quiet read and a refill, not wellChosen, so no Strict check can
    // stop it.
    watchTyping(m_wells->combo(), m_nameTyped, [this] {
        readPanel(PanelRead::Quiet);
        fillPanel();
    });
    connect(m_wells, &CurveSelector::stepped, this, &WellDialog::stepWell);
    connect(m_wells, &CurveSelector::newPressed, this, &WellDialog::newWell);
    connect(m_model, &QComboBox::activated, this, &WellDialog::modelChosen);
    connect(m_reservoir, &QComboBox::activated, this, &WellDialog::reservoirChosen);
    connect(m_nextNodeInlet, &QCheckBox::clicked, this, &WellDialog::nextNodeInletClicked);
    connect(m_curves->combo(), &QComboBox::activated, this, &WellDialog::curveChosen);
    // A typed curve key is read leniently before the refill.
    watchTyping(m_curves->combo(), m_keyTyped, [this] {
        readPanel(PanelRead::Lenient);
        fillPanel();
    });
    connect(m_curves, &CurveSelector::stepped, this, &WellDialog::stepCurve);
    connect(m_curves, &CurveSelector::newPressed, this, &WellDialog::newCurve);
    connect(m_zoneList, &QListWidget::itemSelectionChanged, this, &WellDialog::zonesChanged);
    connect(m_iprZone, &QComboBox::activated, this, &WellDialog::iprZoneChosen);
    connect(m_import, &QPushButton::clicked, this, &WellDialog::importCurves);
    connect(button(Export), &QPushButton::clicked, this, &WellDialog::exportCurves);
    connect(button(VfpBrowse), &QPushButton::clicked, this, &WellDialog::browseVfpFile);
    connect(button(WellDialogId::DeleteWell), &QPushButton::clicked, this, &WellDialog::deleteWell);
    connect(button(DeleteCurve), &QPushButton::clicked, this, &WellDialog::deleteCurve);
    connect(button(MatchPoints), &QPushButton::clicked, this, &WellDialog::openWellTest);
    connect(button(Capital), &QPushButton::clicked, this, &WellDialog::openCapital);
    connect(button(RateDecline), &QPushButton::clicked, this, &WellDialog::openDecline);
    connect(button(Update), &QPushButton::clicked, this, &WellDialog::updateClicked);
    connect(button(Apply), &QPushButton::clicked, this, &WellDialog::apply);
    connect(button(kHelpId), &QPushButton::clicked, this, &WellDialog::helpClicked);
    connect(button(TubingHelp), &QPushButton::clicked, this, &WellDialog::tubingHelpClicked);
    connect(m_plot, &CurvePlot::pressed, this, &WellDialog::plotPressed);
    connect(m_plot, &CurvePlot::dropped, this, &WellDialog::pointDropped);
    connect(m_plot, &CurvePlot::hovered, this, &WellDialog::plotHovered);
}

// ---- Apply, OK and Cancel ---------------------------------------------------------------------------

void WellDialog::readForApply()
{
    // A lenient read stores what it can, and the refill then shows the model as it now stands.
    readPanel(PanelRead::Lenient);
    fillPanel();
}

bool WellDialog::storeForOk()
{
    // OK is refused while any value fails the strict read.
    if (!readPanel(PanelRead::Strict))
        return false;
    // Once stored, the freed lift tables need no restoring, so the list is emptied.
    m_vfpReloaded.clear();
    return true;
}

// Only the lift tables of the wells in m_vfpReloaded are put back here.
void WellDialog::restoreOnCancel() { restoreVfpTables(); }

// ---- commands -----------------------------------------------------------------------------------

void WellDialog::wellChosen(int index)
{
    // A refused value keeps the old well current.
    if (!readPanel(PanelRead::Strict)) {
        fillPanel();  // the selection goes back to the well that was refused
        return;
    }
    // An index not in use leaves the current well as it was. The refill still runs, so the combo
    // shows the current well again.
    if (IsWellInUse(index)) {
        g_CurrentWell = index;
        g_CurrentWellCurve = 0;
        m_zone = 0;
    }
    fillPanel();
    postApply();
}

void WellDialog::stepWell(int delta)
{
    if (!readPanel(PanelRead::Strict))
        return;
    // Capped at kMaxWells. With no wells there is nothing to step to.
    const int count = std::min(g_WellCount, kMaxWells);
    if (count <= 0)
        return;
    // Wraps both ways. With 5 wells, stepping back from 0 gives ((0 − 1) % 5 + 5) % 5 = 4, and
    // stepping forward from 4 gives 0. Adding count keeps C++'s negative remainder from going
    // below zero.
    g_CurrentWell = ((g_CurrentWell + delta) % count + count) % count;
    // The curve index stays if the new well has that many curves; otherwise it is cut to the
    // well's last curve, or to 0 when there are none.
    g_CurrentWellCurve = std::clamp(g_CurrentWellCurve, 0, std::max(CurveCount(g_CurrentWell) - 1, 0));
    m_zone = 0;
    fillPanel();
    postApply();
}

void WellDialog::newWell()
{
    if (!readPanel(PanelRead::Strict))
        return;
    const int added = AddWell();
    // A negative index means no well was added, and nothing else changes.
    if (added < 0)
        return;
    g_CurrentWell = added;
    g_CurrentWellCurve = 0;
    m_zone = 0;
    MarkProjectEdited();
    fillPanel();
    postApply();
}

void WellDialog::modelChosen(int index)
{
    // The old model's boxes go into the well before ChooseWellModel switches it, and the refill
    // then shows the new model's fields.
    readPanel(PanelRead::Quiet);
    ChooseWellModel(g_CurrentWell, index);
    fillPanel();
}

// Only postApply runs here; the combo's index is not read.
void WellDialog::reservoirChosen(int) { postApply(); }

void WellDialog::nextNodeInletClicked(bool checked)
{
    const int well = g_CurrentWell;
    if (!IsWellInUse(well))
        return;
    // The returned pressure is shown only when the box comes back, that is, when unchecked.
    const float pressure = ChooseNextNodeInlet(well, checked);
    if (checked)
        m_wellheadPressure->showText("N/A");
    else
        m_wellheadPressure->showValue(pressure, WellheadPressureSpec(pressure));
    // The box takes no input while the next node's inlet sets the wellhead pressure.
    m_wellheadPressure->setEnabled(!checked);
    postApply();
}

void WellDialog::curveChosen(int index)
{
    readPanel(PanelRead::Lenient);
    // An index outside the well's curves leaves the current curve unchanged.
    if (IsWellInUse(g_CurrentWell) && index >= 0 && index < CurveCount(g_CurrentWell))
        g_CurrentWellCurve = index;
    fillPanel();
    postApply();
}

void WellDialog::stepCurve(int delta)
{
    readPanel(PanelRead::Lenient);
    const int curve = g_CurrentWellCurve + delta;
    // Curves don't wrap the way wells do: a step past the first or last curve leaves it where it
    // was.
    if (IsWellInUse(g_CurrentWell) && curve >= 0 && curve < CurveCount(g_CurrentWell))
        g_CurrentWellCurve = curve;
    fillPanel();
    postApply();
}

void WellDialog::newCurve()
{
    readPanel(PanelRead::Lenient);
    // A negative index means no curve was added, and the panel is then not refilled.
    const int added = AddWellCurve(g_CurrentWell);
    if (added < 0)
        return;
    g_CurrentWellCurve = added;
    fillPanel();
    postApply();
}

void WellDialog::zonesChanged()
{
    // m_filling stops this from reacting to selection changes that the panel makes while filling
    // the list.
    if (m_filling || m_closed || !IsWellInUse(g_CurrentWell))
        return;
    // Too many zones stay selected as the user left them, for OK to refuse them with its message.
    if (m_zoneList->selectedItems().size() > kMaxFlowingZones)
        return;
    readPanel(PanelRead::Quiet);
    // The zone under the caret becomes the one whose parameters show, when it is connected.
    const int caret = m_zoneList->currentRow();
    const WellCompletion& completion = g_WellBlock->completion[g_CurrentWell];
    // completion.zone holds the list rows of the connected zones, and the position of the caret's
    // row in it becomes m_zone. Zones {3, 5} with the caret on row 5 give m_zone 1; a caret on an
    // unconnected row leaves m_zone as it was.
    const auto at = std::find(std::begin(completion.zone), std::end(completion.zone), caret);
    if (caret >= 0 && at != std::end(completion.zone))
        m_zone = static_cast<int>(at - std::begin(completion.zone));
    // The lists are rebuilt from the well, and the IPR fields are shown for m_zone.
    fillZoneLists(g_CurrentWell);
    showIprFields(g_CurrentWell);
}

void WellDialog::iprZoneChosen(int index)
{
    readPanel(PanelRead::Quiet);
    // No selection (index −1) counts as the first zone.
    m_zone = std::max(index, 0);
    showIprFields(g_CurrentWell);
}

void WellDialog::importCurves()
{
    readPanel(PanelRead::Lenient);
    const int well = g_CurrentWell;
    if (!IsWellInUse(well))
        return;
    const std::optional<std::string> path = ChooseFile(
        false,
        {"Open Deliverability Import File",
         "*.rpt",
         {{"OpenFlow Report (*.rpt)", "*.rpt"}, {"OpenFlow KWD Dump (*.pro)", "*.pro"}, {"All Files (*.*)", "*.*"}}});
    if (!path)
        return;
    // Anything but Imported returns before the refill and postApply.
    if (ImportSensitivityCurves(well, *path) != SensitivityImport::Imported)
        return;
    // Imported curves are ordered, and the first one is shown.
    OrderImportedCurves(well);
    g_CurrentWellCurve = 0;
    fillPanel();
    postApply();
}

void WellDialog::exportCurves() { ExportWellDeliverability(); }

void WellDialog::browseVfpFile()
{
    readPanel(PanelRead::Lenient);
    const int well = g_CurrentWell;
    if (!IsWellInUse(well))
        return;
    const std::optional<std::string> path =
        ChooseFile(false, {"Select VIP FORMAT VFP File", g_WellVfpFileNames[well], {{"All Files (*.*)", "*.*"}}});
    if (!path)
        return;
    // A file in the project's folder, or below it, is kept by its name relative to the project.
    std::string name = *path;
    const std::string folder = ProjectFolder();
    // A prefix match on the text: with the folder /data/proj/, /data/proj/vfp/a.vfp is kept as
    // vfp/a.vfp, and a file elsewhere keeps its full path.
    if (!folder.empty() && name.compare(0, folder.size(), folder) == 0)
        name = name.substr(folder.size());
    m_vfpFile->setText(ShownText(name));
    // The old table is freed, and the well is noted so Cancel can put it back.
    FreeWellVfpTable(well);
    m_vfpReloaded.insert(well);
    g_WellVfpFileNames[well].clear();  // read again from the box
    readPanel(PanelRead::Lenient);
    fillPanel();
}

void WellDialog::deleteWell()
{
    g_DeleteKind = DeleteKindWell;
    // The well and the count before the delete bound the wells whose tables move down.
    const int deleted = g_CurrentWell, count = g_WellCount;
    if (!::DeleteWell(1))
        return;
    // Cancel puts the blocks back but not the lift tables, which moved down with their wells.
    for (int well = std::max(deleted, 0); well < count; ++well)
        m_vfpReloaded.insert(well);
    RefreshDisplays(AppView::All);
    // The current well is kept within the shorter list, and is 0 when none remain.
    g_CurrentWell = std::clamp(g_CurrentWell, 0, std::max(g_WellCount - 1, 0));
    g_CurrentWellCurve = std::clamp(g_CurrentWellCurve, 0, std::max(CurveCount(g_CurrentWell) - 1, 0));
    m_zone = 0;
    m_listedWell = -1;  // the wells after the deleted one moved down
    g_NetworkChanged = 1;
    MarkProjectEdited();
    fillPanel();
    postApply();
}

void WellDialog::deleteCurve()
{
    // Nothing happens when no curve is selected or when the curve combo is hidden for this model.
    if (m_curves->combo()->currentIndex() < 0 || !m_curves->combo()->isVisible())
        return;
    const std::string question = "Delete Curve " + ModelText(m_curves->combo()->currentText()) + "?";
    // Only an OK answer deletes the curve.
    if (ShowMessageBox(question, "Delete Curve", BoxOkCancel) != AnswerOk)
        return;
    DeleteWellCurve();
    // The curve is kept within the well's remaining curves, and is 0 when none are left.
    g_CurrentWellCurve = std::clamp(g_CurrentWellCurve, 0, std::max(CurveCount(g_CurrentWell) - 1, 0));
    fillPanel();
    postApply();
}

void WellDialog::openWellTest()
{
    // The rows are stored and shown before the test dialog reads the curves.
    readPanel(PanelRead::Lenient);
    fillPanel();
    // Each merged test shows at once: the panel is filled from the curves before Apply reads it.
    WellTestDialog dialog(this, [this] {
        fillPanel();
        postApply();
    });
    dialog.exec();
    // postApply runs once more after the test dialog closes, whatever it ended with.
    postApply();
}

void WellDialog::openCapital()
{
    // The panel is stored first, so the sub-dialog works on the values now in the boxes. postApply
    // follows whatever the sub-dialog's result.
    readPanel(PanelRead::Lenient);
    CapitalDialog dialog(this);
    dialog.exec();
    postApply();
}

void WellDialog::openDecline()
{
    // Same order as for Capital: store, open modally, then postApply.
    readPanel(PanelRead::Lenient);
    DeclineDialog dialog(this);
    dialog.exec();
    postApply();
}

// Stores with the strict checks and leaves the panel as it is, without a refill.
void WellDialog::updateClicked() { readPanel(PanelRead::Strict); }

void WellDialog::helpClicked() { Ui().showHelpTopic(HelpTopic::WellPanel); }

void WellDialog::tubingHelpClicked() { Ui().showHelpTopic(HelpTopic::StartPage); }

// ---- the plot -----------------------------------------------------------------------------------

void WellDialog::plotPressed(QPoint at)
{
    const int well = g_CurrentWell;
    if (!IsWellInUse(well))
        return;
    const int model = g_WellBlock->deliverabilityModel[well];
    // Only the deliverability-data and rate-over-time models take presses on the plot.
    if (model != WellUseDelivData && model != WellUseStreamData)
        return;
    // What the rows hold goes in first, so the plot works on the curves as they now stand.
    const bool merge = m_plot->pressModifiers().testFlag(Qt::ControlModifier);
    readPanel(PanelRead::Lenient);
    fillPanel();
    // A plot with no scale yet has no mapping from pixels to values, so the press is dropped.
    if (!m_plot->scaled())
        return;
    const QPointF value = m_plot->valueAt(at);
    const PlotRanges& r = m_plot->ranges();
    // Inside the plotted ranges, with the bounds included.
    const bool inside = value.x() >= r.xMin && value.x() <= r.xMax && value.y() >= r.yMin && value.y() <= r.yMax;
    if (model == WellUseStreamData) {
        if (!inside)
            return;
        // A rate-over-time model adds a row at the pressed time and rate; a full table is refused
        // with a capacity message.
        if (!AppendRateTimeRow(well, static_cast<float>(value.x()), static_cast<float>(value.y()))) {
            RefuseAtCapacity("rate-table rows", kRateTableGridRows);
            return;
        }
        Ui().showToolbarText(FormatText("% 6.3f % 6.1f", value.x(), value.y()));
        fillPanel();
        postApply();
        return;
    }
    // A Ctrl press on the curves merges a well test at the pressed x and y. It is keyed to the
    // current curve's psep value, or to 0 when the well has no such curve.
    if (merge) {
        if (!inside)
            return;
        const int curve = g_CurrentWellCurve;
        const double key = curve < CurveCount(well) ? g_WellCurveHead->psep[well][curve] : 0.0;
        MergeWellTest(well, value.x(), key, value.y(), kWellTestKeyTolerance);
        fillPanel();
        postApply();
        return;
    }
    // A plain press picks the point under the cursor, makes it current and starts dragging it;
    // pointDropped finishes the move.
    const std::optional<CurvePointHit> hit = m_plot->hitPoint(at);
    if (!hit)
        return;
    g_CurrentWellCurve = hit->curve;
    g_CurrentPoint = hit->point;
    fillPanel();
    m_plot->beginDrag(*hit);
}

void WellDialog::pointDropped(int curve, int point, QPointF value)
{
    // A move the model refuses leaves the current curve and point as they were.
    if (!MoveWellCurvePoint(g_CurrentWell, curve, point, static_cast<float>(value.x()), static_cast<float>(value.y())))
        return;
    g_CurrentWellCurve = curve;
    g_CurrentPoint = point;
    fillPanel();
    postApply();
}

void WellDialog::plotHovered(bool inside, QPointF value)
{
    if (!inside || !IsWellInUse(g_CurrentWell))
        return;
    // Echoes the cursor in the axes' units: rate and pressure for deliverability data, time and
    // rate for a rate table, and a fixed caption for C and N.
    switch (g_WellBlock->deliverabilityModel[g_CurrentWell]) {
    case WellUseDelivData: Ui().showToolbarText(FormatText("q% 7.2f p% 6.1f", value.x(), value.y())); break;
    case WellUseStreamData: Ui().showToolbarText(FormatText("t% 7.2f q% 6.1f", value.x(), value.y())); break;
    case WellUseCnData: Ui().showToolbarText("Back Pressr Plot"); break;
    default: break;
    }
}

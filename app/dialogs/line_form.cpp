/*
 * Builds the controls shared by the pipeline and jumper dialogs and moves a LineData into and out
 * of them. The form creates a flow-equation group with five radios and a correlation list, a grid
 * of seven line boxes, and, when asked for ranges, outlet-pressure and rate Minimum/Step/Maximum
 * groups. showEquation and equationChosen keep the chosen equation code and stored correlation in
 * m_equation and m_correlation, which readLine later writes into the record. readLine starts from
 * a record it is given, so fields the form does not show keep their values. DownstreamName is a
 * free helper that gives the name of the node a node flows to.
 */
#include "app/dialogs/line_form.h"

#include "app/dialogs/dialog_controls.h"
#include "engine/equipment/equipment_entry.h"
#include "engine/equipment/pipeline_match.h"
#include "engine/pipelines/pipeline_equations.h"
#include "model/store/data_store.h"
#include "model/store/field_ranges.h"
#include "model/util/text_utils.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

// The pipeline shows its inside diameter and roughness with the jumper's decimals: a line of
// 8.071 in with a roughness of 0.0006 in reads as such, not as 8 and 0.001. The number in parallel
// and the rates (MMscf/d) take two decimals; a box left as shown still reads back every digit.
const LineFormats kPipelineFormats{6.2, 7.3, 6.0, 6.6, 6.0, 6.0, 7.2, 7.1, 6.3};
// Applied in showLine field by field, through the LineFormats member names.
const LineFormats kJumperFormats{7.1, 7.3, 6.0, 6.6, 6.0, 6.0, 8.3, 6.1, 6.3};

namespace {

using namespace LineFormId;

// Indexed by equation code minus 1. The doubled & shows as one ampersand in a Qt label, since a
// single & marks a shortcut key.
constexpr const char* kEquationNames[] = {"Panhandle A", "Panhandle B", "AGA", "Cullendar && Smith", "3 Phase"};

// Only the two Panhandle equations use the roughness box for an efficiency.
bool UsesEfficiency(int equation) { return equation == PipelinePanhandleA || equation == PipelinePanhandleB; }

const char* RoughnessCaption(int equation)
{
    // The roughness is kept in inches, as the friction factors take it.
    return UsesEfficiency(equation) ? "Efficiency .7 to .92" : "Roughness (in)";
}

}  // namespace

// With ranges false no range groups are made. m_outletRange then stays unset, and showLine and
// readLine skip the range boxes.
LineForm::LineForm(QWidget* dialog, const LineFormats& formats, bool jumper, bool ranges)
    : QObject(dialog), m_formats(formats), m_jumper(jumper)
{
    m_equations = new QGroupBox("Flow equation", dialog);
    auto* radios = new QVBoxLayout(m_equations);
    // Codes run from 1 to 5: radio code - 1 gets id FirstEquationRadio + code.
    for (int code = 1; code <= 5; ++code) {
        m_radios[code - 1] = Named(new QRadioButton(kEquationNames[code - 1], m_equations), FirstEquationRadio + code);
        radios->addWidget(m_radios[code - 1]);
        // A user click goes through equationChosen, the same path showEquation uses.
        connect(m_radios[code - 1], &QRadioButton::clicked, this, [this, code] { equationChosen(code); });
    }
    m_correlations = Named(new QComboBox(m_equations), Correlation);
    for (int i = 0; i < CorrelationListSize(jumper); ++i)
        m_correlations->addItem(ShownText(CorrelationName(jumper, i)));
    // Enabled only while "3 Phase" is chosen; see equationChosen.
    m_correlations->setEnabled(false);
    radios->addWidget(m_correlations);

    m_fields = new QGridLayout;
    m_numberInParallel = new NumberBox(dialog, NumberInParallel, 12);
    m_insideDiameter = new NumberBox(dialog, InsideDiameter, 12);
    m_length = new NumberBox(dialog, Length, 12);
    m_roughnessLabel = MakeLabel(dialog, "Roughness (in)", LineFormId::RoughnessLabel);
    m_roughness = new NumberBox(dialog, Roughness, 12);
    m_elevation = new NumberBox(dialog, ElevationChange, 12);
    m_temperature = new NumberBox(dialog, Temperature, 12);
    m_gravity = new NumberBox(dialog, Gravity, 12);
    const struct {
        QWidget* label;
        NumberBox* box;
        EquipmentField field;
    } rows[] = {
        {MakeLabel(dialog, "# in parallel (1.0 = 1 line)"), m_numberInParallel, EquipmentField::InParallel},
        {MakeLabel(dialog, "Pipe ID (in)"), m_insideDiameter, EquipmentField::InsideDiameter},
        {MakeLabel(dialog, "Length (ft Measured Distance)"), m_length, EquipmentField::Length},
        {MakeLabel(dialog, "Net Elevation Change (ft + = up)"), m_elevation, EquipmentField::ElevationChange},
        {m_roughnessLabel, m_roughness, EquipmentField::Roughness},
        {MakeLabel(dialog, "Average Temperature (deg f)"), m_temperature, EquipmentField::Temperature},
        {MakeLabel(dialog, "Gas Specific Gravity (1 = air)"), m_gravity, EquipmentField::GasGravity},
    };
    int row = 0;
    for (const auto& r : rows) {
        // Named by the label beside it, which the roughness's changes with the flow equation.
        r.box->setField({}, EquipmentFieldRange(r.field));
        m_fields->addWidget(r.label, row, 0);
        m_fields->addWidget(r.box, row++, 1);
    }
    // A form without ranges ends here, so m_outlet and m_rate are never filled.
    if (!ranges)
        return;
    // Each box of a Minimum / Step / Maximum group is named by the group's title and its column.
    auto makeRange = [&](const char* title, NumberBox* boxes[3], int firstId, EquipmentField field) {
        auto* group = new QGroupBox(title, dialog);
        auto* grid = new QGridLayout(group);
        const char* labels[] = {"Minimum", "Step", "Maximum"};
        for (int i = 0; i < 3; ++i) {
            // Minimum, Step and Maximum get ids firstId, firstId + 1 and firstId + 2.
            boxes[i] = new NumberBox(group, firstId + i, 12);
            boxes[i]->setField(QStringLiteral("%1, %2").arg(QString::fromLatin1(title), QString::fromLatin1(labels[i])),
                               EquipmentFieldRange(field));
            grid->addWidget(MakeLabel(group, labels[i]), 0, i);
            grid->addWidget(boxes[i], 1, i);
        }
        return group;
    };
    m_outletRange = makeRange("Outlet Pressures (psig)", m_outlet, OutletMin, EquipmentField::TablePressure);
    m_rateRange = makeRange("Gas Rates (MM/D)", m_rate, RateMin, EquipmentField::TableRate);
}

// Maps a MatchParameter to its box; any other value gives nullptr.
NumberBox* LineForm::parameterBox(int parameter) const
{
    switch (static_cast<MatchParameter>(parameter)) {
    case MatchParameter::LinesInParallel: return m_numberInParallel;
    case MatchParameter::InsideDiameter: return m_insideDiameter;
    case MatchParameter::Length: return m_length;
    case MatchParameter::ElevationChange: return m_elevation;
    case MatchParameter::EfficiencyOrRoughness: return m_roughness;
    case MatchParameter::Temperature: return m_temperature;
    case MatchParameter::Gravity: return m_gravity;
    }
    return nullptr;
}

void LineForm::showLine(const LineData& line)
{
    const LineFormats& f = m_formats;
    m_numberInParallel->showValue(line.numberInParallel, f.numberInParallel);
    m_insideDiameter->showValue(line.insideDiameter, f.insideDiameter);
    m_length->showValue(line.length, f.length);
    m_roughness->showValue(line.roughness, f.roughness);
    m_elevation->showValue(line.elevationChange, f.elevation);
    m_temperature->showValue(line.averageTemperature, f.temperature);
    m_gravity->showValue(line.gasGravity, f.gravity);
    if (m_outletRange) {
        m_outlet[0]->showValue(line.outletPressureMin, f.pressure);
        m_outlet[1]->showValue(line.outletPressureStep, f.pressure);
        m_outlet[2]->showValue(line.outletPressureMax, f.pressure);
        m_rate[0]->showValue(line.rateMin, f.rate);
        m_rate[1]->showValue(line.rateStep, f.rate);
        m_rate[2]->showValue(line.rateMax, f.rate);
    }
}

// m_correlation is set before equationChosen because that method reads it for "3 Phase". Clearing
// the list's selection first means that for any other equation readLine keeps the record's
// correlation. The code from DialogFlowEquation must be 1 to 5, since equationChosen indexes
// m_radios with code - 1.
void LineForm::showEquation(int code, int correlation)
{
    m_correlation = correlation;
    m_correlations->setCurrentIndex(-1);
    equationChosen(DialogFlowEquation(code));
}

void LineForm::equationChosen(int code)
{
    m_equation = code;
    m_radios[code - 1]->setChecked(true);
    m_roughnessLabel->setText(RoughnessCaption(code));
    const bool threePhase = code == PipelineThreePhase;
    // Each time "3 Phase" is chosen, the list is set back to the position of m_correlation, so a
    // list choice made before switching away does not survive the switch back.
    if (threePhase)
        m_correlations->setCurrentIndex(CorrelationListPosition(m_jumper, m_correlation));
    m_correlations->setEnabled(threePhase);
}

// Takes the record by value and overwrites only the fields the form shows.
LineData LineForm::readLine(LineData line) const
{
    auto value = [](const NumberBox* box) { return static_cast<float>(box->value()); };
    line.flowEquation = m_equation;
    // The correlation belongs to "3 Phase" only: another equation keeps the stored code.
    if (m_equation == PipelineThreePhase && m_correlations->currentIndex() >= 0)
        line.twoPhaseCorrelation = kFirstCorrelationCode + m_correlations->currentIndex();
    line.numberInParallel = value(m_numberInParallel);
    line.insideDiameter = value(m_insideDiameter);
    line.length = value(m_length);
    line.roughness = value(m_roughness);
    line.elevationChange = value(m_elevation);
    line.averageTemperature = value(m_temperature);
    line.gasGravity = value(m_gravity);
    // The range fields are written only when the form was built with ranges.
    if (m_outletRange) {
        line.outletPressureMin = value(m_outlet[0]);
        line.outletPressureStep = value(m_outlet[1]);
        line.outletPressureMax = value(m_outlet[2]);
        line.rateMin = value(m_rate[0]);
        line.rateStep = value(m_rate[1]);
        line.rateMax = value(m_rate[2]);
    }
    return line;
}

// Gives an empty name when the node, or the node it flows to, is not in use.
std::string DownstreamName(int level, int node)
{
    if (!IsNodeInUse(level, node))
        return {};
    const NodeBlock& b = *g_NodeBlocks[level];
    const int toLevel = b.flowToLevel[node], toNode = b.flowToNode[node];
    if (!IsNodeInUse(toLevel, toNode))
        return {};
    return std::string(FieldText(g_NodeBlocks[toLevel]->name[toNode]));
}

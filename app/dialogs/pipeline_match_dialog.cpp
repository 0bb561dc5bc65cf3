/*
 * Builds the matching dialog and runs its tune, predict, reset and OK actions on m_line, a working
 * copy of the pipeline defaults taken at construction. The data goes one way each time: readFields
 * copies the LineForm into m_line and the four match point boxes into the global g_MatchPoint,
 * then the solver or the predictor runs on them, and the form and the two result boxes are redrawn
 * from m_line and the result. OK merges only the seven match parameters of m_line into a fresh
 * copy of the defaults and stores that copy.
 */
#include "app/dialogs/pipeline_match_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/help_topics.h"
#include "app/dialogs/line_form.h"
#include "engine/equipment/pipeline_match.h"
#include "model/store/data_store.h"
#include "model/store/equipment_defaults.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace PipelineMatchId;

// Count of tunable parameters: one "!" button per row, and p in 0..6 is cast straight to
// MatchParameter in tune and accept, so it must match that enum's order.
constexpr int kParameterCount = 7;
// Shown in the predicted and error boxes while there is no converged result.
constexpr const char* kNotApplicable = "N/A";
// Shown in the result boxes after Reset Defaults, so that old results are not read against the new
// line.
constexpr const char* kReset = "Reset";

const LineFormats kMatchFormats{7.9, 7.9, 8.0, 8.6, 8.1, 8.1, 9.8, 8.1, 7.9};
// Formats follow the width.decimals pattern of showValue; for example, 9.8 shows the rate with
// eight decimals.
constexpr double kRateFormat = 9.8;
constexpr double kPressureFormat = 8.1;
constexpr double kYieldFormat = 8.2;
constexpr double kErrorFormat = 8.2;

}  // namespace

PipelineMatchDialog::PipelineMatchDialog(QWidget* parent, int level, int node)
    : QDialog(parent), m_line(LineDataOf(g_PipelineDefaults))
{
    setObjectName("PIPELINEMATCH");
    setWindowTitle("Pipeline Matching Utility");
    auto* whole = new QVBoxLayout(this);
    auto* header = new QGridLayout;
    // The header shows an empty name when (level, node) is no node slot.
    const std::string name = IsNodeSlot(level, node) ? std::string(FieldText(g_NodeBlocks[level]->name[node])) : "";
    header->addWidget(MakeLabel(this, "Name"), 0, 0);
    header->addWidget(MakeLabel(this, name, NodeName), 0, 1);
    header->addWidget(MakeLabel(this, "Runs To"), 1, 0);
    header->addWidget(MakeLabel(this, DownstreamName(level, node), RunsTo), 1, 1);
    header->setColumnStretch(1, 1);
    whole->addLayout(header);

    // Each parameter's box with its "!" button beside it.
    m_form = new LineForm(this, kMatchFormats, false, false);
    // Button p goes in row p, column 2, of the form's own field grid, so parameter p must sit on
    // row p. The lambda captures p by value so that each button tunes its own parameter.
    for (int p = 0; p < kParameterCount; ++p) {
        auto* button = MakeButton(this, "!", FirstTuneButton + p);
        button->setMaximumWidth(28);
        button->setToolTip("Tune this parameter to the match point");
        m_form->fields()->addWidget(button, p, 2);
        connect(button, &QPushButton::clicked, this, [this, p] { tune(p); });
    }
    auto* body = new QHBoxLayout;
    body->addLayout(m_form->fields());
    body->addSpacing(12);
    body->addWidget(m_form->equations(), 0, Qt::AlignTop);
    whole->addLayout(body);

    auto* point = new QGroupBox("Match point", this);
    auto* pointGrid = new QGridLayout(point);
    m_rate = new NumberBox(point, Rate, 12);
    m_measuredInlet = new NumberBox(point, MeasuredInlet, 12);
    m_outlet = new NumberBox(point, Outlet, 12);
    m_yield = new NumberBox(point, Yield, 12);
    const std::pair<const char*, NumberBox*> boxes[] = {{"Rate (MM/D)", m_rate},
                                                        {"prs In (psi)", m_measuredInlet},
                                                        {"prs out (psi)", m_outlet},
                                                        {"Yield (bbl/mm)", m_yield}};
    // Labels fill row 0 and their boxes fill row 1, one column per match point value.
    for (int i = 0; i < 4; ++i) {
        boxes[i].second->setField(QString::fromLatin1(boxes[i].first), TableCellBox());
        pointGrid->addWidget(MakeLabel(point, boxes[i].first), 0, i);
        pointGrid->addWidget(boxes[i].second, 1, i);
    }
    auto* predictButton = MakeButton(point, "Predicted Pres In ", Predict);
    m_predicted = new NumberBox(point, Predicted, 12);
    m_error = new NumberBox(point, Error, 12);
    m_predicted->setField(QStringLiteral("Predicted Pres In"), TableCellBox());
    m_error->setField(QStringLiteral("Error (%)"), TableCellBox());
    // Predicted inlet and error are outputs of predict and tune only, so the user cannot type into
    // them.
    m_predicted->setReadOnly(true);
    m_error->setReadOnly(true);
    pointGrid->addWidget(predictButton, 2, 0);
    pointGrid->addWidget(m_predicted, 2, 1);
    pointGrid->addWidget(MakeLabel(point, "Error (%)"), 2, 2, Qt::AlignRight);
    pointGrid->addWidget(m_error, 2, 3);
    whole->addWidget(point);

    auto* resetButton = MakeButton(this, "Reset Defaults", ResetDefaults);
    const StandardButtons standard = MakeStandardButtons(this, true);
    whole->addLayout(StandardButtonRow(standard, {resetButton}));
    connect(predictButton, &QPushButton::clicked, this, &PipelineMatchDialog::predict);
    connect(resetButton, &QPushButton::clicked, this, &PipelineMatchDialog::resetDefaults);
    connect(standard.help, &QPushButton::clicked, this, [] { Ui().showHelpTopic(HelpTopic::StartPage); });

    // The line and equation start from the defaults copy. The match point comes from the global,
    // so values typed at an earlier opening come back.
    m_form->showLine(m_line);
    m_form->showEquation(m_line.flowEquation, m_line.twoPhaseCorrelation);
    m_rate->showValue(g_MatchPoint.rate, kRateFormat);
    m_measuredInlet->showValue(g_MatchPoint.measuredInlet, kPressureFormat);
    m_outlet->showValue(g_MatchPoint.outlet, kPressureFormat);
    m_yield->showValue(g_MatchPoint.liquidYield, kYieldFormat);
    showNoResults(kNotApplicable);
}

// g_MatchPoint is written here, before any solve, so the typed match point stays even if the
// dialog is later cancelled. Values are narrowed to float.
void PipelineMatchDialog::readFields()
{
    m_line = m_form->readLine(m_line);
    g_MatchPoint.rate = static_cast<float>(m_rate->value());
    g_MatchPoint.measuredInlet = static_cast<float>(m_measuredInlet->value());
    g_MatchPoint.outlet = static_cast<float>(m_outlet->value());
    g_MatchPoint.liquidYield = static_cast<float>(m_yield->value());
}

void PipelineMatchDialog::showResults(const MatchResult& result)
{
    m_predicted->showValue(result.predictedInlet, kPressureFormat);
    m_error->showValue(result.errorPercent, kErrorFormat);
}

void PipelineMatchDialog::showNoResults(const char* text)
{
    m_predicted->showText(text);
    m_error->showText(text);
}

// parameter is the button's row index, from 0 to 6.
void PipelineMatchDialog::tune(int parameter)
{
    readFields();
    // The form is redrawn from m_line as the solver left it, whether or not the search converged.
    const MatchResult result = PipelineMatchSolver(m_line, g_MatchPoint, static_cast<MatchParameter>(parameter));
    // A failed search leaves the line as it started.
    m_form->showLine(m_line);
    // Only a converged search shows a predicted inlet and error. Any other status resets both to
    // N/A and reports the failure.
    if (result.status == MatchStatus::Converged) {
        showResults(result);
    } else {
        showNoResults(kNotApplicable);
        ShowMatchFailure(result);
    }
}

void PipelineMatchDialog::predict()
{
    readFields();
    // Computes the inlet pressure that the current line gives at the match point, with no
    // parameter tuned.
    const MatchResult result = PredictMatchPoint(m_line, g_MatchPoint);
    m_form->showLine(m_line);
    if (result.status != MatchStatus::Converged) {
        showNoResults(kNotApplicable);
        ShowMatchFailure(result);
        return;
    }
    showResults(result);
}

// Only the form shows the defaults. m_line takes them at the next readFields, which runs in tune,
// predict or OK.
void PipelineMatchDialog::resetDefaults()
{
    m_form->showLine(LineDataOf(g_PipelineDefaults));
    showNoResults(kReset);
}

void PipelineMatchDialog::accept()
{
    readFields();
    // Only the seven tunable parameters go back; the equation stays the pipeline dialog's.
    LineData defaults = LineDataOf(g_PipelineDefaults);
    for (int p = 0; p < kParameterCount; ++p) {
        const auto parameter = static_cast<MatchParameter>(p);
        SetMatchParameterValue(defaults, parameter, MatchParameterValue(m_line, parameter));
    }
    // The merged copy goes back into g_PipelineDefaults before the dialog closes with accept.
    StoreLineData(defaults, g_PipelineDefaults);
    QDialog::accept();
}

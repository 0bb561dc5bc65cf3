/*
 * Two dialogs edit the line equipment of the node being edited: a pipeline and a jumper. Each
 * builds a shared LineForm, with its fields beside its equations and the range boxes below. Each
 * constructor makes sure the node has a record of its kind and builds the whole layout. Only then
 * does it fill the form, or it disables the dialog when no record exists. On OK, accept re-checks
 * that the node's record is still of its kind, reads the form over the stored line, and closes
 * only when the store call succeeds. The pipeline dialog can also pass its current values to
 * PipelineMatchDialog through g_PipelineDefaults.
 */
#include "dialogs/line_dialogs.h"

#include "app/views/node_picker_widgets.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/help_topics.h"
#include "dialogs/line_form.h"
#include "dialogs/pipeline_match_dialog.h"
#include "engine/equipment/equipment_entry.h"
#include "engine/equipment/node_records.h"
#include "engine/pipelines/pipeline_equations.h"
#include "model/edit/line_loop_entry.h"
#include "model/store/data_store.h"
#include "model/store/equipment_defaults.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace LineDialogId;

// Empty when (level, node) is not a node slot, so a header can still be built for a bad selection.
std::string NodeNameText(int level, int node)
{
    return IsNodeSlot(level, node) ? std::string(FieldText(g_NodeBlocks[level]->name[node])) : std::string();
}

// The record of the node's line, made with the defaults when the node has none of `kind`; `made`
// says whether it was.
NodeTypeData* LineRecord(int level, int node, int kind, bool& made)
{
    // Read before EnsureNodeRecord runs, so it reflects the kind the node had on entry; an invalid
    // slot gives false.
    made = IsNodeSlot(level, node) && g_NodeBlocks[level]->recordKind[node] != kind;
    return EnsureNodeRecord(level, node, kind);
}

// The top of both dialogs: the node's name and where it runs to.
QGridLayout* HeaderRows(QDialog* dialog, int level, int node, const char* runsToLabel, QWidget* runsTo)
{
    // Row 0 holds the bold name and row 1 the caller's target widget; only column 1 stretches. The
    // jumper adds a row 2 to the returned grid.
    auto* header = new QGridLayout;
    auto* name = MakeLabel(dialog, NodeNameText(level, node), NodeName);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    header->addWidget(MakeLabel(dialog, "Name"), 0, 0);
    header->addWidget(name, 0, 1);
    header->addWidget(MakeLabel(dialog, runsToLabel), 1, 0);
    header->addWidget(runsTo, 1, 1);
    header->setColumnStretch(1, 1);
    return header;
}

// The form's boxes beside its equations, the ranges below.
void LayOut(QVBoxLayout* whole, LineForm* form)
{
    auto* body = new QHBoxLayout;
    body->addLayout(form->fields());
    body->addSpacing(12);
    body->addWidget(form->equations(), 0, Qt::AlignTop);
    whole->addLayout(body);
    auto* ranges = new QHBoxLayout;
    ranges->addWidget(form->outletRange());
    ranges->addWidget(form->rateRange());
    whole->addLayout(ranges);
}

// The standard row with a help button bound to helpTopic, plus `extra` when it is not null. The
// lambda captures the pointer, so the topic text must outlive the dialog.
QHBoxLayout* ButtonRow(QDialog* dialog, const char* helpTopic, QPushButton* extra)
{
    const StandardButtons standard = MakeStandardButtons(dialog, true);
    QObject::connect(standard.help, &QPushButton::clicked, dialog, [helpTopic] { Ui().showHelpTopic(helpTopic); });
    return StandardButtonRow(standard, {extra});
}

}  // namespace

// ---- pipeline -----------------------------------------------------------------------------------

PipelineDialog::PipelineDialog(QWidget* parent) : NodeEquipmentDialog(parent, "PipelineData", "Pipeline Description")
{
    bool made = false;
    const NodeTypeData* record = LineRecord(m_level, m_node, NodePipeline, made);
    m_form = new LineForm(this, kPipelineFormats, false, true);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(
        HeaderRows(this, m_level, m_node, "Runs To", MakeLabel(this, DownstreamName(m_level, m_node), RunsTo)));
    LayOut(whole, m_form);
    auto* tuneButton = MakeButton(this, "Tune Parameters to match actual Data", Tune);
    connect(tuneButton, &QPushButton::clicked, this, &PipelineDialog::tune);
    whole->addLayout(ButtonRow(this, HelpTopic::Pipeline, tuneButton));
    // The layout is complete before this check, so a node without a record gets a full but
    // disabled dialog with an empty form.
    if (!record) {
        setEnabled(false);
        return;
    }
    const LineData line = LineDataOf(record->pipeline);
    m_form->showLine(line);
    // A line made here starts from the defaults with Cullender and Smith.
    m_form->showEquation(made ? PipelineCullenderSmith : line.flowEquation, line.twoPhaseCorrelation);
}

void PipelineDialog::tune()
{
    // Unlike the constructor, this only looks the record up; with no record, tuning does nothing.
    const NodeTypeData* record = NodeRecord(m_level, m_node);
    if (!record)
        return;
    // The form's values, read over the stored pipeline as base, go into g_PipelineDefaults and not
    // into the node; the node changes only on OK. After an accepted match the form is refilled
    // from g_PipelineDefaults.
    StoreLineData(m_form->readLine(LineDataOf(record->pipeline)), g_PipelineDefaults);
    PipelineMatchDialog match(this, m_level, m_node);
    if (match.exec() == QDialog::Accepted)
        m_form->showLine(LineDataOf(g_PipelineDefaults));
}

void PipelineDialog::accept()
{
    const NodeTypeData* record = NodeRecord(m_level, m_node);
    // Returning without QDialog::accept keeps the dialog open, which also happens when the node's
    // record has become another kind since the dialog opened.
    if (!record || g_NodeBlocks[m_level]->recordKind[m_node] != NodePipeline)
        return;
    // The stored line is the base for readLine; the dialog closes only when StorePipelineEntry
    // reports success.
    if (StorePipelineEntry(m_level, m_node, m_form->readLine(LineDataOf(record->pipeline))))
        QDialog::accept();
}

// ---- jumper -------------------------------------------------------------------------------------

JumperDialog::JumperDialog(QWidget* parent) : NodeEquipmentDialog(parent, "Jumperdlg", "Jumper Description")
{
    bool made = false;
    const NodeTypeData* record = LineRecord(m_level, m_node, NodeJumper, made);
    m_form = new LineForm(this, kJumperFormats, true, true);
    m_secondary = Named(new QComboBox(this), Secondary);
    auto* whole = new QVBoxLayout(this);
    QGridLayout* header =
        HeaderRows(this, m_level, m_node, "Primary", MakeLabel(this, DownstreamName(m_level, m_node), Primary));
    header->addWidget(MakeLabel(this, "Secondary"), 2, 0);
    header->addWidget(m_secondary, 2, 1);
    whole->addLayout(header);
    LayOut(whole, m_form);
    whole->addLayout(ButtonRow(this, HelpTopic::Jumper, nullptr));
    if (!record) {
        setEnabled(false);
        return;
    }
    const JumperData& j = record->jumper;
    const LineData line = LineDataOf(j);
    m_form->showLine(line);
    m_form->showEquation(made ? PipelineCullenderSmith : line.flowEquation, line.twoPhaseCorrelation);
    // Selects the stored far end (farLevel, farNode) when the combo lists it.
    FillNodeCombo(*m_secondary, m_level, m_node, j.farLevel, j.farNode, true);
    if (m_secondary->currentIndex() < 0)
        m_secondary->setCurrentIndex(0);  // a far end that is the jumper's own node: none chosen yet
}

void JumperDialog::accept()
{
    const NodeTypeData* record = NodeRecord(m_level, m_node);
    if (!record || g_NodeBlocks[m_level]->recordKind[m_node] != NodeJumper)
        return;
    const PickedNode second = GetComboNode(*m_secondary);
    // A refused loop keeps the dialog open before anything is stored.
    if (RefuseLineLoopEntry(m_level, m_node, second.level, second.node))
        return;
    if (StoreJumperEntry(m_level, m_node, m_form->readLine(LineDataOf(record->jumper)), second.level, second.node))
        QDialog::accept();
}

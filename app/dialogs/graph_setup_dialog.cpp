#include "app/dialogs/graph_setup_dialog.h"

#include "app/charts/result_chart_window.h"
#include "app/commands.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/report_choice_form.h"
#include "app/frame_link.h"
#include "app/mdi/placed_sub_window.h"
#include "app/qt/file_dialogs.h"
#include "model/store/model_state.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"
#include "reports/plot/plot_items.h"
#include "reports/text/report_request.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

using namespace GraphSetupId;

constexpr const char* kNothingChosenCaption = "Korvane Graph Error";
constexpr const char* kNoPlotItemText = "Choose at least one plot item to draw.";

// What is missing when no item of the subject is chosen: the x axis is always the date.
std::string NoItemText(int subject)
{
    switch (subject) {
    case ReportNodes: return "Choose at least one node to draw.";
    case ReportReservoirs: return "Choose at least one reservoir to draw.";
    default: return "Choose at least one well to draw.";
    }
}
constexpr int kDialogMargin = 16;  // pixels from the frame's right edge
constexpr int kDialogTop = 60;     // pixels below the frame's top: under the menu and toolbar

}  // namespace

bool SavePlotWorkFileAs(const std::string& target)
{
    namespace fs = std::filesystem;
    const std::string source = PlotWorkFilePath();
    std::error_code error;
    // Saving onto the work file itself leaves it as it is.
    if (fs::equivalent(source, target, error))
        return true;
    error.clear();
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (!error)
        return true;
    ShowMessageBox(FormatText("The graph data could not be saved to %s:\n%s", target.c_str(), error.message().c_str()),
                   "Korvane Error", BoxOk | BoxIconError);
    return false;
}

GraphSetupDialog::GraphSetupDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("APPLOT");
    setWindowTitle("Graphical Results Setup");
    m_form = new ReportChoiceForm(this);
    m_plotItems = Named(new QListWidget(this), PlotItemList);
    m_plotItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_plotItems->setMinimumHeight(160);

    // The chart plots against the date; the cumulative-time axes are not offered yet.
    auto* xBox = new QGroupBox("X-Axis", this);
    auto* xLayout = new QVBoxLayout(xBox);
    const std::pair<const char*, int> xAxes[] = {{"Date", XDate},
                                                 {"Cumulative Years", XCumulativeYears},
                                                 {"Cumulative Months", XCumulativeMonths},
                                                 {"Cumulative Days", XCumulativeDays}};
    for (const auto& [text, id] : xAxes) {
        auto* radio = Named(new QRadioButton(text, xBox), id);
        radio->setChecked(id == XDate);
        radio->setEnabled(id == XDate);
        xLayout->addWidget(radio);
    }

    QHBoxLayout* body = m_form->layOut(nullptr, xBox, MakeLabel(this, "Plot Items", PlotItemLabel), m_plotItems);

    auto* build = MakeButton(this, "Build Graph", BuildGraph);
    build->setDefault(true);
    m_print = MakeButton(this, "Print Graph", PrintGraph);
    m_save = MakeButton(this, "Save Data", SaveData);
    auto* done = MakeButton(this, "&Cancel/Done", kCancelId);
    m_print->hide();
    m_save->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_print);
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    buttons->addWidget(build);
    buttons->addWidget(done);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(body, 1);
    whole->addLayout(buttons);

    connect(m_form, &ReportChoiceForm::choiceChanged, this, [this] {
        // A new subject has other items and plot items; a new level or period keeps the plot items.
        // Its first item and first plot item are chosen, as when the dialog first opens, so that
        // Build Graph draws something without more clicks.
        const ReportChoice shown = m_form->read({});
        if (shown.subject != m_plotSubject) {
            refillPlotItems();
            if (QListWidgetItem* first = m_plotItems->item(0))
                first->setSelected(true);
        }
        // The item list was refilled for a new subject or level.
        if (shown.subject != m_itemSubject || shown.level != m_itemLevel)
            if (QListWidgetItem* first = m_form->entityList()->item(0))
                first->setSelected(true);
        m_itemSubject = shown.subject;
        m_itemLevel = shown.level;
    });
    connect(build, &QPushButton::clicked, this, &GraphSetupDialog::buildGraph);
    connect(m_print, &QPushButton::clicked, this, &GraphSetupDialog::printGraph);
    connect(m_save, &QPushButton::clicked, this, &GraphSetupDialog::saveData);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);

    // The choice made last; the first time, the first item and its first plot item.
    ReportChoice choice = StoredReportChoice();
    choice.kind = ReportStandard;
    if (choice.items.empty() && !ReportEntityNames(choice.subject, choice.level).empty())
        choice.items = {0};
    if (choice.plotItems.empty())
        choice.plotItems = {0};
    m_form->show(choice);
    m_itemSubject = m_form->read({}).subject;
    m_itemLevel = m_form->read({}).level;
    refillPlotItems();
    for (int item : choice.plotItems)
        if (QListWidgetItem* entry = m_plotItems->item(item))
            entry->setSelected(true);
}

void GraphSetupDialog::refillPlotItems()
{
    m_plotItems->clear();
    // Only the list changes: the labels the result chart names its series with stay those of the
    // report last written, until a graph of this subject is built.
    m_plotSubject = m_form->read({}).subject;
    for (std::string_view label : PlotItemLabelsOf(m_plotSubject))
        m_plotItems->addItem(ShownText(label));
}

ReportChoice GraphSetupDialog::readChoice() const
{
    ReportChoice choice = m_form->read({});
    choice.kind = ReportStandard;
    for (int row = 0; row < m_plotItems->count(); ++row)
        if (m_plotItems->item(row)->isSelected())
            choice.plotItems.push_back(row);
    return choice;
}

void GraphSetupDialog::buildGraph()
{
    const ReportChoice choice = readChoice();
    StoreGraphChoice(choice);
    if (choice.items.empty() || choice.plotItems.empty()) {
        ShowMessageBox(choice.items.empty() ? NoItemText(choice.subject) : std::string(kNoPlotItemText),
                       kNothingChosenCaption, BoxOk);
        return;
    }
    if (!LinkToFrame().drawResultGraph())
        return;
    // A chart drawn is no edit of the project: the title's unsaved mark stays as it was.
    m_print->show();
    m_save->show();
}

void GraphSetupDialog::printGraph()
{
    // The chart printed is the one this dialog drew, whichever window was active.
    if (ResultChartWindow* chart = CurrentResultChartWindow())
        if (PlacedSubWindow* sub = SubWindowOf(chart))
            if (QMdiArea* area = sub->mdiArea())
                area->setActiveSubWindow(sub);
    Ui().sendFrameCommand(Cmd::Print);
}

void GraphSetupDialog::saveData()
{
    const std::optional<std::string> target = ChooseFile(
        true,
        {"Save Korvane History File as", "*.xls", {{"Korvane Report (*.xls)", "*.xls"}, {"All Files (*.*)", "*.*"}}});
    if (target)
        SavePlotWorkFileAs(*target);
}

void OpenGraphSetupDialog(QWidget* parent)
{
    GraphSetupDialog dialog(parent);
    // The result chart opens at the top left of the window area: the dialog stands at the top
    // right, so that each graph built can be looked at before the next is set up.
    if (QWidget* frame = parent ? parent->window() : nullptr) {
        dialog.adjustSize();
        const QRect area = frame->geometry();
        const int left = std::max(area.left(), area.right() - dialog.width() - kDialogMargin);
        dialog.move(left, area.top() + kDialogTop);
    }
    dialog.exec();
}

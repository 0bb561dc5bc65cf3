// The report and graph set-up dialogs in the running program on the stepped example: the choice
// made in each reaches the report selection, the report or the chart is written and drawn, each
// refusal says why, and the graph data saved under a name of the user's survives a second save.
#include "tests/app/frame_fixture.h"

#include "model/store/model_state.h"

#include "app/charts/chart_control.h"
#include "app/charts/result_chart_window.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/graph_setup_dialog.h"
#include "app/dialogs/report_choice_form.h"
#include "app/dialogs/report_setup_dialog.h"
#include "app/frame/child_windows.h"
#include "app/frame/command_table.h"
#include "app/printing/print_setup.h"
#include "app/qt/file_dialogs.h"
#include "model/util/text_utils.h"
#include "reports/plot/plot_items.h"
#include "reports/text/report_choice.h"
#include "reports/text/report_selection.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPrinter>
#include <QTimer>
#include <QValueAxis>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

namespace {

constexpr int kCumulativeGasItem = 2;  // "Cumulative Gas MM"
constexpr int kGasRateItem = 6;        // "Gas Rate MM/D" of the wells

class ReportSetupTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        g_ReportKind = ReportStandard;
        g_ReportSubject = ReportWells;
        g_ReportFrequency = ReportEveryStep;
        g_ReportLevel = 1;
        g_ReportItemCount = 0;
        g_PlotColumnCount = 0;
        g_CompactReport = 0;
        start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))});
        ASSERT_EQ(g_ProjectLoaded, 1);
        g_ToolbarStep = g_StepUnitDays;
        for (int month = 0; month < 15; ++month)
            command(Cmd::StepForward);
        prompts.clearRecord();
    }

    void TearDown() override
    {
        g_ReportItemCount = 0;
        g_PlotColumnCount = 0;
        SetReserveAllocationOpener(nullptr);
        FrameTest::TearDown();
    }

    // Runs command `id`, which opens the modal dialog `name`; `drive` works it as a user would.
    // True when the dialog was still open after `drive` (it is then cancelled).
    bool withDialog(int id, const char* name, const std::function<void(QDialog&)>& drive)
    {
        bool driven = false;
        bool open = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            driven = true;
            EXPECT_EQ(dialog->objectName(), name);
            drive(*dialog);
            open = dialog->isVisible();
            if (open)
                dialog->reject();
        });
        command(id);
        EXPECT_TRUE(driven) << name << " never showed";
        return open;
    }

    template <typename Control>
    static Control* Find(const QDialog& dialog, int id)
    {
        auto* control = dialog.findChild<Control*>(ControlName(id));
        EXPECT_NE(control, nullptr) << "control " << id;
        return control;
    }
    static void Click(const QDialog& dialog, int id) { Find<QAbstractButton>(dialog, id)->click(); }
    static bool Shown(const QDialog& dialog, int id) { return Find<QWidget>(dialog, id)->isVisibleTo(&dialog); }
    static void Select(const QDialog& dialog, int listId, const std::vector<int>& rows)
    {
        auto* list = Find<QListWidget>(dialog, listId);
        list->clearSelection();
        for (int row : rows)
            list->item(row)->setSelected(true);
    }
    static std::vector<int> Selected(const QDialog& dialog, int listId)
    {
        auto* list = Find<QListWidget>(dialog, listId);
        std::vector<int> rows;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->isSelected())
                rows.push_back(row);
        return rows;
    }
    static QStringList Entries(const QDialog& dialog, int listId)
    {
        auto* list = Find<QListWidget>(dialog, listId);
        QStringList entries;
        for (int row = 0; row < list->count(); ++row)
            entries << list->item(row)->text();
        return entries;
    }
    static void ChooseLevel(const QDialog& dialog, int level)
    {
        auto* combo = Find<QComboBox>(dialog, ReportChoiceId::LevelCombo);
        combo->setCurrentIndex(level - 1);
        emit combo->activated(level - 1);
    }
    static std::string WellName(int well) { return std::string(FieldText(g_WellBlock->name[well])); }
    static std::string NodeName(int level, int node) { return std::string(FieldText(g_NodeBlocks[level]->name[node])); }
};

TEST_F(ReportSetupTest, TheSetupCommandsAreBuilt)
{
    for (int id : {Cmd::OutputReports, Cmd::PlotResults}) {
        EXPECT_TRUE(action(id)->isEnabled()) << id;
    }
}

TEST_F(ReportSetupTest, BuildReportWritesTheChosenNodesAndOffersAnotherUntilCancel)
{
    ASSERT_GE(g_LevelCount, 2);
    ASSERT_GE(g_NodeCounts[2], 3);
    const std::string path = work.path() + "level2";
    const bool open = withDialog(Cmd::OutputReports, "Report", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Text Report Setup");
        // Every opening: a standard report of the wells, every step.
        EXPECT_TRUE(Find<QAbstractButton>(dialog, ReportSetupId::Standard)->isChecked());
        EXPECT_TRUE(Find<QAbstractButton>(dialog, ReportChoiceId::Monthly)->isChecked());
        EXPECT_TRUE(Find<QAbstractButton>(dialog, ReportChoiceId::Wells)->isChecked());
        EXPECT_EQ(Entries(dialog, ReportChoiceId::EntityList).size(), g_WellCount);
        EXPECT_FALSE(Shown(dialog, ReportChoiceId::LevelCombo));
        EXPECT_FALSE(Shown(dialog, ReportSetupId::AllocFactors));

        Click(dialog, ReportChoiceId::Quarterly);
        Click(dialog, ReportChoiceId::Nodes);
        EXPECT_TRUE(Shown(dialog, ReportChoiceId::LevelCombo));
        EXPECT_EQ(Find<QLabel>(dialog, ReportChoiceId::EntityLabel)->text(), "Node(s)");
        ChooseLevel(dialog, 2);
        EXPECT_EQ(Entries(dialog, ReportChoiceId::EntityList).size(), g_NodeCounts[2]);
        EXPECT_EQ(Entries(dialog, ReportChoiceId::EntityList)[1].toStdString(), NodeName(2, 1));
        Select(dialog, ReportChoiceId::EntityList, {0, 2});
        prompts.fileChoices.push_back(path);
        prompts.queueAnswer(AnswerOk);
        Click(dialog, ReportSetupId::BuildReport);
        EXPECT_TRUE(dialog.isVisible()) << "OK: another report";

        // The second report, by year ends, to a file chosen again; Cancel ends the dialog.
        Click(dialog, ReportChoiceId::Yearly);
        prompts.fileChoices.push_back(work.path() + "yearly.xls");
        prompts.queueAnswer(AnswerCancel);
        Click(dialog, ReportSetupId::BuildReport);
    });
    EXPECT_FALSE(open);

    EXPECT_EQ(g_ReportKind, ReportStandard);
    EXPECT_EQ(g_ReportSubject, ReportNodes);
    EXPECT_EQ(g_ReportFrequency, ReportYearly);
    EXPECT_EQ(g_ReportLevel, 2);
    EXPECT_EQ(g_CurrentLevel, 2);
    ASSERT_EQ(g_ReportItemCount, 2);
    EXPECT_EQ(g_ReportItems[0], 0);
    EXPECT_EQ(g_ReportItems[1], 2);
    EXPECT_EQ(LastFileDialogRequest().title, "Save Korvane Report File");

    const std::string report = work.read("level2.rpt");
    EXPECT_NE(report.find(NodeName(2, 0)), std::string::npos);
    EXPECT_NE(report.find(NodeName(2, 2)), std::string::npos);
    EXPECT_EQ(report.find(NodeName(2, 1)), std::string::npos);
    EXPECT_NE(report.find("Date\tNode\t"), std::string::npos);
    EXPECT_TRUE(work.exists("yearly.xls"));
    ASSERT_EQ(prompts.boxes().size(), 2u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane");
    EXPECT_EQ(prompts.boxes()[0].text, path + ".rpt has been created successfully\nAnswer OK for another Transaction");
    EXPECT_EQ(prompts.boxes()[0].style & BoxButtonsMask, BoxOkCancel);

    // The user then opens the report in the spreadsheet of the settings.
    prompts.fileChoices.push_back(work.path() + "yearly.xls");
    command(Cmd::ViewReportSpreadsheet);
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].program, "xdg-open");
    EXPECT_EQ(launcher.launches[0].arguments, (std::vector<std::string>{work.path() + "yearly.xls"}));
}

// Fifteen months of the example, every well by year ends: each well's block holds the end of the
// first year, nothing else (the start opens the year; it is not a year's row).
TEST_F(ReportSetupTest, AYearlyReportOfEveryWellHoldsEachWellsYearEnds)
{
    withDialog(Cmd::OutputReports, "Report", [&](QDialog& dialog) {
        Click(dialog, ReportChoiceId::Yearly);
        Click(dialog, ReportChoiceId::SelectAll);
        prompts.fileChoices.push_back(work.path() + "wells.xls");
        prompts.queueAnswer(AnswerCancel);
        Click(dialog, ReportSetupId::BuildReport);
    });
    ASSERT_EQ(g_ReportItemCount, g_WellCount);
    std::map<std::string, std::vector<std::string>> dates;
    std::istringstream report(work.read("wells.xls"));
    for (std::string line; std::getline(report, line);) {
        const std::size_t tab = line.find('\t');
        const bool dated = line.size() > 10 && std::isdigit(static_cast<unsigned char>(line[0])) && line[2] == '/';
        if (dated && tab != std::string::npos) {
            const std::size_t nameEnd = line.find('\t', tab + 1);
            std::string name = line.substr(tab + 1, nameEnd - tab - 1);
            name.erase(name.find_last_not_of(' ') + 1);
            dates[name].push_back(line.substr(0, 10));
        }
    }
    ASSERT_EQ(dates.size(), static_cast<std::size_t>(g_WellCount));
    for (int well = 0; well < g_WellCount; ++well)
        EXPECT_EQ(dates[WellName(well)], (std::vector<std::string>{"12/31/2025"})) << WellName(well);
}

// Each kind of report shows its own choices and writes its own report.
TEST_F(ReportSetupTest, EachKindShowsItsChoicesAndWritesItsReport)
{
    struct Case {
        int kindButton;
        int kind;
        bool periodShown, subjectShown, entitiesShown, levelShown, allocShown;
        int frequency;  // as stored
        const char* heading;
    };
    const Case cases[] = {
        {ReportSetupId::Standard, ReportStandard, true, true, true, false, false, ReportQuarterly, "Date\tWell\tGprod"},
        {ReportSetupId::NglReserve, ReportNglReserve, false, false, true, false, true, ReportYearly, "Reserve Report"},
        {ReportSetupId::MaterialBalance, ReportLevelBalance, true, false, false, true, false, ReportQuarterly,
         "Elapsed\tDate\tLevel\tGas Prod"},
    };
    SetReserveAllocationOpener([](QWidget*) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        std::filesystem::remove(work.path() + "kind.rpt");
        prompts.clearRecord();
        withDialog(Cmd::OutputReports, "Report", [&](QDialog& dialog) {
            // A node subject chosen first: the reserve report still reports wells.
            Click(dialog, ReportChoiceId::Nodes);
            Click(dialog, ReportChoiceId::Quarterly);
            Click(dialog, c.kindButton);
            EXPECT_EQ(Shown(dialog, ReportChoiceId::Quarterly), c.periodShown);
            EXPECT_EQ(Shown(dialog, ReportChoiceId::Wells), c.subjectShown);
            EXPECT_EQ(Shown(dialog, ReportChoiceId::EntityList), c.entitiesShown);
            EXPECT_EQ(Shown(dialog, ReportChoiceId::LevelCombo), c.levelShown || c.subjectShown);
            EXPECT_EQ(Shown(dialog, ReportSetupId::AllocFactors), c.allocShown);
            if (c.kind == ReportStandard)
                Click(dialog, ReportChoiceId::Wells);
            if (c.entitiesShown)
                Select(dialog, ReportChoiceId::EntityList, {1});
            prompts.fileChoices.push_back(work.path() + "kind.rpt");
            prompts.queueAnswer(AnswerCancel);
            Click(dialog, ReportSetupId::BuildReport);
        });
        EXPECT_EQ(g_ReportKind, c.kind);
        EXPECT_EQ(g_ReportFrequency, c.frequency);
        const std::string report = work.read("kind.rpt");
        EXPECT_NE(report.find(c.heading), std::string::npos) << report.substr(0, 300);
        if (c.entitiesShown) {
            EXPECT_EQ(g_ReportSubject, ReportWells);
            EXPECT_NE(report.find(WellName(1)), std::string::npos);
            EXPECT_EQ(report.find(WellName(0)), std::string::npos);
        }
    }
}

TEST_F(ReportSetupTest, AReportWithNothingToWriteIsRefusedAndACancelledSaveAsksNothing)
{
    const bool open = withDialog(Cmd::OutputReports, "Report", [&](QDialog& dialog) {
        Click(dialog, ReportSetupId::BuildReport);
        ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
        EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Report Error");
        EXPECT_EQ(prompts.boxes()[0].text, "Select at least one item to report on.");
        EXPECT_EQ(prompts.fileChoices.size(), 0u);

        // The file dialog cancelled: nothing is written and the dialog stays.
        Select(dialog, ReportChoiceId::EntityList, {0});
        prompts.clearRecord();
        Click(dialog, ReportSetupId::BuildReport);
        EXPECT_TRUE(prompts.boxes().empty()) << boxes();
    });
    EXPECT_TRUE(open);
}

TEST_F(ReportSetupTest, AllocFactorsOpensTheReserveAllocationDialog)
{
    SetReserveAllocationOpener(nullptr);
    withDialog(Cmd::OutputReports, "Report", [&](QDialog& dialog) {
        Click(dialog, ReportSetupId::NglReserve);
        EXPECT_FALSE(Find<QAbstractButton>(dialog, ReportSetupId::AllocFactors)->isEnabled());
    });
    QWidget* opener = nullptr;
    SetReserveAllocationOpener([&](QWidget* parent) { opener = parent; });
    withDialog(Cmd::OutputReports, "Report", [&](QDialog& dialog) {
        Click(dialog, ReportSetupId::NglReserve);
        Click(dialog, ReportSetupId::AllocFactors);
        EXPECT_EQ(opener, &dialog);
    });
}

TEST_F(ReportSetupTest, BuildGraphDrawsEveryChosenItemAndPlotItem)
{
    g_ReportPath = work.path() + "kept.xls";
    g_CompactReport = 1;
    withDialog(Cmd::PlotResults, "APPLOT", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Graphical Results Setup");
        // The first opening: the first item and its first plot item; nothing to print or save yet.
        EXPECT_EQ(Selected(dialog, ReportChoiceId::EntityList), (std::vector<int>{0}));
        EXPECT_EQ(Selected(dialog, GraphSetupId::PlotItemList), (std::vector<int>{0}));
        EXPECT_EQ(Entries(dialog, GraphSetupId::PlotItemList).size(), kWellPlotItems);
        EXPECT_TRUE(Find<QAbstractButton>(dialog, GraphSetupId::XDate)->isChecked());
        EXPECT_FALSE(Shown(dialog, GraphSetupId::PrintGraph));
        EXPECT_FALSE(Shown(dialog, GraphSetupId::SaveData));

        Select(dialog, ReportChoiceId::EntityList, {0, 2});
        Select(dialog, GraphSetupId::PlotItemList, {kCumulativeGasItem, kGasRateItem});
        MarkProjectEdited();  // an edit not yet saved
        Click(dialog, GraphSetupId::BuildGraph);
        QCoreApplication::processEvents();
        EXPECT_TRUE(prompts.boxes().empty()) << boxes();
        EXPECT_TRUE(Shown(dialog, GraphSetupId::PrintGraph));
        EXPECT_TRUE(Shown(dialog, GraphSetupId::SaveData));
    });
    // Drawing a chart (in a window of its own, maximised or not) moves the unsaved mark neither way.
    EXPECT_EQ(g_ProjectSaved, 0);
    EXPECT_TRUE(frame().isWindowModified());
    g_ProjectSaved = 1;  // the example's file is never asked to be saved over
    EXPECT_EQ(g_ReportPath, work.path() + "kept.xls");
    EXPECT_EQ(g_CompactReport, 1);
    ASSERT_EQ(g_PlotColumnCount, 2);
    EXPECT_EQ(g_PlotColumns[1], kGasRateItem);

    ResultChartWindow* window = CurrentResultChartWindow();
    ASSERT_NE(window, nullptr);
    ChartControl& chart = *window->chart();
    // Item by item, each chosen plot item: well 0's two series, then well 2's.
    const std::string names[] = {WellName(0) + ":Cumulative Gas MM", WellName(0) + ":Gas Rate MM/D",
                                 WellName(2) + ":Cumulative Gas MM", WellName(2) + ":Gas Rate MM/D"};
    ASSERT_EQ(chart.seriesCount(), 4);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(chart.lineSeries(s)->name().toStdString(), names[s]);
        EXPECT_EQ(chart.drawnPoints(s).size(), 15) << "one point a month";
    }
    // The cumulative grows month by month; the rate is what the last step's report row says.
    const QList<QPointF> cumulative = chart.drawnPoints(0);
    EXPECT_GT(cumulative.back().y(), cumulative.front().y());
    EXPECT_EQ(chart.yAxis()->titleText(), "Cumulative Gas MM");
    EXPECT_TRUE(work.exists("scratch"));

    // Looking at the nodes' plot items and leaving without a graph changes nothing that
    // "Update Plot" draws.
    withDialog(Cmd::PlotResults, "APPLOT", [&](QDialog& dialog) {
        Click(dialog, ReportChoiceId::Nodes);
        EXPECT_EQ(Entries(dialog, GraphSetupId::PlotItemList).size(), kNodePlotItems);
    });
    command(Cmd::UpdatePlot);
    ASSERT_EQ(window->chart()->seriesCount(), 4);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(window->chart()->lineSeries(s)->name().toStdString(), names[s]);
}

TEST_F(ReportSetupTest, TheGraphDialogReopensWithTheChoiceMadeLast)
{
    ASSERT_GE(g_LevelCount, 2);
    withDialog(Cmd::PlotResults, "APPLOT", [&](QDialog& dialog) {
        Click(dialog, ReportChoiceId::Yearly);
        Click(dialog, ReportChoiceId::Nodes);
        EXPECT_EQ(Entries(dialog, GraphSetupId::PlotItemList).size(), kNodePlotItems);
        EXPECT_EQ(Entries(dialog, GraphSetupId::PlotItemList)[15].toStdString(), "Gas Entering Node ");
        ChooseLevel(dialog, 2);
        Select(dialog, ReportChoiceId::EntityList, {1});
        Select(dialog, GraphSetupId::PlotItemList, {4, 20});
        Click(dialog, GraphSetupId::BuildGraph);
    });
    withDialog(Cmd::PlotResults, "APPLOT", [&](QDialog& dialog) {
        EXPECT_TRUE(Find<QAbstractButton>(dialog, ReportChoiceId::Yearly)->isChecked());
        EXPECT_TRUE(Find<QAbstractButton>(dialog, ReportChoiceId::Nodes)->isChecked());
        EXPECT_EQ(Find<QComboBox>(dialog, ReportChoiceId::LevelCombo)->currentIndex(), 1);
        EXPECT_EQ(Entries(dialog, ReportChoiceId::EntityList)[1].toStdString(), NodeName(2, 1));
        EXPECT_EQ(Selected(dialog, ReportChoiceId::EntityList), (std::vector<int>{1}));
        EXPECT_EQ(Selected(dialog, GraphSetupId::PlotItemList), (std::vector<int>{4, 20}));
        // Reservoirs have six plot items of their own.
        Click(dialog, ReportChoiceId::Reservoirs);
        EXPECT_EQ(Entries(dialog, GraphSetupId::PlotItemList).size(), kReservoirPlotItems);
        EXPECT_EQ(Entries(dialog, ReportChoiceId::EntityList).size(), g_ReservoirCount);
    });
}

// A choice stored for another project (more wells, another subject's columns) shows only what
// this project has.
TEST_F(ReportSetupTest, AStoredChoiceBeyondThisProjectIsBounded)
{
    g_ReportSubject = ReportReservoirs;
    g_ReportItemCount = 3;
    g_ReportItems[0] = 1;
    g_ReportItems[1] = g_ReservoirCount + 40;
    g_ReportItems[2] = -3;
    g_PlotColumnCount = 2;
    g_PlotColumns[0] = 3;
    g_PlotColumns[1] = kNodePlotItems - 1;  // a node column; reservoirs have six
    g_ReportLevel = g_LevelCount + 5;
    const ReportChoice stored = StoredReportChoice();
    EXPECT_EQ(stored.items, (std::vector<int>{1}));
    EXPECT_EQ(stored.plotItems, (std::vector<int>{3}));
    EXPECT_EQ(stored.level, 1);
    withDialog(Cmd::PlotResults, "APPLOT", [&](QDialog& dialog) {
        EXPECT_EQ(Selected(dialog, ReportChoiceId::EntityList), (std::vector<int>{1}));
        EXPECT_EQ(Selected(dialog, GraphSetupId::PlotItemList), (std::vector<int>{3}));
    });

    // A report of wells drops plot items the wells' report lacks.
    g_PlotColumnCount = 2;
    g_PlotColumns[0] = 3;
    g_PlotColumns[1] = kNodePlotItems - 1;
    StoreReportChoice(ReportChoice{ReportStandard, ReportEveryStep, ReportWells, 1, {0}, {}});
    ASSERT_EQ(g_PlotColumnCount, 1);
    EXPECT_EQ(g_PlotColumns[0], 3);
}

TEST_F(ReportSetupTest, BuildGraphWithoutAnItemOrAPlotItemSaysSo)
{
    struct Case {
        std::vector<int> items;
        std::vector<int> plotItems;
    };
    const Case cases[] = {{{}, {kGasRateItem}}, {{0}, {}}};
    for (const Case& c : cases) {
        prompts.clearRecord();
        const bool open = withDialog(Cmd::PlotResults, "APPLOT", [&](QDialog& dialog) {
            Select(dialog, ReportChoiceId::EntityList, c.items);
            Select(dialog, GraphSetupId::PlotItemList, c.plotItems);
            Click(dialog, GraphSetupId::BuildGraph);
            EXPECT_FALSE(Shown(dialog, GraphSetupId::SaveData));
        });
        EXPECT_TRUE(open);
        ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
        EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Graph Error");
        // The x axis is always the date: the box names what is missing.
        EXPECT_EQ(prompts.boxes()[0].text,
                  c.items.empty() ? "Choose at least one well to draw." : "Choose at least one plot item to draw.");
        EXPECT_EQ(CurrentResultChartWindow(), nullptr);
        EXPECT_FALSE(work.exists("scratch"));
    }
}

// Another subject has its own items and plot items: the first of each is chosen, as when the dialog
// opens, and Build Graph draws it. The reservoirs' pressure axis names its unit.
TEST_F(ReportSetupTest, ASubjectPickedAnewComesWithItsFirstItemAndPlotItem)
{
    constexpr int kReservoirPressureItem = 1;
    withDialog(Cmd::PlotResults, "APPLOT", [&](QDialog& dialog) {
        Click(dialog, ReportChoiceId::Reservoirs);
        EXPECT_EQ(Entries(dialog, GraphSetupId::PlotItemList).size(), kReservoirPlotItems);
        EXPECT_EQ(Selected(dialog, ReportChoiceId::EntityList), (std::vector<int>{0}));
        EXPECT_EQ(Selected(dialog, GraphSetupId::PlotItemList), (std::vector<int>{0}));
        Select(dialog, GraphSetupId::PlotItemList, {kReservoirPressureItem});
        Click(dialog, GraphSetupId::BuildGraph);
        QCoreApplication::processEvents();
        EXPECT_TRUE(prompts.boxes().empty()) << boxes();
        // A period picked keeps the items chosen.
        Select(dialog, ReportChoiceId::EntityList, {});
        Click(dialog, ReportChoiceId::Yearly);
        EXPECT_TRUE(Selected(dialog, ReportChoiceId::EntityList).empty());
    });
    ResultChartWindow* window = CurrentResultChartWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->chart()->yAxis()->titleText(), "Reservoir Pressure (psig)");
    settle();
}

// Saving the graph data copies the plot work file: saving twice to the same file (or to another)
// keeps every file, and the chart can be drawn again.
TEST_F(ReportSetupTest, SaveDataTwiceKeepsTheFile)
{
    withDialog(Cmd::PlotResults, "APPLOT", [&](QDialog& dialog) {
        Click(dialog, GraphSetupId::BuildGraph);
        ASSERT_TRUE(Shown(dialog, GraphSetupId::SaveData));
        const std::string scratch = work.read("scratch");
        ASSERT_NE(scratch.find(WellName(0)), std::string::npos);
        for (const char* name : {"graph.xls", "graph.xls", "other.xls"}) {
            prompts.fileChoices.push_back(work.path() + name);
            Click(dialog, GraphSetupId::SaveData);
            EXPECT_EQ(work.read(name), scratch) << name;
        }
        EXPECT_EQ(LastFileDialogRequest().title, "Save Korvane History File as");
        EXPECT_EQ(LastFileDialogRequest().initial, "*.xls");
        EXPECT_EQ(work.read("graph.xls"), scratch);
        EXPECT_EQ(work.read("scratch"), scratch);
        EXPECT_TRUE(prompts.boxes().empty()) << boxes();

        // A folder that is not there: said, and the work file kept.
        prompts.fileChoices.push_back(work.path() + "no such folder/graph.xls");
        Click(dialog, GraphSetupId::SaveData);
        ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
        EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Error");
        EXPECT_TRUE(prompts.boxes()[0].text.starts_with("The graph data could not be saved to " + work.path()))
            << prompts.boxes()[0].text;
        EXPECT_EQ(work.read("scratch"), scratch);

        // Printed: the chart drawn, on the page file when no printer is set up.
        ProgramPrinter().setPrinterName(QString());
        prompts.fileChoices.push_back(work.path() + "graph.pdf");
        Click(dialog, GraphSetupId::PrintGraph);
        EXPECT_TRUE(work.read("graph.pdf").starts_with("%PDF"));
    });
}

}  // namespace

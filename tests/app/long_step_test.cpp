// A long forward step keeps the window alive: it repaints, the status dialog counts the months, no
// second command starts inside the step, and the dialog's Abort stops the step at the end of the
// month under way, leaving what a step of the months done leaves.
#include "tests/app/frame_fixture.h"

#include "app/charts/plot_window.h"
#include "app/mdi/placed_sub_window.h"
#include "app/progress/status_dialogs.h"
#include "engine/logs/run_logs.h"
#include "model/history/history_records.h"

#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// The status dialog on the screen, or nullptr.
StatusDialog* ShownStatusDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<StatusDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

QString DialogText(StatusDialog* dialog)
{
    auto* label = dialog->findChild<QLabel*>("id" + QString::number(StatusTextId));
    return label ? label->text() : QString();
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

class LongStepTest : public FrameTest {
protected:
    ToolBarStrip& bar() const { return *frame().toolBar(); }

    void setStep(const char* months)
    {
        bar().setFocus();
        QTest::keyClicks(&bar(), months);
        QTest::keyClick(&bar(), Qt::Key_Return);
    }

    // Runs `step` with `whileRunning` called each time the step lets the event loop run.
    static void runPumped(const std::function<void()>& step, const std::function<void()>& whileRunning)
    {
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, whileRunning);
        timer.start();
        step();
        timer.stop();
    }

    // The five run logs (written straight to their files), one after another.
    std::string runLogs() const
    {
        std::string logs;
        for (const char* name : {"korvane.owl", "korvane.orv", "korvane.o01", "korvane.o02", "korvane.mba"})
            logs += work.read(name) + "|";
        return logs;
    }

    static int dateRecords()
    {
        int count = 0;
        for (int i = 0; i < g_HistoryCount; ++i)
            count += HistoryRecordText(i).starts_with("DATE ") ? 1 : 0;
        return count;
    }
};

TEST_F(LongStepTest, TheWindowLivesThroughALongStepAndAbortEndsItAtAMonthEnd)
{
    start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))});
    setStep("24");
    const std::string logsBefore = runLogs();
    const std::string dateBefore = bar().dateFieldText();
    const float timeBefore = g_CurrentTime;
    const int recordsBefore = dateRecords();

    PaintCounter toolbarPaints(&bar());
    QStringList texts;
    std::vector<float> timesSeen;
    bool aborted = false;
    bool closeTaken = false;
    std::set<int> barValues;
    runPumped([&] { QTest::mouseClick(bar().stepForwardButton(), Qt::LeftButton); },
              [&] {
                  timesSeen.push_back(g_CurrentTime);
                  // A second step asked for meanwhile, by the button, the key and the menu command,
                  // starts nothing.
                  QTest::mouseClick(bar().stepForwardButton(), Qt::LeftButton);
                  QTest::keyClick(&bar(), '>');
                  command(Cmd::StepForward);
                  // Nor does the program end from under the step.
                  closeTaken = closeTaken || frame().close();
                  StatusDialog* dialog = ShownStatusDialog();
                  if (!dialog)
                      return;
                  // The bar counts the months, and nothing else moves it meanwhile.
                  if (auto* bar = dialog->findChild<QProgressBar*>(); bar && bar->isVisible())
                      barValues.insert(bar->value());
                  const QString text = DialogText(dialog);
                  if (texts.isEmpty() || texts.back() != text)
                      texts.push_back(text);
                  if (text == "Forecast step: 5 of 24 months done" && !aborted) {
                      auto* abort = dialog->findChild<QPushButton*>("id" + QString::number(StatusAbortId));
                      ASSERT_NE(abort, nullptr);
                      QTest::mouseClick(abort, Qt::LeftButton);
                      aborted = true;
                  }
              });
    ASSERT_TRUE(aborted) << texts.join("\n").toStdString();
    EXPECT_FALSE(closeTaken);
    EXPECT_TRUE(frame().isVisible());
    const std::set<int> months{0, 1000 / 24, 2000 / 24, 3000 / 24, 4000 / 24, 5000 / 24};
    EXPECT_TRUE(std::includes(months.begin(), months.end(), barValues.begin(), barValues.end()))
        << "the bar showed " << barValues.size() << " values, the last " << *barValues.rbegin();
    EXPECT_TRUE(barValues.count(4000 / 24));
    // The event loop ran between the months: the toolbar repainted and the dialog counted up.
    EXPECT_GT(timesSeen.size(), 5u);
    EXPECT_GT(toolbarPaints.paints, 0);
    EXPECT_EQ(texts.front(), "Forecast step: 0 of 24 months done");
    EXPECT_TRUE(texts.contains("Forecast step: 4 of 24 months done"));
    EXPECT_FALSE(texts.contains("Forecast step: 6 of 24 months done"));
    EXPECT_EQ(ShownStatusDialog(), nullptr) << "the dialog goes with the step";
    EXPECT_EQ(RegisteredStatusDialogCount(), 0);

    // Five months ran, once, and the step is recorded as the step it became.
    EXPECT_NEAR(g_CurrentTime - timeBefore, 5 * 30.42, 3.0);
    EXPECT_EQ(dateRecords(), recordsBefore + 1);
    const std::string lastLine(g_StatusMessages->line[g_StatusMessages->count - 1]);
    EXPECT_TRUE(lastLine.ends_with("Step stopped by the user after 5 of 24 months")) << lastLine;
    const std::string logsStopped = runLogs();
    const std::string dateStopped = bar().dateFieldText();
    const float timeStopped = g_CurrentTime;
    EXPECT_EQ(bar().stepCellText(), "  24") << "the step asked for stays in the cell";
    EXPECT_TRUE(bar().stepBackButton()->isEnabled());

    // Step back undoes the five months.
    QTest::mouseClick(bar().stepBackButton(), Qt::LeftButton);
    EXPECT_EQ(g_CurrentTime, timeBefore);
    EXPECT_EQ(bar().dateFieldText(), dateBefore);
    EXPECT_TRUE(runLogs() == logsBefore) << "the run logs are cut back to where the step began";
    EXPECT_EQ(dateRecords(), recordsBefore);

    // Five months asked for as such, from the project as opened, leave the same logs, clock and
    // date. (From the state a step back returns to, the re-solve of the new step cell converges
    // from elsewhere: its last digits may differ.)
    program.reset();
    start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))});
    setStep("5");
    QTest::mouseClick(bar().stepForwardButton(), Qt::LeftButton);
    EXPECT_EQ(g_CurrentTime, timeStopped);
    EXPECT_EQ(bar().dateFieldText(), dateStopped);
    EXPECT_TRUE(runLogs() == logsStopped) << "the run logs differ from those of a five-month step";
}

// Opening a project: the status dialog names what is being read and how much of the file is read,
// then says the network is being solved; the program does not end from under the open.
TEST_F(LongStepTest, AnOpenShowsTheBytesReadAndTheOpeningSolve)
{
    start();
    const std::string path = ExampleProjectPath("brackwater_field.pro");
    const std::size_t kilobytes = (QFileInfo(QString::fromStdString(path)).size() + 1023) / 1024;
    QStringList texts;
    bool closeTaken = false;
    // The command alone: the fixture's settling after it would run the check below once the open
    // is over, when a close is rightly taken.
    prompts.fileChoices.push_back(path);
    runPumped([&] { frame().command(Cmd::OpenProject); },
              [&] {
                  closeTaken = closeTaken || frame().close();
                  if (StatusDialog* dialog = ShownStatusDialog())
                      if (texts.isEmpty() || texts.back() != DialogText(dialog))
                          texts.push_back(DialogText(dialog));
              });
    EXPECT_EQ(g_ProjectLoaded, 1);
    EXPECT_FALSE(closeTaken);
    const QString total = QString(" of %1 KB read").arg(kilobytes);
    int reading = 0;
    int lastRead = 0;
    for (const QString& text : texts) {
        if (!text.startsWith("Now Reading Data for "))
            continue;
        ++reading;
        ASSERT_TRUE(text.endsWith(total)) << text.toStdString();
        const int read = text.section('\n', 1).section(' ', 0, 0).toInt();
        EXPECT_GE(read, lastRead) << text.toStdString();
        lastRead = read;
    }
    // The items read are named a few times a second, not one by one; the last text shows the whole
    // file read.
    EXPECT_GE(reading, 1) << texts.join("\n").toStdString();
    EXPECT_EQ(lastRead, static_cast<int>(kilobytes)) << texts.join("\n").toStdString();
    EXPECT_TRUE(texts.contains("Solving the network")) << texts.join("\n").toStdString();
    EXPECT_EQ(ShownStatusDialog(), nullptr);
    settle();
}

// The list windows follow the dialog's count: each month booked repaints them while the step runs,
// not only once it has ended.
TEST_F(LongStepTest, TheListWindowsRepaintAtEveryMonthOfTheStep)
{
    start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))});
    setStep("6");
    QApplication::processEvents();
    std::vector<std::pair<const char*, QWidget*>> windows{
        {"Wells", App().wells}, {"Network Listing", App().nodeListing}, {"Reservoirs", App().reservoirs}};
    std::vector<std::unique_ptr<PaintCounter>> counters;
    for (const auto& [name, window] : windows) {
        ASSERT_NE(window, nullptr) << name;
        ASSERT_TRUE(window->isVisible()) << name;
        auto* list = qobject_cast<QAbstractScrollArea*>(window);
        counters.push_back(std::make_unique<PaintCounter>(list ? list->viewport() : window));
    }
    // The paints each window had received when the dialog first showed each count.
    std::map<QString, std::vector<int>> paintsAt;
    runPumped([&] { QTest::mouseClick(bar().stepForwardButton(), Qt::LeftButton); },
              [&] {
                  StatusDialog* dialog = ShownStatusDialog();
                  if (!dialog || paintsAt.count(DialogText(dialog)))
                      return;
                  std::vector<int>& paints = paintsAt[DialogText(dialog)];
                  for (const auto& counter : counters)
                      paints.push_back(counter->paints);
              });
    for (int month = 2; month <= 5; ++month) {
        const QString before = QString("Forecast step: %1 of 6 months done").arg(month - 1);
        const QString after = QString("Forecast step: %1 of 6 months done").arg(month);
        ASSERT_TRUE(paintsAt.count(before) && paintsAt.count(after)) << month;
        for (std::size_t w = 0; w < windows.size(); ++w)
            EXPECT_GT(paintsAt[after][w], paintsAt[before][w]) << windows[w].first << " month " << month;
    }
}

// The production history chart moves with the lists: each month booked adds its point while the
// step runs, not all of them once it has ended.
TEST_F(LongStepTest, TheProductionHistoryChartMovesAtEveryMonthOfTheStep)
{
    start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))});
    PlotWindow* plot = HistoryPlotWindow();
    ASSERT_NE(plot, nullptr);
    SubWindowOf(plot)->showNormal();
    App().mdiArea->setActiveSubWindow(SubWindowOf(plot));
    setStep("6");
    QApplication::processEvents();
    // The points of the chart's first curve while the dialog showed each count, as last seen.
    std::map<QString, qsizetype> pointsAt;
    runPumped([&] { QTest::mouseClick(bar().stepForwardButton(), Qt::LeftButton); },
              [&] {
                  StatusDialog* dialog = ShownStatusDialog();
                  if (!dialog)
                      return;
                  ChartControl* chart = plot->chart();
                  pointsAt[DialogText(dialog)] = chart && chart->seriesCount() > 0 ? chart->drawnPoints(0).size() : 0;
              });
    for (int month = 2; month <= 5; ++month) {
        const QString before = QString("Forecast step: %1 of 6 months done").arg(month - 1);
        const QString after = QString("Forecast step: %1 of 6 months done").arg(month);
        ASSERT_TRUE(pointsAt.count(before) && pointsAt.count(after)) << month;
        EXPECT_GT(pointsAt[after], pointsAt[before]) << "month " << month;
    }
    settle();
}

TEST_F(LongStepTest, AOneMonthStepShowsNoDialog)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    setStep("1");
    bool shown = false;
    runPumped([&] { QTest::mouseClick(bar().stepForwardButton(), Qt::LeftButton); },
              [&] { shown = shown || ShownStatusDialog() != nullptr; });
    EXPECT_FALSE(shown);
    EXPECT_GT(g_CurrentTime, 27.0f);
}

}  // namespace

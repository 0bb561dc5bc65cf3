// The frame's output commands: the IPR export (every well's rate put back, wells without a
// reservoir skipped), the result dumps over a stand-in report writer, the status copy, the viewers
// started through the launcher, printing to PDF and the remembered printer. (The restart file is
// tested with Re-Load, in reload_test.cpp.)
#include "tests/app/frame_fixture.h"

#include "app/frame/child_windows.h"
#include "app/frame/output_commands.h"
#include "app/printing/print_setup.h"
#include "app/qt/file_dialogs.h"
#include "model/files/project_reader.h"
#include "model/util/text_utils.h"
#include "reports/converters/ipr_export.h"
#include "reports/converters/result_dumps.h"
#include "reports/text/report_selection.h"

#include <QMdiArea>
#include <QPainter>
#include <QPrinter>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

namespace {

int CountLines(const std::string& text, const std::string& prefix)
{
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.starts_with(prefix) ? 1 : 0;
    return count;
}

TEST_F(FrameTest, IprExportPutsEveryWellBackAndSkipsWellsWithoutAReservoir)
{
    start({QString::fromStdString(ExampleProjectPath("brackwater_field.pro"))});
    ASSERT_GE(g_WellCount, 2);
    g_WellBlock->firstReservoir[1] = -1;  // a well left without a reservoir
    const std::string second(FieldText(g_WellBlock->name[1]));
    const auto wells = std::make_unique<WellBlock>(*g_WellBlock);
    const auto reservoirs = std::make_unique<ReservoirBlock>(*g_ReservoirBlock);
    prompts.clearRecord();

    command(Cmd::SaveIprCurves);
    const std::string text = work.read(IprFileName);
    const std::string first(FieldText(g_WellBlock->name[0]));
    EXPECT_EQ(CountLines(text, first + " \t "), IprPointCount);
    EXPECT_EQ(CountLines(text, second + " \t "), 0);
    // The first point is at the reservoir's initial pressure, the last one 24 steps below it.
    const float p0 = g_ReservoirBlock->prsRes[g_WellBlock->firstReservoir[0]];
    char firstLine[200];
    std::snprintf(firstLine, sizeof firstLine, "%s \t %f \t ", first.c_str(), static_cast<double>(p0));
    EXPECT_TRUE(text.starts_with(firstLine)) << text.substr(0, 80);
    EXPECT_EQ(std::memcmp(g_WellBlock, wells.get(), sizeof(WellBlock)), 0);
    EXPECT_EQ(std::memcmp(g_ReservoirBlock, reservoirs.get(), sizeof(ReservoirBlock)), 0);
    ASSERT_EQ(prompts.boxes().size(), 1u);
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Information");
    EXPECT_NE(prompts.boxes()[0].text.find("IPR.txt"), std::string::npos);
}

TEST_F(FrameTest, ResultDumpsJoinTheNodeLevelsIntoOneFile)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    std::vector<TextReportRequest> requests;
    SetTextReportWriter([&](const TextReportRequest& request) {
        requests.push_back(request);
        std::ofstream(request.path, std::ios::binary | std::ios::trunc)
            << "subject " << static_cast<int>(request.subject) << " level " << request.level << " items "
            << request.items.size() << "\n";
        return true;
    });
    EXPECT_TRUE(action(Cmd::DumpResults)->isEnabled());
    prompts.clearRecord();
    command(Cmd::DumpResults);
    SetTextReportWriter(nullptr);

    ASSERT_EQ(requests.size(), 4u);  // wells, level 1, level 2, reservoirs
    EXPECT_EQ(requests[2].path, work.path() + "nodes1.txt");
    EXPECT_FALSE(work.exists("nodes1.txt"));
    EXPECT_EQ(work.read("nodes.txt"), "subject 1 level 1 items 1\nsubject 1 level 2 items 1\n");
    EXPECT_EQ(work.read("wells.txt"), "subject 0 level 0 items 1\n");
    EXPECT_EQ(work.read("reservoirs.txt"), "subject 2 level 0 items 1\n");
    ASSERT_EQ(prompts.boxes().size(), 1u);
    EXPECT_NE(prompts.boxes()[0].text.find("in your " + work.path() + " directory."), std::string::npos);
}

// The program's own report writer, through the menu: every well, node and reservoir of the run
// in the three files, and the report the user chose left as it was.
TEST_F(FrameTest, DumpAllResultsWritesTheRunsReportsFromTheMenu)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    g_ToolbarStep = g_StepUnitDays;
    command(Cmd::StepForward);
    command(Cmd::StepForward);
    g_ReportPath = work.path() + "chosen.rpt";
    ASSERT_TRUE(action(Cmd::DumpResults)->isEnabled());
    prompts.clearRecord();
    action(Cmd::DumpResults)->trigger();

    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Information");
    const std::string wells = work.read("wells.txt");
    const std::string nodes = work.read("nodes.txt");
    const std::string reservoirs = work.read("reservoirs.txt");
    EXPECT_NE(wells.find("W1"), std::string::npos) << wells;
    EXPECT_NE(nodes.find("N1"), std::string::npos) << nodes;
    EXPECT_NE(nodes.find("N2"), std::string::npos) << "level 2 joined to level 1:\n" << nodes;
    EXPECT_NE(reservoirs.find("R1"), std::string::npos) << reservoirs;
    EXPECT_FALSE(work.exists("nodes1.txt"));
    EXPECT_EQ(g_ReportPath, work.path() + "chosen.rpt");
}

// A run log cut inside its last step gives reports of the steps before it: a dump written from it
// holds part of the run, so it says it was not sent, naming the file and the log, and never that
// the results were sent.
TEST_F(FrameTest, ResultDumpsFromADamagedRunLogSayTheyWereNotSent)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    g_ToolbarStep = g_StepUnitDays;
    command(Cmd::StepForward);
    command(Cmd::StepForward);
    const std::string log = work.path() + "korvane.owl";
    ASSERT_TRUE(std::filesystem::exists(log));
    std::filesystem::resize_file(log, std::filesystem::file_size(log) - 5);
    prompts.clearRecord();
    command(Cmd::DumpResults);

    ASSERT_EQ(prompts.boxes().size(), 2u) << boxes();
    EXPECT_TRUE(prompts.boxes()[0].text.starts_with("The run log korvane.owl is damaged after step 2")) << boxes();
    const std::string& text = prompts.boxes()[1].text;
    EXPECT_TRUE(text.starts_with("Your detailed results have not been sent")) << text;
    EXPECT_NE(text.find(work.path()
                        + "wells.txt: it holds part of the run: the run log korvane.owl is damaged after "
                          "step 2"),
              std::string::npos)
        << text;
    for (const ShownBox& box : prompts.boxes())
        EXPECT_NE(box.caption, "Korvane Information");
    EXPECT_FALSE(work.exists("reservoirs.txt"));
}

// A dump that fails names the file and says why, and leaves no file of an earlier dump beside the
// ones it wrote.
TEST_F(FrameTest, ResultDumpsStopAtTheFirstFileThatFailsAndLeaveNoStaleFile)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    std::ofstream(work.path() + "reservoirs.txt") << "an earlier dump\n";
    SetTextReportWriter([](const TextReportRequest& request) { return request.subject != DumpSubject::Nodes; });
    prompts.clearRecord();
    command(Cmd::DumpResults);
    SetTextReportWriter(nullptr);
    ASSERT_EQ(prompts.boxes().size(), 1u);
    const std::string& text = prompts.boxes()[0].text;
    EXPECT_TRUE(text.starts_with("Error opening nodes file, is it still open in Excel?")) << text;
    EXPECT_NE(text.find(work.path() + "nodes.txt: the report could not be written"), std::string::npos) << text;
    EXPECT_EQ(prompts.boxes()[0].caption, "");
    EXPECT_FALSE(work.exists("reservoirs.txt"));
}

// A node level whose report is empty adds nothing to nodes.txt and the dump goes on to the
// reservoirs.
TEST_F(FrameTest, ResultDumpsGoOnPastAnEmptyNodeLevel)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    SetTextReportWriter([](const TextReportRequest& request) {
        std::ofstream file(request.path, std::ios::binary | std::ios::trunc);
        if (request.subject != DumpSubject::Nodes || request.level == 1)
            file << "level " << request.level << "\n";
        return true;
    });
    prompts.clearRecord();
    command(Cmd::DumpResults);
    SetTextReportWriter(nullptr);
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Information");
    EXPECT_EQ(work.read("nodes.txt"), "level 1\n");
    EXPECT_EQ(work.read("reservoirs.txt"), "level 0\n");
    EXPECT_FALSE(work.exists("nodes1.txt"));
}

// A file the dump cannot create is named with the system's reason.
TEST_F(FrameTest, ResultDumpsSayWhyAFileCannotBeWritten)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    std::filesystem::create_directory(work.path() + "wells.txt");  // a folder where the file goes
    std::filesystem::create_directory(work.path() + "wells.txt/keep");
    prompts.clearRecord();
    command(Cmd::DumpResults);
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    const std::string& text = prompts.boxes()[0].text;
    EXPECT_TRUE(text.starts_with("Error opening wells file, is it still open in Excel?")) << text;
    EXPECT_NE(text.find(work.path() + "wells.txt: Is a directory"), std::string::npos) << text;
    EXPECT_FALSE(work.exists("nodes.txt"));
}

// The dumps hold every step in one form whatever report the user made before: a yearly compact
// report chosen earlier changes nothing in them.
TEST_F(FrameTest, ResultDumpsHoldEveryStepWhateverReportCameBefore)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    g_ToolbarStep = g_StepUnitDays;
    for (int month = 0; month < 14; ++month)
        command(Cmd::StepForward);
    command(Cmd::DumpResults);
    const std::string wells = work.read("wells.txt");
    const std::string nodes = work.read("nodes.txt");
    const std::string reservoirs = work.read("reservoirs.txt");
    ASSERT_FALSE(wells.empty());

    g_ReportFrequency = ReportYearly;
    g_CompactReport = 1;
    g_ReportPath = work.path() + "chosen.rpt";
    prompts.clearRecord();
    command(Cmd::DumpResults);
    EXPECT_EQ(work.read("wells.txt"), wells);
    EXPECT_EQ(work.read("nodes.txt"), nodes);
    EXPECT_EQ(work.read("reservoirs.txt"), reservoirs);
    EXPECT_EQ(g_ReportFrequency, ReportYearly);  // the user's choice is kept for the next report
    EXPECT_EQ(g_CompactReport, 1);
    EXPECT_EQ(g_ReportPath, work.path() + "chosen.rpt");
    // One row a step and the time-0 row under the well's headings.
    std::size_t rows = 0;
    for (std::size_t at = wells.find("\n"); at != std::string::npos; at = wells.find("\n", at + 1))
        ++rows;
    EXPECT_GE(rows, 15u) << wells;
}

// The program installs its report writer itself: the command is there whenever a project is.
TEST_F(FrameTest, ResultDumpsAreEnabledWithAProject)
{
    start();
    EXPECT_FALSE(action(Cmd::DumpResults)->isEnabled());
    openProject(ExampleProjectPath("minimal.pro"));
    EXPECT_TRUE(action(Cmd::DumpResults)->isEnabled());
}

TEST_F(FrameTest, StatusCopyWritesEveryMessageWithItsMonth)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    ClearStatusMessages();
    AddStatusMessage("first");
    AddStatusMessage("second");
    prompts.fileChoices.push_back(work.path() + "status.xls");
    command(Cmd::CopyStatusWindow);
    EXPECT_EQ(LastFileDialogRequest().title, "Save Korvane Status File");
    EXPECT_EQ(work.read("status.xls"), "time\tStatus_text\n01/24\t01/01/2024 : first\n01/24\t01/01/2024 : second\n");
}

TEST_F(FrameTest, ViewersAreStartedWithTheCommandOfTheSettings)
{
    writeIni("");
    config.write("korvane.ini", config.read("korvane.ini") + "[Programs]\r\nTextViewer=mousepad --new\r\n");
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    prompts.fileChoices.push_back("/data/a project.pro");
    command(Cmd::ViewProjectFile);
    EXPECT_EQ(LastFileDialogRequest().title, "Open Existing Korvane Project File");
    ASSERT_EQ(LastFileDialogRequest().filters.size(), 2u);
    EXPECT_EQ(LastFileDialogRequest().filters[0].second, "*.pro;*.gas");
    prompts.fileChoices.push_back("/data/report.xls");
    command(Cmd::ViewReportSpreadsheet);
    ASSERT_EQ(launcher.launches.size(), 2u);
    EXPECT_EQ(launcher.launches[0].program, "mousepad");
    EXPECT_EQ(launcher.launches[0].arguments, (std::vector<std::string>{"--new", "/data/a project.pro"}));
    EXPECT_EQ(launcher.launches[1].program, "xdg-open");
    EXPECT_EQ(launcher.launches[1].arguments, (std::vector<std::string>{"/data/report.xls"}));

    launcher.starts = false;
    prompts.clearRecord();
    prompts.fileChoices.push_back("/data/report.xls");
    command(Cmd::ViewReportSpreadsheet);
    ASSERT_EQ(prompts.boxes().size(), 1u);
    EXPECT_EQ(prompts.boxes()[0].caption, "Microsoft Excel Launch Error");
}

// Viewing a file in the text viewer leaves the project as it was: Exit at time 0 then asks
// nothing, and cannot write the project over the file just edited in the viewer.
TEST_F(FrameTest, ViewingAFileLeavesTheProjectSaved)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    ASSERT_EQ(g_ProjectSaved, 1);
    prompts.fileChoices.push_back(ExampleProjectPath("minimal.pro"));
    command(Cmd::ViewProjectFile);
    prompts.fileChoices.push_back(work.path() + "any.hst");
    command(Cmd::ViewHistoryFile);
    ASSERT_EQ(launcher.launches.size(), 2u);
    EXPECT_EQ(g_ProjectSaved, 1);
    prompts.clearRecord();
    command(Cmd::Exit);
    EXPECT_EQ(boxes(), "");
    EXPECT_TRUE(frame().shutDown());
}

TEST(FileDialogFilters, BecomeQtNameFilters)
{
    EXPECT_EQ(QtNameFilter("Korvane Data (*.pro)", "*.pro;*.gas"), "Korvane Data (*.pro *.gas)");
    EXPECT_EQ(QtNameFilter("All Files (*.*)", "*.*"), "All Files (*)");
    EXPECT_EQ(QtNameFilter("Korvane Screen Report (*.xls;*.txt)", "*.xls;*.txt"),
              "Korvane Screen Report (*.xls *.txt)");
}

TEST_F(FrameTest, PrintingADrawingToPdf)
{
    start();
    const QString path = QString::fromStdString(work.path() + "page.pdf");
    bool ok = false;
    const QString written = PrintDrawing(
        [](QPainter& painter) {
            painter.drawText(10, 20, "Wells");
            painter.drawRect(5, 5, 200, 100);
        },
        "Korvane", path, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(written, path);
    const std::string pdf = work.read("page.pdf");
    ASSERT_GT(pdf.size(), 100u);
    EXPECT_TRUE(pdf.starts_with("%PDF"));
}

TEST_F(FrameTest, PrintCommandPrintsTheActiveListWindow)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    ProgramPrinter().setPrinterName(QString());  // no printer: the page becomes a PDF file
    frame().mdiArea()->setActiveSubWindow(SubWindowOf(App().wells));
    prompts.clearRecord();
    prompts.fileChoices.push_back(work.path() + "wells.pdf");
    command(Cmd::Print);
    EXPECT_EQ(LastFileDialogRequest().title, "Print to a PDF File");
    EXPECT_EQ(LastFileDialogRequest().initial, "minimal - Wells.pdf");
    EXPECT_TRUE(work.read("wells.pdf").starts_with("%PDF"));
    ASSERT_EQ(prompts.boxes().size(), 1u);
    EXPECT_NE(prompts.boxes()[0].text.find(work.path() + "wells.pdf"), std::string::npos);
}

// A PDF's text without the second it was made at, so two prints of one window compare equal
// whichever second each was made in.
std::string WithoutCreationDate(std::string pdf)
{
    static const std::regex kCreationDate(R"(/CreationDate \(D:[^)]*\))");
    return std::regex_replace(pdf, kCreationDate, "/CreationDate ()");
}

// Without a printer every print went to one file in the work folder, each replacing the last
// without a word. Each print now asks for its file's name; a cancelled choice prints nothing, and
// a name given without ".pdf" that then names a file that exists is asked about before it is
// replaced.
TEST_F(FrameTest, PrintsWithoutAPrinterGoToTheFilesTheUserNames)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    ProgramPrinter().setPrinterName(QString());
    const auto print = [&](QWidget* child, std::optional<std::string> choice) {
        frame().mdiArea()->setActiveSubWindow(SubWindowOf(child));
        prompts.clearRecord();
        prompts.fileChoices.push_back(std::move(choice));
        command(Cmd::Print);
    };
    print(App().wells, work.path() + "wells.pdf");
    print(App().nodeListing, work.path() + "nodes.pdf");
    EXPECT_EQ(LastFileDialogRequest().initial, "minimal - Network Listing.pdf");
    EXPECT_TRUE(work.read("wells.pdf").starts_with("%PDF"));
    EXPECT_TRUE(work.read("nodes.pdf").starts_with("%PDF"));
    EXPECT_NE(work.read("wells.pdf"), work.read("nodes.pdf"));

    // Cancelled: nothing printed, nothing said.
    print(App().wells, std::nullopt);
    EXPECT_TRUE(prompts.boxes().empty()) << boxes();

    // "nodes" becomes nodes.pdf, which exists: No keeps it, Yes replaces it.
    const std::string kept = work.read("nodes.pdf");
    prompts.queueAnswer(AnswerNo);
    print(App().wells, work.path() + "nodes");
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].text, work.path() + "nodes.pdf already exists.\nDo you want to replace it?");
    EXPECT_EQ(work.read("nodes.pdf"), kept);
    prompts.queueAnswer(AnswerYes);
    print(App().wells, work.path() + "nodes");
    EXPECT_EQ(prompts.boxes().size(), 2u) << boxes();  // the question, then where the page went
    ASSERT_NE(WithoutCreationDate(work.read("wells.pdf")), work.read("wells.pdf"));  // the date is found
    EXPECT_EQ(WithoutCreationDate(work.read("nodes.pdf")), WithoutCreationDate(work.read("wells.pdf")));
    EXPECT_FALSE(work.exists("korvane_print.pdf"));
}

TEST_F(FrameTest, PrintSetupRemembersThePrinterChosen)
{
    start();
    // The printer the dialog leaves chosen is remembered (on a machine without printers, the PDF
    // printer, whose name is empty).
    QPrinter* shown = nullptr;
    SetPrintDialogRunner([&shown](QPrinter& printer, QWidget*) {
        shown = &printer;
        return true;
    });
    command(Cmd::PrintSetup);
    SetPrintDialogRunner(nullptr);
    ASSERT_EQ(shown, &ProgramPrinter());
    const std::string remembered = "Active Printer=" + ProgramPrinter().printerName().toStdString() + ",cups,";
    EXPECT_NE(config.read("korvane.ini").find("[Printers]"), std::string::npos);
    EXPECT_NE(config.read("korvane.ini").find(remembered), std::string::npos);

    // A cancelled setup remembers nothing new.
    SetPrintDialogRunner([](QPrinter& printer, QWidget*) {
        printer.setPrinterName("Other");
        return false;
    });
    command(Cmd::PrintSetup);
    SetPrintDialogRunner(nullptr);
    EXPECT_EQ(config.read("korvane.ini").find("Active Printer=Other"), std::string::npos);
}

TEST_F(FrameTest, RunHistoryReplaysAHistoryFileOfTheProject)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    g_ToolbarStep = g_StepUnitDays;
    command(Cmd::StepForward);
    command(Cmd::StepForward);
    const float reached = g_CurrentTime;
    prompts.fileChoices.push_back(work.path() + "run");
    command(Cmd::SaveHistoryAs);
    ASSERT_TRUE(work.exists("run.hst"));

    prompts.clearRecord();
    prompts.fileChoices.push_back(work.path() + "run.hst");
    command(Cmd::RunHistory);
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(g_ProjectLoaded, 1);
    EXPECT_FLOAT_EQ(g_CurrentTime, 0.0f);
    EXPECT_TRUE(action(Cmd::ResumeHistory)->isEnabled());
    HistoryPlayer::instance().continueToEnd();
    EXPECT_FLOAT_EQ(g_CurrentTime, reached);
    HistoryPlayer::instance().done();
}

}  // namespace

namespace {

// Help that cannot open says so, naming the page so the user can open it: from the menu and from
// a dialog's Help button alike.
TEST_F(FrameTest, HelpWithoutAViewerSaysSoAndNamesThePage)
{
    start({QString::fromStdString(ExampleProjectPath("minimal.pro"))});
    launcher.starts = false;
    prompts.clearRecord();
    command(Cmd::HelpManual);
    ASSERT_EQ(launcher.launches.size(), 1u);
    ASSERT_EQ(prompts.boxes().size(), 1u) << boxes();
    EXPECT_EQ(prompts.boxes()[0].caption, "Korvane Error");
    const std::string page = launcher.launches[0].arguments.back();
    EXPECT_NE(prompts.boxes()[0].text.find("Unable to start the help viewer"), std::string::npos);
    EXPECT_NE(prompts.boxes()[0].text.find(page), std::string::npos) << prompts.boxes()[0].text;

    launcher.starts = true;
    prompts.clearRecord();
    command(Cmd::HelpManual);
    EXPECT_TRUE(prompts.boxes().empty()) << boxes();
}

}  // namespace

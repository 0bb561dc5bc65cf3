// A project opened, saved and opened again forecasts the same run as the project first opened,
// and saves to the same bytes; the time-0 rows of the run logs are the state the first step
// starts from. Run over every example and over small fields with automatic development,
// compositions and wells on no reservoir.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include "model/files/project_writer.h"
#include "model/store/equipment_defaults.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace {

// The opening drills W2 to meet the demand of 8 MMscf/d (W1 is held to 5) after raising the
// sales node's limit of 6 to the demand; in the second year the demand rises to 12 and the
// forecast drills W3. W4 is never needed.
std::string DevelopmentField()
{
    return ProjectText({kSourceAndStart, kWellW1, R"(WELLNAME W2
ASGNRES R1
LINKTO N1
RTEMAXWELL 5.0
PSEP 500.0
NUMWELLS 0.00
USECNDATA
CFACTOR 0.5
NFACTOR 0.8

WELLNAME W3
ASGNRES R1
LINKTO N1
RTEMAXWELL 5.0
PSEP 500.0
NUMWELLS 0.00
USECNDATA
CFACTOR 0.5
NFACTOR 0.8

WELLNAME W4
ASGNRES R1
LINKTO N1
RTEMAXWELL 5.0
PSEP 500.0
NUMWELLS 0.00
USECNDATA
CFACTOR 0.5
NFACTOR 0.8
)",
                        kReservoirR1, WithLines(kGatherN1, {"LINKTO SALES"}),
                        WithLines(kDeliveryN2, {"GRPNAME SALES", "RTEMAXGRP 6"}), R"(AUTODRILL SALES
DRILLINGORDER W2
DRILLINGORDER W3
DRILLINGORDER W4
DEMANDTAB
ELAPSEDYEARS	GASDEMANDMMSCFPD
 0.0 8.0
 1.0 8.0
 1.1 12.0
 10.0 12.0
)"});
}

// R2's gas has a composition; R1's has none.
std::string CompositionField()
{
    return ProjectText({kSourceAndStart, kWellW1, WithLines(kWellW1, {"WELLNAME W2", "ASGNRES R2", "RTEMAXWELL 4.0"}),
                        kReservoirR1, R"(RESNAME R2
PRSRES 2800
OGIPMMCF 30000
TEMRES 190
SPGGAS 0.70
GASHCCOMP 0.8500 0.0700 0.0300 0.0080 0.0080 0.0030 0.0020 0.0010 0.0010 0.0010
GASIMPCOMP 0.0100 0.0050 0.0200 0.0000 0.0 0.0 0.0
YIELD 5
OGIPONLY
)",
                        kGatherN1, kDeliveryN2});
}

// W2 (deliverability curves) and W3 (tubing) are on no reservoir.
std::string UnassignedWells()
{
    return ProjectText({kSourceAndStart, R"(WELLNAME W1
ASGNRES R1
LINKTO N1
RTEMAXWELL 5.0
PSEP 500.0
DELIVERTAB
PRSWELLDLV RTEG
 3500.0 7.0
 2500.0 5.0
 1500.0 2.5
 600.0 0.0
USEDELIVDATA

WELLNAME W2
ASGNRES
LINKTO N1
RTEMAXWELL 5.0
PSEP 500.0
DELIVERTAB
PRSWELLDLV RTEG
 3500.0 6.0
 2500.0 4.0
 600.0 0.0
USEDELIVDATA

WELLNAME W3
ASGNRES
LINKTO N1
USETBGDATA
TBG2PMETHOD 12
)",
                        WithLines(kWellW1, {"WELLNAME W4", "RTEMAXWELL 3.0"}), kReservoirR1, kGatherN1, kDeliveryN2});
}

// W2 produces R2's small recoverable gas within the first months; its last zone is then shut in.
std::string DepletedZoneField()
{
    return ProjectText({kSourceAndStart, kWellW1, WithLines(kWellW1, {"WELLNAME W2", "ASGNRES R2"}), kReservoirR1,
                        WithLines(kReservoirR1, {"RESNAME R2", "OGIPMMCF 400"}), kGatherN1, kDeliveryN2});
}

// A project of the test data's projects folder, as text.
std::string TestProjectText(const std::string& name)
{
    std::ifstream in(std::string(KORVANE_TEST_DATA) + "/projects/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Project {
    std::string name;
    std::string example;  // a file of examples/, or empty
    std::string text;     // else the project's text
};

void PrintTo(const Project& project, std::ostream* out) { *out << project.name; }

std::vector<Project> Projects()
{
    std::vector<Project> projects;
    for (const auto& entry : std::filesystem::directory_iterator(ExampleProject("")))
        if (entry.path().extension() == ".pro")
            projects.push_back({entry.path().stem().string(), entry.path().filename().string(), ""});
    std::sort(projects.begin(), projects.end(), [](const Project& a, const Project& b) { return a.name < b.name; });
    projects.push_back({"development", "", DevelopmentField()});
    projects.push_back({"compositions", "", CompositionField()});
    projects.push_back({"unassigned_wells", "", UnassignedWells()});
    projects.push_back({"jumper_between_plant_inlets", "", TestProjectText("jumper_between_plant_inlets.pro")});
    return projects;
}

constexpr int kMonths = 36;

class ReopenedForecastTest : public ForecastTest, public ::testing::WithParamInterface<Project> {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        // The examples' lift table, found beside the project that names it.
        std::filesystem::copy_file(ExampleProject("deep_well_lift.vfp"), folder.path() + "deep_well_lift.vfp");
    }

    // Opens the parameter's project as the Open command does.
    int openProject()
    {
        const Project& project = GetParam();
        if (!project.example.empty())
            return open(ExampleProject(project.example));
        folder.write(project.name + ".pro", project.text);
        return open(folder.path() + project.name + ".pro");
    }

    // Every run log by its file name; the composition log is empty when compositions are off.
    std::map<std::string, std::string> runLogs() const
    {
        std::map<std::string, std::string> logs;
        for (RunLog which : {RunLog::Well, RunLog::Reservoir, RunLog::Balance, RunLog::Composition})
            logs[RunLogFileName(which)] = log(which);
        for (int level = 1; level <= kNodeLogFiles; ++level)
            logs[RunLogFileName(RunLog::Node, level)] = log(RunLog::Node, level);
        return logs;
    }

    std::map<std::string, std::string> forecastMonths(int months)
    {
        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < months; ++month)
            step(g_StepUnitDays);
        return runLogs();
    }

    // The boxes other than the drilling question, which the recording UI answers Yes.
    std::string unexpectedBoxes() const
    {
        std::string shown;
        for (const ShownBox& box : ui.boxes())
            if (box.caption != "Korvane Status")
                shown += box.caption + ": " + box.text + "\n";
        return shown;
    }
};

TEST_P(ReopenedForecastTest, SavedAndReopenedProjectForecastsTheSameRun)
{
    ASSERT_EQ(openProject(), 0);
    EXPECT_EQ(unexpectedBoxes(), "");
    const std::string saved = ComposeProjectText();
    const std::map<std::string, std::string> original = forecastMonths(kMonths);

    folder.write("saved.pro", saved);
    ui.clearRecord();
    ASSERT_EQ(open(folder.path() + "saved.pro"), 0);
    EXPECT_EQ(unexpectedBoxes(), "");
    EXPECT_EQ(ComposeProjectText(), saved) << "open, save, open again and save gives the same bytes";
    const std::map<std::string, std::string> reopened = forecastMonths(kMonths);

    for (const auto& [file, text] : original) {
        SCOPED_TRACE(file);
        ASSERT_EQ(reopened.at(file).size(), text.size());
        // The first differing line, not the whole log.
        const auto [a, b] = std::mismatch(text.begin(), text.end(), reopened.at(file).begin());
        if (a != text.end()) {
            const std::size_t start = text.rfind('\n', static_cast<std::size_t>(a - text.begin())) + 1;
            ADD_FAILURE() << "first difference in the line\n"
                          << text.substr(start, text.find('\n', start) - start) << "\nreopened:\n"
                          << reopened.at(file).substr(start, reopened.at(file).find('\n', start) - start);
        }
    }
}

// The time-0 rows written when the project opens are the ones the first step writes for the
// state it starts from: the solved, settled state.
TEST_P(ReopenedForecastTest, TimeZeroRowsAreTheStateTheFirstStepStartsFrom)
{
    ASSERT_EQ(openProject(), 0);
    const std::map<std::string, std::string> opened = runLogs();
    ASSERT_EQ(opened.at("korvane.owl").size(), kWellHeader + kWellRow * static_cast<std::size_t>(g_WellCount));
    g_StepUnitDays = MonthStepDays;
    step(g_StepUnitDays);
    for (const auto& [file, atOpen] : opened) {
        SCOPED_TRACE(file);
        const std::string after = folder.read(file);
        // The step writes its time-0 rows in place of the ones written at the open, byte for byte
        // the same, and the rows of the time it steps to after them.
        ASSERT_EQ(after.compare(0, atOpen.size(), atOpen), 0);
        const std::size_t header = file == "korvane.cmp" ? 0 : atOpen.find("\r\n") + 2;
        if (atOpen.size() > header) {
            EXPECT_GT(after.size(), atOpen.size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, ReopenedForecastTest, ::testing::ValuesIn(Projects()),
                         [](const ::testing::TestParamInfo<Project>& info) { return info.param.name; });

// The fault each fixture holds, seen in the project itself rather than through the logs.
class ReopenedProjectTest : public ForecastTest {
protected:
    void reopenSaved()
    {
        folder.write("saved.pro", ComposeProjectText());
        ASSERT_EQ(open(folder.path() + "saved.pro"), 0);
    }
};

TEST_F(ReopenedProjectTest, WellsDrilledOnOpeningAreNotDrilledAgain)
{
    ASSERT_EQ(openText(DevelopmentField()), 0);
    EXPECT_EQ(g_WellBlock->numWells[1], 1.0f) << "the opening drills W2";
    EXPECT_EQ(g_WellBlock->numWells[2], 0.0f);
    EXPECT_EQ(g_DevelopQueue.nextEntry, 1);
    EXPECT_FLOAT_EQ(g_NodeBlocks[2]->maximum[0], 8.0f) << "the sales limit is raised to the demand";
    // The save is the file as given: W2 not on line and first in the queue, which the opening of
    // the save drills again.
    const std::string saved = ComposeProjectText();
    EXPECT_NE(saved.find("DRILLINGORDER W2\r\nDRILLINGORDER W3\r\nDRILLINGORDER W4\r\n"), std::string::npos);
    std::size_t noWells = 0;
    for (std::size_t at = saved.find("NUMWELLS \t      0.00\r\n"); at != std::string::npos;
         at = saved.find("NUMWELLS \t      0.00\r\n", at + 1))
        ++noWells;
    EXPECT_EQ(noWells, 3u) << "W2, W3 and W4";

    reopenSaved();
    EXPECT_EQ(g_WellBlock->numWells[1], 1.0f);
    EXPECT_EQ(g_WellBlock->numWells[2], 0.0f) << "W3 waits for the demand to rise";
    EXPECT_EQ(g_DevelopQueue.entryCount, 3);
    EXPECT_EQ(g_DevelopQueue.nextEntry, 1);
    EXPECT_EQ(ComposeProjectText(), saved);
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month < 24; ++month)
        step(g_StepUnitDays);
    EXPECT_EQ(g_WellBlock->numWells[1], 1.0f);
    EXPECT_EQ(g_WellBlock->numWells[2], 1.0f) << "the rise in demand drills W3, the next entry";
    EXPECT_EQ(g_WellBlock->numWells[3], 0.0f);
}

TEST_F(ReopenedProjectTest, ProjectWithoutCompositionsGainsNoCompositionLog)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    ASSERT_EQ(g_CompositionsOn, 0);
    reopenSaved();
    EXPECT_EQ(g_CompositionsOn, 0);
    step(MonthStepDays);
    EXPECT_EQ(log(RunLog::Composition), "");
}

TEST_F(ReopenedProjectTest, WellsOnNoReservoirStayOnNone)
{
    ASSERT_EQ(openText(UnassignedWells()), 0);
    ASSERT_EQ(g_WellCount, 4);
    EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().text;
    reopenSaved();
    EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().text;
    ASSERT_EQ(g_WellCount, 4) << "the curve well on no reservoir is not dropped as incomplete";
    for (int w : {1, 2}) {
        EXPECT_EQ(g_WellBlock->completion[w].zone[0], -1) << "well " << w;
        EXPECT_EQ(g_WellBlock->firstReservoir[w], kNoReservoir) << "well " << w;
    }
    EXPECT_EQ(g_WellBlock->completion[3].zone[0], 0);
}

// A well whose last zone reached its recovery limit is on no reservoir, and a save says so: it
// comes back on none, not on the first reservoir.
TEST_F(ReopenedProjectTest, WellShutInByZoneDepletionStaysOnNoReservoir)
{
    ASSERT_EQ(openText(DepletedZoneField()), 0);
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month < 24 && g_WellBlock->completion[1].zone[0] >= 0; ++month)
        step(g_StepUnitDays);
    ASSERT_EQ(g_WellBlock->completion[1].zone[0], -1) << "R2 is produced out and W2 shut in";
    EXPECT_EQ(g_WellBlock->numWells[1], 0.0f);
    EXPECT_EQ(g_WellBlock->firstReservoir[1], kNoReservoir);
    EXPECT_EQ(g_WellBlock->firstReservoir[0], 0);
    const std::string saved = ComposeProjectText();
    EXPECT_NE(saved.find("WELLNAME\t     W2        \r\nASGNRES\r\n"), std::string::npos);

    folder.write("saved.pro", saved);
    ASSERT_EQ(open(folder.path() + "saved.pro"), 0);
    EXPECT_EQ(g_WellBlock->completion[1].zone[0], -1);
    EXPECT_EQ(g_WellBlock->firstReservoir[1], kNoReservoir) << "not reservoir 0";
    EXPECT_EQ(g_WellBlock->numWells[1], 0.0f);
    EXPECT_EQ(ComposeProjectText(), saved);
}

// No file holds a jumper's search state, so a project read from a file has every jumper at the
// start of its search. A step from a state whose jumpers kept what the last solve left must book
// what the same step books from jumpers as a read leaves them: the forecast of a saved project is
// then the live run's.
TEST_F(ReopenedProjectTest, AStepIsTheSameWhateverTheJumpersKeptFromTheSolveBefore)
{
    for (const char* project : {"jumper_with_own_wells.pro", "jumper_between_plant_inlets.pro"}) {
        SCOPED_TRACE(project);
        ASSERT_EQ(open(std::string(KORVANE_TEST_DATA) + "/projects/" + project), 0);
        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < 6; ++month)
            step(g_StepUnitDays);
        step(g_StepUnitDays);
        const std::string live = log(RunLog::Well) + log(RunLog::Node, 1) + log(RunLog::Node, 2);
        step(-g_StepUnitDays);
        int jumpers = 0;
        for (int n = 0; n < g_NodeCounts[1]; ++n) {
            if (g_NodeBlocks[1]->nodeType[n] != NodeJumper || g_NodeBlocks[1]->record[n] == nullptr)
                continue;
            ++jumpers;
            JumperData& record = g_NodeBlocks[1]->record[n]->jumper;
            const JumperData read = [&] {
                JumperData fresh = record;
                ApplyJumperDefaults(fresh);
                return fresh;
            }();
            record.switchState = read.switchState;
            record.direction = read.direction;
            record.previousDirection = read.previousDirection;
            record.transferRate = read.transferRate;
            record.rateStep = read.rateStep;
        }
        ASSERT_GT(jumpers, 0);
        step(g_StepUnitDays);
        EXPECT_TRUE(log(RunLog::Well) + log(RunLog::Node, 1) + log(RunLog::Node, 2) == live)
            << "the step's rows differ from the live run's";
    }
}

}  // namespace

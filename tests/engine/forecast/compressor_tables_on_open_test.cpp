// A compressor forecasts with the performance table of its compressor data however the project
// came to hold it: read from a file without curves, confirmed in its dialog, built anew, or saved
// and read again. Curves a file holds for it (typed in the node dialog) stay as they are.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/equipment/compressor_table.h"
#include "engine/equipment/equipment_entry.h"
#include "model/files/project_writer.h"
#include "model/store/node_curves.h"
#include "model/store/object_lookup.h"

#include <algorithm>
#include <map>

namespace {

constexpr const char* kFixture = "/projects/compressor_without_curves.pro";
constexpr int kMonths = 12;
constexpr float kPercent = 100.0f;

std::string Fixture() { return std::string(KORVANE_TEST_DATA) + kFixture; }

std::string FixtureText()
{
    std::ifstream in(Fixture(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ObjectRef Node(const char* name)
{
    const ObjectRef ref = LookupObject(name, ObjectNode);
    EXPECT_EQ(ref.kind, ObjectNode) << name;
    return ref;
}

CompressorData& RecordOf(const ObjectRef& node) { return g_NodeBlocks[node.level]->record[node.index]->compressor; }

// The boxes of the compressor dialog as it shows the record.
CompressorEntry EntryOf(const CompressorData& c)
{
    CompressorEntry entry;
    entry.numberInParallel = c.numberInParallel;
    entry.rateMin = c.rateMin;
    entry.rateStep = c.rateStep;
    entry.rateMax = c.rateMax;
    entry.outletPressureMin = c.outletPressureMin;
    entry.outletPressureStep = c.outletPressureStep;
    entry.outletPressureMax = c.outletPressureMax;
    entry.maxHorsepower = c.maxHorsepower;
    entry.inletTemperature = c.inletTemperature;
    entry.gasGravity = c.inletGravity;
    entry.polytropicPercent = c.polytropicEfficiency * kPercent;
    entry.adiabaticPercent = c.adiabaticEfficiency * kPercent;
    entry.maxCompressionRatio = c.maxCompressionRatio;
    return entry;
}

class CompressorTablesOnOpenTest : public ForecastTest {
protected:
    std::map<std::string, std::string> forecastMonths()
    {
        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < kMonths; ++month)
            step(g_StepUnitDays);
        std::map<std::string, std::string> logs;
        for (RunLog which : {RunLog::Well, RunLog::Reservoir, RunLog::Balance})
            logs[RunLogFileName(which)] = log(which);
        for (int level = 1; level <= 2; ++level)
            logs[RunLogFileName(RunLog::Node, level)] = log(RunLog::Node, level);
        return logs;
    }
};

void ExpectSameLogs(const std::map<std::string, std::string>& expected, const std::map<std::string, std::string>& got)
{
    for (const auto& [file, text] : expected) {
        SCOPED_TRACE(file);
        const std::string& other = got.at(file);
        const auto [a, b] = std::mismatch(text.begin(), text.end(), other.begin(), other.end());
        if (a == text.end() && b == other.end())
            continue;
        // The first differing row, not the whole log.
        const std::size_t start = text.rfind('\n', static_cast<std::size_t>(a - text.begin())) + 1;
        ADD_FAILURE() << "first differing row\n"
                      << text.substr(start, text.find('\n', start) - start) << "\nagainst\n"
                      << other.substr(start, other.find('\n', start) - start);
    }
}

// The compressor of the fixture holds, once read, exactly the table its data gives, and its record
// keeps the values the file holds (its rate minimum 0, which the build takes as 0.001).
TEST_F(CompressorTablesOnOpenTest, ReadCompressorHoldsTheTableOfItsData)
{
    ASSERT_EQ(open(Fixture()), 0);
    const ObjectRef n1 = Node("N1");
    const NodeCurves read = NodeCurvesOf(n1.level, n1.index);
    EXPECT_GT(read.count, 1);
    EXPECT_EQ(RecordOf(n1).rateMin, 0.0f);
    BuildCompressorTable(n1.level, n1.index);
    EXPECT_TRUE(NodeCurvesOf(n1.level, n1.index) == read);
}

// OK without edits in the compressor dialog, or the table built anew, changes no number of the
// forecast; nor does saving the project and reading it again.
TEST_F(CompressorTablesOnOpenTest, ForecastIsTheSameHoweverTheTableCame)
{
    ASSERT_EQ(open(Fixture()), 0);
    const std::map<std::string, std::string> opened = forecastMonths();
    ASSERT_NE(opened.at(RunLogFileName(RunLog::Well)).find("W1"), std::string::npos);

    struct Case {
        const char* why;
        void (*before)(const ObjectRef& n1);
    };
    const Case cases[] = {
        {"OK without edits in the compressor dialog",
         [](const ObjectRef& n1) { StoreCompressorEntry(n1.level, n1.index, EntryOf(RecordOf(n1))); }},
        {"the table built anew", [](const ObjectRef& n1) { BuildCompressorTable(n1.level, n1.index); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(open(Fixture()), 0);
        c.before(Node("N1"));
        ExpectSameLogs(opened, forecastMonths());
    }

    SCOPED_TRACE("saved and read again");
    ASSERT_EQ(open(Fixture()), 0);
    g_ProjectPath = folder.path() + "saved.pro";
    ASSERT_EQ(SaveData(1), 1);
    const std::string saved = folder.read("saved.pro");
    EXPECT_NE(saved.find("PERFORMANCETAB"), std::string::npos);
    EXPECT_NE(saved.find("COMPDATA  1     400    100.0 0.6500 0.7800 0.8200  2.50   500.0   100.0  1200.0    0.000"),
              std::string::npos);
    ASSERT_EQ(open(folder.path() + "saved.pro"), 0);
    ExpectSameLogs(opened, forecastMonths());
}

// A file holding a station's table for the whole station (every rate times its two machines)
// reads as the machine's table, which the station reads at its rate per machine: the machines
// count once, and the forecast is the one the machine's table gives.
TEST_F(CompressorTablesOnOpenTest, StationTableInTheFileIsReadAsTheMachines)
{
    std::string text = FixtureText();
    const std::string machines = "10.000    1.0\n";
    ASSERT_NE(text.find(machines), std::string::npos);
    text.replace(text.find(machines), machines.size(), "10.000    2.0\n");
    ASSERT_EQ(openText(text), 0);
    const ObjectRef n1 = Node("N1");
    const NodeCurves machine = NodeCurvesOf(n1.level, n1.index);
    const std::map<std::string, std::string> opened = forecastMonths();

    ASSERT_EQ(openText(text), 0);
    NodeCurves station = machine;
    for (int c = 0; c < station.count; ++c)
        for (int j = 0; j < station.points[c]; ++j)
            station.rate[c][j] *= 2.0f;
    PutNodeCurves(n1.level, n1.index, station);
    g_ProjectPath = folder.path() + "station.pro";
    ASSERT_EQ(SaveData(1), 1);
    ASSERT_EQ(open(folder.path() + "station.pro"), 0);
    EXPECT_TRUE(NodeCurvesOf(n1.level, n1.index) == machine);
    ExpectSameLogs(opened, forecastMonths());
}

// A compressor set to ignore its pressure drop (IGNOREDP) is saved with the curves it holds: it was
// saved without them and took its generated table on the next read.
TEST_F(CompressorTablesOnOpenTest, CompressorIgnoringItsDropReadsBackWithItsOwnCurves)
{
    std::string text = FixtureText();
    const std::string outlet = "INITPRSOUT 1000\n";
    ASSERT_NE(text.find(outlet), std::string::npos);
    text.insert(text.find(outlet) + outlet.size(),
                "IGNOREDP\n\nPRSOUT 1000.0\nPERFORMANCETAB\nINLETPRS RTEG\n"
                " 900.0 0.000\n 700.0 30.000\n 500.0 60.000\n");
    ASSERT_EQ(openText(text), 0);
    const ObjectRef n1 = Node("N1");
    ASSERT_EQ(g_NodeBlocks[n1.level]->ignoreDp[n1.index], 1);
    const NodeCurves typed = NodeCurvesOf(n1.level, n1.index);
    ASSERT_EQ(typed.count, 1);
    ASSERT_EQ(typed.points[0], 3);

    g_ProjectPath = folder.path() + "saved.pro";
    ASSERT_EQ(SaveData(1), 1);
    ASSERT_EQ(open(folder.path() + "saved.pro"), 0);
    const ObjectRef back = Node("N1");
    EXPECT_EQ(g_NodeBlocks[back.level]->ignoreDp[back.index], 1);
    EXPECT_TRUE(NodeCurvesOf(back.level, back.index) == typed);
}

// A compressor whose file holds curves of its own keeps them as read (CS1 of the example).
TEST_F(CompressorTablesOnOpenTest, CurvesOfTheCompressorsOwnAreKept)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    const ObjectRef cs1 = Node("CS1");
    const NodeCurves read = NodeCurvesOf(cs1.level, cs1.index);
    ASSERT_EQ(read.count, 2);
    EXPECT_EQ(read.key[0], 900.0f);
    EXPECT_EQ(read.key[1], 1200.0f);
    ASSERT_EQ(read.points[0], 4);
    EXPECT_EQ(read.rate[0][0], 95.0f);
    EXPECT_EQ(read.inlet[0][0], 600.0f);
}

}  // namespace

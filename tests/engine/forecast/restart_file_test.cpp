// The restart project file: writing it leaves the run in memory as it was (the model, the dates
// and the run logs go on as if it had never been written), and the file, opened and stepped,
// starts on the forecast's date with the cumulatives reached as its cumulatives to date.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/engine/forecast/model_image.h"
#include "tests/engine/forecast/run_log_sets.h"

#include "model/commands/restart_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

constexpr int kMonths = 12;

// What a year on shows of the reservoirs and the clock.
struct Reached {
    std::string date;
    float time = 0.0f;
    std::vector<float> cumGas, cumOil, pressure;
};

class RestartFileTest : public ForecastTest {
protected:
    void months(int n)
    {
        for (int month = 0; month < n; ++month)
            step(g_StepUnitDays);
    }

    static Reached reached()
    {
        Reached r;
        UpdateCurrentDate(g_CurrentTime);
        r.date = g_CurrentDateText;
        r.time = g_CurrentTime;
        for (int res = 0; res < g_ReservoirCount; ++res) {
            r.cumGas.push_back(g_ReservoirBlock->cumGas[res]);
            r.cumOil.push_back(g_ReservoirBlock->cumOil[res]);
            r.pressure.push_back(g_ReservoirBlock->currentPressure[res]);
        }
        return r;
    }

    std::string restartPath() const { return folder.path() + "restart.pro"; }
};

TEST_F(RestartFileTest, WritingItLeavesTheRunAsItWas)
{
    for (const char* name : {"minimal.pro", "brackwater_field.pro"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(open(ExampleProject(name)), 0);
        months(kMonths);
        const std::string project = g_ProjectPath;
        const std::string startDate = g_StartDate;
        const ModelImage before = ModelImage::Take();
        ASSERT_TRUE(WriteRestartProjectFile(restartPath()));
        EXPECT_EQ(ModelImage::Take().firstDifference(before), "");
        EXPECT_EQ(g_StartDate, startDate);
        EXPECT_EQ(g_ProjectPath, project);
        EXPECT_EQ(ui.boxes().size(), 0u);
        months(kMonths);
        const Reached withRestart = reached();
        const RunLogSet logsWithRestart = ReadRunLogs(folder);

        ASSERT_EQ(open(ExampleProject(name)), 0);
        months(2 * kMonths);
        const Reached without = reached();
        EXPECT_EQ(withRestart.date, without.date);
        EXPECT_EQ(withRestart.time, without.time);
        EXPECT_EQ(withRestart.cumGas, without.cumGas);
        EXPECT_EQ(withRestart.cumOil, without.cumOil);
        EXPECT_EQ(withRestart.pressure, without.pressure);
        ExpectSameRunLogs(ReadRunLogs(folder), logsWithRestart);
    }
}

// The file is the project as the forecast left it: opened, its clock starts at 0 on the date the
// forecast had reached, with the gas and oil produced by then as its cumulatives to date, and a
// year of its steps ends on the date two years of the first run reach.
TEST_F(RestartFileTest, OpenedItStartsOnTheForecastDate)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    months(kMonths);
    const Reached atRestart = reached();
    ASSERT_GT(atRestart.cumGas[0], 0.0f);
    ASSERT_TRUE(WriteRestartProjectFile(restartPath()));
    months(kMonths);
    const Reached twoYears = reached();

    ASSERT_EQ(open(restartPath()), 0);
    EXPECT_EQ(g_CurrentTime, 0.0f);
    EXPECT_EQ(g_StartDate, atRestart.date);
    // The file holds them to three decimals.
    EXPECT_NEAR(g_ReservoirBlock->cumGasToDate[0], atRestart.cumGas[0], 0.001f);
    EXPECT_NEAR(g_ReservoirBlock->cumOilToDate[0], atRestart.cumOil[0], 0.001f);
    months(kMonths);
    EXPECT_EQ(reached().date, twoYears.date);
}

// Two wells on one reservoir of the given lines, through a gathering node with a limit to a
// delivery point. W2 stops when its rate falls below 3 MMscf/d, in the year after the restart.
std::string TwoWellProject(const std::string& reservoir)
{
    return "SOURCE Korvane\nDATESTART 01/01/2024\n\n"
           "WELLNAME W1\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 8.0\nPSEP 300.0\n"
           "DELIVERTAB\nPRSWELLDLV RTEG\n 3500.0 20.0\n 2000.0 12.0\n 1000.0 5.0\n 300.0 0.0\nUSEDELIVDATA\n\n"
           "WELLNAME W2\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 8.0\nRTEMINWELL 3.0\nPSEP 300.0\n"
           "DELIVERTAB\nPRSWELLDLV RTEG\n 3500.0 6.0\n 2000.0 3.5\n 1000.0 1.5\n 300.0 0.0\nUSEDELIVDATA\n"
           "\nRESNAME R1\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\n"
        + reservoir
        + "\nGRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 12\nLINKTO N2\nGATHER\nINITPRSOUT 300\n\n"
          "GRPLEVEL2\nGRPNAME N2\nRTEMAXGRP 500\nLINKTO\nDELIVERY\nINITPRSOUT 250\n\nEND\n";
}

// One well on a reservoir and a second in the drilling queue of the delivery point, whose demand
// rises from 4 to 9 MMscf/d between 1.4 and 1.5 years.
std::string AutomaticDevelopmentProject()
{
    return "SOURCE Korvane\nDATESTART 01/01/2024\n\n"
           "WELLNAME W1\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 5.0\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n\n"
           "WELLNAME W2\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 5.0\nPSEP 500.0\nNUMWELLS 0.00\nUSECNDATA\nCFACTOR 0.5\n"
           "NFACTOR 0.8\n\n"
           "RESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\nOGIPONLY\n\n"
           "GRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 100\nLINKTO N2\nGATHER\nINITPRSOUT 500\n\n"
           "GRPLEVEL2\nGRPNAME N2\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 400\n\n"
           "AUTODRILL N2\nDRILLINGORDER W2\nDEMANDTAB\nELAPSEDYEARS\tGASDEMANDMMSCFPD\n 0.0 4.0\n 1.4 4.0\n 1.5 9.0\n"
           " 10.0 9.0\n\nEND\n";
}

// What a forecast has reached, to be the same whether it ran on or went through a restart file:
// the gas each reservoir has produced since discovery, its pressure and rate, and each well's rate.
struct Continued {
    std::vector<double> sinceDiscovery;
    std::vector<float> pressure, reservoirRate, wellRate, wellCount;
};

Continued ContinuedState()
{
    Continued c;
    const ReservoirBlock& b = *g_ReservoirBlock;
    for (int r = 0; r < g_ReservoirCount; ++r) {
        c.sinceDiscovery.push_back(ReservoirGasSinceDiscovery(b, r));
        c.pressure.push_back(b.currentPressure[r]);
        c.reservoirRate.push_back(b.gasRate[r]);
    }
    for (int w = 0; w < g_WellCount; ++w) {
        c.wellRate.push_back(g_WellBlock->gasRate[w] * g_WellBlock->numWells[w]);
        c.wellCount.push_back(g_WellBlock->numWells[w]);
    }
    return c;
}

// Within the pressure solve's tolerance (1 psi), and the rates and cumulatives it moves within a
// part in a thousand.
void ExpectSameState(const Continued& run, const Continued& restarted)
{
    ASSERT_EQ(run.pressure.size(), restarted.pressure.size());
    ASSERT_EQ(run.wellRate.size(), restarted.wellRate.size());
    const auto near = [](double a, double b) { return std::max(0.01, 1.0e-3 * std::max(std::fabs(a), std::fabs(b))); };
    for (std::size_t r = 0; r < run.pressure.size(); ++r) {
        SCOPED_TRACE("reservoir " + std::to_string(r + 1));
        EXPECT_NEAR(restarted.pressure[r], run.pressure[r], 1.0);
        EXPECT_NEAR(restarted.sinceDiscovery[r], run.sinceDiscovery[r], near(run.sinceDiscovery[r], 0.0));
        EXPECT_NEAR(restarted.reservoirRate[r], run.reservoirRate[r], near(run.reservoirRate[r], 0.0));
    }
    for (std::size_t w = 0; w < run.wellRate.size(); ++w) {
        SCOPED_TRACE("well " + std::to_string(w + 1));
        EXPECT_NEAR(restarted.wellRate[w], run.wellRate[w], near(run.wellRate[w], 0.0));
        EXPECT_EQ(restarted.wellCount[w], run.wellCount[w]);
    }
}

// The identity a restart file keeps: a forecast of two years ends where a year of it, the restart
// file written then, opened and forecast a year, ends: on the example (automatic development, a
// reservoir with gas to date, every model) and on a project of each reservoir model with gas
// produced before its start date and a well that shuts in on its minimum rate.
TEST_F(RestartFileTest, OpenedAndSteppedItContinuesTheRun)
{
    struct Case {
        std::string name, path;
    };
    // The example's restart file is written into another folder than the example's: the lift table
    // its well names relative to the example's folder is still found from there.
    std::vector<Case> cases = {{"example", ExampleProject("brackwater_field.pro")},
                               {"tubing wells", std::string(KORVANE_TEST_DATA) + "/projects/tubing_wells.pro"}};
    // Automatic development that drills in the year after the restart: the demand rises above what
    // the first well gives 18 months on, and the second well of the queue is drilled then.
    folder.write("development.pro", AutomaticDevelopmentProject());
    cases.push_back({"automatic development", folder.path() + "development.pro"});
    const std::pair<const char*, const char*> models[] = {
        {"p/z line", "PRSRES 3000\nOGIPMMCF 20000\nCUMGASTODATE 5000\nOGIPONLY\n"},
        {"recoverable gas", "PRSRES 3000\nRGIPMMCF 15000\nPRSABANDON 500\nCUMGASTODATE 5000\nRGIP\n"},
        {"pressure table",
         "PRSRES 3000\nOGIPMMCF 20000\nCUMGASTODATE 5000\nPCUMTAB\nPRESSURE CUMGAS\n"
         " 3000.0 0.0\n 2000.0 8000.0\n 1000.0 16000.0\nUSEPCUMTAB\n"},
        {"p/z table",
         "PRSRES 3000\nOGIPMMCF 20000\nCUMGASTODATE 5000\nPZCUMTAB\nP/Z CUMGAS P Z\n"
         " 3300.3 0.0 3000.0 0.909\n 2200.9 8000.0 1950.0 0.886\n 1100.0 16000.0 1000.0 0.909\n"
         "USEPZCUMTAB\n"},
        {"deliverability curves",
         "PRSRES 3000\nOGIPMMCF 20000\nCUMGASTODATE 5000\nPRESFTP 300.0\nRESDELIVTAB\n"
         "  CUMGAS RATE\n 0.0 50.0\n 10000.0 30.0\n 20000.0 0.0\nRESDELIV\n"},
        {"coal bed",
         "PRSRES 3000\nOGIPMMCF 20000\nCUMGASTODATE 5000\nPLANG 600\nVLANG 450\nSPGCOAL 0.57\n"
         "OGIPONLY\n"},
        // Desorbed from the gas in place it is given, which its recoverable gas does not give.
        {"coal bed on recoverable gas",
         "PRSRES 3000\nOGIPMMCF 20000\nRGIPMMCF 15000\nPRSABANDON 500\nCUMGASTODATE 5000\nPLANG 600\n"
         "VLANG 450\nSPGCOAL 0.57\nRGIP\n"},
        {"water influx",
         "PRSRES 3000\nOGIPMMCF 20000\nCUMGASTODATE 5000\nWICONPOT 5\nVOLDEPTAB\nVOLUME DEPTH\n"
         " 0.0 8000.0\n 50.0 8200.0\n 100.0 8400.0\nOGIPONLY\n"},
        {"hydrate",
         "PRSRES 3000\nOGIPMMCF 20000\nCUMGASTODATE 5000\n"
         "HYDRATEDATA 1 8000 8100 9000 5 50 2000 30 1e+07 0.001 2e-05\nOGIPONLY\n"},
    };
    for (const auto& [name, reservoir] : models) {
        const std::string file = std::string("model ") + std::to_string(cases.size()) + ".pro";
        folder.write(file, TwoWellProject(reservoir));
        cases.push_back({name, folder.path() + file});
    }
    const std::string restartFolder = folder.path() + "restarts/";
    std::filesystem::create_directories(restartFolder);
    const std::string restart = restartFolder + "restart.pro";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(open(c.path), 0);
        months(kMonths);
        const Continued atRestart = ContinuedState();
        ASSERT_TRUE(WriteRestartProjectFile(restart));
        months(kMonths);
        const Continued run = ContinuedState();
        if (c.name == "automatic development") {
            ASSERT_EQ(run.wellCount.size(), 2u);
            EXPECT_EQ(atRestart.wellCount[1], 0.0f);
            EXPECT_EQ(run.wellCount[1], 1.0f);
        }
        ASSERT_EQ(open(restart), 0);
        months(kMonths);
        ExpectSameState(run, ContinuedState());
        // (The development's notes of the wells it drills are said on both paths alike.)
        for (const auto& box : ui.boxes())
            if (box.caption != "Korvane Status")
                ADD_FAILURE() << box.caption << ": " << box.text;
        ui.clearRecord();
    }
}

// A file that cannot be written is said, the old file kept, and the run goes on untouched.
TEST_F(RestartFileTest, AFailedWriteIsSaidAndKeepsTheOldFile)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    months(1);
    folder.write("restart.pro", "kept");
    std::filesystem::permissions(restartPath(), std::filesystem::perms::owner_read);
    const ModelImage before = ModelImage::Take();
    EXPECT_FALSE(WriteRestartProjectFile(restartPath()));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "SaveData Error");
    EXPECT_EQ(ui.boxes()[0].text,
              "The restart project file could not be saved to\r\n" + restartPath()
                  + "\r\nthe file is read-only.\r\nThe file on disk is as it was. Please select another.");
    EXPECT_EQ(folder.read("restart.pro"), "kept");
    EXPECT_EQ(ModelImage::Take().firstDifference(before), "");
}

}  // namespace

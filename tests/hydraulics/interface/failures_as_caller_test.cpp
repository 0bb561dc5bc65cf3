// The library's exports called as an outside program calls them (libTavik.so and tavik.h only):
// every failure answers the failure status or value of the interface with a line in the error
// report, never a "done" with a number that looks like an answer.
#include "tavik.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A vertical oil well of 2.441 in tubing, 5,000 ft, pressure known at the top.
std::unique_ptr<HydraulicsStructure> oilWell(int32_t correlation = 5)
{
    auto hs = std::make_unique<HydraulicsStructure>();
    hs->PrimaryPhase = TAVIK_LIQUID_PRODUCER;
    hs->liquid = 1000.0;
    hs->wcut = 20.0;
    hs->gor = 400.0;
    hs->gas = 400.0;
    hs->api = 35.0;
    hs->spgg = 0.65;
    hs->spgw = 1.07;
    hs->VBseppress = 100.0;
    hs->VBseptemp = 60.0;
    hs->pressure = 200.0;
    hs->surtemp = 60.0;
    hs->tbh = 160.0;
    hs->deltafactor = 1.0;
    hs->SolveTolPsi = 0.1;
    hs->erosCfactor = 100.0;
    hs->nsegs = 1;
    hs->meadep[0] = 5000.0;
    hs->tvd[0] = 5000.0;
    hs->tubeid[0] = 2.441;
    hs->rough[0] = 0.0006;
    hs->correlation[0] = correlation;
    return hs;
}

struct Calculation {
    int32_t status = -99;
    double answer = 0.0;
    std::unique_ptr<MPOStructure> out = std::make_unique<MPOStructure>();
};

Calculation calculate(HydraulicsStructure& hs)
{
    Calculation run;
    run.status = zidodiz(&hs, &run.answer, run.out.get(), nullptr, nullptr, nullptr, nullptr);
    return run;
}

// Each test writes its error report to a file of its own, named by the environment as a caller
// would name it.
class FailuresAsCaller : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        report_ = fs::temp_directory_path()
            / (std::string("tavik_failures_") + info->name() + "_" + std::to_string(::getpid()) + ".txt");
        fs::remove(report_);
        fs::remove(report_.string() + ".1");
        setenv("TAVIK_ERROR_REPORT", report_.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("TAVIK_ERROR_REPORT");
        fs::remove(report_);
        fs::remove(report_.string() + ".1");
    }
    std::string report() const { return readFile(report_); }
    // What the report gained while `call` ran.
    std::string linesOf(const std::function<void()>& call) const
    {
        const std::string before = report();
        call();
        return report().substr(before.size());
    }

    fs::path report_;
};

TEST_F(FailuresAsCaller, AnUnknownCorrelationNumberIsRefused)
{
    for (int32_t number : {0, 18, 99, -1, INT_MAX}) {
        auto hs = oilWell(number);
        Calculation run;
        const std::string lines = linesOf([&] { run = calculate(*hs); });
        EXPECT_EQ(run.status, TAVIK_ZIDODIZ_REJECTED) << number;
        EXPECT_EQ(run.answer, TAVIK_FAILED_ANSWER) << number;
        EXPECT_EQ(run.out->count, 0) << number;
        EXPECT_NE(lines.find("correlation[0] = " + std::to_string(number) + " is not a correlation number"),
                  std::string::npos)
            << lines;
    }
    // A known number in the first segment does not cover an unknown one further down.
    auto twoSegments = oilWell(5);
    twoSegments->nsegs = 2;
    twoSegments->meadep[0] = twoSegments->tvd[0] = 2500.0;
    twoSegments->meadep[1] = twoSegments->tvd[1] = 5000.0;
    twoSegments->tubeid[1] = 2.441;
    twoSegments->correlation[1] = 42;
    EXPECT_EQ(calculate(*twoSegments).status, TAVIK_ZIDODIZ_REJECTED);
    EXPECT_NE(report().find("correlation[1] = 42"), std::string::npos);
}

TEST_F(FailuresAsCaller, DppipeWithACorrelationThatIsNoNumberFails)
{
    const double pressure = 500.0, oil = 10.0, gas = 2000.0, water = 5.0, tvd = 8000.0, md = 8000.0, id = 2.441,
                 rough = 0.0006, surtemp = 70.0, tbh = 180.0, spgg = 0.65, api = 45.0, top = 1.0;
    for (double correlation : {kNaN, 1e300, -1e300, 18.0}) {
        std::string lines;
        double answer = 0.0;
        lines = linesOf([&] {
            answer = dppipe(&pressure, &oil, &gas, &water, &tvd, &md, &id, &rough, &surtemp, &tbh, &spgg, &api,
                            &correlation, &top);
        });
        EXPECT_EQ(answer, TAVIK_FAILED_ANSWER) << correlation;
        EXPECT_NE(lines.find("is not a correlation number"), std::string::npos) << correlation << ": " << lines;
    }
    double nan = kNaN;
    const std::string lines = linesOf([&] {
        dppipe(&pressure, &oil, &gas, &water, &tvd, &md, &id, &rough, &surtemp, &tbh, &spgg, &api, &nan, &top);
    });
    EXPECT_NE(lines.find("the correlation is not a number"), std::string::npos) << lines;

    // The same well with a correlation that exists gives a pressure.
    const double gray = 7.0;
    const double answer =
        dppipe(&pressure, &oil, &gas, &water, &tvd, &md, &id, &rough, &surtemp, &tbh, &spgg, &api, &gray, &top);
    EXPECT_GT(answer, pressure);
    EXPECT_LT(answer, TAVIK_FAILED_ANSWER);
}

TEST_F(FailuresAsCaller, ACorrelationWithoutAFiniteGradientEndsTheTraverseAsAFailure)
{
    for (int32_t correlation : {1, 2, 5, 14}) {
        auto hs = oilWell(correlation);
        hs->liquid = 1e300;
        Calculation run;
        const std::string lines = linesOf([&] { run = calculate(*hs); });
        EXPECT_EQ(run.status, TAVIK_ZIDODIZ_FAILED) << correlation;
        EXPECT_EQ(run.answer, TAVIK_FAILED_ANSWER) << correlation;
        EXPECT_FALSE(lines.empty()) << correlation;
    }
    // The same wells at a sensible rate are done.
    for (int32_t correlation : {1, 2, 5, 14}) {
        auto hs = oilWell(correlation);
        const Calculation run = calculate(*hs);
        EXPECT_EQ(run.status, TAVIK_ZIDODIZ_DONE) << correlation;
        EXPECT_GT(run.answer, hs->pressure) << correlation;
    }
}

TEST_F(FailuresAsCaller, SettingsOutsideTheirRangeAreRefused)
{
    struct Case {
        const char* field;  // what the error line names
        std::function<void(HydraulicsStructure&)> set;
    };
    const Case cases[] = {
        {"PrimaryPhase", [](HydraulicsStructure& h) { h.PrimaryPhase = 7; }},
        {"PrimaryPhase", [](HydraulicsStructure& h) { h.PrimaryPhase = -1; }},
        {"temploc", [](HydraulicsStructure& h) { h.temploc = 9; }},
        {"wcut", [](HydraulicsStructure& h) { h.wcut = 150.0; }},
        {"wcut", [](HydraulicsStructure& h) { h.wcut = -20.0; }},
        {"spgg", [](HydraulicsStructure& h) { h.spgg = 0.0; }},
        {"spgg", [](HydraulicsStructure& h) { h.spgg = -0.7; }},
        {"tvd[0]", [](HydraulicsStructure& h) { h.tvd[0] = 5200.0; }},
        {"length_opt[0]", [](HydraulicsStructure& h) { h.length_opt[0] = 7; }},
        {"flow_opt[0]", [](HydraulicsStructure& h) { h.flow_opt[0] = 9; }},
        {"presloc", [](HydraulicsStructure& h) { h.presloc = 5; }},
        {"presloc", [](HydraulicsStructure& h) { h.presloc = -1; }},
        {"rough[0]", [](HydraulicsStructure& h) { h.rough[0] = -1.0; }},
    };
    for (const Case& c : cases) {
        auto hs = oilWell();
        c.set(*hs);
        Calculation run;
        const std::string lines = linesOf([&] { run = calculate(*hs); });
        EXPECT_EQ(run.status, TAVIK_ZIDODIZ_REJECTED) << c.field;
        EXPECT_EQ(run.answer, TAVIK_FAILED_ANSWER) << c.field;
        EXPECT_NE(lines.find(std::string("input rejected: ") + c.field), std::string::npos) << lines;
    }
    // The edges of each range are taken.
    auto edges = oilWell();
    edges->presloc = 0;
    edges->rough[0] = 0.0;
    edges->wcut = 100.0;
    edges->tvd[0] = edges->meadep[0];
    edges->flow_opt[0] = 3;
    edges->temploc = 1;
    edges->tmpbeg[0] = 160.0;
    EXPECT_EQ(calculate(*edges).status, TAVIK_ZIDODIZ_DONE);
}

TEST_F(FailuresAsCaller, ServiceExportsRefuseWhatGivesNoAnswer)
{
    for (double re : {kNaN, 0.0, -5000.0, -std::numeric_limits<double>::infinity()}) {
        double f = 0.0;
        const std::string lines = linesOf([&] { f = frfact(re, 0.001); });
        EXPECT_EQ(f, TAVIK_FAILED_ANSWER) << re;
        EXPECT_NE(lines.find("frfact: input rejected"), std::string::npos) << re;
    }
    for (double e : {kNaN, -1.0, -1e-6, std::numeric_limits<double>::infinity()}) {
        double f = 0.0;
        const std::string lines = linesOf([&] { f = frfact(1e5, e); });
        EXPECT_EQ(f, TAVIK_FAILED_ANSWER) << e;
        EXPECT_NE(lines.find("frfact: input rejected: relative roughness"), std::string::npos) << e;
    }
    // Colebrook at Re 1e5 and e 1e-3 (Moody chart: about 0.022), and of a smooth pipe (Blasius,
    // 0.316 Re^-0.25: 0.0178).
    EXPECT_NEAR(frfact(1e5, 1e-3), 0.0222, 2e-4);
    EXPECT_NEAR(frfact(1e5, 0.0), 0.0178, 3e-4);

    auto hs = oilWell();
    for (double depth : {kNaN, std::numeric_limits<double>::infinity()}) {
        double d = depth;
        double md = 0.0, tvd = 0.0;
        const std::string lines = linesOf([&] {
            md = GetMDFromTVD(hs.get(), &d);
            tvd = GetTVDFromMD(hs.get(), &d);
        });
        EXPECT_EQ(md, TAVIK_UNKNOWN_ITEM);
        EXPECT_EQ(tvd, TAVIK_UNKNOWN_ITEM);
        EXPECT_NE(lines.find("GetMDFromTVD: input rejected"), std::string::npos) << lines;
        EXPECT_NE(lines.find("GetTVDFromMD: input rejected"), std::string::npos) << lines;
    }

    double gaugePressure = 1500.0;
    for (double depth : {1e9, 5000.1, -10.0, kNaN}) {
        double gaugeMd = depth;
        double bottom = 0.0;
        const std::string lines = linesOf([&] { bottom = GetFBHPFromGauge(hs.get(), &gaugePressure, &gaugeMd); });
        EXPECT_EQ(bottom, TAVIK_FAILED_ANSWER) << depth;
        EXPECT_NE(lines.find("gauge depth"), std::string::npos) << depth << ": " << lines;
    }
    double inside = 3000.0;
    const double bottom = GetFBHPFromGauge(hs.get(), &gaugePressure, &inside);
    EXPECT_GT(bottom, gaugePressure);
    EXPECT_LT(bottom, TAVIK_FAILED_ANSWER);
}

// The same well marched down from its top pressure, then up from the bottom pressure that gave.
constexpr double kAgreedAveragePressure = 0.002;  // of the pressure: what the two marches' steps leave
TEST_F(FailuresAsCaller, ATraverseMarchedUpGivesTheFrictionAndAveragesOfTheSameWellMarchedDown)
{
    for (int32_t correlation : {1, 5}) {
        auto down = oilWell(correlation);
        const Calculation fromTop = calculate(*down);
        ASSERT_EQ(fromTop.status, TAVIK_ZIDODIZ_DONE);
        auto up = oilWell(correlation);
        up->presloc = 1;
        up->pressure = fromTop.answer;
        const Calculation fromBottom = calculate(*up);
        ASSERT_EQ(fromBottom.status, TAVIK_ZIDODIZ_DONE);
        EXPECT_NEAR(fromBottom.answer, 200.0, 2.0);

        const double frictionDown = GetFrictionDPFromMPOStructure(fromTop.out.get());
        const double frictionUp = GetFrictionDPFromMPOStructure(fromBottom.out.get());
        EXPECT_GT(frictionDown, 0.0);
        EXPECT_GT(frictionUp, 0.0);
        EXPECT_NEAR(frictionUp, frictionDown, 0.05 * frictionDown) << correlation;

        const int32_t friction = TAVIK_COL_FGRAD + 1;
        const double averageDown = GetMPOParameter(fromTop.out.get(), friction, 1, 0.0);
        const double averageUp = GetMPOParameter(fromBottom.out.get(), friction, 1, 0.0);
        EXPECT_NE(averageUp, TAVIK_UNKNOWN_ITEM);
        EXPECT_NEAR(averageUp, averageDown, 0.05 * averageDown) << correlation;
        EXPECT_NEAR(averageUp * 5000.0, frictionUp, 1e-9 * frictionUp) << "the average is over the path";
        EXPECT_NEAR(GetMPOParameter(fromBottom.out.get(), friction, 0, 0.0), frictionUp, 1e-9 * frictionUp);

        // The average pressure and depth of the well, whichever end the march starts from: the
        // two marches differ only by the steps they take.
        const int32_t pressure = TAVIK_COL_PRS + 1;
        const double pressureDown = GetMPOParameter(fromTop.out.get(), pressure, 1, 0.0);
        const double pressureUp = GetMPOParameter(fromBottom.out.get(), pressure, 1, 0.0);
        EXPECT_NEAR(pressureUp, pressureDown, kAgreedAveragePressure * pressureDown) << correlation;
        const int32_t depth = TAVIK_COL_POSTVD + 1;
        EXPECT_NEAR(GetMPOParameter(fromTop.out.get(), depth, 1, 0.0),
                    GetMPOParameter(fromBottom.out.get(), depth, 1, 0.0), 1e-6)
            << correlation;
    }
}

TEST_F(FailuresAsCaller, PassMPWritesWithinTheBlocksTheHeaderGives)
{
    // Heap blocks of exactly the documented sizes: the address sanitizer sees any write past them.
    auto first = std::make_unique<TavikPassMPFirst>();
    auto second = std::make_unique<TavikPassMPSecond>();
    auto third = std::make_unique<TavikPassMPThird>();
    PassMP(first.get(), second.get(), third.get());
    EXPECT_EQ(first->marker, 234.0);
    EXPECT_EQ(first->series[0], 1.0);
    EXPECT_EQ(first->series[199], 200.0);
    EXPECT_EQ(second->value, 100.0);
    EXPECT_EQ(third->value, 100.0);
    for (double untouched : first->reserved)
        EXPECT_EQ(untouched, 0.0);
    EXPECT_EQ(sizeof(TavikPassMPFirst) + sizeof(TavikPassMPSecond) + sizeof(TavikPassMPThird), 1728u + 22416u + 16008u);
}

// Two threads calculate wells at different pressures, both calculations finish before either
// reads, and each thread's getters answer its own well.
TEST_F(FailuresAsCaller, EachThreadReadsItsOwnLastResult)
{
    std::mutex mutex;
    std::condition_variable bothDone;
    int done = 0;
    double read[2] = {};
    double calculated[2] = {};
    const auto worker = [&](int which) {
        auto hs = oilWell();
        hs->pressure = which == 0 ? 150.0 : 900.0;
        calculated[which] = tavikCalc(hs.get());
        {
            std::unique_lock<std::mutex> lock(mutex);
            ++done;
            bothDone.notify_all();
            bothDone.wait(lock, [&] { return done == 2; });
        }
        const int32_t pressure = TAVIK_COL_PRS + 1;
        int32_t last = 0;
        read[which] = tavikGetResult(&pressure, &last);
    };
    for (int round = 0; round < 20; ++round) {
        done = 0;
        std::thread a(worker, 0), b(worker, 1);
        a.join();
        b.join();
        ASSERT_NE(calculated[0], calculated[1]);
        EXPECT_EQ(read[0], calculated[0]) << round;
        EXPECT_EQ(read[1], calculated[1]) << round;
    }
}

TEST_F(FailuresAsCaller, EachProcessHeadsItsBlockOfTheErrorReport)
{
    auto bad = oilWell(99);
    calculate(*bad);
    calculate(*bad);
    const std::string text = report();
    const std::regex heading(
        "==== process " + std::to_string(::getpid())
        + ", started 20[0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9] UTC ====\r\n");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, heading)) << text.substr(0, 300);
    EXPECT_EQ(found.position(0), 0) << "the block starts with its heading";
    // One heading for the process's block, however many calculations write to it.
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), heading), std::sregex_iterator()), 1);

    // Lines another process appended in between: this process heads its next lines again.
    std::ofstream(report_, std::ios::app) << "message 1, /0 from another process\r\n";
    calculate(*bad);
    const std::string after = report();
    EXPECT_EQ(std::distance(std::sregex_iterator(after.begin(), after.end(), heading), std::sregex_iterator()), 2);
}

TEST_F(FailuresAsCaller, AnErrorReportPastItsLimitIsKeptAsTheOldOneAndANewOneStarts)
{
    const std::string oldLines(1u << 20, 'x');
    std::ofstream(report_, std::ios::binary) << oldLines;
    std::ofstream(report_.string() + ".1", std::ios::binary) << "the oldest file";
    auto bad = oilWell(99);
    calculate(*bad);
    EXPECT_EQ(readFile(report_.string() + ".1"), oldLines) << "one old file is kept, the one before it goes";
    const std::string fresh = report();
    EXPECT_EQ(fresh.rfind("==== process ", 0), 0u) << fresh.substr(0, 200);
    EXPECT_NE(fresh.find("is not a correlation number"), std::string::npos);
    EXPECT_LT(fresh.size(), 1000u);
}

// The Gilbert-type choke answers its upstream pressure in psig, as the correlation is published:
// W.E. Gilbert, "Flowing and Gas-Lift Well Performance", API Drilling and Production Practice
// (1954), p_wh = 435 R^0.546 q / S^1.89 with p_wh in psig, R in Mscf/bbl, q in bbl/d and S in
// 64ths of an inch. The usual worked example: 600 bbl/d, R 0.4 Mscf/bbl, a 22/64 in bean and a
// 180 psia line give about 460 psig (474.7 psia).
TEST_F(FailuresAsCaller, TheGilbertChokeAnswersGaugePressure)
{
    const double published = 435.0 * std::pow(0.4, 0.546) * 600.0 / std::pow(22.0, 1.89);
    EXPECT_NEAR(published, 460.0, 1.0);
    RestrictionRecord r{};
    r.size = 22.0 / 64.0;
    r.pipeDiameter = 2.441;
    r.Qo = 600.0;
    r.Qw = 0.0;
    r.Qg = 0.4 * 600.0;  // Mscf/d
    r.T = 120.0 + 460.0;
    r.Bo = 1.1;
    r.Bw = 1.0;
    r.gasGravity = 0.65;
    r.liquidGravity = 0.85;
    r.oilGravity = 0.85;
    r.waterGravity = 1.0;
    r.p = 180.0;
    r.method = 0;
    r.direction = 1;
    double pressureOut = 0.0, drop = 0.0, critical = 0.0;
    EXPECT_EQ(restrictionVB(&r, &pressureOut, &drop, &critical), 0);
    EXPECT_EQ(critical, 1.0);
    // The library's a = 10.0 (R in scf/bbl) is Gilbert's 435 / 1000^0.546 rounded.
    EXPECT_NEAR(pressureOut, published, 0.002 * published);
    EXPECT_NEAR(drop, pressureOut - r.p, 1e-9);
}

}  // namespace

// Temperatures by the heat balance (temploc 2): the step rule and the passes of the traverse.
#include "traverse/heat_balance.h"

#include "report/detail_file.h"
#include "traverse_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tavik {
namespace {

// Without the pressure term the residual is linear in T and its root is the weighted mean of the
// lower point's and the surrounding temperature.
TEST(HeatBalanceTemperature, SolvesTheStepBalance)
{
    struct Case {
        HeatBalanceStep step;
        double expected;
        const char* why;
    };
    const Case cases[] = {
        {{200.0, 100.0, 1000.0, 1000.0, 0.0}, 150.0, "equal capacity and conductance: halfway"},
        {{200.0, 100.0, 3000.0, 1000.0, 0.0}, 175.0, "more flow keeps more heat"},
        {{200.0, 100.0, 1000.0, 0.0, 0.0}, 200.0, "no wall transfer: no change"},
        {{200.0, 100.0, 0.0, 500.0, 0.0}, 100.0, "no flow: the surroundings"},
        {{200.0, 100.0, 0.0, 0.0, 0.0}, 200.0, "neither: the lower temperature"},
        {{100.0, 150.0, 1000.0, 1000.0, 0.0}, 125.0, "warmer surroundings heat the fluid"},
        // The pressure term moves the root outside [Ts, T_i]: (200 C + 100 UAw - k dp)/(C + UAw).
        {{200.0, 100.0, 1000.0, 1000.0, 250000.0}, 25.0, "expansion cooling below the surroundings"},
        {{200.0, 100.0, 1000.0, 1000.0, 50000.0}, 125.0, "a small pressure term stays in the bracket"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HeatBalanceTemperature(c.step), c.expected, 0.01) << c.why;
}

// A water producer whose profile gives a linear geothermal gradient, constant heat capacities
// and a constant overall heat-transfer coefficient.
class HeatBalanceTraverse : public PressureTraverse {
protected:
    static constexpr double kDepth = 8000.0;
    static constexpr double kSurface = 70.0;    // F
    static constexpr double kGradient = 0.015;  // F/ft

    std::unique_ptr<HydraulicsStructure> waterWell()
    {
        auto hs = well(4, kDepth, 13);
        hs->PrimaryPhase = 0;
        hs->liquid = 5000.0;
        hs->wcut = 100.0;
        hs->gas = 0.0;
        hs->gor = 0.0;
        hs->pressure = 200.0;
        hs->surtemp = kSurface;
        hs->temploc = 2;
        return hs;
    }

    void setProfile(double transfer)
    {
        profile_ = std::make_unique<ProfileTableBlock>();
        const int n = 9;
        for (int i = 0; i < n; ++i) {
            const double depth = kDepth * i / (n - 1);
            profile_->column[10][i] = depth;
            profile_->column[3][i] = 0.5;   // oil heat capacity, Btu/(lbm F)
            profile_->column[4][i] = 0.55;  // gas
            profile_->column[5][i] = 1.0;   // water
            profile_->column[12][i] = surrounding(depth);
            profile_->column[13][i] = transfer;  // Btu/(h ft2 F)
        }
        profile_->tvdCount = n;
        profile_->mdCount = n;
    }

    static double surrounding(double depth) { return kSurface + kGradient * depth; }

    int32_t runWithProfile(HydraulicsStructure& hs, const char* detail = nullptr)
    {
        answer_ = 0.0;
        return zidodiz(&hs, &answer_, out_.get(), nullptr, profile_.get(), nullptr, detail);
    }

    double temperature(int i) const { return out_->column[TAVIK_COL_TEMP][i]; }
    double md(int i) const { return out_->column[TAVIK_COL_POSMD][i]; }

    std::unique_ptr<ProfileTableBlock> profile_;
};

TEST_F(HeatBalanceTraverse, PointsCarryTheirProfileValues)
{
    setProfile(7.5);
    auto hs = waterWell();
    ASSERT_EQ(runWithProfile(*hs), TAVIK_ZIDODIZ_DONE);
    ASSERT_GT(out_->count, 10);
    for (int i = 0; i < out_->count; ++i) {
        EXPECT_DOUBLE_EQ(out_->column[TAVIK_COL_PROFILE_FIRST + 0][i], 0.5) << "oil heat capacity";
        EXPECT_DOUBLE_EQ(out_->column[TAVIK_COL_PROFILE_FIRST + 1][i], 1.0) << "water heat capacity";
        EXPECT_DOUBLE_EQ(out_->column[TAVIK_COL_PROFILE_FIRST + 2][i], 0.55) << "gas heat capacity";
        EXPECT_NEAR(out_->column[TAVIK_COL_PROFILE_FIRST + 3][i], surrounding(md(i)), 1e-9);
        EXPECT_DOUBLE_EQ(out_->column[TAVIK_COL_PROFILE_FIRST + 4][i], 7.5) << "wall coefficient";
    }
}

// The balance starts where the fluid enters: at the bottom of a producer whichever way the
// traverse marches, at the top of an injector. Without wall transfer that temperature holds
// along the whole string.
TEST_F(HeatBalanceTraverse, TheFluidEntersAtTheInletTemperature)
{
    struct Case {
        int32_t primaryPhase;
        int32_t presloc;
        double pressure;
        double expected;
        const char* why;
    };
    const Case cases[] = {
        {0, 0, 200.0, surrounding(kDepth), "producer marching down"},
        {0, 1, 3500.0, surrounding(kDepth), "producer marching up"},
        {2, 0, 500.0, surrounding(0.0), "injector marching down"},
        {2, 1, 4000.0, surrounding(0.0), "injector marching up"},
    };
    setProfile(0.0);
    for (const Case& c : cases) {
        auto hs = waterWell();
        hs->PrimaryPhase = c.primaryPhase;
        hs->presloc = c.presloc;
        hs->pressure = c.pressure;
        ASSERT_EQ(runWithProfile(*hs), TAVIK_ZIDODIZ_DONE) << c.why;
        ASSERT_GT(out_->count, 10) << c.why;
        for (int i = 0; i < out_->count; ++i)
            EXPECT_NEAR(temperature(i), c.expected, 0.01) << c.why << ", point " << i;
    }
}

TEST_F(HeatBalanceTraverse, AProfileWithoutDepthsIsRefused)
{
    setProfile(20.0);
    profile_->mdCount = 0;
    auto hs = waterWell();
    EXPECT_EQ(runWithProfile(*hs), TAVIK_ZIDODIZ_REJECTED);
    EXPECT_DOUBLE_EQ(answer_, TAVIK_FAILED_ANSWER);
    EXPECT_EQ(out_->count, 0);
    // No profile at all: the same.
    auto again = waterWell();
    answer_ = 0.0;
    EXPECT_EQ(zidodiz(again.get(), &answer_, out_.get(), nullptr, nullptr, nullptr, nullptr), TAVIK_ZIDODIZ_REJECTED);
    EXPECT_DOUBLE_EQ(answer_, TAVIK_FAILED_ANSWER);
}

TEST_F(HeatBalanceTraverse, StrongWallTransferFollowsTheSurroundings)
{
    setProfile(1.0e6);
    auto hs = waterWell();
    ASSERT_EQ(runWithProfile(*hs), TAVIK_ZIDODIZ_DONE);
    for (int i = 0; i < out_->count; ++i)
        EXPECT_NEAR(temperature(i), surrounding(md(i)), 0.05) << i;
}

// Ramey (1962), "Wellbore Heat Transmission", JPT 14:427: a liquid produced up a well through a
// linear geothermal gradient g reaches, at a height x above the bottom,
// T = Ts(x) + g A (1 - exp(-x/A)), with the relaxation distance A = C / (U pi d) (C the mass-rate
// heat capacity, U pi d the wall conductance per foot). The balance taken step by step over the
// traverse's 200 ft steps lies about 0.5 F below it (A is about 6,000 ft here).
TEST_F(HeatBalanceTraverse, ProducedLiquidFollowsRameysSolution)
{
    const double transfer = 20.0;
    setProfile(transfer);
    auto hs = waterWell();
    ASSERT_EQ(runWithProfile(*hs), TAVIK_ZIDODIZ_DONE);
    const int n = out_->count;
    double density = 0.0;
    for (int i = 1; i < n; ++i)
        density += out_->column[TAVIK_COL_RHOL][i] / (n - 1);
    const double capacity = 1.0 * 5000.0 * 0.234 * density;
    const double relaxation = capacity / (transfer * 3.14159265 * 2.441 / 12.0);
    ASSERT_GT(relaxation, 2000.0);
    for (int i = 0; i < n; ++i) {
        const double x = kDepth - md(i);
        const double ramey = surrounding(md(i)) + kGradient * relaxation * (1.0 - std::exp(-x / relaxation));
        EXPECT_NEAR(temperature(i), ramey, 1.0) << "MD " << md(i);
    }
    // The settled passes: one more heat balance changes the temperatures by less than 0.1 F.
    double next[TAVIK_MAX_POINTS] = {};
    EXPECT_LT(heatBalanceTemperatures(*out_, n, *profile_, true, next), 0.1);
}

TEST_F(HeatBalanceTraverse, DetailRowsComeFromTheFinalPassOnly)
{
    setProfile(20.0);
    const auto path = std::filesystem::temp_directory_path() / "tavik_heat_balance_detail.txt";
    std::filesystem::remove(path);
    auto hs = waterWell();
    ASSERT_EQ(runWithProfile(*hs, path.c_str()), TAVIK_ZIDODIZ_DONE);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string report = text.str();
    // The header once, then one row per point of the result.
    size_t headers = 0, rows = 0;
    for (size_t at = 0; (at = report.find("Pressure Gradient and PVT Detail report", at)) != std::string::npos; ++at)
        ++headers;
    std::istringstream lines(report);
    std::string line;
    int dashes = 0;
    while (std::getline(lines, line))
        if (dashes > 0 && !line.empty() && line != "\r")
            ++rows;
        else if (line.find("----") != std::string::npos)
            ++dashes;
    EXPECT_EQ(headers, 1u);
    EXPECT_EQ(rows, static_cast<size_t>(out_->count));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace tavik

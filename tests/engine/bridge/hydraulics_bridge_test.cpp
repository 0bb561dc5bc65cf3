#include "engine/bridge/hydraulics_bridge.h"
#include "model/settings/ini_settings.h"
#include "tests/engine/bridge/direct_traverse.h"

#include "tests/model/store/store_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// A 2-3/8 in gas well of 8000 ft: the state every case below starts from.
WellTubing GasWellTubing()
{
    WellTubing tubing;
    tubing.tvd = 8000.0;
    tubing.md = 8000.0;
    tubing.id = 1.995;
    tubing.rough = 0.0006;
    tubing.wellheadTemperature = 90.0;
    tubing.reservoirTemperature = 190.0;
    tubing.gasGravity = 0.65;
    tubing.co2Fraction = 0.0;
    tubing.correlation = 1;
    return tubing;
}

class HydraulicsBridgeTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        setenv("TAVIK_ERROR_REPORT", "", 0);  // no error-report file from the library
    }
};

}  // namespace

TEST_F(HydraulicsBridgeTest, DefaultsComeFirstThenTheWellsTemperatures)
{
    const WellTubing tubing = GasWellTubing();
    TubingPressureDrop(tubing, 500.0, 2000.0, 0.0, 0.0);
    const HydraulicsStructure& hs = g_HydraulicsInput;
    EXPECT_DOUBLE_EQ(hs.api, 30.0);
    EXPECT_DOUBLE_EQ(hs.spgw, 1.04);
    EXPECT_EQ(hs.PrimaryPhase, 1);
    EXPECT_EQ(hs.nsegs, 1);
    EXPECT_EQ(hs.temploc, 1);
    EXPECT_EQ(hs.fvfcorl, 2);
    EXPECT_DOUBLE_EQ(hs.erosCfactor, 100.0);
    EXPECT_DOUBLE_EQ(hs.surtemp, 90.0);
    EXPECT_DOUBLE_EQ(hs.tbh, 190.0);
    EXPECT_DOUBLE_EQ(hs.tmpbeg[0], 190.0);
    EXPECT_DOUBLE_EQ(hs.spgg, 0.65);
    EXPECT_EQ(hs.correlation[0], 1);
}

// The floors of the rates: no liquid reaches the library as a ratio of 0.01 bbl/MMscf, a gas rate
// below 1 Mscf/d as 10 Mscf/d; the water cut is the water's share of the liquid.
TEST_F(HydraulicsBridgeTest, RatesReachTheLibraryWithTheirFloors)
{
    struct Case {
        double gas, oil, water;
        double liquid, sentGas, wcut;
    } cases[] = {
        {2000.0, 0.0, 0.0, 0.01, 2000.0, 0.0},    {0.5, 0.0, 0.0, 0.01, 10.0, 0.0},
        {2000.0, 30.0, 10.0, 20.0, 2000.0, 25.0}, {0.0, 1.0, 0.0, 100.0, 10.0, 0.0},  // 1 bbl/d over 10 Mscf/d
        {4000.0, 0.0, 20.0, 5.0, 4000.0, 100.0},
    };
    for (const Case& c : cases) {
        TubingPressureDrop(GasWellTubing(), 500.0, c.gas, c.oil, c.water);
        EXPECT_NEAR(g_HydraulicsInput.liquid, c.liquid, 1e-9) << c.gas << " " << c.oil;
        EXPECT_DOUBLE_EQ(g_HydraulicsInput.gas, c.sentGas);
        EXPECT_NEAR(g_HydraulicsInput.wcut, c.wcut, 1e-9);
    }
}

TEST_F(HydraulicsBridgeTest, MeasuredDepthNotBelowVerticalSendsTheVerticalDepthTwice)
{
    WellTubing tubing = GasWellTubing();
    tubing.md = 7000.0;
    TubingPressureDrop(tubing, 500.0, 2000.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.meadep[0], 8000.0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.tvd[0], 8000.0);
    tubing.md = 9000.0;
    TubingPressureDrop(tubing, 500.0, 2000.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.meadep[0], 9000.0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.tvd[0], 8000.0);
}

// A gas well with 40 bbl/d of liquid at 2000 Mscf/d is a traverse at 20 bbl/MMscf: the bridge's
// answer equals a traverse filled by hand at that ratio, and differs from one that would take the
// 40 bbl/d as the ratio.
TEST_F(HydraulicsBridgeTest, GasWellLiquidGoesAsALiquidGasRatio)
{
    const WellTubing tubing = GasWellTubing();
    const float bridge = TubingPressureDrop(tubing, 600.0, 2000.0, 30.0, 10.0);
    const double direct = DirectTraverse(600.0, 2000.0, 20.0, 25.0, tubing);
    EXPECT_NEAR(bridge, direct, 1e-3 * direct);
    if (!TraverseAvailable())
        GTEST_SKIP() << "the library of this build has no pressure traverse";
    ASSERT_TRUE(std::isfinite(direct));
    ASSERT_GT(direct, 600.0);
    ASSERT_LT(direct, 99999.0);
    EXPECT_NEAR(bridge, direct, 1e-3 * direct);
    const double asRate = DirectTraverse(600.0, 2000.0, 40.0, 25.0, tubing);
    EXPECT_GT(std::fabs(asRate - direct), 1.0);
}

TEST_F(HydraulicsBridgeTest, PipelineAddsOneToTheLiquidAndRunsAt60F)
{
    PipelinePressureDrop(800.0f, 5000.0f, 2.0f, 20000.0f, 50.0f, 6.0f, 0.0018f, 0.65f, 101);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.liquid, 3.0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.surtemp, 60.0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.tbh, 60.0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.meadep[0], 20000.0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.tvd[0], 50.0);
    EXPECT_EQ(g_HydraulicsInput.correlation[0], 101);
}

TEST_F(HydraulicsBridgeTest, PipelineNodeTakesItsPipeFromTheEquipmentRecord)
{
    NodeBlock& level1 = *g_NodeBlocks[1];
    auto record = std::make_unique<NodeTypeData>();
    record->pipeline.flowEquation = 5;
    record->pipeline.twoPhaseCorrelation = 101;
    record->pipeline.insideDiameter = 8.0f;
    record->pipeline.length = 30000.0f;
    record->pipeline.elevationChange = -20.0f;
    record->pipeline.roughness = 0.0018f;
    record->pipeline.gasGravity = 0.7f;
    NodeTypeData* saved = level1.record[0];
    const int savedKind = level1.recordKind[0];
    level1.record[0] = record.get();
    level1.recordKind[0] = NodePipeline;
    g_HydraulicsInput.GasComp[3] = 0.5;  // left over from an earlier call: cleared first
    PipelineNodePressureDrop(1, 0, 700.0f, 12.0f, 4.0f);
    level1.record[0] = saved;
    level1.recordKind[0] = savedKind;
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.gas, 12000.0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.liquid, 5.0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.tubeid[0], 8.0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.meadep[0], 30000.0);
    EXPECT_FLOAT_EQ(static_cast<float>(g_HydraulicsInput.tvd[0]), -20.0f);
    EXPECT_NEAR(g_HydraulicsInput.spgg, 0.7, 1e-6);
    EXPECT_EQ(g_HydraulicsInput.correlation[0], 101);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.GasComp[3], 0.0);
}

TEST_F(HydraulicsBridgeTest, NodeWithoutAPipelineRecordKeepsItsPressure)
{
    EXPECT_FLOAT_EQ(PipelineNodePressureDrop(1, 0, 700.0f, 12.0f, 4.0f), 700.0f);
    EXPECT_FLOAT_EQ(PipelineNodePressureDrop(25, 0, 700.0f, 12.0f, 4.0f), 700.0f);
}

// A 19 in line of 18,146 ft rising 193 ft, Orkiszewski, from 757.9 psia at its outlet with 21.9
// bbl/MMscf of liquid: near 8.6 MMscf/d the gas fraction crosses Griffith's bubble-flow limit part
// way up, and the step that holds the crossing has no end pressure its mean's gradient gives back
// (slug flow at its mean carries it to 809.19 psia, bubble flow to 804.19). Ended at the mean of
// its last swing, the step stood half that apart from the step a hair to the side, and the inlet
// jumped from 808.06 to 810.58 psia between 8.610 and 8.611 MMscf/d: the network's search for the
// node's pressure swung across the jump at a tight tolerance and never settled. Ended where its
// mean stands at the limit, the inlet follows the rate.
TEST_F(HydraulicsBridgeTest, PipelineThroughTheBubbleFlowLimitAnswersContinuouslyInTheRate)
{
    constexpr float kOutletPsia = 757.9f;
    constexpr float kLiquidRatio = 21.906f;  // bbl/MMscf
    constexpr float kLength = 18146.0f;      // ft
    constexpr float kRise = 193.0f;          // ft
    constexpr float kDiameter = 19.091f;     // in
    constexpr float kRoughness = 0.0006f;
    constexpr float kGasGravity = 0.692f;
    constexpr int kOrkiszewski = 2;
    // On either side of a crossing the inlet moves 0.15 psi per Mscf/d; the jump was 2.5 psi.
    constexpr float kMostChangePerMscfd = 0.5f;
    auto inlet = [&](float mscfd) {
        std::memset(&g_HydraulicsInput, 0, sizeof g_HydraulicsInput);
        std::memset(&g_HydraulicsResults, 0, sizeof g_HydraulicsResults);
        return PipelinePressureDrop(kOutletPsia, mscfd, kLiquidRatio, kLength, kRise, kDiameter, kRoughness,
                                    kGasGravity, kOrkiszewski);
    };
    if (!TraverseAvailable())
        GTEST_SKIP() << "the library of this build has no pressure traverse";
    float before = inlet(8400.0f);
    ASSERT_GT(before, kOutletPsia);
    for (float mscfd = 8401.0f; mscfd <= 8630.0f; mscfd += 1.0f) {
        const float now = inlet(mscfd);
        EXPECT_NEAR(now, before, kMostChangePerMscfd) << "at " << mscfd << " Mscf/d";
        before = now;
    }
}

TEST_F(HydraulicsBridgeTest, WellTubingComesFromTheCompletionAndTheFirstReservoir)
{
    WellCompletion& completion = g_WellBlock->completion[0];
    completion.tbgTvd = 7500.0f;
    completion.tbgMd = 7800.0f;
    completion.tbgId = 2.441f;
    completion.tbgWht = 85.0f;
    completion.tbg2pMethod = 7;
    g_WellBlock->firstReservoir[0] = 0;
    g_ReservoirBlock->temRes[0] = 210.0f;
    g_ReservoirBlock->spgGas[0] = 0.7f;
    g_ReservoirBlock->composition[0].component[12] = 0.02f;
    const WellTubing tubing = WellTubingOf(0);
    EXPECT_DOUBLE_EQ(tubing.tvd, 7500.0);
    EXPECT_DOUBLE_EQ(tubing.md, 7800.0);
    EXPECT_FLOAT_EQ(static_cast<float>(tubing.id), 2.441f);
    EXPECT_DOUBLE_EQ(tubing.wellheadTemperature, 85.0);
    EXPECT_DOUBLE_EQ(tubing.reservoirTemperature, 210.0);
    EXPECT_FLOAT_EQ(static_cast<float>(tubing.co2Fraction), 0.02f);
    EXPECT_EQ(tubing.correlation, 7);
}

// The library's error report of a well's traverse lands in the work folder, with the run logs,
// and never in the folder the program was started from. LedaFlow (method 17) is not installed,
// so the traverse writes a line.
TEST_F(HydraulicsBridgeTest, LibraryErrorReportGoesToTheWorkFolder)
{
    namespace fs = std::filesystem;
    const char* quiet = std::getenv("TAVIK_ERROR_REPORT");
    const std::optional<std::string> keptReportName = quiet ? std::optional<std::string>(quiet) : std::nullopt;
    unsetenv("TAVIK_ERROR_REPORT");
    const fs::path root = fs::temp_directory_path() / ("korvane_bridge_report_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "start");
    fs::create_directories(root / "work");
    const fs::path keptCurrent = fs::current_path();
    const std::string keptWorkDir = g_WorkDir;
    fs::current_path(root / "start");
    g_WorkDir = (root / "work").string() + "/";

    WellTubing tubing = GasWellTubing();
    tubing.correlation = 17;
    TubingPressureDrop(tubing, 500.0, 2000.0, 10.0, 0.0);

    const bool inWorkFolder = fs::exists(root / "work" / "tavik_errors.txt");
    const bool startFolderEmpty = fs::is_empty(root / "start");
    g_WorkDir = keptWorkDir;
    fs::current_path(keptCurrent);
    fs::remove_all(root);
    if (keptReportName)
        setenv("TAVIK_ERROR_REPORT", keptReportName->c_str(), 1);
    EXPECT_TRUE(inWorkFolder);
    EXPECT_TRUE(startFolderEmpty);
}

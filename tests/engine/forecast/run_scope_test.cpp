// What a run decides for itself ends with it: a project read after another forecasts as it does
// when it is the first one read.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include "model/util/status_messages.h"

#include <string>
#include <vector>

namespace {

// N1 reads its pressure off one curve that ends at 2 MMscf/d; W1 gives it about 5, so the node's
// pressure is the curve extrapolated.
std::string FieldBeyondItsCurve(const std::string& moreNodes = "", const std::string& moreWells = "")
{
    return ProjectText({kSourceAndStart, kWellW1, moreWells, kReservoirR1, std::string(kGatherN1) + R"(PRSOUT 400.0
PERFORMANCETAB
INLETPRS RTEG
 450.0 0.000
 500.0 2.000
)",
                        moreNodes, kDeliveryN2});
}

// IDLE has a well and no flow. Without flow its two curves stand at 200 and 1500 psia, for outlets
// of 200 and 300 psia; at its outlet of 880 the line through them gives 8460 psia, and the node,
// below its outlet by twice that rise, would stand at 880 - 2 x 7580 psia: negative, so the run
// stops extrapolating its tables.
constexpr const char* kIdlePlantStopsExtrapolating = R"(GRPNAME IDLE
LINKTO N2
LNGPLANT
INITPRSOUT 880.0
PRSOUT 200.0
PERFORMANCETAB
INLETPRS RTEG
 1700.0 10.000
 1600.0 15.000
PRSOUT 300.0
PERFORMANCETAB
INLETPRS RTEG
 1800.0 11.000
 1500.0 0.000
)";

// None of W2 is on line.
constexpr const char* kShutInWellAtIdle =
    "WELLNAME W2\nASGNRES R1\nLINKTO IDLE\nNUMWELLS 0.00\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n";

class RunScopeTest : public ForecastTest {
protected:
    // N1's pressure at the end of each of three months, from the project just read.
    std::vector<float> GatherPressures()
    {
        std::vector<float> pressures;
        g_StepUnitDays = MonthStepDays;
        for (int month = 0; month < 3; ++month) {
            step(g_StepUnitDays);
            pressures.push_back(g_NodeBlocks[1]->inletPressure[0]);
        }
        return pressures;
    }

    bool StatusSays(const std::string& text) const
    {
        for (int i = 0; i < g_StatusMessages->count; ++i)
            if (std::string(g_StatusMessages->line[i]).find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(RunScopeTest, AProjectReadAfterARunThatStoppedExtrapolatingExtrapolatesAgain)
{
    ASSERT_EQ(openText(FieldBeyondItsCurve()), 0);
    const std::vector<float> first = GatherPressures();
    // The curve extrapolated to W1's rate: well above its last point.
    ASSERT_GT(first.front(), 500.0f);

    ASSERT_EQ(openText(FieldBeyondItsCurve(kIdlePlantStopsExtrapolating, kShutInWellAtIdle)), 0);
    GatherPressures();
    ASSERT_TRUE(StatusSays("Negative pressure computed at node IDLE"));

    ASSERT_EQ(openText(FieldBeyondItsCurve()), 0);
    EXPECT_EQ(GatherPressures(), first);
}

}  // namespace

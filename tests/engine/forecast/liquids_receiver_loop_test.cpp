// A liquids plant that names itself as the node its liquids go to would have the network link its
// liquids outlet back into the plant, a loop no step can evaluate ("Loop detected" at every solve
// once the plant carries gas). The reader refuses the link, and the project steps with the plant's
// gas going on and its liquids leaving by name.
#include "tests/engine/forecast/forecast_fixture.h"

#include "engine/network/network.h"
#include "tests/engine/network/network_invariants.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ProjectText(const std::string& name)
{
    std::ifstream in(std::string(KORVANE_TEST_DATA) + "/projects/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int BoxesCaptioned(const RecordingUiServices& ui, const std::string& caption)
{
    int count = 0;
    for (const ShownBox& box : ui.boxes())
        count += box.caption == caption ? 1 : 0;
    return count;
}

}  // namespace

// LR (node 6 of level 1) sends its liquids to D2 in the fixture; here to itself.
TEST_F(ForecastTest, ALiquidsPlantSendingItsLiquidsToItselfIsRefusedAndTheProjectSteps)
{
    std::string text = ProjectText("splits_and_removals.pro");
    const std::string kept = "REFRPLANT 1 6 2 3 1000 0.5";
    const std::string itself = "REFRPLANT 1 6 1 6 1000 0.5";
    const std::size_t at = text.find(kept);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, kept.size(), itself);

    ASSERT_EQ(openText(text), 0);
    EXPECT_EQ(BoxesCaptioned(ui, "Data Input Error"), 1);
    bool named = false;
    for (const ShownBox& box : ui.boxes())
        named = named || box.text.find(itself + " (node LR, into itself)") != std::string::npos;
    EXPECT_TRUE(named);
    g_StepUnitDays = MonthStepDays;
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        step(g_StepUnitDays);
        ASSERT_EQ(BoxesCaptioned(ui, "Korvane Error"), 0) << ui.boxes().back().text;
        EXPECT_GT(g_CurrentTime, 0.0f);
        EXPECT_GT(g_NodeBlocks[1]->outletRate[5], 0.0f) << "LR passes its gas on";
        EXPECT_NEAR(NetworkImbalance(g_Network), 0.0, 1e-5);
    }
}

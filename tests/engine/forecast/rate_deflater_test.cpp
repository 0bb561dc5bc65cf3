// A well's rate deflaters (DECLINETAB) are fractions in the project file, in the model and in the
// forecast; the Rate Deflaters dialog shows them as percentages. The example's well C-02 deflates
// its rate by 5 % at 20 % of its reservoir's gas produced, 25 % at 50 % and 60 % at 80 %.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include "engine/forecast/well_rate_pass.h"
#include "model/store/object_lookup.h"

namespace {

class RateDeflaterTest : public ForecastTest {};

TEST_F(RateDeflaterTest, TheExampleDeflatesByFractionsOfTheGasProduced)
{
    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    EXPECT_TRUE(ui.boxes().empty()) << ui.boxes()[0].text;
    const int well = LookupObject("C-02", ObjectWell).index;
    const DeclineRecord& decline = g_WellBlock->decline[well];
    ASSERT_EQ(decline.rowCount, 4);
    ASSERT_EQ(g_WellBlock->declineSwitch[well], 1);
    const float volumes[] = {0.0f, 0.2f, 0.5f, 0.8f};
    const float factors[] = {0.0f, 0.05f, 0.25f, 0.6f};
    for (int r = 0; r < 4; ++r) {
        EXPECT_FLOAT_EQ(decline.volume[r], volumes[r]) << r;
        EXPECT_FLOAT_EQ(decline.depth[r], factors[r]) << r;
    }

    // By hand: at 35 % of COAL's gas produced the deflation lies halfway between 5 % (20 %) and
    // 25 % (50 %): 15 %, so the well keeps 85 % of its rate.
    const int coal = LookupObject("COAL", ObjectReservoir).index;
    g_ReservoirBlock->cumGas[coal] = 0.35f * g_ReservoirBlock->ogipMmcf[coal];
    g_WellBlock->declineSwitch[well] = 0;
    const double undeflated = CalcWellRate(well);
    ASSERT_GT(undeflated, 0.0);
    g_WellBlock->declineSwitch[well] = 1;
    EXPECT_NEAR(CalcWellRate(well), 0.85 * undeflated, 1e-5 * undeflated);

    // Past the table's last row the deflation grows on; beyond the whole rate it shuts the well
    // in, never below 0.
    g_ReservoirBlock->cumGas[coal] = 1.2f * g_ReservoirBlock->ogipMmcf[coal];
    EXPECT_EQ(CalcWellRate(well), 0.0);
}

// A table whose values lie outside 0 to 1 (percentages typed into the file) is read as it
// stands and the user is told, once a read, naming the first well.
TEST_F(RateDeflaterTest, PercentagesInTheFileAreSaidOnce)
{
    const std::string deflaters = "DECLINETAB\nVOLUME DEPTH\n0 0\n20 5\n50 25\n";
    ASSERT_EQ(openText(ProjectText({kSourceAndStart, kWellW1 + deflaters,
                                    WithLines(kWellW1, {"WELLNAME W2"}) + deflaters, kReservoirR1,
                                    "GRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 500\n"})),
              0);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Open Warning");
    EXPECT_EQ(ui.boxes()[0].text,
              "Well W1: its rate deflater table (DECLINETAB) holds fractions from 0 to 1 (0.25 "
              "for 25 %), but row 2 holds 20.\nPlease check the rate deflaters of the project's "
              "wells in their Rate Deflaters dialogs.");
    for (const int w : {0, 1}) {
        EXPECT_EQ(g_WellBlock->decline[w].rowCount, 3);
        EXPECT_FLOAT_EQ(g_WellBlock->decline[w].volume[1], 20.0f);
    }
}

}  // namespace

// An NGL plant fed by declining wells, run 3 calendar months in monthly and in daily steps: the
// daily run books less, as each step takes the rates of its start and the wells decline within a
// month, and the plant's cumulative moves further than the wells' by its fixed fuel alone. In both
// runs what the plant passes on is what it receives less its fuel and shrinkage, day for day.
#include "tests/engine/forecast/forecast_fixture.h"

#include "model/settings/ini_settings.h"
#include "model/store/object_lookup.h"
#include "model/util/dates.h"

#include <cmath>

namespace {

constexpr float kVarFuel = 0.02f;
constexpr float kShrinkage = 0.04f;
constexpr float kGasUse = 0.8f;  // MMscf/d

struct Booked {
    double field = 0.0;
    double plantInlet = 0.0;  // what N1 sent it
    double plant = 0.0;
    double days = 0.0;
};

Booked Take()
{
    const ObjectRef n1 = LookupObject("N1", ObjectNode);
    const ObjectRef plant = LookupObject("PLANT", ObjectNode);
    Booked booked;
    for (int r = 0; r < g_ReservoirCount; ++r)
        booked.field += g_ReservoirBlock->cumGas[r];
    booked.plantInlet = g_NodeBlocks[n1.level]->cumGas[n1.index];
    booked.plant = g_NodeBlocks[plant.level]->cumGas[plant.index];
    booked.days = g_CurrentTime;
    return booked;
}

TEST_F(ForecastTest, PlantCumulativeFollowsItsInletWhateverTheStep)
{
    const std::string project = std::string(KORVANE_TEST_DATA) + "/projects/ngl_plant_decline.pro";
    ASSERT_EQ(open(project), 0);
    g_TimeStepsSizeIndex = 0;
    g_StepUnitDays = MonthStepDays;
    for (int month = 0; month < 3; ++month)
        step(g_StepUnitDays);
    const Booked monthly = Take();

    ASSERT_EQ(open(project), 0);
    useDayUnits();
    while (g_CurrentTime + 0.5f < monthly.days)
        step(g_StepUnitDays);
    const Booked daily = Take();
    ASSERT_EQ(daily.days, monthly.days);

    for (const Booked& run : {monthly, daily}) {
        EXPECT_NEAR(run.plantInlet, run.field, 1e-4 * run.field);
        EXPECT_NEAR(run.plant, run.plantInlet * (1.0 - kVarFuel - kShrinkage) - kGasUse * run.days, 1e-4 * run.plant);
    }
    // The wells decline within a month: the daily run books less.
    const double inletChange = daily.plantInlet / monthly.plantInlet - 1.0;
    EXPECT_LT(inletChange, -0.01);
    // The plant's change is its inlet's, magnified by the fixed fuel it burns whatever it receives.
    const double magnified = monthly.plantInlet * (1.0 - kVarFuel - kShrinkage) / monthly.plant;
    EXPECT_GT(magnified, 1.0);
    EXPECT_NEAR(daily.plant / monthly.plant - 1.0, inletChange * magnified, 1e-3 * std::fabs(inletChange));
}

}  // namespace

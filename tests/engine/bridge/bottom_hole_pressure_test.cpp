#include "engine/bridge/bottom_hole_pressure.h"
#include "engine/bridge/liquid_loading.h"
#include "engine/bridge/tubing_traverse_notes.h"
#include "engine/pipelines/cullender_smith.h"
#include "engine/wells/well_solve_notes.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/status_messages.h"
#include "tests/engine/wells/well_fixture.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class BottomHolePressureTest : public WellTest {
protected:
    // The well's reservoir yields condensate: the well makes liquids.
    static void MakeCondensate()
    {
        g_ReservoirBlock->yieldMode[0] = 1;
        g_ReservoirBlock->yieldValue[0][0] = 20.0f;  // bbl/MMscf
    }
};

}  // namespace

// Droplet model of Turner, Hubbard and Dukler (JPT 21(11), 1969): v = C (rho_l - rho_g)^0.25 /
// rho_g^0.5 with rho_g = 0.0031 p, q = 3.06 p v A / (T z) MMscf/d. Water at 400 psia, 120 deg F,
// 1.995 in tubing, gas gravity 0.6 (z 0.955): v = 11.34 ft/s and q = 544 Mscf/d with the
// unadjusted coefficient 4.434 (Coleman et al., JPT 43(3), 1991), 653 Mscf/d with Turner's 5.321.
TEST(CriticalUnloadingRate, TurnerAndColemanReferencePoint)
{
    EXPECT_NEAR(CriticalVelocity(400.0, 1.04, false), 11.34, 0.01);
    EXPECT_NEAR(UnloadingZFactor(120.0, 400.0, 0.6), 0.955, 0.003);
    EXPECT_NEAR(CriticalUnloadingRate(400.0, 120.0, 1.995, 1.04, 0.6, 0.0, false), 544.0, 3.0);
    EXPECT_NEAR(CriticalUnloadingRate(400.0, 120.0, 1.995, 1.04, 0.6, 0.0, true), 653.0, 4.0);
    // Condensate droplets: 3.369 (45 - rho_g)^0.25 / rho_g^0.5.
    EXPECT_NEAR(CriticalVelocity(400.0, 0.8, false), 3.369 * std::pow(45.0 - 1.24, 0.25) / std::sqrt(1.24), 1e-9);
}

// The same equation for 2.441 in tubing at 500 psia and 140 deg F (the mean of a 90 deg F wellhead
// and a 190 deg F reservoir), gas gravity 0.65, water droplets, by hand: rho_g = 1.55 lb/ft3,
// v = 4.434 x 65.45^0.25 / 1.55^0.5 = 10.13 ft/s; Standing's pseudo-critical point (374.0 R,
// 670.9 psia) gives Tpr 1.603 and Ppr 0.745, where the Standing-Katz chart reads z = 0.94;
// A = 0.032499 ft2, q = 3060 x 500 x 10.13 x 0.032499 / (599.67 x 0.94) = 893 Mscf/d.
TEST(CriticalUnloadingRate, HandWorkedRateForTwoAndAHalfInchTubing)
{
    EXPECT_NEAR(CriticalVelocity(500.0, 1.04, false), 10.13, 0.01);
    EXPECT_NEAR(UnloadingZFactor(140.0, 500.0, 0.65), 0.94, 0.01);
    EXPECT_NEAR(CriticalUnloadingRate(500.0, 140.0, 2.441, 1.04, 0.65, 0.0, false), 893.0, 10.0);
}

// Deviated wells (Belfroid et al., SPE 115567, 2008): v x (sin 1.7 alpha)^0.38 / 0.74 with alpha
// the angle from horizontal.
TEST(CriticalUnloadingRate, DeviationRaisesTheRate)
{
    const double vertical = CriticalUnloadingRate(400.0, 120.0, 1.995, 1.04, 0.6, 0.0, false);
    const double deviated = CriticalUnloadingRate(400.0, 120.0, 1.995, 1.04, 0.6, 45.0, false);
    const double factor = std::pow(std::sin(1.7 * 45.0 * 3.14159265358979 / 180.0), 0.38) / 0.740767;
    EXPECT_NEAR(deviated / vertical, factor, 1e-6);
}

TEST(CriticalUnloadingRate, OutOfRangeInputGivesZero)
{
    EXPECT_EQ(CriticalUnloadingRate(16000.0, 120.0, 1.995, 1.04, 0.6, 0.0, false), 0.0);
    EXPECT_EQ(CriticalUnloadingRate(400.0, 120.0, 0.0, 1.04, 0.6, 0.0, false), 0.0);
    EXPECT_EQ(CriticalUnloadingRate(400.0, 120.0, 1.995, 0.0, 0.6, 0.0, false), 0.0);
    EXPECT_EQ(CriticalUnloadingRate(400.0, -500.0, 1.995, 1.04, 0.6, 0.0, false), 0.0);
    const double low = CriticalUnloadingRate(-20.0, 120.0, 1.995, 1.04, 0.6, 0.0, false);
    EXPECT_TRUE(std::isfinite(low));
    EXPECT_EQ(low, CriticalUnloadingRate(1.0, 120.0, 1.995, 1.04, 0.6, 0.0, false));
}

// A dry well without a lift table takes the dry-gas traverse and never calls the library.
TEST_F(BottomHolePressureTest, DryWellTakesTheDryGasTraverse)
{
    g_HydraulicsInput.api = -1.0;  // a library call would set it to 30
    const WellTubing t = WellTubingOf(0);
    int status = -5;
    const double p = BottomHolePressure(0, t, 500.0, 3000.0, 0.0, 0.0, &status);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(p,
                     CullenderSmithPipeline(500.0, 3000.0, t.tvd, t.md, t.id, t.rough, t.wellheadTemperature,
                                            t.reservoirTemperature, t.gasGravity, t.co2Fraction));
    // Liquids from a well whose reservoir yields no condensate: still the dry-gas traverse.
    EXPECT_DOUBLE_EQ(BottomHolePressure(0, t, 500.0, 3000.0, 20.0, 5.0, &status), p);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.api, -1.0);
}

TEST_F(BottomHolePressureTest, LiquidWellGoesThroughTheLibrary)
{
    MakeCondensate();
    const WellTubing t = WellTubingOf(0);
    int status = -5;
    const double p = BottomHolePressure(0, t, 500.0, 3000.0, 20.0, 5.0, &status);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(g_HydraulicsInput.api, 30.0);
    EXPECT_NEAR(g_HydraulicsInput.liquid, 25.0 / 3.0, 1e-9);
    EXPECT_FLOAT_EQ(static_cast<float>(p), TubingPressureDrop(t, 500.0, 3000.0, 20.0, 5.0));
    EXPECT_GT(p, 500.0);
    EXPECT_LT(p, kLoadedWellPressure);
}

// With the loading check on, a liquid well at or below its minimum unloading rate is loaded.
TEST_F(BottomHolePressureTest, LoadedWellAnswersAbovEveryInflowPressure)
{
    MakeCondensate();
    g_CheckForLoading = 1;
    const WellTubing t = WellTubingOf(0);
    const double minimum = CriticalUnloadingRate(500.0, 0.5 * (t.wellheadTemperature + t.reservoirTemperature), t.id,
                                                 1.04, t.gasGravity, 0.0, false);
    int status = 0;
    EXPECT_EQ(BottomHolePressure(0, t, 500.0, 0.9 * minimum, 1.0, 5.0, &status), kLoadedWellPressure);
    EXPECT_EQ(status, 1);
    EXPECT_LT(BottomHolePressure(0, t, 500.0, 1.5 * minimum, 1.0, 5.0, &status), kLoadedWellPressure);
    EXPECT_EQ(status, 0);
    // Any value but 0 is on, as the nodal solve reads the setting.
    g_CheckForLoading = 2;
    EXPECT_EQ(BottomHolePressure(0, t, 500.0, 0.9 * minimum, 1.0, 5.0, &status), kLoadedWellPressure);
    g_CheckForLoading = 0;
    EXPECT_LT(BottomHolePressure(0, t, 500.0, 0.9 * minimum, 1.0, 5.0, &status), kLoadedWellPressure);
    EXPECT_EQ(status, 0);
}

TEST_F(BottomHolePressureTest, LiquidLiftTableWithoutLiquidFallsThroughToTheDryGasTraverse)
{
    VfpTable& table = *AllocWellVfpTable(0);
    table.rateKind = 0;
    table.datum = 8000.0;
    table.countQliq = table.countGlr = table.countWcut = table.countThp = 1;
    table.pressure[0][0][0][0] = 4321.0;
    const WellTubing t = WellTubingOf(0);
    int status = 0;
    const double dry = BottomHolePressure(0, t, 500.0, 3000.0, 0.0, 0.0, &status);
    EXPECT_NE(dry, 4321.0);
    EXPECT_NEAR(BottomHolePressure(0, t, 500.0, 3000.0, 10.0, 0.0, &status), 4321.0, 1e-6);
}

// With the loading check on, a well making liquid is held to Turner's rate at its wellhead
// pressure and the tubing's mean temperature: at or below it the tubing answers the loaded
// pressure, above it the traverse. A dry well, or the check off, is held to none.
TEST_F(BottomHolePressureTest, TheLoadingCheckHoldsAWellToTurnersRate)
{
    MakeCondensate();
    const WellTubing t = WellTubingOf(0);
    const double turner = CriticalUnloadingRate(300.0, 0.5 * (t.wellheadTemperature + t.reservoirTemperature), t.id,
                                                1.04, t.gasGravity, 0.0, false);
    ASSERT_GT(turner, 100.0);
    g_CheckForLoading = 1;
    EXPECT_DOUBLE_EQ(MinimumUnloadingRate(0, t, 300.0, 0.0, 10.0), turner);
    int status = 0;
    EXPECT_EQ(BottomHolePressure(0, t, 300.0, turner, 0.0, 10.0, &status), kLoadedWellPressure);
    EXPECT_EQ(status, 1);
    EXPECT_LT(BottomHolePressure(0, t, 300.0, 1.01 * turner, 0.0, 10.0, &status), kLoadedWellPressure);
    EXPECT_EQ(status, 0);
    // No liquid at these rates, or the check off: no rate to hold the well to.
    EXPECT_EQ(MinimumUnloadingRate(0, t, 300.0, 0.0, 0.0), 0.0);
    g_CheckForLoading = 0;
    EXPECT_EQ(MinimumUnloadingRate(0, t, 300.0, 0.0, 10.0), 0.0);
}

namespace {

// 50 MMscf/d read up half-inch tubing from 500 psia at the bottom cannot be carried (the
// traverse's own test has the same line): the well's tubing of that size, run up.
WellTubing HalfInchTubing()
{
    WellTubing t = WellTubingOf(0);
    t.tvd = -8000.0;
    t.reservoirTemperature = 100.0;
    t.wellheadTemperature = 200.0;
    t.gasGravity = 0.7;
    t.md = 10000.0;
    t.id = 0.5;
    t.rough = 0.0018;
    t.co2Fraction = 0.0;
    return t;
}

std::vector<std::string> StatusLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < g_StatusMessages->count; ++i) {
        const std::string line = g_StatusMessages->line[i];
        const std::size_t at = line.find(" : ");
        lines.push_back(at == std::string::npos ? line : line.substr(at + 3));
    }
    return lines;
}

constexpr const char* kCannotFlow =
    "W003 tubing: the dry gas traverse cannot flow 50.00 MMscf/d from 500.0 psia; 1.0 psia is used";

}  // namespace

// A traverse of a well's tubing that cannot flow its rate names the well. Outside a forecast (a
// dialog's calculation) the line is said at once; a network pass's trial traverses say nothing.
TEST_F(BottomHolePressureTest, ATubingThatCannotFlowNamesItsWell)
{
    std::snprintf(g_WellBlock->name[0], sizeof g_WellBlock->name[0], "W003");
    const WellTubing t = HalfInchTubing();
    int status = 0;
    ClearStatusMessages();
    EXPECT_EQ(BottomHolePressure(0, t, 500.0, -50000.0, 0.0, 0.0, &status), 1.0);
    EXPECT_EQ(StatusLines(), std::vector<std::string>{kCannotFlow});
    ClearStatusMessages();
    {
        const TubingTraverseNotesScope trials(TubingTraverseNotes::Dropped);
        EXPECT_EQ(BottomHolePressure(0, t, 500.0, -50000.0, 0.0, 0.0, &status), 1.0);
    }
    SayWellSolveNotes();
    EXPECT_TRUE(StatusLines().empty());
}

// The step reads the back pressures off the tubing at the rates booked more than once (after the
// solve and again as the step ends): the line is said once for the well at the forecast's time,
// with the step's other well notes, and again at the next step's time.
TEST_F(BottomHolePressureTest, ABookedTubingLineIsSaidOncePerStep)
{
    std::snprintf(g_WellBlock->name[0], sizeof g_WellBlock->name[0], "W003");
    const WellTubing t = HalfInchTubing();
    int status = 0;
    ForgetWellSolveNotes();
    ClearStatusMessages();
    // The date the Status lines stand under moves with the forecast's time.
    g_CurrentTime = 29.0f;
    std::snprintf(g_CurrentDateText, sizeof g_CurrentDateText, "04/01/2027");
    for (int booking = 0; booking < 2; ++booking) {
        {
            const TubingTraverseNotesScope booked(TubingTraverseNotes::Kept);
            BottomHolePressure(0, t, 500.0, -50000.0, 0.0, 0.0, &status);
            BottomHolePressure(0, t, 500.0, -50000.0, 0.0, 0.0, &status);
        }
        EXPECT_TRUE(StatusLines().size() == static_cast<std::size_t>(booking)) << booking;
        SayWellSolveNotes();
        EXPECT_EQ(StatusLines(), std::vector<std::string>{kCannotFlow});
    }
    g_CurrentTime = 60.0f;
    std::snprintf(g_CurrentDateText, sizeof g_CurrentDateText, "04/30/2027");
    {
        const TubingTraverseNotesScope booked(TubingTraverseNotes::Kept);
        BottomHolePressure(0, t, 500.0, -50000.0, 0.0, 0.0, &status);
    }
    SayWellSolveNotes();
    EXPECT_EQ(StatusLines(), (std::vector<std::string>{kCannotFlow, kCannotFlow}));
    // A later booking whose traverses all flow replaces the one before it: nothing is said.
    {
        const TubingTraverseNotesScope booked(TubingTraverseNotes::Kept);
        BottomHolePressure(0, t, 500.0, -50000.0, 0.0, 0.0, &status);
    }
    {
        const TubingTraverseNotesScope booked(TubingTraverseNotes::Kept);
    }
    g_CurrentTime = 90.0f;
    std::snprintf(g_CurrentDateText, sizeof g_CurrentDateText, "05/31/2027");
    SayWellSolveNotes();
    EXPECT_EQ(StatusLines().size(), 2u);
    g_CurrentTime = 0.0f;
    g_CurrentDateText[0] = '\0';
}

// The opening solve and the first step both stand under the start date (the date moves on as the
// next step starts), each in a run of its own: the booked line is said once under the date, and
// again under the next.
TEST_F(BottomHolePressureTest, ABookedTubingLineIsSaidOnceUnderTheStartDate)
{
    std::snprintf(g_WellBlock->name[0], sizeof g_WellBlock->name[0], "W003");
    const WellTubing t = HalfInchTubing();
    int status = 0;
    ClearStatusMessages();
    std::snprintf(g_CurrentDateText, sizeof g_CurrentDateText, "04/01/2027");
    const float times[] = {0.0f, 29.0f, 29.0f};
    const char* dates[] = {"04/01/2027", "04/01/2027", "04/30/2027"};
    const std::size_t said[] = {1, 1, 2};
    for (int run = 0; run < 3; ++run) {
        ForgetWellSolveNotes();  // a run starts
        g_CurrentTime = times[run];
        std::snprintf(g_CurrentDateText, sizeof g_CurrentDateText, "%s", dates[run]);
        {
            const TubingTraverseNotesScope booked(TubingTraverseNotes::Kept);
            BottomHolePressure(0, t, 500.0, -50000.0, 0.0, 0.0, &status);
        }
        SayWellSolveNotes();
        EXPECT_EQ(StatusLines(), std::vector<std::string>(said[run], kCannotFlow)) << run;
    }
    g_CurrentTime = 0.0f;
    g_CurrentDateText[0] = '\0';
}

// The pressure traverse, run through zidodiz.
#include "traverse_fixture.h"

#include "chokes/restriction.h"
#include "single_phase/single_phase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace tavik {
namespace {

// A dry-gas well by Cullender & Smith (1956), Trans. AIME 207:281: 8,000 ft of 2.441 in tubing
// (roughness 0.0006 in), gas gravity 0.65, 100 F at the top and 200 F at the bottom, 1,000 psia
// at the wellhead. A fine numerical integration of the Cullender-Smith equation gives 1,203.5,
// 1,338.9 and 1,684.3 psia at 1, 5 and 10 MMscf/d; one Simpson-3/8 step lies within 0.4 psi.
TEST_F(PressureTraverse, DryGasWellByCullenderSmith)
{
    const double expected[3] = {1203.5, 1338.9, 1684.3};
    const double rates[3] = {1000.0, 5000.0, 10000.0};
    for (int i = 0; i < 3; ++i) {
        auto hs = well(1, 8000.0, 12);
        hs->PrimaryPhase = 1;
        hs->gas = rates[i];
        hs->liquid = 0.0;
        hs->pressure = 1000.0;
        EXPECT_EQ(run(*hs), TAVIK_ZIDODIZ_DONE);
        EXPECT_NEAR(answer_, expected[i], 0.01 * expected[i]) << rates[i];
        EXPECT_NEAR(answer_, expected[i], 0.5) << rates[i];
        EXPECT_EQ(out_->count, 2);
        EXPECT_DOUBLE_EQ(out_->column[TAVIK_COL_PRS][0], 1000.0);
        EXPECT_DOUBLE_EQ(out_->column[TAVIK_COL_PRS][1], answer_);
        EXPECT_STREQ(out_->flow[1], "ANNMST");
    }
}

TEST_F(PressureTraverse, DryGasWellRoundTrip)
{
    auto down = well(4, 8000.0, 12);
    down->PrimaryPhase = 1;
    down->gas = 5000.0;
    down->pressure = 1000.0;
    run(*down);
    const double bottom = answer_;
    auto up = well(4, 8000.0, 12);
    up->PrimaryPhase = 1;
    up->gas = 5000.0;
    up->pressure = bottom;
    up->presloc = 1;
    run(*up);
    EXPECT_NEAR(answer_, 1000.0, 1.0);
}

TEST_F(PressureTraverse, ZeroRateGivesTheStaticGradient)
{
    // Water only: 0.433 sgw psi/ft.
    auto water = well(2, 5000.0, 13);
    water->PrimaryPhase = 2;
    water->liquid = 0.0;
    water->wcut = 100.0;
    water->pressure = 100.0;
    run(*water);
    EXPECT_NEAR(answer_, 100.0 + 0.433 * 1.07 * 5000.0, 0.01);
    // Dry gas at no flow: the barometric formula p2 = p1 exp(0.01875 gg H / (z T)).
    auto gas = well(1, 8000.0, 12);
    gas->PrimaryPhase = 1;
    gas->gas = 0.0;
    gas->pressure = 1000.0;
    run(*gas);
    const double staticEnd =
        CullenderSmithTraverse(1000.0, 0.0, 8000, 8000, 2.441 / 12, 0.0006 / 2.441, 100, 200, 0.65, 1).endPressure;
    EXPECT_NEAR(answer_, staticEnd, 0.01);
    EXPECT_GT(answer_, 1000.0 * std::exp(0.01875 * 0.65 * 8000.0 / (1.0 * 660.0)));
}

TEST_F(PressureTraverse, OilWellByHagedornBrownIsMonotonic)
{
    auto hs = oilWell(5, 8000.0);
    EXPECT_EQ(run(*hs), TAVIK_ZIDODIZ_DONE);
    ASSERT_GT(out_->count, 10);
    ASSERT_LE(out_->count, TAVIK_MAX_POINTS);
    for (int i = 1; i < out_->count; ++i) {
        EXPECT_GT(out_->column[TAVIK_COL_POSMD][i], out_->column[TAVIK_COL_POSMD][i - 1]);
        EXPECT_GT(out_->column[TAVIK_COL_PRS][i], out_->column[TAVIK_COL_PRS][i - 1]) << i;
        EXPECT_TRUE(std::isfinite(out_->column[TAVIK_COL_LIQHOLD][i]));
        EXPECT_EQ(out_->Corr[i], 1);
    }
    EXPECT_DOUBLE_EQ(answer_, out_->column[TAVIK_COL_PRS][out_->count - 1]);
    EXPECT_NEAR(out_->column[TAVIK_COL_POSMD][out_->count - 1], 8000.0, 1e-6);
    // A flowing oil column lies between a gas column and a water column.
    EXPECT_GT(answer_, 200.0 + 0.05 * 8000.0);
    EXPECT_LT(answer_, 200.0 + 0.5 * 8000.0);
}

TEST_F(PressureTraverse, OilWellRoundTrip)
{
    auto down = oilWell(5, 8000.0);
    run(*down);
    const double bottom = answer_;
    auto up = oilWell(5, 8000.0);
    up->pressure = bottom;
    up->presloc = 1;
    run(*up);
    EXPECT_NEAR(answer_, 200.0, 2.0);
}

TEST_F(PressureTraverse, LongTraverseKeepsTwoHundredPoints)
{
    // 100 segments of 100 ft (one step each), 40 restrictions and 90 injection points between
    // them: 230 stops, more than the record's 200 rows.
    auto hs = oilWell(100, 10000.0);
    hs->nRestrictions = 40;
    for (int i = 0; i < 40; ++i) {
        hs->resmd[i] = 100.0 * i + 50.0;
        hs->resdiam[i] = 0.75;
    }
    hs->gaslft_opt = 1;
    hs->glVolOpt = 1;
    hs->glgrav = 0.7;
    hs->Numinjdep = 90;
    for (int i = 0; i < 90; ++i) {
        hs->glinjMdep[i] = 100.0 * i + 1025.0;
        hs->glrate[i] = 1.0;
    }
    EXPECT_EQ(run(*hs), TAVIK_ZIDODIZ_DONE);
    EXPECT_EQ(out_->count, TAVIK_MAX_POINTS);
    // The last row holds the far end, and the answer is its pressure.
    EXPECT_NEAR(out_->column[TAVIK_COL_POSMD][TAVIK_MAX_POINTS - 1], 10000.0, 1e-6);
    EXPECT_DOUBLE_EQ(answer_, out_->column[TAVIK_COL_PRS][TAVIK_MAX_POINTS - 1]);
    EXPECT_GT(answer_, 200.0);
    EXPECT_LT(answer_, TAVIK_FAILED_ANSWER);
}

TEST_F(PressureTraverse, BadInputIsRefusedWithAClearAnswer)
{
    auto decreasing = oilWell(3, 6000.0);
    decreasing->meadep[2] = 3000.0;
    decreasing->tvd[2] = 3000.0;
    EXPECT_EQ(run(*decreasing), TAVIK_ZIDODIZ_REJECTED);
    EXPECT_DOUBLE_EQ(answer_, TAVIK_FAILED_ANSWER);
    EXPECT_EQ(out_->count, 0);

    auto noPipe = oilWell(2, 6000.0);
    noPipe->tubeid[1] = 0.0;
    EXPECT_EQ(run(*noPipe), TAVIK_ZIDODIZ_REJECTED);
    EXPECT_DOUBLE_EQ(answer_, TAVIK_FAILED_ANSWER);

    auto negative = oilWell(2, 6000.0);
    negative->liquid = -100.0;
    EXPECT_EQ(run(*negative), TAVIK_ZIDODIZ_REJECTED);
    EXPECT_DOUBLE_EQ(answer_, TAVIK_FAILED_ANSWER);
    EXPECT_FALSE(std::isnan(answer_));
}

TEST_F(PressureTraverse, ChokeAddsItsDropWhereItStands)
{
    auto plain = oilWell(2, 4000.0);
    run(*plain);
    const double withoutChoke = answer_;
    auto choked = oilWell(2, 4000.0);
    choked->nRestrictions = 1;
    choked->resmd[0] = 2000.0;
    choked->resdiam[0] = 0.25;
    EXPECT_EQ(run(*choked), TAVIK_ZIDODIZ_DONE);
    EXPECT_GT(answer_, withoutChoke + 10.0);
    bool found = false;
    for (int i = 0; i < out_->count; ++i)
        if (out_->column[TAVIK_COL_RESTRICTION][i] == 0.25) {
            found = true;
            EXPECT_NEAR(out_->column[TAVIK_COL_POSMD][i], 2000.0, 1e-6);
        }
    EXPECT_TRUE(found);
}

// A bean small enough for Gilbert-type critical flow: the inlet pressure depends on the rates
// alone, a qL R^b / S^c in psig (Gilbert 1954), and the traverse carries it on in psia.
TEST_F(PressureTraverse, BelowACriticalChokeThePressureIsGilbertsInAbsoluteTerms)
{
    auto choked = oilWell(2, 4000.0);
    choked->nRestrictions = 1;
    choked->resmd[0] = 2000.0;
    choked->resdiam[0] = 0.2;
    choked->rescrltn[0] = 0;
    EXPECT_EQ(run(*choked), TAVIK_ZIDODIZ_DONE);
    int at = -1;
    for (int i = 0; i < out_->count; ++i)
        if (out_->column[TAVIK_COL_RESTRICTION][i] == 0.2)
            at = i;
    ASSERT_GT(at, 0);
    const double qo = choked->QoBPD, qw = choked->QwBPD, qg = choked->QgMSCFPD;
    const double ql = qo + qw;
    const GilbertCoefficients gilbert = chokeCoefficients(0);
    const double gauge = gilbert.a * ql * std::pow(1000.0 * qg / ql, gilbert.b) / std::pow(64.0 * 0.2, gilbert.c);
    ASSERT_TRUE(answersGaugePressure(qo, qw, qg, 1, 1));
    EXPECT_NEAR(out_->column[TAVIK_COL_PRS][at], gauge + 14.7, 1e-6 * gauge);
}

TEST_F(PressureTraverse, GasLiftLightensTheColumnAboveTheInjectionPoint)
{
    auto plain = oilWell(4, 8000.0);
    plain->pressure = 100.0;
    plain->presloc = 0;
    run(*plain);
    const double without = answer_;
    auto lifted = oilWell(4, 8000.0);
    lifted->pressure = 100.0;
    lifted->gaslft_opt = 1;
    lifted->glVolOpt = 1;
    lifted->Numinjdep = 1;
    lifted->glinjMdep[0] = 6000.0;
    lifted->glrate[0] = 500.0;
    lifted->glgrav = 0.7;
    EXPECT_EQ(run(*lifted), TAVIK_ZIDODIZ_DONE);
    EXPECT_LT(answer_, without);
    bool stopped = false;
    for (int i = 0; i < out_->count; ++i) {
        if (out_->column[TAVIK_COL_POSMD][i] == 6000.0)
            stopped = true;
        if (out_->column[TAVIK_COL_POSMD][i] < 6000.0 && i > 0) {
            EXPECT_GT(out_->column[TAVIK_COL_LIFTGAS][i], 0.0);
        }
    }
    EXPECT_TRUE(stopped);
}

// The pressures of a lifted oil well (lift gas entering at the given depths) at its points.
class LiftedWell : public PressureTraverse {
protected:
    std::unique_ptr<HydraulicsStructure> lifted(std::initializer_list<double> depths)
    {
        auto hs = oilWell(4, 8000.0);
        hs->pressure = 100.0;
        hs->gaslft_opt = 1;
        hs->glVolOpt = 1;
        hs->glgrav = 0.7;
        hs->Numinjdep = static_cast<int32_t>(depths.size());
        int i = 0;
        for (double depth : depths) {
            hs->glinjMdep[i] = depth;
            hs->glrate[i++] = 250.0;
        }
        return hs;
    }
    // Pressure at the point of measured depth `md` of the last run (NaN when there is none).
    double pressureAt(double md) const
    {
        for (int i = 0; i < out_->count; ++i)
            if (out_->column[TAVIK_COL_POSMD][i] == md)
                return out_->column[TAVIK_COL_PRS][i];
        return std::nan("");
    }
};

TEST_F(LiftedWell, InjectionPressureIncrementIsAddedAtTheInjectionPoint)
{
    auto plain = lifted({6000.0});
    run(*plain);
    const double above = pressureAt(4000.0);
    const double atInjection = pressureAt(6000.0);
    ASSERT_TRUE(std::isfinite(atInjection));

    auto raised = lifted({6000.0});
    raised->OtherFlags[5] = 50;
    EXPECT_EQ(run(*raised), TAVIK_ZIDODIZ_DONE);
    EXPECT_DOUBLE_EQ(pressureAt(4000.0), above) << "nothing changes above the injection point";
    EXPECT_NEAR(pressureAt(6000.0), atInjection + 50.0, 1e-9);
    EXPECT_GT(answer_, atInjection + 50.0);

    // A drop that would take the pressure below 15 psia stops there.
    auto lowered = lifted({6000.0});
    lowered->OtherFlags[5] = -100000;
    run(*lowered);
    EXPECT_DOUBLE_EQ(pressureAt(6000.0), 15.0);
}

// The injection pressure map (rescrltn[49] = 1; resdiam[47], [48], [49] = slope, threshold,
// intercept) maps the pressure at the deepest injection point only.
TEST_F(LiftedWell, InjectionPressureMapAppliesAtTheDeepestPoint)
{
    auto plain = lifted({3000.0, 6000.0});
    run(*plain);
    const double shallow = pressureAt(3000.0);
    const double deep = pressureAt(6000.0);
    ASSERT_GT(deep, 90.0);

    struct Case {
        double slope, threshold, intercept, expected;
        const char* why;
    };
    const Case cases[] = {
        {1.0, deep + 1.0, 100.0, deep, "below the threshold: unchanged"},
        {1.0, 10.0, 100.0, deep + 100.0, "at or above 90 psia: slope x p + intercept"},
        {2.0, 10.0, -50.0, 2.0 * deep - 50.0, "the slope scales the pressure"},
    };
    for (const Case& c : cases) {
        auto mapped = lifted({3000.0, 6000.0});
        mapped->rescrltn[49] = 1;
        mapped->resdiam[47] = c.slope;
        mapped->resdiam[48] = c.threshold;
        mapped->resdiam[49] = c.intercept;
        EXPECT_EQ(run(*mapped), TAVIK_ZIDODIZ_DONE);
        EXPECT_DOUBLE_EQ(pressureAt(3000.0), shallow) << c.why;
        EXPECT_NEAR(pressureAt(6000.0), c.expected, 1e-9) << c.why;
    }

    // The map is off unless its switch is 1.
    auto off = lifted({3000.0, 6000.0});
    off->resdiam[47] = 2.0;
    off->resdiam[48] = 10.0;
    run(*off);
    EXPECT_DOUBLE_EQ(pressureAt(6000.0), deep);
}

TEST_F(LiftedWell, InjectionPressureMapHoldsLowPressuresAtTheThreshold)
{
    // At 20 psia on top, an injection point 50 ft down lies below 90 psia: a pressure at or above
    // the threshold (but under 90) becomes the threshold.
    auto plain = lifted({50.0});
    plain->pressure = 20.0;
    run(*plain);
    const double atInjection = pressureAt(50.0);
    ASSERT_GT(atInjection, 20.0);
    ASSERT_LT(atInjection, 90.0);
    auto mapped = lifted({50.0});
    mapped->pressure = 20.0;
    mapped->rescrltn[49] = 1;
    mapped->resdiam[47] = 3.0;
    mapped->resdiam[48] = 20.0;
    mapped->resdiam[49] = 7.0;
    run(*mapped);
    EXPECT_DOUBLE_EQ(pressureAt(50.0), 20.0);
}

// The special oil models (zone tables, option 30; pressure-temperature polynomials, option 40)
// reach the traverse: each gives a finite bottom-hole pressure of its own, not the correlations'.
TEST_F(PressureTraverse, SpecialOilModelsReachTheTraverse)
{
    auto base = oilWell(20, 6000.0);
    ASSERT_EQ(run(*base), TAVIK_ZIDODIZ_DONE);
    const double byCorrelations = answer_;
    ASSERT_TRUE(std::isfinite(byCorrelations));

    struct Case {
        int32_t option;
        int32_t zone;
    };
    for (const Case c : {Case{30, 1}, Case{40, 0}}) {
        auto hs = oilWell(20, 6000.0);
        hs->SpecialPVTOptions = c.option;
        hs->nzone = c.zone;
        EXPECT_EQ(run(*hs), TAVIK_ZIDODIZ_DONE) << c.option;
        EXPECT_TRUE(std::isfinite(answer_)) << c.option;
        EXPECT_GT(answer_, hs->pressure) << c.option;
        EXPECT_NE(answer_, byCorrelations) << c.option;
        EXPECT_LT(std::fabs(answer_ - byCorrelations), 0.5 * byCorrelations)
            << c.option << ": " << answer_ << " against " << byCorrelations;
    }
}

}  // namespace
}  // namespace tavik

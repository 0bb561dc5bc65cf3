// A traverse is reused only for exactly the inputs it ran with, and only within its step: a change
// of any one input by the smallest step a double can take runs a new traverse, and the answer a
// repeat gets is the one a fresh traverse gives.
#include "engine/bridge/hydraulics_bridge.h"
#include "engine/bridge/tubing_traverse_reuse.h"
#include "tests/engine/bridge/direct_traverse.h"
#include "tests/model/store/store_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

TubingTraverseInputs SomeInputs()
{
    TubingTraverseInputs in;
    in.pressure = 612.5;
    in.gas = 2150.0;
    in.liquid = 18.25;
    in.waterCut = 40.0;
    in.gasGravity = 0.65;
    in.co2Fraction = 0.02;
    in.measuredDepth = 9000.0;
    in.verticalDepth = 8000.0;
    in.id = 1.995;
    in.rough = 0.0006;
    in.knownTemperature = 90.0;
    in.otherTemperature = 190.0;
    in.correlation = 1;
    return in;
}

double Up(double x) { return std::nextafter(x, std::numeric_limits<double>::infinity()); }

TEST(TubingTraverseReuse, AnyInputChangedIsANewTraverse)
{
    const std::function<void(TubingTraverseInputs&)> changes[] = {
        [](auto& in) { in.pressure = Up(in.pressure); },
        [](auto& in) { in.gas = Up(in.gas); },
        [](auto& in) { in.liquid = Up(in.liquid); },
        [](auto& in) { in.waterCut = Up(in.waterCut); },
        [](auto& in) { in.gasGravity = Up(in.gasGravity); },
        [](auto& in) { in.co2Fraction = Up(in.co2Fraction); },
        [](auto& in) { in.measuredDepth = Up(in.measuredDepth); },
        [](auto& in) { in.verticalDepth = Up(in.verticalDepth); },
        [](auto& in) { in.id = Up(in.id); },
        [](auto& in) { in.rough = Up(in.rough); },
        [](auto& in) { in.knownTemperature = Up(in.knownTemperature); },
        [](auto& in) { in.otherTemperature = Up(in.otherTemperature); },
        [](auto& in) { in.correlation = 2; },
    };
    TubingTraverseReuse reuse;
    reuse.Start();
    reuse.Remember(SomeInputs(), 1234.5, false);
    ASSERT_TRUE(reuse.Find(SomeInputs()).has_value());
    EXPECT_EQ(reuse.Find(SomeInputs())->answer, 1234.5);
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        TubingTraverseInputs changed = SomeInputs();
        changes[i](changed);
        EXPECT_FALSE(reuse.Find(changed).has_value()) << "input " << i;
    }
    // -0 and +0 are different inputs too: nothing is rounded together.
    TubingTraverseInputs zero = SomeInputs();
    zero.co2Fraction = 0.0;
    reuse.Remember(zero, 1.0, false);
    zero.co2Fraction = -0.0;
    EXPECT_FALSE(reuse.Find(zero).has_value());
}

TEST(TubingTraverseReuse, ANewStepForgetsEveryTraverse)
{
    TubingTraverseReuse reuse;
    reuse.Start();
    reuse.Remember(SomeInputs(), 1234.5, false);
    reuse.Start();  // the next step
    EXPECT_FALSE(reuse.Find(SomeInputs()).has_value());
    EXPECT_EQ(reuse.Size(), 0u);
}

// Outside a forecast step nothing is kept: a calculation asked for by hand always runs.
TEST(TubingTraverseReuse, NothingIsReusedOutsideAStep)
{
    TubingTraverseReuse reuse;
    reuse.Remember(SomeInputs(), 1234.5, false);
    EXPECT_FALSE(reuse.Find(SomeInputs()).has_value());
    reuse.Start();
    reuse.Remember(SomeInputs(), 1234.5, false);
    reuse.Stop();
    EXPECT_FALSE(reuse.Find(SomeInputs()).has_value());
    EXPECT_EQ(reuse.Size(), 0u);
}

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
    tubing.correlation = 1;
    return tubing;
}

class TubingTraverseBridgeTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        setenv("TAVIK_ERROR_REPORT", "", 0);  // no error-report file from the library
        TubingTraversesOfStep().Start();
        if (!TraverseAvailable())
            GTEST_SKIP() << "the library of this build has no pressure traverse";
    }
    void TearDown() override
    {
        TubingTraversesOfStep().Stop();
        StoreTest::TearDown();
    }
};

// After a traverse at the first inputs, a traverse with one input changed answers what the
// library answers for the changed inputs, not the remembered answer.
TEST_F(TubingTraverseBridgeTest, ChangedInputsAreTraversedAfresh)
{
    struct Case {
        const char* what;
        double pressure, gas, oil, water;
        std::function<void(WellTubing&)> tubing;
    };
    const Case cases[] = {
        {"wellhead pressure", 601.0, 2000.0, 30.0, 10.0, [](WellTubing&) {}},
        {"gas rate", 600.0, 2100.0, 30.0, 10.0, [](WellTubing&) {}},
        {"oil rate", 600.0, 2000.0, 50.0, 10.0, [](WellTubing&) {}},
        {"water rate", 600.0, 2000.0, 30.0, 30.0, [](WellTubing&) {}},
        {"tubing size", 600.0, 2000.0, 30.0, 10.0, [](WellTubing& t) { t.id = 2.441; }},
        {"depth", 600.0, 2000.0, 30.0, 10.0, [](WellTubing& t) { t.tvd = t.md = 8500.0; }},
        {"reservoir temperature", 600.0, 2000.0, 30.0, 10.0, [](WellTubing& t) { t.reservoirTemperature = 230.0; }},
        {"gas gravity", 600.0, 2000.0, 30.0, 10.0, [](WellTubing& t) { t.gasGravity = 0.75; }},
    };
    const WellTubing base = GasWellTubing();
    const float first = TubingPressureDrop(base, 600.0, 2000.0, 30.0, 10.0);
    ASSERT_GT(first, 600.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WellTubing tubing = base;
        c.tubing(tubing);
        TubingPressureDrop(base, 600.0, 2000.0, 30.0, 10.0);  // the first inputs, remembered
        const float changed = TubingPressureDrop(tubing, c.pressure, c.gas, c.oil, c.water);
        const double liquid = (c.oil + c.water) / (c.gas / 1000.0);
        const double cut = 100.0 * c.water / (c.oil + c.water);
        EXPECT_EQ(changed, static_cast<float>(DirectTraverse(c.pressure, c.gas, liquid, cut, tubing)));
        EXPECT_NE(changed, first);
    }
}

// A repeat takes the remembered answer, and that answer is the one a fresh traverse gives, even
// when the record was left full of another calculation's settings.
TEST_F(TubingTraverseBridgeTest, RepeatAnswersAsAFreshTraverse)
{
    const WellTubing tubing = GasWellTubing();
    const float fresh = TubingPressureDrop(tubing, 600.0, 2000.0, 30.0, 10.0);
    const std::uint64_t reusedBefore = TubingTraversesOfStep().Reused();
    EXPECT_EQ(TubingPressureDrop(tubing, 600.0, 2000.0, 30.0, 10.0), fresh);
    EXPECT_EQ(TubingTraversesOfStep().Reused(), reusedBefore + 1);

    TubingTraversesOfStep().Start();
    // What a pipeline or lift-gas calculation might leave behind must not reach the traverse.
    g_HydraulicsInput.GasComp[1] = 0.1;
    g_HydraulicsInput.GasComp[2] = 0.2;
    g_HydraulicsInput.nsegs = 2;
    g_HydraulicsInput.meadep[1] = 12000.0;
    g_HydraulicsInput.tvd[1] = 11000.0;
    g_HydraulicsInput.tubeid[1] = 4.0;
    EXPECT_EQ(TubingPressureDrop(tubing, 600.0, 2000.0, 30.0, 10.0), fresh);
    EXPECT_EQ(TubingPressureDrop(tubing, 600.0, 2000.0, 30.0, 10.0), fresh);
}

}  // namespace

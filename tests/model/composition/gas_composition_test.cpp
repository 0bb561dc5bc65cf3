#include "model/composition/gas_composition.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "tests/model/store/store_fixture.h"

#include <gtest/gtest.h>

namespace {

using Fractions = float[kGasComponents];

// GPA Standard 2145-09 (Table of Physical Properties for Hydrocarbons and Other Compounds of
// Interest to the Natural Gas Industry): molar masses 16.0425 (methane), 30.0690 (ethane), and
// ideal-gas gross heating values at 60 F and 14.696 psia of 1010.0 (methane), 1769.7 (ethane),
// 4008.9 (n-pentane), 637.1 (H2S) BTU/scf. Gravity is molar mass over 28.9647.
TEST(GasComposition, MethaneEthaneMix)
{
    Fractions x = {0.9f, 0.1f};
    EXPECT_NEAR(HydrocarbonGravity(x), (0.9 * 16.0425 + 0.1 * 30.0690) / 28.9647, 1e-6);
    EXPECT_NEAR(HydrocarbonGravity(x), 0.6023, 0.0001);
    EXPECT_NEAR(GrossHeatingValue(x), 0.9 * 1010.0 + 0.1 * 1769.7, 0.01);  // 1085.97
}

// Each slot carries its own component: pure C5 is n-pentane's 4008.9, not iso-butane's 3251.9.
TEST(GasComposition, EachSlotHoldsItsOwnComponent)
{
    struct Case {
        int slot;
        double heatingValue;
        double gravity;  // the component gravities the composition dialog has always shown
    };
    const Case cases[] = {{0, 1010.0, 0.5539}, {1, 1769.7, 1.0382}, {2, 2516.1, 1.5225}, {3, 3262.3, 2.0068},
                          {4, 4008.9, 2.4911}, {5, 4755.9, 2.9753}, {6, 5502.5, 3.4596}, {7, 6248.9, 3.9439},
                          {8, 6996.5, 4.4282}, {9, 7742.9, 4.9125}};
    for (const Case& c : cases) {
        Fractions x = {};
        x[c.slot] = 1.0f;
        EXPECT_NEAR(GrossHeatingValue(x), c.heatingValue, 0.01) << c.slot;
        EXPECT_NEAR(HydrocarbonGravity(x), c.gravity, 0.0005) << c.slot;
    }
}

// The impurities: the gravity is that of the hydrocarbons alone; N2 and CO2 add no heat, H2S adds
// its own.
TEST(GasComposition, Impurities)
{
    Fractions withCo2 = {0.98f};
    withCo2[ComponentCO2] = 0.02f;
    EXPECT_NEAR(HydrocarbonGravity(withCo2), 16.0425 / 28.9647, 1e-5);
    EXPECT_NEAR(GrossHeatingValue(withCo2), 0.98 * 1010.0, 0.01);
    Fractions withH2s = {0.95f};
    withH2s[ComponentH2S] = 0.05f;
    EXPECT_NEAR(GrossHeatingValue(withH2s), 0.95 * 1010.0 + 0.05 * 637.1, 0.01);
    Fractions nitrogen = {};
    nitrogen[ComponentN2] = 1.0f;
    EXPECT_EQ(HydrocarbonGravity(nitrogen), kNoHydrocarbonValue);
    EXPECT_EQ(GrossHeatingValue(nitrogen), kNoHydrocarbonValue);
}

class CompositionEntryTest : public StoreTest {};

TEST_F(CompositionEntryTest, AllZerosBecomePureMethane)
{
    Fractions x = {};
    EXPECT_TRUE(NormaliseComposition(x));
    EXPECT_EQ(x[ComponentC1], 1.0f);
    EXPECT_TRUE(ui.boxes().empty());
}

// A total of 90 %: OK divides by 0.9, Cancel leaves the values; a total within 0.05 % asks nothing.
TEST_F(CompositionEntryTest, TotalOffOneAsksToNormalise)
{
    Fractions x = {0.8f, 0.1f};
    ui.queueAnswer(AnswerOk);
    EXPECT_TRUE(NormaliseComposition(x));
    EXPECT_NEAR(x[0], 0.8 / 0.9, 1e-6);
    EXPECT_NEAR(x[1], 0.1 / 0.9, 1e-6);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(
        ui.boxes()[0].text,
        "Total of all fractions does not add to 100%\nPress OK to normalize data to total or cancel to leave as is");
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Crash Protection");

    Fractions kept = {0.8f, 0.1f};
    ui.queueAnswer(AnswerCancel);
    EXPECT_TRUE(NormaliseComposition(kept));
    EXPECT_EQ(kept[0], 0.8f);

    Fractions typed = {0.3333f, 0.3333f, 0.3333f};
    ui.clearRecord();
    EXPECT_TRUE(NormaliseComposition(typed));
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(CompositionEntryTest, NoHydrocarbonsKeepTheDialogOpen)
{
    Fractions x = {};
    x[ComponentN2] = 1.0f;
    EXPECT_FALSE(NormaliseComposition(x));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Data Validation Error");
}

// OK stores the fractions, the gravity, the heating value and the CO2 fraction; a gravity above 1.1
// asks first, and Yes (correct it) stores nothing.
TEST_F(CompositionEntryTest, StoreAsksAboutAHeavyGas)
{
    Fractions propane = {};
    propane[2] = 1.0f;
    const float before = g_ReservoirBlock->spgGas[0];
    ui.queueAnswer(AnswerYes);
    EXPECT_FALSE(StoreGasComposition(0, propane));
    EXPECT_EQ(g_ReservoirBlock->spgGas[0], before);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, "Data Validation ");

    Fractions gas = {0.9f, 0.08f};
    gas[ComponentCO2] = 0.02f;
    EXPECT_TRUE(StoreGasComposition(0, gas));
    EXPECT_NEAR(g_ReservoirBlock->spgGas[0], (0.9 * 16.0425 + 0.08 * 30.0690) / 0.98 / 28.9647, 1e-5);
    EXPECT_NEAR(g_ReservoirBlock->btuCont[0], 0.9 * 1010.0 + 0.08 * 1769.7, 0.01);
    EXPECT_EQ(g_ReservoirBlock->composition[0].component[ComponentCO2], 0.02f);
    EXPECT_EQ(g_ReservoirBlock->compositionValue[0], 0.02f);
    EXPECT_EQ(g_CompositionsOn, 1);
}

TEST_F(CompositionEntryTest, RecalculationHoldsTheGravityAtOnePointOne)
{
    g_ReservoirBlock->composition[0] = CompositionRecord{};
    g_ReservoirBlock->composition[0].component[2] = 1.0f;  // propane, 1.52
    UpdateCompositionProperties(0);
    EXPECT_EQ(g_ReservoirBlock->spgGas[0], 1.1f);
    EXPECT_NEAR(g_ReservoirBlock->btuCont[0], 2516.1, 0.01);
}

}  // namespace

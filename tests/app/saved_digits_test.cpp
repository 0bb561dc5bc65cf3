// A value typed with more digits than the file's format keeps is saved with the digits it takes to
// read back: the project saved and read again holds the number typed and forecasts as it did before
// the save (it once ran with 7.1234567 and was saved as 7.123).
#include "tests/app/dialog_fixture.h"

#include "app/dialogs/node_dialog.h"
#include "model/files/project_writer.h"
#include "model/store/data_store.h"
#include "model/store/node_block.h"
#include "model/store/well_block.h"

#include <QPushButton>

#include <array>
#include <vector>

namespace {

constexpr const char* kTyped = "7.1234567";
constexpr float kTypedValue = 7.1234567f;

class SavedDigitsTest : public DialogTest {
protected:
    // The wells' gas rates at the end of each of three monthly steps.
    static std::vector<std::array<float, kMaxWells>> ThreeMonths()
    {
        std::vector<std::array<float, kMaxWells>> rates;
        for (int month = 0; month < 3; ++month) {
            g_StepLength = g_StepUnitDays;
            RunForecast();
            g_StepLength = 0.0f;
            std::array<float, kMaxWells> now{};
            std::copy(std::begin(g_WellBlock->gasRate), std::end(g_WellBlock->gasRate), now.begin());
            rates.push_back(now);
        }
        return rates;
    }

    int saveAndRead(const char* name)
    {
        g_ProjectPath = folder.path() + name;
        EXPECT_EQ(SaveData(1), 1) << boxes();
        return open(folder.path() + name);
    }
};

TEST_F(SavedDigitsTest, ANumberTypedWithManyDigitsIsSavedWithThem)
{
    const ObjectRef g1 = SelectNode("G1");
    {
        NodeDialog dialog;
        dialog.show();
        Type(Find<QLineEdit>(&dialog, NodeDialogId::MaximumGas), kTyped);
        Click(Find<QPushButton>(&dialog, kOkId));
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << boxes();
    }
    Settle();
    ASSERT_EQ(g_NodeBlocks[g1.level]->maximum[g1.index], kTypedValue);
    ASSERT_EQ(saveAndRead("typed.pro"), 0) << boxes();
    EXPECT_EQ(g_NodeBlocks[g1.level]->maximum[g1.index], kTypedValue) << "the file keeps the digits typed";
    const std::string text = folder.read("typed.pro");
    // The float typed, 7.12345648, with the digits that read back as it; three decimals read 7.123.
    EXPECT_NE(text.find("RTEMAXGRP  \t 7.1234565\r\n"), std::string::npos);
    SelectNode("G1");
    NodeDialog again;
    EXPECT_EQ(Find<QLineEdit>(&again, NodeDialogId::MaximumGas)->text(), "7.1");
}

// G1's maximum below what its wells deliver, so that it sets their rates: the forecast of the
// project saved and read again is the forecast before the save, to the last bit.
TEST_F(SavedDigitsTest, TheForecastAfterASaveAndAReadIsTheForecastBefore)
{
    const ObjectRef g1 = SelectNode("G1");
    g_NodeBlocks[g1.level]->maximum[g1.index] = kTypedValue;
    // Stored as a dialog's OK stores it: the present time solved again with the new maximum.
    g_StepLength = 0.0f;
    RunForecast();
    const auto before = ThreeMonths();

    ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
    g_NodeBlocks[g1.level]->maximum[g1.index] = kTypedValue;
    ASSERT_EQ(saveAndRead("typed.pro"), 0) << boxes();
    const auto after = ThreeMonths();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t month = 0; month < before.size(); ++month)
        EXPECT_EQ(after[month], before[month]) << "month " << month + 1;
}

}  // namespace

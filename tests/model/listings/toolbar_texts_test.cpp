// The toolbar's texts, made without a window: the date read-out by step unit, the file, iteration,
// step-cell, memory and DATE record texts, the iteration status line and the step cell's parse.
#include "model/listings/toolbar_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolBarTexts, DateFieldByStepUnit)
{
    // Six month steps are six months and half a year.
    EXPECT_EQ(DateFieldText(0, "07/01/2022", 6 * 30.42, 30.42), "07/01/2022, 6  mon, 0.5 yrs");
    // The field holds 27 characters; the finer units' three decimals leave room for "yr" only.
    EXPECT_EQ(DateFieldText(1, "01/11/2022", 10.0, 1.0), "01/11/2022, 10 day, 0.027yr");
    EXPECT_EQ(DateFieldText(2, "01/01/2022", 48.0 / 24.0, 1.0 / 24.0), "01/01/2022,48  hrs, 0.005yr");
    EXPECT_EQ(DateFieldText(3, "01/01/2022", 90.0 / 1440.0, 1.0 / 1440.0), "01/01/2022,90  min, 0.000yr");
    EXPECT_LE(DateFieldText(0, "07/01/2022", 1.0e7, 30.42).size(), 27u);
}

TEST(ToolBarTexts, FileIterationStepAndRecordTexts)
{
    EXPECT_EQ(FileFieldText("/home/u/projects/brackwater_field.pro"), "brackwater_f");
    EXPECT_EQ(FileFieldText("short.pro"), "short.pro");
    EXPECT_EQ(FileFieldText(""), "");

    EXPECT_EQ(IterationFieldText(0, 0, 10).text, " 1x0  iterations ");  // converged on its first pass
    EXPECT_FALSE(IterationFieldText(0, 0, 0).atLimit);
    const IterationField limit = IterationFieldText(10, 2, 10);
    EXPECT_EQ(limit.text, "MAX 12 iterations");
    EXPECT_TRUE(limit.atLimit);
    const IterationField some = IterationFieldText(3, 0, 10);
    EXPECT_EQ(some.text, " 1x3  iterations ");
    EXPECT_FALSE(some.atLimit);

    EXPECT_EQ(StepCellText(12 * 30.42f, 30.42f), "  12");
    EXPECT_EQ(MemoryText(22760123), "22760 K Allocated");
    EXPECT_EQ(DateRecordText("07/31/2022", 30.42), "DATE 07/31/2022 @   30.4200 days");
}

TEST(ToolBarTexts, IterationStatusLineOnlyWhenWorthNoting)
{
    const std::string date = "07/01/2022, 1  mon, 0.1 yrs";
    // One blank between the count and the date, whichever form the count takes.
    EXPECT_EQ(IterationStatusMessage(10, 0, 10, 30.42f, date), "MAX 10 iterations " + date);
    EXPECT_EQ(IterationStatusMessage(3, 0, 10, 30.42f, date), " 1x3  iterations " + date);
    EXPECT_EQ(IterationStatusMessage(100, 0, 200, 30.42f, date), " 1x100 iterations " + date);
    EXPECT_FALSE(IterationStatusMessage(1, 0, 10, 30.42f, date));  // one pass: nothing to note
    EXPECT_FALSE(IterationStatusMessage(2, 0, 10, 30.42f, date));  // the two passes of a settled step
    EXPECT_EQ(IterationStatusMessage(2, 0, 2, 30.42f, date), "MAX  2 iterations " + date);
    EXPECT_FALSE(IterationStatusMessage(3, 0, 10, 0.0f, date));  // no step set
    EXPECT_FALSE(IterationStatusMessage(0, 0, 10, 30.42f, date));
}

TEST(ToolBarTexts, StepCellTakesOnlyANonNegativeNumber)
{
    EXPECT_EQ(ParseStepCell("12"), 12.0);
    EXPECT_EQ(ParseStepCell("1.5"), 1.5);
    EXPECT_EQ(ParseStepCell("0"), 0.0);
    for (const char* refused : {"-3", "", ".", "1-2", "1e999", "--"})
        EXPECT_FALSE(ParseStepCell(refused)) << refused;
}

// The cell shows the step as typed, and refuses with a reason what is no step: text that is not a
// number, a negative length, and more than a hundred years.
TEST(ToolBarTexts, StepCellShowsTheStepAsTypedAndRefusesWhatIsNoStep)
{
    EXPECT_EQ(StepCellText(2.5f * 30.42f, 30.42f), " 2.5");
    EXPECT_EQ(StepCellText(0.25f, 1.0f), "0.25");
    EXPECT_EQ(StepCellText(1200 * 30.42f, 30.42f), "1200");
    const struct {
        const char* text;
        float unitDays;
        std::optional<double> steps;
        const char* refusal;
    } cases[] = {
        {"12", 30.42f, 12.0, ""},
        {"2.5", 30.42f, 2.5, ""},
        {"1200", 30.42f, 1200.0, ""},  // a hundred years of months
        {"99999", 30.42f, std::nullopt, "A step of 99999 is longer than a hundred years"},
        {"36525", 1.0f, 36525.0, ""},
        {"36526", 1.0f, std::nullopt, "A step of 36526 is longer than a hundred years"},
        {"-3", 30.42f, std::nullopt, "A step cannot be negative"},
        {"1x3", 30.42f, std::nullopt, "\"1x3\" is not a step: type a number of steps"},
        {"--5", 30.42f, std::nullopt, "\"--5\" is not a step: type a number of steps"},
        {"1.2.3", 30.42f, std::nullopt, "\"1.2.3\" is not a step: type a number of steps"},
    };
    for (const auto& c : cases) {
        const StepCellEntry entry = ReadStepCell(c.text, c.unitDays);
        EXPECT_EQ(entry.steps, c.steps) << c.text;
        EXPECT_EQ(entry.refusal, c.refusal) << c.text;
    }
}

}  // namespace

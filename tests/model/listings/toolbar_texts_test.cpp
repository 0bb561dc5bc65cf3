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

    EXPECT_EQ(StepCellText(12 * 30.42f, 0), "  12");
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

// The cell shows the steps the forecast takes, and refuses with a reason what is no step or a step
// the forecast would take otherwise than it reads: text that is not a number, a negative length,
// more than a hundred years, a month step that is not whole (2.5 stepped 3 months), a step shorter
// than half a unit (0.4 moved no time), and a third decimal the cell would not show.
TEST(ToolBarTexts, StepCellShowsTheStepTakenAndRefusesWhatIsNoStep)
{
    constexpr int kMonths = 0, kDays = 1, kHours = 2;
    const struct {
        float days;
        int unit;
        const char* shown;
    } shown[] = {
        {2.5f, kDays, " 2.5"},
        {0.25f * 24.0f, kDays, "   6"},
        {0.25f / 24.0f * 10.0f, kHours, " 2.5"},
        {1200 * 30.42f, kMonths, "1200"},
        {2.5f * 30.42f, kMonths, "   3"},  // a length of another unit: the months it steps
        {45.0f, kMonths, "   1"},
        {0.4f, kDays, "   0"},  // moves no time
        {0.0f, kMonths, "   0"},
    };
    for (const auto& c : shown)
        EXPECT_EQ(StepCellText(c.days, c.unit), c.shown) << c.days << " days in unit " << c.unit;

    const struct {
        const char* text;
        int unit;
        std::optional<double> steps;
        const char* refusal;
    } cases[] = {
        {"12", kMonths, 12.0, ""},
        {"0", kMonths, 0.0, ""},
        {"2.5", kDays, 2.5, ""},
        {"0.5", kDays, 0.5, ""},
        {"2.35", kHours, 2.35, ""},
        {"1200", kMonths, 1200.0, ""},  // a hundred years of months
        {"99999", kMonths, std::nullopt, "A step of 99999 is longer than a hundred years"},
        {"36525", kDays, 36525.0, ""},
        {"36526", kDays, std::nullopt, "A step of 36526 is longer than a hundred years"},
        {"2.5", kMonths, std::nullopt, "A step of 2.5 months is no whole number: steps go from month end to month end"},
        {"0.4", kDays, std::nullopt, "A step of 0.4 is shorter than half a step and moves no time"},
        {"2.345", kDays, std::nullopt, "A step of 2.345 has more decimals than the two a step is given"},
        {"-3", kMonths, std::nullopt, "A step cannot be negative"},
        {"1x3", kMonths, std::nullopt, "\"1x3\" is not a step: type a number of steps"},
        {"--5", kMonths, std::nullopt, "\"--5\" is not a step: type a number of steps"},
        {"1.2.3", kMonths, std::nullopt, "\"1.2.3\" is not a step: type a number of steps"},
    };
    for (const auto& c : cases) {
        const StepCellEntry entry = ReadStepCell(c.text, c.unit);
        EXPECT_EQ(entry.steps, c.steps) << c.text;
        EXPECT_EQ(entry.refusal, c.refusal) << c.text;
    }
}

}  // namespace

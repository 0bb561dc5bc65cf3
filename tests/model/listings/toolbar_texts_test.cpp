// The toolbar's texts, made without a window: the date read-out by step unit, the file, iteration,
// step-cell and DATE record texts, the iteration status line and the step cell's parse.
#include "model/listings/toolbar_texts.h"

#include <gtest/gtest.h>

namespace {

// The date and the time since the start in the step unit, in words; the 27 characters of the
// field hold the longest step a forecast takes.
TEST(ToolBarTexts, DateFieldByStepUnit)
{
    const struct {
        int unit;
        const char* date;
        double time;
        double unitDays;
        const char* text;
    } cases[] = {
        {0, "07/01/2022", 6 * 30.42, 30.42, "07/01/2022, 6 months"},
        {0, "12/31/2034", 132 * 30.42, 30.42, "12/31/2034, 132 months"},
        {0, "02/01/2022", 30.42, 30.42, "02/01/2022, 1 month"},
        {0, "02/15/2022", 1.5 * 30.42, 30.42, "02/15/2022, 1.5 months"},
        {0, "01/01/2022", 0.0, 30.42, "01/01/2022, start"},
        {1, "01/11/2022", 10.0, 1.0, "01/11/2022, 10 days"},
        {2, "01/03/2022", 48.0 / 24.0, 1.0 / 24.0, "01/03/2022, 48 hours"},
        {3, "01/01/2022", 90.0 / 1440.0, 1.0 / 1440.0, "01/01/2022, 90 minutes"},
        // A hundred years of minutes: the short form of the unit.
        {3, "01/01/2122", 36525.0 - 0.5 / 1440.0, 1.0 / 1440.0, "01/01/2122, 52595999.5 min"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateFieldText(c.unit, c.date, c.time, c.unitDays), c.text) << c.text;
    EXPECT_LE(DateFieldText(0, "07/01/2022", 1.0e7, 30.42).size(), 27u);
}

TEST(ToolBarTexts, FileIterationStepAndRecordTexts)
{
    EXPECT_EQ(FileFieldText("/home/u/projects/brackwater_field.pro"), "brackwater_f");
    EXPECT_EQ(FileFieldText("short.pro"), "short.pro");
    EXPECT_EQ(FileFieldText(""), "");

    const struct {
        int iteration, restarts, stop;
        const char* text;
        bool atLimit;
    } counts[] = {
        {0, 0, 10, "Settled at once", false},  // converged on its first pass
        {0, 0, 0, "Settled at once", false},
        {1, 0, 10, "1 iteration", false},
        {3, 0, 10, "3 iterations", false},
        {4, 1, 10, "4 iter, 1 restart", false},
        {100, 2, 200, "100 iter, 2 restarts", false},
        {10, 2, 10, "Limit: 12 iterations", true},
    };
    for (const auto& c : counts) {
        const IterationField field = IterationFieldText(c.iteration, c.restarts, c.stop);
        EXPECT_EQ(field.text, c.text);
        EXPECT_EQ(field.atLimit, c.atLimit) << c.text;
        EXPECT_LE(field.text.size(), 20u) << "the field holds 20 characters";
    }

    EXPECT_EQ(StepCellText(12 * 30.42f, 0), "  12");
    EXPECT_EQ(DateRecordText("07/31/2022", 30.42), "DATE 07/31/2022 @   30.4200 days");
}

TEST(ToolBarTexts, IterationStatusLineOnlyWhenWorthNoting)
{
    const std::string date = "07/01/2022, 1 month";
    EXPECT_EQ(IterationStatusMessage(10, 0, 10, 30.42f, date),
              date + ": the network did not settle within the limit of 10 iterations");
    EXPECT_EQ(IterationStatusMessage(3, 0, 10, 30.42f, date), date + ": the network settled after 3 iterations");
    EXPECT_EQ(IterationStatusMessage(100, 1, 200, 30.42f, date),
              date + ": the network settled after 100 iterations and 1 restart");
    EXPECT_FALSE(IterationStatusMessage(1, 0, 10, 30.42f, date));  // one pass: nothing to note
    EXPECT_FALSE(IterationStatusMessage(2, 0, 10, 30.42f, date));  // the two passes of a settled step
    EXPECT_EQ(IterationStatusMessage(2, 0, 2, 30.42f, date),
              date + ": the network did not settle within the limit of 2 iterations");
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

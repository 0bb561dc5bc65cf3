#include "model/util/dates.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

class Dates : public ::testing::Test {
protected:
    void SetUp() override { UseStart("07/01/2022"); }
    void TearDown() override
    {
        g_TimeStepsSizeIndex = 0;
        g_StartDate.clear();
        g_StartDay = 0;
    }
    static void UseStart(const char* date)
    {
        ASSERT_TRUE(SetStartDate(date)) << date;
        UpdateCurrentDate(0.0);
    }
};

SerialDay Day(int month, int day, int year) { return DateToDay({month, day, year}); }

}  // namespace

// Day numbers count days since 31 December 1899. Reference values are calendar facts: the Unix
// epoch 1970-01-01 lies 25,568 days after 1899-12-31, and spreadsheet serial dates (1900 date
// system) run one higher from 1 March 1900 on because they count a 29 February 1900 that never
// was (spreadsheet 1970-01-01 = 25569, 2000-01-01 = 36526, 2022-07-01 = 44743).
TEST(DayNumbers, PublishedValues)
{
    struct Case {
        CalendarDate date;
        SerialDay day;
    } cases[] = {
        {{1, 1, 1900}, 1},     {{2, 28, 1900}, 59},   {{3, 1, 1900}, 60},    {{1, 1, 1904}, 1461},
        {{3, 1, 1904}, 1521},  {{1, 1, 1970}, 25568}, {{1, 1, 2000}, 36525}, {{2, 29, 2000}, 36584},
        {{7, 1, 2022}, 44742}, {{12, 31, 1899}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateToDay(c.date), c.day) << c.date.month << '/' << c.date.day << '/' << c.date.year;
        EXPECT_EQ(DayToDate(c.day), c.date) << c.day;
    }
    EXPECT_EQ(DayToDate(-5), (CalendarDate{12, 31, 1899}));
    EXPECT_EQ(Day(6, 30, 1850), 0);  // before 1900
}

// Leap years: every fourth year, but 1900 and 2100 are common years and 2000 is a leap year. A
// day count of "a leap day every fourth year after 1900" would count a 29 February 2100; day
// numbers here follow the calendar, so they agree with it up to 28 February 2100 and stay right
// after it.
TEST(DayNumbers, LeapYears)
{
    EXPECT_EQ(Day(3, 1, 1900) - Day(2, 28, 1900), 1);
    EXPECT_EQ(Day(3, 1, 2000) - Day(2, 28, 2000), 2);
    EXPECT_EQ(Day(3, 1, 2004) - Day(2, 28, 2004), 2);
    EXPECT_EQ(Day(3, 1, 2100) - Day(2, 28, 2100), 1);
    EXPECT_EQ(Day(3, 1, 2100), 73109);
    EXPECT_FALSE(IsValidDate({2, 29, 1900}));
    EXPECT_TRUE(IsValidDate({2, 29, 2000}));
    EXPECT_FALSE(IsValidDate({2, 29, 2100}));
    // A day past the month's end counts on into the next month.
    EXPECT_EQ(DayToDate(Day(2, 29, 2003)), (CalendarDate{3, 1, 2003}));
}

// The simple day-count arithmetic stored day numbers were made with (365 a year, a leap day every
// fourth year after 1900, month starts from a fixed table) agrees with the calendar for every day
// from 1 January 1900 to 28 February 2100.
TEST(DayNumbers, AgreeWithTheFormulaTo2100)
{
    static const int monthStart[12] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    using namespace std::chrono;
    for (sys_days d = sys_days{year{1900} / 1 / 1}; d <= sys_days{year{2100} / 2 / 28}; d += days{1}) {
        year_month_day ymd{d};
        int y = static_cast<int>(ymd.year()) - 1900;
        int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
        int dd = static_cast<int>(static_cast<unsigned>(ymd.day()));
        int formula = y * 365 + y / 4 + monthStart[m - 1] + dd - 1;
        if (y > 0 && y % 4 == 0 && m <= 2)
            --formula;
        SerialDay day = DateToDay({m, dd, y + 1900});
        ASSERT_EQ(day, formula) << m << '/' << dd << '/' << y + 1900;
        ASSERT_EQ(DayToDate(day), (CalendarDate{m, dd, y + 1900}));
    }
}

TEST(Periods, MonthsQuartersYearsWeeksAndDays)
{
    struct Case {
        CalendarDate from;
        PeriodCode code;
        int n;
        CalendarDate to;
        const char* why;
    } cases[] = {
        {{1, 31, 2004}, 'M', 1, {2, 29, 2004}, "month end kept: February of a leap year"},
        {{1, 30, 2004}, 'M', 1, {2, 28, 2004}, "not a month end: clipped to the common-year length"},
        {{2, 28, 2003}, 'M', 1, {3, 31, 2003}, "28 February is a month end"},
        {{2, 28, 2004}, 'm', 1, {3, 31, 2004}, "28 February counts as a month end in a leap year too"},
        {{1, 31, 1900}, 'M', 1, {2, 28, 1900}, "1900 is a common year"},
        {{1, 31, 2100}, 'M', 1, {2, 28, 2100}, "2100 is a common year"},
        {{12, 31, 2003}, 'M', 1, {1, 31, 2004}, "carried into the next year"},
        {{1, 15, 2003}, 'M', 25, {2, 15, 2005}, "several months at once"},
        {{3, 31, 2004}, 'M', -1, {2, 29, 2004}, "a negative count goes back, month end kept"},
        {{11, 15, 2003}, 'Q', 1, {2, 15, 2004}, "quarter across the year end"},
        {{8, 31, 2003}, 'Q', 1, {11, 30, 2003}, "clipped"},
        {{11, 30, 2003}, 'Q', 1, {2, 28, 2004}, "no month-end rule for quarters"},
        {{2, 29, 2004}, 'Y', 1, {3, 1, 2005}, "29 February of a common year is 1 March"},
        {{6, 10, 2004}, 'y', -2, {6, 10, 2002}, "years back"},
        {{12, 25, 2003}, 'D', 10, {1, 4, 2004}, "days"},
        {{2, 20, 2004}, 'W', 2, {3, 5, 2004}, "weeks across the leap day"},
        {{3, 5, 2004}, 'w', -2, {2, 20, 2004}, "weeks back"},
        {{6, 10, 2004}, 'M', 0, {6, 10, 2004}, "no periods"},
        {{6, 10, 2004}, 'X', 3, {6, 10, 2004}, "unknown code"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayToDate(AddPeriods(DateToDay(c.from), c.code, c.n)), c.to) << c.why;
}

TEST(Periods, SubtractIsTheMirrorImage)
{
    EXPECT_EQ(DayToDate(SubtractPeriods(Day(3, 31, 2003), 'M', 1)), (CalendarDate{2, 28, 2003}));
    EXPECT_EQ(DayToDate(SubtractPeriods(Day(1, 15, 2004), 'M', 2)), (CalendarDate{11, 15, 2003}));
    EXPECT_EQ(DayToDate(SubtractPeriods(Day(5, 31, 2004), 'Q', 1)), (CalendarDate{2, 28, 2004}));
    EXPECT_EQ(DayToDate(SubtractPeriods(Day(1, 4, 2004), 'D', 10)), (CalendarDate{12, 25, 2003}));
    EXPECT_EQ(DayToDate(SubtractPeriods(Day(2, 29, 2004), 'Y', 4)), (CalendarDate{2, 29, 2000}));
}

TEST(Periods, HugeCountsStayInsideTheCalendar)
{
    SerialDay start = Day(1, 1, 2000);
    EXPECT_GT(AddPeriods(start, 'M', 2147483647), start);
    EXPECT_EQ(AddPeriods(start, 'Y', -2147483647), 0);
    EXPECT_EQ(SubtractPeriods(start, 'W', -2147483647 - 1), AddPeriods(start, 'W', 2147483647));
}

TEST(DateText, ParseValidatesMonthDayAndYear)
{
    EXPECT_EQ(ParseDateText("07/01/2022"), (CalendarDate{7, 1, 2022}));
    EXPECT_EQ(ParseDateText("7/1/2022"), (CalendarDate{7, 1, 2022}));
    EXPECT_EQ(ParseDateText("02/29/2004 trailing"), (CalendarDate{2, 29, 2004}));
    for (const char* bad : {"", "07/01", "00/10/2022", "13/01/2022", "02/30/2022", "1/1/1899", "ab/01/2022",
                            "07/xx/2022", "07/01/", "//"})
        EXPECT_FALSE(ParseDateText(bad).has_value()) << '"' << bad << '"';
}

TEST_F(Dates, BadStartDateKeepsTheOldOne)
{
    EXPECT_FALSE(SetStartDate("13/45/2022"));
    EXPECT_EQ(g_StartDate, "07/01/2022");
    EXPECT_TRUE(SetStartDate("1/5/2003"));
    EXPECT_EQ(g_StartDate, "01/05/2003");
    EXPECT_EQ(g_StartDay, 0);  // computed again on next use
}

TEST(StepUnits, MonthDayHourMinute)
{
    EXPECT_FLOAT_EQ(StepUnitDaysFor(0), 30.42f);
    EXPECT_FLOAT_EQ(StepUnitDaysFor(1), 1.0f);
    EXPECT_FLOAT_EQ(StepUnitDaysFor(2), 1.0f / 24.0f);
    EXPECT_FLOAT_EQ(StepUnitDaysFor(3), 1.0f / 1440.0f);
    EXPECT_FLOAT_EQ(StepUnitDaysFor(7), 30.42f);
    EXPECT_FLOAT_EQ(StepUnitDaysFor(-1), 30.42f);
}

TEST_F(Dates, CurrentDateFollowsTheElapsedDays)
{
    EXPECT_EQ(g_StartDay, 44742);
    EXPECT_NEAR(g_StartYears, 122.498289, 1e-6);  // 2022 + (181 + 1) / 365.25 - 1900
    EXPECT_STREQ(g_CurrentDateText, "07/01/2022");
    UpdateCurrentDate(30.42);
    EXPECT_STREQ(g_CurrentDateText, "07/31/2022");
    EXPECT_EQ(g_CurrentDay, 44772);
    UpdateCurrentDate(184.9);  // whole days only
    EXPECT_STREQ(g_CurrentDateText, "01/01/2023");
    // The cached start day stays until it is cleared, as a new project does.
    g_StartDate = "01/01/2000";
    UpdateCurrentDate(0);
    EXPECT_STREQ(g_CurrentDateText, "07/01/2022");
    g_StartDay = 0;
    UpdateCurrentDate(0);
    EXPECT_STREQ(g_CurrentDateText, "01/01/2000");
}

TEST_F(Dates, NoStartDateChangesNothing)
{
    g_StartDate.clear();
    g_StartDay = 0;
    UpdateCurrentDate(400);
    EXPECT_STREQ(g_CurrentDateText, "07/01/2022");
    UpdateCurrentDate(std::numeric_limits<double>::quiet_NaN());
    EXPECT_STREQ(g_CurrentDateText, "07/01/2022");
}

// From a month end, month steps move from month end to month end.
TEST_F(Dates, MonthStepsFollowTheCalendar)
{
    UseStart("01/31/2003");
    double time = 0;
    const float expected[] = {28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 29};
    for (float length : expected) {
        float step = 30.42f;
        AlignStepToMonth(time, step);
        EXPECT_FLOAT_EQ(step, length) << "at " << g_CurrentDateText;
        time += step;
    }
    UpdateCurrentDate(time);
    EXPECT_STREQ(g_CurrentDateText, "02/29/2004");

    UseStart("01/15/2003");
    float step = 10.0f;
    AlignStepToMonth(0, step);
    EXPECT_FLOAT_EQ(step, 16.0f);  // a step short of the month's end runs to it
    step = 20.0f;
    AlignStepToMonth(0, step);
    EXPECT_FLOAT_EQ(step, 16.0f);  // one that ends nearer this month's end than the next stops there
    step = 35.0f;
    AlignStepToMonth(0, step);
    EXPECT_FLOAT_EQ(step, 44.0f);  // one nearer the next month's end runs to that

    // A project that starts on the 1st steps to the month ends (a month step from January 1st used
    // to end on January 30th), and a step that ends on a month end is kept.
    UseStart("01/01/2024");
    const float fromTheFirst[] = {30, 29, 31, 30};  // to 01/31, 02/29, 03/31, 04/30
    time = 0;
    for (float length : fromTheFirst) {
        step = 30.42f;
        AlignStepToMonth(time, step);
        EXPECT_FLOAT_EQ(step, length) << "at " << g_CurrentDateText;
        float again = step;
        AlignStepToMonth(time, again);
        EXPECT_FLOAT_EQ(again, step) << "an aligned step stays aligned";
        time += step;
    }
    UseStart("12/01/2023");
    step = 30.42f;
    AlignStepToMonth(0, step);
    EXPECT_FLOAT_EQ(step, 30.0f);  // December runs to its own end too
    step = 0.0f;
    AlignStepToMonth(0, step);
    EXPECT_FLOAT_EQ(step, 0.0f);  // no step, no alignment

    g_TimeStepsSizeIndex = 1;
    step = 10.0f;
    AlignStepToMonth(0, step);
    EXPECT_FLOAT_EQ(step, 10.0f);  // day steps are left alone
}

// Labels by start date at time 0 (worked from the label rule: the month is truncated, and a
// month below 0.1 shows as month 12 of the year before).
TEST_F(Dates, MonthYearLabels)
{
    struct Case {
        const char* start;
        const char* label;
    } cases[] = {
        {"01/01/2022", "12/21"}, {"02/01/2022", "01/22"}, {"03/01/2022", "01/22"},
        {"07/01/2022", "05/22"}, {"09/01/2022", "08/22"}, {"07/01/1999", "05/99"},
    };
    for (const Case& c : cases) {
        UseStart(c.start);
        EXPECT_EQ(TimeToMonthYear(0), c.label) << c.start;
        EXPECT_STREQ(g_MonthYearText, c.label);
    }
    UseStart("07/01/2022");
    EXPECT_EQ(TimeToMonthYear(12), "05/23");
    EXPECT_EQ(MonthsToMonthYear(12), "05/23");
    g_TimeStepsSizeIndex = 1;
    EXPECT_EQ(TimeToMonthYear(365.25), "05/23");
    EXPECT_EQ(MonthsToMonthYear(12), "05/23");  // months whatever the step unit
    g_TimeStepsSizeIndex = 2;
    EXPECT_EQ(TimeToMonthYear(8766), "05/23");
    g_TimeStepsSizeIndex = 3;
    EXPECT_EQ(TimeToMonthYear(525960), "05/23");
}

TEST_F(Dates, MonthYearTextToMonths)
{
    EXPECT_NEAR(MonthYearToMonths("07/22"), 0.0, 1e-9);
    EXPECT_NEAR(MonthYearToMonths("07/23"), 12.0, 1e-9);
    EXPECT_NEAR(MonthYearToMonths("13/22"), MonthYearToMonths("01/23"), 1e-9);  // rolled into the next year
    // Two-digit years are read as the year nearest the start date's.
    EXPECT_NEAR(MonthYearToMonths("07/49"), 27 * 12.0, 1e-9);
    EXPECT_NEAR(MonthYearToMonths("07/60"), 38 * 12.0, 1e-9);
    EXPECT_NEAR(MonthYearToMonths("07/95"), -27 * 12.0, 1e-9);
    EXPECT_EQ(MonthYearToMonths(""), 0.0);
    EXPECT_EQ(MonthYearToMonths("00/22"), 0.0);
    EXPECT_EQ(MonthYearToMonths("ab/cd"), 0.0);
    EXPECT_TRUE(IsValidMonthYear("07/22"));
    EXPECT_TRUE(IsValidMonthYear("13/22"));
    for (const char* bad : {"", "00/22", "25/22", "7-22", "07/x2", "/22"})
        EXPECT_FALSE(IsValidMonthYear(bad)) << '"' << bad << '"';
}

TEST_F(Dates, DaysToDateTextCountsAverageMonths)
{
    EXPECT_EQ(DaysToDateText(0), "07/01/2022");
    EXPECT_EQ(DaysToDateText(30.42), "08/01/2022");
    EXPECT_EQ(DaysToDateText(365), "07/01/2023");  // 11 months of 30.42 and 30 days
    UseStart("01/31/2023");
    EXPECT_EQ(DaysToDateText(29), "03/01/2023");  // carried until the date is a real one
    EXPECT_EQ(DaysToDateText(-1), "01/30/2023");
}

TEST_F(Dates, DateTextToDaysAndYears)
{
    EXPECT_NEAR(DateTextToDays("07/01/2023"), 365.25, 1e-6);
    EXPECT_NEAR(DateTextToDays("7/1/2023"), 365.25, 1e-6);
    EXPECT_NEAR(DateTextToDays("07/31/2022"), 30.0, 1e-6);
    EXPECT_EQ(DateTextToDays(""), 0.0);
    EXPECT_EQ(DateTextToDays("13/01/2023"), 0.0);
    EXPECT_EQ(DateTextToDays("00/00/0000"), 0.0);
    // DateToYears puts month m at m / 12, about a month ahead of the start's own rule.
    EXPECT_NEAR(DateToYears("07/01/2022"), 7.0 / 12 + 1 / 365.25 - 182 / 365.25, 1e-9);
    EXPECT_NEAR(DateToYears("07/2023"), 1 + 7.0 / 12 + 15 / 365.25 - 182 / 365.25, 1e-9);
    EXPECT_NEAR(DateToYears("07/23"), DateToYears("07/2023"), 1e-9);
    EXPECT_EQ(DateToYears(""), 0.0);
    EXPECT_EQ(DateToYears("nonsense"), 0.0);
}

TEST(DateText, SplitAndPeriodEnds)
{
    EXPECT_EQ(SplitDateText("12/31/2003"), (CalendarDate{12, 31, 2003}));
    EXPECT_EQ(SplitDateText("12/31"), (CalendarDate{12, 31, 0}));
    EXPECT_TRUE(IsQuarterEnd("03/31/2003"));
    EXPECT_TRUE(IsQuarterEnd("12/31/2003"));
    EXPECT_TRUE(IsQuarterEnd("9/30/2003"));
    EXPECT_FALSE(IsQuarterEnd("04/30/2003"));
    EXPECT_TRUE(IsYearEnd("12/31/2003"));
    EXPECT_FALSE(IsYearEnd("11/30/2003"));
    EXPECT_FALSE(IsYearEnd(""));
}

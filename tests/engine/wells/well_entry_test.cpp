#include "engine/wells/well_entry.h"
#include "tests/engine/wells/well_curve_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WellEntryTest : public WellCurveTest {
protected:
    std::vector<EntryRow> Rows(std::initializer_list<EntryRow> typed)
    {
        std::vector<EntryRow> rows(typed);
        rows.resize(15);
        return rows;
    }
    const ShownBox& OnlyBox()
    {
        EXPECT_EQ(ui.boxes().size(), 1u);
        return ui.boxes().back();
    }
};

TEST_F(WellEntryTest, TubingGeometry)
{
    WellCompletion& tubing = g_WellBlock->completion[kWell];
    tubing.tbgId = 2.441f;
    tubing.tbgMd = 8000.0f;
    tubing.tbgTvd = 8000.0f;
    EXPECT_EQ(CheckTubingGeometry(kWell), 1);
    tubing.tbgTvd = 8000.5f;
    EXPECT_EQ(CheckTubingGeometry(kWell), 0);
    EXPECT_EQ(OnlyBox().text, "Measured depth cannot be shorter than TVD");
    EXPECT_EQ(OnlyBox().caption, "Korvane Warning");
    ui.clearRecord();
    tubing.tbgTvd = 7000.0f;
    tubing.tbgId = 0.0f;
    EXPECT_EQ(CheckTubingGeometry(kWell), 0);
    EXPECT_EQ(OnlyBox().text, "Tubing ID cannot be less than or equal to zero");
}

TEST_F(WellEntryTest, CorrelationListAndMethods)
{
    EXPECT_EQ(TubingCorrelationName(0), "Cullender-Smith");
    EXPECT_EQ(TubingCorrelationMethod(0), 12);
    EXPECT_EQ(TubingCorrelationMethod(11), 13);     // "Liquid Fundemental"
    EXPECT_EQ(TubingCorrelationListIndex(14), 12);  // "Ansari"
    EXPECT_EQ(TubingCorrelationListIndex(11), 0);   // not in the list: the first entry
    EXPECT_EQ(TubingCorrelationMethod(13), -1);
}

// A wellhead value of at most 1.0 is a factor of the reservoir pressure (mode 2, shown 6.3).
TEST_F(WellEntryTest, WellheadPressureModes)
{
    ApplyWellheadPressureEntry(kWell, false, 1.0f);
    EXPECT_EQ(g_WellBlock->useDnstrmPrs[kWell], 2);
    EXPECT_EQ(WellheadPressureSpec(1.0f), 6.3);
    ApplyWellheadPressureEntry(kWell, false, 450.0f);
    EXPECT_EQ(g_WellBlock->useDnstrmPrs[kWell], 0);
    EXPECT_EQ(g_WellBlock->prsSepInit[kWell], 450.0f);
    EXPECT_EQ(WellheadPressureSpec(450.0f), 6.0);
    ApplyWellheadPressureEntry(kWell, true, 0.0f);
    EXPECT_EQ(g_WellBlock->useDnstrmPrs[kWell], 1);
    EXPECT_EQ(g_WellBlock->prsSepInit[kWell], 450.0f);
}

TEST_F(WellEntryTest, PanelChecksAndTheirMessages)
{
    struct Case {
        bool accepted;
        const char* text;
    };
    const Case cases[] = {
        {CheckWellReservoir(0), nullptr},
        {CheckWellReservoir(1), "Bad reservoir specified"},
        {CheckCandN(500.0f, 0.8f), nullptr},
        {CheckCandN(500.0f, 0.0f),
         "You need to enter valid C & N data or \nselect a different deliverability option before leaving this panel"},
        {CheckAFactor(0.0f, 5),
         "You need to enter valid A & B data or \nselect a different deliverability option before leaving this panel"},
        {CheckAFactor(-1.0f, 6),
         "You need to enter valid A Factor or \nselect a different deliverability option before leaving this panel"},
        {CheckZoneCount(10), nullptr},
        {CheckZoneCount(11), "A maximum of 10 zones can flow together into one well\nPlease contact technical support"},
    };
    std::size_t box = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.accepted, c.text == nullptr);
        if (c.text) {
            ASSERT_LT(box, ui.boxes().size());
            EXPECT_EQ(ui.boxes()[box].text, c.text);
            EXPECT_EQ(ui.boxes()[box].caption, "Korvane Warning");
            ++box;
        }
    }
    EXPECT_EQ(box, ui.boxes().size());
}

// The grid's rows become the curve's points by rate, largest first; the count runs to the last row
// with a pressure; blank rows read as 0.
TEST_F(WellEntryTest, CurveRowsBecomePoints)
{
    ASSERT_TRUE(StoreWellCurveRows(kWell, 0, 600.0f, Rows({{"2000", "4"}, {"3000", "8.5"}, {"", ""}, {"1200", "0"}}),
                                   false, false));
    EXPECT_EQ(Key(0), 600.0f);
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{3000.0f, 8.5f}, {2000.0f, 4.0f}, {1200.0f, 0.0f}}));
}

// Under the well-test model a test without a rate is taken at 1.0.
TEST_F(WellEntryTest, WellTestWithoutRateIsTakenAtOne)
{
    ASSERT_TRUE(StoreWellCurveRows(kWell, 0, 600.0f, Rows({{"2000", "4"}, {"2500", ""}}), true, false));
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{2000.0f, 4.0f}, {2500.0f, 1.0f}}));
}

// One point cannot leave the panel unless the read is lenient.
TEST_F(WellEntryTest, OnePointIsRefusedUnlessLenient)
{
    SetCurve(0, 700.0f, {{3000.0f, 5.0f}, {1000.0f, 1.0f}});
    EXPECT_FALSE(StoreWellCurveRows(kWell, 0, 600.0f, Rows({{"2000", "4"}}), false, false));
    EXPECT_EQ(Key(0), 700.0f);
    EXPECT_EQ(Points(0).size(), 2u);
    EXPECT_EQ(OnlyBox().text,
              "You must enter at least two pressure points per curve or\nselect a different "
              "deliverability option before leaving this panel");
    EXPECT_TRUE(StoreWellCurveRows(kWell, 0, 600.0f, Rows({{"2000", "4"}}), false, true));
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{2000.0f, 4.0f}}));
}

TEST_F(WellEntryTest, StoredCurvesAreOrderedByKey)
{
    SetCurve(0, 400.0f, {{3000.0f, 5.0f}, {1000.0f, 1.0f}});
    SetCurve(1, 300.0f, {{3000.0f, 6.0f}, {1000.0f, 2.0f}});
    ASSERT_TRUE(StoreWellCurveRows(kWell, 1, 900.0f, Rows({{"2000", "4"}, {"1500", "2"}}), false, false));
    EXPECT_EQ(Key(0), 900.0f);
    EXPECT_EQ(Key(1), 400.0f);
}

// A new curve: key 0 and one zero point first; later the previous key minus 100 and its first two
// points; refused at 15.
TEST_F(WellEntryTest, NewCurves)
{
    EXPECT_EQ(AddWellCurve(kWell), 0);
    EXPECT_EQ(Key(0), 0.0f);
    EXPECT_EQ(Points(0), (std::vector<WellPoint>{{0.0f, 0.0f}}));
    SetCurve(0, 1000.0f, {{3000.0f, 5.0f}, {2000.0f, 3.0f}, {1000.0f, 1.0f}});
    EXPECT_EQ(AddWellCurve(kWell), 1);
    EXPECT_EQ(Key(1), 900.0f);
    EXPECT_EQ(Points(1), (std::vector<WellPoint>{{3000.0f, 5.0f}, {2000.0f, 3.0f}}));
    while (CurveCount() < kMaxCurves)
        AddWellCurve(kWell);
    ui.clearRecord();
    EXPECT_EQ(AddWellCurve(kWell), -1);
    EXPECT_EQ(CurveCount(), kMaxCurves);
    EXPECT_EQ(OnlyBox().caption, "Korvane Warning");
}

TEST_F(WellEntryTest, NewWellIsRefusedAtCapacity)
{
    g_WellCount = kMaxWells - 1;
    g_WellCurveHead->curveCount[kMaxWells - 1] = 4;  // stale curves of a slot once used
    EXPECT_EQ(AddWell(), kMaxWells - 1);
    EXPECT_EQ(g_WellCurveHead->curveCount[kMaxWells - 1], 0);
    EXPECT_EQ(AddWell(), -1);
    EXPECT_EQ(g_WellCount, kMaxWells);
    EXPECT_EQ(OnlyBox().text, "No more wells can be added (at most 300).");
}

TEST_F(WellEntryTest, ZonesFillTheSlotsInOrder)
{
    EXPECT_TRUE(StoreWellZones(kWell, {3, 1}));
    const WellCompletion& c = g_WellBlock->completion[kWell];
    EXPECT_EQ(c.zone[0], 3);
    EXPECT_EQ(c.zone[1], 1);
    EXPECT_EQ(c.zone[2], -1);
    EXPECT_EQ(g_WellBlock->firstReservoir[kWell], 3);
    EXPECT_FALSE(StoreWellZones(kWell, {3, 1}));
    EXPECT_TRUE(StoreWellZones(kWell, {}));
    EXPECT_EQ(g_WellBlock->firstReservoir[kWell], 0);
}

// Times typed in years are stored in months and ordered; a time of 0 after the first row taken is
// dropped, and a blank time skips its row.
TEST_F(WellEntryTest, RateTableRows)
{
    StoreRateTimeRows(kWell, {{"0", "10"}, {"2", "6"}, {"0", "99"}, {"  ", "5"}, {"1", "8"}});
    const WellRateTime& t = g_WellRateTime->well[kWell];
    ASSERT_EQ(t.rowCount, 3);
    EXPECT_EQ(t.time[0], 0.0f);
    EXPECT_EQ(t.time[1], 12.0f);
    EXPECT_EQ(t.rate[1], 8.0f);
    EXPECT_EQ(t.time[2], 24.0f);
}

// Plot clicks add rows only while the grid can show them.
TEST_F(WellEntryTest, PlotClicksStopAtTheGridsRows)
{
    for (int i = 0; i < kRateTableGridRows; ++i)
        EXPECT_TRUE(AppendRateTimeRow(kWell, static_cast<float>(i), 5.0f));
    EXPECT_FALSE(AppendRateTimeRow(kWell, 30.0f, 5.0f));
    EXPECT_EQ(g_WellRateTime->well[kWell].rowCount, kRateTableGridRows);
    EXPECT_EQ(g_WellRateTime->well[kWell].time[1], 12.0f);
}

TEST_F(WellEntryTest, DeclineRows)
{
    StoreDeclineRows(kWell, {{"10", "95"}, {" ", "50"}, {"40", "60.5"}});
    const DeclineRecord& d = g_WellBlock->decline[kWell];
    ASSERT_EQ(d.rowCount, 2);
    EXPECT_FLOAT_EQ(d.volume[1], 0.40f);
    EXPECT_FLOAT_EQ(d.depth[1], 0.605f);
    EXPECT_EQ(g_WellBlock->declineSwitch[kWell], 1);
    StoreDeclineRows(kWell, {{"", "1"}, {" ", "2"}});
    EXPECT_EQ(g_WellBlock->decline[kWell].rowCount, 0);
    EXPECT_EQ(g_WellBlock->declineSwitch[kWell], 0);
}

// A table as long as the record holds (a project may hold 20 rows) is stored whole.
TEST_F(WellEntryTest, DeclineRowsFillTheRecord)
{
    std::vector<EntryRow> rows;
    for (int r = 0; r < kMaxDeclineRows + 2; ++r)
        rows.push_back({std::to_string(r + 1), "50"});
    StoreDeclineRows(kWell, rows);
    const DeclineRecord& d = g_WellBlock->decline[kWell];
    ASSERT_EQ(d.rowCount, kMaxDeclineRows);
    EXPECT_FLOAT_EQ(d.volume[kMaxDeclineRows - 1], 0.20f);
}

}  // namespace

#include "engine/reservoirs/reservoir_entry.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "tests/model/store/store_fixture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ReservoirEntryTest = StoreTest;

// Rows are taken where the Gp cell is filled, a pressure of 0 as 1.0, then ordered by pressure,
// largest first, each keeping its own Gp.
TEST_F(ReservoirEntryTest, PressureTableRows)
{
    StorePressureTableRows(0, ReservoirUsePCumTab,
                           {{"1500", "40"}, {"3000", "0"}, {"0", "95"}, {"2200", " "}, {"2000", "25"}});
    const ReservoirBlock& b = *g_ReservoirBlock;
    ASSERT_EQ(b.tableRows[0], 4);
    const float pressures[] = {3000.0f, 2000.0f, 1500.0f, 1.0f};
    const float cumulatives[] = {0.0f, 25.0f, 40.0f, 95.0f};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(b.tablePressure[0][row], pressures[row]);
        EXPECT_EQ(b.tableCumGas[0][row], cumulatives[row]);
    }
    EXPECT_TRUE(ui.boxes().empty());
}

// Under the p/z model the rows are (p/z, Gp), sorted together; two rows are stored with the warning.
TEST_F(ReservoirEntryTest, PzRowsStayPairedAndTwoRowsWarn)
{
    StorePressureTableRows(0, ReservoirUsePzCumTab, {{"2000", "30"}, {"3500", "0"}});
    const ReservoirBlock& b = *g_ReservoirBlock;
    ASSERT_EQ(b.tableRows[0], 2);
    EXPECT_EQ(b.tablePz[0][0], 3500.0f);
    EXPECT_EQ(b.tableCumGas[0][0], 0.0f);
    EXPECT_EQ(b.tablePz[0][1], 2000.0f);
    EXPECT_EQ(b.tableCumGas[0][1], 30.0f);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "If you want to enter pz vs. cum data, please\nuse at least 3 points or you will get "
              "straight line pz vs. cum\nperformance, as well as straight p/z vs. cum");
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Warning");
}

TEST_F(ReservoirEntryTest, Yields)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    b.prsRes[0] = 3200.0f;
    StoreYieldEntry(0, {1, "12.5", {}, 0, 0, 0});
    EXPECT_EQ(b.yieldRows[0], 1);
    EXPECT_EQ(b.yieldPressure[0][0], 3200.0f);
    EXPECT_EQ(b.yieldValue[0][0], 12.5f);
    StoreYieldEntry(0, {2, "", {{"1000", "5"}, {"", "7"}, {"3000", "20"}}, 0, 0, 0});
    ASSERT_EQ(b.yieldRows[0], 2);
    EXPECT_EQ(b.yieldPressure[0][0], 3000.0f);
    EXPECT_EQ(b.yieldValue[0][1], 5.0f);
    StoreYieldEntry(0, {3, "", {}, 4.0f, 2.0f, 96.0f});
    EXPECT_EQ(b.yieldMode[0], 3);
    EXPECT_FLOAT_EQ(b.resShrink[0], 0.96f);
}

TEST_F(ReservoirEntryTest, NewReservoirIsRefusedAtCapacity)
{
    g_ReservoirCount = kMaxReservoirs;
    EXPECT_EQ(AddReservoir(), -1);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, "No more reservoirs can be added (at most 200).");
    g_ReservoirCount = 3;
    EXPECT_EQ(AddReservoir(), 3);
    EXPECT_EQ(g_ReservoirCount, 4);
}

TEST_F(ReservoirEntryTest, DuplicateNameFitsAName)
{
    EXPECT_EQ(DuplicateReservoirName("Main"), "Maincpy");
    const std::string longName(31, 'x');
    EXPECT_EQ(DuplicateReservoirName(longName), std::string(28, 'x') + "cpy");
}

TEST_F(ReservoirEntryTest, IprKindAndHydrateCheck)
{
    EXPECT_EQ(IprKindForCoal(0.0f), 1);
    EXPECT_EQ(IprKindForCoal(1.4f), 2);
    g_ReservoirBlock->ogipMmcf[0] = 500.0f;
    EXPECT_TRUE(CheckHydrateEntry(0, 2000.0f, 20.0f, true));
    EXPECT_FALSE(CheckHydrateEntry(0, 0.0f, 20.0f, false));  // the hydrate form cannot work without it
    EXPECT_FALSE(CheckHydrateEntry(0, 0.0f, 0.0f, true));    // hydrate data typed without it
    EXPECT_TRUE(CheckHydrateEntry(0, 0.0f, 0.0f, false));    // no hydrate data, none typed
    ASSERT_EQ(ui.boxes().size(), 2u);
    EXPECT_EQ(ui.boxes()[0].text, "Width, GIP and KimBishnoiTerm1 cannot be zero, please fix or cancel");
    EXPECT_EQ(ui.boxes()[0].caption, "Data Validation Error");
}

// The grid holds the table's 25 rows: a loaded table longer than the ten rows in view keeps every
// row through an OK; a 26th row is not taken.
TEST_F(ReservoirEntryTest, PressureTableKeepsAll25Rows)
{
    std::vector<EntryRow> rows;
    for (int row = 0; row < 26; ++row)
        rows.push_back({std::to_string(5000 - 100 * row), std::to_string(1000 * row)});
    StorePressureTableRows(0, ReservoirUsePCumTab, rows);
    const ReservoirBlock& b = *g_ReservoirBlock;
    ASSERT_EQ(b.tableRows[0], kMaxPressureTableRows);
    EXPECT_EQ(b.tablePressure[0][24], 2600.0f);
    EXPECT_EQ(b.tableCumGas[0][24], 24000.0f);
    EXPECT_TRUE(ui.boxes().empty());
}

struct NameCase {
    const char* typed;
    std::string stored;
};

// The first blank goes, at most 32 characters are read and 31 kept; a blank name changes nothing.
TEST_F(ReservoirEntryTest, TypedNames)
{
    const NameCase cases[] = {
        {"North Lobe", "NorthLobe"},
        {" Deep  Gas", "Deep  Gas"},
        {"   ", "Resvr0"},
        {"", "Resvr0"},
        {"abcdefghij abcdefghijabcdefghij12345", "abcdefghijabcdefghijabcdefghij1"},
    };
    for (const NameCase& c : cases) {
        std::snprintf(g_ReservoirBlock->name[0], kNameLength, "Resvr0");
        StoreReservoirName(0, c.typed);
        EXPECT_EQ(std::string(g_ReservoirBlock->name[0]), c.stored) << c.typed;
    }
}

// Under the deliverability model the gas in place is the table's last cumulative; an empty table
// leaves the gas in place as it stands.
TEST_F(ReservoirEntryTest, GasInPlaceOfTheDeliverabilityTable)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    b.ogipMmcf[0] = 5000.0f;
    EXPECT_EQ(DeliverabilityTableGas(0), 5000.0f);
    ResDeliverabilityRecord& d = b.deliverability[0];
    d.curveCount = 2;
    d.pointCount[0] = d.pointCount[1] = 3;
    const float cumulative[] = {0.0f, 60000.0f, 220000.0f};
    std::copy(std::begin(cumulative), std::end(cumulative), d.cumulative[0]);
    EXPECT_EQ(DeliverabilityTableGas(0), 220000.0f);
}

// A well is listed under its first reservoir and under every further reservoir of its
// completion, once each, and a -1 ends the completion's list.
TEST_F(ReservoirEntryTest, WellsCompletedInAReservoir)
{
    g_WellCount = 4;
    g_ReservoirCount = 3;
    WellBlock& w = *g_WellBlock;
    for (int well = 0; well < 4; ++well) {
        w.firstReservoir[well] = 0;
        std::fill(std::begin(w.completion[well].zone), std::end(w.completion[well].zone), -1);
        w.completion[well].zone[0] = 0;
    }
    w.firstReservoir[1] = w.completion[1].zone[0] = 2;
    w.completion[2].zone[1] = 2;  // commingled: 0 and 2
    w.completion[2].zone[2] = 2;  // named twice: listed once
    w.completion[3].zone[3] = 2;  // past the -1 at slot 1: not a connection
    EXPECT_EQ(WellsCompletedIn(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(WellsCompletedIn(0), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(WellsCompletedIn(1), std::vector<int>{});
}

// "Dupl" copies the reservoir's records; the copy is then a reservoir of its own.
TEST_F(ReservoirEntryTest, DuplicateCopiesTheRecords)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    g_ReservoirCount = 2;
    b.composition[0].component[0] = 0.85f;
    b.deliverability[0].curveCount = 1;
    b.hydrate[0].formationWidth = 3000.0f;
    b.wgrRows[0] = 2;
    b.wgrRatio[0][1] = 7.5f;
    b.spgCoal[0] = 1.4f;
    b.iprKind[0] = 2;
    CopyReservoirRecords(0, 1);
    EXPECT_EQ(b.composition[1].component[0], 0.85f);
    EXPECT_EQ(b.deliverability[1].curveCount, 1);
    EXPECT_EQ(b.hydrate[1].formationWidth, 3000.0f);
    EXPECT_EQ(b.wgrRows[1], 2);
    EXPECT_EQ(b.wgrRatio[1][1], 7.5f);
    EXPECT_EQ(b.iprKind[1], 2);
    b.composition[1].component[0] = 0.5f;
    EXPECT_EQ(b.composition[0].component[0], 0.85f);
}

// A sub-dialog's table takes the rows whose first cell is filled, up to the record's capacity.
TEST_F(ReservoirEntryTest, SubDialogTableRows)
{
    float first[3] = {}, second[3] = {};
    EXPECT_EQ(StoreTableRows({{"14000", "0"}, {" ", "9"}, {"14250", "50"}, {"14500", "100"}, {"15000", "1"}}, 3, first,
                             second),
              3);
    EXPECT_EQ(first[1], 14250.0f);
    EXPECT_EQ(second[1], 50.0f);
    EXPECT_EQ(first[2], 14500.0f);
}

// The p/z table is built from its pressure and z columns: rows left as they were keep both, and a
// p/z typed over a row keeps the row's z and takes the pressure that gives that p/z, so the table
// the forecast builds holds what was typed.
TEST_F(ReservoirEntryTest, PzRowsKeepTheirPressureAndZ)
{
    ReservoirBlock& b = *g_ReservoirBlock;
    const float pz[] = {3350.0f, 2900.0f, 2300.0f};
    const float gp[] = {0.0f, 20000.0f, 45000.0f};
    const float p[] = {2900.0f, 2550.0f, 2060.0f};
    const float z[] = {0.8657f, 0.8793f, 0.8956f};
    for (int row = 0; row < 3; ++row) {
        b.tablePz[0][row] = pz[row];
        b.tableCumGas[0][row] = gp[row];
        b.tablePressure[0][row] = p[row];
        b.tableZ[0][row] = z[row];
    }
    b.tableRows[0] = 3;
    StorePressureTableRows(0, ReservoirUsePzCumTab, {{"3350", "0"}, {"1800", "20000"}, {"2300", "45000"}});
    // 1800 now sorts last, with its own Gp, z and the pressure 1800 x z.
    const float pressures[] = {2900.0f, 2060.0f, 1800.0f * 0.8793f};
    const float zs[] = {0.8657f, 0.8956f, 0.8793f};
    const float cumulatives[] = {0.0f, 45000.0f, 20000.0f};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(b.tablePressure[0][row], pressures[row]) << row;
        EXPECT_EQ(b.tableZ[0][row], zs[row]) << row;
        EXPECT_EQ(b.tableCumGas[0][row], cumulatives[row]) << row;
    }
    EXPECT_EQ(b.tablePz[0][2], 1800.0f);
}

}  // namespace

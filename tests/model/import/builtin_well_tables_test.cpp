// The built-in well tables: an entry's code must be the whole well name, case and all, and the
// first matching entry is used. The tables ship empty, so no well is matched.
#include "model/files/builtin_well_tables.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "tests/model/store/store_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr const char* kDeliverability[] = {"W1\t0.05\t0.8", "W12\t0.07\t0.7", "W1\t0.09\t0.6", "BAD\tx"};
constexpr const char* kReservoirs[] = {"W12\t3500\t42000", "W7\t2000\t1000"};

TEST(BuiltInWellTables, CodesMatchWholeNamesAndTheFirstEntryWins)
{
    EXPECT_EQ(LookUpBuiltInWell(kDeliverability, "W1")->first, 0.05f);  // not the later W1
    EXPECT_EQ(LookUpBuiltInWell(kDeliverability, "W12")->second, 0.7f);
    EXPECT_FALSE(LookUpBuiltInWell(kDeliverability, "w1"));   // case matters
    EXPECT_FALSE(LookUpBuiltInWell(kDeliverability, "W"));    // a part of a code is no match
    EXPECT_FALSE(LookUpBuiltInWell(kDeliverability, "BAD"));  // an entry without its numbers
    EXPECT_TRUE(BuiltInDeliverabilityEntries().empty());
    EXPECT_TRUE(BuiltInReservoirEntries().empty());
}

using BuiltInWellTableStore = StoreTest;

TEST_F(BuiltInWellTableStore, AMatchFillsTheWellAndItsReservoir)
{
    std::strcpy(g_WellBlock->name[0], "W12");
    ASSERT_TRUE(ApplyBuiltInDeliverabilityTable(0, kDeliverability));
    EXPECT_EQ(g_WellBlock->cFactor[0], 0.07f);
    EXPECT_EQ(g_WellBlock->nFactor[0], 0.7f);

    ASSERT_TRUE(ApplyBuiltInReservoirTable(1, 0, kReservoirs));
    EXPECT_STREQ(g_ReservoirBlock->name[1], "W12");
    EXPECT_EQ(g_ReservoirBlock->prsRes[1], 3500.0f);
    EXPECT_EQ(g_ReservoirBlock->ogipMmcf[1], 42.0f);  // the table's value / 1000
    EXPECT_EQ(g_WellBlock->firstReservoir[0], 1);
    EXPECT_EQ(g_WellBlock->completion[0].zone[0], 1);
    EXPECT_EQ(g_WellBlock->completion[0].zone[1], -1);
}

TEST_F(BuiltInWellTableStore, NoMatchChangesNothing)
{
    std::strcpy(g_WellBlock->name[0], "OTHER");
    const float c = g_WellBlock->cFactor[0];
    const std::string name = g_ReservoirBlock->name[1];
    EXPECT_FALSE(ApplyBuiltInDeliverabilityTable(0, kDeliverability));
    EXPECT_FALSE(ApplyBuiltInReservoirTable(1, 0, kReservoirs));
    EXPECT_FALSE(ApplyBuiltInDeliverabilityTable(0));  // the shipped tables are empty
    EXPECT_EQ(g_WellBlock->cFactor[0], c);
    EXPECT_EQ(g_ReservoirBlock->name[1], name);
    EXPECT_EQ(g_WellBlock->firstReservoir[0], 0);
}

}  // namespace

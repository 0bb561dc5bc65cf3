#include "engine/forms/reservoir_form.h"
#include "model/store/reservoir_block.h"
#include "model/util/text_utils.h"
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/store_snapshot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> ReservoirBytes()
{
    std::vector<unsigned char> bytes(sizeof(ReservoirBlock));
    std::memcpy(bytes.data(), static_cast<const void*>(g_ReservoirBlock), sizeof(ReservoirBlock));
    return bytes;
}

// The fields of the reservoir block whose bytes differ from `before`.
std::vector<std::string> ChangedFields(const std::vector<unsigned char>& before)
{
    const std::vector<unsigned char> after = ReservoirBytes();
    std::vector<std::string> names;
    for (const FieldSpan& field : ReservoirBlockFields())
        if (std::memcmp(before.data() + field.offset, after.data() + field.offset, field.size) != 0)
            names.emplace_back(field.name);
    return names;
}

class ReservoirFormTest : public ForecastTest {
protected:
    // The reservoir `name` of the open project.
    static int Reservoir(const char* name)
    {
        for (int r = 0; r < g_ReservoirCount; ++r)
            if (FieldText(g_ReservoirBlock->name[r]) == name)
                return r;
        ADD_FAILURE() << name << " is no reservoir";
        return -1;
    }
};

// The first store of a reservoir read from a file sets what follows from its boxes: the yield's
// first pressure is the initial pressure, a table model's recoverable gas its gas in place, and the
// present pressure that of the depletion table at the gas produced. Nothing else changes.
TEST_F(ReservoirFormTest, FirstStoreSetsOnlyWhatFollowsFromTheBoxes)
{
    const std::set<std::string> derived = {"yieldPressure", "rgipMmcf", "currentPressure"};
    for (const char* example : {"minimal.pro", "brackwater_field.pro"}) {
        ASSERT_EQ(open(ExampleProject(example)), 0) << example;
        for (int r = 0; r < g_ReservoirCount; ++r) {
            const std::vector<unsigned char> before = ReservoirBytes();
            StoreReservoirForm(r, LoadReservoirForm(r));
            for (const std::string& field : ChangedFields(before))
                EXPECT_TRUE(derived.count(field)) << example << " reservoir " << r << ": " << field;
        }
    }
}

// Every reservoir of the examples, loaded and stored again without an edit, changes no byte of the
// reservoir block, whatever its model and yield, and reports no change; loading changes nothing,
// and neither marks the network changed.
TEST_F(ReservoirFormTest, StoringWhatWasLoadedChangesNothing)
{
    for (const char* example : {"minimal.pro", "brackwater_field.pro"}) {
        ASSERT_EQ(open(ExampleProject(example)), 0) << example;
        for (int r = 0; r < g_ReservoirCount; ++r)
            StoreReservoirForm(r, LoadReservoirForm(r));
        for (int r = 0; r < g_ReservoirCount; ++r) {
            g_NetworkChanged = 0;
            const std::vector<unsigned char> before = ReservoirBytes();
            const ReservoirForm form = LoadReservoirForm(r);
            EXPECT_TRUE(before == ReservoirBytes()) << example << " reservoir " << r << " changed by a load";
            EXPECT_FALSE(StoreReservoirForm(r, form)) << example << " reservoir " << r;
            EXPECT_TRUE(ChangedFields(before).empty()) << example << " reservoir " << r << " model " << form.model;
            EXPECT_EQ(g_NetworkChanged, 0);
        }
        EXPECT_TRUE(ui.boxes().empty());
    }
}

// The residue shows as a percentage and is kept as a fraction.
TEST_F(ReservoirFormTest, ResidueIsShownInPercent)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    const int r = Reservoir("R1");
    ReservoirForm form = LoadReservoirForm(r);
    form.yieldMode = 3;
    form.c3Yield = 4.0;
    form.residuePercent = 12.5;
    g_NetworkChanged = 0;
    EXPECT_TRUE(ApplyReservoirForm(r, form));
    EXPECT_EQ(g_NetworkChanged, 1);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->resShrink[r], 0.125f);
    EXPECT_FLOAT_EQ(g_ReservoirBlock->c3Yld[r], 4.0f);
    EXPECT_EQ(g_ReservoirBlock->yieldMode[r], 3);
    const ReservoirForm shown = LoadReservoirForm(r);
    EXPECT_FLOAT_EQ(static_cast<float>(shown.residuePercent), 12.5f);
    EXPECT_EQ(shown.yieldMode, 3);
}

// A pressure table typed in any order is kept largest pressure first, each row with its own gas;
// the gas in place is both the original and the recoverable gas. A table of two rows is stored
// with the warning that its performance will be a straight line.
TEST_F(ReservoirFormTest, PressureTableIsStoredInPressureOrder)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    const int r = Reservoir("R1");
    ReservoirForm form = LoadReservoirForm(r);
    form.model = ReservoirUsePCumTab;
    form.gasInPlace = 40000.0;
    form.tableRows.assign(form.tableRows.size(), {});
    form.tableRows[0] = {"1000", "30000"};
    form.tableRows[1] = {"3000", "0"};
    form.tableRows[2] = {"2000", "12000"};
    EXPECT_TRUE(StoreReservoirForm(r, form));
    EXPECT_TRUE(ui.boxes().empty());
    const ReservoirBlock& b = *g_ReservoirBlock;
    EXPECT_EQ(b.model[r], ReservoirUsePCumTab);
    ASSERT_EQ(b.tableRows[r], 3);
    EXPECT_FLOAT_EQ(b.tablePressure[r][0], 3000.0f);
    EXPECT_FLOAT_EQ(b.tableCumGas[r][0], 0.0f);
    EXPECT_FLOAT_EQ(b.tablePressure[r][1], 2000.0f);
    EXPECT_FLOAT_EQ(b.tableCumGas[r][1], 12000.0f);
    EXPECT_FLOAT_EQ(b.rgipMmcf[r], 40000.0f);
    EXPECT_EQ(LoadReservoirForm(r).tableRows[2].second, "30000");

    form.tableRows[2] = {};
    StoreReservoirForm(r, form);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes().back().caption, "Korvane Warning");
    EXPECT_NE(ui.boxes().back().text.find("use at least 3 points"), std::string::npos);
    EXPECT_EQ(g_ReservoirBlock->tableRows[r], 2);
}

// OK keeps the form and moves no time: the reservoirs' pressures follow their tables at once.
TEST_F(ReservoirFormTest, OkKeepsTheStepLength)
{
    ASSERT_EQ(open(ExampleProject("minimal.pro")), 0);
    const int r = Reservoir("R1");
    ReservoirForm form = LoadReservoirForm(r);
    form.temperature = 180.0;
    g_StepLength = 30.0f;
    g_NetworkChanged = 0;
    EXPECT_TRUE(KeepReservoirForm(r, form));
    EXPECT_FLOAT_EQ(g_ReservoirBlock->temRes[r], 180.0f);
    EXPECT_FLOAT_EQ(g_StepLength, 30.0f);
    EXPECT_EQ(g_NetworkChanged, 1);
}

}  // namespace

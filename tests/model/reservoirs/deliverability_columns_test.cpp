#include "model/reservoirs/deliverability_columns.h"
#include "model/store/data_store.h"
#include "tests/model/store/store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class DeliverabilityColumnsTest : public StoreTest {
protected:
    ResDeliverabilityRecord& Record() { return g_ReservoirBlock->deliverability[0]; }

    void SetColumn(int c, float pressure, float firstRate)
    {
        Record().key[c] = pressure;
        Record().pointCount[c] = 15;
        for (int row = 0; row < 15; ++row)
            Record().rate[c][row] = firstRate + static_cast<float>(row);
        Record().curveCount = std::max(Record().curveCount, c + 1);
    }
};

// Columns typed as 1000, 500 and 750 psi come out 500, 750, 1000, each with its own rates, and
// the shared cumulative column stays.
TEST_F(DeliverabilityColumnsTest, ColumnsAscendByPressure)
{
    SetColumn(0, 1000.0f, 10.0f);
    SetColumn(1, 500.0f, 50.0f);
    SetColumn(2, 750.0f, 75.0f);
    Record().cumulative[0][3] = 42.0f;
    SortResDeliverabilityColumns(0);
    EXPECT_EQ(Record().key[0], 500.0f);
    EXPECT_EQ(Record().key[1], 750.0f);
    EXPECT_EQ(Record().key[2], 1000.0f);
    EXPECT_EQ(Record().rate[0][14], 64.0f);
    EXPECT_EQ(Record().rate[1][0], 75.0f);
    EXPECT_EQ(Record().rate[2][0], 10.0f);
    EXPECT_EQ(Record().cumulative[0][3], 42.0f);
}

TEST_F(DeliverabilityColumnsTest, EqualPressuresKeepTheirTypedOrder)
{
    SetColumn(0, 800.0f, 1.0f);
    SetColumn(1, 300.0f, 2.0f);
    SetColumn(2, 800.0f, 3.0f);
    SortResDeliverabilityColumns(0);
    EXPECT_EQ(Record().rate[1][0], 1.0f);
    EXPECT_EQ(Record().rate[2][0], 3.0f);
}

TEST_F(DeliverabilityColumnsTest, OneColumnIsLeftAsItIs)
{
    SetColumn(0, 800.0f, 1.0f);
    const ResDeliverabilityRecord before = Record();
    SortResDeliverabilityColumns(0);
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
}

// The grid holds the record's full 5 x 15: fifteen filled rows are all kept, a blank cumulative
// ends the rows, a blank column pressure ends the columns, and the columns are ordered.
TEST_F(DeliverabilityColumnsTest, GridStoresTheFullTable)
{
    DeliverabilityGrid grid;
    grid.columnPressure[0] = "900";
    grid.columnPressure[1] = "300";
    grid.columnPressure[2] = "600";
    grid.columnPressure[3] = "  ";
    grid.columnPressure[4] = "100";  // after the first blank: not read
    for (int row = 0; row < 15; ++row) {
        grid.cumulative[row] = std::to_string(10 * row);
        for (int c = 0; c < 5; ++c)
            grid.rate[c][row] = std::to_string(100 * c + row);
    }
    StoreResDeliverabilityGrid(0, grid);
    EXPECT_EQ(Record().curveCount, 3);
    EXPECT_EQ(Record().key[0], 300.0f);
    EXPECT_EQ(Record().pointCount[0], 15);
    EXPECT_EQ(Record().rate[0][14], 114.0f);  // the 300 column's own rates
    EXPECT_EQ(Record().cumulative[0][14], 140.0f);

    grid.cumulative[4] = " ";
    StoreResDeliverabilityGrid(0, grid);
    EXPECT_EQ(Record().pointCount[2], 4);
}

// OK on an empty grid leaves the record out of use: a record in use would take the reservoir's
// wells off their own deliverability models.
TEST_F(DeliverabilityColumnsTest, EmptyGridLeavesTheRecordOutOfUse)
{
    Record().curveCount = 2;
    Record().pointCount[0] = Record().pointCount[1] = 3;
    DeliverabilityGrid grid;
    grid.columnPressure[0] = "500";
    StoreResDeliverabilityGrid(0, grid);
    EXPECT_EQ(Record().curveCount, 0);
    EXPECT_EQ(Record().pointCount[0], 0);
}

}  // namespace

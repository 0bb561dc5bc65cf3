// Within a forecast step a well's production inflow tables are worked out again only when one of
// their inputs changed: an unchanged well gets its last build's work block back word for word; a
// change of reservoir pressure, connection record, reservoir state, pseudo-pressure table or
// interpolation setting gives the block a fresh build gives.
#include "engine/wells/inflow_table_reuse.h"
#include "engine/wells/inflow_tables.h"
#include "engine/wells/inflow_work.h"
#include "model/settings/ini_settings.h"
#include "tests/engine/wells/well_fixture.h"

#include <array>
#include <cstring>
#include <functional>

namespace {

using Block = std::array<float, kWellInflowWorkWords>;

Block WorkBlock()
{
    Block block;
    std::memcpy(block.data(), g_WellInflowWork->value, sizeof g_WellInflowWork->value);
    return block;
}

bool SameBits(const Block& a, const Block& b) { return std::memcmp(a.data(), b.data(), sizeof(float) * a.size()) == 0; }

class InflowTableReuseTest : public WellTest {
protected:
    void SetUp() override
    {
        WellTest::SetUp();
        g_WellBlock->deliverabilityModel[0] = WellUseTbgData;
        AddConnection(0, 1, 1);
        g_WellBlock->ipr[0][1].skin = 3.0f;
    }
    void TearDown() override
    {
        InflowTablesOfStep().Stop();
        g_UseSecondOrderInterpolation = 0;
        WellTest::TearDown();
    }
    // The block of a build with nothing kept.
    static Block Fresh()
    {
        InflowTablesOfStep().Stop();
        BuildWellInflow(0);
        return WorkBlock();
    }
};

TEST_F(InflowTableReuseTest, UnchangedWellGetsItsBlockBack)
{
    const Block fresh = Fresh();
    InflowTablesOfStep().Start();
    BuildWellInflow(0);
    // Whatever another well left in the block in between is overwritten.
    std::fill_n(g_WellInflowWork->value, kWellInflowWorkWords, 7.0f);
    const std::uint64_t reused = InflowTablesOfStep().Reused();
    BuildWellInflow(0);
    EXPECT_EQ(InflowTablesOfStep().Reused(), reused + 1);
    EXPECT_TRUE(SameBits(WorkBlock(), fresh));
}

TEST_F(InflowTableReuseTest, AnyChangedInputBuildsAgain)
{
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"reservoir pressure", [] { g_ReservoirBlock->currentPressure[1] = 1800.0f; }},
        {"net to gross", [] { g_WellBlock->ipr[0][0].netToGross = 80.0f; }},
        {"connection record", [] { g_WellBlock->ipr[0][1].permeability = 6.0f; }},
        {"reservoir temperature", [] { g_ReservoirBlock->temRes[0] = 180.0f; }},
        {"gas viscosity", [] { ReservoirInitialGasViscosity(1) *= 1.1f; }},
        {"pseudo-pressure table", [] { GasTablePseudoPressures(0)[10] *= 1.01f; }},
        {"connections", [] { g_WellBlock->completion[0].zone[1] = -1; }},
        {"interpolation", [] { g_UseSecondOrderInterpolation = 1; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        TearDown();
        SetUp();
        const Block unchanged = Fresh();
        change();
        const Block fresh = Fresh();
        EXPECT_FALSE(SameBits(fresh, unchanged));
        TearDown();
        SetUp();
        // The same change made after the unchanged well was built in the step.
        InflowTablesOfStep().Start();
        BuildWellInflow(0);
        change();
        const std::uint64_t reused = InflowTablesOfStep().Reused();
        BuildWellInflow(0);
        EXPECT_EQ(InflowTablesOfStep().Reused(), reused);
        EXPECT_TRUE(SameBits(WorkBlock(), fresh));
    }
}

// Outside a forecast step every build works the equations.
TEST_F(InflowTableReuseTest, NoReuseOutsideAStep)
{
    BuildWellInflow(0);
    const std::uint64_t reused = InflowTablesOfStep().Reused();
    BuildWellInflow(0);
    EXPECT_EQ(InflowTablesOfStep().Reused(), reused);
}

}  // namespace

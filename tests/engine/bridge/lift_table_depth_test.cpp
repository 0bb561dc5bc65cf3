#include "engine/bridge/bottom_hole_pressure.h"
#include "model/store/data_store.h"
#include "tests/model/files/project_file_fixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The example lift table: datum 14,400 ft; at 5,000 Mscf/d and a tubing-head pressure of 900 psia
// its bottom-hole pressure is 5,040 psia, at 10,000 Mscf/d and 1,500 psia it is 5,920.
class LiftTableDepthTest : public ProjectFileTest {
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        folder.write("deep_well_lift.vfp", ReadFileText(ExamplePath("deep_well_lift.vfp")));
    }
    // A project of lift-table wells, each named with the lines of its model.
    int readWells(const std::vector<std::pair<std::string, std::string>>& wells)
    {
        std::string text = "SOURCE Korvane\n";
        for (const auto& [name, lines] : wells)
            text += "WELLNAME " + name + "\nASGNRES R\n" + lines + "\n";
        text += "RESNAME R\nPRSRES 6000\nOGIPMMCF 1000\nYIELD 1\n";
        return readText(CrLf(text));
    }
    static double PressureAt(int well, double wellhead, double gasRate)
    {
        int status = 0;
        return BottomHolePressure(well, WellTubingOf(well), wellhead, gasRate, 0.0, 0.0, &status);
    }
    static constexpr const char* kTable = "USEIPR&VFPFILE\ndeep_well_lift.vfp";
};

// Without a WELLDEPTH the well stands at the table's datum: the table's pressures as they are,
// where the project's default tubing depth (9,850 ft) made them 9,850 / 14,400 of themselves
// (3,447.5 for 5,040). The read says so once, in one box for all such wells.
TEST_F(LiftTableDepthTest, AWellWithoutItsDepthStandsAtTheTablesDatum)
{
    ASSERT_EQ(readWells({{"D-03", kTable}, {"D-04", kTable}}), 0);
    ASSERT_EQ(g_WellCount, 2);
    for (int well = 0; well < 2; ++well) {
        EXPECT_EQ(g_WellBlock->completion[well].tbgTvd, 14400.0f);
        EXPECT_EQ(g_WellBlock->completion[well].tbgMd, 14400.0f);
        EXPECT_DOUBLE_EQ(PressureAt(well, 900.0, 5000.0), 5040.0);
        EXPECT_DOUBLE_EQ(PressureAt(well, 1500.0, 10000.0), 5920.0);
    }
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Open Warning");
    EXPECT_EQ(ui.boxes()[0].text,
              "These lift-table wells have no WELLDEPTH; each is taken at its table's datum "
              "depth, where the table's pressures hold as they are:\n"
              "well D-03: 14400.0 ft\nwell D-04: 14400.0 ft\n");
    // Saved and read again, the well is where it was, and the read says so again.
    ASSERT_EQ(readText(ComposeProjectText()), 0);
    EXPECT_EQ(g_WellBlock->completion[0].tbgTvd, 14400.0f);
    EXPECT_DOUBLE_EQ(PressureAt(0, 900.0, 5000.0), 5040.0);
    EXPECT_EQ(ui.boxes().size(), 1u) << boxesShown();
}

// A depth of its own scales the table's pressures from the datum to it, before or after the table.
TEST_F(LiftTableDepthTest, AWellsOwnDepthScalesTheTable)
{
    ASSERT_EQ(readWells({{"BEFORE", std::string("WELLDEPTH 7200\n") + kTable},
                         {"AFTER", std::string(kTable) + "\nWELLDEPTH 7200"},
                         {"ZERO", std::string(kTable) + "\nWELLDEPTH 0"}}),
              0);
    ASSERT_EQ(g_WellCount, 3);
    for (int well = 0; well < 2; ++well) {
        EXPECT_EQ(g_WellBlock->completion[well].tbgTvd, 7200.0f);
        EXPECT_DOUBLE_EQ(PressureAt(well, 900.0, 5000.0), 2520.0);
    }
    EXPECT_EQ(g_WellBlock->completion[2].tbgTvd, 14400.0f);
    EXPECT_DOUBLE_EQ(PressureAt(2, 900.0, 5000.0), 5040.0);
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    EXPECT_EQ(ui.boxes()[0].text,
              "These lift-table wells have no WELLDEPTH; each is taken at its table's datum "
              "depth, where the table's pressures hold as they are:\nwell ZERO: 14400.0 ft\n");
}

}  // namespace

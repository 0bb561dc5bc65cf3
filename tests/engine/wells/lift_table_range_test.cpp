#include "engine/wells/lift_table_range.h"
#include "engine/wells/nodal_solve.h"
#include "engine/wells/well_solve_notes.h"
#include "model/store/model_state.h"
#include "model/util/status_messages.h"
#include "model/util/text_utils.h"
#include "tests/engine/wells/well_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

class LiftTableRangeTest : public WellTest {
protected:
    void SetUp() override
    {
        WellTest::SetUp();
        std::snprintf(g_WellBlock->name[0], sizeof g_WellBlock->name[0], "D-03");
        g_WellBlock->deliverabilityModel[0] = WellUseIprVfpFile;
        ForgetRateBeyondLiftTableNotes();
        ForgetWellSolveNotes();
        ClearStatusMessages();
    }
    void TearDown() override
    {
        ForgetRateBeyondLiftTableNotes();
        ForgetWellSolveNotes();
        WellTest::TearDown();
    }

    // The status lines that speak of the lift table, without their dates.
    // The network books the well's rate, Mscf/d, as the rate pass does (in MMscf/d).
    static void Book(float rateMscf) { g_WellBlock->gasRate[0] = rateMscf / 1000.0f; }

    static std::vector<std::string> Notes()
    {
        std::vector<std::string> notes;
        for (int i = 0; i < g_StatusMessages->count; ++i) {
            const std::string line = g_StatusMessages->line[i];
            const std::size_t at = line.find("D-03: ");
            if (at != std::string::npos)
                notes.push_back(line.substr(at));
        }
        return notes;
    }
};

// The well solves to about 3 MMscf/d; a table that stops at 2 MMscf/d gives the same rate (its
// last interval carried on) and says so when the step's notes are said, once for the step however
// often the well is solved in it, and again at the next step or the next forecast run.
TEST_F(LiftTableRangeTest, ARateBeyondTheTableIsNotedOncePerWellAndStep)
{
    LinearLiftTable(20000.0);
    const float rate = SolveCommingledWellRate(0);
    ASSERT_GT(rate, 2000.0f);
    ASSERT_LT(rate, 4000.0f);
    Book(rate);
    SayWellSolveNotes();
    EXPECT_TRUE(Notes().empty());

    LinearLiftTable(2000.0);
    EXPECT_FLOAT_EQ(SolveCommingledWellRate(0), rate);
    EXPECT_FLOAT_EQ(SolveCommingledWellRate(0), rate);
    EXPECT_TRUE(Notes().empty()) << "said before the step's solve ends";
    SayWellSolveNotes();
    const std::string note = FormatText("D-03: rate beyond the lift table: %.2f MMscf/d, table up to 2.00 MMscf/d",
                                        static_cast<double>(rate) / 1000.0);
    EXPECT_EQ(Notes(), std::vector<std::string>{note});
    SolveCommingledWellRate(0);
    SayWellSolveNotes();
    EXPECT_EQ(Notes(), std::vector<std::string>{note});

    g_CurrentTime += 30.0f;
    SolveCommingledWellRate(0);
    SolveCommingledWellRate(0);
    SayWellSolveNotes();
    EXPECT_EQ(Notes(), (std::vector<std::string>{note, note}));

    ForgetRateBeyondLiftTableNotes();
    SolveCommingledWellRate(0);
    SayWellSolveNotes();
    EXPECT_EQ(Notes().size(), 3u);
}

// The network holds the well below its solve's rate (its maximum, a cut-back): the lift table is
// read at the rate the well flows. Held at 1.5 MMscf/d, within a table up to 2, nothing is said of
// the solve's 3; held at 2.5, the line names 2.5, and a table up to 1 is far beyond only at 2.5.
TEST_F(LiftTableRangeTest, TheRateTheNetworkHoldsTheWellToIsTheOneSaid)
{
    struct Case {
        double top;     // Mscf/d
        double booked;  // Mscf/d
        bool beyond, farBeyond;
    };
    for (const Case& c : {Case{2000.0, 1500.0, false, false}, Case{2000.0, 2500.0, true, false},
                          Case{1000.0, 2500.0, true, true}, Case{1000.0, 1500.0, true, false}}) {
        SCOPED_TRACE(FormatText("table up to %g, booked %g Mscf/d", c.top, c.booked));
        ClearStatusMessages();
        ForgetRateBeyondLiftTableNotes();
        LinearLiftTable(c.top);
        const float rate = SolveCommingledWellRate(0);
        ASSERT_GT(rate, 2500.0f);
        Book(static_cast<float>(c.booked));
        SayWellSolveNotes();
        const std::vector<std::string> notes = Notes();
        ASSERT_EQ(notes.size(), (c.beyond ? 1u : 0u) + (c.farBeyond ? 1u : 0u));
        if (c.beyond) {
            EXPECT_EQ(notes[0],
                      FormatText("D-03: rate beyond the lift table: %.2f MMscf/d, table up to %.2f MMscf/d",
                                 c.booked / 1000.0, c.top / 1000.0));
        }
        if (c.farBeyond) {
            EXPECT_EQ(notes[1].rfind("D-03: A rate (2500", 0), 0u) << notes[1];
            EXPECT_NE(notes[1].find(") was just requested way outside the table boundaries"), std::string::npos);
        }
    }
}

// The solve walks the inflow table's rates down from the open-flow rate, a score of them far past a
// table that stops at 2 or 1 MMscf/d: those trials say nothing. The rate it settles on is said once
// for the step, naming the well: beyond the table always, and far beyond it (more than one
// interval past its last rate, here 4 or 2 MMscf/d) only when it is.
TEST_F(LiftTableRangeTest, OnlyTheRateTheSolveSettlesOnIsSaid)
{
    for (const double top : {2000.0, 1000.0}) {
        SCOPED_TRACE(FormatText("table up to %g Mscf/d", top));
        ClearStatusMessages();
        ForgetRateBeyondLiftTableNotes();
        LinearLiftTable(top);
        const float rate = SolveCommingledWellRate(0);
        EXPECT_FLOAT_EQ(SolveCommingledWellRate(0), rate);  // the kept answer, solved again
        Book(rate);
        SayWellSolveNotes();
        std::vector<std::string> expected = {FormatText(
            "D-03: rate beyond the lift table: %.2f MMscf/d, table up to %.2f MMscf/d", rate / 1000.0, top / 1000.0)};
        const bool farBeyond = rate > 2.0 * top;
        EXPECT_EQ(farBeyond, top == 1000.0) << rate;
        if (farBeyond)
            expected.push_back("D-03: A rate (");
        // Every line of the Status window, cut to the expected line's length.
        std::vector<std::string> lines;
        for (int i = 0; i < g_StatusMessages->count; ++i) {
            const std::string line = g_StatusMessages->line[i];
            const std::size_t at = line.find(" : ");
            lines.push_back(at == std::string::npos ? line : line.substr(at + 3));
        }
        ASSERT_EQ(lines.size(), expected.size()) << lines.front();
        EXPECT_EQ(lines[0], expected[0]);
        if (farBeyond) {
            EXPECT_EQ(lines[1].rfind(expected[1], 0), 0u) << lines[1];
            EXPECT_NE(lines[1].find(") was just requested way outside the table boundaries"), std::string::npos);
        }
        // Said once: the next step's solves start from nothing said.
        SayWellSolveNotes();
        EXPECT_EQ(g_StatusMessages->count, static_cast<int>(expected.size()));
    }
}

// A liquid-rate table is read at the liquid rate: it is that rate that must lie within the table.
TEST_F(LiftTableRangeTest, ALiquidTableIsHeldToItsLiquidRates)
{
    FreeWellVfpTable(0);
    VfpTable& table = *AllocWellVfpTable(0);
    table.rateKind = 0;
    table.countQliq = 3;
    table.qliq[0] = 10.0;
    table.qliq[1] = 100.0;
    table.qliq[2] = 50.0;  // the highest rate counts, wherever it stands
    EXPECT_DOUBLE_EQ(LiftTableTopRate(table), 100.0);
    NoteRateBeyondLiftTable(0, 50000.0, 90.0);
    EXPECT_TRUE(Notes().empty());
    NoteRateBeyondLiftTable(0, 500.0, 150.0);
    EXPECT_EQ(Notes(),
              std::vector<std::string>{"D-03: rate beyond the lift table: 150.0 bbl/d of liquid, table up "
                                       "to 100.0 bbl/d"});
    // A table without rates has no top to pass.
    table.countQliq = 0;
    EXPECT_DOUBLE_EQ(LiftTableTopRate(table), 0.0);
    g_CurrentTime += 30.0f;
    NoteRateBeyondLiftTable(0, 500.0, 150.0);
    EXPECT_EQ(Notes().size(), 1u);
}

}  // namespace

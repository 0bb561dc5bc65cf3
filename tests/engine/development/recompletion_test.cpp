// Zone shut-in at a recovery limit and recompletion into the reservoir a well's RECOMPLETETO names.
#include "tests/engine/development/development_fixture.h"

#include <cstring>

namespace {

using Texts = std::vector<std::string>;

class RecompletionTest : public DevelopmentTest {
protected:
    void SetUp() override
    {
        DevelopmentTest::SetUp();
        AddNode(1, 0, "Gather", 0, 0);
        for (const char* name : {"R0", "R1", "R2", "R3"})
            AddReservoir(name);
        for (int r = 0; r < 4; ++r)
            g_ReservoirBlock->ipr[r].permeability = 100.0f + r;
        ClearStatusMessages();
    }

    // A producing well with the connections of `zones`: connection k has share 10(k+1), permeability
    // k+1, weight 0.1(k+1) and value 1000(k+1), so each slot can be told apart after a shift.
    int ProducingWell(const char* name, std::initializer_list<int> zones, float mult = 1.0f)
    {
        const int w = AddWell(name, 1, 0, mult, zones);
        for (int k = 0; k < static_cast<int>(zones.size()); ++k) {
            g_WellBlock->completion[w].share[k] = 10.0f * (k + 1);
            g_WellBlock->ipr[w][k].permeability = static_cast<float>(k + 1);
            g_WellBlock->completion[w].weight[k] = 0.1f * (k + 1);
            g_WellBlock->connectionValue[w][k] = 1000.0f * (k + 1);
        }
        g_WellBlock->cumGas[w] = 50.0f;
        g_WellBlock->rteMinWell[w] = 0.5f;
        return w;
    }

    static void SetTarget(int w, const char* name)
    {
        std::snprintf(g_WellBlock->recompleteTo[w], kNameLength, "%s", name);
        g_WellBlock->recompletionFlag[w] = 1;
    }

    // The connection slots of the well as (zone, share, permeability, weight, value), up to the
    // end of its list.
    struct Slot {
        int zone;
        float share, permeability, weight, value;
        bool operator==(const Slot&) const = default;
    };
    static std::vector<Slot> Slots(int w)
    {
        std::vector<Slot> slots;
        const WellCompletion& c = g_WellBlock->completion[w];
        for (int k = 0; k < kMaxWellZones && c.zone[k] >= 0; ++k)
            slots.push_back({c.zone[k], c.share[k], g_WellBlock->ipr[w][k].permeability, c.weight[k],
                             g_WellBlock->connectionValue[w][k]});
        return slots;
    }
};

TEST_F(RecompletionTest, RemovedZoneTakesItsConnectionAlong)
{
    const struct {
        const char* note;
        int removed;
        std::vector<int> keptSlots;  // the original slots left, in order
        int firstReservoir;
    } cases[] = {
        {"middle zone", 1, {0, 2}, 0},
        {"first zone: the next becomes the well's reservoir", 0, {1, 2}, 1},
        {"last zone of three", 2, {0, 1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        g_WellCount = 0;
        ClearStatusMessages();
        const int w = ProducingWell("W1", {0, 1, 2});
        const std::vector<Slot> before = Slots(w);
        CheckZoneDepletion(w, c.removed);
        std::vector<Slot> expected;
        for (int k : c.keptSlots)
            expected.push_back(before[k]);
        EXPECT_TRUE(Slots(w) == expected);
        EXPECT_EQ(g_WellBlock->completion[w].zone[2], -1);
        EXPECT_EQ(g_WellBlock->completion[w].share[2], 0.0f);
        EXPECT_EQ(g_WellBlock->firstReservoir[w], c.firstReservoir);
        EXPECT_FLOAT_EQ(Mult(w), 1.0f);
        const std::string layer = "R" + std::to_string(c.removed);
        EXPECT_EQ(StatusTexts(), (Texts{"well W1 has just had overproduced layer " + layer + " squeezed off"}));
    }
}

TEST_F(RecompletionTest, LastZoneRemovedShutsTheWellIn)
{
    const struct {
        const char* note;
        float mult;
        std::string message;
    } cases[] = {
        {"producing", 2.0f, "well W1 has just Shut-in due to it's last completed zone (R1) reaching a recovery limit"},
        {"Mult 0 stays shut", 0.0f,
         "Zero multiplier well W1 has just been disconnected from reservoir R1 due to it's last completed zone "
         "reaching a recovery limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        g_WellCount = 0;
        ClearStatusMessages();
        const int w = ProducingWell("W1", {1}, c.mult);
        CheckZoneDepletion(w, 1);
        EXPECT_TRUE(Slots(w).empty());
        EXPECT_FLOAT_EQ(Mult(w), 0.0f);
        EXPECT_EQ(g_WellBlock->firstReservoir[w], kNoReservoir) << "the well is on no reservoir";
        // The status line holds the message after the date, cut to the line's field.
        EXPECT_EQ(StatusTexts(), (Texts{c.message.substr(0, StatusLineChars - 1 - 13)}));
    }
}

TEST_F(RecompletionTest, ShutInZoneReachesEveryWellOfTheZoneOnly)
{
    const int a = ProducingWell("A", {0, 3});
    const int b = ProducingWell("B", {3});
    const int c = ProducingWell("C", {1, 2});
    // Past the end of D's list a stale 3 is no connection.
    const int d = ProducingWell("D", {2});
    g_WellBlock->completion[d].zone[2] = 3;
    ShutInZone(3);
    EXPECT_EQ(Slots(a).size(), 1u);
    EXPECT_EQ(Slots(a)[0].zone, 0);
    EXPECT_FLOAT_EQ(Mult(b), 0.0f);
    EXPECT_EQ(Slots(c).size(), 2u);
    EXPECT_FLOAT_EQ(Mult(d), 1.0f);
    EXPECT_EQ(StatusTexts().size(), 2u);
    ShutInZone(99);  // no such reservoir: nothing happens
    EXPECT_EQ(StatusTexts().size(), 2u);
}

TEST_F(RecompletionTest, StatusLinesOfLongNamesStayInTheirField)
{
    const std::string longWell(31, 'W');
    const std::string longZone(31, 'Z');
    std::snprintf(g_ReservoirBlock->name[1], kNameLength, "%s", longZone.c_str());
    const int w = ProducingWell(longWell.c_str(), {1}, 0.0f);
    CheckZoneDepletion(w, 1);
    ASSERT_EQ(g_StatusMessages->count, 1);
    const char* line = g_StatusMessages->line[0];
    EXPECT_LT(strnlen(line, StatusLineChars), static_cast<std::size_t>(StatusLineChars));
    EXPECT_EQ(g_StatusMessages->length[0], static_cast<int>(std::strlen(line)));
    EXPECT_NE(std::string(line).find("Zero multiplier well " + longWell), std::string::npos);
}

TEST_F(RecompletionTest, ForcedRecompletionMovesTheWellIntoItsTarget)
{
    const int w = ProducingWell("W1", {0, 1}, 3.0f);
    SetTarget(w, "R2");
    g_CurrentWell = -1;
    g_CurrentReservoir = 0;
    EXPECT_EQ(CheckRecompletion(w, 1), 2);
    const std::vector<Slot> slots = Slots(w);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].zone, 2);
    EXPECT_EQ(slots[0].share, 0.0f);
    EXPECT_FLOAT_EQ(slots[0].permeability, 102.0f) << "the reservoir's IPR record";
    EXPECT_EQ(std::memcmp(&g_WellBlock->ipr[w][0], &g_ReservoirBlock->ipr[2], sizeof(ReservoirIprRecord)), 0);
    EXPECT_EQ(g_WellBlock->firstReservoir[w], 2);
    EXPECT_FLOAT_EQ(Mult(w), 3.0f) << "the well produces on from its new zone";
    EXPECT_EQ(g_WellBlock->recompleteTo[w][0], '\0') << "recompleted once";
    EXPECT_EQ(g_WellBlock->completion[w].share[1], 0.0f);
    EXPECT_EQ(StatusTexts(), (Texts{"W1 was just shut in as a recompletion to R2"}));
    EXPECT_EQ(g_CurrentWell, -1) << "the selection is not moved";
    EXPECT_EQ(g_CurrentReservoir, 0);
    EXPECT_TRUE(ui.boxes().empty());

    EXPECT_EQ(CheckRecompletion(w, 1), 0) << "no target left";
}

TEST_F(RecompletionTest, OnlyAnEligibleForcedCheckChangesAnything)
{
    const struct {
        const char* note;
        int force;
        float minRate, cumGas, mult;
        const char* target;
    } cases[] = {
        {"unforced", 0, 0.5f, 50.0f, 1.0f, "R2"},
        {"no minimum rate", 1, 0.0005f, 50.0f, 1.0f, "R2"},
        {"nothing produced yet", 1, 0.5f, 0.0f, 1.0f, "R2"},
        {"multiplier 0", 1, 0.5f, 50.0f, 0.0f, "R2"},
        {"no target", 1, 0.5f, 50.0f, 1.0f, ""},
        {"the writer's none", 1, 0.5f, 50.0f, 1.0f, "<none>"},
        {"no reservoir of that name", 1, 0.5f, 50.0f, 1.0f, "Elsewhere"},
        {"a well's name is no reservoir", 1, 0.5f, 50.0f, 1.0f, "W1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        g_WellCount = 0;
        const int w = ProducingWell("W1", {0, 1}, c.mult);
        g_WellBlock->rteMinWell[w] = c.minRate;
        g_WellBlock->cumGas[w] = c.cumGas;
        SetTarget(w, c.target);
        const std::vector<Slot> before = Slots(w);
        EXPECT_EQ(CheckRecompletion(w, c.force), 0);
        EXPECT_TRUE(Slots(w) == before);
        EXPECT_FLOAT_EQ(Mult(w), c.mult);
        EXPECT_TRUE(ui.boxes().empty());
    }
    EXPECT_EQ(CheckRecompletion(-1, 1), 0);
    EXPECT_EQ(CheckRecompletion(kMaxWells, 1), 0);
}

TEST_F(RecompletionTest, TargetAlreadyProducingOnlyShutsTheWellIn)
{
    const int w = ProducingWell("W1", {0, 1}, 2.0f);
    SetTarget(w, "R1");
    EXPECT_EQ(CheckRecompletion(w, 1), 1);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "W1 is trying to recomplete to R1 : \nBut it shows to already have a multiplyer > 0.\n"
              "The first well will be shut-in but there will be no effect on the second");
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane Warning");
    EXPECT_FLOAT_EQ(Mult(w), 0.0f);
    EXPECT_EQ(Slots(w).size(), 2u);
}

TEST_F(RecompletionTest, LastZoneWithATargetRecompletesInsteadOfShuttingIn)
{
    const int w = ProducingWell("W1", {1}, 1.0f);
    SetTarget(w, "R3");
    CheckZoneDepletion(w, 1);
    ASSERT_EQ(Slots(w).size(), 1u);
    EXPECT_EQ(Slots(w)[0].zone, 3);
    EXPECT_EQ(g_WellBlock->firstReservoir[w], 3);
    EXPECT_FLOAT_EQ(Mult(w), 1.0f);
    EXPECT_EQ(StatusTexts(), (Texts{"W1 was just shut in as a recompletion to R3"}));

    // An ineligible target (no minimum rate) leaves the well shut in as without one.
    g_WellCount = 0;
    ClearStatusMessages();
    const int v = ProducingWell("V", {2}, 1.0f);
    SetTarget(v, "R3");
    g_WellBlock->rteMinWell[v] = 0.0f;
    CheckZoneDepletion(v, 2);
    EXPECT_TRUE(Slots(v).empty());
    EXPECT_FLOAT_EQ(Mult(v), 0.0f);
    EXPECT_EQ(StatusTexts(),
              (Texts{"well V has just Shut-in due to it's last completed zone (R2) reaching a recovery limit"}));
}

}  // namespace

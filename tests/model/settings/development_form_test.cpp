// Automatic development as its dialog stores it: the drilling order's entries added and removed on
// a copy, the demand node, the demand schedule and the switch, saved and read back.
#include "model/settings/development_form.h"

#include "model/store/object_lookup.h"
#include "model/util/text_utils.h"
#include "tests/model/files/project_file_fixture.h"

#include <cstring>

namespace {

class DevelopmentFormTest : public ProjectFileTest {
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        ASSERT_EQ(readPath(ExamplePath("brackwater_field.pro")), 0) << boxesShown();
        ui.clearRecord();
    }

    static std::vector<std::string> Entries(const DevelopQueue& queue)
    {
        std::vector<std::string> entries;
        for (int e = 0; e < queue.entryCount; ++e)
            entries.push_back(DevelopEntryText(queue, e));
        return entries;
    }

    static std::vector<std::string> Wells(int count)
    {
        std::vector<std::string> wells;
        for (int i = 0; i < count; ++i)
            wells.push_back("W" + std::to_string(i));
        return wells;
    }
};

TEST_F(DevelopmentFormTest, EntriesAreAddedWhereTheSelectionSays)
{
    struct Case {
        const char* what;
        int position;
        std::vector<std::string> wells;
        bool nodeSelected;
        std::string node;
        int added;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"wells before the second line", 1, {"N-01", "S-01"}, false, "", 1, {"N-04, S-03", "N-01, S-01", "E-03, W-04"}},
        {"appended with no line selected", -1, {"N-02"}, false, "", 2, {"N-04, S-03", "E-03, W-04", "N-02"}},
        {"wells win over a node", 0, {"N-03"}, true, "G1", 0, {"N-03", "N-04, S-03", "E-03, W-04"}},
        {"a node alone, one name", 0, {}, true, "G1", 0, {"G1", "N-04, S-03", "E-03, W-04"}},
    };
    for (const Case& c : cases) {
        DevelopQueue queue = g_DevelopQueue;
        EXPECT_EQ(AddDevelopEntry(queue, c.position, c.wells, c.nodeSelected, c.node), c.added) << c.what;
        EXPECT_EQ(Entries(queue), c.order) << c.what;
        EXPECT_TRUE(ui.boxes().empty()) << c.what << boxesShown();
    }
    EXPECT_EQ(g_DevelopQueue.entryCount, 2) << "the project's order is only changed on OK";
}

TEST_F(DevelopmentFormTest, RefusedEntriesLeaveTheOrderAlone)
{
    DevelopQueue full = g_DevelopQueue;
    while (full.entryCount < kMaxDevelopEntries)
        ASSERT_GE(AddDevelopEntry(full, -1, {"N-01"}, false, ""), 0);
    struct Case {
        DevelopQueue queue;
        std::vector<std::string> wells;
        bool nodeSelected;
        std::string node;
        std::string message;
    };
    const Case cases[] = {
        {g_DevelopQueue, {}, false, "", "Please Select an item to Add"},
        {g_DevelopQueue, {}, true, "", "Please Select a well to Add"},
        {g_DevelopQueue, Wells(kMaxDevelopNames + 1), false, "",
         "One entry of the drilling order holds at most 20 wells; select fewer wells."},
        {full, {"N-02"}, false, "", "The drilling order holds at most 20 entries; remove one before adding another."},
    };
    for (const Case& c : cases) {
        ui.clearRecord();
        DevelopQueue queue = c.queue;
        EXPECT_EQ(AddDevelopEntry(queue, 0, c.wells, c.nodeSelected, c.node), -1);
        EXPECT_EQ(Entries(queue), Entries(c.queue));
        ASSERT_EQ(ui.boxes().size(), 1u) << c.message;
        EXPECT_EQ(ui.boxes()[0].text, c.message);
        EXPECT_EQ(ui.boxes()[0].caption, "Korvane Avoiding a problem Warning");
    }
    DevelopQueue queue = g_DevelopQueue;
    EXPECT_EQ(AddDevelopEntry(queue, 0, Wells(kMaxDevelopNames), false, ""), 0);
    EXPECT_EQ(queue.nameCount[0], kMaxDevelopNames);
}

// Entries already drilled stay drilled: one added among them goes after them, and removing one of
// them keeps the next entry to drill the same.
TEST_F(DevelopmentFormTest, DrilledEntriesStayBehindTheNextEntry)
{
    DevelopQueue queue = g_DevelopQueue;
    queue.nextEntry = 1;  // "N-04, S-03" is on line
    EXPECT_EQ(AddDevelopEntry(queue, 0, {"N-01"}, false, ""), 1);
    EXPECT_EQ(Entries(queue), (std::vector<std::string>{"N-04, S-03", "N-01", "E-03, W-04"}));
    EXPECT_EQ(queue.nextEntry, 1);
    EXPECT_EQ(DevelopEntryText(queue, queue.nextEntry), "N-01");

    ASSERT_TRUE(RemoveDevelopEntry(queue, 0));
    EXPECT_EQ(queue.nextEntry, 0);
    EXPECT_EQ(DevelopEntryText(queue, queue.nextEntry), "N-01");
    ASSERT_TRUE(RemoveDevelopEntry(queue, 1));
    EXPECT_EQ(Entries(queue), (std::vector<std::string>{"N-01"}));
    EXPECT_FALSE(RemoveDevelopEntry(queue, 1));
    EXPECT_FALSE(RemoveDevelopEntry(queue, -1));
}

TEST_F(DevelopmentFormTest, StoredFormIsSavedAndReadBack)
{
    DevelopmentForm form = CurrentDevelopmentForm();
    EXPECT_TRUE(form.autoDevelop);
    EXPECT_FALSE(form.swingCapacity);
    EXPECT_EQ(form.demandNode, "SALES");
    ASSERT_EQ(form.demandRows.size(), 4u);
    EXPECT_EQ(form.demandRows[1].first, "2");
    EXPECT_EQ(form.demandRows[1].second, "180");

    form.swingCapacity = true;
    form.demandNode = "G1";
    // Out of order, with a row whose year is blank: that row is dropped, the rest sorted by year.
    form.demandRows = {{"5", "90"}, {"", "999"}, {"0", "60"}, {" ", "1"}, {"2.5", "75.5"}};
    ASSERT_EQ(AddDevelopEntry(form.queue, -1, {}, true, "G2"), 2);
    ASSERT_TRUE(RemoveDevelopEntry(form.queue, 0));
    g_ProjectSaved = 1;
    StoreDevelopmentForm(form);
    EXPECT_EQ(g_ProjectSaved, 0);
    const ObjectRef g1 = LookupObject("G1", ObjectNode);
    EXPECT_EQ(g_ContractLevel, g1.level);
    EXPECT_EQ(g_ContractNode, g1.index);
    EXPECT_EQ(g_CurrentLevel, g1.level);
    EXPECT_EQ(g_CurrentNode, g1.index);

    ASSERT_EQ(readText(ComposeProjectText()), 0) << boxesShown();
    const DevelopmentForm back = CurrentDevelopmentForm();
    EXPECT_TRUE(back.autoDevelop);
    EXPECT_TRUE(back.swingCapacity);
    EXPECT_EQ(back.demandNode, "G1");
    ASSERT_EQ(back.demandRows.size(), 3u);
    EXPECT_EQ(back.demandRows[0].first, "0");
    EXPECT_EQ(back.demandRows[1].first, "2.5");
    EXPECT_EQ(back.demandRows[1].second, "75.5");
    EXPECT_EQ(back.demandRows[2].second, "90");
    EXPECT_EQ(Entries(back.queue), (std::vector<std::string>{"E-03, W-04", "G2"}));
}

// A schedule cell that is no number of at least 0 is refused by its column and row, and nothing of
// the form is stored: "abc" and "-" once stored 0, "1.2.3" 1.2.
TEST_F(DevelopmentFormTest, AScheduleCellThatIsNoNumberStoresNothing)
{
    const struct {
        EntryRow row;
        const char* refusal;
    } cases[] = {
        {{"abc", "90"}, "Year, row 2: \"abc\" is not a number"},
        {{"5", "-"}, "Rate (MM/d), row 2: \"-\" is not a number"},
        {{"5", "1.2.3"}, "Rate (MM/d), row 2: \"1.2.3\" is not a number"},
        {{"-2000", "90"}, "Year, row 2: \"-2000\""},  // beyond any year a schedule holds
        {{"5", "-1"}, "Rate (MM/d), row 2: \"-1\" is below 0"},
        {{"", "9x"}, "Rate (MM/d), row 2: \"9x\" is not a number"},
    };
    const DemandSchedule before = g_DemandCurve;
    for (const auto& c : cases) {
        ui.clearRecord();
        DevelopmentForm form = CurrentDevelopmentForm();
        form.autoDevelop = false;
        form.demandRows = {{"0", "60"}, c.row};
        g_ProjectSaved = 1;
        EXPECT_FALSE(StoreDevelopmentForm(form)) << c.refusal;
        ASSERT_EQ(ui.boxes().size(), 1u) << c.refusal;
        EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
        EXPECT_NE(ui.boxes()[0].text.find(c.refusal), std::string::npos) << ui.boxes()[0].text;
        EXPECT_EQ(std::memcmp(&g_DemandCurve, &before, sizeof before), 0) << c.refusal;
        EXPECT_EQ(g_AutoDevelop, 1) << "nothing of the form is stored";
        EXPECT_EQ(g_ProjectSaved, 1);
    }
}

// The schedule shows every digit its floats hold, so an OK without an edit stores what it held; a
// restart file's row before its start date stands at a negative year and is kept too.
TEST_F(DevelopmentFormTest, TheScheduleShowsItsNumbersExactly)
{
    g_DemandCurve.years[0] = -0.99931556f;
    g_DemandCurve.years[1] = 1.0f / 12.0f;
    g_DemandCurve.rate[1] = 182.123456f;
    const DemandSchedule before = g_DemandCurve;
    EXPECT_TRUE(StoreDevelopmentForm(CurrentDevelopmentForm()));
    EXPECT_EQ(std::memcmp(&g_DemandCurve, &before, sizeof before), 0);
}

// A demand node name that is no node keeps the node there was; switching development off is saved.
TEST_F(DevelopmentFormTest, UnknownDemandNodeKeepsTheNodeBefore)
{
    const int level = g_ContractLevel;
    const int node = g_ContractNode;
    DevelopmentForm form = CurrentDevelopmentForm();
    form.demandNode = "N-01";  // a well
    form.autoDevelop = false;
    StoreDevelopmentForm(form);
    EXPECT_EQ(g_ContractLevel, level);
    EXPECT_EQ(g_ContractNode, node);
    ASSERT_EQ(readText(ComposeProjectText()), 0) << boxesShown();
    EXPECT_EQ(g_AutoDevelop, 0);
}

}  // namespace

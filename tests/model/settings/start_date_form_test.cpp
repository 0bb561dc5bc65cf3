// The start date, title lines and background map stored from the start-date dialog's form, checked
// through a saved and re-read project where the file is what matters.
#include "model/settings/start_date_form.h"

#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "tests/model/files/project_file_fixture.h"

#include <cstring>

namespace {

class StartDateFormTest : public ProjectFileTest {
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        ASSERT_TRUE(SetStartDate("01/01/2025"));
        g_CurrentTime = 0.0f;
        UpdateCurrentDate(0.0);
        g_ProjectSaved = 1;
    }

    static std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        for (int i = 0; i < g_ProjectHeader->titleLineCount; ++i)
            titles.emplace_back(FieldText(g_ProjectHeader->title[i]));
        return titles;
    }

    // Saves the model's project text and reads it back as Open does.
    void saveAndReadBack()
    {
        const std::string text = ComposeProjectText();
        ASSERT_EQ(readText(text), 0) << boxesShown();
    }

    static StartDateForm Form(std::string date, std::array<std::string, kTitleBoxes> titles, std::string map = "")
    {
        return StartDateForm{std::move(date), std::move(titles), std::move(map)};
    }
};

// An empty box leaves no gap: the filled boxes become the first lines, and every one of them
// survives a save.
TEST_F(StartDateFormTest, FilledTitleBoxesAreSavedWithoutGaps)
{
    struct Case {
        std::array<std::string, kTitleBoxes> boxes;
        std::vector<std::string> saved;
    };
    const Case cases[] = {
        {{"A", "", "C", ""}, {"A", "C"}},
        {{"", "", "", "D"}, {"D"}},
        {{"", "  ", "", ""}, {}},
        {{"North", "South", "East", "West"}, {"North", "South", "East", "West"}},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(StoreStartDateForm(Form("01/01/2025", c.boxes)));
        EXPECT_EQ(Titles(), c.saved);
        saveAndReadBack();
        EXPECT_EQ(Titles(), c.saved) << c.boxes[0] << "|" << c.boxes[1] << "|" << c.boxes[2] << "|" << c.boxes[3];
        EXPECT_EQ(CurrentStartDateForm().titles[1], c.saved.size() > 1 ? c.saved[1] : "");
    }
}

// A project may hold more lines than the dialog has boxes; those past the boxes stay.
TEST_F(StartDateFormTest, TitleLinesPastTheBoxesAreKept)
{
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\nDATESTART 01/01/2025\nTITLE one\nTITLE two\nTITLE three\n"
                            "TITLE four\nTITLE five\nTITLE six\nTITLEXYLOC 0.1 0.1\n")),
              0);
    StartDateForm form = CurrentStartDateForm();
    EXPECT_EQ(form.titles[3], "four");
    form.titles[1].clear();
    ASSERT_FALSE(StoreStartDateForm(form));
    saveAndReadBack();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"one", "three", "four", "five", "six"}));
}

// A start date that is no date is refused with its message, and nothing of the form is stored.
TEST_F(StartDateFormTest, BadStartDateIsRefusedAndNothingStored)
{
    for (const char* bad : {"13/01/2004", "02/30/2004", "01/01/1899", "next year", "", "01/01/2004 and more text"}) {
        ui.clearRecord();
        std::optional<FormRefusal> refusal = StoreStartDateForm(Form(bad, {"New title", "", "", ""}));
        ASSERT_TRUE(refusal) << bad;
        EXPECT_EQ(refusal->caption, "Data Validation Error");
        EXPECT_EQ(refusal->field, StartDateField::StartDate);
        EXPECT_EQ(g_StartDate, "01/01/2025") << bad;
        EXPECT_EQ(g_ProjectHeader->titleLineCount, 0) << bad;
        EXPECT_EQ(g_ProjectSaved, 1) << bad;
    }
}

// A new start date moves the dates of the project at once, at time zero and later: the cached
// start day of the old date is not used again.
TEST_F(StartDateFormTest, NewStartDateMovesTheCurrentDate)
{
    g_CurrentTime = 31.0f;
    UpdateCurrentDate(g_CurrentTime);
    EXPECT_STREQ(g_CurrentDateText, "02/01/2025");
    ASSERT_FALSE(StoreStartDateForm(Form(" 7/1/2026 ", {})));
    EXPECT_EQ(g_StartDate, "07/01/2026");
    EXPECT_STREQ(g_CurrentDateText, "08/01/2026");
    EXPECT_EQ(g_ProjectSaved, 0);
    EXPECT_NEAR(DateTextToDays("07/01/2026"), 0.0, 1e-9);
    saveAndReadBack();
    EXPECT_EQ(g_StartDate, "07/01/2026");
}

// The background map: one that does not load is refused with its path as the text, and the
// form is not stored; one that loads is stored with its size; an empty box removes it.
TEST_F(StartDateFormTest, BackgroundMapIsStoredOnlyWhenItLoads)
{
    const std::string map = folder.path() + "field map.bmp";
    ui.backgroundMapLoads = false;
    std::optional<FormRefusal> refusal = StoreStartDateForm(Form("03/01/2025", {"T", "", "", ""}, map));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, map);
    EXPECT_EQ(refusal->caption, "Input error, Background bitmap file failed to load");
    EXPECT_EQ(refusal->field, StartDateField::BackgroundMap);
    EXPECT_EQ(g_StartDate, "01/01/2025");
    EXPECT_EQ(g_ProjectHeader->backgroundBitmap[0], '\0');

    ui.backgroundMapLoads = true;
    ui.backgroundMapWidth = 640;
    ui.backgroundMapHeight = 480;
    ASSERT_FALSE(StoreStartDateForm(Form("03/01/2025", {"T", "", "", ""}, map)));
    EXPECT_EQ(FieldText(g_ProjectHeader->backgroundBitmap), map);
    EXPECT_EQ(g_BackgroundMapWidth, 640);
    EXPECT_EQ(g_BackgroundMapHeight, 480);
    EXPECT_EQ(CurrentStartDateForm().backgroundMap, map);
    saveAndReadBack();
    EXPECT_EQ(FieldText(g_ProjectHeader->backgroundBitmap), map);

    ASSERT_FALSE(StoreStartDateForm(Form("03/01/2025", {"T", "", "", ""}, "")));
    EXPECT_EQ(g_ProjectHeader->backgroundBitmap[0], '\0');
    EXPECT_EQ(g_BackgroundMapWidth, 0);
}

// A path longer than the project's field would be cut and then name another file: refused.
TEST_F(StartDateFormTest, OverlongMapPathIsRefused)
{
    ui.backgroundMapLoads = true;
    const std::string map = "/maps/" + std::string(kBackgroundPathLength, 'm') + ".bmp";
    std::optional<FormRefusal> refusal = StoreStartDateForm(Form("01/01/2025", {}, map));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, StartDateField::BackgroundMap);
    EXPECT_EQ(g_ProjectHeader->backgroundBitmap[0], '\0');
}

}  // namespace

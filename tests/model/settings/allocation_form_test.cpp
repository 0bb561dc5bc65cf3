// The reserve allocation factors stored from their dialog's form, saved and read back.
#include "model/settings/allocation_form.h"

#include "tests/model/files/project_file_fixture.h"

namespace {

using AllocationFormTest = ProjectFileTest;

TEST_F(AllocationFormTest, FirstYearAndEveryRowAreSavedAndReadBack)
{
    AllocationForm form = CurrentAllocationForm();
    ASSERT_EQ(form.rows.size(), static_cast<std::size_t>(kAllocationRowsShown));
    form.firstYear = 2031;
    for (int r = 0; r < kAllocationRowsShown; ++r)
        form.rows[static_cast<std::size_t>(r)] = {0.01f * r, 0.5f, 0.0025f};
    g_ProjectSaved = 1;
    StoreAllocationForm(form);
    EXPECT_EQ(g_ProjectSaved, 0);

    const std::string text = ComposeProjectText();
    EXPECT_NE(text.find("RESVALLOC 2031\r\n"), std::string::npos);
    EXPECT_NE(text.find(" 2059 0.2800\t0.5000\t0.0025\r\n"), std::string::npos) << "the 29th row";
    ASSERT_EQ(readText(text), 0) << boxesShown();
    const AllocationForm back = CurrentAllocationForm();
    EXPECT_EQ(back.firstYear, 2031);
    EXPECT_EQ(g_AllocationTable->rowCount, kAllocationRowsShown);
    EXPECT_FLOAT_EQ(back.rows[28][0], 0.28f);
    EXPECT_FLOAT_EQ(back.rows[28][2], 0.0025f);
}

// A table of 30 rows from a file keeps its last row, which the dialog does not show.
TEST_F(AllocationFormTest, RowsPastTheShownOnesAreKept)
{
    std::string file = "SOURCE Korvane\nDATESTART 01/01/2025\nRESVALLOC 2000\nALLOCATIONTABLE Period\n";
    for (int r = 0; r < kMaxAllocationRows; ++r)
        file += std::to_string(2000 + r) + " 0.1 0.2 " + (r == kMaxAllocationRows - 1 ? "0.9" : "0.3") + "\n";
    ASSERT_EQ(readText(CrLf(file)), 0) << boxesShown();
    ASSERT_EQ(g_AllocationTable->rowCount, kMaxAllocationRows);
    StoreAllocationForm(CurrentAllocationForm());
    ASSERT_EQ(readText(ComposeProjectText()), 0) << boxesShown();
    EXPECT_EQ(g_AllocationTable->rowCount, kMaxAllocationRows);
    EXPECT_FLOAT_EQ(g_AllocationTable->flare[kMaxAllocationRows - 1], 0.9f);
}

// An OK without an edit changes nothing: a table of three rows stays three rows and the project
// stays saved; a factor typed in a later row grows the table to that row only.
TEST_F(AllocationFormTest, AnOkWithoutAnEditChangesNothing)
{
    ASSERT_EQ(readText(CrLf("SOURCE Korvane\nDATESTART 01/01/2025\nRESVALLOC 2000\nALLOCATIONTABLE Period\n"
                            "2000 0.1 0.2 0.3\n2001 0.1 0.2 0.3\n2002 0.1 0.2 0.3\n")),
              0)
        << boxesShown();
    ASSERT_EQ(g_AllocationTable->rowCount, 3);
    const std::string before = ComposeProjectText();
    g_ProjectSaved = 1;
    StoreAllocationForm(CurrentAllocationForm());
    EXPECT_EQ(g_AllocationTable->rowCount, 3);
    EXPECT_EQ(g_ProjectSaved, 1);
    EXPECT_EQ(ComposeProjectText(), before);

    AllocationForm form = CurrentAllocationForm();
    form.rows[5] = {0.4f, 0.0f, 0.0f};
    StoreAllocationForm(form);
    EXPECT_EQ(g_AllocationTable->rowCount, 6);
    EXPECT_EQ(g_ProjectSaved, 0);
}

}  // namespace

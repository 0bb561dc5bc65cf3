// Copying and joining result points.
#include "result_records.h"
#include "tavik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Compares every result column, the correlation and all TAVIK_FLOW_NAME_BYTES bytes of the flow
// name with exact equality, so bytes after a name's terminator count too.
bool samePoint(const MPOStructure& a, int i, const MPOStructure& b, int j)
{
    for (int c = 0; c < TAVIK_RESULT_COLUMNS; ++c)
        if (a.column[c][i] != b.column[c][j])
            return false;
    return a.Corr[i] == b.Corr[j] && std::memcmp(a.flow[i], b.flow[j], TAVIK_FLOW_NAME_BYTES) == 0;
}

TEST(copyMPOItem, CopiesEveryColumnTheCorrelationAndTheFlowName)
{
    // Starting at 5.0 offsets every column but MD and TVD, so no point of src matches a point of
    // dst by chance.
    auto src = numberedResult(200, 5.0);
    auto dst = numberedResult(200);
    copyMPOItem(dst.get(), 7, src.get(), 199);
    EXPECT_TRUE(samePoint(*dst, 7, *src, 199));
    // The neighbouring points stay unequal, showing the copy wrote one point only.
    EXPECT_FALSE(samePoint(*dst, 6, *src, 198));
    // Copying into an existing slot leaves the count alone.
    EXPECT_EQ(dst->count, 200);
}

TEST(copyMPOItem, IndexesOutsideTheRecordCopyNothing)
{
    auto src = numberedResult(200, 5.0);
    auto dst = numberedResult(200);
    // A full copy taken before the calls, compared byte for byte at the end.
    const auto before = std::make_unique<MPOStructure>(*dst);
    // Index 200 is one past the last slot of a 200-point record; 1 << 30 is far beyond it.
    const int bad[][2] = {{200, 0}, {0, 200}, {-1, 0}, {0, -1}, {1 << 30, 3}};
    for (const auto& ij : bad)
        copyMPOItem(dst.get(), ij[0], src.get(), ij[1]);
    copyMPOItem(nullptr, 0, src.get(), 0);
    copyMPOItem(dst.get(), 0, nullptr, 0);
    EXPECT_EQ(std::memcmp(dst.get(), before.get(), sizeof *dst), 0);
}

TEST(AppendMPOStructure, DepthsContinueFromTheLastPoint)
{
    auto dst = numberedResult(3);
    auto src = numberedResult(4, 9.0);
    // Three points plus four gives six, not seven: the source's first point is the joint and is
    // not added.
    EXPECT_EQ(AppendMPOStructure(dst.get(), src.get()), 6);
    EXPECT_EQ(dst->count, 6);
    EXPECT_DOUBLE_EQ(dst->answer, src->answer);
    // Source point j lands at index 2 + j, its MD and TVD shifted by the destination's last point
    // (200 ft MD, 160 ft TVD): j = 1 goes to index 3 at 300 ft MD and 240 ft TVD.
    for (int j = 1; j < 4; ++j) {
        const int i = 2 + j;
        EXPECT_DOUBLE_EQ(dst->column[TAVIK_COL_POSMD][i], 200.0 + 100.0 * j);
        EXPECT_DOUBLE_EQ(dst->column[TAVIK_COL_POSTVD][i], 160.0 + 80.0 * j);
        EXPECT_DOUBLE_EQ(dst->column[TAVIK_COL_PRS][i], src->column[TAVIK_COL_PRS][j]);
        EXPECT_EQ(dst->Corr[i], src->Corr[j]);
        EXPECT_STREQ(dst->flow[i], src->flow[j]);
    }
}

TEST(AppendMPOStructure, StopsAtTwoHundredPoints)
{
    struct Case {
        int dst;
        int src;
        int expected;
    };
    // With 198 points and a 5-point source, four points are new but only two fit. With 250 read as
    // 200, the source adds 199 points, and 10 + 199 is capped at 200.
    const Case cases[] = {
        {198, 5, 200},                  // two of the four new points fit
        {199, 2, 200}, {200, 5, 200},   // full: nothing more
        {10, 1, 10},                    // a source of one point adds nothing
        {10, 0, 10},   {10, 250, 200},  // a source count beyond the record is read as 200
    };
    for (const Case& c : cases) {
        auto dst = numberedResult(c.dst);
        // The builder fills at most 200 points; the raw count, possibly larger, is set only
        // afterwards.
        auto src = numberedResult(std::min(c.src, 200), 3.0);
        src->count = c.src;
        EXPECT_EQ(AppendMPOStructure(dst.get(), src.get()), c.expected) << c.dst << "+" << c.src;
        EXPECT_EQ(dst->count, c.expected);
    }
}

TEST(AppendMPOStructure, EmptyOrMissingRecordsAppendNothing)
{
    auto src = numberedResult(5);
    auto empty = std::make_unique<MPOStructure>();
    // A destination with no points, or a negative count, takes nothing. Either record missing
    // answers 0, and the source is never changed.
    EXPECT_EQ(AppendMPOStructure(empty.get(), src.get()), 0);
    EXPECT_EQ(empty->count, 0);
    empty->count = -3;
    EXPECT_EQ(AppendMPOStructure(empty.get(), src.get()), 0);
    EXPECT_EQ(AppendMPOStructure(nullptr, src.get()), 0);
    EXPECT_EQ(AppendMPOStructure(src.get(), nullptr), 0);
    EXPECT_EQ(src->count, 5);
}

TEST(AppendMPOStructure, ARecordAppendedToItselfRepeatsItsSteps)
{
    auto mpo = numberedResult(4);
    // Four points plus three repeats gives seven. The writes go to slots 4 to 6, so the source's
    // points 1 to 3 are still as they were when read.
    EXPECT_EQ(AppendMPOStructure(mpo.get(), mpo.get()), 7);
    // Point 6 is source point 3 (300 ft) shifted by the last MD of 300 ft.
    EXPECT_DOUBLE_EQ(mpo->column[TAVIK_COL_POSMD][6], 300.0 + 300.0);
    EXPECT_DOUBLE_EQ(mpo->column[TAVIK_COL_PRS][6], mpo->column[TAVIK_COL_PRS][3]);
}

TEST(PrefaceMPOStructure, AnswersTheFirstCountAndChangesNothing)
{
    auto first = numberedResult(12);
    auto second = numberedResult(30);
    const auto firstBefore = std::make_unique<MPOStructure>(*first);
    const auto secondBefore = std::make_unique<MPOStructure>(*second);
    EXPECT_EQ(PrefaceMPOStructure(first.get(), second.get()), 12);
    EXPECT_EQ(std::memcmp(first.get(), firstBefore.get(), sizeof *first), 0);
    EXPECT_EQ(std::memcmp(second.get(), secondBefore.get(), sizeof *second), 0);
    EXPECT_EQ(PrefaceMPOStructure(nullptr, second.get()), 0);
    first->count = 5000;
    // A count of 5000 is answered as 200, and a missing second record is allowed.
    EXPECT_EQ(PrefaceMPOStructure(first.get(), nullptr), 200);
}

}  // namespace

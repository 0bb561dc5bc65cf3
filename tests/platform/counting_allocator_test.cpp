#include "platform/counting_allocator.h"

#include <gtest/gtest.h>

#include <cstring>

#include <unistd.h>

TEST(CountingAllocator, CountsAndZeroFills)
{
    const std::size_t before = CountedBytesInUse();
    auto* p = static_cast<unsigned char*>(CountedAllocate(100));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(CountedBytesInUse(), before + 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(p[i], 0) << "byte " << i;
    CountedFree(p);
    EXPECT_EQ(CountedBytesInUse(), before);
    CountedFree(nullptr);
}

TEST(CountingAllocator, InjectedFailureHitsTheNthAllocationOnly)
{
    FailCountedAllocationAt(3);
    void* a = CountedAllocate(8);
    void* b = CountedAllocate(8);
    void* c = CountedAllocate(8);
    void* d = CountedAllocate(8);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(c, nullptr);
    EXPECT_NE(d, nullptr);
    for (void* p : {a, b, d})
        CountedFree(p);
    FailCountedAllocationAt(0);
}

// Clearing gives whole pages back and clears the ends by hand: every byte of the range reads zero
// afterwards, and no byte beside it is touched, wherever the range starts and ends on a page.
TEST(CountingAllocator, ZeroedRangeReadsZeroAndLeavesItsNeighbours)
{
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t total = 6 * page + 300;
    struct Range {
        std::size_t offset, bytes;
    };
    const Range ranges[] = {
        {0, total}, {1, 10}, {100, page}, {page - 1, 2}, {page, page}, {7, 4 * page + 11}, {3, total - 6},
    };
    auto* block = static_cast<unsigned char*>(CountedAllocate(total));
    ASSERT_NE(block, nullptr);
    for (const Range& r : ranges) {
        SCOPED_TRACE(testing::Message() << "offset " << r.offset << " bytes " << r.bytes);
        std::memset(block, 0xAB, total);
        ZeroCountedBlock(block + r.offset, r.bytes);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < total; ++i) {
            const bool inside = i >= r.offset && i < r.offset + r.bytes;
            wrong += block[i] != (inside ? 0x00 : 0xAB) ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0u);
    }
    // The block stays usable after its pages went back.
    std::memset(block, 0x5C, total);
    EXPECT_EQ(block[total / 2], 0x5C);
    CountedFree(block);
}

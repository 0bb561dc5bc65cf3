#include "platform/counting_allocator.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The block's size is kept in a header in front of it, so a free can be counted without the
// caller repeating the size. The header is max_align_t wide to keep the block aligned.
struct alignas(std::max_align_t) BlockHeader {
    std::size_t bytes;
};

std::size_t g_bytesInUse = 0;
std::int64_t g_failCountdown = 0;

bool InjectedFailure()
{
    if (g_failCountdown <= 0)
        return false;
    return --g_failCountdown == 0;
}

}  // namespace

void* CountedAllocate(std::size_t bytes)
{
    if (InjectedFailure() || bytes > SIZE_MAX - sizeof(BlockHeader))
        return nullptr;
    auto* header = static_cast<BlockHeader*>(std::calloc(1, sizeof(BlockHeader) + bytes));
    if (!header)
        return nullptr;
    header->bytes = bytes;
    g_bytesInUse += bytes;
    return header + 1;
}

void CountedFree(void* block)
{
    if (!block)
        return;
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    g_bytesInUse -= header->bytes;
    std::free(header);
}

void ZeroCountedBlock(void* block, std::size_t bytes)
{
    if (!block || bytes == 0)
        return;
    // Blocks come from calloc: private anonymous memory, where a page given back with
    // MADV_DONTNEED is a zero page on the next touch. Only the pages wholly inside the block
    // go; the ends are cleared by hand.
    static const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t end = start + bytes;
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t last = end / page * page;
    if (first >= last || ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0) {
        std::memset(block, 0, bytes);
        return;
    }
    std::memset(block, 0, first - start);
    std::memset(reinterpret_cast<void*>(last), 0, end - last);
}

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

std::size_t CountedBytesInUse() { return g_bytesInUse; }

void FailCountedAllocationAt(std::int64_t n) { g_failCountdown = n; }

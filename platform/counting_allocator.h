#pragma once
// Every allocation of the model, the network and the dialogs goes through this allocator, so the
// program can show how much it holds and a failure can take the one out-of-memory path.
#include <cstddef>
#include <cstdint>

// Returns a zero-filled block of `bytes`, or nullptr when the allocation fails (or a test made it
// fail). The caller decides what a failure means; the model sends it to OutOfMemoryExit.
void* CountedAllocate(std::size_t bytes);

// Frees a block from CountedAllocate; nullptr is ignored.
void CountedFree(void* block);

// Zeroes `bytes` of a block from CountedAllocate. The whole pages inside it go back to the system
// and read as zero again when next touched, so a large block cleared and left unused (the
// levels of a network a smaller project does not fill) holds no memory.
void ZeroCountedBlock(void* block, std::size_t bytes);

// Hands the heap's free memory back to the system. A large read or rebuild (opening a project)
// frees far more than the program keeps; without this the freed pages stay resident.
void ReturnFreedMemory();

// Bytes currently held through this allocator.
std::size_t CountedBytesInUse();

// Test hook: the `n`-th allocation from now (1 = the next one) fails; 0 switches failures off.
void FailCountedAllocationAt(std::int64_t n);

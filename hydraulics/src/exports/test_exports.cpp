// Small exports that let an outside caller check how records and numbers cross the interface.
#include "library_state.h"

#include <cstring>

namespace tavik {

namespace {

void writeDouble(void* block, std::size_t offset, double value)
{
    std::memcpy(static_cast<unsigned char*>(block) + offset, &value, sizeof value);
}

// The PassStructIn head: 234 at 0, 456.23 at 8, then 1.0, 2.0, ... from byte 16.
void fillPassBlock(void* block, int values)
{
    const int32_t marker = 234;
    std::memcpy(block, &marker, sizeof marker);
    writeDouble(block, 8, 456.23);
    for (int i = 0; i < values; ++i)
        writeDouble(block, 16 + 8 * static_cast<std::size_t>(i), i + 1.0);
}

}  // namespace

}  // namespace tavik

extern "C" {

TAVIK_API void PassStructIn(TavikPassStructBlock* block)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (block)
        tavik::fillPassBlock(block, 200);
}

TAVIK_API void PassStruct1MMdoubles(void* block)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (block)
        tavik::fillPassBlock(block, 1000000);
}

TAVIK_API void PassMP(TavikPassMPFirst* first, TavikPassMPSecond* second, TavikPassMPThird* third)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!first)
        return;
    first->marker = 234.0;
    for (int i = 0; i < 200; ++i)
        first->series[i] = i + 1.0;
    if (second)
        second->value = 100.0;
    if (third)
        third->value = 100.0;
}

TAVIK_API double test64bittavik(const double* x)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    return x ? *x * 64.0 : 0.0;
}

TAVIK_API int32_t testint32bittavik(int32_t* x)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!x)
        return 0;
    ++*x;
    return static_cast<int32_t>(static_cast<uint32_t>(*x) * 64u);
}

TAVIK_API int64_t testint64bittavik(int64_t* x)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    if (!x)
        return 0;
    ++*x;
    return static_cast<int64_t>(static_cast<uint64_t>(*x) * 64u);
}

TAVIK_API int32_t tavikTestLoadMD_TVD_PrsArrays(void)
{
    tavik::ExportLock lock(tavik::libraryMutex());
    MPOStructure& out = tavik::libraryRecords().results;
    std::memset(&out, 0, sizeof out);
    out.column[TAVIK_COL_POSMD][1] = 1000.0;
    out.column[TAVIK_COL_POSTVD][1] = 1000.0;
    out.column[TAVIK_COL_PRS][0] = 100.0;
    out.column[TAVIK_COL_PRS][1] = 500.0;
    out.count = 2;
    return 2;
}

}  // extern "C"
